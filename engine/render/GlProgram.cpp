/*
 * Builds shader programs from one fixed vertex stage and a given fragment stage, then records the
 * uniforms that callers must fill. build completes the source, compiles both stages and links
 * them; the constructor runs only on a linked program. A GL context must be current throughout,
 * including at destruction.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Trace.h"

#include <epoxy/gl.h>

#include <string>

namespace engine {
namespace {

// The attribute locations are fixed here, so the code that lays out the vertices has to use the
// same numbers. The out names and types must match the in declarations of the fragment preludes,
// or the link fails.
const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColorMultiplier;
layout(location = 3) in vec4 aColorOffset;
layout(location = 4) in float aSmooth;
uniform mat4 uMatrix;
out vec2 vTexCoord;
out vec4 vColorMultiplier;
out vec4 vColorOffset;
flat out float vSmooth;
void main() {
    vTexCoord = aTexCoord;
    vSmooth = aSmooth;
    vColorMultiplier = aColorMultiplier;
    vColorOffset = aColorOffset;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const kPrelude = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColorMultiplier;
in vec4 vColorOffset;
uniform sampler2D bitmap;
out vec4 fragColor;
)";

// The standard stages pick the filtering per quad with one texture read: their sampler filters
// linearly when magnifying and nearest when minifying (the image has no smaller levels), and the
// level of detail given says which: 0 reads linearly, 1 reads the nearest texel.
const char* const kStandardPrelude = R"(
flat in float vSmooth;
vec4 texel() { return textureLod(bitmap, vTexCoord, vSmooth > 0.5 ? 0.0 : 1.0); }
)";

// The common case, no colour offset: premultiplied texel times premultiplied multiplier.
const char* const kStandardFragment = R"(
void main() {
    fragColor = texel() * vec4(vColorMultiplier.rgb * vColorMultiplier.a, vColorMultiplier.a);
}
)";

// With a colour offset the transform works on straight colour.
const char* const kOffsetFragment = R"(
void main() {
    vec4 c = texel();
    if (c.a > 0.0) c.rgb /= c.a;
    c = clamp(c * vColorMultiplier + vColorOffset, 0.0, 1.0);
    fragColor = vec4(c.rgb * c.a, c.a);
}
)";

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing null, which is trimmed below together with
    // trailing newlines.
    std::string log(length > 0 ? size_t(length) : 0, '\0');
    if (length > 0) {
        if (program)
            glGetProgramInfoLog(object, length, nullptr, log.data());
        else
            glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Returns 0 on failure, which GL never uses as a shader name, so callers can test the result
// directly.
GLuint compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        ZQ_TRACE(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 " shader does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<GlProgram> GlProgram::build(std::string_view fragmentSource) {
    std::string fragment(fragmentSource);
    // A source counts as complete only if its very first characters are "#version"; anything else
    // gets the prelude.
    if (fragmentSource.substr(0, 8) != "#version") fragment = kPrelude + fragment;
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
    // The fragment stage is skipped when the vertex stage failed, so the single test below covers
    // both.
    GLuint pixel = vertex ? compile(GL_FRAGMENT_SHADER, fragment) : 0;
    if (!pixel) {
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, pixel);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(pixel);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        ZQ_TRACE("shader program does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

std::unique_ptr<GlProgram> GlProgram::buildStandard(bool withColorOffset) {
    // The prelude has to come before the main part, which calls the texel function it defines. As
    // neither begins with "#version", build puts the common declarations in front.
    return build(std::string(kStandardPrelude) + (withColorOffset ? kOffsetFragment : kStandardFragment));
}

GlProgram::GlProgram(unsigned id) : id_(id) {
    matrix_ = glGetUniformLocation(id_, "uMatrix");
    // glUniform1i acts on the program in use, so it is bound first. It stays bound afterwards, and
    // a caller that tracks the current program must bind its own again, as GlRenderer::programOf
    // does.
    glUseProgram(id_);
    // The image is read from texture unit 0, the unit GlRenderer uploads through.
    glUniform1i(glGetUniformLocation(id_, "bitmap"), 0);
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    // Only active uniforms are listed: one that is declared but has no effect on the result gets
    // no entry.
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, GLuint(i), sizeof(name), &length, &size, &type, name);
        std::string text(name, size_t(length));
        // GL names an array by its first element: "weights[0]" is stored as "weights", whose
        // location is that of element 0.
        if (const auto bracket = text.find('['); bracket != std::string::npos) text.erase(bracket);
        if (text == "uMatrix" || text == "bitmap") continue;
        // Booleans count as integers because GlRenderer::setUniforms then sets them with
        // glUniform1i.
        const bool integer = type == GL_INT || type == GL_BOOL;
        uniforms_.push_back({text, glGetUniformLocation(id_, text.c_str()), integer});
    }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

int GlProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

} // namespace engine
