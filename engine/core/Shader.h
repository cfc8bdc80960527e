#pragma once
// A custom fragment program for sprites: its GLSL source and named uniforms. The renderer
// compiles it on first use, caches the program by its source, and sets every uniform it finds
// in the program from the values here; one that was never set reads as zero.
//
// The fragment source is GLSL 330 core. Unless it starts with "#version", the renderer puts
// these declarations before it:
//   in vec2 vTexCoord;              // texture coordinate of the fragment
//   in vec4 vColorMultiplier; in vec4 vColorOffset;  // sprite colour transform
//   uniform sampler2D bitmap;       // the sprite's texture (premultiplied alpha)
//   out vec4 fragColor;             // the result, drawn as written (premultiplied)
// and the source must define void main().
#include <map>
#include <string>

namespace engine {

class Shader {
public:
    explicit Shader(std::string fragmentSource = "");
    virtual ~Shader() = default;

    const std::string& fragmentSource() const { return fragmentSource_; }
    void setFragmentSource(std::string source) { fragmentSource_ = std::move(source); }

    void setFloat(const std::string& name, double value);
    void setInt(const std::string& name, int value);
    // The value set, or 0 when never set.
    double getFloat(const std::string& name) const;
    int getInt(const std::string& name) const;
    const std::map<std::string, double>& floats() const { return floats_; }
    const std::map<std::string, int>& ints() const { return ints_; }

private:
    std::string fragmentSource_;
    std::map<std::string, double> floats_;
    std::map<std::string, int> ints_;
};

} // namespace engine
