#include "engine/render/GameWindow.h"

#include "PixelScene.h"

#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Sprite.h"
#include "engine/core/State.h"

#include <epoxy/gl.h>

namespace {

struct GreenSquare : engine::State {
    void create() override {
        auto square = add(std::make_shared<engine::Sprite>(100, 100));
        square->makeGraphic(10, 10, 0xFF00FF00);
    }
};

int inkInCorner(const engine::Screenshot& shot) {
    int ink = 0;
    for (int y = 3; y < 30; ++y)
        for (int x = 10; x < 90; ++x)
            if (shot.pixel(x, y) == 0xFFFFFFFFu) ++ink;
    return ink;
}

TEST(GameWindow, FitsTheGameIntoTheWindowAndDrawsTheCounterOnTop) {
    test::PixelScene::closeShared(); // one GL renderer at a time
    engine::WindowRecord record;
    record.hidden = true;
    record.title = "window test";
    record.width = 1920;
    record.height = 1080;
    auto window = engine::GameWindow::open(record, 1280, 720);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here (set SDL_VIDEODRIVER=offscreen with Mesa)";
    EXPECT_DOUBLE_EQ(window->fit().zoom, 1.5);
    EXPECT_EQ(window->fit().gameWidth, 1280);
    EXPECT_EQ(window->fit().gameHeight, 720);
    EXPECT_EQ(engine::Renderer::current(), &window->renderer());

    {
        engine::Game game(window->fit().gameWidth, window->fit().gameHeight,
                          [] { return std::make_shared<GreenSquare>(); });
        game.setClock(std::make_shared<engine::ManualClock>());
        game.addService(window);
        window->fpsCounter().visible = false;
        window->requestScreenshot();
        game.step();
        const engine::Screenshot& shot = window->screenshot();
        ASSERT_EQ(shot.width, 1920);
        // Game pixel (100, 100) .. (110, 110) is window pixel (150, 150) .. (165, 165).
        EXPECT_EQ(shot.pixel(151, 151), 0xFF00FF00u);
        EXPECT_EQ(shot.pixel(164, 164), 0xFF00FF00u);
        EXPECT_EQ(shot.pixel(148, 148), 0xFF000000u);
        EXPECT_EQ(shot.pixel(166, 166), 0xFF000000u);
        EXPECT_EQ(inkInCorner(shot), 0);

        window->fpsCounter().visible = true;
        window->requestScreenshot();
        game.step();
        EXPECT_GT(inkInCorner(window->screenshot()), 10);
        EXPECT_EQ(window->fpsCounter().text(), "FPS: 2");

        // A wider window keeps the game's aspect ratio: bands left and right.
        window->window().resize(2560, 1080);
        ASSERT_EQ(window->window().width(), 2560);
        window->fpsCounter().visible = false;
        window->requestScreenshot();
        game.step();
        const engine::Screenshot& wide = window->screenshot();
        EXPECT_EQ(wide.pixel(320 + 151, 151), 0xFF00FF00u);
        EXPECT_EQ(wide.pixel(151, 151), 0xFF000000u);
    }
    engine::Renderer::setCurrent(nullptr);
}

// While the game is blocked in a long call the window shows its last frame again, even over a
// back buffer that holds something else, and nothing new is drawn.
TEST(GameWindow, WhileBlockedItShowsTheLastFrameAgain) {
    test::PixelScene::closeShared();
    engine::WindowRecord record;
    record.hidden = true;
    record.title = "window test";
    auto window = engine::GameWindow::open(record, 1280, 720);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 context here (set SDL_VIDEODRIVER=offscreen with Mesa)";
    {
        engine::Game game(1280, 720, [] { return std::make_shared<GreenSquare>(); });
        game.setClock(std::make_shared<engine::ManualClock>());
        game.addService(window);
        window->fpsCounter().visible = false;
        game.step();
        // The square moves, but no frame is stepped; between the waits the back buffer is painted
        // over (with a single buffer, after the frame was taken).
        std::dynamic_pointer_cast<engine::Sprite>(game.state()->members[0])->x = 600;
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                glClearColor(1, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            game.whileBlocked();
            const engine::Screenshot shown = window->renderer().captureShown();
            ASSERT_EQ(shown.width, 1280);
            EXPECT_EQ(shown.pixel(105, 105), 0xFF00FF00u) << i;
            EXPECT_EQ(shown.pixel(605, 105), 0xFF000000u) << i;
            EXPECT_EQ(shown.pixel(20, 700), 0xFF000000u) << i;
        }
        EXPECT_EQ(game.frameCount(), 1);
    }
    engine::Renderer::setCurrent(nullptr);
}

} // namespace
