/*
 * Turns elapsed time into a screen wipe drawn with a single sprite. update() advances time_,
 * progress() maps it to 0..1, and coverage() turns that into a tile's size or, without tile art,
 * the opacity of a fade. draw() places and scales the same tile_ again for each cell, so its state
 * does not last beyond one cell. create() must have run before the wipe can show, since it makes
 * tile_.
 */
#include "engine/render/TransitionOverlay.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/media/Assets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {
// Share of the duration one tile takes; the rest is the sweep across the region.
constexpr double kTileShare = 0.5;
// Tile scale at full coverage.
constexpr double kCoverScale = 2.2;
} // namespace

std::shared_ptr<Graphic> TransitionOverlay::diamondTile(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const std::string key = std::string(kDiamondTile) + ":" + std::to_string(width) + "x" + std::to_string(height);
    if (auto cached = Graphic::get(key)) return cached;
    std::vector<std::uint8_t> pixels(size_t(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance of the pixel's centre from the tile's middle, 0 there and 1 at the edge. In
            // a 4x4 tile the top row has v = 0.75, so columns 1 and 2 (u = 0.25) are filled and
            // columns 0 and 3 (u = 0.75) stay clear.
            const double u = std::abs((x + 0.5) / width - 0.5) * 2, v = std::abs((y + 0.5) / height - 0.5) * 2;
            if (u + v > 1) continue;
            std::uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    }
    auto graphic = Graphic::fromPixels(width, height, std::move(pixels), key);
    graphic->setPersist(true);
    return graphic;
}

TransitionOverlay::TransitionOverlay(const TransitionData& data, bool comingIn, std::function<void()> onFinish)
    : data_(data), comingIn_(comingIn), onFinish_(std::move(onFinish)) {
    // Sweep order: where each region point lies along the direction, from first to last.
    const double dx = data_.direction.x, dy = data_.direction.y;
    // The dot product of (u, v) with the direction has its extremes at corners of the unit square.
    // Direction (-1, 0) gives -1..0, so the right edge, at -1, goes first.
    sweepLow_ = std::min(0.0, dx) + std::min(0.0, dy);
    sweepHigh_ = std::max(0.0, dx) + std::max(0.0, dy);
}

void TransitionOverlay::create() {
    SubState::create();
    tile_ = std::make_shared<Sprite>();
    const TransitionTileData& tiles = data_.tileData;
    if (tiles.asset.empty()) {
        tile_->makeGraphic(1, 1, Color::WHITE);
    } else if (tiles.asset == kDiamondTile) {
        tile_->loadGraphic(diamondTile(tiles.width, tiles.height));
    } else {
        tile_->loadGraphic(Assets::getGraphic(tiles.asset));
        // Art that yields no frame falls back to the diamond, as draw() divides by the frame size.
        if (tile_->frameWidth <= 0) tile_->loadGraphic(diamondTile(tiles.width, tiles.height));
    }
    tile_->scrollFactor.set(0, 0);
    tile_->color = data_.color;
}

double TransitionOverlay::progress() const {
    if (data_.duration <= 0) return 1;
    return std::clamp(time_ / data_.duration, 0.0, 1.0);
}

double TransitionOverlay::coverage(double u, double v, double p) const {
    double order = 0;
    if (sweepHigh_ > sweepLow_)
        order = (u * data_.direction.x + v * data_.direction.y - sweepLow_) / (sweepHigh_ - sweepLow_);
    // A tile starts at order * 0.5 and takes half the duration. With direction (1, 1), the tile at
    // (1, 0) has order 0.5, so at p = 0.5 it has grown to (0.5 - 0.25) / 0.5 = 0.5.
    const double local = std::clamp((p - order * (1 - kTileShare)) / kTileShare, 0.0, 1.0);
    return comingIn_ ? 1 - local : local;
}

void TransitionOverlay::update(double elapsed) {
    SubState::update(elapsed);
    if (finished_) return;
    time_ += elapsed;
    if (progress() < 1) return;
    // Set before the callback so that an update() reached from inside it cannot finish a second
    // time.
    finished_ = true;
    if (onFinish_) {
        auto finish = onFinish_;
        finish();
    }
    // A going-out overlay is not closed here: its progress stays 1, so it goes on covering the
    // region.
    if (comingIn_) close();
}

void TransitionOverlay::draw() {
    SubState::draw();
    // Only on the topmost camera, whichever that is now.
    const auto& list = G::cameras().list;
    if (!tile_ || list.empty() || Camera::drawing() != list.back().get()) return;
    if (tile_->cameras.empty() || tile_->cameras.front() != list.back()) tile_->cameras = {list.back()};
    const Rect& region = data_.region;
    const double p = progress();
    const double alpha = Color::alphaFloat(data_.color);
    Sprite& tile = *tile_;
    if (data_.tileData.asset.empty()) {
        // A plain fade of the whole region.
        tile.origin.set(0, 0);
        tile.scale.set(region.width, region.height);
        tile.setPosition(region.x, region.y);
        // The centre has order 0.5 for any non-zero direction, so the fade runs from p = 0.25 to
        // 0.75 and holds still before and after.
        tile.alpha = alpha * coverage(0.5, 0.5, p);
        tile.draw();
        return;
    }
    const double cellW = std::max(1, data_.tileData.width), cellH = std::max(1, data_.tileData.height);
    const int columns = int(std::ceil(region.width / cellW)), rows = int(std::ceil(region.height / cellH));
    tile.alpha = alpha;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double u = columns > 1 ? double(column) / (columns - 1) : 0;
            const double v = rows > 1 ? double(row) / (rows - 1) : 0;
            // A diamond scaled by 2 covers its whole cell; a little more closes the seams.
            const double s = kCoverScale * coverage(u, v, p);
            if (s <= 0) continue;
            tile.scale.set(s * cellW / tile.frameWidth, s * cellH / tile.frameHeight);
            tile.origin.set(tile.frameWidth / 2.0, tile.frameHeight / 2.0);
            // Centres the unscaled frame on its cell; with the origin in the frame's middle, it
            // grows evenly to all sides.
            tile.setPosition(region.x + column * cellW + (cellW - tile.frameWidth) / 2,
                             region.y + row * cellH + (cellH - tile.frameHeight) / 2);
            tile.draw();
        }
    }
}

} // namespace engine
