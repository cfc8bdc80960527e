/*
 * Measures a frame rate by holding the times of the last second in a ring buffer and counting
 * them. steppedTo works out which frames went by unseen and passes a time for each to frame, which
 * drops old entries before adding the new one.
 */
#include "engine/render/FpsCounter.h"

#include "engine/core/Graphic.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/TextRasterizer.h"

#include <algorithm>

namespace engine {

FpsCounter::FpsCounter() = default;

void FpsCounter::frame(double now) {
    // Oldest entries leave once they are a second old, or when the ring is full.
    while (count_ > 0 && (times_[head_] <= now - 1.0 || count_ == kCapacity)) {
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
    // The loop above leaves at least one slot free, so this write cannot land on a time still
    // counted.
    times_[(head_ + count_) % kCapacity] = now;
    ++count_;
    current_ = int(count_);
}

void FpsCounter::steppedTo(long long frameNumber, double now) {
    if (lastFrame_ >= 0 && frameNumber <= lastFrame_) return; // already counted
    const long long missed = lastFrame_ < 0 ? 0 : frameNumber - lastFrame_ - 1;
    if (missed > 0 && now > lastTime_) {
        // Only the last second counts, and never more than the ring holds.
        const long long counted = std::min<long long>(missed, kCapacity - 1);
        // Frame 10 at 1.0 s followed by frame 14 at 1.4 s means 3 missed: the step is 0.1, giving
        // times 1.1, 1.2 and 1.3 before the real 1.4.
        const double step = (now - lastTime_) / double(missed + 1);
        for (long long i = missed - counted + 1; i <= missed; ++i) frame(lastTime_ + step * double(i));
    }
    frame(now);
    lastFrame_ = frameNumber;
    lastTime_ = now;
}

std::string FpsCounter::text() const { return "FPS: " + std::to_string(current_); }

void FpsCounter::draw(GlRenderer& renderer) {
    if (!visible) return;
    const ColorValue colour = Color::withAlpha(textColor, 255);
    if (!image_ || current_ != shownFps_ || colour != shownColor_) {
        TextFormat format;
        format.size = 12;
        format.color = colour;
        TextRasterizer::rasterizeInto(image_, text(), format);
        shownFps_ = current_;
        shownColor_ = colour;
    }
    renderer.drawOverlay(*image_, x, y);
}

} // namespace engine
