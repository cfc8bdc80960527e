// Free play with its first and its last song selected, and the character select with each
// character selected, against their views once the rows and the camera have settled.
#include "ScreenFixture.h"
#include "characters/HealthIcon.h"
#include "menus/Alphabet.h"
#include "menus/CharacterState.h"
#include "menus/FreeplayState.h"
#include "menus/MenuList.h"
#include "menus/SelectSprite.h"

namespace {

class FreeplayFit : public ScreenFixture {};

TEST_F(FreeplayFit, FirstAndLastRowsSelected) {
    open("free-play");
    startAt<FreeplayState>();
    auto* list = screenAs<FreeplayState>();
    ASSERT_TRUE(list);
    // The order matters: the list opens on its first row, and one UP from there wraps round to the
    // last.
    for (const char* row : {"first", "last"}) {
        if (std::string(row) == "last") press(engine::Key::UP);
        runFor(1.5);
        // Presses RIGHT until the wanted difficulty shows, whatever the list starts on. The first
        // row ends at 2 and the last row begins at 0, so this counts on RIGHT wrapping round;
        // without that the loop would not end.
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            while (list->curDifficulty != difficulty) press(engine::Key::RIGHT);
            const std::string moment = std::string(row) + " row difficulty " + std::to_string(difficulty);
            auto shown = check(moment);
            const MenuList& songs = *list->grpSongs;
            // The row can be null, so it is asserted before its pointer is used.
            const auto selected = songs.row(static_cast<std::size_t>(list->curSelected));
            ASSERT_TRUE(selected);
            report->showsWhole(shown, selected.get(), "selected row", moment);
            report->showsWhole(shown, list->scoreText.get(), "score", moment);
            report->showsWhole(shown, list->diffText.get(), "difficulty", moment);
            report->apart(shown, list->scoreText.get(), list->diffText.get(), moment);
            // The unselected rows must keep clear of the two texts as well. Indices that have no
            // row are skipped.
            for (std::size_t i = 0; i < songs.length(); ++i)
                if (const auto song = songs.row(i)) {
                    report->apart(shown, song.get(), list->scoreText.get(), moment);
                    report->apart(shown, song.get(), list->diffText.get(), moment);
                }
            const auto icon = songs.companion(static_cast<std::size_t>(list->curSelected));
            report->showsWhole(shown, icon.get(), "selected icon", moment);
            report->apart(shown, icon.get(), selected.get(), moment);
            // The picture is taken at one difficulty, which gives one for each row instead of
            // three.
            if (difficulty == 1) picture(std::string(row) + " row");
        }
    }
}

TEST_F(FreeplayFit, CharacterSelectEachCharacter) {
    open("character-select");
    startAt<CharacterState>();
    auto* select = screenAs<CharacterState>();
    ASSERT_TRUE(select);
    // The index doubles as the selection: the screen opens on character 0 and each RIGHT at the
    // end of the loop moves on by one. menuItems and the boyfriends group must therefore keep the
    // same order.
    for (std::size_t i = 0; i < select->menuItems.size(); ++i) {
        runFor(1.5); // the camera glide has ended
        const std::string moment = select->menuItems[i] + " selected";
        auto shown = check(moment);
        const auto heading = screenfit::named(shown, "letters \"CHARACTER SELECT\"");
        // The comparisons below use heading[0], so a missing or doubled heading has to stop the
        // test here.
        ASSERT_EQ(heading.size(), 1u);
        const auto& sprite = select->boyfriends->members[i];
        report->showsWhole(shown, sprite.get(), "character", moment);
        report->showsWhole(shown, select->txtOptionTitle.get(), "top-right text", moment);
        report->apart(shown, sprite.get(), heading[0]->object, moment);
        report->apart(shown, select->txtOptionTitle.get(), heading[0]->object, moment);
        // The arrows are found by their graphic's name, and each one found is held against the
        // selected character.
        for (const auto& arrows : screenfit::named(shown, "gameSelect/arrowsz"))
            report->apart(shown, sprite.get(), arrows->object, moment);
        picture(moment);
        press(engine::Key::RIGHT);
    }
}

} // namespace
