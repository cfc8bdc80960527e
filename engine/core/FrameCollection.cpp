/*
 * Cuts an image into named frames, from an even grid, a Sparrow XML atlas or a text sheet of "name
 * = x y w h" lines. The loaders collect frames and hand them to the constructor, which indexes
 * them by name. Grid cuts are shared through a cache guarded by a mutex; the other two are built
 * anew on each call. Bad atlas or sheet input is traced and gives fewer frames or an empty
 * collection, never a null pointer.
 */
#include "engine/core/FrameCollection.h"

#include "engine/core/Graphic.h"
#include "engine/core/Trace.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>

namespace engine {

namespace {

// Grid cuts by image key and cell size; weak, so unused ones go away with their sprites.
std::map<std::string, std::weak_ptr<const FrameCollection>>& cache() {
    static std::map<std::string, std::weak_ptr<const FrameCollection>> c;
    return c;
}

std::mutex cacheMutex;

std::shared_ptr<const FrameCollection> cached(const std::string& key) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto it = cache().find(key);
    if (it == cache().end()) return nullptr;
    // Gives null once the last outside owner has gone, so the caller builds the set again.
    return it->second.lock();
}

std::shared_ptr<const FrameCollection> store(const std::string& key, std::shared_ptr<const FrameCollection> frames) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    // An image without a key is not cached: all such images would share one entry.
    if (!key.empty()) cache()[key] = frames;
    return frames;
}

std::shared_ptr<const FrameCollection> emptySet(const std::shared_ptr<Graphic>& graphic) {
    return std::make_shared<const FrameCollection>(graphic, std::vector<Frame>{});
}

// Touching the right or bottom edge is allowed. NaN fails these comparisons and so counts as
// outside.
bool insideImage(const Rect& r, const Graphic& g) {
    return r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.right() <= g.width() && r.bottom() <= g.height();
}

// A trimmed frame's full size and offset stay within this (sprites keep the size as int).
constexpr double maxUntrimmed = 1 << 16;

// Offsets may be negative, sizes may not; isfinite() turns away the inf and nan that from_chars()
// accepts.
bool untrimmedSizeInRange(const Frame& f) {
    const auto within = [](double v, double low) { return std::isfinite(v) && v >= low && v <= maxUntrimmed; };
    return within(f.sourceWidth, 0) && within(f.sourceHeight, 0) && within(f.offset.x, -maxUntrimmed) &&
        within(f.offset.y, -maxUntrimmed);
}

std::string imageSize(const Graphic& g) { return std::to_string(g.width()) + "x" + std::to_string(g.height()); }

bool parseNumber(const char* text, double& out) {
    std::string_view s(text);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    // Trailing text makes it fail: "12px" parses 12 but stops before the end.
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Reads a required numeric attribute; false (with the reason in `error`) when missing or not a number.
bool readAttribute(const pugi::xml_node& node, const char* name, double& out, std::string& error) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        error = std::string("missing attribute ") + name;
        return false;
    }
    if (!parseNumber(a.value(), out)) {
        error = std::string("attribute ") + name + " is not a number: \"" + a.value() + "\"";
        return false;
    }
    return true;
}

// Reads four required numeric attributes in order; false at the first that is missing or bad.
bool readAttributes(const pugi::xml_node& node, const std::array<const char*, 4>& names, double (&out)[4],
                    std::string& error) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!readAttribute(node, names[i], out[i], error)) return false;
    return true;
}

// Fills frame from one SubTexture node. On failure error names the reason and frame may be half
// filled, so the caller must discard it.
bool parseSubTexture(const pugi::xml_node& node, Frame& frame, std::string& error) {
    pugi::xml_attribute name = node.attribute("name");
    if (!name) {
        error = "missing attribute name";
        return false;
    }
    frame.name = name.value();
    double region[4] = {};
    if (!readAttributes(node, {"x", "y", "width", "height"}, region, error)) {
        error = "frame \"" + frame.name + "\": " + error;
        return false;
    }
    frame.region = Rect(region[0], region[1], region[2], region[3]);
    // Only the exact text "true" counts; a missing attribute reads as empty.
    frame.rotated = std::string_view(node.attribute("rotated").value()) == "true";
    // The untrimmed default is the upright size, so rotated must be set first: a rotated 20x50
    // region gives 50x20.
    frame.sourceWidth = frame.uprightWidth();
    frame.sourceHeight = frame.uprightHeight();
    // Either attribute marks the frame as trimmed, and then all four are required.
    if (node.attribute("frameX") || node.attribute("frameWidth")) {
        double full[4] = {};
        if (!readAttributes(node, {"frameX", "frameY", "frameWidth", "frameHeight"}, full, error)) {
            error = "frame \"" + frame.name + "\": " + error;
            return false;
        }
        // The atlas gives the full frame's corner relative to the region, so the sign flips:
        // frameX -5 places the region 5 pixels in.
        frame.offset = Point(-full[0], -full[1]);
        frame.sourceWidth = full[2];
        frame.sourceHeight = full[3];
    }
    return true;
}

} // namespace

// The AnimationTable receives this before byName_ is filled, so its constructor cannot rely on
// name lookups.
FrameCollection::FrameCollection(std::shared_ptr<Graphic> graphic, std::vector<Frame> frames)
    : graphic_(std::move(graphic)), animations_(std::make_shared<const AnimationTable>(this)),
      frames_(std::move(frames)) {
    // emplace() keeps the first entry, so of two frames with the same name the later is reachable
    // only by index.
    for (int i = 0; i < static_cast<int>(frames_.size()); ++i) byName_.emplace(frames_[i].name, i);
}

