/*
 * Registers the script functions that move, scale, animate and inspect actors. Each call finds its
 * actor by the id among its arguments, then reads or writes members by name through Reflection, so
 * no actor is kept between calls. The two templates of behaviour, actorSetter and actorGetter,
 * cover plain members; scaling and animation have their own functions because they call methods of
 * the actor.
 */
#include "modchart/ModchartActorFunctions.h"

#include "modchart/LuaCallbacks.h"
#include "modchart/LuaValues.h"
#include "modchart/ModchartArgs.h"
#include "modchart/ModchartTargets.h"

#include "engine/core/Reflection.h"

using engine::Dynamic;
using engine::Reflection;
using engine::Value;
using Args = LuaCallbacks::Args;

namespace {

// Writes member `field` of actor args[idAt] from the value read out of the arguments.
template <class Read>
LuaCallbacks::Function actorSetter(const char* field, std::size_t idAt, Read read) {
    // The lambda keeps the pointer and not the text, so field must outlive the registration; the
    // string literals passed in add do. The actor is looked up before the value is read.
    return [field, idAt, read](const Args& a) {
        const ModchartArgs args(a);
        auto actor = ModchartTargets::actor(args.textOr(idAt));
        Reflection::setField(*actor, field, read(args));
        return Dynamic();
    };
}

// Reads member `field` of actor args[0]; a missing member gives nothing.
LuaCallbacks::Function actorGetter(const char* field) {
    return [field](const Args& a) {
        auto actor = ModchartTargets::actor(ModchartArgs(a).textOr(0));
        // Tested first so that a missing member yields null, where member() below yields 0. An
        // object held in the member also comes back as null, through fromValue.
        if (!Reflection::has(*actor, field)) return Dynamic();
        return LuaValues::fromValue(Reflection::get(*actor, field));
    };
}

// The scaling functions use this for the current size. A missing member counts as 0, so the size
// computed from it is 0 too.
double member(const std::string& id, const char* field) {
    auto actor = ModchartTargets::actor(id);
    return Reflection::has(*actor, field) ? Reflection::get(*actor, field).asFloat() : 0;
}

} // namespace

void ModchartActorFunctions::add() {
    // The value is argument 0 and the actor's id argument 1, as in the other plain setters; the
    // getters take the id as argument 0.
    LuaCallbacks::add("setActorX", actorSetter("x", 1, [](const ModchartArgs& a) { return Value(a.whole(0)); }));
    LuaCallbacks::add("playActorAnimation", [](const Args& a) {
        const ModchartArgs args(a);
        auto actor = ModchartTargets::actor(args.textOr(0));
        // Here the id comes first, so the animation's name is argument 1 and the two flags are
        // arguments 2 and 3, handed on in that order.
        Reflection::callMethod(*actor, "playAnim", {Value(args.textOr(1)), Value(args.flag(2)), Value(args.flag(3))});
        return Dynamic();
    });
    LuaCallbacks::add("setActorAlpha",
                      actorSetter("alpha", 1, [](const ModchartArgs& a) { return Value(a.number(0)); }));
    LuaCallbacks::add("setActorY", actorSetter("y", 1, [](const ModchartArgs& a) { return Value(a.whole(0)); }));
    LuaCallbacks::add("setActorAngle",
                      actorSetter("angle", 1, [](const ModchartArgs& a) { return Value(a.whole(0)); }));
    LuaCallbacks::add("setActorScale", [](const Args& a) {
        const ModchartArgs args(a);
        const std::string id = args.textOr(1);
        const auto resize = Reflection::method(*ModchartTargets::actor(id), "setGraphicSize");
        // The factor applies to the width the actor reports at this moment, not to a stored
        // original: a width of 150 with factor 0.5 gives 75.
        const int width = ModchartArgs::cut(member(id, "width") * args.number(0));
        // An actor without setGraphicSize ends the call with this error before anything is
        // resized.
        if (!resize) throw Reflection::Error("Null Function Pointer");
        auto actor = ModchartTargets::actor(id);
        resize(*actor, {Value(width)});
        return Dynamic();
    });
    LuaCallbacks::add("setActorScaleXY", [](const Args& a) {
        const ModchartArgs args(a);
        // Two factors come first, so the id moves to argument 2.
        const std::string id = args.textOr(2);
        const auto resize = Reflection::method(*ModchartTargets::actor(id), "setGraphicSize");
        const int width = ModchartArgs::cut(member(id, "width") * args.number(0));
        const int height = ModchartArgs::cut(member(id, "height") * args.number(1));
        if (!resize) throw Reflection::Error("Null Function Pointer");
        auto actor = ModchartTargets::actor(id);
        // Both sizes are worked out before the resize, so the new width cannot affect the height:
        // 100 by 80 with factors 2 and 0.5 asks for 200 by 40.
        resize(*actor, {Value(width), Value(height)});
        return Dynamic();
    });
    LuaCallbacks::add("setActorFlipX", actorSetter("flipX", 1, [](const ModchartArgs& a) { return Value(a.flag(0)); }));
    LuaCallbacks::add("setActorFlipY", actorSetter("flipY", 1, [](const ModchartArgs& a) { return Value(a.flag(0)); }));
    LuaCallbacks::add("getActorWidth", actorGetter("width"));
    LuaCallbacks::add("getActorHeight", actorGetter("height"));
    LuaCallbacks::add("getActorAlpha", actorGetter("alpha"));
    LuaCallbacks::add("getActorAngle", actorGetter("angle"));
    LuaCallbacks::add("getActorX", actorGetter("x"));
    LuaCallbacks::add("getActorY", actorGetter("y"));
}
