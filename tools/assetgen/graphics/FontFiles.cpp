/*
 * Copies two system fonts to the paths the game opens; when the pixel face is not installed, a
 * warning goes to stderr and the monospaced face takes its place.
 */
#include "graphics/FontFiles.h"

#include "common/FileOut.h"
#include "graphics/GraphicKeys.h"

#include <cstdio>
#include <filesystem>

namespace assetgen {

namespace {
const char* const kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
const char* const kPixel = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
} // namespace

void FontFiles::write(const std::string& root) {
    FileOut::copy(kMono, root + "/" + keys::kVcrFont);
    // Checked once, so the message and the copy agree.
    const bool havePixel = std::filesystem::exists(kPixel);
    if (!havePixel) std::fprintf(stderr, "assetgen: %s missing (install fonts-dotgothic16); using DejaVu\n", kPixel);
    FileOut::copy(havePixel ? kPixel : kMono, root + "/" + keys::kPixelFont);
}

} // namespace assetgen
