// Runs the command-line driver on generated songs and checks that its summary agrees with the
// chart and with itself.
#include "audio/AudioBuffer.h"
#include "audio/OggWriter.h"
#include "play/HitJudgement.h"
#include "support/GameFolder.h"

#include "engine/media/Json.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testgame::driverPath;
using testgame::DriverRun;
using testgame::GameFolder;
using testgame::runDriver;

// Counts the direct entries, without going into subfolders. A folder that does not exist sets the
// error at construction and counts as 0, so callers need not check for it first.
std::size_t filesIn(const fs::path& folder) {
    std::size_t count = 0;
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); ++it) ++count;
    return count;
}

int ratedNotes(const engine::Dynamic& summary) {
    const engine::Dynamic r = summary.get("ratings");
    return r.get("sick").asInt() + r.get("good").asInt() + r.get("bad").asInt() + r.get("shit").asInt();
}

// Player notes of a generated chart: the lanes of the side whose section it is.
int playerNotes(const std::string& chartPath) {
    std::ifstream file(std::string(ZQ_SOURCE_DIR) + "/" + chartPath);
    std::stringstream text;
    text << file.rdbuf();
    const engine::Dynamic song = engine::Json::parse(text.str()).value.get("song");
    // A chart that cannot be read or parsed ends here with 0, which the caller has to tell apart
    // from a real count.
    if (!song.isObject()) return 0;
    int count = 0;
    const engine::Dynamic sections = song.get("notes");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const engine::Dynamic section = sections.at(s);
        const bool mustHit = section.get("mustHitSection").asBool();
        const engine::Dynamic notes = section.get("sectionNotes");
        // Lanes 0 to 3 belong to the section's own side and higher ones to the other side. With
        // mustHit true, lane 1 counts and lane 5 does not; with mustHit false, lane 5 counts,
        // because both sides of the comparison are false.
        for (std::size_t n = 0; n < notes.size(); ++n) count += (notes.at(n).at(1).asInt() < 4) == mustHit;
    }
    return count;
}

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing driver gives
        // one clear message rather than a row of failed runs.
        if (!fs::exists(driverPath())) GTEST_FAIL() << "the driver is not built: " << driverPath();
    }
};

