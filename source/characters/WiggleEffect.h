#pragma once
// The driver of the wave-distortion effect: owns one WiggleShader, offers the wave's shape,
// speed, frequency and amplitude as properties that pass straight into the shader, and
// advances the shader's clock. Put `shader` on a sprite to bend its picture.
#include "characters/WiggleEffectType.h"
#include "characters/WiggleShader.h"

#include "engine/core/Basic.h"

#include <memory>

class WiggleEffect : public engine::Basic {
public:
    WiggleEffect();

    // The shader to put on sprites; only the effect replaces it.
    const std::shared_ptr<WiggleShader>& shader() const { return shader_; }

    // Adds elapsed to the shader's "uTime"; the unit is the caller's.
    void update(double elapsed) override;

    WiggleEffectType effectType() const { return effectType_; }
    double waveSpeed() const { return waveSpeed_; }
    double waveFrequency() const { return waveFrequency_; }
    double waveAmplitude() const { return waveAmplitude_; }

    // Each stores the value and hands it to the shader's uniform; returns the value.
    WiggleEffectType set_effectType(WiggleEffectType v);
    double set_waveSpeed(double v);
    double set_waveFrequency(double v);
    double set_waveAmplitude(double v);

private:
    std::shared_ptr<WiggleShader> shader_;
    WiggleEffectType effectType_ = WiggleEffectType::DREAMY;
    double waveSpeed_ = 0;
    double waveFrequency_ = 0;
    double waveAmplitude_ = 0;
};
