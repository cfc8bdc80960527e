/*
 * Drives a wiggle shader: each setter keeps its value in the object and writes it to the shader,
 * while update moves the shader's clock on. The declaration at the end offers the same setters by
 * name, as properties and as set_ methods, so a change made that way also reaches both places.
 */
#include "characters/WiggleEffect.h"

#include "characters/ScriptArgs.h"

WiggleEffect::WiggleEffect() : shader_(std::make_shared<WiggleShader>()) { shader_->setFloat("uTime", 0); }

// This class has no copy of the time; the uniform itself is the running total, which is why the
// constructor starts it at 0. Two updates of 0.5 leave it at 1.
void WiggleEffect::update(double elapsed) { shader_->setFloat("uTime", shader_->getFloat("uTime") + elapsed); }

WiggleEffectType WiggleEffect::set_effectType(WiggleEffectType v) {
    effectType_ = v;
    shader_->setInt("effectType", wiggleEffectTypeIndex(v));
    return v;
}

double WiggleEffect::set_waveSpeed(double v) {
    waveSpeed_ = v;
    shader_->setFloat("uSpeed", v);
    return v;
}

double WiggleEffect::set_waveFrequency(double v) {
    waveFrequency_ = v;
    shader_->setFloat("uFrequency", v);
    return v;
}

double WiggleEffect::set_waveAmplitude(double v) {
    waveAmplitude_ = v;
    shader_->setFloat("uWaveAmplitude", v);
    return v;
}

namespace {

// A shape given by name ("FLAG") or by ordinal (4); none for anything else.
std::optional<WiggleEffectType> shapeOf(const engine::Value& v) {
    if (v.isNumber()) {
        const int i = v.asInt();
        // The range test comes before the cast, so a negative or too large number gives none
        // instead of a shape without a name.
        if (i >= 0 && i < static_cast<int>(wiggleEffectTypeNames.size())) return static_cast<WiggleEffectType>(i);
        return std::nullopt;
    }
    return wiggleEffectTypeByName(v.asString());
}

using Setter = double (WiggleEffect::*)(double);

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    auto d = Reflection::declare<WiggleEffect>("WiggleEffect");
    d.property(
         "effectType",
         [](WiggleEffect& e) {
             return Value(std::string(wiggleEffectTypeNames[wiggleEffectTypeIndex(e.effectType())]));
         },
         [](WiggleEffect& e, const Value& v) {
             const auto shape = shapeOf(v);
             // An unknown shape leaves the effect as it was, and the returned false reports it.
             if (shape) e.set_effectType(*shape);
             return shape.has_value();
         })
        .method("set_effectType",
                [](WiggleEffect& e, const Reflection::Args& a) {
                    // The list is tested for being empty before its first element is read. A
                    // missing or unknown shape changes nothing and returns an empty value.
                    const auto shape = a.empty() ? std::nullopt : shapeOf(a[0]);
                    return shape
                        ? Value(std::string(wiggleEffectTypeNames[wiggleEffectTypeIndex(e.set_effectType(*shape))]))
                        : Value();
                })
        .method("update", [](WiggleEffect& e, const Reflection::Args& a) {
            e.update(ScriptArgs(a).number(0));
            return Value();
        });

    struct Wave {
        const char* name;
        double (WiggleEffect::*get)() const;
        Setter set;
    };
    const Wave waves[] = {
        {"waveSpeed", &WiggleEffect::waveSpeed, &WiggleEffect::set_waveSpeed},
        {"waveFrequency", &WiggleEffect::waveFrequency, &WiggleEffect::set_waveFrequency},
        {"waveAmplitude", &WiggleEffect::waveAmplitude, &WiggleEffect::set_waveAmplitude},
    };
    for (const Wave& w : waves) {
        // The member pointers are copied so that the lambdas hold them by value; the local table
        // is gone once this initialiser ends.
        const auto get = w.get;
        const auto set = w.set;
        d.property(
            w.name, [get](WiggleEffect& e) { return Value((e.*get)()); },
            [set](WiggleEffect& e, const Value& v) {
                (e.*set)(v.asFloat());
                return v.isNumber();
            });
        d.method(std::string("set_") + w.name, [set](WiggleEffect& e, const Reflection::Args& a) {
            // A missing argument is written as 0, and the result is the value that the setter
            // returns.
            return Value((e.*set)(ScriptArgs(a).number(0)));
        });
    }
    return true;
}();

} // namespace
