#pragma once
// Puts the game's two fonts in place from free fonts the system provides: the HUD and menu
// face ("VCR OSD Mono", file vcr.ttf) is DejaVu Sans Mono Bold from the Debian package
// fonts-dejavu-core; the dialogue's pixel face ("Pixel Arial 11 Bold", file pixel.ttf) is
// DotGothic16 from the Debian package fonts-dotgothic16 (both under free licences).
#include <string>

namespace assetgen {

class FontFiles {
public:
    // Copies both fonts below root; a missing system font is reported and falls back to DejaVu.
    static void write(const std::string& root);
};

} // namespace assetgen
