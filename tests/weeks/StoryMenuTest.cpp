// The two story menus: week and difficulty wrap, what each week shows, what a chosen week
// writes into the song context, the week score count, locked weeks and the input order.
#include "MenuFixture.h"
#include "frame/Highscore.h"
#include "menus/CharacterState.h"
#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"
#include "menus/StoryMenuState.h"
#include "menus/StoryMenuState1.h"
#include "menus/StoryWeeks.h"

#include "engine/core/Camera.h"
#include "engine/core/CameraFrontEnd.h"
#include "engine/core/Graphic.h"
#include "engine/core/Reflection.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"
#include "engine/media/Key.h"
#include "engine/media/ModOverlay.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <cmath>
#include <fstream>

namespace {

using engine::Key;

class StoryMenu : public MenuFixture {
protected:
    StoryMenu() { gameSetup.recordsSounds = true; }

    // The unlock list and the overlay are static, so a test that changes them would affect the
    // next one. The list goes back to seven open weeks, one for each week of the base menu.
    void TearDown() override {
        StoryMenuState::weekUnlocked = std::vector<bool>(7, true);
        engine::ModOverlay::clear();
        MenuFixture::TearDown();
    }

    // Takes the short key and compares full paths, since that is the form in which the sounds are
    // recorded.
    int soundCount(const std::string& key) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), Paths::sound(key)));
    }

    // Either menu, by its class name.
    std::shared_ptr<StoryMenuScreen> open(bool crossover) {
        // The maker builds the concrete menu while the result is held as the shared
        // StoryMenuScreen, which lets one test body run against both menus.
        if (crossover) return start<StoryMenuScreen>([] { return std::make_shared<StoryMenuState1>(); });
        return start<StoryMenuScreen>([] { return std::make_shared<StoryMenuState>(); });
    }
};

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can hold, hence the step
    // through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The base menu has seven weeks and the crossover menu three, so up from week 0 has to land on 6
// and on 2.
TEST_F(StoryMenu, WeekAndDifficultyWrapAroundInBothMenus) {
    struct Case {
        bool crossover;
        int lastWeek;
    };
    for (const Case c : {Case{false, 6}, Case{true, 2}}) {
        SCOPED_TRACE(c.crossover ? "crossover menu" : "base menu");
        auto menu = open(c.crossover);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->curWeek, 0);
        EXPECT_EQ(menu->curDifficulty, 1);
        press(Key::UP);
        EXPECT_EQ(menu->curWeek, c.lastWeek);
        press(Key::DOWN);
        EXPECT_EQ(menu->curWeek, 0);
        press(Key::LEFT);
        EXPECT_EQ(menu->curDifficulty, 0);
        press(Key::LEFT);
        EXPECT_EQ(menu->curDifficulty, 2) << "left on easy gives hard";
        press(Key::RIGHT);
        EXPECT_EQ(menu->curDifficulty, 0) << "right on hard gives easy";
        EXPECT_EQ(soundCount("scrollMenu"), 2) << "one scroll sound per week change, none for difficulty";
        // The recorded sounds carry over to the second menu, whose count has to start from zero.
        sounds.clear();
    }
}

