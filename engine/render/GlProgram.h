#pragma once
// One linked OpenGL shader program of the sprite pipeline: our standard vertex stage with
// either the standard fragment stage or a custom one. Knows the locations of its uniforms.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GlProgram {
public:
    // Every sprite fragment stage sees these declarations; a custom fragment source that
    // does not start with "#version" gets them put in front of it:
    //   in vec2 vTexCoord;           texture position, 0..1 across the whole image
    //   in vec4 vColorMultiplier;    colour multiply, alpha included
    //   in vec4 vColorOffset;        colour offset, 0..1 per unit
    //   uniform sampler2D bitmap;    the sprite's image (premultiplied alpha)
    //   out vec4 fragColor;          premultiplied result
    // Compiles and links; null with a trace line (holding the GL info log) on failure.
    static std::unique_ptr<GlProgram> build(std::string_view fragmentSource);
    // The program with the standard fragment stage: colour multiply only, or multiply and
    // offset (slower, so used only for quads that have an offset). It filters each quad as its
    // vertices say (nearest or linear), through the batch's sampler for that (see QuadBatch).
    static std::unique_ptr<GlProgram> buildStandard(bool withColorOffset);

    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return id_; }
    // Location of a uniform, -1 when the program has none of that name.
    int uniform(const char* name) const;
    int matrixLocation() const { return matrix_; }

    // The program's own uniforms (all but the matrix and the image samplers).
    struct Uniform {
        std::string name;
        int location;
        bool isInteger;
    };
    const std::vector<Uniform>& uniforms() const { return uniforms_; }

private:
    explicit GlProgram(unsigned id);
    unsigned id_ = 0;
    int matrix_ = -1;
    std::vector<Uniform> uniforms_;
};

} // namespace engine
