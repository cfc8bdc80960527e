/*
 * Keeps the playback position of one animation and turns elapsed seconds into steps through its
 * frame list. Playing and stepping go through seek, which keeps the index in the list and marks a
 * one-shot finished at its end. Writing the index from outside also tells the owning controller,
 * so the sprite can show it.
 */
#include "engine/core/Animation.h"

#include "engine/core/AnimationController.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Animation::Animation(std::string animName, std::vector<int> frameList, double fps, bool loop, bool fx, bool fy)
    : name(std::move(animName)), frames(std::move(frameList)), looped(loop), flipX(fx), flipY(fy) {
    setFrameRate(fps);
}

void Animation::setFrameRate(double fps) {
    frameRate_ = fps;
    frameDuration_ = fps > 0 ? 1.0 / fps : 0;
}

void Animation::setCurFrame(int index) {
    seek(index);
    if (owner_) owner_->frameWritten(*this);
}

void Animation::seek(int index) {
    int count = numFrames();
    if (count == 0) {
        curFrame_ = 0;
        return;
    }
    if (index < 0) index = 0;
    curFrame_ = looped ? index % count : std::min(index, count - 1);
    // Only sets the flag: seeking back from the end leaves a one-shot finished until it is played
    // again.
    if (!looped && atEnd()) finished = true;
}

bool Animation::atEnd() const { return reversed ? curFrame_ <= 0 : curFrame_ >= numFrames() - 1; }

int Animation::currentFrameNumber() const {
    if (frames.empty()) return -1;
    return frames[static_cast<std::size_t>(std::clamp(curFrame_, 0, numFrames() - 1))];
}

bool Animation::play(bool force, bool reverse, int frame) {
    if (!force && !finished && reversed == reverse) {
        paused = false;
        return false;
    }
    reversed = reverse;
    paused = false;
    frameTimer_ = 0;
    finished = frameDuration_ == 0;
    int last = std::max(numFrames() - 1, 0);
    int start = std::clamp(frame, 0, last);
    // With 8 frames, reversed play from frame 2 starts at index 5.
    seek(reversed ? last - start : start);
    return true;
}

// Resume alone does not undo this, since update also refuses finished animations.
void Animation::stop() {
    finished = true;
    paused = true;
}

void Animation::finish() {
    stop();
    curFrame_ = reversed ? 0 : std::max(numFrames() - 1, 0);
}

bool Animation::update(double elapsed) {
    if (paused || finished || frameDuration_ <= 0 || frames.empty()) return false;
    frameTimer_ += elapsed;
    bool changed = false;
    // Several frames may pass in one call. The epsilon accepts a sum that rounding left just
    // short.
    while (!finished && frameTimer_ + Math::TIME_EPSILON >= frameDuration_) {
        frameTimer_ -= frameDuration_;
        int last = numFrames() - 1;
        if (atEnd()) {
            // Only looping animations get here: a one-shot one finished on reaching its end.
            int loopAt = std::clamp(loopPoint, 0, last);
            // With 8 frames and loopPoint 2, forward play returns to index 2, reversed play to 5.
            curFrame_ = reversed ? last - loopAt : loopAt;
        } else {
            seek(curFrame_ + (reversed ? -1 : 1));
        }
        changed = true;
    }
    // The epsilon can leave a tiny negative remainder.
    if (frameTimer_ < 0) frameTimer_ = 0;
    return changed;
}

} // namespace engine
