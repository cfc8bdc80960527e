#include "engine/core/TweenManager.h"

#include <algorithm>

#include "engine/core/Tween.h"

namespace engine {

void TweenManager::add(const std::shared_ptr<Tween>& tween) {
    if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
}

void TweenManager::remove(const Tween& tween) {
    std::erase_if(tweens_, [&](const std::shared_ptr<Tween>& t) { return t.get() == &tween; });
}

void TweenManager::update(double elapsed) {
    // Walk a copy: callbacks start and cancel tweens. The buffer keeps its capacity.
    walking_.assign(tweens_.begin(), tweens_.end());
    for (const auto& tween : walking_)
        if (tween->active && !tween->finished) tween->update(elapsed);
    walking_.clear();
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        return t->finished && t->options.type != TweenType::PERSIST;
    });
}

void TweenManager::clear() { tweens_.clear(); }

void TweenManager::cancelTweensOf(const Basic* target, const std::vector<std::string>& fields) {
    std::vector<std::shared_ptr<Tween>> doomed;
    for (const auto& t : tweens_) {
        bool hit = fields.empty() ? t->acts(target, "")
                                  : std::any_of(fields.begin(), fields.end(),
                                                [&](const std::string& f) { return t->acts(target, f); });
        if (hit) doomed.push_back(t);
    }
    for (const auto& t : doomed) t->cancel();
}

std::size_t TweenManager::size() const { return tweens_.size(); }

} // namespace engine
