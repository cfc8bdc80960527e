#include "TitleDriver.h"

#include "MenuScript.h"
#include "SongDriver.h"
#include "frame/LoadingState.h"
#include "menus/CharacterState.h"
#include "menus/GameOverSubstate.h"
#include "menus/MenuRunner.h"
#include "play/PlayState.h"

#include "engine/core/G.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/media/Json.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

namespace {

// How long a run goes on after its last key or screenshot when no end is given.
constexpr double settleMs = 3000;

} // namespace

TitleDriver::TitleDriver(DriverOptions options) : options_(std::move(options)) {}

std::string TitleDriver::run() {
    engine::G::random().setSeed(options_.seed);
    MenuRunner runner(options_.frameRate);
    if (options_.player == DriverOptions::Player::Script) runner.inputs = MenuScript::load(options_.playerFile);
    runner.onStartUp = [this] {
        options_.layOverSave();
        if (!options_.character.empty()) CharacterState::selectedChar = options_.character;
        // With a song given, the run goes from the title's start-up straight into that song,
        // as a song list would start it.
        if (!options_.song.empty()) {
            SongDriver start(options_);
            std::string error;
            if (start.setUp(error))
                engine::G::switchState(LoadingState::getNextState(std::make_shared<PlayState>()));
            else
                ZQ_TRACE("the run stays at the title: " + error);
        }
    };

    // The results of the last song screen that ran, kept as it plays (the screen goes at its end).
    struct SongResult {
        int score = 0, misses = 0, notesHit = 0;
        double accuracy = 0;
    };
    std::optional<SongResult> song;
    int songsPlayed = 0;
    const PlayState* lastSong = nullptr;
    // When each song screen's song started and each game-over overlay opened, in ms since the
    // start; play goes on past a game over (the script retries or goes back).
    std::vector<double> songStarts;
    std::vector<double> gameOvers;
    const PlayState* started = nullptr;
    const engine::SubState* deathSeen = nullptr;
    runner.onFrame = [&] {
        const PlayState* playing = PlayState::instance;
        if (!playing) return;
        if (playing != lastSong) {
            lastSong = playing;
            ++songsPlayed;
        }
        if (playing->songStarted && playing != started) {
            started = playing;
            songStarts.push_back(runner.time());
        }
        const engine::SubState* overlay = playing->subState().get();
        if (overlay && overlay != deathSeen && dynamic_cast<const GameOverSubstate*>(overlay)) {
            deathSeen = overlay;
            gameOvers.push_back(runner.time());
        }
        song = SongResult{playing->judgement.songScore, PlayState::misses,
                          PlayState::sicks + PlayState::goods + PlayState::bads + PlayState::shits,
                          playing->judgement.accuracy};
    };

    std::stable_sort(
        options_.shots.begin(), options_.shots.end(),
        [](const DriverOptions::Shot& a, const DriverOptions::Shot& b) { return a.songTime < b.songTime; });
    double end = 0;
    double lastKey = 0;
    for (const auto& event : runner.inputs) {
        end = std::max(end, event.time + settleMs);
        lastKey = std::max(lastKey, event.time);
    }
    for (const auto& shot : options_.shots) end = std::max(end, shot.songTime + settleMs);
    if (options_.endOn) end = std::numeric_limits<double>::infinity(); // the screen ends it, or the frame limit
    if (options_.until) end = *options_.until;

    if (!options_.shots.empty()) runner.openWindow();

    const auto start = std::chrono::steady_clock::now();
    const double frameMs = 1000 / options_.frameRate;
    std::size_t nextShot = 0;
    for (long long frame = 0; frame < options_.maxFrames && runner.time() < end - 1e-6; ++frame) {
        // A screenshot shows the first frame that reaches its time.
        if (nextShot < options_.shots.size() && runner.time() + frameMs >= options_.shots[nextShot].songTime)
            runner.screenshotNextFrame(options_.shots[nextShot++].path);
        runner.step();
        if (options_.endOn && runner.time() >= lastKey && runner.screenName() == *options_.endOn) break;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    engine::Dynamic out = engine::Dynamic::object();
    out.set("screen", runner.screenName());
    out.set("subState", runner.subStateName());
    engine::Dynamic screens = engine::Dynamic::array();
    for (const std::string& name : runner.screens()) screens.push(name);
    out.set("screens", screens);
    engine::Dynamic starts = engine::Dynamic::array();
    for (double at : songStarts) starts.push(at);
    out.set("songStarts", starts);
    engine::Dynamic deaths = engine::Dynamic::array();
    for (double at : gameOvers) deaths.push(at);
    out.set("gameOvers", deaths);
    out.set("frames", static_cast<int>(runner.frames()));
    out.set("time", runner.time());
    if (song) {
        out.set("songsPlayed", songsPlayed);
        out.set("score", song->score);
        out.set("misses", song->misses);
        out.set("notesHit", song->notesHit);
        out.set("accuracy", song->accuracy);
    }
    out.set("wallTime", wall.count());
    return engine::Json::stringify(out);
}