// Walks down through every week and compares what is shown with the week table, so the test
// follows the table when a week is added or changed.
TEST_F(StoryMenu, EachWeekShowsItsTracksNameAndCharacters) {
    for (const bool crossover : {false, true}) {
        const std::vector<StoryWeek>& weeks = crossover ? StoryWeeks::crossover() : StoryWeeks::base();
        auto menu = open(crossover);
        ASSERT_TRUE(menu);
        for (std::size_t w = 0; w < weeks.size(); ++w) {
            SCOPED_TRACE((crossover ? "crossover week " : "base week ") + std::to_string(w));
            // Week 0 is already shown when the menu opens, so it is checked without a key press.
            if (w > 0) press(Key::DOWN);
            ASSERT_EQ(menu->curWeek, static_cast<int>(w));
            // A blank line follows the heading, then comes one song a line in capitals, and the
            // text ends with a line break. Songs a and b give the lines TRACKS, blank, A and B.
            std::string tracks = "TRACKS\n";
            for (const std::string& song : weeks[w].songs) tracks += "\n" + upper(song);
            EXPECT_EQ(menu->txtTracklist->text(), tracks + "\n");
            EXPECT_EQ(menu->txtWeekTitle->text(), upper(weeks[w].name));
            // The title's right edge stays at 1270 whatever its length, so x has to be worked out
            // again after each change of text.
            EXPECT_DOUBLE_EQ(menu->txtWeekTitle->x + menu->txtWeekTitle->width, 1270);
            for (std::size_t slot = 0; slot < 3; ++slot) {
                const MenuCharacter& character = *menu->grpWeekCharacters->members[slot];
                const std::string& id = weeks[w].characters[slot];
                // The slot's visibility alone is checked for an empty id, because hiding a
                // character leaves its last animation in place.
                EXPECT_EQ(character.visible, !id.empty()) << "slot " << slot;
                if (!id.empty()) {
                    EXPECT_EQ(character.animation.name(), id) << "slot " << slot;
                }
            }
            // The titles stay fully opaque until the first week change.
            for (std::size_t k = 0; k < menu->grpWeekText->members.size(); ++k)
                EXPECT_DOUBLE_EQ(menu->grpWeekText->members[k]->alpha, k == w || w == 0 ? 1.0 : 0.6);
        }
    }
}

// Each combination starts from a reset context and a new menu, so that values written by the
// previous choice cannot make a check pass.
TEST_F(StoryMenu, ChoosingAWeekWritesTheStoryContextForEveryWeekAndDifficulty) {
    const char* suffixes[] = {"-easy", "", "-hard"};
    for (const bool crossover : {false, true}) {
        const std::vector<StoryWeek>& weeks = crossover ? StoryWeeks::crossover() : StoryWeeks::base();
        for (int w = 0; w < static_cast<int>(weeks.size()); ++w) {
            for (int d = 0; d < 3; ++d) {
                SCOPED_TRACE((crossover ? "crossover week " : "base week ") + std::to_string(w) + " difficulty " +
                             std::to_string(d));
                resetContext();
                // A leftover score, so that the check for 0 shows that choosing a week resets it.
                PlayState::campaignScore = 5;
                auto menu = open(crossover);
                ASSERT_TRUE(menu);
                menu->changeWeek(w);
                // Both calls take a change and not a target. The menu opens on difficulty 1, so d
                // - 1 leads from there to d, for example +1 for hard.
                menu->changeDifficulty(d - 1);
                traces.clear();
                // Calls the choice directly instead of pressing Enter, which leaves the key
                // handling to the tests below.
                menu->selectWeek();
                EXPECT_TRUE(menu->selectedWeek);
                EXPECT_TRUE(PlayState::isStoryMode);
                EXPECT_EQ(PlayState::storyPlaylist, weeks[static_cast<std::size_t>(w)].songs);
                EXPECT_EQ(PlayState::storyWeek, w);
                EXPECT_EQ(PlayState::storyDifficulty, d);
                EXPECT_EQ(PlayState::campaignScore, 0);
                ASSERT_TRUE(PlayState::SONG);
                const std::string folder = StoryWeeks::chartFolder(weeks[static_cast<std::size_t>(w)]);
                // The loaded chart has to belong to the week's first song, so its name is turned
                // into a folder name before the comparison.
                EXPECT_EQ(Paths::songFolder(PlayState::SONG->song), folder);
                EXPECT_EQ(tracedCount("the week's first chart cannot be read: " + folder + suffixes[d]), 0);
            }
        }
    }
    // Two names with a space, to pin the form of a folder: lower case with a dash.
    EXPECT_EQ(StoryWeeks::chartFolder(StoryWeeks::crossover()[1]), "drivers-test");
    EXPECT_EQ(StoryWeeks::chartFolder(StoryWeeks::base()[4]), "satin-panties");
}

