#pragma once
// Shared texture pages for small images. The images a screen shows side by side (digits, ratings,
// note sheets, icons, bars) are copied at load time onto one large image, a page, and each is told
// where it sits there (Graphic::pagePlace). The renderer then draws them all from the page's one
// texture, so their quads merge into one draw call. Each copy has a gutter of its own edge pixels
// repeated around it: filtering at an image's edge reads the same colour that the image's own
// texture would clamp to, so a placed image shows exactly the pixels it showed on its own.
// Nothing is drawn differently: sprites keep their images, frames and texture coordinates, and the
// renderer maps those onto the page. Texts, whose pixels change, take room in a page's spare rows
// as they are drawn, so they share the page's draw calls too.
#include "engine/core/Graphic.h"

#include <memory>
#include <vector>

namespace engine {

class TexturePage {
public:
    // The largest side of a page; every GL 3.3 driver takes textures this large.
    static constexpr int kMaxSide = 2048;
    static_assert(kMaxSide <= Graphic::premultipliedWhenDecodedAbove, "a page takes the file's own pixels");
    // Edge pixels repeated around each image on its page.
    static constexpr int kGutter = 2;

    // Places the images on new pages, as few as it takes, and returns the pages. Images that are
    // empty, already on a page, listed twice or too large for a page with their gutter are left as
    // they are. The pages are trimmed to what they hold; each image keeps its page alive. The
    // pixels of images read from files are handed over as at an upload (read again if needed).
    // With spareRows, the last page is kept maxSide wide with that many rows (as far as they fit)
    // below its images, for images that change; it becomes the page those go to.
    static std::vector<std::shared_ptr<Graphic>> pack(const std::vector<std::shared_ptr<Graphic>>& images,
                                                      int maxSide = kMaxSide, int spareRows = 0);

    // Puts an image that changes (a text) into the spare rows of the page packed last with
    // some, or copies it there again after a change (in the same room when it still fits); the
    // renderer uploads only that room. False when no such page is alive or its rows are full:
    // the image is then drawn from its own texture. Its room is given back when it dies.
    static bool placeChanging(const std::shared_ptr<Graphic>& image);
};

} // namespace engine
