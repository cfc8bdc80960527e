#pragma once
// The running tasks of one manager (timers or tweens), stepped once a frame. The list holds a
// shared reference to each task, so callers may drop their handles while it runs. Callbacks may
// add, cancel and restart tasks during a step: the step walks a copy of the list, whose buffer
// keeps its capacity from frame to frame. A task type gives public `active` and `finished`
// flags, `update(double)`, and `retired()`, true once a finished task should leave the list.
// The members are defined out of line so that a manager can declare its list's instantiation
// extern and be used where the task type is only declared.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class Task>
class TaskList {
public:
    // Adds a task unless it is already in the list.
    void add(const std::shared_ptr<Task>& task);
    void remove(const Task& task);
    // Advances every active, unfinished task, then drops the retired ones.
    void update(double elapsed);
    // Drops every task without calling back.
    void clear();
    std::size_t size() const;

protected:
    std::vector<std::shared_ptr<Task>> tasks_;

private:
    std::vector<std::shared_ptr<Task>> walking_;
};

template <class Task>
void TaskList<Task>::add(const std::shared_ptr<Task>& task) {
    if (std::find(tasks_.begin(), tasks_.end(), task) == tasks_.end()) tasks_.push_back(task);
}

template <class Task>
void TaskList<Task>::remove(const Task& task) {
    std::erase_if(tasks_, [&](const std::shared_ptr<Task>& t) { return t.get() == &task; });
}

template <class Task>
void TaskList<Task>::update(double elapsed) {
    walking_.assign(tasks_.begin(), tasks_.end());
    for (const auto& task : walking_)
        if (task->active && !task->finished) task->update(elapsed);
    walking_.clear();
    std::erase_if(tasks_, [](const std::shared_ptr<Task>& t) { return t->retired(); });
}

template <class Task>
void TaskList<Task>::clear() {
    tasks_.clear();
}

template <class Task>
std::size_t TaskList<Task>::size() const {
    return tasks_.size();
}

} // namespace engine
