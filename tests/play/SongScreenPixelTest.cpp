#include "SongFixture.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"

#include "engine/render/Bar.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Text.h"

#include <cstdint>
#include <functional>

namespace {

using SongScreenPixels = SongFixture;

struct Box {
    int left, top, right, bottom;
};

int differing(const engine::Screenshot& a, const engine::Screenshot& b, const Box& box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

int exactly(const engine::Screenshot& shot, std::uint32_t argb, const Box& box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (shot.pixel(x, y) == argb) ++count;
    return count;
}

// Mid-song, each part of the screen is shown by the pixels that change when it is hidden for
// one frame (one frame moves the notes by less than 4 px).
TEST_F(SongScreenPixels, MidSongFrameShowsReceptorsNotesSingersHealthBarAndScore) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    runner.runUntil(1700);
    if (!runner.openWindow()) GTEST_SKIP() << "no OpenGL 3.3 context here (set SDL_VIDEODRIVER=offscreen with Mesa)";
    PlayState& screen = *runner.screen();
    runner.window()->fpsCounter().visible = false;
    auto shoot = [&runner](const std::string& file = "") {
        runner.window()->requestScreenshot(file);
        runner.step();
        return runner.window()->screenshot();
    };
    const engine::Screenshot shown = shoot(::testing::TempDir() + "song-screen.png");
    ASSERT_EQ(shown.width, 1280);
    ASSERT_EQ(shown.height, 720);

    struct Part {
        const char* name;
        std::function<void(bool)> show;
        Box box;
        int least;
    };
    auto visibility = [](engine::Basic* object) { return [object](bool on) { object->visible = on; }; };
    auto playerRow = [](bool on) {
        PlayState::playerStrums->forEach([on](const auto& receptor) { receptor->visible = on; });
    };
    // The down note of 2000 ms is 0.45 px per ms below its receptor line: about 130 px.
    const Part parts[] = {
        {"player receptors", playerRow, {690, 50, 1130, 160}, 8000},
        {"scrolling notes", visibility(screen.notes.get()), {802, 170, 914, 290}, 3000},
        {"player", visibility(PlayState::boyfriend.get()), {600, 250, 950, 650}, 20000},
        {"opponent", visibility(PlayState::dad.get()), {50, 100, 450, 600}, 20000},
        {"speaker", visibility(PlayState::gf.get()), {350, 0, 650, 450}, 10000},
        {"health bar", visibility(screen.healthBar.get()), {344, 652, 936, 664}, 3000},
        {"score line", visibility(screen.scoreTxt.get()), {380, 692, 900, 720}, 500},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        part.show(false);
        const engine::Screenshot hidden = shoot();
        part.show(true);
        EXPECT_GT(differing(shown, hidden, part.box), part.least);
    }
    // Health 1 or less: the bar is the opponent's red on the left, the player's green on the right.
    EXPECT_GT(exactly(shown, 0xFFFF0000, {344, 652, 600, 664}), 2000);
    EXPECT_GT(exactly(shown, 0xFF66FF33, {700, 652, 936, 664}), 1000);
}

} // namespace
