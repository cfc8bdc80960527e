/*
 * Runs a game picker in which curSelected indexes two parallel lists, the ids in menuItems and the
 * titles in remixNames. create() completes both lists, builds the labels and sprites, and then
 * calls changeSelection(), which wraps the index and has charCheckLmao() load the matching
 * picture. update() refreshes the title in each frame and, until a game is chosen, handles the
 * keys. A choice sets a flag that shuts off further input and starts a short timer, which makes
 * the switch to the next screen.
 */
#include "menus/SelectState.h"

#include "characters/ScriptArgs.h"
#include "frame/Paths.h"
#include "menus/Alphabet.h"
#include "menus/DisclaimerState.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState1.h"

#include "engine/core/Camera.h"
#include "engine/core/CameraFrontEnd.h"
#include "engine/core/Flicker.h"
#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Timer.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <cctype>

SelectState::SelectState(std::shared_ptr<engine::TransitionData> transIn,
                         std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

void SelectState::create() {
    menuBG = std::make_shared<engine::Sprite>(0, 0, Paths::image("gameSelect/bg"));
    add(menuBG);

    // Each pair feeds both lists, so an id and its title share an index. The header already holds
    // the first game at index 0, and these become 1 to 3; running create() twice on one object
    // would add them again.
    const std::vector<std::pair<std::string, std::string>> more = {
        {"QTR", "QUILLOP THE RHYMER"}, {"QTR2", "QUILLOP THE RHYMER 2"}, {"VSQUILLOP", "VS QUILLOP"}};
    for (const auto& [id, title] : more) {
        menuItems.push_back(id);
        remixNames.push_back(title);
    }

    grpMenuShit = std::make_shared<engine::TypedGroup<Alphabet>>();
    add(grpMenuShit);
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        auto label = std::make_shared<Alphabet>(0, 30 + 70.0 * static_cast<double>(i), menuItems[i], true, false);
        label->screenCenter(engine::Axes::X);
        label->targetY = static_cast<double>(i);
        grpMenuShit->add(label);
    }

    remixCharacter = std::make_shared<engine::Sprite>(0, 0, Paths::image("gameSelect/vdz"));
    remixCharacter->scale.set(0.4, 0.4);
    remixCharacter->updateHitbox();
    remixCharacter->screenCenter();
    remixCharacter->antialiasing = true;
    add(remixCharacter);

    auto heading = std::make_shared<Alphabet>(0, 50, "SELECT GAME", true, false);
    heading->screenCenter(engine::Axes::X);
    add(heading);

    auto arrows = std::make_shared<engine::Sprite>(0, 0, Paths::image("gameSelect/arrowsz"));
    // The order matters: the new size is set first, the hitbox is brought in line with it, and
    // only then can the sprite be centred by its real width and height.
    arrows->setGraphicSize(static_cast<int>(arrows->width * 0.85));
    arrows->updateHitbox();
    arrows->screenCenter();
    arrows->antialiasing = true;
    add(arrows);

    // This text is a filler that the first update() replaces with the selected title.
    txtOptionTitle = std::make_shared<engine::Text>(engine::G::width * 0.7, 10, 0, "dfgdfgdg", 32);
    txtOptionTitle->setFormat("VCR OSD Mono", 32, 0xFFFFFFFF, "right");
    txtOptionTitle->alpha = 0.7;
    add(txtOptionTitle);

    // Has to follow the lists, the labels and remixCharacter, since it uses all of them. It also
    // plays the scroll sound as the screen opens.
    changeSelection(0);

    const auto& list = engine::G::cameras().list;
    if (!list.empty()) cameras = {list.back()};
    MusicBeatState::create();
}

