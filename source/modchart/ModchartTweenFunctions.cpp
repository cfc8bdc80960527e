/*
 * Builds the script tween functions from a table of shapes and registers them with LuaCallbacks.
 * One closure factory serves them all: it reads the arguments in the order the shape dictates,
 * looks up the target and starts a tween whose completion goes back to the script through
 * ModchartState::callLive.
 */
#include "modchart/ModchartTweenFunctions.h"

#include "modchart/LuaCallbacks.h"
#include "modchart/ModchartArgs.h"
#include "modchart/ModchartState.h"
#include "play/PlayState.h"

#include "engine/core/Camera.h"
#include "engine/core/Ease.h"
#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"

#include <vector>

using engine::Dynamic;
using Args = LuaCallbacks::Args;

namespace {

enum class Target { Camera, Hud, Actor };

struct Property {
    const char* name;
    bool whole; // a script number cut toward zero
};

struct Shape {
    const char* name;
    Target target;
    std::vector<Property> properties;
};

// Order sets the argument order as well as the registration order. tweenAngle cuts its angle, so
// 45.9 aims for 45, while tweenPosXAngle keeps 45.9.
const std::vector<Shape>& shapes() {
    static const std::vector<Shape> list{
        {"CameraPos", Target::Camera, {{"x", true}, {"y", true}}},
        {"CameraAngle", Target::Camera, {{"angle", false}}},
        {"CameraZoom", Target::Camera, {{"zoom", false}}},
        {"HudPos", Target::Hud, {{"x", true}, {"y", true}}},
        {"HudAngle", Target::Hud, {{"angle", false}}},
        {"HudZoom", Target::Hud, {{"zoom", false}}},
        {"Pos", Target::Actor, {{"x", true}, {"y", true}}},
        {"PosXAngle", Target::Actor, {{"x", true}, {"angle", false}}},
        {"PosYAngle", Target::Actor, {{"y", true}, {"angle", false}}},
        {"Angle", Target::Actor, {{"angle", true}}},
    };
    return list;
}

// Gives null where ModchartTargets would throw, so a missing target ends in a trace rather than a
// script error. The id matters only for Actor.
std::shared_ptr<engine::Basic> targetOf(Target target, const std::string& id) {
    switch (target) {
    case Target::Camera:
        return engine::G::camera();
    case Target::Hud:
        return PlayState::instance ? PlayState::instance->camHUD : nullptr;
    case Target::Actor:
        return ModchartState::getActorByName(id);
    }
    return nullptr;
}

// The closure copies the shape, which lets add pass its local fade shape safely past its own
// return.
LuaCallbacks::Function tweenFunction(const std::string& name, const Shape& shape, engine::EaseFunction ease,
                                     unsigned generation) {
    return [name, shape, ease, generation](const Args& a) {
        const ModchartArgs args(a);
        const bool actor = shape.target == Target::Actor;
        const std::size_t first = actor ? 1 : 0;
        const std::string id = actor ? args.textOr(0) : std::string();
        engine::Tween::Fields fields;
        // For tweenPosXAngle("dad", 100.7, 45, 2, "done"), first is 1, so x is 100 and angle 45;
        // timeAt is 3, giving time 2 and the completion name "done" at position 4.
        for (std::size_t i = 0; i < shape.properties.size(); ++i) {
            const Property& p = shape.properties[i];
            fields.emplace_back(p.name, p.whole ? args.whole(first + i) : args.number(first + i));
        }
        const std::size_t timeAt = first + shape.properties.size();
        const double time = args.number(timeAt);
        const std::optional<std::string> onComplete = args.text(timeAt + 1);

        const auto target = targetOf(shape.target, id);
        if (!target) {
            ZQ_TRACE(name + ": no " + (actor ? "actor named " + id : std::string("camera")) + "; no tween started");
            return Dynamic();
        }
        engine::TweenOptions options;
        options.ease = ease;
        const std::string argument = actor ? id : "camera";
        // Captures the bridge's number instead of the bridge, so a tween that outlives its script
        // calls nothing in the next one. A missing or empty name means no call.
        options.onComplete = [generation, onComplete, argument](engine::Tween&) {
            if (!onComplete || onComplete->empty()) return;
            ModchartState::callLive(generation, *onComplete, {Dynamic(argument)});
        };
        engine::Tween::tween(target, fields, time, options);
        return Dynamic();
    };
}

} // namespace

// Goes through every shape for one ease before the next, 3 x 10 names, then adds the two fades.
void ModchartTweenFunctions::add(unsigned generation) {
    const std::vector<std::pair<std::string, engine::EaseFunction>> eases{
        {"", engine::Ease::linear}, {"Out", engine::Ease::cubeOut}, {"In", engine::Ease::cubeIn}};
    for (const auto& [suffix, ease] : eases) {
        for (const Shape& shape : shapes()) {
            const std::string name = std::string("tween") + shape.name + suffix;
            LuaCallbacks::add(name, tweenFunction(name, shape, ease, generation));
        }
    }
    const Shape fade{"Fade", Target::Actor, {{"alpha", false}}};
    LuaCallbacks::add("tweenFadeIn", tweenFunction("tweenFadeIn", fade, engine::Ease::circIn, generation));
    LuaCallbacks::add("tweenFadeOut", tweenFunction("tweenFadeOut", fade, engine::Ease::circOut, generation));
}
