#pragma once
// The script tween functions: ten shapes (the game camera's position, angle and zoom, the same
// for the HUD camera, an actor's position, its x or y with its angle, and its angle) in three
// eases (linear, "Out" cubic ease-out, "In" cubic ease-in), and two actor fades (circular in
// and out). Each call starts one tween on the framework's tween manager and, when it ends,
// calls the script function the script named with "camera" or the actor id, as long as the
// bridge that started it is still the open one. An actor id that names nothing starts no tween
// (traced); tweens still running when the screen changes are dropped without their call.

class ModchartTweenFunctions {
public:
    // Registers the thirty-two tween functions in their order, for the bridge numbered
    // `generation` (see ModchartState::callLive).
    static void add(unsigned generation);
};
