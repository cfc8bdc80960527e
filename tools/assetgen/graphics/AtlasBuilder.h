#pragma once
// Collects named animation frames, trims their empty borders, shares identical frames,
// packs them into one sheet and writes the sheet with its frame list: a Sparrow XML
// (with trim offsets) or a sprite-sheet packer text ("name = x y w h", untrimmed).
#include "graphics/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class AtlasBuilder {
public:
    // trim: cut transparent borders (Sparrow only; packer frames keep their full size).
    explicit AtlasBuilder(bool trim = true) : trim_(trim) {}

    // Adds a frame named name; the canvas size is the frame's logical size.
    void add(const std::string& name, const Canvas& frame);
    size_t frameCount() const { return frames_.size(); }
    // Frame names in the order they were added.
    std::vector<std::string> names() const;

    // Packs and writes the sheet at base + ".png" and its Sparrow XML at base + ".xml"; throws
    // when a file cannot be written.
    void writeSparrow(const std::string& base) const;
    // Packs and writes the sheet at base + ".png" and its packer text at base + ".txt"; throws likewise.
    void writePacker(const std::string& base) const;

    // Four-digit frame suffix used by every sheet: frameName("BF HEY", 3) = "BF HEY0003".
    static std::string frameName(const std::string& prefix, int index);

private:
    struct Frame {
        std::string name;
        int logicalW = 0, logicalH = 0;
        int trimX = 0, trimY = 0, w = 0, h = 0;
        size_t image = 0; // index into images_ (shared when the pixels match)
    };
    struct Image {
        int w = 0, h = 0;
        uint64_t hash = 0;
        std::vector<uint32_t> pixels;
    };
    struct Spot {
        int x = 0, y = 0;
    };
    // Where every distinct image sits on the sheet.
    struct Packed {
        int width = 0, height = 0;
        std::vector<Spot> spots;
    };

    Packed pack() const;
    std::string encodeSheet(const Packed& packed) const;

    bool trim_;
    std::vector<Frame> frames_;
    std::vector<Image> images_;
};

} // namespace assetgen
