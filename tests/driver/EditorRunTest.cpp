// The chart editor through the driver as a player uses it: from the title through the main menu,
// free play and the character select into a song, key 7,
// notes placed by click and by digit, one lengthened with E, a section's tempo changed and its
// camera side toggled through the Section page, the chart saved through the save panel into the
// charts folder of the user's data folder, and Enter. The saved file is then diffed against the
// chart it came from, and played from a mod folder as that song's chart.
#include "support/GameFolder.h"

#include "engine/media/Files.h"
#include "engine/media/Json.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using engine::Dynamic;

// Screen points: the camera follows the strum line, which stands at the grid's top while the
// music is paused at a section's start, so world (x, y) shows at (x + 320, y + 358); the tab
// panel is fixed at (640, 20) with four 75-pixel tabs and its pages 20 pixels lower.
const std::string editingScript =
    R"(# the title, the main menu, free play through its notice, Bopeebo, the character select
1500 down enter
1550 up enter
2500 down enter
2550 up enter
7000 down down
7050 up down
7200 down enter
7250 up enter
11000 down enter
11050 up enter
13000 down down
13050 up down
14000 down enter
14050 up enter
17000 down enter
17050 up enter
# open the editor from the song
30000 down seven
30050 up seven
# section 1
34000 down d
34050 up d
# a note by click: lane 1, row 4
34200 move 380 538
34300 down mouse
34350 up mouse
# lengthen it by one step
34450 down e
34500 up e
# a note by digit at the strum line: lane 6
34600 down seven
34650 up seven
# Section tab: Change BPM, tempo up one, Must Hit toggled
34800 move 827 30
34850 down mouse
34900 up mouse
35000 move 655 105
35050 down mouse
35100 up mouse
35200 move 691 127
35250 down mouse
35300 up mouse
35400 move 655 75
35450 down mouse
35500 up mouse
# Song tab, Save, then Enter in the save panel
35700 move 902 30
35750 down mouse
35800 up mouse
35900 move 760 58
35950 down mouse
36000 up mouse
36400 down enter
36450 up enter
# test-play the chart
36800 down enter
36850 up enter
)";

// One driver run from a working folder with its own user data folder; the JSON summary of its
// last line (null when there is none) and everything it printed.
struct DriverRun {
    Dynamic summary;
    std::string output;
};
DriverRun runDriver(const fs::path& cwd, const fs::path& dataHome, const std::string& arguments) {
    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "zq-driver";
    const std::string command = "cd '" + cwd.string() + "' && XDG_DATA_HOME='" + dataHome.string() +
        "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + driver.string() + "' " + arguments + " 2>&1";
    DriverRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
        pclose(pipe);
    }
    const std::size_t brace = run.output.rfind("\n{");
    if (brace != std::string::npos) {
        const engine::Json::Result parsed = engine::Json::parse(run.output.substr(brace + 1));
        if (parsed.ok) run.summary = parsed.value;
    }
    return run;
}

std::string road(const Dynamic& summary) {
    std::string joined;
    const Dynamic screens = summary.get("screens");
    for (std::size_t i = 0; i < screens.size(); ++i) joined += (i ? " > " : "") + screens.at(i).asString();
    return joined;
}

Dynamic readJson(const fs::path& path) {
    std::string text;
    EXPECT_TRUE(engine::Files::readText(path.string(), text)) << path;
    const engine::Json::Result parsed = engine::Json::parse(text);
    EXPECT_TRUE(parsed.ok) << path;
    return parsed.value;
}

std::vector<std::string> keysOf(const Dynamic& record) {
    std::vector<std::string> keys;
    if (const auto* members = record.objectData())
        for (const auto& m : *members) keys.push_back(m.first);
    return keys;
}

int playerNotes(const Dynamic& song) {
    int count = 0;
    const Dynamic sections = song.get("notes");
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Dynamic section = sections.at(i);
        const bool mustHit = section.get("mustHitSection").asBool();
        const Dynamic notes = section.get("sectionNotes");
        for (std::size_t n = 0; n < notes.size(); ++n)
            if ((notes.at(n).at(1).asNumber() < 4) == mustHit) ++count;
    }
    return count;
}

