/*
 * Runs the options screen as a two-level list that shares one row group and one cursor. isCat
 * tells which level is open: while it is false curSelected indexes options, otherwise the entries
 * of currentSelectedCat. An update handles Back, then cursor moves, then Left and Right, then
 * Accept, so a later step sees what an earlier one changed, and it ends by flushing the save. A
 * null from selectedEntry() means the category list is showing, which sends Left and Right to the
 * offset and makes Accept open a category.
 */
#include "options/OptionsMenu.h"

#include "frame/Paths.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "options/AccuracyDOption.h"
#include "options/AccuracyOption.h"
#include "options/BotPlay.h"
#include "options/CpuStrums.h"
#include "options/CustomizeGameplay.h"
#include "options/DFJKOption.h"
#include "options/DistractionsAndEffectsOption.h"
#include "options/DownscrollOption.h"
#include "options/FPSCapOption.h"
#include "options/FPSOption.h"
#include "options/FlashingLightsOption.h"
#include "options/GhostTapOption.h"
#include "options/HelpLine.h"
#include "options/Judgement.h"
#include "options/NPSDisplayOption.h"
#include "options/OptionRows.h"
#include "options/RainbowFPSOption.h"
#include "options/ReplayOption.h"
#include "options/ResetButtonOption.h"
#include "options/ScrollSpeedOption.h"
#include "options/SongPositionOption.h"
#include "options/WatermarkOption.h"
#include "play/HelperFunctions.h"

#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sprite.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Save.h"
#include "engine/render/Text.h"

OptionsMenu::OptionsMenu() {
    // The order here is the row order. make() computes the row texts at once, from the save among
    // others, so the settings must be loaded before the screen is constructed.
    options.emplace_back(
        "Gameplay",
        OptionCategory::Options{
            Option::make<DFJKOption>(),
            Option::make<DownscrollOption>("Change the layout of the strumline."),
            Option::make<GhostTapOption>("Ghost Tapping is when you tap a direction and it doesn't give you a miss."),
            Option::make<Judgement>("Customize your Hit Timings (LEFT or RIGHT)"),
            Option::make<FPSCapOption>("Cap your FPS"),
            Option::make<ScrollSpeedOption>("Change your scroll speed (1 = Chart dependent)"),
            Option::make<AccuracyDOption>(
                "Change how accuracy is calculated. (Accurate = Simple, Complex = Milisecond Based)"),
            Option::make<ResetButtonOption>("Toggle pressing R to gameover."),
            Option::make<CustomizeGameplay>("Drag'n'Drop Gameplay Modules around to your preference"),
        });
    options.emplace_back(
        "Appearance",
        OptionCategory::Options{
            Option::make<DistractionsAndEffectsOption>("Toggle stage distractions that can hinder your gameplay."),
            Option::make<RainbowFPSOption>("Make the FPS Counter Rainbow"),
            Option::make<AccuracyOption>("Display accuracy information."),
            Option::make<NPSDisplayOption>("Shows your current Notes Per Second."),
            Option::make<SongPositionOption>("Show the songs current position (as a bar)"),
            Option::make<CpuStrums>("CPU's strumline lights up when a note hits it."),
        });
    options.emplace_back(
        "Misc",
        OptionCategory::Options{
            Option::make<FPSOption>("Toggle the FPS Counter"),
            Option::make<ReplayOption>("View replays"),
            Option::make<FlashingLightsOption>("Toggle flashing lights that can cause epileptic seizures and strain."),
            Option::make<WatermarkOption>("Enable and disable all watermarks from the engine."),
            Option::make<BotPlay>("Showcase your charts and mods with autoplay."),
        });
}

// Covers a screen that goes away without destroy(); the check leaves a newer screen's pointer
// alone.
OptionsMenu::~OptionsMenu() {
    if (instance == this) instance = nullptr;
}

void OptionsMenu::destroy() {
    // A newer screen may already have registered itself; its pointer and bottom line must survive
    // the old one's end.
    if (instance == this) {
        instance = nullptr;
        versionShit.reset();
    }
    MusicBeatState::destroy();
}

// Only the text is shortened: a stored 0.30000000000000004, from three steps of 0.1, reads 0.3.
std::string OptionsMenu::offsetLine() const {
    const double offset = engine::G::save().data.get("offset").asNumber();
    return "Offset (Left, Right, Shift for slow): " + engine::numberToText(HelperFunctions::truncateFloat(offset, 2)) +
        " - Description - " + currentDescription;
}

// Needs a selected entry that accepts values: there is no null check, and the base getValue()
// throws.
std::string OptionsMenu::valueLine() const {
    return selectedEntry()->getValue() + " - Description - " + currentDescription;
}

