#pragma once
// The screen transition drawn as an overlay: over the transition's region, a grid of
// diamond tiles in its colour that grow until they cover the screen (going out) or shrink
// away from a covered screen (coming in), sweeping along its direction; without tile art
// the region fades as a whole. It draws on the topmost camera of the moment (screen space,
// whatever the camera's scroll) and calls `onFinish` once,
// exactly when its duration has passed; a coming-in overlay then closes itself.
#include "engine/core/SubState.h"
#include "engine/core/TransitionData.h"

#include <functional>
#include <memory>

namespace engine {

class Graphic;
class Sprite;

class TransitionOverlay : public SubState {
public:
    // The tile asset id that stands for the built-in diamond tile.
    static constexpr const char* kDiamondTile = "engine:diamond-tile";
    // The built-in diamond: white, touching the middle of each edge of a width x height cell.
    static std::shared_ptr<Graphic> diamondTile(int width, int height);

    TransitionOverlay(const TransitionData& data, bool comingIn, std::function<void()> onFinish = {});

    // 0 at the start, 1 once the duration has passed.
    double progress() const;

    void create() override;
    void update(double elapsed) override;
    void draw() override;

private:
    // How much a tile at (u, v) in the region (0..1 each) covers its cell at `progress`:
    // 0 shows the screen, 1 hides it.
    double coverage(double u, double v, double progress) const;

    TransitionData data_;
    bool comingIn_;
    std::function<void()> onFinish_;
    double time_ = 0;
    bool finished_ = false;
    std::shared_ptr<Sprite> tile_;
    double sweepLow_ = 0;
    double sweepHigh_ = 0;
};

} // namespace engine
