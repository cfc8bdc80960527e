// The menus between the title and the story menus against their views: the main menu with each
// entry selected, the credits through the logo's rocking, the game select with each game in
// every order of arrival, both notices, and the alternate pause screen with each button
// selected.
#include "ScreenFixture.h"
#include "menus/Alphabet.h"
#include "menus/DisclaimerState.h"
#include "menus/DisclaimerStateTwo.h"
#include "menus/GitarooPause.h"
#include "menus/SelectState.h"

#include "engine/core/Graphic.h"

namespace {

using screenfit::named;
using screenfit::Shown;

class MenuFit : public ScreenFixture {};

TEST_F(MenuFit, MainMenuEachEntrySelected) {
    open("main-menu");
    startAt<MainMenuState>();
    auto* menu = screenAs<MainMenuState>();
    ASSERT_TRUE(menu);
    runFor(2); // the entries have slid in
    const auto& entries = menu->menuItems->members;
    // The menu opens on entry 0 and DOWN at the end of the loop moves on by one, so the index
    // names the selected entry.
    for (std::size_t selected = 0; selected < entries.size(); ++selected) {
        runFor(1); // the camera has eased onto the entry
        const std::string moment = "entry " + std::to_string(selected) + " selected";
        auto shown = check(moment);
        for (const auto& entry : entries) report->showsWhole(shown, entry.get(), "entry", moment);
        // Found by the start of its text, because the names of long texts are shortened. Its cut
        // at the bottom edge is listed in layoutsOwnMisfits.
        const auto footer = named(shown, "text \"0.2.7.1");
        ASSERT_EQ(footer.size(), 1u);
        report->showsWhole(shown, footer[0]->object, footer[0]->name, moment);
        for (std::size_t a = 0; a < entries.size(); ++a) {
            report->apart(shown, entries[a].get(), footer[0]->object, moment);
            // Starting at a + 1 compares each pair once and no entry with itself.
            for (std::size_t b = a + 1; b < entries.size(); ++b)
                report->apart(shown, entries[a].get(), entries[b].get(), moment);
        }
        picture(moment);
        press(engine::Key::DOWN);
    }
}

TEST_F(MenuFit, CreditsLogoRocksClearOfTheMessage) {
    open("credits");
    startAt<OutdatedSubState>();
    ASSERT_TRUE(screenAs<OutdatedSubState>());
    std::shared_ptr<engine::Sprite> logo;
    // The logo has no member of its own to reach it by, so it is picked out by its graphic's key.
    // Members that are not sprites, or have no graphic yet, are passed over.
    for (const auto& member : runner->screen()->members)
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(member))
            if (sprite->graphic() && sprite->graphic()->key().find("quillopLogo") != std::string::npos) logo = sprite;
    ASSERT_TRUE(logo);
    // The entries in messages point into this list, so it must stay alive while they are read. The
    // message pointer taken from them is to the screen's own object and serves for the later
    // checks as well.
    const auto first = screenfit::shownObjects(*runner->screen());
    const auto messages = named(first, "text \"Thanks for downloading");
    ASSERT_EQ(messages.size(), 1u);
    const engine::Basic* message = messages[0]->object;
    // The rocking's ends and its middle.
    for (double angle : {-10.0, 0.0, 10.0}) {
        // The angle is set directly, so the ends of the swing are met exactly instead of by
        // timing.
        logo->angle = angle;
        const std::string moment = "logo at " + std::to_string(int(angle)) + " degrees";
        const auto shown = check(moment);
        report->showsWhole(shown, logo.get(), "logo", moment);
        report->apart(shown, logo.get(), message, moment);
    }
    // The loop leaves the logo at 10 degrees; the picture shows the other end.
    logo->angle = -10;
    picture("logo rocked");
}

