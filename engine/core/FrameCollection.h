#pragma once
// The frames cut from one image: a grid (the whole image is a 1 x 1 grid), a sparrow XML atlas
// or a sprite-sheet packer text list. Collections are immutable once built and shared between
// sprites, and so are the animation tables made from them (see AnimationTable); grid cuts are
// cached by image key and cell size. A broken description (malformed XML, missing attributes) is
// traced with the source name and gives an empty set; a frame outside its image is traced and
// left out.
//
// Sparrow XML: <TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth
// frameHeight] [rotated="true"]/>...</TextureAtlas>; frameX/frameY are the negated position of
// the region inside the full frame. Packer text: one "name = x y w h" a line.
#include "engine/core/AnimationTable.h"
#include "engine/core/Frame.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Graphic;

class FrameCollection {
public:
    FrameCollection(std::shared_ptr<Graphic> graphic, std::vector<Frame> frames);
    // Its empty animation table knows it by address.
    FrameCollection(const FrameCollection&) = delete;
    FrameCollection& operator=(const FrameCollection&) = delete;

    // The image cut into frameWidth x frameHeight cells, numbered row by row from the top left;
    // a 0 size takes the whole image's width or height. Partial cells at the edges are dropped.
    static std::shared_ptr<const FrameCollection> fromGrid(const std::shared_ptr<Graphic>& graphic, int frameWidth = 0,
                                                           int frameHeight = 0);
    // Frames of a sparrow XML atlas (its text). `source` names the description in traces.
    static std::shared_ptr<const FrameCollection> fromSparrow(const std::shared_ptr<Graphic>& graphic,
                                                              std::string_view xml, const std::string& source);
    // Frames of a sprite-sheet packer list (its text).
    static std::shared_ptr<const FrameCollection> fromSpriteSheetPacker(const std::shared_ptr<Graphic>& graphic,
                                                                        std::string_view text,
                                                                        const std::string& source);

    const std::shared_ptr<Graphic>& graphic() const { return graphic_; }
    const std::vector<Frame>& frames() const { return frames_; }
    std::size_t size() const { return frames_.size(); }
    bool empty() const { return frames_.empty(); }
    // Frame by number; null when out of range.
    const Frame* at(int index) const;
    // Frame number by exact name; -1 when absent.
    int indexOf(const std::string& name) const;
    const Frame* getByName(const std::string& name) const;
    // The empty animation table that sprites showing these frames add their animations to.
    const std::shared_ptr<const AnimationTable>& animations() const { return animations_; }

private:
    std::shared_ptr<Graphic> graphic_;
    std::shared_ptr<const AnimationTable> animations_;
    std::vector<Frame> frames_;
    std::unordered_map<std::string, int> byName_;
};

} // namespace engine