TEST_F(DriverTest, BotPlayHitsEveryPlayerNoteAndReportsAConsistentSummary) {
    const GameFolder folder;
    // Counted before the run and compared after it, to show that the replay goes into the
    // temporary folder and leaves the source tree as it was.
    const std::size_t replaysInTree = filesIn(fs::path(ZQ_SOURCE_DIR) / "assets" / "replays");
    const DriverRun run = runDriver(folder, "--song Tutorial --botplay --fps 60 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(filesIn(folder.root() / "assets" / "replays"), 1u) << "the finished song's replay";
    EXPECT_EQ(filesIn(fs::path(ZQ_SOURCE_DIR) / "assets" / "replays"), replaysInTree);
    const engine::Dynamic& s = run.summary;
    ASSERT_TRUE(s.isObject()) << run.output;

    const int notes = playerNotes("assets/data/tutorial/tutorial.json");
    // Guards the comparisons below: with an unreadable chart, 0 rated notes would equal 0 expected
    // ones.
    ASSERT_GT(notes, 0);
    const engine::Dynamic r = s.get("ratings");
    const int rated = ratedNotes(s);
    EXPECT_EQ(rated, notes);
    // This is a lower bound because notesHit may exceed the number of rated notes; the exact match
    // is made on the ratings.
    EXPECT_GE(s.get("notesHit").asInt(), notes);
    EXPECT_EQ(s.get("misses").asInt(), 0);
    // With no misses nothing breaks the combo, so it must have grown by one for each rated note.
    EXPECT_EQ(s.get("combo").asInt(), rated);
    // The score is rebuilt from the rating counts with the game's own points per rating, so a
    // change to those points does not break the test, but a summary that contradicts itself does.
    int scored = 0;
    for (const char* rating : {"sick", "good", "bad", "shit"})
        scored += HitJudgement::scoreOf(rating) * r.get(rating).asInt();
    EXPECT_EQ(s.get("score").asInt(), scored);
    EXPECT_GT(s.get("accuracy").asNumber(), 99);
    EXPECT_LE(s.get("accuracy").asNumber(), 100);
    EXPECT_DOUBLE_EQ(s.get("health").asNumber(), 2);
    EXPECT_EQ(s.get("songEnd").asString(), "MainMenuState");
    EXPECT_EQ(s.get("songsPlayed").asInt(), 1);
    // More than 300 frames, which at 60 fps is over five seconds of play: a song that ended at
    // once would fail here.
    EXPECT_GT(s.get("frames").asInt(), 60 * 5);
    EXPECT_GT(s.get("wallTime").asNumber(), 0);
}

TEST_F(DriverTest, AScriptThatMissesEverythingEndsInAGameOverAndBadLinesAreTraced) {
    const GameFolder folder;
    folder.write("input.txt",
                 "# one press far from any note, then two lines the driver cannot read\n"
                 "50 down left\n60 up left\npress everything\n70 down 9\n");
    const DriverRun run = runDriver(folder, "--song Tutorial --input input.txt");
    // Losing the song is a normal result for the driver, so the exit code stays 0 and the game
    // over shows only in songEnd.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("input script line 4 skipped"), std::string::npos);
    EXPECT_NE(run.output.find("input script line 5 skipped"), std::string::npos);
    const engine::Dynamic& s = run.summary;
    EXPECT_EQ(s.get("songEnd").asString(), "GameOverSubstate");
    EXPECT_GT(s.get("misses").asInt(), 0);
    EXPECT_EQ(s.get("notesHit").asInt(), 0);
    EXPECT_LE(s.get("health").asNumber(), 0);
}

TEST_F(DriverTest, WrongArgumentsAndMissingChartsFailWithAReason) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    // Exit code 2 means that the arguments were refused; 1 means that they were understood but the
    // chart or replay could not be loaded. The numeric rows try values that are too large,
    // fractional, negative or not a number, and each must be refused by the option's own check.
    // Week 2147483647, the largest 32-bit int, is refused too.
    const Case cases[] = {
        {"", 2, "--song is needed"},
        {"--song Tutorial --difficulty extreme", 2, "needs easy, normal or hard"},
        {"--song Tutorial --botplay --input x.txt", 2, "only one of"},
        {"--song Tutorial --screenshot 1000", 2, "needs MS=PATH"},
        {"--song Tutorial --wobble", 2, "unknown option"},
        {"--song Tutorial --option botplay", 2, "needs KEY=VALUE"},
        {"--song Tutorial --option =true", 2, "needs KEY=VALUE"},
        {"--song 'No Such Song' --botplay", 1, "no readable chart"},
        {"--song Tutorial --max-frames 1e20", 2, "needs a whole frame count"},
        {"--song Tutorial --max-frames 0.5", 2, "needs a whole frame count"},
        {"--song Tutorial --week 1e20", 2, "needs a week number"},
        {"--song Tutorial --week 2147483647 --story", 2, "needs a week number"},
        {"--song Tutorial --week -1", 2, "needs a week number"},
        {"--song Tutorial --seed 1e20", 2, "needs a whole number"},
        {"--song Tutorial --seed -3", 2, "needs a whole number"},
        {"--song Tutorial --fps nan", 2, "needs a frame rate"},
        {"--from-title --until 1e300", 2, "needs a time in ms"},
        {"--song Tutorial --screenshot 1e300=x.png", 2, "needs MS=PATH"},
        {"--replay /nonexistent/replay.tolvanReplay", 1, "could not be read"},
    };
    const GameFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const DriverRun run = runDriver(folder, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The message is checked along with the code, since several rows share code 2 and could
        // otherwise pass for the wrong reason.
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// A two-note chart for "Tutorial" that a mod puts over the game's own.
const char* const modChart = R"({"song": {"song": "Tutorial", "bpm": 120, "speed": 1, "needsVoices": false,
 "player1": "bf", "player2": "gf", "gfVersion": "gf", "noteStyle": "normal", "stage": "stage", "validScore": true,
 "notes": [{"lengthInSteps": 16, "mustHitSection": true, "sectionNotes": [[1000, 0, 0], [1500, 1, 0]]}]}})";

