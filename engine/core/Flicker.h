#pragma once
// Blinks an object's visibility on and off every `interval` seconds for `duration` seconds
// (0 = until stopped), then leaves it at endVisibility and calls back. One flicker per object;
// flickering an object that already flickers restarts only with forceRestart. Flickers are
// stepped by the game after the state update and cleared at every screen switch.
#include <functional>
#include <memory>

namespace engine {

class Basic;

class Flicker {
public:
    static void flicker(const std::shared_ptr<Basic>& object, double duration = 1, double interval = 0.04,
                        bool endVisibility = true, bool forceRestart = true, std::function<void()> onComplete = {},
                        std::function<void()> onProgress = {});
    static bool isFlickering(const Basic* object);
    // Ends a flicker at once (visibility set to its end value, no callback).
    static void stopFlickering(const Basic* object);
    // Steps every flicker (the game calls this each frame).
    static void updateAll(double elapsed);
    // Drops every flicker without callbacks.
    static void clearAll();
};

} // namespace engine
