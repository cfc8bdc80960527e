#pragma once
// A custom fragment program for sprites: its GLSL source and named uniforms. The renderer
// compiles it on first use and caches the program by `revision()`; it sets every uniform it
// finds in the program from the values here, and one that was never set reads as zero.
//
// The fragment source is GLSL 330 core. The renderer provides, before the source:
//   in vec2 vTexCoord;              // texture coordinate of the fragment
//   in vec4 vColorMultiplier; in vec4 vColorOffset;  // sprite colour transform
//   uniform sampler2D bitmap;       // the sprite's texture (premultiplied alpha)
//   out vec4 fragColor;             // the result, drawn as written (premultiplied)
// and the source must define void main().
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class Shader {
public:
    explicit Shader(std::string fragmentSource = "");
    virtual ~Shader() = default;

    const std::string& fragmentSource() const { return fragmentSource_; }
    void setFragmentSource(std::string source);

    void setFloat(const std::string& name, double value);
    void setInt(const std::string& name, int value);
    // The value set, or 0 when never set.
    double getFloat(const std::string& name) const;
    int getInt(const std::string& name) const;
    const std::map<std::string, double>& floats() const { return floats_; }
    const std::map<std::string, int>& ints() const { return ints_; }

    // Increases when the source changes, so the renderer recompiles.
    std::uint64_t revision() const { return revision_; }

    // Renderer slot: its program for this shader and the revision it compiled.
    mutable unsigned programId = 0;
    mutable std::uint64_t programRevision = 0;

private:
    std::string fragmentSource_;
    std::map<std::string, double> floats_;
    std::map<std::string, int> ints_;
    std::uint64_t revision_ = 1;
};

} // namespace engine
