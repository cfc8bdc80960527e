/*
 * Keeps one hidden window and its GL renderer alive across tests, opening each on first use and
 * holding both until closeShared. renderer() goes through window(), so asking for the renderer
 * opens both, and either call gives null when the window cannot be made.
 */
#include "PixelScene.h"

#include "engine/core/Graphic.h"

#include <algorithm>
#include <cstdlib>

namespace test {
namespace {
std::unique_ptr<engine::Window> sharedWindow;
std::unique_ptr<engine::GlRenderer> sharedRenderer;
// Remembers a failed open, so later tests skip at once instead of trying again.
bool windowFailed = false;
} // namespace

engine::Window* PixelScene::window() {
    if (!sharedWindow && !windowFailed) {
        engine::WindowRecord record;
        record.hidden = true;
        record.title = "pixel tests";
        sharedWindow = engine::Window::create(record);
        windowFailed = !sharedWindow;
    }
    return sharedWindow.get();
}

engine::GlRenderer* PixelScene::renderer() {
    if (!sharedRenderer && window()) {
        sharedRenderer = std::make_unique<engine::GlRenderer>(kWidth, kHeight);
        sharedRenderer->setWindowSize(window()->width(), window()->height());
    }
    return sharedRenderer.get();
}

void PixelScene::closeShared() {
    sharedRenderer.reset();
    sharedWindow.reset();
    windowFailed = false;
}

std::shared_ptr<engine::Graphic> imageOf(int width, int height, const std::vector<std::uint32_t>& argb) {
    std::vector<std::uint8_t> pixels;
    for (std::uint32_t c : argb) {
        // Reorders 0xAARRGGBB into R, G, B, A bytes: 0xFFFF0000 becomes 255, 0, 0, 255.
        pixels.push_back(std::uint8_t(c >> 16));
        pixels.push_back(std::uint8_t(c >> 8));
        pixels.push_back(std::uint8_t(c));
        pixels.push_back(std::uint8_t(c >> 24));
    }
    return engine::Graphic::fromPixels(width, height, std::move(pixels));
}

int colorDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return worst;
}

} // namespace test
