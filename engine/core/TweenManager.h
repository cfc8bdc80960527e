#pragma once
// Runs tweens each frame. The game steps the global one (G::tweens()) after the state update,
// also while an overlay is open, and clears it (no callbacks) at every screen switch.
#include <memory>
#include <vector>

namespace engine {

class Basic;
class Tween;

class TweenManager {
public:
    void add(const std::shared_ptr<Tween>& tween);
    void remove(const Tween& tween);
    // Advances every tween; ended ONESHOT tweens leave the manager.
    void update(double elapsed);
    // Drops every tween without callbacks.
    void clear();
    // Drops the tweens acting on target (on any of `fields`, or all when empty).
    void cancelTweensOf(const Basic* target, const std::vector<std::string>& fields = {});
    std::size_t size() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> walking_;
};

} // namespace engine
