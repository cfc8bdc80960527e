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

// The spare rows at the bottom of a page, where images that change (texts) take room when they
// are drawn: shelves of boxes, each shelf a little taller than the boxes it takes.
class SpareRoom {
public:
    SpareRoom(const std::shared_ptr<Graphic>& page, int top) : page(page), bottom_(top) {}

    std::weak_ptr<Graphic> page;

    // The corner of a free width x height box, or false when there is no room.
    bool take(int width, int height, int& x, int& y) {
        const std::shared_ptr<Graphic> shown = page.lock();
        if (!shown || width > shown->width()) return false;
        const int shelfHeight = (height + 7) / 8 * 8;
        for (Shelf& shelf : shelves_) {
            if (shelf.height < height || shelf.height > shelfHeight + 8) continue;
            for (std::size_t i = 0; i < shelf.free.size(); ++i) {
                auto& [spanX, spanWidth] = shelf.free[i];
                if (spanWidth < width) continue;
                x = spanX;
                y = shelf.y;
                spanX += width;
                spanWidth -= width;
                if (spanWidth == 0) shelf.free.erase(shelf.free.begin() + std::ptrdiff_t(i));
                return true;
            }
        }
        if (bottom_ + shelfHeight > shown->height()) return false;
        shelves_.push_back({bottom_, shelfHeight, {{width, shown->width() - width}}});
        x = 0;
        y = bottom_;
        bottom_ += shelfHeight;
        return true;
    }

    // Gives a box taken at (x, y) back.
    void give(int x, int y, int width) {
        for (Shelf& shelf : shelves_) {
            if (shelf.y != y) continue;
            auto& spans = shelf.free;
            auto at = std::lower_bound(spans.begin(), spans.end(), std::pair<int, int>{x, 0});
            at = spans.insert(at, {x, width});
            // Joins the span after it, then the one before it.
            if (at + 1 != spans.end() && at->first + at->second == (at + 1)->first) {
                at->second += (at + 1)->second;
                spans.erase(at + 1);
            }
            if (at != spans.begin() && (at - 1)->first + (at - 1)->second == at->first) {
                (at - 1)->second += at->second;
                spans.erase(at);
            }
            return;
        }
    }

private:
    struct Shelf {
        int y;
        int height;
        std::vector<std::pair<int, int>> free; // x and width of the free spans, left to right
    };
    int bottom_;
    std::vector<Shelf> shelves_;
};

// A box held in a page's spare room; given back when the last image holding it lets go.
struct RoomLease {
    RoomLease(std::shared_ptr<SpareRoom> room, int x, int y, int width)
        : room(std::move(room)), x(x), y(y), width(width) {}
    RoomLease(const RoomLease&) = delete;
    RoomLease& operator=(const RoomLease&) = delete;
    ~RoomLease() { room->give(x, y, width); }

    std::shared_ptr<SpareRoom> room;
    int x, y, width;
};

// The spare room that images that change go to: that of the last page packed with spare rows.
std::weak_ptr<SpareRoom> openRoom;

} // namespace

std::vector<std::shared_ptr<Graphic>> TexturePage::pack(const std::vector<std::shared_ptr<Graphic>>& images,
                                                        int maxSide, int spareRows) {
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
        const bool last = later.empty();
        const int spare = last ? std::clamp(spareRows, 0, maxSide - skyline.usedHeight()) : 0;
        const int width = spare > 0 ? maxSide : skyline.usedWidth();
        const int height = skyline.usedHeight() + spare;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
        std::vector<bool> opaque;
        for (const Slot& slot : slots) {
            // Not premultiplied: no image on a page is larger than Graphic::premultipliedWhenDecodedAbove.
            const std::vector<std::uint8_t> from = slot.image->pixelsForUpload().pixels;
            opaque.push_back(
                copyWithGutter(from, slot.image->width(), slot.image->height(), pixels, width, slot.x, slot.y));
        }
        std::shared_ptr<Graphic> page = Graphic::fromPixels(width, height, std::move(pixels));
        // The images on the page keep its spare room alive.
        std::shared_ptr<SpareRoom> room;
        if (spare > 0) {
            room = std::make_shared<SpareRoom>(page, skyline.usedHeight());
            openRoom = room;
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Graphic::PagePlace place;
            place.page = page;
            place.lease = room;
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

namespace engine {

bool TexturePage::placeChanging(const std::shared_ptr<Graphic>& image) {
    if (!image || image->empty()) return false;
    if (image->pagePlace()) return true;
    const int g = kGutter;
    const int width = image->width() + 2 * g;
    const int height = image->height() + 2 * g;
    Graphic::PagePlace place = image->lastPagePlace();
    const bool fits = place.page && place.roomWidth >= width && place.roomHeight >= height;
    if (!fits) {
        // Gives the old room back before taking another.
        place = {};
        image->setPagePlace({});
        const std::shared_ptr<SpareRoom> room = openRoom.lock();
        std::shared_ptr<Graphic> page = room ? room->page.lock() : nullptr;
        int x = 0;
        int y = 0;
        if (!page || !room->take(width, height, x, y)) return false;
        place.page = std::move(page);
        place.lease = std::make_shared<RoomLease>(room, x, y, width);
        place.roomWidth = width;
        place.roomHeight = height;
        place.x = x + g;
        place.y = y + g;
    }
    Graphic& page = *place.page;
    place.opaque = copyWithGutter(image->pixels(), image->width(), image->height(), page.editPixels(), page.width(),
                                  place.x - g, place.y - g);
    page.touchRegion(place.x - g, place.y - g, width, height);
    place.revision = image->revision();
    image->setPagePlace(std::move(place));
    return true;
}

} // namespace engine
