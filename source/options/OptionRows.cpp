/*
 * Builds and moves the letter rows: list() fills the group, step() moves the cursor index and
 * highlight() then re-aims the rows around it. The group and the cursor belong to the caller;
 * nothing is kept here between calls.
 */
#include "options/OptionRows.h"

#include "frame/Paths.h"
#include "menus/Alphabet.h"

#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/media/SoundFrontEnd.h"

std::shared_ptr<engine::Sprite> OptionRows::backdrop() {
    auto menuBG = std::make_shared<engine::Sprite>(0, 0, Paths::image("menuDesat"));
    menuBG->color = 0xEA71FD;
    menuBG->setGraphicSize(static_cast<int>(menuBG->width * 1.1));
    menuBG->updateHitbox();
    menuBG->screenCenter();
    menuBG->antialiasing = true;
    return menuBG;
}

std::shared_ptr<Alphabet> OptionRows::row(std::size_t index, const std::string& text) {
    // Slot 0 sits at y 30, slot 2 at 30 + 140 = 170.
    auto row = std::make_shared<Alphabet>(0, 30 + 70 * static_cast<double>(index), text, true, false);
    row->isMenuItem = true;
    return row;
}

void OptionRows::list(engine::TypedGroup<Alphabet>& rows, const std::vector<std::string>& texts) {
    rows.clear();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto added = row(i, texts[i]);
        added->targetY = static_cast<double>(i);
        rows.add(added);
    }
}

void OptionRows::step(int& selected, int change, std::size_t count) {
    engine::G::sound().play(Paths::sound("scrollMenu"), 0.4f);
    selected += change;
    // With 9 rows, 8 + 1 gives 9 and wraps to 0, and 0 - 1 wraps to 8.
    if (selected < 0) selected = static_cast<int>(count) - 1;
    if (selected >= static_cast<int>(count)) selected = 0;
}

void OptionRows::highlight(engine::TypedGroup<Alphabet>& rows, int selected) {
    int i = 0;
    for (const auto& row : rows.members) {
        // Empty slots take no number, so targets stay consecutive: with row 2 selected, four rows
        // get -2, -1, 0, 1.
        if (!row) continue;
        row->targetY = i - selected;
        row->alpha = row->targetY == 0 ? 1.0 : 0.6;
        ++i;
    }
}