TEST_F(DriverTest, PlaysWithThePlayersSaveAndModsAndOptionsOverrideTheSaveForOneRunOnly) {
    const GameFolder folder;
    // Stands for the player's stored settings. The first run gets no bot option, so its hits can
    // come only from this file.
    folder.write("data/tamberlow/zemtor.json", R"({"botplay": true, "ghost": true})");
    folder.write("mods/introMod/assets/data/tutorial/tutorial.json", modChart);
    // 400 frames at 60 fps: past both notes (the count-down lasts 2.5 s), well before the end.
    const DriverRun bot = runDriver(folder, "--song Tutorial --fps 60 --max-frames 400");
    ASSERT_EQ(bot.exitCode, 0) << bot.output;
    // Exactly 2 also proves which chart was played, as the mod's has two notes. 400 frames at 60
    // fps are about 6.7 s; less the 2.5 s count-down, the song reaches about 4.2 s, and the notes
    // lie at 1 s and 1.5 s.
    EXPECT_EQ(ratedNotes(bot.summary), 2) << "the save's bot play, on the mod's chart\n" << bot.output;
    EXPECT_EQ(bot.summary.get("misses").asInt(), 0);

    const DriverRun player = runDriver(folder, "--song Tutorial --fps 60 --max-frames 400 --option botplay=false");
    ASSERT_EQ(player.exitCode, 0) << player.output;
    EXPECT_EQ(ratedNotes(player.summary), 0);
    // With the bot overridden and no input script, both notes go by unhit. Two misses therefore
    // show that the option won over the save.
    EXPECT_EQ(player.summary.get("misses").asInt(), 2) << player.output;

    // Read after the run with the override, so a driver that wrote its options back would leave
    // botplay false here.
    const engine::Json::Result stored = engine::Json::parse(folder.read("data/tamberlow/zemtor.json"));
    ASSERT_TRUE(stored.ok);
    EXPECT_TRUE(stored.value.get("botplay").asBool()) << "an override is never stored";
    EXPECT_TRUE(stored.value.get("ghost").asBool());
}

TEST_F(DriverTest, KeysAndScreenshotsReachTheCountDown) {
    const GameFolder folder;
    // The mod's chart keeps notes out of this test: 200 frames at 60 fps are about 3.3 s, which
    // less the 2.5 s count-down ends near 0.8 s, before the first note at 1 s. The two misses can
    // then come only from the key presses.
    folder.write("mods/introMod/assets/data/tutorial/tutorial.json", modChart);
    // With ghost tapping off, a press with no note to hit is a miss: two presses in the count-down.
    folder.write("input.txt", "-2000 down left\n-1990 up left\n-600 down right\n-590 up right\n");
    const DriverRun run = runDriver(folder,
                                    "--song Tutorial --fps 60 --max-frames 200 --input input.txt "
                                    "--option ghost=false --screenshot -1000=early.png --screenshot 0=start.png");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.summary.get("misses").asInt(), 2) << run.output;
    const engine::Dynamic shots = run.summary.get("shots");
    // Must stop the test on a wrong count, because the loop below reads both entries.
    ASSERT_EQ(shots.size(), 2u) << run.output;
    const double times[] = {-1000, 0};
    const char* paths[] = {"early.png", "start.png"};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(shots.at(i).get("path").asString(), paths[i]);
        // The fallbacks are chosen to fail: without a songTime, -1e9 is below the lower bound and
        // 1e9 is above the upper one.
        EXPECT_GE(shots.at(i).get("songTime").asNumber(-1e9), times[i]);
        // A picture is taken on the first frame at or after its time, so it may be late by less
        // than one frame, about 16.7 ms at 60 fps.
        EXPECT_LT(shots.at(i).get("songTime").asNumber(1e9), times[i] + 1000.0 / 60);
        // The summary repeats the path as it was given, while the file itself is found relative to
        // the game folder.
        EXPECT_GT(fs::file_size(folder.root() / paths[i]), 0u);
    }
}

