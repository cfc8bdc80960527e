#pragma once
// The OpenGL implementation of the Renderer: every camera's quads go through one batch,
// drawn with one call per run of equal texture, shader and blend (the standard shader filters
// each quad as it asks; under a custom one a change of filtering starts a new run). An image
// placed on a shared texture page (TexturePage) is drawn from the page's texture, unless a
// custom shader draws it. The game area
// is letterboxed into the window (see Viewport); cameras are placed in the game area.
// Textures are uploaded from a Graphic's pixels on first use and whenever its revision
// changes, and an image file's as soon as it is decoded, so decoded pixels are not held;
// custom shaders are compiled once per source and cached. Textures live in the Graphic's
// renderer slot, so one GlRenderer is alive at a time; when it goes, the graphics it
// uploaded forget their textures and upload again into the next one.
#include "engine/core/Graphic.h"
#include "engine/core/Renderer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Viewport.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class GlRenderer : public Renderer {
public:
    // Needs a current GL 3.3 context (see Window). The game area is gameWidth x gameHeight.
    GlRenderer(int gameWidth, int gameHeight);
    ~GlRenderer() override;

    // The window's drawable size; read at every beginFrame by the service that owns both.
    void setWindowSize(int width, int height);
    const Viewport& viewport() const { return viewport_; }

    void beginFrame() override;
    void beginCamera(const Camera& camera) override;
    void drawQuad(const DrawQuad& quad) override;
    void endCamera(const Camera& camera) override;
    void endFrame() override;

    // Draws an image at (x, y) in window pixels over everything else (frame-rate counter).
    void drawOverlay(const Graphic& graphic, double x, double y, double alpha = 1);

    // Draw calls of the last finished frame.
    int drawCallsLastFrame() const { return lastDrawCalls_; }
    // Bytes of pixels held by the live textures (4 a pixel).
    std::size_t textureBytes() const { return textureBytes_; }

    // The finished frame (call after endFrame, before the window presents it).
    Screenshot capture() const { return Screenshot::capture(windowWidth_, windowHeight_); }
    // The frame the window shows now, after it was presented: the front buffer, or the only one
    // of a surface that has no other.
    Screenshot captureShown() const;

private:
    unsigned textureOf(const Graphic& graphic);
    // Uploads one changed region of an uploaded graphic's texture.
    void uploadRegion(const Graphic& graphic, const Graphic::Region& region);
    // Uploads the next image whose file finished decoding; false when none is waiting.
    bool uploadOneDecoded();
    // True when the quad covers at least a quarter of the game's view.
    bool coversMuchOfTheView(const DrawQuad& quad) const;
    const GlProgram* programOf(const DrawQuad& quad);
    void setUniforms(const GlProgram& program, const Shader& shader);
    // A plain rectangle in the current pixel space; opacity scales the colour's own alpha.
    void fill(double x, double y, double width, double height, ColorValue argb, double opacity = 1);
    void setPixelSpace(double left, double top, double scale);

    QuadBatch batch_;
    std::unique_ptr<GlProgram> standard_;
    std::unique_ptr<GlProgram> standardWithOffset_;
    std::map<std::string, std::unique_ptr<GlProgram>> customPrograms_;
    // Programs whose source failed, so they are traced once and then drawn as standard.
    std::set<std::string> brokenSources_;
    struct Uploaded {
        const Graphic* graphic = nullptr;
        std::size_t bytes = 0;
    };
    std::map<unsigned, Uploaded> uploaded_;
    std::size_t textureBytes_ = 0;
    std::shared_ptr<Graphic> white_;
    int gameWidth_;
    int gameHeight_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    Viewport viewport_;
    int lastDrawCalls_ = 0;
    // The ends of the last frames handed to the driver, oldest at nextFence_.
    std::array<GLsync, 2> frameFences_{};
    std::size_t nextFence_ = 0;
};

} // namespace engine
