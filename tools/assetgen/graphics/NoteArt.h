#pragma once
// The falling notes and the receptors: the smooth atlas "NOTE_assets" and the pixel grids
// "arrows-pixels" (17 x 17 cells) and "arrowEnds" (7 x 6 cells).
#include <string>

namespace assetgen {

class NoteArt {
public:
    static void writeAtlas(const std::string& root);
    static void writePixelGrids(const std::string& root);
};

} // namespace assetgen