void SelectState::update(double elapsed) {
    std::string title = remixNames[static_cast<std::size_t>(curSelected)];
    // The cast to unsigned char is needed because toupper() is undefined for negative char values.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    txtOptionTitle->setText(title);
    // Worked out again in each frame because the width follows the title; the right margin stays
    // 10 px.
    txtOptionTitle->x = engine::G::width - (txtOptionTitle->width + 10);

    const bool left = controls().LEFT_P();
    const bool right = controls().RIGHT_P();
    const bool accept = controls().ACCEPT();
    if (!alreadySelectedShit) {
        // Left and Right are tested separately, so pressing both in one frame moves there and back
        // and ends on the same game.
        if (left) changeSelection(-1);
        if (right) changeSelection(1);
        const std::string& id = menuItems[static_cast<std::size_t>(curSelected)];
        // The two locked ids are filtered here, so Accept on them does nothing and the player can
        // keep browsing.
        if (accept && id != "VSQUILLOP" && id != "QTR2") {
            alreadySelectedShit = true;
            engine::Flicker::flicker(remixCharacter, 0);
            engine::G::sound().play(Paths::sound("confirmMenu"));
            if (auto label = grpMenuShit->members[static_cast<std::size_t>(curSelected)])
                engine::Flicker::flicker(label, 0);
            // id refers to a string inside this screen's list, so the timer gets a plain bool by
            // value and does not depend on that list when it fires 0.7 s later.
            const bool base = id == "VDZ";
            engine::Timer::start(0.7, [base](engine::Timer&) {
                if (base)
                    engine::G::switchState(std::make_shared<DisclaimerState>());
                else
                    engine::G::switchState(std::make_shared<StoryMenuState1>());
            })->owner = shared_from_this();
        }
        if (controls().BACK()) engine::G::switchState(std::make_shared<MainMenuState>());
    }
    MusicBeatState::update(elapsed);
}

void SelectState::changeSelection(int change) {
    engine::G::sound().play(Paths::sound("scrollMenu"));
    const int count = static_cast<int>(menuItems.size());
    curSelected += change;
    // With four games, 0 - 1 wraps to 3 and 3 + 1 wraps to 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;
    int k = 0;
    grpMenuShit->forEach([&](const std::shared_ptr<Alphabet>& label) {
        label->x = k - curSelected;
        label->alpha = 0;
        ++k;
    });
    charCheckLmao();
}

void SelectState::charCheckLmao() {
    const std::string& id = menuItems[static_cast<std::size_t>(curSelected)];
    // The id doubles as the picture's file name in lower case: "QTR2" loads "gameSelect/qtr2". A
    // new game therefore needs an image named after its id.
    std::string key = id;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    remixCharacter->loadGraphic(Paths::image("gameSelect/" + key));
    // These two pictures are shown at 0.65 of their width and centred: 400 px becomes 260.
    if (id == "VDZ" || id == "QTR") {
        remixCharacter->setGraphicSize(static_cast<int>(remixCharacter->width * 0.65));
        remixCharacter->updateHitbox();
        remixCharacter->screenCenter();
    } else {
        // The other pictures take half their width, so 400 px becomes 200. They are not centred
        // again but keep the sprite's position and are shifted through offset instead.
        remixCharacter->setGraphicSize(static_cast<int>(remixCharacter->width * 0.5));
        remixCharacter->updateHitbox();
        remixCharacter->offset.x -= 80;
        remixCharacter->offset.y -= 90;
    }
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    // Writing curSelected by name skips the wrapping and the picture change of changeSelection().
    // The value must stay a valid index, because update() uses it unchecked, and charCheckLmao()
    // has to be called to show the new picture.
    Reflection::declare<SelectState>("SelectState", "MusicBeatState")
        .field("curSelected", &SelectState::curSelected)
        .field("alreadySelectedShit", &SelectState::alreadySelectedShit)
        .method("changeSelection",
                [](SelectState& s, const Reflection::Args& a) {
                    s.changeSelection(ScriptArgs(a).integer(0));
                    return Value();
                })
        .method("charCheckLmao", [](SelectState& s, const Reflection::Args&) {
            s.charCheckLmao();
            return Value();
        });
    return true;
}();

} // namespace
