#pragma once
// What the two story menus share: the screen on which the player picks a week and a
// difficulty and starts the week as a story run. The base menu (StoryMenuState) and the
// crossover menu (StoryMenuState1) differ only in the points of their Layout: their weeks,
// their unlock list, the band colour, the week title sprites, the three character slots, the
// centre slot's cheer and the screen the character select's Back returns to.
//
// Input, in this order each frame: Up/Down change the week and Right/Left the difficulty while
// no week was chosen, Accept chooses the week (again too: the context is written again and
// another 1 s timer starts, without a second sound, flash or cheer), Back leaves for the game
// select while no week was chosen. A chosen week's chart is read at once; one that cannot be
// read is traced and the screen stays as it was.
#include "frame/MusicBeatState.h"
#include "menus/StoryMenuRecords.h"
#include "menus/StoryWeeks.h"

#include "engine/core/Color.h"
#include "engine/core/TypedGroup.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Text;
} // namespace engine
class MenuCharacter;
class MenuItem;

class StoryMenuScreen : public MusicBeatState {
public:
    // Where a menu character slot stands and how it is drawn.
    using Slot = MenuSlot;
    // Everything in which the two story menus differ.
    struct Layout {
        const std::vector<StoryWeek>& weeks;
        std::vector<bool>& weekUnlocked;
        engine::ColorValue bandColor;
        std::function<std::shared_ptr<MenuItem>(double x, double y, int week)> makeTitle;
        std::array<Slot, 3> slots;                               // left, centre, right
        std::string cheer;                                       // played on the centre slot when a week is chosen
        std::function<std::shared_ptr<engine::State>()> makeOwn; // a fresh screen of the same menu
    };

    explicit StoryMenuScreen(Layout layout);

    std::shared_ptr<engine::Text> scoreText;
    std::vector<std::vector<std::string>> weekData;
    int curDifficulty = 1;
    std::vector<std::array<std::string, 3>> weekCharacters;
    std::vector<std::string> weekNames;
    std::shared_ptr<engine::Text> txtWeekTitle;
    int curWeek = 0;
    std::shared_ptr<engine::Text> txtTracklist;
    std::shared_ptr<engine::TypedGroup<MenuItem>> grpWeekText;
    std::shared_ptr<engine::TypedGroup<MenuCharacter>> grpWeekCharacters;
    std::shared_ptr<engine::TypedGroup<engine::Sprite>> grpLocks;
    std::shared_ptr<engine::TypedGroup<engine::Sprite>> difficultySelectors;
    std::shared_ptr<engine::Sprite> sprDifficulty;
    std::shared_ptr<engine::Sprite> leftArrow;
    std::shared_ptr<engine::Sprite> rightArrow;
    bool movedBack = false;
    bool selectedWeek = false;
    bool stopspamming = false;
    int lerpScore = 0;
    int intendedScore = 0;

    void create() override;
    void update(double elapsed) override;
    void changeWeek(int change = 0);
    void changeDifficulty(int change = 0);
    void updateText();
    void selectWeek();

    // Whether a week counts as unlocked in this menu's list (an index past its end does not).
    bool unlocked(int week) const;
    // The displayed week score after one frame's step towards the stored one: half the
    // distance, rounded down, and the stored value itself once the step no longer moves it.
    static int stepScore(int shown, int stored);

    // Opens the character select before a song, whose Back returns to a screen `back` makes.
    static void openCharacterSelect(std::function<std::shared_ptr<engine::State>()> back);

private:
    Layout layout_;
};
