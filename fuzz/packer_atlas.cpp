// The sprite-sheet packer text reader over a fixed 512 x 256 sheet, and animations built from it.
#include "AtlasFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzAtlas(data, size, [](const auto& sheet, std::string_view text) {
        return engine::FrameCollection::fromSpriteSheetPacker(sheet, text, "fuzz.txt");
    });
}
