// Both story menus against their view, for each week at each difficulty once the titles have
// glided to their places: the menu characters stand inside the coloured band, the week title
// above the selected one stays hidden under the band, and the difficulty selector, the texts
// and the titles keep apart.
#include "ScreenFixture.h"
#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"
#include "menus/StoryMenuScreen.h"
#include "menus/StoryMenuState.h"
#include "menus/StoryMenuState1.h"

#include "engine/render/Text.h"

namespace {

using screenfit::Shown;

// Opens a story menu, walks the selection down through its weeks and through the three
// difficulties of each, and reports drawn objects that leave the band or run into each other.
// everyWeek drives the menu with key presses, checkWeek measures one settled moment, and
// cheerInBand steps the centre character through its cheer. The band runs from y 56 to y 456 with
// half a pixel of tolerance, so a top edge at 55.6 passes and one at 55.4 is reported.
constexpr double kBandTop = 56, kBandBottom = 456;

class StoryMenuFit : public ScreenFixture {
protected:
    // The centre character's cheer, every frame, inside the band as its idle is.
    void cheerInBand(StoryMenuScreen& menu, const std::string& cheer, const std::string& moment) {
        MenuCharacter& centre = *menu.grpWeekCharacters->members[1];
        // The idle's name is kept so that it can be played again at the end; otherwise the checks
        // of the next difficulty would measure the cheer.
        const std::string idle = centre.animation.name();
        // Played once before the loop so that curAnim() is already the cheer when its frames are
        // counted.
        centre.animation.play(cheer, true);
        for (int f = 0; f < centre.animation.curAnim()->numFrames(); ++f) {
            // Jumps straight to frame f, so the frames are measured without running the clock.
            centre.animation.play(cheer, true, false, f);
            const auto shown = screenfit::shownObjects(menu);
            for (const Shown* s : screenfit::entriesOf(shown, &centre))
                if (s->bounds.top < kBandTop - 0.5 || s->bounds.bottom > kBandBottom + 0.5)
                    report->misfit(moment, "centre character's cheer", "outside the band",
                                   "frame " + std::to_string(f) + " " + testgame::describe(s->bounds));
        }
        centre.animation.play(idle, true);
    }

    void everyWeek(const std::string& screen, const std::string& cheer) {
        open(screen);
        auto* menu = dynamic_cast<StoryMenuScreen*>(runner->screen());
        ASSERT_TRUE(menu);
        const int weeks = static_cast<int>(menu->weekData.size());
        // The week number is only counted here while the menu moves by one DOWN per turn, so the
        // labels match when the menu opens on its first week.
        for (int week = 0; week < weeks; ++week) {
            // After a week ends on hard, RIGHT has to wrap round to easy, or the wait below would
            // not end.
            for (int difficulty = 0; difficulty < 3; ++difficulty) {
                while (menu->curDifficulty != difficulty) press(engine::Key::RIGHT);
                runFor(1.5); // the titles and the label have settled
                const char* names[] = {"easy", "normal", "hard"};
                const std::string moment = "week " + std::to_string(week) + " " + names[difficulty];
                checkWeek(*menu, moment);
                if (difficulty == 1) {
                    picture("week " + std::to_string(week));
                    cheerInBand(*menu, cheer, moment);
                }
            }
            press(engine::Key::DOWN);
        }
    }

    void checkWeek(StoryMenuScreen& menu, const std::string& moment) {
        auto shown = check(moment);
        // Read by member index, so the group may hold at most three characters.
        const char* slots[] = {"left character", "centre character", "right character"};
        for (std::size_t i = 0; i < menu.grpWeekCharacters->members.size(); ++i)
            for (const Shown* s : screenfit::entriesOf(shown, menu.grpWeekCharacters->members[i].get())) {
                const auto& b = s->bounds;
                if (b.top < kBandTop - 0.5 || b.bottom > kBandBottom + 0.5 || b.left < -0.5 || b.right > 1280.5)
                    report->misfit(moment, slots[i], "outside the band", testgame::describe(b));
            }
        for (const auto& title : menu.grpWeekText->members) {
            // Rounded to a whole place relative to the selection: 0 is the selected title, -1 the
            // one above it.
            const int place = static_cast<int>(std::lround(title->targetY));
            for (const auto& member : title->members())
                for (const Shown* s : screenfit::entriesOf(shown, member.get())) {
                    // The title above the selected one rests behind the band (drawn over it).
                    if (place == -1 && s->bounds.bottom > kBandBottom + 0.5)
                        report->misfit(moment, "title above the selected one", "shows under the band",
                                       testgame::describe(s->bounds));
                    if (place == 0) {
                        report->apart(shown, member.get(), menu.txtTracklist.get(), moment);
                        report->apart(shown, member.get(), menu.leftArrow.get(), moment);
                    }
                }
        }
        report->showsWhole(shown, menu.sprDifficulty.get(), "difficulty", moment);
        report->apart(shown, menu.sprDifficulty.get(), menu.leftArrow.get(), moment);
        report->apart(shown, menu.sprDifficulty.get(), menu.rightArrow.get(), moment);
        report->apart(shown, menu.txtTracklist.get(), menu.leftArrow.get(), moment);
        report->apart(shown, menu.scoreText.get(), menu.txtWeekTitle.get(), moment);
        // A week without a name draws no text, so there is nothing to measure.
        if (!menu.txtWeekTitle->text().empty()) report->showsWhole(shown, menu.txtWeekTitle.get(), "week name", moment);
        report->showsWhole(shown, menu.txtTracklist.get(), "tracks", moment);
    }
};

TEST_F(StoryMenuFit, BaseMenuEveryWeekAndDifficulty) {
    startAt<StoryMenuState>();
    everyWeek("story-menu", "quillopConfirm");
}

TEST_F(StoryMenuFit, CrossoverMenuEveryWeekAndDifficulty) {
    startAt<StoryMenuState1>();
    // The two menus' centre characters cheer under different animation names, so each test passes
    // its own.
    everyWeek("crossover-story-menu", "bfConfirm");
}

} // namespace
