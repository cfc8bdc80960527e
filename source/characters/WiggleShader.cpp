/*
 * Holds the GLSL fragment source of the wave effect and registers its five uniforms as script
 * properties. Each fragment samples the bitmap at its own coordinate plus a sine shift, whose
 * phase is uTime times uSpeed. The registered accessors go through the shader's uniform getters
 * and setters, so scripts and C++ callers work on the same values.
 */
#include "characters/WiggleShader.h"

#include "engine/core/Reflection.h"

#include <string>

namespace {

// The renderer puts the sprite inputs in front: vTexCoord, bitmap and fragColor.
const char* const kWaveFragment = R"(
const int EFFECT_TYPE_DREAMY = 0;
const int EFFECT_TYPE_WAVY = 1;
const int EFFECT_TYPE_HEAT_WAVE_HORIZONTAL = 2;
const int EFFECT_TYPE_HEAT_WAVE_VERTICAL = 3;
const int EFFECT_TYPE_FLAG = 4;

uniform int effectType;
uniform float uTime;
uniform float uSpeed;
uniform float uFrequency;
uniform float uWaveAmplitude;

// The texture position a fragment at p reads, for the chosen wave shape.
vec2 wavePosition(vec2 p) {
    float phase = uTime * uSpeed;
    vec2 shift = vec2(0.0);
    if (effectType == EFFECT_TYPE_DREAMY) {
        shift.x = sin(p.y * uFrequency + phase) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_WAVY) {
        shift.y = sin(p.x * uFrequency + phase) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_HEAT_WAVE_HORIZONTAL) {
        shift.x = sin(p.x * uFrequency + phase) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_HEAT_WAVE_VERTICAL) {
        shift.y = sin(p.y * uFrequency + phase) * uWaveAmplitude;
    } else if (effectType == EFFECT_TYPE_FLAG) {
        shift.y = sin(p.y * uFrequency + 10.0 * p.x + phase) * uWaveAmplitude;
        shift.x = sin(p.x * uFrequency + 5.0 * p.y + phase) * uWaveAmplitude;
    }
    return p + shift;
}

void main() {
    fragColor = texture(bitmap, wavePosition(vTexCoord));
}
)";

} // namespace

// With shape 0, p.y 0.5, frequency 10, phase 0 and amplitude 0.1, the shift is sin(5) * 0.1, about
// -0.096 in x.
WiggleShader::WiggleShader() : engine::Shader(kWaveFragment) {}

namespace {

// The bool exists only so that its initializer runs the registration during static initialization.
const bool declared = [] {
    using engine::Value;
    auto d = engine::Reflection::declare<WiggleShader>("WiggleShader");
    for (const char* uniform : {"uTime", "uSpeed", "uFrequency", "uWaveAmplitude"}) {
        // Each closure captures its own copy of the name, because both outlive this loop.
        const std::string name = uniform;
        d.property(
            name, [name](WiggleShader& s) { return Value(s.getFloat(name)); },
            [name](WiggleShader& s, const Value& v) {
                // The value is written before its type is reported, so returning false does not
                // mean the uniform was left alone.
                s.setFloat(name, v.asFloat());
                return v.isNumber();
            });
    }
    // Registered apart from the loop because this uniform is an integer and needs getInt and
    // setInt.
    d.property(
        "effectType", [](WiggleShader& s) { return Value(s.getInt("effectType")); },
        [](WiggleShader& s, const Value& v) {
            s.setInt("effectType", v.asInt());
            return v.isNumber();
        });
    return true;
}();

} // namespace
