#pragma once
// The set-up the game's screen and state tests share: the game's save slot bound in a fresh
// temporary store named after the running test, trace capture, the input and the song context
// back at their start values, and a headless game on a hand-driven clock that starts on the
// screen under test. A fixture says what it differs in through gameSetup (set in its
// constructor) and adds its own statics in setUpState and tearDownState; a test that needs the
// generated asset tree skips without it.
#include "support/GameFolder.h"
#include "support/WriteWatch.h"

#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/core/State.h"
#include "engine/media/Dynamic.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testgame {

class GameFixture : public ::testing::Test {
protected:
    struct GameSetup {
        // The save store is <temp>/<storePrefix><test name>.
        std::string storePrefix;
        // The game's slot is bound in the store, with no data; off for a game whose start-up
        // binds it, as the title's does, so the tests see the unbound default slot until then.
        bool bindsSave = true;
        // Generated files the tests need; without one of them each test skips.
        std::vector<std::string> neededFiles;
        // The tests play songs: the song screen's shared set-up is made, and the replays a
        // finished song writes are removed after each test.
        bool playsSongs = false;
        // The game startGame makes: its frames a second (update and draw) and its services.
        int framesPerSecond = 120;
        engine::MediaServices::Options services{true};
        // The ids of the sounds and of the music tracks played are listed in sounds and tracks.
        bool recordsSounds = false;
    };

    void SetUp() override;
    void TearDown() override;

    // What a fixture adds: run last in the set-up, and in the tear-down once the game is gone and
    // before the save store closes; neither runs in a skipped test.
    virtual void setUpState() {}
    virtual void tearDownState() {}

    // A game whose first screen `first` makes; no frame has run yet. A running one is dropped first.
    void startGame(engine::Game::StateFactory first);
    // Runs frames, the clock moved on by one frame before each.
    void step(int frames = 1);
    // Keys held down together for one frame, then released (the release frame runs too).
    void press(std::initializer_list<int> keys);
    void press(int key) { press({key}); }

    // Moves the test into a game folder of its own (GameFolder.h) without the left-out asset
    // paths; it is left, after the game is dropped, as the test ends.
    void enterGameFolder(const std::vector<std::filesystem::path>& leftOut = {});

    // Watches what a hostile run writes outside the game's replay folder and the save folder: the
    // files of the save store, of the working folder (a game folder of the test's own, never the
    // source tree) and of the home, data, config, cache and temporary folders, which from the
    // first call to the test's end point to fresh folders in the store. expectNothingWrittenOutside
    // compares them with what they were at the last call.
    void watchOutsideWrites();
    // Fails the test for each file added, changed or removed in the watched folders since.
    void expectNothingWrittenOutside() const;

    std::shared_ptr<engine::State> current() const { return game->state(); }
    template <typename T>
    std::shared_ptr<T> screen() const {
        return std::dynamic_pointer_cast<T>(game->state());
    }

    static engine::Save& save();
    static engine::Dynamic& data();
    // The save as it is on disk now (an empty record when nothing was written).
    engine::Dynamic storedSave() const;

    // How many trace lines end with the message.
    int tracedCount(const std::string& message) const;
    // True when some trace line ends with the message.
    bool traced(const std::string& message) const { return tracedCount(message) > 0; }
    // True when some trace line holds the text.
    bool tracedContaining(const std::string& text) const;

    // The song context back at its start values with the player "bf", as a song or a menu
    // leading to one is entered.
    static void resetContext();

    // The files of the replay folder.
    static std::set<std::filesystem::path> replayFiles();

    std::filesystem::path store; // empty in a skipped test
    std::vector<std::string> traces;
    std::vector<std::string> sounds; // with recordsSounds, from the end of the set-up on
    std::vector<std::string> tracks;
    std::set<std::filesystem::path> replaysBefore; // with playsSongs: the replay folder at the start
    std::shared_ptr<engine::ManualClock> clock;
    std::unique_ptr<engine::Game> game;
    std::unique_ptr<GameFolder> gameFolder; // after enterGameFolder
    GameSetup gameSetup;

private:
    std::filesystem::path folderLeft_; // the working folder before enterGameFolder
    std::optional<WriteWatch> outsideWatch_;
    // The environment's folders before watchOutsideWrites pointed them into the store.
    std::vector<std::pair<std::string, std::optional<std::string>>> environmentLeft_;
};

} // namespace testgame
