/*
 * Builds a message screen whose movement comes from three timers: one tints the background, one
 * swings the logo and one changes the logo's alpha. create() starts the first tint and the first
 * swing itself, and the timers start the later ones. update() handles the keys: Accept and Up open
 * a page and leave the screen up, while Back records the exit in a static flag and switches to the
 * main menu. The block at the end registers the class and its state with Reflection by name.
 */
#include "menus/OutdatedSubState.h"

#include "frame/Paths.h"
#include "menus/MainMenuState.h"
#include "menus/MenuSettings.h"
#include "menus/MenuTint.h"

#include "engine/core/Color.h"
#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Text.h"

namespace {

// Starts from the logo's present angle, so a new swing goes on from where the last one stopped.
// Its 2 s match the period of the timer that calls it.
void rock(const std::shared_ptr<engine::Sprite>& logo, double to) {
    engine::TweenOptions options;
    options.ease = engine::Ease::quartInOut;
    engine::Tween::angle(logo, logo->angle, to, 2, options);
}

} // namespace

OutdatedSubState::OutdatedSubState(std::shared_ptr<engine::TransitionData> transIn,
                                   std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

std::string OutdatedSubState::message() {
    using S = MenuSettings;
    // The first literal is wrapped because two literals cannot be added, and each setting is a
    // string_view that has to become a string before it is joined on.
    return std::string("Thanks for downloading the mod! If you'd like to support the creators:") +
        "\nPress Enter to visit " + std::string(S::firstCreatorName) + "'s socials." + "\nPress Up to visit " +
        std::string(S::secondCreatorName) + "'s " + std::string(S::secondCreatorSite) + " page." +
        "\n\nDISCLAIMER: Quillop the Rhymer is owned by " + std::string(S::firstRightsHolder) + " and " +
        std::string(S::secondRightsHolder) + "." +
        "\nThis mod was created merely as a fan project for both Quillop and VDZ fans alike.\n\n" +
        "\n\nWith that out of the way, enjoy the mod! You gotta believe! (Press Escape to return to game)\n\n";
}

void OutdatedSubState::create() {
    MusicBeatState::create();
    auto background = std::make_shared<engine::Sprite>(0, 0, Paths::image("gameSelect/bg"));
    add(background);

    auto logo = std::make_shared<engine::Sprite>(0, 0, Paths::image("quillopLogo"));
    logo->scale.y = 0.3;
    logo->scale.x = 0.3;
    logo->x = 200;
    logo->y = 225;
    logo->alpha = 0.8;
    add(logo);

    auto text = std::make_shared<engine::Text>(0, 0, engine::G::width, message(), 32);
    text->setFormat("VCR OSD Mono", 32, 0xFFC8C8C8, "center");
    text->setBorderColor(0xFF000000);
    text->setBorderSize(3);
    text->setBorderStyle(engine::BorderStyle::Outline, 0xFF000000, 3);
    text->screenCenter();
    add(text);

    MenuTint::to(background, 2, engine::Color::fromString(bgColors[static_cast<std::size_t>(colorRotation)]));
    rock(logo, -10);

    auto self = std::static_pointer_cast<OutdatedSubState>(shared_from_this());
    // The tint timer holds the screen weakly, so its callback does not keep the screen alive; once
    // the screen is gone, lock() gives null and the tick does nothing.
    std::weak_ptr<OutdatedSubState> weak = self;
    engine::Timer::start(
        2.0,
        [weak, background](engine::Timer&) {
            auto screen = weak.lock();
            if (!screen) return;
            const auto& colors = screen->bgColors;
            const std::size_t index = static_cast<std::size_t>(screen->colorRotation);
            // colorRotation is also registered with Reflection, so the index is checked here. A
            // negative value turns into a huge size_t and fails the same test.
            MenuTint::to(background, 2, engine::Color::fromString(index < colors.size() ? colors[index] : ""));
            // The index moves on after its colour was used. From 1, the ticks at 2, 4, 6 and 8 s
            // aim at entries 1, 2, 3 and 0, the first of them being the colour create() already
            // began.
            if (screen->colorRotation < static_cast<int>(colors.size()) - 1)
                ++screen->colorRotation;
            else
                screen->colorRotation = 0;
        },
        0)
        ->owner = self;
    // The comparison is exact, so it relies on the swing ending on -10 itself: from there the logo
    // goes to 10, from any other angle to -10.
    engine::Timer::start(
        2.0, [logo](engine::Timer&) { rock(logo, logo->angle == -10 ? 10 : -10); }, 0)
        ->owner = self;
    engine::Timer::start(
        0.8,
        [logo](engine::Timer&) {
            engine::TweenOptions options;
            options.ease = engine::Ease::quartInOut;
            // An alpha that reads exactly 0.8 rises to 1.0; any other reading goes to 0.8.
            engine::Tween::tween(logo, {{"alpha", static_cast<double>(logo->alpha) == 0.8 ? 1.0 : 0.8}}, 0.8, options);
        },
        0)
        ->owner = self;
}

void OutdatedSubState::update(double elapsed) {
    if (controls().ACCEPT()) fancyOpenURL(std::string(MenuSettings::firstCreatorPage));
    if (controls().UP_P()) fancyOpenURL(std::string(MenuSettings::secondCreatorPage));
    if (controls().BACK()) {
        leftState = true;
        engine::G::switchState(std::make_shared<MainMenuState>());
    }
    MusicBeatState::update(elapsed);
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    // leftState, needVer and currChanges are static, so they have no pointer to member for
    // field(). Their accessors ignore the instance, and a write changes the value for the whole
    // class.
    Reflection::declare<OutdatedSubState>("OutdatedSubState", "MusicBeatState")
        .field("colorRotation", &OutdatedSubState::colorRotation)
        .property(
            "leftState", [](OutdatedSubState&) { return Value(OutdatedSubState::leftState); },
            [](OutdatedSubState&, const Value& v) { return Reflection::fromValue(v, OutdatedSubState::leftState); })
        .property(
            "needVer", [](OutdatedSubState&) { return Value(OutdatedSubState::needVer); },
            [](OutdatedSubState&, const Value& v) { return Reflection::fromValue(v, OutdatedSubState::needVer); })
        .property(
            "currChanges", [](OutdatedSubState&) { return Value(OutdatedSubState::currChanges); },
            [](OutdatedSubState&, const Value& v) { return Reflection::fromValue(v, OutdatedSubState::currChanges); });
    return true;
}();

} // namespace
