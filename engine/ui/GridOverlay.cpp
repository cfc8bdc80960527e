/*
 * Shows a large two-colour board from one small tile image. create() builds the tile, or finds it
 * by its key, and notes the board's size; draw() works out which copies of the tile the camera
 * sees, keeps those on the board and cuts the last column and row to fit. colorAt() reads the same
 * tile, so it agrees with what is drawn.
 */
#include "engine/ui/GridOverlay.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Renderer.h"
#include "engine/render/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::shared_ptr<GridOverlay> GridOverlay::create(int cellWidth, int cellHeight, int width, int height, bool alternate,
                                                 ColorValue color1, ColorValue color2) {
    // Only a negative size means the game's own size. A size of 0 stays 0 and skips the image
    // below.
    if (width < 0) width = G::width;
    if (height < 0) height = G::height;
    // The pattern loop divides by the cell size, so it must be at least 1.
    cellWidth = std::max(1, cellWidth);
    cellHeight = std::max(1, cellHeight);
    auto sprite = std::make_shared<GridOverlay>();
    // One period of the pattern (cut to the board when the board is smaller).
    const int tileWidth = std::min(width, 2 * cellWidth);
    // A 100 x 30 board with 20 x 20 cells gets a 40 x 30 tile: two whole cells across, one and a
    // half down.
    const int tileHeight = std::min(height, 2 * cellHeight);
    if (tileWidth > 0 && tileHeight > 0) {
        // Everything that decides the pixels is in the key. The tile size is needed too, since a
        // cut tile differs from a full one; boards that differ only in a larger size share one
        // image.
        const std::string key = "grid:" + std::to_string(cellWidth) + "x" + std::to_string(cellHeight) + ":" +
            std::to_string(tileWidth) + "x" + std::to_string(tileHeight) + ":" + std::to_string(alternate) + ":" +
            std::to_string(color1) + ":" + std::to_string(color2);
        std::shared_ptr<Graphic> graphic = Graphic::get(key);
        if (!graphic) {
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(tileWidth) * tileHeight * 4);
            for (int py = 0; py < tileHeight; ++py)
                for (int px = 0; px < tileWidth; ++px) {
                    // With 10 x 10 cells, pixel (15, 3) gives 0 + 1, which is odd, so color2. With
                    // alternate off only the row of cells counts: the upper one is color1, the
                    // lower color2.
                    const bool first = alternate ? (py / cellHeight + px / cellWidth) % 2 == 0 : py / cellHeight == 0;
                    const ColorValue c = first ? color1 : color2;
                    std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * tileWidth + px) * 4];
                    p[0] = static_cast<std::uint8_t>(Color::red(c));
                    p[1] = static_cast<std::uint8_t>(Color::green(c));
                    p[2] = static_cast<std::uint8_t>(Color::blue(c));
                    p[3] = static_cast<std::uint8_t>(Color::alpha(c));
                }
            graphic = Graphic::fromPixels(tileWidth, tileHeight, std::move(pixels), key);
        }
        sprite->loadGraphic(graphic);
    }
    // Set after loadGraphic(), so the hit box ends up as the whole board and not as one tile.
    sprite->areaWidth_ = width;
    sprite->areaHeight_ = height;
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

// Wraps the pixel into the tile: on a 40 pixel wide tile, px 95 reads column 15. A board without
// an image answers 0 everywhere.
ColorValue GridOverlay::colorAt(int px, int py) const {
    const std::shared_ptr<Graphic> tile = graphic();
    if (!tile || px < 0 || py < 0 || px >= areaWidth_ || py >= areaHeight_) return 0;
    return tile->getPixel(px % tile->width(), py % tile->height());
}

void GridOverlay::draw() {
    Renderer* renderer = Renderer::current();
    const Camera* camera = Camera::drawing();
    if (!renderer || !camera || !onDrawingCamera() || frameWidth <= 0 || frameHeight <= 0) return;
    DrawQuad tile;
    if (!buildQuad(*camera, tile)) return;
    Backdrop::CopySpan span;
    if (!Backdrop::copySpan(tile, 1, 1, *camera, span)) return;

    // The copies over the board that reach into the camera; the last column and row may be cut.
    const double columns = std::ceil(double(areaWidth_) / frameWidth);
    const double rows = std::ceil(double(areaHeight_) / frameHeight);
    // Copies are counted in whole tiles from the board's corner. With 3 columns, a span of -0.5 to
    // 5.2 widens to -1 to 6 and is then held to 0 to 2. A span wholly beside the board leaves
    // first above last, and nothing is drawn.
    const double firstA = std::max(0.0, std::floor(span.firstA)), lastA = std::min(columns - 1, std::ceil(span.lastA));
    const double firstB = std::max(0.0, std::floor(span.firstB)), lastB = std::min(rows - 1, std::ceil(span.lastB));
    if (!(firstA <= lastA && firstB <= lastB)) return;
    // A camera zoomed out that far would show more copies than any screen has pixels for.
    if ((lastA - firstA + 1) * (lastB - firstB + 1) > kMaxCopies) return;
    // What remains for the last column: a 100 pixel board of 40 pixel tiles has 3 columns, and 100
    // - 2 * 40 leaves 20. An 80 pixel board has 2 columns and leaves a full 40, so no cut is made.
    const int cutWidth = areaWidth_ - int(columns - 1) * frameWidth;
    const int cutHeight = areaHeight_ - int(rows - 1) * frameHeight;

    // A cut copy is the image's frame under a clip rectangle of the part that fits.
    const std::optional<Rect> ownClip = clipRect;
    for (double j = firstB; j <= lastB; ++j)
        for (double i = firstA; i <= lastA; ++i) {
            const int w = i == columns - 1 ? cutWidth : frameWidth;
            const int h = j == rows - 1 ? cutHeight : frameHeight;
            DrawQuad quad = tile;
            if (w < frameWidth || h < frameHeight) {
                // buildQuad() works from the sprite's own clipRect, so the cut is put there for
                // this one call. It is restored before the result is tested, since the continue
                // would otherwise leave the cut in place for later copies and frames.
                clipRect = Rect(0, 0, w, h);
                const bool built = buildQuad(*camera, quad);
                clipRect = ownClip;
                if (!built) continue;
            }
            renderer->drawQuad(Backdrop::copyAt(quad, span, i, j));
        }
}

} // namespace engine
