#pragma once
// The one batch every textured quad goes through: quads are appended in draw order into a
// reused vertex buffer and drawn with one call per run of equal texture, program, blend
// and filtering. A state that filters per quad (the standard programs) binds a sampler that
// filters linearly when magnifying and nearest when minifying, and the program picks one per
// quad through the level of detail it reads at. Counts its draw calls. Needs a current GL 3.3
// context.
#include <cstdint>
#include <vector>

namespace engine {

class GlProgram;

// One corner of a quad: position in target pixels, texture position, colour multiply
// (RGBA8, alpha included), colour offset (0..1 per unit, may be negative) and, for the standard
// programs, whether the quad is filtered linearly (1) or nearest (0).
struct BatchVertex {
    float x, y;
    float u, v;
    std::uint8_t multiply[4];
    float offset[4];
    float smooth;
};

// How a quad's premultiplied colour combines with the target.
struct GlBlend {
    unsigned equation;
    unsigned source;
    unsigned destination;
    // False draws the quad's colour as it is, without reading the target (opaque pictures).
    bool enabled = true;
    bool operator==(const GlBlend&) const = default;
};

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // What the next quads are drawn with; a change draws what is queued first.
    struct State {
        unsigned texture = 0;
        const GlProgram* program = nullptr;
        // The object whose uniform values the program is bound with (a custom shader).
        const void* uniforms = nullptr;
        GlBlend blend{};
        bool smooth = false;
        // The program chooses the filtering per quad; `smooth` is then unused.
        bool filterPerQuad = false;
        bool operator==(const State&) const = default;
    };
    // Switches state; returns true when the program or its uniform owner changed, so the
    // caller sets the uniforms.
    bool setState(const State& state);
    const State& state() const { return state_; }

    // Draws what is queued and forgets the bound state, so the next setState binds afresh
    // (uniform values may have changed since the last frame).
    void reset();

    // Target pixels to clip space: a column-major 4 x 4 matrix. Draws what is queued first.
    void setMatrix(const float matrix[16]);

    // Queues one quad: corners in the order top left, top right, bottom right, bottom left.
    void add(const BatchVertex corners[4]);

    // Draws what is queued.
    void flush();

    // Draw calls since resetDrawCalls().
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    void bindProgram();

    static constexpr int kMaxQuads = 8192;
    std::vector<BatchVertex> vertices_;
    State state_;
    float matrix_[16] = {};
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned samplers_[3] = {0, 0, 0}; // nearest, linear, chosen per quad
    int drawCalls_ = 0;
};

} // namespace engine
