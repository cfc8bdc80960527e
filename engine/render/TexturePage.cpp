#include "engine/render/TexturePage.h"

#include "engine/core/Graphic.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

namespace engine {
namespace {

// Where an image's box (image and gutter) goes on the page being filled.
struct Slot {
    std::shared_ptr<Graphic> image;
    int x = 0;
    int y = 0;
};

// Bottom-left packing along a skyline: each box goes where its top is lowest, then leftmost.
class Skyline {
public:
    explicit Skyline(int side) : side_(side) { segments_.push_back({0, 0, side}); }

    // The top-left corner for a width x height box, or false when it fits nowhere.
    bool place(int width, int height, int& outX, int& outY) {
        int bestY = std::numeric_limits<int>::max();
        int bestX = 0;
        std::size_t bestIndex = segments_.size();
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + width > side_) break;
            int top = 0;
            for (std::size_t j = i; j < segments_.size() && segments_[j].x < x + width; ++j)
                top = std::max(top, segments_[j].y);
            if (top + height > side_ || top >= bestY) continue;
            bestY = top;
            bestX = x;
            bestIndex = i;
        }
        if (bestIndex == segments_.size()) return false;
        raise(bestX, width, bestY + height);
        outX = bestX;
        outY = bestY;
        used_ = std::max(used_, bestY + height);
        widest_ = std::max(widest_, bestX + width);
        return true;
    }
    int usedHeight() const { return used_; }
    int usedWidth() const { return widest_; }

private:
    struct Segment {
        int x, y, width;
    };

    // The skyline over [x, x + width) becomes `top` (x is where a segment starts).
    void raise(int x, int width, int top) {
        std::vector<Segment> next;
        const int end = x + width;
        bool raised = false;
        for (const Segment& s : segments_) {
            const int sEnd = s.x + s.width;
            if (sEnd <= x || s.x >= end) {
                next.push_back(s);
                continue;
            }
            if (s.x < x) next.push_back({s.x, s.y, x - s.x});
            if (!raised) next.push_back({x, top, width});
            raised = true;
            if (sEnd > end) next.push_back({end, s.y, sEnd - end});
        }
        segments_ = std::move(next);
    }

    int side_;
    int used_ = 0;
    int widest_ = 0;
    std::vector<Segment> segments_;
};

// Copies the image into the page at (x, y) (its gutter's corner), repeating its edge pixels
// over the gutter, and returns whether every pixel is opaque.
bool copyWithGutter(const std::vector<std::uint8_t>& from, int width, int height, std::vector<std::uint8_t>& page,
                    int pageWidth, int x, int y) {
    const int g = TexturePage::kGutter;
    bool opaque = true;
    for (std::size_t i = 3; i < from.size(); i += 4) opaque = opaque && from[i] == 255;
    for (int py = -g; py < height + g; ++py) {
        const int sy = std::clamp(py, 0, height - 1);
        const std::uint8_t* row = from.data() + static_cast<std::size_t>(sy) * width * 4;
        std::uint8_t* out = page.data() + (static_cast<std::size_t>(y + g + py) * pageWidth + x) * 4;
        for (int px = 0; px < g; ++px) std::memcpy(out + px * 4, row, 4);
        std::memcpy(out + g * 4, row, static_cast<std::size_t>(width) * 4);
        for (int px = 0; px < g; ++px)
            std::memcpy(out + (g + width + px) * 4, row + static_cast<std::size_t>(width - 1) * 4, 4);
    }
    return opaque;
}

} // namespace

std::vector<std::shared_ptr<Graphic>> TexturePage::pack(const std::vector<std::shared_ptr<Graphic>>& images,
                                                        int maxSide) {
    const int g = kGutter;
    std::vector<std::shared_ptr<Graphic>> waiting;
    std::set<const Graphic*> seen;
    for (const std::shared_ptr<Graphic>& image : images) {
        if (!image || image->empty() || image->pagePlace() || !seen.insert(image.get()).second) continue;
        if (image->width() + 2 * g > maxSide || image->height() + 2 * g > maxSide) continue;
        waiting.push_back(image);
    }
    // Tallest first, then widest: the skyline stays flat.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
        if (a->height() != b->height()) return a->height() > b->height();
        return a->width() > b->width();
    });

    std::vector<std::shared_ptr<Graphic>> pages;
    while (!waiting.empty()) {
        Skyline skyline(maxSide);
        std::vector<Slot> slots;
        std::vector<std::shared_ptr<Graphic>> later;
        for (const std::shared_ptr<Graphic>& image : waiting) {
            Slot slot{image};
            if (skyline.place(image->width() + 2 * g, image->height() + 2 * g, slot.x, slot.y))
                slots.push_back(std::move(slot));
            else
                later.push_back(image);
        }
        const int width = skyline.usedWidth();
        const int height = skyline.usedHeight();
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
        std::vector<bool> opaque;
        for (const Slot& slot : slots) {
            const std::vector<std::uint8_t> from = slot.image->pixelsForUpload();
            opaque.push_back(
                copyWithGutter(from, slot.image->width(), slot.image->height(), pixels, width, slot.x, slot.y));
        }
        std::shared_ptr<Graphic> page = Graphic::fromPixels(width, height, std::move(pixels));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Graphic::PagePlace place;
            place.page = page;
            place.x = slots[i].x + g;
            place.y = slots[i].y + g;
            place.opaque = opaque[i];
            place.revision = slots[i].image->revision();
            slots[i].image->setPagePlace(std::move(place));
        }
        pages.push_back(std::move(page));
        waiting = std::move(later);
    }
    return pages;
}

} // namespace engine
