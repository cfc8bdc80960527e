#pragma once
// Plays songs headless with exact timing: a game object on a hand-driven clock, no window and
// the null sound device, stepped at a fixed frame rate. It starts on a new PlayState made from
// the song context (PlayState::SONG, isStoryMode, loadRep, ...), presses and releases keys
// through the keyboard's injection at given times of the first song screen, follows the week's
// next song screens, and stops when play leaves the song screens, when the game-over overlay opens (when
// asked to) or after a frame limit. The song tests, the command-line driver (tools/driver)
// and the song benchmark all run songs through this class.
#include "engine/core/Game.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameWindow;
class ManualClock;
class State;
} // namespace engine
class PlayState;

class SongRunner {
public:
    // A key going down or up: a lane key (0 left, 1 down, 2 up, 3 right), or any other key by its
    // code (ENTER for a dialogue or the pause, ESCAPE, ...). The time (ms) is a song time, reached
    // once the count-down runs (so negative times fall in the count-down); or, with
    // sinceScreenOpened, game time since the song screen opened, which also runs during a story
    // intro, while the song clock stands still.
    struct KeyEvent {
        double songTime = 0;
        int lane = 0;
        bool down = true;
        bool sinceScreenOpened = false;
        int key = -1; // a key code; -1 (none) for the lane's key
    };

    // What a finished (or stopped) run leaves; the fields of the last song screen played.
    struct Summary {
        int score = 0;
        int misses = 0;
        int sicks = 0, goods = 0, bads = 0, shits = 0;
        double accuracy = 0;
        double health = 0;
        int combo = 0;
        int notesHit = 0;    // player head notes hit
        int songsPlayed = 0; // song screens created
        long long frames = 0;
        bool songEnded = false; // play left the song screens
        bool gameOver = false;  // the game-over overlay is open on the last song screen
    };

    // frameRate: frames per second of the fixed step.
    explicit SongRunner(double frameRate = 120);
    ~SongRunner();
    SongRunner(const SongRunner&) = delete;
    SongRunner& operator=(const SongRunner&) = delete;

    // Makes ready what a song needs once per process: the asset libraries, player 1's input
    // set and the option defaults of the bound save object.
    static void prepare();

    // Key presses and releases, in any order; set before the first step (they are put in time
    // order once, when the song screen opens).
    std::vector<KeyEvent> keys;
    // Called with the first song screen once it is made, before its set-up runs (fields
    // written by name there, such as executeModchart, hold from the start).
    std::function<void(PlayState&)> onScreenMade;
    // Called after every frame while a song screen runs.
    std::function<void(PlayState&)> onFrame;
    // Whether stepping stops once the game-over overlay is open on the song screen; off, the
    // run goes on into the overlay (a retry makes a new song screen).
    bool stopAtGameOver = false;

    // Opens a hidden window of the game's size so that frames are drawn; false (with a trace)
    // when no window or OpenGL context can be made. Frames before it run logic only.
    bool openWindow();
    // The window opened by openWindow (for screenshots); null when none.
    const std::shared_ptr<engine::GameWindow>& window() const { return window_; }

    // Steps one frame (the first one creates the song screen). False once play has left the
    // song screens, or (with stopAtGameOver) once the game-over overlay is open.
    bool step();
    // Steps until step() turns false or frameLimit frames have run.
    void run(long long frameLimit);
    // Steps until the song clock reaches a time (ms) or step() turns false.
    void runUntil(double songTime, long long frameLimit = 1000000);

    // The song screen running now (or the last one); null before the first frame.
    PlayState* screen() const { return song_.get(); }
    // The screen play went to when it left the song screens; null before that.
    const std::shared_ptr<engine::State>& leftTo() const { return leftTo_; }
    engine::Game& game() { return *game_; }
    Summary summary() const;
    // Marks the pictures of the running song screen (stage, singers, notes, HUD) to stay in the
    // image cache, so that later runs of the same song only build their objects.
    void keepGraphics() const;

private:
    // The key events that belong to the frame about to run.
    void injectKeys();
    void send(const KeyEvent& event);

    double frameSeconds_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<engine::GameWindow> window_;
    std::unique_ptr<engine::Game> game_;
    std::shared_ptr<PlayState> song_;
    std::shared_ptr<engine::State> leftTo_;
    // The scripted keys split by clock, each in time order, with the next one of each.
    std::vector<KeyEvent> songKeys_;
    std::vector<KeyEvent> screenKeys_;
    std::size_t nextSongKey_ = 0;
    std::size_t nextScreenKey_ = 0;
    long long screenFrames_ = 0; // frames the first song screen has run
    std::vector<int> pressed_;   // keys the script holds down, released when the runner goes
    int songsPlayed_ = 0;
    bool gameOver_ = false;
};
