#include "characters/Boyfriend.h"

Boyfriend::Boyfriend(double x, double y, const std::string& character) : Character(x, y, character, true) {}

void Boyfriend::update(double elapsed)
{
    if (!debugMode) {
        const engine::Animation* anim = animation.curAnim();
        const std::string& name = currentAnimName();
        if (name.starts_with("sing"))
            holdTimer += elapsed;
        else
            holdTimer = 0;

        if (anim && name.ends_with("miss") && anim->finished)
            playAnim("idle", true, false, 10);
        else if (anim && name == "firstDeath" && anim->finished)
            playAnim("deathLoop");
    }

    Character::update(elapsed);
}
