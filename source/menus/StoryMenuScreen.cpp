/*
 * Runs a story menu from the Layout it is given: the constructor splits the week table into lists,
 * create() builds the sprites, and update() turns input into changes of curWeek and curDifficulty.
 * Those two indices are the shared state: updateText() and changeDifficulty() redraw from them and
 * fetch the stored score, towards which update() moves the shown one. selectWeek() loads the first
 * chart, fills SongContext::current and starts a one-second timer that opens the character select.
 */
#include "menus/StoryMenuScreen.h"

#include "frame/DiscordClient.h"
#include "frame/Highscore.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"
#include "menus/SelectState.h"
#include "play/Song.h"
#include "play/SongContext.h"

#include "engine/core/DisplayText.h"
#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The lambda takes an unsigned char because toupper is undefined for negative values, which a
// plain char from non-ASCII text can hold.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

// Layout holds its week table and unlock list by reference, so both must outlive the screen. The
// three lists filled here are copies with one entry per week, and curWeek indexes them all.
StoryMenuScreen::StoryMenuScreen(Layout layout) : layout_(std::move(layout)) {
    for (const StoryWeek& week : layout_.weeks) {
        weekData.push_back(week.songs);
        weekCharacters.push_back(week.characters);
        weekNames.push_back(week.name);
    }
}

// The sign is tested before the cast, which would turn -1 into a huge index. The list is read
// through the layout's reference on every call, so a later write to it counts at once.
bool StoryMenuScreen::unlocked(int week) const {
    const std::vector<bool>& list = layout_.weekUnlocked;
    return week >= 0 && static_cast<std::size_t>(week) < list.size() && list[static_cast<std::size_t>(week)];
}

int StoryMenuScreen::stepScore(int shown, int stored) {
    // From 0 towards 100 the steps are 50, 75, 87, 93, 96, 98, 99; the next floor(99.5) is 99
    // again, so 100 is taken. Falling from 100 to 0 needs no such help, as rounding down ends 3,
    // 1, 0.
    const int next = static_cast<int>(std::floor(shown + (stored - shown) * 0.5));
    // Rising, the rounded-down half step stops one short of the stored score; take it then.
    return next == shown ? stored : next;
}

