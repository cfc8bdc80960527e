#pragma once
// An overlay opened on a state (pause, game over, key binding): a state of its own with an
// optional full-view background colour, drawn over its parent. close() asks the parent to
// close it (through the parent's closeSubState). It is created when it first opens.
#include "engine/core/State.h"

#include <functional>

namespace engine {

class Sprite;

class SubState : public State {
public:
    // A transparent background by default.
    explicit SubState(ColorValue bgColor = Color::TRANSPARENT);
    ~SubState() override;

    // Fills the view under the overlay's members; alpha 0 draws nothing.
    ColorValue bgColor;
    // Called right after it opens / closes.
    std::function<void()> openCallback;
    std::function<void()> closeCallback;

    // Asks the parent state to close this overlay.
    void close();
    // The state this overlay is open on; null while closed.
    State* parentState() const { return parent_; }

    // Draws the background colour over the view (when its alpha is not 0), then the members.
    void draw() override;
    void destroy() override;

private:
    friend class State;
    State* parent_ = nullptr;
    bool created_ = false;
    std::shared_ptr<Sprite> background_;
};

} // namespace engine
