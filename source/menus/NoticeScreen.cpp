/*
 * Shows fixed text over a background that drifts to another colour, and in a frame where Back or
 * Accept is pressed asks target(), which a derived class supplies, for the screen to switch to.
 */
#include "menus/NoticeScreen.h"

#include "frame/Paths.h"
#include "menus/MenuTint.h"

#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/render/Text.h"

NoticeScreen::NoticeScreen(std::shared_ptr<engine::TransitionData> transIn,
                           std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

void NoticeScreen::create() {
    MusicBeatState::create();
    auto background = std::make_shared<engine::Sprite>(0, 0, Paths::image("gameSelect/bg"));
    add(background);

    auto text = std::make_shared<engine::Text>(0, 0, engine::G::width, noticeText, 32);
    text->setFormat("VCR OSD Mono", 32, 0xFFC8C8C8, "center");
    text->setBorderStyle(engine::BorderStyle::Outline, 0xFF000000, 3);
    text->screenCenter();
    add(text);

    // colorRotation is used without a range check, so it must stay a valid index of bgColors; the
    // default 1 picks "#4e7093".
    MenuTint::to(background, 2, engine::Color::fromString(bgColors[static_cast<std::size_t>(colorRotation)]));
}

void NoticeScreen::update(double elapsed) {
    if (controls().BACK() || controls().ACCEPT()) engine::G::switchState(target());
    MusicBeatState::update(elapsed);
}
