#pragma once
// The colour tween the menus give their backgrounds: from the sprite's colour as it stands now
// (its alpha included) to a target colour.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "engine/core/Tween.h"

#include <cmath>
#include <memory>

class MenuTint {
public:
    static std::shared_ptr<engine::Tween> to(const std::shared_ptr<engine::Sprite>& sprite, double duration,
                                             engine::ColorValue target) {
        const int alpha = static_cast<int>(std::lround(static_cast<double>(sprite->alpha) * 255));
        return engine::Tween::color(sprite, duration, engine::Color::withAlpha(sprite->color, alpha), target);
    }
};
