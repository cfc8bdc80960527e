// The title against its view: every intro row (the credit rows, each line of the intro text, the
// game's name), then the title picture through the logo's bump, the dancer's steps and both
// looks of the prompt.
#include "ScreenFixture.h"
#include "menus/Alphabet.h"

#include "engine/core/AnimationController.h"

namespace {

class TitleFit : public ScreenFixture {};

TEST_F(TitleFit, IntroRowsShowWhole) {
    open("title");
    runner->step();
    auto* title = screenAs<TitleState>();
    ASSERT_TRUE(title);
    // The scripted beats, each as the intro shows it.
    for (int beat : {1, 3, 5, 7, 9, 11, 13, 14, 15}) {
        while (title->curBeat < beat && runner->time() < 20000) runner->step();
        const std::string moment = "beat " + std::to_string(beat);
        auto shown = check(moment);
        for (const auto& row : title->textGroup->members)
            if (!row->text.empty()) report->showsWhole(shown, row.get(), "row", moment);
        if (beat == 1 || beat == 9) picture(moment);
    }
    // Every line of the intro text, as beats 9 and 11 show a line.
    int line = 0;
    for (const auto& pieces : TitleState::getIntroTextShit()) {
        title->deleteCoolText();
        title->createCoolText({pieces.at(0)});
        title->addMoreText(pieces.size() > 1 ? pieces[1] : "");
        for (const auto& row : title->textGroup->members) row->syncMembers(); // placed as the next frame places them
        const std::string moment = "intro line " + std::to_string(++line);
        auto shown = check(moment);
        for (const auto& row : title->textGroup->members)
            if (!row->text.empty()) report->showsWhole(shown, row.get(), "row", moment);
    }
}

TEST_F(TitleFit, TitlePictureShowsWhole) {
    open("title");
    runner->step();
    auto* title = screenAs<TitleState>();
    ASSERT_TRUE(title);
    runFor(1.5);
    press(engine::Key::ENTER); // skips the intro
    runFor(4.5);               // the skip's flash ends
    ASSERT_TRUE(title->skippedIntro);
    for (const char* prompt : {"idle", "press"}) {
        title->titleText->animation.play(prompt, true);
        for (int f = 0; f < title->titleText->animation.curAnim()->numFrames(); ++f) {
            title->titleText->animation.play(prompt, true, false, f);
            const std::string moment = std::string("prompt ") + prompt;
            auto shown = check(moment);
            report->showsWhole(shown, title->titleText.get(), "prompt", moment);
        }
    }
    for (const char* dance : {"danceLeft", "danceRight"}) {
        title->gfDance->animation.play(dance, true);
        for (int f = 0; f < title->gfDance->animation.curAnim()->numFrames(); ++f) {
            title->gfDance->animation.play(dance, true, false, f);
            const std::string moment = dance;
            auto shown = check(moment);
            report->showsWhole(shown, title->gfDance.get(), "dancer", moment);
            report->showsWhole(shown, title->logoBl.get(), "logo", moment);
            report->apart(shown, title->gfDance.get(), title->titleText.get(), moment);
            report->apart(shown, title->gfDance.get(), title->logoBl.get(), moment);
        }
    }
    title->logoBl->animation.play("bump", true);
    for (int f = 0; f < title->logoBl->animation.curAnim()->numFrames(); ++f) {
        title->logoBl->animation.play("bump", true, false, f);
        auto shown = check("bump");
        report->showsWhole(shown, title->logoBl.get(), "logo", "bump");
        report->apart(shown, title->logoBl.get(), title->titleText.get(), "bump");
    }
    picture("title");
}

} // namespace