TEST_F(DriverTest, StoryDialoguesAreReadThroughWithScriptedEnterAndTheSongPlays) {
    const GameFolder folder;
    for (const char* song : {"Senpai", "Roses", "Thorns"}) {
        SCOPED_TRACE(song);
        std::string lower = song;
        // The data folder and the file name both use the lower-case form: "Senpai" leads to
        // senpai/senpaiDialogue.txt.
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        std::ifstream dialogue(std::string(ZQ_SOURCE_DIR) + "/assets/data/" + lower + "/" + lower + "Dialogue.txt");
        int lines = 0;
        // Counts lines with some text. Lines holding nothing but spaces, tabs or a carriage return
        // are left out, so they get no key press.
        for (std::string line; std::getline(dialogue, line);)
            lines += line.find_first_not_of(" \t\r") != std::string::npos;
        ASSERT_GT(lines, 0);
        // One ENTER a line, once the box is up (the spirit scene of "Thorns" takes the longest).
        std::string script;
        for (int i = 0; i < lines; ++i) {
            // Presses are 600 ms apart and held for 50 ms: the first goes down at 14000 and up at
            // 14050, the second down at 14600. Each key is released before the next press, so
            // every line gets a fresh one.
            const int at = 14000 + 600 * i;
            script += "+" + std::to_string(at) + " down enter\n+" + std::to_string(at + 50) + " up enter\n";
        }
        folder.write("enter.txt", script);
        // 2700 frames at 60 fps are 45 s, shared by the dialogue and the start of the song. A much
        // longer dialogue needs a larger limit, or no note is reached.
        const DriverRun run = runDriver(folder,
                                        std::string("--song ") + song +
                                            " --story --week 6 --fps 60 "
                                            "--max-frames 2700 --input enter.txt --option botplay=true");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Hit notes are the proof that the dialogue closed, as the bot has nothing to hit until
        // the song runs.
        EXPECT_GT(run.summary.get("notesHit").asInt(), 0) << run.output;
        EXPECT_EQ(run.summary.get("misses").asInt(), 0);
    }
}

TEST_F(DriverTest, AnUnreadableReplayFailsTheRunInsteadOfPlayingTheDefaultRecord) {
    const GameFolder folder;
    // Three ways to be unreadable: JSON cut off in the middle, valid JSON that is not an object,
    // and an object that lacks most of a replay's fields.
    for (const char* text : {"{\"songNotes\":[1,2", "[]", "{\"songNotes\":[],\"songName\":\"tutorial\"}"}) {
        SCOPED_TRACE(text);
        folder.write("assets/replays/broken.tolvanReplay", text);
        const DriverRun run = runDriver(folder, "--replay assets/replays/broken.tolvanReplay");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("could not be read"), std::string::npos) << run.output;
        // No summary at all shows that no song was played in place of the broken replay.
        EXPECT_TRUE(run.summary.isNull());
    }
}

TEST_F(DriverTest, AStorySongWithoutItsDialogueFileGoesStraightOnToItsSong) {
    // The list names the dialogue file that this game folder goes without.
    const GameFolder folder({"data/senpai/senpaiDialogue.txt"});
    // No key at all: with no lines to read, the intro hands over to the count-down by itself.
    const DriverRun run = runDriver(folder,
                                    "--song Senpai --story --week 6 --fps 60 --max-frames 1500 "
                                    "--option botplay=true");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no dialogue lines"), std::string::npos) << run.output;
    // No key is pressed in this run, so hit notes mean that the intro ended without waiting for
    // ENTER.
    EXPECT_GT(run.summary.get("notesHit").asInt(), 0) << run.output;
}

// --- Song scripts ---

const char* const song = "Script Fixture";
// The chart and the audio use the hyphenated form of the song name, unlike the scripts below.
const fs::path songData = fs::path("mods") / "introMod" / "assets" / "data" / "script-fixture";
// Scripts and their images sit in the lower-cased song name's folder, its space kept.
const fs::path scriptData = fs::path("mods") / "introMod" / "assets" / "data" / "script fixture";

