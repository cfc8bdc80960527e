// The dialogue line reading and the dialogue box's run: opening, lines, portraits, timers, closing.
#include "SheetSuite.h"
#include "characters/DialogueBox.h"
#include "characters/DialogueLine.h"
#include "play/PlayState.h"

#include "engine/core/G.h"
#include "engine/core/TimerManager.h"
#include "engine/core/Trace.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/render/TypeText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The expected texts fit one rule: the speaker is the piece between the first two colons, and the
// text is the line minus the speaker's length plus two characters, then trimmed. So "bf:Hi" gives
// the speaker "Hi", drops 2 + 2 characters and leaves "i", while "no colon here" has no speaker,
// drops "no" and trims the space.
TEST(DialogueLineTest, SplitsSpeakerAndText) {
    struct Case {
        const char* line;
        const char* speaker; // null: no speaker
        const char* text;
    };
    const Case cases[] = {
        {":dad:Hello there.", "dad", "Hello there."},
        {":bf:Hi: there", "bf", "Hi: there"},
        {":dad:", "dad", ""},
        {":bf:   padded  ", "bf", "padded"},
        {":gf:Who?", "gf", "Who?"},
        {"no colon here", nullptr, "colon here"},
        {"x", nullptr, ""},
        {"", nullptr, ""},
        {"bf:Hi", "Hi", "i"}, // without the leading colon the second piece is taken all the same
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        const DialogueLine line = DialogueLine::parse(k.line);
        EXPECT_EQ(line.speaker.has_value(), k.speaker != nullptr);
        if (k.speaker) {
            EXPECT_EQ(*line.speaker, k.speaker);
        }
        EXPECT_EQ(line.text, k.text);
    }
}

class DialogueBoxTest : public SheetSuite {
protected:
    // Hides the base's static of the same name, so gtest calls this one alone and the base's
    // cleanup has to be called by hand.
    static void TearDownTestSuite() {
        SheetSuite::TearDownTestSuite();
        SongContext::current.reset();
    }
    // The timer manager is global: a timer left by one test's box would otherwise still fire
    // during the next test.
    void SetUp() override { engine::G::timers().clear(); }
    void TearDown() override { engine::G::timers().clear(); }

    // The song is set before the box is built because styling depends on it. The counter is zeroed
    // here, so a test with several boxes counts afresh from its newest one.
    static std::shared_ptr<DialogueBox> boxFor(const std::string& song, std::vector<std::string> lines) {
        PlayState::SONG = std::make_shared<SongData>();
        PlayState::SONG->song = song;
        auto box = std::make_shared<DialogueBox>(false, std::move(lines));
        box->finishThing = [] { ++finished; };
        finished = 0;
        return box;
    }
    // One frame: the keyboard, the box, then the timers, as the game loop runs them.
    static void frame(DialogueBox& box, double elapsed, bool press = false) {
        auto& keys = engine::G::keys();
        if (press) keys.press(engine::Key::SPACE);
        keys.update();
        box.update(elapsed);
        engine::G::timers().update(elapsed);
        // Letting go within the same frame makes the next call with press set a new key press
        // rather than a held key.
        if (press) {
            keys.release(engine::Key::SPACE);
            keys.update();
        }
    }
    // Stops at the first frame with the dialogue started, or after 20 x 0.05 = 1 second, so a box
    // that never starts fails the caller's checks instead of hanging.
    static void openFully(DialogueBox& box) {
        for (int i = 0; i < 20 && !box.dialogueStarted; ++i) frame(box, 0.05);
    }

    // Static, so the callback needs no pointer to the fixture. Every box from boxFor adds to this
    // one count.
    static inline int finished = 0;
};

TEST_F(DialogueBoxTest, OpensThenShowsEachLineWithItsPortrait) {
    auto box = boxFor("Senpai", {":dad:Hello there.", ":bf:Hi: there", ":bf:Again", ":dad:"});
    ASSERT_TRUE(box->styled());
    frame(*box, 0.01, true); // ignored while opening
    EXPECT_FALSE(box->dialogueStarted);
    EXPECT_EQ(box->dialogueList.size(), 4u);

    openFully(*box);
    EXPECT_TRUE(box->dialogueOpened);
    EXPECT_EQ(box->box->animation.curAnim()->name, "normal");
    EXPECT_EQ(box->curCharacter, "dad");
    EXPECT_EQ(box->swagDialogue->finalText(), "Hello there.");
    EXPECT_TRUE(box->portraitLeft->visible);
    EXPECT_FALSE(box->portraitRight->visible);

    frame(*box, 0.01, true); // mid-typing: straight to the next line
    EXPECT_EQ(box->swagDialogue->finalText(), "Hi: there");
    EXPECT_EQ(box->curCharacter, "bf");
    EXPECT_FALSE(box->portraitLeft->visible);
    EXPECT_TRUE(box->portraitRight->visible);
    // Advanced by hand past frame 0, since the next press passes no time. With the entrance at a
    // frame above 0, a restart would show as a changed frame number.
    box->portraitRight->update(0.1); // the entrance runs ...
    const int entranceFrame = box->portraitRight->animation.curAnim()->curFrame();
    EXPECT_GT(entranceFrame, 0);
    frame(*box, 0.0, true); // ... and a second "bf" line does not restart it
    EXPECT_EQ(box->swagDialogue->finalText(), "Again");
    EXPECT_EQ(box->portraitRight->animation.curAnim()->curFrame(), entranceFrame);

    // A line with a speaker and no text still takes its turn: it shows as empty and needs its own
    // press.
    frame(*box, 0.0, true);
    EXPECT_EQ(box->swagDialogue->finalText(), "");
    EXPECT_EQ(box->curCharacter, "dad");
    EXPECT_FALSE(box->isEnding);

    frame(*box, 0.0, true); // the last line dismissed: closing
    EXPECT_TRUE(box->isEnding);
    EXPECT_EQ(finished, 0);
}

