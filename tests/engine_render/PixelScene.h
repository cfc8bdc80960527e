#pragma once
// Test fixture: one hidden 1280 x 720 window with the GL renderer for the whole test
// program, and a draw pass over a list of cameras that returns the frame's pixels.
// Tests that need it skip (with the reason) when no GL 3.3 context can be made.
#include "engine/core/Basic.h"
#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace test {

class PixelScene : public ::testing::Test {
public:
    // Closes the shared window and renderer (the next use opens them again): one GL
    // renderer lives at a time.
    static void closeShared();

protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        if (!window()) GTEST_SKIP() << "no OpenGL 3.3 context here (set SDL_VIDEODRIVER=offscreen with Mesa)";
        window()->makeCurrent();
        engine::G::width = kWidth;
        engine::G::height = kHeight;
        engine::Renderer::setCurrent(renderer());
        camera = std::make_shared<engine::Camera>();
        engine::Camera::defaultCameras = {camera};
    }

    void TearDown() override {
        engine::Camera::defaultCameras.clear();
        engine::Renderer::setCurrent(nullptr);
    }

    // Draws `scene` on each camera in order, the way the game's draw pass does.
    engine::Screenshot render(engine::Basic& scene, const std::vector<std::shared_ptr<engine::Camera>>& cameras = {}) {
        engine::GlRenderer& r = *renderer();
        r.beginFrame();
        for (const auto& cam : cameras.empty() ? std::vector<std::shared_ptr<engine::Camera>>{camera} : cameras) {
            r.beginCamera(*cam);
            engine::Camera::setDrawing(cam.get());
            scene.draw();
            engine::Camera::setDrawing(nullptr);
            r.endCamera(*cam);
        }
        r.endFrame();
        return r.capture();
    }

    // The shared window and renderer, made on first use.
    static engine::Window* window();
    static engine::GlRenderer* renderer();
    std::shared_ptr<engine::Camera> camera;
};

// An image from ARGB colours, row by row.
std::shared_ptr<engine::Graphic> imageOf(int width, int height, const std::vector<std::uint32_t>& argb);

// Channel distance between two ARGB colours (largest of the four).
int colorDistance(std::uint32_t a, std::uint32_t b);

} // namespace test