// A 12-second song at 120 beats a minute: a note every half second, the player's and the
// opponent's sections taking turns, and a quiet instrumental.
void writeFixtureSong(const GameFolder& folder) {
    std::string sections;
    // Section s holds four notes from 2000 * s + 1000 ms on, 500 ms apart, in lanes 0 to 3, which
    // belong to the section's own side. Even sections are the player's, so the last player note is
    // s = 4, n = 3: 8000 + 1500 + 1000 = 10500 ms, inside the 12 s of audio.
    for (int s = 0; s < 6; ++s) {
        std::string notes;
        for (int n = 0; n < 4; ++n)
            notes += std::string(n ? "," : "") + "[" + std::to_string(2000 * s + 500 * n + 1000) + "," +
                std::to_string(n % 4) + ",0]";
        sections += std::string(s ? "," : "") + "{\"sectionNotes\":[" + notes +
            "],\"lengthInSteps\":16,\"typeOfSection\":0,\"mustHitSection\":" + (s % 2 ? "false" : "true") +
            ",\"bpm\":120,\"changeBPM\":false,\"altAnim\":false}";
    }
    folder.write(songData / "script-fixture.json",
                 std::string("{\"song\":{\"song\":\"") + song +
                     "\",\"bpm\":120,\"speed\":1.5,\"needsVoices\":false,\"player1\":\"bf\",\"player2\":\"dad\","
                     "\"gfVersion\":\"gf\",\"stage\":\"stage\",\"noteStyle\":\"normal\",\"validScore\":true,"
                     "\"notes\":[" +
                     sections + "]}}");
    const int rate = 44100;
    assetgen::AudioBuffer inst(2, rate, static_cast<std::size_t>(12 * rate));
    for (std::size_t i = 0; i < inst.frames(); ++i) {
        // The frame index is widened to double before the division, so the 220 Hz phase stays
        // accurate up to the last of the 529200 frames.
        const float v = 0.05f * static_cast<float>(std::sin(2 * M_PI * 220 * static_cast<double>(i) / rate));
        inst.add(i, v, v);
    }
    fs::create_directories(folder.root() / "mods" / "introMod" / "assets" / "songs" / "script-fixture");
    assetgen::OggWriter::write(
        inst, (folder.root() / "mods" / "introMod" / "assets" / "songs" / "script-fixture" / "Inst.ogg").string(),
        0.1f);
    SDL_Surface* logo = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(logo, nullptr, SDL_MapRGBA(logo->format, 255, 0, 255, 255));
    // IMG_SavePNG does not create folders, and the tests write their script into this one only
    // after the function has returned.
    fs::create_directories(folder.root() / scriptData);
    IMG_SavePNG(logo, (folder.root() / scriptData / "logo.png").string().c_str());
    SDL_FreeSurface(logo);
}

// Pixels of a PNG that are pure magenta (the fixture sprite's colour).
std::size_t magentaPixels(const fs::path& png) {
    // An unreadable picture counts as 0 pixels, so the caller's minimum fails instead of the
    // helper crashing.
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return 0;
    // RGBA32 fixes the byte order in memory to red, green, blue, alpha on any machine, which the
    // indexing below relies on whatever format the PNG was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::size_t count = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by the pitch, in bytes, because a surface may pad its rows beyond width
        // * 4.
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        // The margins allow small rounding differences from drawing: (250, 5, 250) still counts,
        // while a blend with the background soon drops out.
        for (int x = 0; x < rgba->w; ++x) count += row[x * 4] > 240 && row[x * 4 + 1] < 15 && row[x * 4 + 2] > 240;
    }
    SDL_FreeSurface(rgba);
    return count;
}