// The fade goes up by 0.7 / 5 = 0.14 a tick: four ticks of 0.83 s give 0.56, the fifth 0.7, and a
// sixth adds nothing. Timers are driven directly here, without updating the box.
TEST_F(DialogueBoxTest, BackgroundFadesInOverFiveTicksAndTheClosingTakesItAway) {
    auto box = boxFor("senpai", {":dad:One line."});
    for (int i = 0; i < 4; ++i) engine::G::timers().update(0.83);
    EXPECT_NEAR(box->bgFade->alpha, 0.56, 1e-9);
    engine::G::timers().update(0.83);
    EXPECT_NEAR(box->bgFade->alpha, 0.7, 1e-9);
    engine::G::timers().update(0.83);
    EXPECT_NEAR(box->bgFade->alpha, 0.7, 1e-9);

    openFully(*box);
    frame(*box, 0.0, true); // one line: the first press closes
    ASSERT_TRUE(box->isEnding);
    frame(*box, 0.0, true); // presses during the closing change nothing
    // Five steps of 0.2 s make 1.0 s, enough for the fade to reach zero but short of the 1.2 s at
    // which the callback runs.
    for (int i = 0; i < 5; ++i) engine::G::timers().update(0.2);
    EXPECT_NEAR(box->bgFade->alpha, 0, 1e-9);
    EXPECT_NEAR(box->box->alpha, 0, 1e-9);
    EXPECT_NEAR(box->dropText->alpha, box->swagDialogue->alpha, 1e-12);
    EXPECT_FALSE(box->portraitLeft->visible);
    EXPECT_EQ(finished, 0);
    engine::G::timers().update(0.2); // 1.2 s after the press
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box->exists);
    // Well past the closing, the callback must not have run a second time.
    engine::G::timers().update(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogueBoxTest, StylesAndBadInputs) {
    auto roses = boxFor("Roses", {":dad:Hmph."});
    openFully(*roses);
    EXPECT_EQ(roses->curCharacter, "dad");
    EXPECT_FALSE(roses->portraitLeft->visible); // never shows on "roses"

    auto thorns = boxFor("Thorns", {":dad:..."});
    openFully(*thorns);
    // The mask drops the alpha byte, so this checks for a black tint whatever the opacity.
    EXPECT_EQ(thorns->portraitLeft->color & 0xFFFFFF, 0u);
    EXPECT_EQ(thorns->swagDialogue->color, engine::Color::WHITE);
    EXPECT_EQ(thorns->box->animation.getByName("normal")->frames.size(), 1u);

    // No lines at all: the box closes instead of reading a missing line.
    auto empty = boxFor("senpai", {});
    openFully(*empty);
    EXPECT_TRUE(empty->isEnding);
    // One step longer than the 1.2 s closing. The earlier two boxes were never dismissed, so the
    // single call counted is this box's.
    engine::G::timers().update(1.3);
    EXPECT_EQ(finished, 1);

    // A song without a style hands straight back on its first update.
    auto plain = boxFor("Bopeebo", {":dad:hi"});
    EXPECT_FALSE(plain->styled());
    // An unstyled box has no text object, so styled() must be checked before using its parts.
    EXPECT_EQ(plain->swagDialogue, nullptr);
    frame(*plain, 0.016);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(plain->exists);

    // Nothing to call back: the closing still ends quietly.
    auto orphan = boxFor("senpai", {":bf:bye"});
    orphan->finishThing = nullptr;
    openFully(*orphan);
    frame(*orphan, 0.0, true);
    engine::G::timers().update(1.3);
    EXPECT_FALSE(orphan->exists);
}

} // namespace

namespace {

TEST_F(DialogueBoxTest, ALineOfAMegabyteIsShownCut) {
    const std::string text(1 << 20, 'a');
    std::vector<std::string> traces;
    // The hook holds a reference to a local vector, so it is removed before the first ASSERT that
    // could leave the test early.
    engine::setTraceHook([&traces](const std::string& line) { traces.push_back(line); });
    auto box = boxFor("Senpai", {":dad:" + text, ":bf:Next"});
    openFully(*box);
    engine::setTraceHook({});
    ASSERT_TRUE(box->dialogueStarted);
    EXPECT_EQ(box->swagDialogue->finalText(), std::string(256, 'a'));
    // The stored line has already lost its ":dad:" prefix. Comparing inside EXPECT_TRUE keeps a
    // failure from printing a megabyte of text.
    EXPECT_TRUE(box->dialogueList.front() == text) << "the line itself is kept";
    EXPECT_NE(std::find_if(traces.begin(), traces.end(),
                           [](const std::string& line) {
                               return line.find("the dialogue line is 1048576 bytes long") != std::string::npos;
                           }),
              traces.end());
    frame(*box, 0.01, true);
    EXPECT_EQ(box->swagDialogue->finalText(), "Next");
}

} // namespace
