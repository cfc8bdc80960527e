#pragma once
// After-images of a sprite: every `delay` updates the target's place, angle, scale, flips,
// offset and shown frame are recorded, and the last `length` records are shown behind it
// by sprites sharing the target's frames (or a graphic of their own), the newest at `alpha`
// and each older one `diff` fainter. Add it to the state before the target so it draws under.
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <memory>
#include <vector>

namespace engine {

class Trail : public TypedGroup<Sprite> {
public:
    Trail(const std::shared_ptr<Sprite>& target, const std::shared_ptr<Graphic>& graphic = nullptr, int length = 10,
          int delay = 3, double alpha = 0.4, double diff = 0.05);

    // Updates between two records.
    int delay;

    // Forgets every record (the after-images disappear until the next one).
    void resetTrail();

    void update(double elapsed) override;

private:
    struct Record {
        double x, y, angle;
        Point scale, offset, origin;
        bool flipX, flipY;
        int frame;
    };
    void record(const Sprite& target);
    void show();

    std::weak_ptr<Sprite> target_;
    bool ownGraphic_;
    std::vector<Record> records_; // newest first
    int counter_ = 0;
    double alpha_;
    double diff_;
};

} // namespace engine
