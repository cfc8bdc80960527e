#pragma once
// A per-frame hook for the layers core does not know (input, sound, window and drawing).
// Each frame the game calls, in order: preUpdate on every service (poll input), the state
// update, timers, tweens, flickers and cameras, postUpdate on every service (the sound list),
// then, when there is a renderer, the camera draw passes, and draw() on every service (overlays
// such as the frame-rate counter, then presenting the window). Services run in the order they
// were added.
namespace engine {

class State;

class GameService {
public:
    virtual ~GameService() = default;
    // Before the state update: read input for this frame.
    virtual void preUpdate(double elapsed) { (void)elapsed; }
    // After the state, timer and tween updates.
    virtual void postUpdate(double elapsed) { (void)elapsed; }
    // After the cameras were drawn.
    virtual void draw() {}
    // At a screen switch, after the old state was destroyed and before the new one's create.
    virtual void onStateSwitch() {}
    // While code on the main thread holds it in one long call (a blocking request), about every
    // 50 ms in place of frames: keep the window answering the desktop. No frame is stepped.
    virtual void whileBlocked() {}
    // True asks the game loop to end after this frame (window closed).
    virtual bool wantsQuit() const { return false; }
};

} // namespace engine
