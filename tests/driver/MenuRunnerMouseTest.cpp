// Scripted mouse input of a title run: pointer moves and the left button reach the mouse at
// their times.
#include "menus/MenuRunner.h"

#include "engine/media/Mouse.h"

#include <gtest/gtest.h>

TEST(MenuRunnerMouse, ScriptedPointerMovesAndTheLeftButtonReachTheMouse) {
    ASSERT_TRUE(MenuRunner::eventFor("mouse", 10, true));
    EXPECT_TRUE(MenuRunner::eventFor("mouse", 10, true)->mouse);
    EXPECT_FALSE(MenuRunner::eventFor("mouse", 10, true)->move);
    MenuRunner runner;
    runner.inputs = {MenuRunner::pointerMove(0, 321, 123), *MenuRunner::eventFor("mouse", 20, true),
                     *MenuRunner::eventFor("mouse", 60, false), MenuRunner::pointerMove(60, 5.5, 700)};
    engine::Mouse& mouse = engine::Mouse::global();
    runner.step();
    EXPECT_EQ(mouse.screenX, 321);
    EXPECT_EQ(mouse.screenY, 123);
    runner.runUntil(30);
    EXPECT_TRUE(mouse.pressed());
    runner.runUntil(80);
    EXPECT_FALSE(mouse.pressed());
    EXPECT_EQ(mouse.screenX, 5.5);
    EXPECT_EQ(mouse.screenY, 700);
    mouse.reset();
}
