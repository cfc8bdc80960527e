/*
 * Draws a scene off screen through a hidden window and returns the picture as a 1280 x 720
 * screenshot. The window and renderer are made once, on first use, and shared by later calls. When
 * no window can be made, get() returns null; render() uses the renderer unchecked, so get() must
 * have succeeded first.
 */
#include "GlScene.h"

#include "engine/core/G.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace {

struct Context {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;
};

Context& context() {
    static Context c = [] {
        Context made;
        engine::WindowRecord record;
        record.hidden = true;
        record.title = "character pictures";
        made.window = engine::Window::create(record);
        if (made.window) {
            made.renderer = std::make_unique<engine::GlRenderer>(1280, 720);
            made.renderer->setWindowSize(made.window->width(), made.window->height());
        }
        return made;
    }();
    return c;
}

} // namespace

GlScene* GlScene::get() {
    static GlScene scene;
    return context().renderer ? &scene : nullptr;
}

engine::Screenshot GlScene::render(engine::Basic& scene, engine::ColorValue bgColor) {
    engine::G::width = 1280;
    engine::G::height = 720;
    engine::GlRenderer& r = *context().renderer;
    auto camera = std::make_shared<engine::Camera>();
    camera->bgColor = bgColor;
    engine::Camera::defaultCameras = {camera};
    engine::Renderer::setCurrent(&r);

    r.beginFrame();
    r.beginCamera(*camera);
    engine::Camera::setDrawing(camera.get());
    scene.draw();
    engine::Camera::setDrawing(nullptr);
    r.endCamera(*camera);
    r.endFrame();
    engine::Screenshot shot = r.capture();

    // The picture is already captured, so the global renderer and camera list are emptied, and
    // this call's camera does not linger as a default.
    engine::Renderer::setCurrent(nullptr);
    engine::Camera::defaultCameras.clear();
    return shot;
}