const Frame* FrameCollection::at(int index) const {
    if (index < 0 || index >= static_cast<int>(frames_.size())) return nullptr;
    return &frames_[static_cast<std::size_t>(index)];
}

int FrameCollection::indexOf(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

const Frame* FrameCollection::getByName(const std::string& name) const { return at(indexOf(name)); }

std::shared_ptr<const FrameCollection> FrameCollection::fromGrid(const std::shared_ptr<Graphic>& graphic,
                                                                 int frameWidth, int frameHeight) {
    if (!graphic) return emptySet(graphic);
    // A size of 0 or less means the whole image in that direction.
    if (frameWidth <= 0) frameWidth = graphic->width();
    if (frameHeight <= 0) frameHeight = graphic->height();
    // The cell size is part of the key, as in "hero#grid32x32", so one image can be cut several
    // ways.
    std::string key = graphic->key().empty()
        ? std::string()
        : graphic->key() + "#grid" + std::to_string(frameWidth) + "x" + std::to_string(frameHeight);
    // The key alone is not enough: a different Graphic may carry the same key, and its cached cut
    // would point to the wrong image.
    if (auto c = cached(key); c && c->graphic() == graphic) return c;
    std::vector<Frame> frames;
    // An image of zero size can still leave 0 here, and the divisions below need a positive value.
    if (frameWidth > 0 && frameHeight > 0) {
        // Integer division drops partial cells: a 100x50 image cut at 32x32 gives 3 columns and 1
        // row.
        int columns = graphic->width() / frameWidth;
        int rows = graphic->height() / frameHeight;
        frames.reserve(static_cast<std::size_t>(columns) * rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < columns; ++col) {
                Frame f;
                // Names count along rows and equal the frame's index: row 1, column 2 of 4 columns
                // is "6".
                f.name = std::to_string(row * columns + col);
                f.region = Rect(col * frameWidth, row * frameHeight, frameWidth, frameHeight);
                f.sourceWidth = frameWidth;
                f.sourceHeight = frameHeight;
                frames.push_back(std::move(f));
            }
    }
    return store(key, std::make_shared<const FrameCollection>(graphic, std::move(frames)));
}

std::shared_ptr<const FrameCollection> FrameCollection::fromSparrow(const std::shared_ptr<Graphic>& graphic,
                                                                    std::string_view xml, const std::string& source) {
    if (!graphic || graphic->empty()) {
        ZQ_TRACE("Atlas " + source + " has no image");
        return emptySet(graphic);
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        ZQ_TRACE("Atlas " + source + " is not readable XML: " + parsed.description());
        return emptySet(graphic);
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        ZQ_TRACE("Atlas " + source + " has no TextureAtlas element");
        return emptySet(graphic);
    }
    std::vector<Frame> frames;
    for (pugi::xml_node node : root.children("SubTexture")) {
        Frame frame;
        std::string error;
        // A missing or non-numeric attribute discards the whole atlas, including frames already
        // read.
        if (!parseSubTexture(node, frame, error)) {
            ZQ_TRACE("Atlas " + source + ": " + error);
            return emptySet(graphic);
        }
        // One bad frame (a mod may append one) costs only that frame.
        if (!insideImage(frame.region, *graphic)) {
            ZQ_TRACE("Atlas " + source + ": frame \"" + frame.name + "\" lies outside its " + imageSize(*graphic) +
                     " image; left out");
            continue;
        }
        if (!untrimmedSizeInRange(frame)) {
            ZQ_TRACE("Atlas " + source + ": frame \"" + frame.name +
                     "\" has a full-frame size or offset out of range; left out");
            continue;
        }
        frames.push_back(std::move(frame));
    }
    return std::make_shared<const FrameCollection>(graphic, std::move(frames));
}

std::shared_ptr<const FrameCollection> FrameCollection::fromSpriteSheetPacker(const std::shared_ptr<Graphic>& graphic,
                                                                              std::string_view text,
                                                                              const std::string& source) {
    if (!graphic || graphic->empty()) {
        ZQ_TRACE("Sprite sheet " + source + " has no image");
        return emptySet(graphic);
    }
    std::vector<Frame> frames;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline() leaves the carriage return of a Windows line ending in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        auto eq = line.find('=');
        Frame frame;
        double x, y, w, h;
        std::istringstream numbers(eq == std::string::npos ? std::string() : line.substr(eq + 1));
        std::string rest;
        // Reading into rest succeeds only when something follows the fourth number, so extra
        // fields are rejected as well. One malformed line empties the whole sheet.
        if (eq == std::string::npos || !(numbers >> x >> y >> w >> h) || (numbers >> rest)) {
            ZQ_TRACE("Sprite sheet " + source + " line " + std::to_string(lineNumber) + " is not \"name = x y w h\"");
            return emptySet(graphic);
        }
        std::string name = line.substr(0, eq);
        name.erase(0, name.find_first_not_of(" \t"));
        // For a blank name both searches give npos: the first erase clears everything and npos + 1
        // wraps to 0, leaving an empty name.
        name.erase(name.find_last_not_of(" \t") + 1);
        frame.name = name;
        frame.region = Rect(x, y, w, h);
        // No trim or rotation is read from this format, so the full size is the region itself.
        frame.sourceWidth = w;
        frame.sourceHeight = h;
        if (!insideImage(frame.region, *graphic)) {
            ZQ_TRACE("Sprite sheet " + source + ": frame \"" + name + "\" lies outside its " + imageSize(*graphic) +
                     " image; left out");
            continue;
        }
        frames.push_back(std::move(frame));
    }
    return std::make_shared<const FrameCollection>(graphic, std::move(frames));
}

} // namespace engine
