#pragma once
// One named animation of a sprite: a list of frame numbers played at a frame rate, looping or
// not, with its own flips. Its frame list may be edited (characters swap the lists of two
// animations). A 0 fps animation never advances by itself.
#include <string>
#include <vector>

namespace engine {

class AnimationController;

class Animation {
public:
    Animation(std::string name, std::vector<int> frames, double frameRate = 30, bool looped = true, bool flipX = false,
              bool flipY = false);

    std::string name;
    // Frame numbers in the sprite's frame collection, in play order.
    std::vector<int> frames;
    bool looped = true;
    bool flipX = false;
    bool flipY = false;
    // Frame number a looping animation goes back to after its last frame.
    int loopPoint = 0;

    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // Seconds a frame is shown; 0 for a 0 fps animation.
    double frameDuration() const { return frameDuration_; }

    // Index into `frames` (not a frame number). Writes past the end keep the last frame of a
    // one-shot animation and wrap around a looping one; negative writes give 0. Writing it on the
    // animation a sprite is playing shows that frame at once, also when the animation does not
    // advance by itself (0 fps).
    int curFrame() const { return curFrame_; }
    void setCurFrame(int index);
    int numFrames() const { return static_cast<int>(frames.size()); }
    // The frame number shown now; -1 for an empty list.
    int currentFrameNumber() const;

    // A one-shot animation is finished as soon as its last frame (in play direction) shows; a
    // 0 fps animation counts as finished from the start.
    bool finished = true;
    bool paused = true;
    bool reversed = false;

    // Starts at frame index `frame` (clamped to the list). Reversed play counts `frame` from the
    // end, so frame 0 starts at the last frame and plays towards the first.
    // Returns true when it (re)started, false when it just carried on.
    bool play(bool force, bool reversed, int frame);
    void pause() { paused = true; }
    void resume() { paused = false; }
    // Stops where it is and marks it finished.
    void stop();
    // Jumps to the last frame of the play direction and marks it finished.
    void finish();
    // Advances by `elapsed` seconds; returns true when the shown frame changed.
    bool update(double elapsed);

private:
    friend class AnimationController;
    // Moves to a frame index without telling the sprite (playing and stepping do that).
    void seek(int index);
    bool atEnd() const;

    double frameRate_ = 0;
    double frameDuration_ = 0;
    double frameTimer_ = 0;
    int curFrame_ = 0;
    // The sprite's animations this one belongs to; null for a free-standing animation.
    AnimationController* owner_ = nullptr;
};

} // namespace engine