void StoryMenuScreen::create() {
    DiscordClient::changePresence("In the Story Mode Menu", std::nullopt);
    // TitleState::startIntro() fills these defaults on its first run.
    transIn = engine::State::defaultTransIn;
    transOut = engine::State::defaultTransOut;

    auto& music = engine::G::sound().music;
    // Restarts the menu music only if a music object exists and has stopped; music that is still
    // playing carries on without a break.
    if (music && !music->playing()) engine::G::sound().playMusic(Paths::music("freakyMenu"));

    persistentUpdate = true;
    persistentDraw = true;

    const double width = engine::G::width;
    scoreText = std::make_shared<engine::Text>(10, 10, 0, "SCORE: 49324858", 36);
    scoreText->setFormat("VCR OSD Mono", 32);

    txtWeekTitle = std::make_shared<engine::Text>(width * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat("VCR OSD Mono", 32, 0xFFFFFFFF, "right");
    txtWeekTitle->alpha = 0.7;

    const auto ui = Paths::getSparrowAtlas("campaign_menu_UI_assets");

    // Made early because the titles take their y from it, but added after the titles and locks so
    // that it is drawn over those that scroll up behind it.
    auto band = std::make_shared<engine::Sprite>(0, StoryMenuRecords::bandY);
    band->makeGraphic(engine::G::width, StoryMenuRecords::bandHeight, layout_.bandColor);

    grpWeekText = std::make_shared<engine::TypedGroup<MenuItem>>();
    add(grpWeekText);

    auto blackBar = std::make_shared<engine::Sprite>(0, 0);
    blackBar->makeGraphic(engine::G::width, StoryMenuRecords::bandY, 0xFF000000);
    add(blackBar);

    grpWeekCharacters = std::make_shared<engine::TypedGroup<MenuCharacter>>();
    grpLocks = std::make_shared<engine::TypedGroup<engine::Sprite>>();
    add(grpLocks);

    ZQ_TRACE("Line 70");

    for (int i = 0; i < static_cast<int>(weekData.size()); ++i) {
        // Titles start 10 px under the band, at 56 + 400 + 10 = 466, each lower by its own height
        // plus 20: with 80 px titles, week 2 is placed at 466 + 200 = 666.
        auto weekThing = layout_.makeTitle(0, band->y + band->height + 10, i);
        weekThing->y += (weekThing->height + 20) * i;
        weekThing->targetY = i;
        grpWeekText->add(weekThing);
        weekThing->screenCenter(engine::Axes::X);
        weekThing->antialiasing = true;
        if (!unlocked(i)) {
            // The lock takes its x from the title's, so the title must be centred before this. No
            // y is given, since update() copies the title's y each frame.
            auto lock = std::make_shared<engine::Sprite>(weekThing->width + 10 + weekThing->x);
            lock->setFrames(ui);
            lock->animation.addByPrefix("lock", "lock", 30);
            lock->animation.play("lock");
            // The week index, by which update() finds the title this lock follows.
            lock->ID = i;
            lock->antialiasing = true;
            grpLocks->add(lock);
        }
    }

    ZQ_TRACE("Line 96");

    for (const Slot& slot : layout_.slots)
        grpWeekCharacters->add(std::make_shared<MenuCharacter>(slot.x, slot.y, slot.scale, slot.flipped));

    difficultySelectors = std::make_shared<engine::TypedGroup<engine::Sprite>>();
    add(difficultySelectors);

    ZQ_TRACE("Line 124");

    // The selectors are chained from the first title: left arrow 10 px past its right edge,
    // difficulty word 130 px further, right arrow 50 px after the word. The week list must
    // therefore not be empty.
    const MenuItem& first = *grpWeekText->members.front();
    leftArrow = std::make_shared<engine::Sprite>(first.x + first.width + 10, first.y + 10);
    leftArrow->setFrames(ui);
    leftArrow->animation.addByPrefix("idle", "arrow left");
    leftArrow->animation.addByPrefix("press", "arrow push left");
    leftArrow->animation.play("idle");
    difficultySelectors->add(leftArrow);

    sprDifficulty = std::make_shared<engine::Sprite>(leftArrow->x + 130, leftArrow->y);
    sprDifficulty->setFrames(ui);
    sprDifficulty->animation.addByPrefix("easy", "EASY");
    sprDifficulty->animation.addByPrefix("normal", "NORMAL");
    sprDifficulty->animation.addByPrefix("hard", "HARD");
    sprDifficulty->animation.play("easy");
    // Needs leftArrow and sprDifficulty in place, as it reads the one and moves the other. With
    // curDifficulty at its initial 1 it replaces the "easy" pose by "normal".
    changeDifficulty();
    difficultySelectors->add(sprDifficulty);

    rightArrow = std::make_shared<engine::Sprite>(sprDifficulty->x + sprDifficulty->width + 50, leftArrow->y);
    rightArrow->setFrames(ui);
    rightArrow->animation.addByPrefix("idle", "arrow right");
    rightArrow->animation.addByPrefix("press", "arrow push right", 24, false);
    rightArrow->animation.play("idle");
    difficultySelectors->add(rightArrow);

    ZQ_TRACE("Line 150");

    add(band);
    add(grpWeekCharacters);

    txtTracklist = std::make_shared<engine::Text>(width * 0.05, 500, 0, "Tracks", 32);
    txtTracklist->setAlignment("center");
    txtTracklist->setFont(Paths::font("vcr.ttf"));
    txtTracklist->color = 0xFFE55777;
    add(txtTracklist);

    add(scoreText);
    add(txtWeekTitle);

    // Comes after the character slots and the track list exist, because it fills both for curWeek.
    updateText();

    ZQ_TRACE("Line 165");

    MusicBeatState::create();
}

void StoryMenuScreen::update(double elapsed) {
    // One step per call, not scaled by elapsed, so the count settles in a number of frames rather
    // than a fixed time.
    lerpScore = stepScore(lerpScore, intendedScore);
    scoreText->setText("WEEK SCORE:" + std::to_string(lerpScore));

    txtWeekTitle->setText(
        upper(engine::DisplayText::cut(weekNames[static_cast<std::size_t>(curWeek)], "the week name")));
    // The width changes with the name, so x is worked out again after each setText() to keep a 10
    // px right margin: a 300 px title on a 1280 px screen stands at 970.
    txtWeekTitle->x = engine::G::width - (txtWeekTitle->width + 10);

    difficultySelectors->visible = unlocked(curWeek);

    for (const auto& lock : grpLocks->members)
        if (lock && lock->ID >= 0 && static_cast<std::size_t>(lock->ID) < grpWeekText->members.size())
            lock->y = grpWeekText->members[static_cast<std::size_t>(lock->ID)]->y;

    Controls& input = controls();
    if (!movedBack) {
        if (!selectedWeek) {
            if (input.UP_P()) changeWeek(-1);
            if (input.DOWN_P()) changeWeek(1);
            rightArrow->animation.play(input.RIGHT() ? "press" : "idle");
            leftArrow->animation.play(input.LEFT() ? "press" : "idle");
            if (input.RIGHT_P()) changeDifficulty(1);
            if (input.LEFT_P()) changeDifficulty(-1);
        }
        if (input.ACCEPT()) selectWeek();
    }

    // Tested after Accept: if both come in one frame and the week was chosen, selectedWeek is
    // already set and Back is ignored.
    if (input.BACK() && !movedBack && !selectedWeek) {
        engine::G::sound().play(Paths::sound("cancelMenu"));
        movedBack = true;
        engine::G::switchState(std::make_shared<SelectState>());
    }

    MusicBeatState::update(elapsed);
}

// An index past either end goes to the opposite end, not to a remainder: with seven weeks, 6 + 1
// gives 0 and 0 - 1 gives 6, but 5 + 3 also gives 0.
void StoryMenuScreen::changeWeek(int change) {
    const int count = static_cast<int>(weekData.size());
    curWeek += change;
    if (curWeek >= count)
        curWeek = 0;
    else if (curWeek < 0)
        curWeek = count - 1;

    for (std::size_t k = 0; k < grpWeekText->members.size(); ++k) {
        MenuItem& item = *grpWeekText->members[k];
        // The distance from the chosen row: with curWeek 2, rows 0 to 3 get -2, -1, 0 and 1. The
        // cast to double comes first because unsigned arithmetic would wrap for the rows above.
        // Only row 0 of an unlocked week is drawn at full alpha.
        item.targetY = static_cast<double>(k) - curWeek;
        item.alpha = item.targetY == 0 && unlocked(curWeek) ? 1.0 : 0.6;
    }
    engine::G::sound().play(Paths::sound("scrollMenu"));
    updateText();
}

// Wraps curDifficulty within 0 to 2, then shows its word and fetches the score for the new pair. A
// change of 0 just refreshes, which is how create() uses it.
void StoryMenuScreen::changeDifficulty(int change) {
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = 2;
    if (curDifficulty > 2) curDifficulty = 0;

    // The three words share one sprite and one x, so each pose sets its own horizontal offset.
    sprDifficulty->offset.x = 0;
    switch (curDifficulty) {
    case 0:
        sprDifficulty->animation.play("easy");
        sprDifficulty->offset.x = 20;
        break;
    case 1:
        sprDifficulty->animation.play("normal");
        sprDifficulty->offset.x = 70;
        break;
    default:
        sprDifficulty->animation.play("hard");
        sprDifficulty->offset.x = 20;
        break;
    }
    // The word starts transparent 15 px above the arrow's y and drops to 15 px below it while
    // fading in: with the arrow at 476, from 461 to 491 in 0.07 s.
    sprDifficulty->alpha = 0;
    sprDifficulty->y = leftArrow->y - 15;
    intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
    engine::Tween::tween(sprDifficulty, {{"y", leftArrow->y + 15}, {"alpha", 1}}, 0.07);
}

// Redraws what depends on curWeek, which must be a valid index here since nothing below checks it.
// The loop stops at the shorter of the two lists, so a missing slot is skipped.
void StoryMenuScreen::updateText() {
    const std::array<std::string, 3>& characters = weekCharacters[static_cast<std::size_t>(curWeek)];
    for (std::size_t i = 0; i < characters.size() && i < grpWeekCharacters->members.size(); ++i)
        grpWeekCharacters->members[i]->setCharacter(characters[i]);

    std::string text = "Tracks\n";
    // Each song brings its own leading newline, so a blank line separates the heading from the
    // first song.
    for (const std::string& song : weekData[static_cast<std::size_t>(curWeek)]) text += "\n" + song;
    txtTracklist->setText(upper(text));
    // Centring sets x afresh, so repeated calls do not drift. Moving left by 35% of the width then
    // puts the text's middle at 15%: 640 - 448 = 192 on a 1280 px screen.
    txtTracklist->screenCenter(engine::Axes::X);
    txtTracklist->x -= engine::G::width * 0.35;
    txtTracklist->setText(txtTracklist->text() + "\n");

    intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
}

void StoryMenuScreen::selectWeek() {
    if (!unlocked(curWeek)) return;

    // The chart is read first: a week whose chart cannot be read leaves the screen as it was.
    const std::vector<std::string>& playlist = weekData[static_cast<std::size_t>(curWeek)];
    // A week without songs gives an empty folder, hence a null chart, and ends in the same trace
    // and return as an unreadable one.
    const std::string folder = playlist.empty() ? std::string() : Paths::songFolder(playlist.front());
    std::shared_ptr<SongData> chart =
        folder.empty() ? nullptr : Song::loadFromJson(Highscore::formatSong(folder, curDifficulty), folder);
    if (!chart) {
        ZQ_TRACE("the week's first chart cannot be read: " + Highscore::formatSong(folder, curDifficulty));
        return;
    }

    if (!stopspamming) {
        engine::G::sound().play(Paths::sound("confirmMenu"));
        grpWeekText->members[static_cast<std::size_t>(curWeek)]->startFlashing();
        // Index 1 is the centre slot, by the left, centre, right order of the layout.
        grpWeekCharacters->members[1]->animation.play(layout_.cheer);
        stopspamming = true;
    }

    // Written only after the chart check, so a failed read also leaves the context of an earlier
    // run untouched. The campaign score starts again from 0.
    SongContext::current.storyPlaylist = playlist;
    SongContext::current.isStoryMode = true;
    selectedWeek = true;
    SongContext::current.storyDifficulty = curDifficulty;
    SongContext::current.SONG = chart;
    SongContext::current.storyWeek = curWeek;
    SongContext::current.campaignScore = 0;

    // The callback captures a copy of makeOwn and not the screen, so it reads none of the screen's
    // members when it fires.
    auto timer =
        engine::Timer::start(1.0, [makeOwn = layout_.makeOwn](engine::Timer&) { openCharacterSelect(makeOwn); });
    timer->owner = shared_from_this();
}

// Takes a function rather than a finished screen, so no return screen is built here.
void StoryMenuScreen::openCharacterSelect(std::function<std::shared_ptr<engine::State>()> back) {
    // The switch is carried out at the start of the next frame, so the select starts with its
    // return screen already set.
    engine::G::switchState(std::make_shared<CharacterState>());
    CharacterState::stateReturn = std::move(back);
}

namespace {

// Runs during static initialisation and registers the class for access by name. The strings are
// the keys, so renaming a member in C++ does not require changing them.
const bool declared = [] {
    engine::Reflection::declare<StoryMenuScreen>("StoryMenuScreen", "MusicBeatState")
        .field("curDifficulty", &StoryMenuScreen::curDifficulty)
        .field("curWeek", &StoryMenuScreen::curWeek)
        .field("movedBack", &StoryMenuScreen::movedBack)
        .field("selectedWeek", &StoryMenuScreen::selectedWeek)
        .field("stopspamming", &StoryMenuScreen::stopspamming)
        .field("lerpScore", &StoryMenuScreen::lerpScore)
        .field("intendedScore", &StoryMenuScreen::intendedScore)
        .method("changeWeek",
                [](StoryMenuScreen& s, const engine::Reflection::Args& a) {
                    // A call without arguments passes 0: the week stays, but the rows, texts and
                    // score are refreshed and the scroll sound plays.
                    s.changeWeek(a.empty() ? 0 : a[0].asInt());
                    return engine::Value();
                })
        .method("changeDifficulty",
                [](StoryMenuScreen& s, const engine::Reflection::Args& a) {
                    s.changeDifficulty(a.empty() ? 0 : a[0].asInt());
                    return engine::Value();
                })
        .method("updateText",
                [](StoryMenuScreen& s, const engine::Reflection::Args&) {
                    s.updateText();
                    return engine::Value();
                })
        .method("selectWeek", [](StoryMenuScreen& s, const engine::Reflection::Args&) {
            s.selectWeek();
            return engine::Value();
        });
    return true;
}();

} // namespace
