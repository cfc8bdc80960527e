// The song script bridge: the input is the text of a song's script, played through the bridge for
// a few frames of a headless song (its top level, "start", the count-down's and the first song
// frames' events) under small budgets. The song reads the generated assets from the working folder
// (the repository root, where the fuzz pass runs) and writes nothing there in these frames; the save
// store and the mod folder that carries the script are in a temporary folder. Whatever the script
// does, the run ends, leaves the Lua stack balanced and crashes nothing.
#include "frame/Highscore.h"
#include "modchart/LuaSandbox.h"
#include "modchart/ModchartState.h"
#include "play/PlayState.h"
#include "play/Song.h"
#include "play/SongContext.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/media/ModOverlay.h"
#include "engine/media/Save.h"

#include <lua.hpp>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Small budgets keep every input well inside the fuzzer's time limit.
constexpr LuaSandbox::Limits fuzzLimits{std::chrono::milliseconds(100), std::chrono::milliseconds(10), 32u << 20};
// The count-down at 10 frames a second, then the first frames of the song.
constexpr long long frames = 50;

fs::path storeRoot; // removed when the run ends

fs::path setUp() {
    storeRoot = fs::temp_directory_path() / ("zq-fuzz-lua-script-" + std::to_string(::getpid()));
    fs::create_directories(storeRoot / "data");
    std::atexit([] { fs::remove_all(storeRoot); });
    // The bridge and the song trace a great deal; the fuzzer reports on standard error.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    engine::Save::setStoreFolder((storeRoot / "data").string());
    engine::G::save().bind("zemtor", "tamberlow");
    SongRunner::prepare();
    const fs::path song = storeRoot / "mods" / "fuzz" / "assets" / "data" / "tutorial";
    fs::create_directories(song);
    engine::ModOverlay::init((storeRoot / "mods").string(), {"fuzz"});
    LuaSandbox::setLimits(fuzzLimits);
    return song / "modchart.lua";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path script = setUp();
    std::ofstream(script, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    SongContext::current.reset();
    PlayState::SONG = Song::loadFromJson(Highscore::formatSong("tutorial", 1), "tutorial");
    if (!PlayState::SONG) std::abort();
    {
        SongRunner runner(10);
        runner.onScreenMade = [](PlayState& screen) {
            engine::Reflection::set(screen, "executeModchart", engine::Value(true));
        };
        runner.run(frames);
        static bool kept = false;
        if (!kept) runner.keepGraphics(); // the first input decodes the song's pictures for all
        kept = true;
        // Every entry into the script leaves the stack as it found it.
        if (ModchartState::lua && lua_gettop(ModchartState::lua) != 0) std::abort();
    }
    if (PlayState::luaModchart) PlayState::luaModchart->die();
    PlayState::luaModchart.reset();
    ModchartState::luaSprites.clear();
    return 0;
}
