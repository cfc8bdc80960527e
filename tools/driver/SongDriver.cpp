#include "SongDriver.h"

#include "InputScript.h"
#include "frame/Conductor.h"
#include "frame/CoolUtil.h"
#include "frame/Highscore.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "menus/FreeplayState.h"
#include "menus/TitleState.h"
#include "play/HelperFunctions.h"
#include "play/PlayState.h"
#include "play/Replay.h"
#include "play/Song.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Renderer.h"
#include "engine/core/Trace.h"
#include "engine/media/Json.h"
#include "engine/render/GameWindow.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <typeinfo>

namespace {

const char* const difficultyNames[] = {"easy", "normal", "hard"};

// The class name of the screen play went to ("MainMenuState").
std::string screenName(const engine::State* state) {
    if (!state) return "none";
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*state).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : typeid(*state).name();
    std::free(name);
    return result;
}

} // namespace

SongDriver::SongDriver(DriverOptions options) : options_(std::move(options)) {}

SongDriver::~SongDriver() = default;

int SongDriver::weekOf(const std::string& song) const {
    const std::string wanted = HelperFunctions::toLowerCase(song);
    for (const SongMetadata& entry : FreeplayState::parseList(CoolUtil::coolTextFile(Paths::txt("freeplaySonglist"))))
        if (HelperFunctions::toLowerCase(entry.songName) == wanted) return entry.week;
    ZQ_TRACE("song \"" + song + "\" is not in the free-play list; it is played as week 1");
    return 1;
}

void SongDriver::startUp() const {
    // As the game starts: the libraries, then what the title screen's start-up does (the mod
    // overlay, the player's save under $XDG_DATA_HOME with its defaults, the scores, presence).
    SongRunner::prepare();
    TitleState::startUp();
    options_.layOverSave();
}

bool SongDriver::setUp(std::string& error) {
    startUp();
    engine::G::random().setSeed(options_.seed);
    if (!options_.character.empty()) CharacterState::selectedChar = options_.character;

    SongContext::current.reset(); // the run starts from a fresh song context
    if (options_.player == DriverOptions::Player::Replay) {
        // The replay loader reads inside the replay folder; a path elsewhere is made relative to it.
        std::string name = options_.playerFile;
        if (std::filesystem::exists(name)) name = std::filesystem::relative(name, "assets/replays").generic_string();
        PlayState::rep = Replay::LoadReplay(name);
        // The game plays the default record instead; a run asked to play this file fails.
        if (!PlayState::rep->loaded) {
            error = "the replay \"" + options_.playerFile + "\" could not be read";
            return false;
        }
        PlayState::loadRep = true;
        if (options_.song.empty()) {
            options_.song = PlayState::rep->replay.songName;
            options_.difficulty = PlayState::rep->replay.songDiff;
        }
    }

    PlayState::SONG = Song::loadFromJson(Highscore::formatSong(options_.song, options_.difficulty), options_.song);
    if (!PlayState::SONG) {
        error = "no readable chart for \"" + options_.song + "\" (" + difficultyNames[options_.difficulty] + ")";
        return false;
    }
    PlayState::isStoryMode = options_.story && !PlayState::loadRep;
    PlayState::storyDifficulty = options_.difficulty;
    PlayState::storyWeek = options_.week.value_or(weekOf(options_.song));
    PlayState::storyPlaylist = {PlayState::SONG->song};
    PlayState::campaignScore = 0;
    Paths::setCurrentLevel("week" + std::to_string(PlayState::storyWeek));
    return true;
}

std::string SongDriver::run() {
    SongRunner runner(options_.frameRate);
    runner.onScreenMade = [this](PlayState& screen) {
        for (const auto& [name, value] : options_.screenFields)
            if (!engine::Reflection::set(screen, name, value))
                ZQ_TRACE("--set " + name + ": the song screen has no field of that name that takes " +
                         value.asString());
    };
    runner.stopAtGameOver = true;
    if (!options_.shots.empty() && !runner.openWindow())
        ZQ_TRACE("no window could be opened; the run goes on without screenshots");
    const std::shared_ptr<engine::GameWindow>& window = runner.window();
    if (options_.player == DriverOptions::Player::Script) runner.keys = InputScript::load(options_.playerFile);

    // Drawing in software is slow, so the window only draws the frames a screenshot is taken of.
    if (window) {
        runner.game().removeService(window.get());
        engine::Renderer::setCurrent(nullptr);
    }
    std::size_t nextShot = 0;
    bool drawing = false;
    engine::Dynamic shots = engine::Dynamic::array(); // the pictures taken, with their song times
    std::stable_sort(
        options_.shots.begin(), options_.shots.end(),
        [](const DriverOptions::Shot& a, const DriverOptions::Shot& b) { return a.songTime < b.songTime; });
    const double frameMs = 1000 / options_.frameRate;
    runner.onFrame = [&](PlayState&) {
        if (drawing) {
            // The frame just stepped drew the picture: it shows this song time.
            shots.at(shots.size() - 1).set("songTime", Conductor::songPosition);
            runner.game().removeService(window.get());
            engine::Renderer::setCurrent(nullptr);
            drawing = false;
        }
        // The song clock stands at its start value through an intro and runs through the
        // count-down, so a time of 0 or less is taken there.
        if (!window || nextShot >= options_.shots.size()) return;
        if (Conductor::songPosition + frameMs < options_.shots[nextShot].songTime) return;
        runner.game().addService(window);
        engine::Renderer::setCurrent(&window->renderer());
        const std::string& path = options_.shots[nextShot++].path;
        window->requestScreenshot(path);
        engine::Dynamic shot = engine::Dynamic::object();
        shot.set("path", path);
        shot.set("songTime", engine::Dynamic());
        shots.push(shot);
        drawing = true;
    };

    const auto start = std::chrono::steady_clock::now();
    runner.run(options_.maxFrames);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (drawing) runner.game().removeService(window.get());

    const SongRunner::Summary s = runner.summary();
    engine::Dynamic out = engine::Dynamic::object();
    out.set("song", PlayState::SONG ? PlayState::SONG->song : options_.song);
    out.set("difficulty", difficultyNames[options_.difficulty]);
    out.set("score", s.score);
    out.set("misses", s.misses);
    engine::Dynamic ratings = engine::Dynamic::object();
    ratings.set("sick", s.sicks);
    ratings.set("good", s.goods);
    ratings.set("bad", s.bads);
    ratings.set("shit", s.shits);
    out.set("ratings", ratings);
    out.set("accuracy", s.accuracy);
    out.set("health", s.health);
    out.set("combo", s.combo);
    out.set("notesHit", s.notesHit);
    out.set("songsPlayed", s.songsPlayed);
    out.set("songEnd", s.gameOver ? "GameOverSubstate" : s.songEnded ? screenName(runner.leftTo().get()) : "none");
    out.set("frames", static_cast<int>(s.frames));
    out.set("shots", shots);
    out.set("wallTime", wall.count());
    return engine::Json::stringify(out);
}
