#pragma once
// The song screen's fixture with a script: a mod folder made in a temporary directory holds
// "assets/data/tutorial/modchart.lua" (the fixture chart is "Tutorial"), the mod overlay reads
// it, and the runner turns the screen's executeModchart on by name before its set-up. Traces
// are kept so tests can look for lines.
#include "modchart/LuaSandbox.h"
#include "modchart/ModchartState.h"
#include "modchart/ModchartWindow.h"
#include "play/SongFixture.h"

#include "engine/core/Reflection.h"
#include "engine/media/ModOverlay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <lua.hpp>

#include <algorithm>
#include <fstream>

class ModchartFixture : public SongFixture {
protected:
    std::filesystem::path mods;

    void SetUp() override {
        SongFixture::SetUp();
        if (IsSkipped()) return;
        mods = store / "mods";
        std::filesystem::create_directories(folder());
        engine::ModOverlay::init(mods.string(), {"introMod"});
        traces.clear(); // the tests read what the script and the song trace from here on
        ModchartWindow::reset();
    }

    void TearDown() override {
        if (ModchartState::lua) {
            LuaSandbox::close(ModchartState::lua);
            ModchartState::lua = nullptr;
        }
        PlayState::luaModchart.reset();
        ModchartState::luaSprites.clear();
        engine::ModOverlay::clear();
        SongFixture::TearDown();
    }

    // The song folder inside the mod.
    std::filesystem::path folder() const { return mods / "introMod" / "assets" / "data" / "tutorial"; }

    void writeScript(const std::string& text) const {
        std::ofstream(folder() / "modchart.lua", std::ios::binary) << text;
    }

    // A plain PNG of that size in the song folder, as `name`.png.
    void writePng(const std::string& name, int width, int height) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
        ASSERT_EQ(IMG_SavePNG(surface, (folder() / (name + ".png")).string().c_str()), 0);
        SDL_FreeSurface(surface);
    }

    // A runner on the fixture chart whose screen runs the script.
    std::unique_ptr<SongRunner> scriptedRunner(bool scripted = true) {
        PlayState::SONG = fixtureChart();
        auto runner = std::make_unique<SongRunner>();
        runner->onScreenMade = [scripted](PlayState& screen) {
            engine::Reflection::set(screen, "executeModchart", engine::Value(scripted));
        };
        return runner;
    }

    // Runs Lua code in the open script state; the error text when it fails.
    static std::string run(const std::string& code) {
        if (!ModchartState::lua) return "no state";
        if (luaL_dostring(ModchartState::lua, code.c_str()) != 0) {
            std::string error = lua_tostring(ModchartState::lua, -1);
            lua_pop(ModchartState::lua, 1);
            return error;
        }
        return "";
    }

    // A global of the script as the bridge reads it.
    static engine::Dynamic global(const std::string& name, const std::string& type = "") {
        return PlayState::luaModchart ? PlayState::luaModchart->getVar(name, type) : engine::Dynamic();
    }
};