TEST(EditorRun, AnEditedChartIsSavedWithEveryMemberAndPlaysFromAModFolder) {
    const fs::path source = fs::path(ZQ_SOURCE_DIR) / "assets/data/bopeebo/bopeebo.json";
    if (!fs::exists(source)) GTEST_SKIP() << "needs the generated asset tree";

    const testgame::GameFolder game({}, "editor-run");
    game.write("keys.txt", editingScript);
    const DriverRun run =
        runDriver(game.root(), game.dataHome(), "--from-title --input '" + (game.root() / "keys.txt").string() + "'");
    EXPECT_EQ(road(run.summary),
              "TitleState > MainMenuState > DisclaimerStateTwo > FreeplayState > CharacterState > PlayState > "
              "ChartingState > PlayState")
        << run.output;
    const fs::path saved = game.dataHome() / "tamberlow/charts/bopeebo.json";
    std::string text;
    ASSERT_TRUE(engine::Files::readText(saved.string(), text)) << run.output;
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact JSON";
    EXPECT_EQ(text.rfind("{\"song\":{\"song\":\"Bopeebo\",\"notes\":[{", 0), 0u) << text.substr(0, 80);
    const Dynamic before = readJson(source);
    const Dynamic after = readJson(saved);
    EXPECT_EQ(keysOf(after), std::vector<std::string>{"song"});
    const Dynamic was = before.get("song");
    const Dynamic is = after.get("song");
    EXPECT_EQ(keysOf(is), keysOf(was)) << "every member of the source, in its order";
    for (const std::string& key : keysOf(was)) {
        if (key != "notes" && key != "validScore") {
            EXPECT_EQ(is.get(key), was.get(key)) << key;
        }
    }

    const Dynamic wasSections = was.get("notes");
    const Dynamic isSections = is.get("notes");
    ASSERT_EQ(isSections.size(), wasSections.size() + 1) << "one empty section per visit";
    for (std::size_t i = 0; i < wasSections.size(); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(isSections.at(i), wasSections.at(i)) << "section " << i;
        EXPECT_EQ(keysOf(isSections.at(i)), keysOf(wasSections.at(i))) << "section " << i;
    }
    const Dynamic edited = isSections.at(1);
    const Dynamic original = wasSections.at(1);
    EXPECT_EQ(keysOf(edited), keysOf(original));
    EXPECT_TRUE(edited.get("changeBPM").asBool());
    EXPECT_EQ(edited.get("bpm").asNumber(), std::trunc(original.get("bpm").asNumber()) + 1);
    EXPECT_NE(edited.get("mustHitSection").asBool(), original.get("mustHitSection").asBool());
    const Dynamic notes = edited.get("sectionNotes");
    ASSERT_EQ(notes.size(), original.get("sectionNotes").size() + 2);
    const Dynamic clicked = notes.at(notes.size() - 2);
    const Dynamic typed = notes.at(notes.size() - 1);
    EXPECT_EQ(clicked.at(1).asNumber(), 1);
    EXPECT_GT(clicked.at(2).asNumber(), 0) << "lengthened by E";
    EXPECT_EQ(typed.at(1).asNumber(), 6);
    EXPECT_NEAR(typed.at(0).asNumber(), clicked.at(0).asNumber() - 4 * clicked.at(2).asNumber(), 1e-6)
        << "the digit's note stands at the section start, four steps before the clicked one";

    // The saved chart as the song's chart in the mod folder of a second game folder.
    const testgame::GameFolder play({}, "editor-play");
    fs::create_directories(play.root() / "mods/introMod/assets/data/bopeebo");
    fs::copy_file(saved, play.root() / "mods/introMod/assets/data/bopeebo/bopeebo.json");
    const DriverRun second = runDriver(play.root(), play.dataHome(), "--song Bopeebo --botplay");
    const Dynamic summary = second.summary;
    ASSERT_TRUE(summary.isObject()) << second.output;
    EXPECT_EQ(summary.get("songEnd").asString(), "MainMenuState") << "played to the song end";
    EXPECT_EQ(summary.get("notesHit").asInt(), playerNotes(is));
    EXPECT_NE(playerNotes(is), playerNotes(was)) << "the saved chart, not the game's, was played";
    EXPECT_EQ(summary.get("misses").asInt(), 0);

    EXPECT_EQ(std::distance(fs::directory_iterator(play.root() / "assets/replays"), fs::directory_iterator()), 1)
        << "the finished song's replay went to the run's own folder";
}