// Accept is taken before Back, and once a week is chosen the menu ignores further input until the
// timer opens the next screen.
TEST_F(StoryMenu, AcceptConfirmsOnceAndOpensTheNextScreenASecondLater) {
    auto menu = open(false);
    ASSERT_TRUE(menu);
    press(Key::DOWN); // week 1
    sounds.clear();
    // Both keys arrive in one frame. Taking Back as well would start two switches, so the cancel
    // sound must not be heard either.
    press({Key::ENTER, Key::ESCAPE});
    EXPECT_TRUE(menu->selectedWeek) << "Accept and Back together: the week is taken";
    EXPECT_FALSE(menu->movedBack);
    EXPECT_EQ(soundCount("confirmMenu"), 1);
    EXPECT_EQ(soundCount("cancelMenu"), 0);
    EXPECT_TRUE(menu->grpWeekText->members[1]->isFlashing);
    EXPECT_EQ(menu->grpWeekCharacters->members[1]->animation.name(), "quillopConfirm");
    EXPECT_EQ(PlayState::storyPlaylist, StoryWeeks::base()[1].songs);

    press(Key::UP);
    press(Key::ESCAPE);
    EXPECT_EQ(menu->curWeek, 1) << "no navigation after a choice";
    EXPECT_FALSE(menu->movedBack) << "no Back after a choice";
    // A second Accept must not run the choice again, which would repeat the sound and write the
    // song context a second time.
    press(Key::ENTER);
    EXPECT_EQ(soundCount("confirmMenu"), 1) << "a repeated Accept gives no second confirm";

    step(120); // past one second after the first Accept
    EXPECT_TRUE(std::dynamic_pointer_cast<CharacterState>(current())) << "the timer of the first Accept";
}

// The character select has to remember which of the two menus it was opened from.
TEST_F(StoryMenu, BackFromTheCharacterSelectShowsAFreshMenuOfTheSameKind) {
    for (const bool crossover : {false, true}) {
        SCOPED_TRACE(crossover ? "crossover menu" : "base menu");
        auto menu = open(crossover);
        ASSERT_TRUE(menu);
        press(Key::DOWN);
        // Moves the difficulty away from its start value as well, so that the later check for 1
        // proves a new menu and not a kept one.
        press(Key::RIGHT);
        press(Key::ENTER);
        step(121);
        ASSERT_TRUE(std::dynamic_pointer_cast<CharacterState>(current()));
        press(Key::ESCAPE);
        step();
        auto fresh = std::dynamic_pointer_cast<StoryMenuScreen>(current());
        ASSERT_TRUE(fresh);
        EXPECT_NE(fresh, menu);
        // The cast gives null for the base menu, so one comparison checks the kind in both rounds.
        EXPECT_EQ(std::dynamic_pointer_cast<StoryMenuState1>(fresh) != nullptr, crossover);
        EXPECT_EQ(fresh->curWeek, 0);
        EXPECT_EQ(fresh->curDifficulty, 1);
        EXPECT_FALSE(fresh->selectedWeek);
        EXPECT_FALSE(fresh->stopspamming);
    }
}

// The middle slot holds the character that cheers. It is quillop here, whose animation is named
// bfConfirm, while the base menu plays quillopConfirm.
TEST_F(StoryMenu, TheCrossoverMenuCheersWithItsOwnCharacter) {
    auto menu = open(true);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->grpWeekCharacters->members[1]->animation.name(), "quillop");
    press(Key::ENTER);
    EXPECT_EQ(menu->grpWeekCharacters->members[1]->animation.name(), "bfConfirm");
}

TEST_F(StoryMenu, ALockedWeekCannotBeChosenButBackStillWorks) {
    // The list is shorter than the menu on purpose: a week past its end counts as locked. Week 1
    // is locked by its entry and weeks 2 to 6 by having none, which makes six locks.
    StoryMenuState::weekUnlocked = {true, false};
    auto menu = open(false);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->grpLocks->members.size(), 6u) << "weeks 1 to 6 are past or off the list";
    // The locks hold no entry for the open week 0, so a lock's index is not its week. The week is
    // in its ID.
    EXPECT_EQ(menu->grpLocks->members[0]->ID, 1);
    press(Key::DOWN);
    // Lets the title's glide come to rest before its place is compared with the lock's.
    step(200);
    EXPECT_NEAR(menu->grpLocks->members[0]->y, menu->grpWeekText->members[1]->y, 0.01) << "a lock follows its title";
    // Being selected does not make a locked week's title opaque, and the difficulty arrows are
    // hidden too.
    EXPECT_DOUBLE_EQ(menu->grpWeekText->members[1]->alpha, 0.6);
    EXPECT_FALSE(menu->difficultySelectors->visible);
    sounds.clear();
    // The same two keys as in the test of an open week, with the opposite result: Accept is
    // refused here, so Back in the same frame goes through.
    press({Key::ENTER, Key::ESCAPE});
    EXPECT_FALSE(menu->selectedWeek);
    EXPECT_FALSE(PlayState::SONG) << "nothing written for a locked week";
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(soundCount("confirmMenu"), 0);
    EXPECT_TRUE(menu->movedBack);
    EXPECT_EQ(soundCount("cancelMenu"), 1);
    step();
    EXPECT_EQ(engine::Reflection::classNameOf(*current()), "SelectState");
}

