#include "characters/SwayingSprite.h"

SwayingSprite::SwayingSprite(double x, double y) : engine::Sprite(x, y) {}

void SwayingSprite::dance()
{
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}