std::vector<std::string> OptionsMenu::categoryNames() const {
    std::vector<std::string> names;
    for (const OptionCategory& category : options) names.push_back(category.getName());
    return names;
}

// curSelected is not range-checked here, so it has to be reset whenever another list of rows is
// shown.
Option* OptionsMenu::selectedEntry() const {
    if (!isCat || !currentSelectedCat) return nullptr;
    return currentSelectedCat->getOptions()[static_cast<std::size_t>(curSelected)].get();
}

void OptionsMenu::create() {
    instance = this;
    add(OptionRows::backdrop());

    grpControls = std::make_shared<engine::TypedGroup<Alphabet>>();
    add(grpControls);
    OptionRows::list(*grpControls, categoryNames());

    currentDescription = "none";
    versionShit = HelpLine::text(engine::G::height + 40, offsetLine());
    // The band is made from the text, so the text comes first; the band is added first to be drawn
    // behind it.
    blackBorder = HelpLine::band(*versionShit);
    add(blackBorder);
    add(versionShit);
    HelpLine::springUp(versionShit, blackBorder);

    MusicBeatState::create();
}

void OptionsMenu::update(double elapsed) {
    MusicBeatState::update(elapsed);

    if (acceptInput) {
        Controls& input = controls();
        const engine::Keyboard& keys = engine::G::keys();
        using engine::Key;

        if (input.BACK() && !isCat) {
            engine::G::switchState(std::make_shared<MainMenuState>());
        } else if (input.BACK()) {
            isCat = false;
            OptionRows::list(*grpControls, categoryNames());
            // The cursor returns to 0 because an entry index such as 8 would lie past the three
            // categories.
            curSelected = 0;
        }
        if (input.UP_P()) changeSelection(-1);
        if (input.DOWN_P()) changeSelection(1);

        // Fetched after Back and the cursor moves, so the rest of the update acts on the row now
        // selected.
        Option* entry = selectedEntry();
        const bool shift = keys.pressed(Key::SHIFT);
        if (entry && entry->getAccept()) {
            // With both keys down, Right is applied and then Left. The results are ignored because
            // the value text is rebuilt below anyway.
            if (shift) {
                if (keys.pressed(Key::RIGHT)) entry->right();
                if (keys.pressed(Key::LEFT)) entry->left();
            } else {
                if (keys.justPressed(Key::RIGHT)) entry->right();
                if (keys.justPressed(Key::LEFT)) entry->left();
            }
        } else {
            engine::Dynamic& data = engine::G::save().data;
            const double offset = data.get("offset").asNumber();
            // Without Shift, holding a key for 10 updates moves the offset by about 1; Right wins
            // if both are down.
            const bool right = shift ? keys.justPressed(Key::RIGHT) : keys.pressed(Key::RIGHT);
            const bool left = shift ? keys.justPressed(Key::LEFT) : keys.pressed(Key::LEFT);
            if (right)
                data.set("offset", offset + 0.1);
            else if (left)
                data.set("offset", offset - 0.1);
        }
        // Set after the steps above, so with an entry selected the line shows the changed value or
        // offset in the same update.
        if (entry) versionShit->setText(entry->getAccept() ? valueLine() : offsetLine());

        if (input.RESET()) engine::G::save().data.set("offset", 0);

        if (input.ACCEPT()) {
            if (entry) {
                if (entry->press()) {
                    // The new row takes the old one's slot, so the row order stays.
                    grpControls->remove(grpControls->members[static_cast<std::size_t>(curSelected)]);
                    grpControls->add(OptionRows::row(static_cast<std::size_t>(curSelected), entry->getDisplay()));
                }
            } else {
                // Points into the options vector, so no category may be added or removed while it
                // is in use. curSelected is still the category index here and is reset only after
                // the entries are listed.
                currentSelectedCat = &options[static_cast<std::size_t>(curSelected)];
                isCat = true;
                std::vector<std::string> texts;
                for (const auto& option : currentSelectedCat->getOptions()) texts.push_back(option->getDisplay());
                OptionRows::list(*grpControls, texts);
                curSelected = 0;
            }
        }
    }

    // Stands outside the input check, so changes made while acceptInput is false are written too.
    engine::G::save().flush();
}

// A change of 0 leaves the cursor in place but still plays the sound and refreshes the bottom line
// and the rows.
void OptionsMenu::changeSelection(int change) {
    OptionRows::step(curSelected, change, grpControls->length());

    Option* entry = selectedEntry();
    currentDescription = entry ? entry->getDescription() : "Please select a category";
    versionShit->setText(entry && entry->getAccept() ? valueLine() : offsetLine());

    OptionRows::highlight(*grpControls, curSelected);
}
