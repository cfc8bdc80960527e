/*
 * Builds the main menu and carries a choice from key press to the next screen. On the first visit
 * the entries fly in from below, and the selection stays locked until one of them has arrived; the
 * flags for this are static, so later visits skip it. update reads input until selectedSomethin is
 * set, plays the confirm effects and has goToState called about a second later. changeItem keeps
 * the highlighted entry and the camera target together.
 */
#include "menus/MainMenuState.h"

#include "characters/ScriptArgs.h"
#include "frame/DiscordClient.h"
#include "frame/KeyboardScheme.h"
#include "frame/Main.h"
#include "frame/Paths.h"
#include "frame/PlayerSettings.h"
#include "menus/DisclaimerStateTwo.h"
#include "menus/MenuSettings.h"
#include "menus/OutdatedSubState.h"
#include "menus/SelectState.h"
#include "menus/TitleState.h"
#include "options/OptionsMenu.h"

#include "engine/core/Camera.h"
#include "engine/core/Flicker.h"
#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

MainMenuState::MainMenuState(std::shared_ptr<engine::TransitionData> transIn,
                             std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

void MainMenuState::create() {
    DiscordClient::changePresence("In the Menus", std::nullopt);
    auto& sound = engine::G::sound();
    // Music that is already playing carries on, including a song preview left over from free play.
    if (!sound.music || !sound.music->playing()) sound.playMusic(Paths::music("freakyMenu"));
    persistentUpdate = persistentDraw = true;

    // The sprite is enlarged by 10% to leave spare picture for the slight vertical scroll.
    // updateHitbox comes before screenCenter so that the centring uses the enlarged size.
    const auto background = [](const std::string& key) {
        auto sprite = std::make_shared<engine::Sprite>(0, 0, Paths::image(key));
        sprite->scrollFactor.set(0, 0.1);
        sprite->setGraphicSize(static_cast<int>(sprite->width * 1.1));
        sprite->updateHitbox();
        sprite->screenCenter();
        sprite->antialiasing = true;
        return sprite;
    };
    add(background("menuBG"));
    camFollow = std::make_shared<engine::Object>(0, 0, 1, 1);
    add(camFollow);
    magenta = background("menuBGMagenta");
    // Lies hidden over the normal background and under the entries until a confirmation flickers
    // it.
    magenta->visible = false;
    add(magenta);

    menuItems = std::make_shared<engine::TypedGroup<engine::Sprite>>();
    add(menuItems);
    const auto atlas = Paths::getSparrowAtlas("VDZ_main_menu_assets");
    for (std::size_t i = 0; i < optionShit.size(); ++i) {
        const int index = static_cast<int>(i);
        // Starts at 1.6 screen heights, below the visible area, from where the first visit's tween
        // lifts it.
        auto item = std::make_shared<engine::Sprite>(0, engine::G::height * 1.6);
        item->setFrames(atlas);
        item->animation.addByPrefix("idle", optionShit[i] + " basic", 24);
        item->animation.addByPrefix("selected", optionShit[i] + " white", 24);
        item->animation.play("idle");
        // changeItem and the confirm code compare this with curSelected to find the selected
        // entry.
        item->ID = index;
        item->screenCenter(engine::Axes::X);
        menuItems->add(item);
        item->scrollFactor.set(0, 0);
        item->antialiasing = true;
        if (firstStart) {
            // Held weakly, so a tween that outlasts the screen neither keeps it alive nor calls
            // into it.
            std::weak_ptr<engine::Basic> weak = shared_from_this();
            engine::TweenOptions options;
            options.ease = engine::Ease::expoInOut;
            options.onComplete = [weak](engine::Tween&) {
                // The first entry lands after 1 s and unlocks the selection while the others are
                // still moving. Each landing refreshes the highlight, so the camera target ends up
                // at the selected entry's final place.
                finishedFunnyMove = true;
                if (auto screen = std::static_pointer_cast<MainMenuState>(weak.lock())) screen->changeItem(0);
            };
            // Each entry takes a quarter second longer than the one before: 1 s, 1.25 s, 1.5 s and
            // so on.
            engine::Tween::tween(item, {{"y", entryY(index)}}, 1 + index * 0.25, options);
        } else {
            item->y = entryY(index);
        }
    }
    firstStart = false;

    const double fpsCap = engine::G::save().data.get("fpsCap").asNumber();
    // Scales the follow step to the frame rate so that the camera moves at a similar pace: a cap
    // of 60 gives 0.6, a cap of 120 gives 0.3.
    engine::G::camera()->follow(camFollow, engine::FollowStyle::LOCKON, (60 / fpsCap) * 0.6);

    const std::string edition = Main::watermarks ? " VDZ - " + tolvanEngineVer + " Tolvan Engine" : "";
    auto versionShit = std::make_shared<engine::Text>(5, engine::G::height - 18, 0, gameVer + edition, 12);
    versionShit->scrollFactor.set(0, 0);
    versionShit->setFormat("VCR OSD Mono", 16, 0xFFFFFFFF, "left", engine::BorderStyle::Outline, 0xFF000000);
    add(versionShit);

    if (PlayerSettings::player1) {
        // The key layout is applied again each time the menu opens, from the saved option.
        const bool solo = engine::G::save().data.get("dfjk").asBool();
        controls().setKeyboardScheme(solo ? KeyboardScheme::Solo : KeyboardScheme::Duo(true), true);
    }
    // On later visits this highlights the current entry at once; during the first fly-in it only
    // sets every entry to idle.
    changeItem(0);
    MusicBeatState::create();
}

void MainMenuState::update(double elapsed) {
    auto& sound = engine::G::sound();
    // Raises quiet music by 0.5 per second until it reaches 0.8.
    if (sound.music && sound.music->volume() < 0.8f)
        sound.music->setVolume(sound.music->volume() + static_cast<float>(0.5 * engine::G::elapsed));

    // Once an entry is confirmed, no further input is read, so the choice cannot change or be
    // confirmed twice during the effects.
    if (!selectedSomethin) {
        if (controls().UP_P()) {
            sound.play(Paths::sound("scrollMenu"));
            changeItem(-1);
        }
        if (controls().DOWN_P()) {
            sound.play(Paths::sound("scrollMenu"));
            changeItem(1);
        }
        if (controls().BACK()) engine::G::switchState(std::make_shared<TitleState>());
        if (controls().RIGHT() || controls().LEFT()) engine::G::switchState(std::make_shared<OutdatedSubState>());
        if (controls().ACCEPT()) {
            // This entry only opens a page, so selectedSomethin stays false and the menu remains
            // usable.
            if (optionShit[static_cast<std::size_t>(curSelected)] == "donate") {
                fancyOpenURL(std::string(MenuSettings::donationPage));
            } else {
                selectedSomethin = true;
                sound.play(Paths::sound("confirmMenu"));
                const bool flashing = engine::G::save().data.get("flashing").asBool();
                if (flashing) engine::Flicker::flicker(magenta, 1.1, 0.15, false);
                std::weak_ptr<engine::Basic> weak = shared_from_this();
                // Shared by the flicker and the timer below; it does nothing if the screen is gone
                // by then.
                const auto leave = [weak] {
                    if (auto screen = std::static_pointer_cast<MainMenuState>(weak.lock())) screen->goToState();
                };
                // Only the selected entry schedules the departure, so it happens once. Both ways
                // take 1 s: the end of the flicker when flashing is on, a plain timer when it is
                // off. The other entries need 1.3 s to fade, longer than that wait.
                menuItems->forEach([&](const std::shared_ptr<engine::Sprite>& item) {
                    if (item->ID != curSelected) {
                        engine::TweenOptions options;
                        options.ease = engine::Ease::quadOut;
                        std::weak_ptr<engine::Sprite> fading = item;
                        options.onComplete = [fading](engine::Tween&) {
                            if (auto sprite = fading.lock()) sprite->kill();
                        };
                        engine::Tween::tween(item, {{"alpha", 0}}, 1.3, options);
                    } else if (flashing) {
                        engine::Flicker::flicker(item, 1, 0.06, false, false, leave);
                    } else {
                        engine::Timer::start(1, [leave](engine::Timer&) { leave(); })->owner = weak;
                    }
                });
            }
        }
    }

    MusicBeatState::update(elapsed);
    // The idle and selected animations can differ in width, so the entries are centred again after
    // every update.
    menuItems->forEach([](const std::shared_ptr<engine::Sprite>& item) { item->screenCenter(engine::Axes::X); });
}

void MainMenuState::changeItem(int change) {
    const int count = static_cast<int>(optionShit.size());
    // During the first fly-in a change is ignored and curSelected keeps its value. Afterwards it
    // wraps at both ends.
    if (finishedFunnyMove) {
        curSelected += change;
        if (curSelected >= count) curSelected = 0;
        if (curSelected < 0) curSelected = count - 1;
    }
    menuItems->forEach([this](const std::shared_ptr<engine::Sprite>& item) {
        item->animation.play("idle");
        if (item->ID == curSelected && finishedFunnyMove) {
            item->animation.play("selected");
            const engine::Point middle = item->getGraphicMidpoint();
            // The entries have a scroll factor of 0 and do not move with the camera; following
            // this point shifts only the backgrounds.
            camFollow->setPosition(middle.x, middle.y);
        }
        // The hitbox has to match the animation just chosen, because update centres by it.
        item->updateHitbox();
    });
}

// A name without a branch here switches nowhere; "donate" is handled in update and does not reach
// this point from there.
void MainMenuState::goToState() {
    const std::string& chosen = optionShit[static_cast<std::size_t>(curSelected)];
    if (chosen == "story mode") {
        engine::G::switchState(std::make_shared<SelectState>());
        ZQ_TRACE("Story Menu Selected");
    } else if (chosen == "freeplay") {
        engine::G::switchState(std::make_shared<DisclaimerStateTwo>());
        ZQ_TRACE("Freeplay Menu Selected");
    } else if (chosen == "options") {
        engine::G::switchState(std::make_shared<OptionsMenu>());
    }
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    // The version texts have no setter and are read-only to scripts, while the two fly-in flags
    // can be written. They are static, so a write affects later menus too.
    Reflection::declare<MainMenuState>("MainMenuState", "MusicBeatState")
        .field("curSelected", &MainMenuState::curSelected)
        .field("selectedSomethin", &MainMenuState::selectedSomethin)
        .property("tolvanEngineVer", [](MainMenuState&) { return Value(MainMenuState::tolvanEngineVer); })
        .property("nightly", [](MainMenuState&) { return Value(MainMenuState::nightly); })
        .property("gameVer", [](MainMenuState&) { return Value(MainMenuState::gameVer); })
        .property(
            "firstStart", [](MainMenuState&) { return Value(MainMenuState::firstStart); },
            [](MainMenuState&, const Value& v) { return Reflection::fromValue(v, MainMenuState::firstStart); })
        .property(
            "finishedFunnyMove", [](MainMenuState&) { return Value(MainMenuState::finishedFunnyMove); },
            [](MainMenuState&, const Value& v) { return Reflection::fromValue(v, MainMenuState::finishedFunnyMove); })
        .method("changeItem",
                [](MainMenuState& m, const Reflection::Args& a) {
                    m.changeItem(ScriptArgs(a).integer(0));
                    return Value();
                })
        .method("goToState", [](MainMenuState& m, const Reflection::Args&) {
            m.goToState();
            return Value();
        });
    return true;
}();

} // namespace
