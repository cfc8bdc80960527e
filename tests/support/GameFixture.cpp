/*
 * Each test runs between a set-up that puts global engine state (save slot, trace hook, input,
 * song context) in a known condition and a tear-down that undoes it. In between, startGame builds
 * a game on a manual clock, step and press drive it frame by frame, and the captured traces,
 * sounds and stored save show what happened. Because that state is process-wide, the order of the
 * tear-down matters. A non-empty store is the sign that set-up got past its skip check.
 */
#include "support/GameFixture.h"

#include "frame/Highscore.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/PlayState.h"
#include "play/ReplayOptions.h"
#include "play/SongContext.h"
#include "play/SongRunner.h"
#include "support/SaveStore.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Json.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/media/SoundFrontEnd.h"

#include <algorithm>
#include <cstdlib>

namespace testgame {

void GameFixture::SetUp() {
    for (const std::string& file : gameSetup.neededFiles)
        if (!engine::Files::exists(file)) GTEST_SKIP() << "needs the generated asset tree";
    store = openSaveStore(gameSetup.storePrefix, gameSetup.bindsSave);
    if (gameSetup.playsSongs) SongRunner::prepare();
    // The hook captures this fixture, so TearDown has to replace it before the object dies.
    engine::setTraceHook([this](const std::string& line) { traces.push_back(line); });
    engine::Keyboard::global().reset();
    engine::Mouse::global().reset();
    Highscore::songScores = engine::Dynamic::object();
    SongContext::current.reset();
    Paths::currentLevel.reset();
    // Taken before setUpState, so replays written by a derived fixture's set-up also count as new
    // and are removed.
    if (gameSetup.playsSongs) replaysBefore = replayFiles();
    setUpState();
    if (gameSetup.recordsSounds) {
        engine::G::sound().played.add([this](const std::string& id) { sounds.push_back(id); });
        engine::G::sound().musicPlayed.add([this](const std::string& id) { tracks.push_back(id); });
    }
}

void GameFixture::TearDown() {
    // The game goes first, while its clock, working folder and save store still exist.
    game.reset();
    clock.reset();
    if (gameFolder) {
        // The working folder is restored before the game folder is deleted, and replayFiles below
        // then resolves its relative path where SetUp did. The error code keeps a failed change
        // from throwing.
        std::error_code error;
        std::filesystem::current_path(folderLeft_, error);
        gameFolder.reset();
    }
    // A skipped test still reaches TearDown but opened no store, so the global state below was
    // never set up.
    if (store.empty()) return;
    // A variable that was unset before is unset again, not left as an empty string.
    for (const auto& [name, value] : environmentLeft_)
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    environmentLeft_.clear();
    outsideWatch_.reset();
    if (gameSetup.recordsSounds) {
        engine::G::sound().played.removeAll();
        engine::G::sound().musicPlayed.removeAll();
    }
    tearDownState();
    if (gameSetup.playsSongs)
        for (const auto& file : replayFiles())
            if (!replaysBefore.count(file)) std::filesystem::remove(file);
    SongContext::current.reset();
    engine::setTraceHook({});
    engine::Keyboard::global().reset();
    engine::Mouse::global().reset();
    // Comes last because tearDownState may still use the save, and the redirected environment
    // folders lie inside the store.
    closeSaveStore(store);
}

void GameFixture::startGame(engine::Game::StateFactory first) {
    game.reset();
    clock = std::make_shared<engine::ManualClock>();
    game = std::make_unique<engine::Game>(1280, 720, std::move(first), 1, gameSetup.framesPerSecond,
                                          gameSetup.framesPerSecond);
    game->setClock(clock);
    engine::MediaServices::install(*game, gameSetup.services);
}

void GameFixture::enterGameFolder(const std::vector<std::filesystem::path>& leftOut) {
    folderLeft_ = std::filesystem::current_path();
    gameFolder = std::make_unique<GameFolder>(leftOut);
    std::filesystem::current_path(gameFolder->root());
}

void GameFixture::watchOutsideWrites() {
    namespace fs = std::filesystem;
    const fs::path working = fs::current_path();
    const fs::path source = fs::weakly_canonical(ZQ_SOURCE_DIR);
    // With the source at /src/zq, a working folder /src/zq/build gives "build" and is refused,
    // while /tmp/g gives "../../tmp/g" and passes.
    const fs::path relative = fs::weakly_canonical(working).lexically_relative(source);
    if (store.empty() || (!relative.empty() && *relative.begin() != "..")) {
        ADD_FAILURE() << "the outside writes are watched from a game folder of the test's own, not from " << working;
        return;
    }
    // Only the first call records the environment; a later one would save the redirected folders
    // as the originals.
    if (environmentLeft_.empty()) {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
            const char* value = std::getenv(name);
            environmentLeft_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            const fs::path own = store / "outside" / name;
            fs::create_directories(own);
            ::setenv(name, own.c_str(), 1);
        }
    }
    std::vector<fs::path> leftOut = {working / "assets" / "replays"};
    if (const std::string file = save().filePath(); !file.empty()) leftOut.push_back(fs::path(file).parent_path());
    // Replaces any earlier watch, so changes are counted from the latest call.
    outsideWatch_.emplace(std::vector<fs::path>{store, working}, leftOut);
}

void GameFixture::expectNothingWrittenOutside() const {
    if (!outsideWatch_) {
        ADD_FAILURE() << "nothing is watched: watchOutsideWrites was not called";
        return;
    }
    for (const std::string& change : outsideWatch_->changes())
        ADD_FAILURE() << "written outside the game and save folders: " << change;
}

// Needs startGame first. At 120 frames a second, step(60) moves the clock on by half a second.
void GameFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock->advance(1.0 / gameSetup.framesPerSecond);
        game->step();
    }
}

// All keys go down before the frame runs, so the game sees them as a chord; the call takes two
// frames.
void GameFixture::press(std::initializer_list<int> keys) {
    for (int key : keys) engine::Keyboard::global().press(key);
    step();
    for (int key : keys) engine::Keyboard::global().release(key);
    step();
}

engine::Save& GameFixture::save() { return engine::G::save(); }

engine::Dynamic& GameFixture::data() { return engine::G::save().data; }

// Reads the file, not the slot's memory, so changes to data() show only once written.
engine::Dynamic GameFixture::storedSave() const {
    std::string text;
    if (!engine::Files::readText(save().filePath(), text)) return engine::Dynamic::object();
    return engine::Json::parse(text).value;
}

int GameFixture::tracedCount(const std::string& message) const {
    return static_cast<int>(std::count_if(traces.begin(), traces.end(), [&message](const std::string& line) {
        // The length check keeps the subtraction from wrapping on lines shorter than the message.
        // "saved" matches "a: saved" but not "saved twice".
        return line.size() >= message.size() &&
            line.compare(line.size() - message.size(), message.size(), message) == 0;
    }));
}

bool GameFixture::tracedContaining(const std::string& text) const {
    return std::any_of(traces.begin(), traces.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void GameFixture::resetContext() {
    SongContext::current.reset();
    PlayState::soundPlayed.removeAll();
    ReplayOptions::clear();
    CharacterState::selectedChar = "bf";
    Paths::currentLevel.reset();
}

std::set<std::filesystem::path> GameFixture::replayFiles() {
    std::set<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a missing folder yields an empty set instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator("assets/replays", error)) files.insert(file.path());
    return files;
}

} // namespace testgame