// The chart has to be read before anything is written or played. If the context were filled first,
// a failed read would leave story mode on with no song.
TEST_F(StoryMenu, AChartThatCannotBeReadLeavesTheMenuAsItWas) {
    const std::filesystem::path mods = store / "mods";
    std::filesystem::create_directories(mods / "broken/assets/data/tutorial");
    // The file without a suffix is the chart for normal, the difficulty on which the menu opens.
    std::ofstream(mods / "broken/assets/data/tutorial/tutorial.json") << "not a chart";
    engine::ModOverlay::init(mods.string(), {"broken"});
    auto menu = open(false);
    ASSERT_TRUE(menu);
    sounds.clear();
    press(Key::ENTER);
    EXPECT_GE(tracedCount("the week's first chart cannot be read: tutorial"), 1);
    EXPECT_FALSE(menu->selectedWeek);
    EXPECT_FALSE(menu->stopspamming);
    EXPECT_FALSE(PlayState::SONG);
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_TRUE(PlayState::storyPlaylist.empty());
    EXPECT_EQ(soundCount("confirmMenu"), 0);
    // Two seconds, longer than the one-second delay after a successful choice, so a timer started
    // by mistake would have fired by now.
    step(240);
    EXPECT_EQ(current(), menu) << "no switch";
    press(Key::DOWN);
    EXPECT_EQ(menu->curWeek, 1) << "the menu still answers";
}

// The menu's score moves by half the remaining distance in each step, with the fraction dropped,
// whereas free play moves by 40%.
TEST_F(StoryMenu, TheWeekScoreCountsToTheStoredValueAndWeekScoresAreSharedByNumber) {
    std::vector<int> rising;
    // From 75 the step gives 87.5 and so 87. At 99 half the distance gives 99.5, which rounds down
    // to 99 again, so the last point needs a snap or this loop would not end.
    for (int shown = 0; shown != 100;) rising.push_back(shown = StoryMenuScreen::stepScore(shown, 100));
    EXPECT_EQ(rising, (std::vector<int>{50, 75, 87, 93, 96, 98, 99, 100}));
    std::vector<int> falling;
    for (int shown = 100; shown != 0;) falling.push_back(shown = StoryMenuScreen::stepScore(shown, 0));
    EXPECT_EQ(falling, (std::vector<int>{50, 25, 12, 6, 3, 1, 0}));

    // Neither menu has a key of its own: the score stored for week 0 shows up in both.
    Highscore::setScore("week0", 1234);
    for (const bool crossover : {false, true}) {
        auto menu = open(crossover);
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->intendedScore, 1234);
        // Halving the distance brings 1234 down to nothing in about a dozen steps, so 30 frames
        // are enough.
        step(30);
        EXPECT_EQ(menu->lerpScore, 1234);
        EXPECT_EQ(menu->scoreText->text(), "WEEK SCORE:1234");
    }
}

TEST_F(StoryMenu, TheDifficultyLabelDropsInAtItsOffset) {
    auto menu = open(false);
    ASSERT_TRUE(menu);
    struct Case {
        int key;
        int difficulty;
        double offsetX;
    };
    // The cases build on each other in one menu: left from normal gives easy, then right leads to
    // normal and right again to hard.
    for (const Case c : {Case{Key::LEFT, 0, 20}, Case{Key::RIGHT, 1, 70}, Case{Key::RIGHT, 2, 20}}) {
        // Pressed by hand with a single step, so that the offset is read in the frame of the
        // change, before the label has finished its drop.
        engine::Keyboard::global().press(c.key);
        step();
        engine::Keyboard::global().release(c.key);
        EXPECT_EQ(menu->curDifficulty, c.difficulty);
        EXPECT_DOUBLE_EQ(menu->sprDifficulty->offset.x, c.offsetX);
        // The drop ends within ten frames, fully opaque and 15 below the top of the left arrow.
        step(10);
        EXPECT_DOUBLE_EQ(menu->sprDifficulty->y, menu->leftArrow->y + 15);
        EXPECT_DOUBLE_EQ(menu->sprDifficulty->alpha, 1);
    }
}

