/*
 * Steps tweens in two passes over a copy of the task list, so callbacks can change the list during
 * the walk, and a tween added meanwhile waits for a later step. Retired tweens are erased after
 * both passes.
 */
#include "engine/core/TweenManager.h"

#include "engine/core/Tween.h"

#include <algorithm>

namespace engine {

template class TaskList<Tween>;

void TweenManager::update(double elapsed) {
    ending_.assign(tasks_.begin(), tasks_.end());
    stepping_ = true;
    for (const auto& t : ending_)
        if (t->active && !t->finished) t->update(elapsed);
    stepping_ = false;
    // Completion handlers may start, cancel or restart tweens: each of those clears the mark.
    for (const auto& t : ending_) t->finishIfEnded();
    ending_.clear();
    std::erase_if(tasks_, [](const std::shared_ptr<Tween>& t) { return t->retired(); });
}

void TweenManager::cancelTweensOf(const Basic* target, const std::vector<std::string>& fields) {
    // Matches are collected first because cancel() removes a tween from the manager, which could
    // disturb a walk over tasks_.
    std::vector<std::shared_ptr<Tween>> doomed;
    for (const auto& t : tasks_) {
        bool hit = fields.empty()
            ? t->acts(target, "")
            : std::any_of(fields.begin(), fields.end(), [&](const std::string& f) { return t->acts(target, f); });
        if (hit) doomed.push_back(t);
    }
    for (const auto& t : doomed) t->cancel();
}

} // namespace engine
