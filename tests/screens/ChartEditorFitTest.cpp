// The chart editor against its view with each of its tab pages shown: the panel, its widgets and
// the texts stay inside the screen and clear of each other.
#include "ScreenFixture.h"
#include "editor/ChartingState.h"
#include "play/PlayState.h"
#include "play/Song.h"

namespace {

class ChartEditorFit : public ScreenFixture {};

TEST_F(ChartEditorFit, EveryTabPage) {
    open("chart-editor");
    PlayState::SONG = Song::loadFromJson("bopeebo", "bopeebo");
    ASSERT_TRUE(PlayState::SONG);
    ChartingState::lastSection = 0;
    startAt<ChartingState>();
    auto* editor = screenAs<ChartingState>();
    ASSERT_TRUE(editor);
    runFor(0.5);
    for (int page = 0; page < 4; ++page) {
        const std::string moment = "page " + std::to_string(page);
        auto shown = check(moment);
        report->showsWhole(shown, editor->bpmTxt.get(), "position", moment);
        report->showsWhole(shown, editor->snapText.get(), "help", moment);
        report->apart(shown, editor->bpmTxt.get(), editor->snapText.get(), moment);
        // The position readout stands clear of every other text (the tab pages' labels too).
        for (const auto* position : screenfit::entriesOf(shown, editor->bpmTxt.get()))
            for (const auto& s : shown)
                if (&s != position && s.name.rfind("text", 0) == 0) report->apart(*position, s, moment);
        picture(moment);
        press(engine::Key::TAB);
    }
    PlayState::SONG.reset();
}

} // namespace
