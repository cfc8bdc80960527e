/*
 * Draws fading copies of a moving sprite from a short history of its state. Every few updates the
 * target's position, transform and frame are recorded at the front of the list, and member i then
 * shows record i, so later members lag further behind. The target is locked on each use; once it
 * is gone nothing more is recorded and the copies stay where they were.
 */
#include "engine/render/Trail.h"

#include <algorithm>

namespace engine {

Trail::Trail(const std::shared_ptr<Sprite>& target, const std::shared_ptr<Graphic>& graphic, int length, int delay_,
             double alpha, double diff)
    : delay(delay_), target_(target), ownGraphic_(graphic != nullptr), alpha_(alpha), diff_(diff) {
    // A negative length gives an empty trail. Copies start hidden until a record exists for them.
    for (int i = 0; i < std::max(0, length); ++i) {
        auto image = std::make_shared<Sprite>();
        if (graphic)
            image->loadGraphic(graphic);
        else if (target)
            image->setFrames(target->frames());
        image->visible = false;
        add(image);
    }
}

void Trail::resetTrail() {
    records_.clear();
    counter_ = 0;
    show();
}

void Trail::record(const Sprite& target) {
    // Newest first. The list keeps its storage, so once it is full recording allocates nothing.
    if (records_.size() < members.size()) records_.emplace_back();
    if (records_.size() > members.size()) records_.resize(members.size());
    if (records_.empty()) return;
    // Rotating by one brings the last record to the front, where it is overwritten: A B C becomes
    // C A B, then the new state replaces C.
    std::rotate(records_.rbegin(), records_.rbegin() + 1, records_.rend());
    records_.front() = {target.x,     target.y,      target.angle,
                        target.scale, target.offset, target.origin,
                        target.flipX, target.flipY,  target.animation.frameIndex()};
}

void Trail::show() {
    auto target = target_.lock();
    double alpha = alpha_;
    for (size_t i = 0; i < members.size(); ++i) {
        const std::shared_ptr<Sprite>& image = members[i];
        if (!image) continue;
        image->visible = i < records_.size();
        if (!image->visible) continue;
        const Record& r = records_[i];
        // Frames are switched before the frame index is set below, because the index refers to the
        // target's current frames.
        if (!ownGraphic_ && target && image->frames() != target->frames()) image->setFrames(target->frames());
        image->x = r.x;
        image->y = r.y;
        image->angle = r.angle;
        image->scale = r.scale;
        image->offset = r.offset;
        image->origin = r.origin;
        image->flipX = r.flipX;
        image->flipY = r.flipY;
        if (!ownGraphic_) image->animation.setFrameIndex(r.frame);
        image->alpha = std::max(0.0, alpha);
        // With alpha 0.4 and diff 0.1 the copies get 0.4, 0.3, 0.2.
        alpha -= diff_;
    }
}

void Trail::update(double elapsed) {
    if (auto target = target_.lock()) {
        // A delay of 3 records on every third update; 0 or less records on each one.
        if (++counter_ >= std::max(1, delay)) {
            counter_ = 0;
            record(*target);
            show();
        }
    }
    TypedGroup<Sprite>::update(elapsed);
}

} // namespace engine
