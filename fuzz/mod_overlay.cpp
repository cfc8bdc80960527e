// The mod overlay's append and merge: a game text and a mod's patch of one of the text kinds.
// The input's first byte picks the kind and whether the patch appends or merges; the rest is the
// game text, a NUL, then the patch (and the folder's description when a second NUL follows).
#include "engine/core/Trace.h"
#include "engine/media/ModOverlay.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = [] {
        engine::setTraceHook([](const std::string&) {});
        std::atexit([] {
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("zq-fuzz-mods-" + std::to_string(::getpid())));
        });
        return std::filesystem::temp_directory_path() / ("zq-fuzz-mods-" + std::to_string(::getpid()));
    }();
    if (size == 0) return 0;
    static const char* const kinds[] = {".txt", ".json", ".csv", ".tsv", ".xml"};
    const std::string kind = kinds[data[0] % 5];
    const bool merge = data[0] & 0x80;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = rest.find('\0');
    const std::string_view game = rest.substr(0, split);
    std::string_view patch = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    std::string_view meta;
    if (const std::size_t second = patch.find('\0'); second != std::string_view::npos) {
        meta = patch.substr(second + 1);
        patch = patch.substr(0, second);
    }

    std::filesystem::remove_all(root);
    const std::string path = "assets/data/file" + kind;
    writeFile(root / "mod" / (merge ? "_merge" : "_append") / path, patch);
    if (!meta.empty()) writeFile(root / "mod" / "_polymod_meta.json", meta);
    engine::ModOverlay::init(root.string(), {"mod"});
    const std::string patched = engine::ModOverlay::applyPatches(path, std::string(game));
    // Patching again (another mod's turn) starts from what the first produced.
    engine::ModOverlay::applyPatches(path, patched);
    engine::ModOverlay::clear();
    return 0;
}