TEST_F(DriverTest, AScriptedSongPlaysToItsEndWithItsPrintsAndMoves) {
    GameFolder folder;
    writeFixtureSong(folder);
    // The script covers one feature per print, so the output tells which part failed. The flags
    // moved and sawNote are Lua globals that keep their values between update calls, which makes
    // those two prints appear once.
    folder.write(scriptData / "modchart.lua", R"(
function start(name)
    print("script start " .. name)
    makeSprite("logo", "logo", false)
    -- Where both singers' section cameras show it.
    setActorX(500, "logo")
    setActorY(600, "logo")
    tweenHudAngle(10, 2, "tilted")
    resizeWindow(1024, 576)
end
function tilted(who) print("tween done " .. who) end
function beatHit(beat) print("beat " .. beat) end
function update(elapsed)
    -- Once the receptors' entrance is over, the player's left receptor drops by 100 pixels.
    if not moved and songPos > 1000 then
        moved = true
        setActorY(defaultStrum4Y + 100, 4)
        print("receptor 4 at " .. getActorY(4) .. " from " .. defaultStrum4Y)
    end
    if getRenderedNotes() > 0 and getRenderedNoteStrumtime(0) > 0 then
        if not sawNote then print("notes seen") end
        sawNote = true
    end
end
)");
    const fs::path shot = folder.root() / "shot.png";
    const DriverRun run = runDriver(folder,
                                    std::string("--song \"") + song +
                                        "\" --botplay --set executeModchart=true "
                                        "--screenshot 5000=" +
                                        shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.summary.get("songEnd").asString(), "MainMenuState") << run.output;
    EXPECT_NE(run.output.find("script start Script Fixture"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("beat 4"), std::string::npos);
    // The tween is given the callback's name, and the callback receives "camera" as its argument,
    // so this line shows both that the tween finished and what it passed on.
    EXPECT_NE(run.output.find("tween done camera"), std::string::npos);
    EXPECT_EQ(run.output.find("LUA ERROR"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_NE(run.output.find("notes seen"), std::string::npos);
    const std::size_t moved = run.output.find("receptor 4 at ");
    // Must be checked before the sscanf below, since adding npos to the text pointer would leave
    // the string.
    ASSERT_NE(moved, std::string::npos);
    double at = 0, from = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str() + moved, "receptor 4 at %lf from %lf", &at, &from), 2);
    // Both numbers come from the script's own print, so the test holds wherever the receptors are
    // placed by default.
    EXPECT_DOUBLE_EQ(at, from + 100);
    // The sprite shows: its magenta covers a good part of the picture.
    EXPECT_GT(magentaPixels(shot), 5000u);
}

TEST_F(DriverTest, AHostileScriptFailsInsideItsCallsAndTheSongGoesOn) {
    GameFolder folder;
    writeFixtureSong(folder);
    // Every call fails in its own way: io and require do not exist, os has no execute, setActorX
    // gets six arguments where five are the limit, and "nobody" is no actor. As beats 1 to 4 all
    // leave their own message, an error can end only the call it happens in.
    folder.write(scriptData / "modchart.lua", R"(
function start()
    io.open("/tmp/owned", "w")
end
function beatHit(beat)
    if beat == 1 then os.execute("touch /tmp/owned") end
    if beat == 2 then require("ffi") end
    if beat == 3 then setActorX(1, 2, 3, 4, 5, 6) end
    if beat == 4 then setActorX(10, "nobody") end
end
)");
    const DriverRun run =
        runDriver(folder, std::string("--song \"") + song + "\" --botplay --set executeModchart=true");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Reaching the menu shows that the song ran to its end in spite of the errors.
    EXPECT_EQ(run.summary.get("songEnd").asString(), "MainMenuState") << run.output;
    for (const char* error :
         {"LUA ERROR: start:", "LUA ERROR: beatHit:", "> 5 arguments is not supported", "no actor named nobody",
          "attempt to index global 'io'", "attempt to call global 'require'", "attempt to call field 'execute'"})
        EXPECT_NE(run.output.find(error), std::string::npos) << error << "\n" << run.output;
}

TEST_F(DriverTest, AScriptThatNeverReturnsIsClosedAndTheSongPlaysToItsEnd) {
    GameFolder folder;
    writeFixtureSong(folder);
    // The inner endless loop sits in a pcall, which catches an error raised there, and the outer
    // loop then starts it again. Stopping the inner function once is therefore not enough; the
    // time budget has to end the whole update call.
    folder.write(scriptData / "modchart.lua", R"(
function beatHit(beat) print("beat " .. beat) end
function update() if songPos > 1500 then while true do pcall(function() while true do end end) end end end
)");
    const DriverRun run =
        runDriver(folder, std::string("--song \"") + song + "\" --botplay --set executeModchart=true");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.summary.get("songEnd").asString(), "MainMenuState") << run.output;
    EXPECT_NE(run.output.find("LUA ERROR: update:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("script ran too long (budget 250 ms)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("entries in a row and is closed"), std::string::npos) << run.output;
    // A beat lasts 500 ms, so beat 2 falls at 1000 ms, before update starts to hang at 1500 ms.
    // Beat 8 would come at 4000 ms, long after the script is closed.
    EXPECT_NE(run.output.find("beat 2"), std::string::npos);
    EXPECT_EQ(run.output.find("beat 8"), std::string::npos) << "the closed script hears nothing more";
    // Three budgets of 250 ms over the frames of a 13 s song run as fast as they can.
    EXPECT_LT(run.summary.get("wallTime").asNumber(), 60);
}

TEST_F(DriverTest, SetWritesOnlyDeclaredSongScreenFields) {
    GameFolder folder;
    // A well-formed --set with an unknown field does not stop the run: the name is reported and
    // the exit code stays 0.
    const DriverRun run = runDriver(folder, "--song Tutorial --botplay --max-frames 30 --set noSuchField=1");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("noSuchField"), std::string::npos) << run.output;
    // Without "=" there is no value to set, so this is refused as a wrong argument before any song
    // starts.
    const DriverRun bad = runDriver(folder, "--song Tutorial --set executeModchart");
    EXPECT_EQ(bad.exitCode, 2);
}

} // namespace
