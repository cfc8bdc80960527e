/*
 * Layers the player's rules over Character: update sorts the current animation by its name, counts
 * or clears holdTimer, starts the follow-up of a finished miss or first death, and then hands over
 * to the base update.
 */
#include "characters/Boyfriend.h"

#include "characters/ScriptArgs.h"

Boyfriend::Boyfriend(double x, double y, const std::string& character) : Character(x, y, character, true) {}

void Boyfriend::update(double elapsed) {
    if (!debugMode) {
        const engine::Animation* anim = animation.curAnim();
        const std::string& name = currentAnimName();
        // Miss poses such as "singLEFTmiss" also begin with "sing", so they count towards the
        // hold.
        if (name.starts_with("sing"))
            holdTimer += elapsed;
        else
            holdTimer = 0;

        if (anim && name.ends_with("miss") && anim->finished)
            playAnim("idle", true, false, 10);
        else if (anim && name == "firstDeath" && anim->finished)
            playAnim("deathLoop");
    }

    // Kept outside the debugMode check, so the base update runs in debug mode too.
    Character::update(elapsed);
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<Boyfriend>("Boyfriend", "Character")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<Boyfriend>(args.number(0), args.number(1), args.text(2, "bf"));
        })
        .field("stunned", &Boyfriend::stunned)
        .method("update", [](Boyfriend& b, const Reflection::Args& a) {
            b.update(ScriptArgs(a).number(0));
            return engine::Value();
        });
    return true;
}();

} // namespace
