#pragma once
// The sprite shader of the wave-distortion effect: each pixel is read from a texture position
// shifted by a sine wave over time. Its uniforms are "uTime" (the wave's clock), "effectType"
// (the wave shape, a WiggleEffectType ordinal), "uSpeed", "uFrequency" and "uWaveAmplitude"
// (the shift, in texture coordinates). The colour read there is output unchanged: alpha, tint
// and colour offset of the sprite do not apply. Declared by name so that scripts can reach
// the uniforms.
#include "engine/core/Basic.h"
#include "engine/core/Shader.h"

class WiggleShader : public engine::Shader, public engine::Basic {
public:
    WiggleShader();
};