TEST_F(MenuFit, GameSelectCaptionsClearOfTheHeadingInEveryOrder) {
    open("game-select");
    startAt<SelectState>();
    auto* select = screenAs<SelectState>();
    ASSERT_TRUE(select);
    // Right through all four and back, then Left through all four and back: each game arrives
    // from both neighbours.
    const std::vector<int> keys = {engine::Key::RIGHT, engine::Key::RIGHT, engine::Key::RIGHT, engine::Key::RIGHT,
                                   engine::Key::LEFT,  engine::Key::LEFT,  engine::Key::LEFT,  engine::Key::LEFT,
                                   engine::Key::LEFT,  engine::Key::RIGHT};
    std::string from = "start";
    // Eleven checks for ten keys: one before the first press and one after each. The break below
    // ends the last round before keys[10] would be read.
    for (std::size_t step = 0; step <= keys.size(); ++step) {
        const std::string game = select->menuItems[static_cast<std::size_t>(select->curSelected)];
        const std::string moment = game + " from " + from;
        auto shown = check(moment);
        const auto heading = named(shown, "letters \"SELECT GAME\"");
        ASSERT_EQ(heading.size(), 1u);
        report->showsWhole(shown, select->remixCharacter.get(), "picture", moment);
        report->showsWhole(shown, select->txtOptionTitle.get(), "title", moment);
        report->apart(shown, heading[0]->object, select->remixCharacter.get(), moment);
        report->apart(shown, heading[0]->object, select->txtOptionTitle.get(), moment);
        // The start and the first three RIGHT presses show the four games once each, so the later
        // rounds would repeat pictures.
        if (step < 4) picture(game);
        if (step == keys.size()) break;
        // Kept before the press, while game is still the one being left; the next moment then
        // reads like "B from A".
        from = game;
        press(keys[step]);
    }
}

TEST_F(MenuFit, NoticesShowWhole) {
    open("notices");
    startAt<DisclaimerState>();
    runFor(2.5);
    auto shown = check("story notice");
    // Makes sure the notice is really up, since an empty screen would have nothing to report.
    ASSERT_EQ(named(shown, "text \"DISCLAIMER:").size(), 1u);
    picture("story");
    runner->game().switchState(std::make_shared<DisclaimerStateTwo>());
    runFor(2.5);
    // Both notices begin with the same word, so the list must be taken again after the switch; the
    // old one would still match.
    shown = check("free play notice");
    ASSERT_EQ(named(shown, "text \"DISCLAIMER:").size(), 1u);
    picture("free-play");
}

TEST_F(MenuFit, AlternatePauseEachButtonSelected) {
    open("alternate-pause");
    startAt<GitarooPause>();
    auto* pause = screenAs<GitarooPause>();
    ASSERT_TRUE(pause);
    // The screen opens with replay selected, and the LEFT at the end of the first round moves to
    // cancel.
    for (const char* selected : {"replay", "cancel"}) {
        const std::string moment = std::string(selected) + " selected";
        auto shown = check(moment);
        for (const engine::Sprite* button : {pause->replayButton.get(), pause->cancelButton.get()}) {
            report->showsWhole(shown, button, "button", moment);
            // The width is measured as shown on the view, so scaling counts. The suffix tells the
            // two buttons apart in the report even if their names are alike.
            for (const Shown* s : screenfit::entriesOf(shown, button))
                if (s->bounds.right - s->bounds.left > 384.5)
                    report->misfit(moment, s->name + (button == pause->replayButton.get() ? " replay" : " cancel"),
                                   "wider than the buttons' spacing", std::to_string(s->bounds.right - s->bounds.left));
        }
        report->apart(shown, pause->replayButton.get(), pause->cancelButton.get(), moment);
        // The dancer is looked up by graphic name and must stay clear of both buttons, whichever
        // is selected.
        for (const Shown* dancer : named(shown, "pauseAlt/bfLol")) {
            report->apart(shown, dancer->object, pause->replayButton.get(), moment);
            report->apart(shown, dancer->object, pause->cancelButton.get(), moment);
        }
        picture(moment);
        press(engine::Key::LEFT);
    }
}

} // namespace