// The editor straight from a song: two notes added in the player's half of section 1, the first
// deleted and brought back with Control+Z, and the chart saved by typing the game folder's mod
// path of the song's chart into the save panel, which makes the missing folders. The next run
// plays that file as the song's chart, both notes judged.
TEST(EditorRun, AChartSavedByPathIntoTheModFolderIsTheOneTheSongPlays) {
    const fs::path source = fs::path(ZQ_SOURCE_DIR) / "assets/data/bopeebo/bopeebo.json";
    if (!fs::exists(source)) GTEST_SKIP() << "needs the generated asset tree";
    const Dynamic was = readJson(source).get("song");
    const bool mustHit = was.get("notes").at(1).get("mustHitSection").asBool();
    const int lane = mustHit ? 1 : 5; // the player's half of section 1

    const testgame::GameFolder game({}, "editor-path-run");
    const fs::path target = game.root() / "mods/introMod/assets/data/bopeebo/bopeebo.json";
    ASSERT_FALSE(fs::exists(target.parent_path()));
    // World (x, y) of the grid shows at (x + 320, y + 358) with the music paused at the section's start.
    const auto at = [](int lane, int row) {
        return std::to_string(lane * 40 + 20 + 320) + " " + std::to_string(row * 40 + 20 + 358);
    };
    std::string keys = "4000 down seven\n4050 up seven\n8000 down d\n8050 up d\n";
    const auto click = [&keys](int time, const std::string& point) {
        keys += std::to_string(time) + " move " + point + "\n" + std::to_string(time + 100) + " down mouse\n" +
            std::to_string(time + 150) + " up mouse\n";
    };
    click(8200, at(lane, 4));                                               // note A
    click(8500, at(lane + 1, 8));                                           // note B, now the selection
    click(8800, at(lane, 4));                                               // A deleted
    keys += "9100 down control\n9150 down z\n9200 up z\n9250 up control\n"; // A back
    click(9400, "902 30");                                                  // the Song tab
    click(9700, "760 58"); // Save: the panel, its name field holding "bopeebo.json"
    for (int i = 0; i < 12; ++i)
        keys +=
            std::to_string(10000 + i * 60) + " down backspace\n" + std::to_string(10030 + i * 60) + " up backspace\n";
    keys += "10900 type " + target.string() + "\n11000 down enter\n11050 up enter\n";
    game.write("keys.txt", keys);
    const DriverRun run =
        runDriver(game.root(), game.dataHome(),
                  "--from-title --song Bopeebo --input '" + (game.root() / "keys.txt").string() + "'");
    EXPECT_EQ(road(run.summary), "TitleState > PlayState > ChartingState") << run.output;
    ASSERT_TRUE(fs::exists(target)) << run.output;
    EXPECT_FALSE(fs::exists(game.dataHome() / "tamberlow/charts/bopeebo.json")) << "saved where the path said";

    const Dynamic is = readJson(target).get("song");
    const Dynamic isSections = is.get("notes");
    const Dynamic wasSections = was.get("notes");
    ASSERT_EQ(isSections.size(), wasSections.size() + 1) << "one empty section per visit";
    for (std::size_t i = 0; i < wasSections.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(isSections.at(i), wasSections.at(i)) << "section " << i;
        }
    }
    const Dynamic added = isSections.at(1).get("sectionNotes");
    ASSERT_EQ(added.size(), wasSections.at(1).get("sectionNotes").size() + 2) << "A and B";
    EXPECT_EQ(added.at(added.size() - 2).at(1).asNumber(), lane + 1) << "B";
    EXPECT_EQ(added.at(added.size() - 1).at(1).asNumber(), lane) << "A, brought back";

    const DriverRun second = runDriver(game.root(), game.dataHome(), "--song Bopeebo --botplay");
    const Dynamic summary = second.summary;
    ASSERT_TRUE(summary.isObject()) << second.output;
    EXPECT_EQ(summary.get("songEnd").asString(), "MainMenuState") << "played to the song end";
    EXPECT_EQ(summary.get("notesHit").asInt(), playerNotes(was) + 2) << "both notes judged";
    EXPECT_EQ(summary.get("misses").asInt(), 0);
    std::cout << "editing run: " << engine::Json::stringify(run.summary)
              << "\nplaying run: " << engine::Json::stringify(summary) << "\n";
}

} // namespace
