#pragma once
// What display objects and cameras draw through. The game's draw pass is, per frame:
//   beginFrame();
//   for each visible camera, in list order:
//     beginCamera(camera);  ... every object on that camera calls drawQuad ...  endCamera(camera);
//   endFrame();
// Vertices are in the camera's own pixel space (0..camera.width, 0..camera.height), after the
// whole object transform: position - offset - scroll * scrollFactor, scale about the origin,
// rotation, flips, clip rectangle, then the camera's zoom about its centre and its angle.
// The renderer maps that space to the camera's viewport (x, y, width, height) in the game area,
// clears it with bgColor in beginCamera, and in endCamera draws the camera's flash and fade
// overlays from its public state (flashColor/flashAlpha, fadeColor/fadeAlpha).
// Renderer::current() is null in logic-only runs: the game then skips the draw pass entirely.
#include "engine/core/Color.h"

#include <array>

namespace engine {

class Camera;
class Graphic;
class Shader;

// One corner of a quad: position in camera pixels, texture coordinate in 0..1.
struct QuadVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
};

enum class BlendMode { Normal, Add, Multiply, Screen };

// A textured quad: corners in the order top-left, top-right, bottom-right, bottom-left of the
// image region (before any flip or rotation), colour = texel * multiply + offset (0..1 units).
struct DrawQuad {
    const Graphic* texture = nullptr;
    std::array<QuadVertex, 4> vertices;
    std::array<float, 4> colorMultiply{1, 1, 1, 1}; // r, g, b, a
    std::array<float, 4> colorOffset{0, 0, 0, 0};   // r, g, b, a
    BlendMode blend = BlendMode::Normal;
    const Shader* shader = nullptr;
    // Linear filtering when true, nearest when false.
    bool smooth = true;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void beginCamera(const Camera& camera) = 0;
    virtual void drawQuad(const DrawQuad& quad) = 0;
    virtual void endCamera(const Camera& camera) = 0;
    virtual void endFrame() = 0;

    // The renderer in use, or null (logic-only runs).
    static Renderer* current() { return current_; }
    static void setCurrent(Renderer* renderer) { current_ = renderer; }

private:
    static inline Renderer* current_ = nullptr;
};

} // namespace engine
