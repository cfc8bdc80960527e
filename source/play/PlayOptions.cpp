#include "play/PlayOptions.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"

namespace {

engine::Dynamic key(const char* name)
{
    return engine::G::save().data.get(name);
}

} // namespace

bool PlayOptions::botplay()
{
    return key("botplay").asBool();
}

bool PlayOptions::npsDisplay()
{
    return key("npsDisplay").asBool();
}

bool PlayOptions::downscroll()
{
    return key("downscroll").asBool();
}

double PlayOptions::scrollSpeed()
{
    return key("scrollSpeed").asNumber();
}

bool PlayOptions::hasScrollSpeed()
{
    return !key("scrollSpeed").isNull();
}

int PlayOptions::accuracyMod()
{
    return key("accuracyMod").asInt();
}

bool PlayOptions::changedHit()
{
    return key("changedHit").asBool();
}

double PlayOptions::changedHitX()
{
    return key("changedHitX").asNumber();
}

double PlayOptions::changedHitY()
{
    return key("changedHitY").asNumber();
}
