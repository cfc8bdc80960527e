#include "engine/ui/GridOverlay.h"

#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::shared_ptr<Sprite> GridOverlay::create(int cellWidth, int cellHeight, int width, int height, bool alternate,
                                            ColorValue color1, ColorValue color2) {
    if (width < 0) width = G::width;
    if (height < 0) height = G::height;
    cellWidth = std::max(1, cellWidth);
    cellHeight = std::max(1, cellHeight);
    auto sprite = std::make_shared<Sprite>(0, 0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int py = 0; py < height; ++py) {
        const int row = py / cellHeight;
        for (int px = 0; px < width; ++px) {
            const int column = px / cellWidth;
            const bool first = alternate ? (row + column) % 2 == 0 : row % 2 == 0;
            const ColorValue c = first ? color1 : color2;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                       static_cast<std::size_t>(px)) *
                                      4];
            p[0] = static_cast<std::uint8_t>(Color::red(c));
            p[1] = static_cast<std::uint8_t>(Color::green(c));
            p[2] = static_cast<std::uint8_t>(Color::blue(c));
            p[3] = static_cast<std::uint8_t>(Color::alpha(c));
        }
    }
    const std::string key = "grid:" + std::to_string(cellWidth) + "x" + std::to_string(cellHeight) + ":" +
        std::to_string(width) + "x" + std::to_string(height) + ":" + std::to_string(alternate) + ":" +
        std::to_string(color1) + ":" + std::to_string(color2);
    if (width > 0 && height > 0) {
        std::shared_ptr<Graphic> graphic = Graphic::get(key);
        if (!graphic) graphic = Graphic::fromPixels(width, height, std::move(pixels), key);
        sprite->loadGraphic(graphic);
    }
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

} // namespace engine
