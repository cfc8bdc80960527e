#pragma once
// Global access in the framework's manner: the game size, this frame's elapsed time, the
// current state and switching, cameras, random numbers, the timer and tween managers, and the
// media accessors. Kept small: everything here forwards to the Game or to one shared object.
//
// switchState is deferred: it happens at the start of the next frame, code after the request
// still runs, and the old state is destroyed before the new one's create(). resetState makes a
// new instance of the current state's class through the reflection registry's factory.
//
// sound(), keys(), mouse(), gamepads() and save() are declared here and defined by the media
// layer, so core never depends on it.
#include "engine/core/CameraFrontEnd.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"

#include <memory>

namespace engine {

class Game;
class State;
class TimerManager;
class TweenManager;
class SoundFrontEnd;
class Keyboard;
class Mouse;
class Gamepads;
class Save;

class G {
public:
    // Game area size (set by the Game).
    static inline int width = 1280;
    static inline int height = 720;
    // Seconds of the frame being updated.
    static inline double elapsed = 0;
    // elapsed = 1 / update rate when true; the real frame time when false.
    static inline bool fixedTimestep = true;
    // World bounds (stored only).
    static inline Rect worldBounds{0, 0, 1280, 720};

    // The running game; null before one is made.
    static Game* game();
    static void setGame(Game* game);
    // The current state; null before the first frame.
    static std::shared_ptr<State> state();
    // Deferred switch to `next` (see the class comment).
    static void switchState(std::shared_ptr<State> next);
    // Deferred switch to a new instance of the current state's class; traces when the class has
    // no registered factory.
    static void resetState();

    static CameraFrontEnd& cameras();
    // The main (first) camera; null when there is none.
    static const std::shared_ptr<Camera>& camera();

    static Random& random();
    static TimerManager& timers();
    static TweenManager& tweens();

    // Media layer.
    static SoundFrontEnd& sound();
    static Keyboard& keys();
    static Mouse& mouse();
    static Gamepads& gamepads();
    static Save& save();
};

} // namespace engine
