#include "engine/media/InputService.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

void pushKey(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
}

// Platform events become the game's key codes at the start of the next frame.
TEST(InputServiceTest, PlatformEventsReachTheDevices) {
    Keyboard& keys = Keyboard::global();
    keys.reset();
    InputService input(true);
    const std::pair<SDL_Keycode, int> table[] = {
        {SDLK_RETURN, Key::ENTER}, {SDLK_KP_ENTER, Key::ENTER}, {SDLK_a, Key::A}, {SDLK_7, Key::SEVEN},
        {SDLK_KP_0, Key::NUMPADZERO}, {SDLK_EQUALS, Key::PLUS}, {SDLK_ESCAPE, Key::ESCAPE},
        {SDLK_LEFT, Key::LEFT}, {SDLK_RSHIFT, Key::SHIFT}, {SDLK_F5, Key::F1 + 4}};
    for (const auto& [sym, code] : table) {
        pushKey(SDL_KEYDOWN, sym);
        input.preUpdate(0);
        EXPECT_TRUE(keys.justPressed(code)) << SDL_GetKeyName(sym);
        pushKey(SDL_KEYDOWN, sym, true); // held keys repeat; that is no new press
        input.preUpdate(0);
        EXPECT_FALSE(keys.justPressed(code)) << SDL_GetKeyName(sym);
        EXPECT_TRUE(keys.pressed(code));
        pushKey(SDL_KEYUP, sym);
        input.preUpdate(0);
        EXPECT_TRUE(keys.justReleased(code));
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xc3\xa9");
    SDL_PushEvent(&text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    SDL_PushEvent(&wheel);
    input.preUpdate(0);
    EXPECT_EQ(keys.text(), "\xc3\xa9");
    EXPECT_EQ(Mouse::global().wheel, -2);
    input.preUpdate(0);
    EXPECT_EQ(keys.text(), "");
    EXPECT_EQ(Mouse::global().wheel, 0);

    EXPECT_FALSE(input.wantsQuit());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    input.preUpdate(0);
    EXPECT_TRUE(input.wantsQuit());
    keys.reset();
}

} // namespace
