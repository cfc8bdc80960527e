#pragma once
// One hidden 1280 x 720 window with the GL renderer for the whole test program, and a draw
// pass of one object on one camera that returns the frame's pixels. Tests skip (saying why)
// when no OpenGL 3.3 context can be made.
#include "engine/core/Basic.h"
#include "engine/core/Camera.h"
#include "engine/render/Screenshot.h"

#include <memory>

class GlScene {
public:
    // Null when no context can be made here.
    static GlScene* get();

    // Draws the object on a fresh camera cleared to bgColor and reads the frame back.
    engine::Screenshot render(engine::Basic& scene, engine::ColorValue bgColor = engine::Color::BLACK);

private:
    GlScene() = default;
};
