// The save reader: a stored file is bound as the slot and read by the start-up code that fills
// the option defaults and the score tables from it.
#include "engine/media/Save.h"

#include "frame/Highscore.h"
#include "frame/TolvanEngineData.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
std::filesystem::path storeRoot; // removed when the run ends
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string store = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("zq-fuzz-save-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "fuzz");
        engine::Save::setStoreFolder(folder.string());
        storeRoot = folder;
        std::atexit([] { std::filesystem::remove_all(storeRoot); });
        engine::setTraceHook([](const std::string&) {});
        return folder.string();
    }();
    // The reader moves an unreadable file aside; each run starts from an empty folder.
    std::filesystem::remove_all(store + "/fuzz");
    std::filesystem::create_directories(store + "/fuzz");
    std::ofstream(store + "/fuzz/slot.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Save& save = engine::G::save();
    save.close();
    save.bind("slot", "fuzz");
    TolvanEngineData::initSave();
    Highscore::load();
    save.close();
    return 0;
}