// The columns of the screen where a sprite paints, left and right (menu sprites are drawn
// unrotated); right < left when nothing shows.
std::pair<double, double> paintedColumns(const engine::Sprite& sprite, const engine::Camera& camera) {
    engine::DrawQuad quad;
    if (!sprite.buildQuad(camera, quad) || !quad.texture) return {0, -1};
    const engine::Graphic& image = *quad.texture;
    const int w = image.width(), h = image.height();
    // The ranges start inverted, so the first corner sets both ends of each.
    double u0 = 1, u1 = 0, v0 = 1, v1 = 0, x0 = 1e9, x1 = -1e9;
    for (const auto& corner : quad.vertices) {
        u0 = std::min<double>(u0, corner.u), u1 = std::max<double>(u1, corner.u);
        v0 = std::min<double>(v0, corner.v), v1 = std::max<double>(v1, corner.v);
        x0 = std::min<double>(x0, corner.x), x1 = std::max<double>(x1, corner.x);
    }
    int first = w, last = -1;
    // The start is rounded down and the end up, so that pixels cut by the edge of the region are
    // included. A pixel has four bytes with alpha last, and an alpha of 24 or less counts as
    // invisible.
    for (int y = int(v0 * h); y < int(std::ceil(v1 * h)); ++y)
        for (int x = int(u0 * w); x < int(std::ceil(u1 * w)); ++x)
            if (image.pixels()[(std::size_t(y) * w + x) * 4 + 3] > 24)
                first = std::min(first, x), last = x > last ? x : last;
    if (last < 0) return {0, -1};
    // Maps a texel column linearly from the texture range to the screen range. With w = 100, u
    // from 0.2 to 0.4 and x from 300 to 340, texel 30 lies halfway and gives 320.
    const auto screenX = [&](double texel) { return x0 + (texel / w - u0) / (u1 - u0) * (x1 - x0); };
    // The right edge is that of the last visible pixel, hence last + 1.
    return {screenX(first), screenX(last + 1)};
}

TEST_F(StoryMenu, EachDifficultyLabelSitsBetweenItsArrowsOnScreen) {
    for (const bool crossover : {false, true}) {
        SCOPED_TRACE(crossover ? "crossover menu" : "base menu");
        auto menu = open(crossover);
        ASSERT_TRUE(menu);
        const engine::Camera& camera = *engine::G::cameras().main();
        // Right is pressed until the wanted label shows. As the difficulty wraps, each one is
        // reached in at most two presses from any other.
        for (const int difficulty : {0, 1, 2}) {
            while (menu->curDifficulty != difficulty) press(Key::RIGHT);
            step(10); // the label's drop-in
            const auto left = paintedColumns(*menu->leftArrow, camera);
            const auto label = paintedColumns(*menu->sprDifficulty, camera);
            const auto right = paintedColumns(*menu->rightArrow, camera);
            // paintedColumns gives right < left for a sprite that shows nothing, so these three
            // checks keep the gap checks below from passing on an invisible sprite.
            ASSERT_LT(left.first, left.second);
            ASSERT_LT(label.first, label.second) << difficulty;
            ASSERT_LT(right.first, right.second);
            // At least four screen units have to stay free between the visible parts on either
            // side of the label.
            EXPECT_LE(left.second + 4, label.first) << "difficulty " << difficulty << " reaches the left arrow";
            EXPECT_LE(label.second + 4, right.first) << "difficulty " << difficulty << " reaches the right arrow";
            EXPECT_LE(right.second, camera.width) << "the right arrow leaves the screen";
        }
    }
}

// Each class has to be creatable without arguments, which the calls with positions and week
// numbers elsewhere do not show.
TEST_F(StoryMenu, BothMenusAreRegisteredByName) {
    for (const char* name : {"StoryMenuState", "StoryMenuState1", "MenuItem", "MenuItem1", "MenuCharacter"})
        EXPECT_TRUE(engine::Reflection::create(name)) << name;
}

} // namespace
