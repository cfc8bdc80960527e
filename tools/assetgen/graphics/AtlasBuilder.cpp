/*
 * Gathers animation frames as pixel copies and writes them out as one PNG sheet plus a text index.
 * AtlasBuilder::add cuts a frame down, looks for an identical picture among those already stored
 * and records a frame that points at it by index. The write methods then call pack, which gives
 * each distinct picture a spot, and encodeSheet, which copies the pictures there. Several frames
 * can therefore name the same spot while keeping their own trim offsets. Packing reads the builder
 * without changing it, so add all frames first and write afterwards.
 */
#include "graphics/AtlasBuilder.h"

#include "common/FileOut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace assetgen {

namespace {

// Transparent pixels left between neighbours and between shelves, so that filtered sampling at the
// edge of one frame does not pick up colour from the next.
constexpr int kPadding = 2;

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The size is mixed into the seed, so the same pixel run laid out as 2x8 and as 4x4 starts from
// different values. The hash is a quick filter; add still compares the pixels themselves before
// sharing.
uint64_t hashPixels(const std::vector<uint32_t>& pixels, int w, int h) {
    uint64_t hash = 1469598103934665603ull ^ (static_cast<uint64_t>(w) << 32 | static_cast<uint32_t>(h));
    for (uint32_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
    return hash;
}

} // namespace

std::string AtlasBuilder::frameName(const std::string& prefix, int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", index);
    return prefix + digits;
}

std::vector<std::string> AtlasBuilder::names() const {
    std::vector<std::string> out;
    for (const auto& f : frames_) out.push_back(f.name);
    return out;
}

void AtlasBuilder::add(const std::string& name, const Canvas& frame) {
    const uint32_t* px = frame.pixels();
    const int stride = frame.stridePixels();
    const int W = frame.width(), H = frame.height();
    int x0 = 0, y0 = 0, x1 = W - 1, y1 = H - 1;
    // The bounds start inside out (minimum past the far edge, maximum at -1), so the first visible
    // pixel sets all four. If none is found, x1 is still -1, which marks an empty frame.
    if (trim_) {
        x0 = W;
        y0 = H;
        x1 = -1;
        y1 = -1;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (px[y * stride + x] >> 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) {
            x0 = y0 = x1 = y1 = 0;
        } // empty frame: keep one transparent pixel
    }
    Image img;
    img.w = x1 - x0 + 1;
    img.h = y1 - y0 + 1;
    img.pixels.resize(static_cast<size_t>(img.w) * img.h);
    for (int y = 0; y < img.h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * img.w], &px[(y0 + y) * stride + x0], img.w * 4u);
    img.hash = hashPixels(img.pixels, img.w, img.h);

    // The index is set to images_.size(), the place the new image takes if no match is found; a
    // match overwrites it. Trim offsets stay with the frame, so one drawing at two positions is
    // stored once with two offsets.
    Frame f{name, W, H, x0, y0, img.w, img.h, images_.size()};
    for (size_t i = 0; i < images_.size(); ++i)
        if (images_[i].hash == img.hash && images_[i].w == img.w && images_[i].h == img.h &&
            images_[i].pixels == img.pixels) {
            f.image = i;
            frames_.push_back(f);
            return;
        }
    images_.push_back(std::move(img));
    frames_.push_back(f);
}

AtlasBuilder::Packed AtlasBuilder::pack() const {
    Packed packed;
    packed.spots.resize(images_.size());
    // Shelf packing, tallest first; the sheet width aims at a squarish result.
    std::vector<size_t> order(images_.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices keeps spots addressable by image index. The stable sort leaves equal heights
    // in the order they were added, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return images_[a].h > images_[b].h; });
    double area = 0;
    int widest = 1;
    for (const auto& img : images_) {
        area += double(img.w + kPadding) * (img.h + kPadding);
        widest = std::max(widest, img.w + kPadding);
    }
    // Four 30x30 images count as 32x32 each: area 4096, root 64, times 1.1 and rounded up gives
    // 71. Two fit on a shelf (the third would end at 94), and the sheet comes out 62x62. Taking
    // the widest image as a minimum ensures that each image fits on an empty shelf.
    const int sheetW = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.1)));
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Image& img = images_[i];
        if (x + img.w > sheetW) {
            x = 0;
            y += shelf + kPadding;
            shelf = 0;
        }
        packed.spots[i] = {x, y};
        x += img.w + kPadding;
        shelf = std::max(shelf, img.h);
        packed.width = std::max(packed.width, x);
    }
    packed.height = y + shelf;
    // Takes off the padding after the last image of the widest shelf. The minimum of 1 keeps the
    // sheet valid when no frames were added.
    packed.width = std::max(1, packed.width - kPadding);
    packed.height = std::max(1, packed.height);
    return packed;
}

std::string AtlasBuilder::encodeSheet(const Packed& packed) const {
    Canvas sheet(packed.width, packed.height);
    // Cairo requires a flush before its pixel memory is written directly and a mark_dirty
    // afterwards; without the latter it may go on using stale contents.
    sheet.flush();
    auto* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(sheet.surface()));
    const int stride = sheet.stridePixels();
    for (size_t i = 0; i < images_.size(); ++i) {
        const Image& img = images_[i];
        const Spot& at = packed.spots[i];
        for (int y = 0; y < img.h; ++y)
            std::memcpy(&dst[(at.y + y) * stride + at.x], &img.pixels[static_cast<size_t>(y) * img.w], img.w * 4u);
    }
    cairo_surface_mark_dirty(sheet.surface());
    return sheet.png();
}

void AtlasBuilder::writeSparrow(const std::string& base) const {
    const Packed packed = pack();
    const std::string pngPath = base + ".png";
    const std::string imageName = pngPath.substr(pngPath.find_last_of('/') + 1);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + escapeXml(imageName) + "\">\n";
    char buf[256];
    for (const auto& f : frames_) {
        const Spot& at = packed.spots[f.image];
        // Sparrow stores trim as negative offsets: a 100x80 frame that lost 10 columns on the left
        // and 5 rows on top gets frameX -10, frameY -5, frameWidth 100 and frameHeight 80.
        std::snprintf(buf, sizeof buf,
                      "\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" frameX=\"%d\" frameY=\"%d\" frameWidth=\"%d\" "
                      "frameHeight=\"%d\"/>\n",
                      at.x, at.y, f.w, f.h, -f.trimX, -f.trimY, f.logicalW, f.logicalH);
        xml += "\t<SubTexture name=\"" + escapeXml(f.name) + buf;
    }
    xml += "</TextureAtlas>\n";
    FileOut::write(pngPath, encodeSheet(packed));
    FileOut::write(base + ".xml", xml);
}

// The packer line has no field for trim offsets, so the builder must be made with trim off for
// frames to keep their position.
void AtlasBuilder::writePacker(const std::string& base) const {
    const Packed packed = pack();
    std::string txt;
    char buf[128];
    for (const auto& f : frames_) {
        const Spot& at = packed.spots[f.image];
        std::snprintf(buf, sizeof buf, " = %d %d %d %d\n", at.x, at.y, f.w, f.h);
        txt += f.name + buf;
    }
    FileOut::write(base + ".png", encodeSheet(packed));
    FileOut::write(base + ".txt", txt);
}

} // namespace assetgen
