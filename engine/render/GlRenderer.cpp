#include "engine/render/GlRenderer.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Shader.h"
#include "engine/core/Trace.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

GlBlend glBlendOf(BlendMode mode) {
    // Colours are premultiplied by alpha.
    switch (mode) {
    case BlendMode::Add:
        return {GL_FUNC_ADD, GL_ONE, GL_ONE};
    case BlendMode::Multiply:
        return {GL_FUNC_ADD, GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen:
        return {GL_FUNC_ADD, GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    case BlendMode::Normal:
        break;
    }
    return {GL_FUNC_ADD, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

// 0..1 to 0..255, rounded half away from zero; anything else (NaN too) is held to the range.
std::uint8_t toByte(float v) {
    const float unit = v > 0 ? (v < 1 ? v : 1.0f) : 0.0f;
    // The sum is exact in double, so truncating it rounds as lround does.
    return std::uint8_t(int(double(unit * 255.0f) + 0.5));
}

// An upright, unfiltered quad showing the whole texture over the given rectangle.
DrawQuad rectangleQuad(const Graphic* texture, double x, double y, double width, double height) {
    DrawQuad quad;
    quad.texture = texture;
    const float left = float(x), top = float(y), right = float(x + width), bottom = float(y + height);
    quad.vertices = {QuadVertex{left, top, 0, 0}, QuadVertex{right, top, 1, 0}, QuadVertex{right, bottom, 1, 1},
                     QuadVertex{left, bottom, 0, 1}};
    quad.smooth = false;
    return quad;
}

GlRenderer* liveRenderer = nullptr;

} // namespace

GlRenderer::GlRenderer(int gameWidth, int gameHeight)
    : standard_(GlProgram::buildStandard(false)), standardWithOffset_(GlProgram::buildStandard(true)),
      gameWidth_(gameWidth), gameHeight_(gameHeight) {
    white_ = Graphic::fromPixels(1, 1, {255, 255, 255, 255});
    if (liveRenderer) ZQ_TRACE("a second GL renderer replaces the live one; textures may mix");
    liveRenderer = this;
    Graphic::setUploadsWhenDecoded(true);
    Graphic::releaseTexture = [](unsigned texture) {
        if (!liveRenderer) return;
        if (auto found = liveRenderer->uploaded_.find(texture); found != liveRenderer->uploaded_.end()) {
            liveRenderer->textureBytes_ -= found->second.bytes;
            liveRenderer->uploaded_.erase(found);
        }
        glDeleteTextures(1, &texture);
    };
}

GlRenderer::~GlRenderer() {
    // Graphics outlive us; make them upload again into whatever context comes next.
    for (auto& [texture, uploaded] : uploaded_) {
        uploaded.graphic->textureId = 0;
        uploaded.graphic->textureRevision = 0;
        glDeleteTextures(1, &texture);
    }
    for (GLsync fence : frameFences_)
        if (fence) glDeleteSync(fence);
    if (liveRenderer == this) {
        liveRenderer = nullptr;
        Graphic::setUploadsWhenDecoded(false);
        Graphic::releaseTexture = nullptr;
    }
    if (Renderer::current() == this) Renderer::setCurrent(nullptr);
}

void GlRenderer::setWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
    viewport_ = Viewport::letterbox(width, height, gameWidth_, gameHeight_);
}

void GlRenderer::setPixelSpace(double left, double top, double scale) {
    // Pixels (origin top left, y down) to clip space of the window.
    const float sx = float(2.0 * scale / windowWidth_);
    const float sy = float(-2.0 * scale / windowHeight_);
    const float tx = float(2.0 * left / windowWidth_ - 1.0);
    const float ty = float(1.0 - 2.0 * top / windowHeight_);
    const float matrix[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    batch_.setMatrix(matrix);
}

void GlRenderer::beginFrame() {
    while (uploadOneDecoded()) {}
    batch_.resetDrawCalls();
    glViewport(0, 0, windowWidth_, windowHeight_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::beginCamera(const Camera& camera) {
    batch_.reset();
    const double scale = viewport_.scale;
    const double left = viewport_.x + camera.x * scale;
    const double top = viewport_.y + camera.y * scale;
    // Clip to the camera's part of the game area, itself inside the letterbox.
    const double clipLeft = std::max(left, double(viewport_.x));
    const double clipTop = std::max(top, double(viewport_.y));
    const double clipRight = std::min(left + camera.width * scale, double(viewport_.x + viewport_.width));
    const double clipBottom = std::min(top + camera.height * scale, double(viewport_.y + viewport_.height));
    glEnable(GL_SCISSOR_TEST);
    const int sx = int(std::lround(clipLeft));
    const int sy = int(std::lround(windowHeight_ - clipBottom));
    glScissor(sx, sy, std::max(0, int(std::lround(clipRight)) - sx),
              std::max(0, int(std::lround(windowHeight_ - clipTop)) - sy));
    setPixelSpace(left, top, scale);
    const int bgAlpha = Color::alpha(camera.bgColor);
    if (bgAlpha == 255) {
        // An opaque background is a clear of the camera's scissor box: no pixels blended.
        glClearColor(Color::redFloat(camera.bgColor), Color::greenFloat(camera.bgColor),
                     Color::blueFloat(camera.bgColor), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (bgAlpha > 0) {
        fill(0, 0, camera.width, camera.height, camera.bgColor);
    }
}

void GlRenderer::endCamera(const Camera& camera) {
    if (camera.flashAlpha > 0) fill(0, 0, camera.width, camera.height, camera.flashColor, camera.flashAlpha);
    if (camera.fadeAlpha > 0) fill(0, 0, camera.width, camera.height, camera.fadeColor, camera.fadeAlpha);
    batch_.flush();
}

void GlRenderer::endFrame() {
    batch_.flush();
    glDisable(GL_SCISSOR_TEST);
    lastDrawCalls_ = batch_.drawCalls();
    // At most two frames wait in the driver. A software driver otherwise queues frame after frame,
    // each holding its vertex data, whenever the game draws faster than it rasterises.
    GLsync& oldest = frameFences_[nextFence_];
    if (oldest) {
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
        glDeleteSync(oldest);
    }
    oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    nextFence_ = (nextFence_ + 1) % frameFences_.size();
}

Screenshot GlRenderer::captureShown() const {
    while (glGetError() != GL_NO_ERROR) {}
    glReadBuffer(GL_FRONT);
    if (glGetError() != GL_NO_ERROR) glReadBuffer(GL_BACK);
    Screenshot shot = capture();
    glReadBuffer(GL_BACK);
    return shot;
}

void GlRenderer::fill(double x, double y, double width, double height, ColorValue argb, double opacity) {
    DrawQuad quad = rectangleQuad(white_.get(), x, y, width, height);
    quad.colorMultiply = {Color::redFloat(argb), Color::greenFloat(argb), Color::blueFloat(argb),
                          Color::alphaFloat(argb) * float(std::clamp(opacity, 0.0, 1.0))};
    drawQuad(quad);
}

void GlRenderer::drawOverlay(const Graphic& graphic, double x, double y, double alpha) {
    batch_.flush();
    glDisable(GL_SCISSOR_TEST);
    setPixelSpace(0, 0, 1);
    DrawQuad quad = rectangleQuad(&graphic, x, y, graphic.width(), graphic.height());
    quad.colorMultiply[3] = float(alpha);
    drawQuad(quad);
    batch_.flush();
}

bool GlRenderer::uploadOneDecoded() {
    const std::shared_ptr<Graphic> decoded = Graphic::nextDecoded();
    if (!decoded) return false;
    if (!decoded->empty()) textureOf(*decoded);
    return true;
}

unsigned GlRenderer::textureOf(const Graphic& graphic) {
    if (graphic.textureId != 0 && graphic.textureRevision == graphic.revision()) return graphic.textureId;
    // While this image is still decoding, the ones that are done go up (and free their pixels).
    while (!graphic.pixelsReady())
        if (!uploadOneDecoded()) Graphic::waitForDecodes();
    if (graphic.textureId != 0 && graphic.textureRevision == graphic.revision()) return graphic.textureId;
    Graphic::Region region;
    if (graphic.textureId != 0 && graphic.changedOnlyIn(graphic.textureRevision, region)) {
        // Only a region changed (a text's room on a page): that region alone goes up. Quads
        // queued before show the rest of the texture, which is as it was, so nothing is flushed.
        if (!region.empty()) uploadRegion(graphic, region);
        graphic.textureRevision = graphic.revision();
        graphic.forgetChangedRegion();
        return graphic.textureId;
    }
    if (graphic.textureId == 0) {
        glGenTextures(1, &graphic.textureId);
        uploaded_[graphic.textureId].graphic = &graphic;
    } else if (batch_.state().texture == graphic.textureId) {
        batch_.flush(); // queued quads still show the old pixels
    }
    // Upload premultiplied, so filtering and blending treat transparent edges right. The buffer
    // lives for this upload only (a decoded image hands its own pixels over, premultiplied on
    // the decoding thread).
    Graphic::UploadPixels upload = graphic.pixelsForUpload();
    const bool opaque = upload.premultiplied ? upload.opaque : Graphic::premultiplyAlpha(upload.pixels);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, graphic.textureId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, graphic.width(), graphic.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 upload.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, batch_.state().texture);
    graphic.textureRevision = graphic.revision();
    graphic.forgetChangedRegion();
    graphic.textureOpaque = opaque;
    std::size_t& bytes = uploaded_[graphic.textureId].bytes;
    textureBytes_ += std::size_t(graphic.width()) * graphic.height() * 4 - bytes;
    bytes = std::size_t(graphic.width()) * graphic.height() * 4;
    return graphic.textureId;
}

void GlRenderer::uploadRegion(const Graphic& graphic, const Graphic::Region& region) {
    const int width = region.x1 - region.x0;
    const std::vector<std::uint8_t>& pixels = graphic.pixels();
    std::vector<std::uint8_t> upload(std::size_t(width) * (region.y1 - region.y0) * 4);
    bool opaque = true;
    std::size_t out = 0;
    for (int y = region.y0; y < region.y1; ++y) {
        const std::uint8_t* row = pixels.data() + (std::size_t(y) * graphic.width() + region.x0) * 4;
        for (int x = 0; x < width; ++x, row += 4, out += 4) {
            const unsigned a = row[3];
            opaque = opaque && a == 255;
            upload[out] = std::uint8_t((row[0] * a + 127) / 255);
            upload[out + 1] = std::uint8_t((row[1] * a + 127) / 255);
            upload[out + 2] = std::uint8_t((row[2] * a + 127) / 255);
            upload[out + 3] = std::uint8_t(a);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, graphic.textureId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x0, region.y0, width, region.y1 - region.y0, GL_RGBA, GL_UNSIGNED_BYTE,
                    upload.data());
    glBindTexture(GL_TEXTURE_2D, batch_.state().texture);
    graphic.textureOpaque = graphic.textureOpaque && opaque;
}

const GlProgram* GlRenderer::programOf(const DrawQuad& quad) {
    const Shader* shader = quad.shader;
    const auto& o = quad.colorOffset;
    const GlProgram* standard =
        o[0] != 0 || o[1] != 0 || o[2] != 0 || o[3] != 0 ? standardWithOffset_.get() : standard_.get();
    if (!shader || shader->fragmentSource().empty()) return standard;
    const std::string& source = shader->fragmentSource();
    if (auto found = customPrograms_.find(source); found != customPrograms_.end()) return found->second.get();
    if (brokenSources_.count(source) != 0) return standard;
    std::unique_ptr<GlProgram> program = GlProgram::build(source);
    if (!program) {
        ZQ_TRACE("sprite shader does not build; drawn without it");
        brokenSources_.insert(source);
        return standard;
    }
    // Building binds the new program; the batch rebinds its own on the next state change.
    batch_.flush();
    const GlProgram* built = program.get();
    customPrograms_[source] = std::move(program);
    if (batch_.state().program) glUseProgram(batch_.state().program->id());
    return built;
}

void GlRenderer::setUniforms(const GlProgram& program, const Shader& shader) {
    for (const GlProgram::Uniform& uniform : program.uniforms()) {
        const bool hasFloat = shader.floats().count(uniform.name) != 0;
        const bool hasInt = shader.ints().count(uniform.name) != 0;
        if (uniform.isInteger)
            glUniform1i(uniform.location, hasInt ? shader.getInt(uniform.name) : int(shader.getFloat(uniform.name)));
        else
            glUniform1f(uniform.location,
                        float(hasFloat || !hasInt ? shader.getFloat(uniform.name) : shader.getInt(uniform.name)));
    }
}

bool GlRenderer::coversMuchOfTheView(const DrawQuad& quad) const {
    // Twice the area of the quad (shoelace), against a quarter of the game's view.
    double twiceArea = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const QuadVertex& a = quad.vertices[i];
        const QuadVertex& b = quad.vertices[(i + 1) % 4];
        twiceArea += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twiceArea) / 2 >= 0.25 * G::width * G::height;
}

void GlRenderer::drawQuad(const DrawQuad& quad) {
    if (!quad.texture || quad.texture->empty() || !standard_ || !standardWithOffset_) return;
    QuadBatch::State state;
    state.program = programOf(quad);
    const bool custom = state.program != standard_.get() && state.program != standardWithOffset_.get();
    state.uniforms = custom ? quad.shader : nullptr;
    // An image placed on a shared page is drawn from the page's texture, its coordinates mapped
    // onto its place there; a custom shader reads coordinates across the image, so it is drawn
    // from its own texture.
    const Graphic* image = quad.texture;
    const Graphic::PagePlace* place = custom ? nullptr : image->pagePlace();
    const Graphic& texture = place ? *place->page : *image;
    state.texture = textureOf(texture);
    state.blend = glBlendOf(quad.blend);
    // A large opaque picture (a stage's back layer) replaces what is under it: drawn without
    // blending, the same pixels come out without the target being read.
    const bool opaque = place ? place->opaque : image->textureOpaque;
    if (quad.blend == BlendMode::Normal && !custom && opaque && quad.colorMultiply[3] >= 1 &&
        quad.colorOffset[3] >= 0 && coversMuchOfTheView(quad))
        state.blend.enabled = false;
    // The standard programs filter per quad (see QuadBatch); a custom one reads the sampler of
    // the state.
    state.smooth = custom && quad.smooth;
    state.filterPerQuad = !custom;
    if (batch_.setState(state) && state.uniforms) setUniforms(*state.program, *quad.shader);

    // The colour is the quad's own: converted once and shared by its four corners.
    BatchVertex colored{};
    for (int c = 0; c < 4; ++c) {
        colored.multiply[c] = toByte(quad.colorMultiply[size_t(c)]);
        colored.offset[c] = quad.colorOffset[size_t(c)];
    }
    colored.smooth = quad.smooth ? 1.0f : 0.0f;
    BatchVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const QuadVertex& v = quad.vertices[size_t(i)];
        corners[i] = colored;
        corners[i].x = v.x;
        corners[i].y = v.y;
        corners[i].u = v.u;
        corners[i].v = v.v;
    }
    if (place) {
        const double sx = double(image->width()) / texture.width(), sy = double(image->height()) / texture.height();
        const double ox = double(place->x) / texture.width(), oy = double(place->y) / texture.height();
        for (BatchVertex& corner : corners) {
            corner.u = float(ox + corner.u * sx);
            corner.v = float(oy + corner.v * sy);
        }
    }
    batch_.add(corners);
}

} // namespace engine
