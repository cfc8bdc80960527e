#include "characters/WiggleEffect.h"

WiggleEffect::WiggleEffect() : shader_(std::make_shared<WiggleShader>())
{
    shader_->setFloat("uTime", 0);
}

void WiggleEffect::update(double elapsed)
{
    shader_->setFloat("uTime", shader_->getFloat("uTime") + elapsed);
}

WiggleEffectType WiggleEffect::set_effectType(WiggleEffectType v)
{
    effectType_ = v;
    shader_->setInt("effectType", wiggleEffectTypeIndex(v));
    return v;
}

double WiggleEffect::set_waveSpeed(double v)
{
    waveSpeed_ = v;
    shader_->setFloat("uSpeed", v);
    return v;
}

double WiggleEffect::set_waveFrequency(double v)
{
    waveFrequency_ = v;
    shader_->setFloat("uFrequency", v);
    return v;
}

double WiggleEffect::set_waveAmplitude(double v)
{
    waveAmplitude_ = v;
    shader_->setFloat("uWaveAmplitude", v);
    return v;
}
