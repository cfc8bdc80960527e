/*
 * Makes a help text and its backing band, then moves the pair. The caller makes the text first,
 * since the band is measured from it, and adds both to its own screen.
 */
#include "options/HelpLine.h"

#include "frame/Paths.h"

#include "engine/core/Ease.h"
#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/core/Tween.h"
#include "engine/render/Text.h"

std::shared_ptr<engine::Text> HelpLine::text(double y, const std::string& text) {
    auto field = std::make_shared<engine::Text>(5, y, 0, text, 12);
    field->scrollFactor = {0, 0};
    field->setFormat(Paths::font("vcr.ttf"), 16, engine::Color::WHITE, "left", engine::BorderStyle::Outline,
                     engine::Color::BLACK);
    return field;
}

std::shared_ptr<engine::Sprite> HelpLine::band(const engine::Text& line) {
    auto blackBorder = std::make_shared<engine::Sprite>(-30, line.y);
    blackBorder->makeGraphic(static_cast<int>(line.width + 900), static_cast<int>(line.height + 600),
                             engine::Color::BLACK);
    blackBorder->alpha = 0.5;
    return blackBorder;
}

void HelpLine::springUp(const std::shared_ptr<engine::Text>& line, const std::shared_ptr<engine::Sprite>& band) {
    engine::TweenOptions spring;
    spring.ease = engine::Ease::elasticInOut;
    // Target, time and ease are the same for both, so line and band move as one; on a 720 pixel
    // screen they stop at 702.
    engine::Tween::tween(line, {{"y", engine::G::height - 18.0}}, 2, spring);
    engine::Tween::tween(band, {{"y", engine::G::height - 18.0}}, 2, spring);
}
