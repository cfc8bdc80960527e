// The generated picture tree: every image, atlas, grid and font the game loads resolves
// through the asset layer, decodes, and gives each animation the frames its code asks for.
#include "menus/StoryMenuRecords.h"
#include "menus/StoryWeeks.h"
#include "tools/assetgen/graphics/GraphicKeys.h"

#include "engine/core/FrameCollection.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/media/Assets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <set>

namespace {

using assetgen::keys::GraphicKey;
using assetgen::keys::Kind;

std::shared_ptr<const engine::FrameCollection> framesOf(const GraphicKey& key) {
    auto graphic = engine::Assets::getGraphic(key.id());
    if (!graphic || graphic->empty()) return nullptr;
    switch (key.kind) {
    case Kind::Sparrow:
        return engine::FrameCollection::fromSparrow(graphic, engine::Assets::getText(key.id(".xml")), key.id(".xml"));
    case Kind::Packer:
        return engine::FrameCollection::fromSpriteSheetPacker(graphic, engine::Assets::getText(key.id(".txt")),
                                                              key.id(".txt"));
    case Kind::Grid:
        return engine::FrameCollection::fromGrid(graphic, key.cellWidth, key.cellHeight);
    case Kind::Image:
        return engine::FrameCollection::fromGrid(graphic);
    }
    return nullptr;
}

// Every key decoded once for the whole suite (decoding the big sheets is the slow part).
class GeneratedGraphics : public ::testing::Test {
protected:
    struct Loaded {
        GraphicKey key;
        std::shared_ptr<const engine::FrameCollection> frames;
    };
    static void SetUpTestSuite() {
        for (const GraphicKey& key : assetgen::keys::graphicKeys()) loaded().push_back({key, framesOf(key)});
    }
    static void TearDownTestSuite() { loaded().clear(); }
    static std::vector<Loaded>& loaded() {
        static std::vector<Loaded> all;
        return all;
    }
};

TEST_F(GeneratedGraphics, EveryKeyDecodesAndGivesItsAnimationsTheirFrames) {
    ASSERT_GT(loaded().size(), 100u);
    for (const auto& [key, frames] : loaded()) {
        SCOPED_TRACE(key.id());
        ASSERT_TRUE(engine::Assets::exists(key.id(), engine::AssetType::Image));
        ASSERT_TRUE(frames && !frames->empty());
        if (key.kind == Kind::Grid || key.kind == Kind::Packer) {
            EXPECT_GE(static_cast<int>(frames->size()), key.minCells);
        }
        // Trimmed frames sit inside their full frame box (a wrong sign on the trim offsets
        // would push every pose off its anchor).
        for (const auto& frame : frames->frames()) {
            EXPECT_GE(frame.offset.x, 0) << frame.name;
            EXPECT_GE(frame.offset.y, 0) << frame.name;
            EXPECT_LE(frame.offset.x + frame.uprightWidth(), frame.sourceWidth) << frame.name;
            EXPECT_LE(frame.offset.y + frame.uprightHeight(), frame.sourceHeight) << frame.name;
        }
        engine::Sprite sprite;
        sprite.setFrames(frames);
        for (const auto& need : key.needs) {
            SCOPED_TRACE(need.prefix);
            if (need.indexed) {
                std::vector<int> indices(need.minFrames);
                std::iota(indices.begin(), indices.end(), 0);
                sprite.animation.addByIndices("probe", need.prefix, indices, "");
            } else {
                sprite.animation.addByPrefix("probe", need.prefix);
            }
            const auto* anim = sprite.animation.getByName("probe");
            ASSERT_NE(anim, nullptr);
            if (need.exact)
                EXPECT_EQ(anim->numFrames(), need.minFrames);
            else
                EXPECT_GE(anim->numFrames(), need.minFrames);
            // One animation keeps one frame box, so the sprite never jumps between its frames.
            const engine::Frame* first = frames->at(anim->frames.front());
            for (int f : anim->frames) {
                EXPECT_EQ(frames->at(f)->sourceWidth, first->sourceWidth);
                EXPECT_EQ(frames->at(f)->sourceHeight, first->sourceHeight);
            }
            sprite.animation.remove("probe");
        }
    }
}

TEST_F(GeneratedGraphics, EachPrefixTakesOnlyItsOwnFrames) {
    // By-prefix animations take every frame whose name starts with the prefix, so a frame the
    // prefix reaches must be that prefix plus a frame number ("BF NOTE UP0" must not reach the
    // miss frames). The crossover speaker's wind-down frames belong to her wind by design.
    const std::set<std::string> allowed = {"Sunny Wind"};
    for (const auto& [key, frames] : loaded()) {
        if (key.kind != Kind::Sparrow && key.kind != Kind::Packer) continue;
        SCOPED_TRACE(key.id());
        ASSERT_TRUE(frames);
        for (const auto& need : key.needs) {
            if (need.indexed || allowed.count(need.prefix)) continue;
            for (const auto& frame : frames->frames()) {
                if (frame.name.rfind(need.prefix, 0) != 0) continue;
                const std::string rest = frame.name.substr(need.prefix.size());
                EXPECT_TRUE(!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos)
                    << "\"" << need.prefix << "\" also takes \"" << frame.name << "\"";
            }
        }
    }
}

TEST(GeneratedFonts, FontFilesAreTrueTypeFonts) {
    for (const char* font : {assetgen::keys::kVcrFont, assetgen::keys::kPixelFont}) {
        SCOPED_TRACE(font);
        ASSERT_TRUE(engine::Assets::exists(font, engine::AssetType::Font));
        std::ifstream in(engine::Assets::resolvePath(font), std::ios::binary);
        unsigned char magic[4] = {};
        in.read(reinterpret_cast<char*>(magic), 4);
        const bool trueType = magic[0] == 0 && magic[1] == 1 && magic[2] == 0 && magic[3] == 0;
        const bool openType = magic[0] == 'O' && magic[1] == 'T' && magic[2] == 'T' && magic[3] == 'O';
        EXPECT_TRUE(trueType || openType);
    }
}

} // namespace

namespace {

// The pixels of one frame's region, row by row.
std::vector<std::uint8_t> regionPixels(const engine::Graphic& graphic, const engine::Frame& frame) {
    const std::vector<std::uint8_t>& all = graphic.pixels();
    std::vector<std::uint8_t> out;
    const int x0 = int(frame.region.x), y0 = int(frame.region.y);
    for (int y = y0; y < y0 + int(frame.region.height); ++y) {
        const auto* row = all.data() + (std::size_t(y) * graphic.width() + x0) * 4;
        out.insert(out.end(), row, row + std::size_t(frame.region.width) * 4);
    }
    return out;
}

} // namespace

TEST_F(GeneratedGraphics, TheLightningStrikeEndsOnTheCalmScene) {
    // Nothing plays the idle animation again after a strike, so its last frame is the calm one.
    const GraphicKey* key = nullptr;
    std::shared_ptr<const engine::FrameCollection> frames;
    for (const auto& loadedKey : loaded())
        if (loadedKey.key.id() == GraphicKey("week2", "halloween_bg").id()) {
            key = &loadedKey.key;
            frames = loadedKey.frames;
        }
    ASSERT_TRUE(key && frames);
    const engine::Frame* calm = nullptr;
    const engine::Frame* last = nullptr;
    for (const auto& frame : frames->frames()) {
        if (frame.name == "halloweem bg0000") calm = &frame;
        if (frame.name.rfind("halloweem bg lightning strike", 0) == 0) last = &frame;
    }
    ASSERT_TRUE(calm && last);
    EXPECT_NE(last->name, "halloweem bg lightning strike0000");
    ASSERT_EQ(calm->region.width, last->region.width);
    ASSERT_EQ(calm->region.height, last->region.height);
    ASSERT_EQ(calm->rotated, last->rotated);
    auto graphic = engine::Assets::getGraphic(key->id());
    ASSERT_TRUE(graphic);
    EXPECT_TRUE(regionPixels(*graphic, *calm) == regionPixels(*graphic, *last));
}

TEST_F(GeneratedGraphics, EveryIconFaceStaysInsideItsOwnCell) {
    // A face that reaches a cell's edge shows in its neighbour's icon (a hair tip at the top) or
    // is cut flat there, so a band along every edge of every cell stays empty.
    constexpr int kCell = 150, kBand = 4, kCells = 33;
    const GraphicKey key("", "iconGrid");
    auto graphic = engine::Assets::getGraphic(key.id());
    ASSERT_TRUE(graphic && !graphic->empty());
    const int columns = graphic->width() / kCell;
    ASSERT_GE(columns * (graphic->height() / kCell), kCells);
    const std::vector<std::uint8_t>& pixels = graphic->pixels();
    for (int cell = 0; cell < kCells; ++cell) {
        const int x0 = cell % columns * kCell, y0 = cell / columns * kCell;
        int inBand = 0, painted = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                if (pixels[(std::size_t(y0 + y) * graphic->width() + x0 + x) * 4 + 3] == 0) continue;
                ++painted;
                if (x >= kBand && y >= kBand && x < kCell - kBand && y < kCell - kBand) continue;
                if (!inBand++) firstX = x, firstY = y;
            }
        EXPECT_GT(painted, kCell * kCell / 10) << "cell " << cell << " holds a face";
        EXPECT_EQ(inBand, 0) << "cell " << cell << ": painted pixels within " << kBand
                             << " px of its edge, the first at (" << firstX << ", " << firstY << ")";
    }
}

TEST_F(GeneratedGraphics, EveryStoryMenuCharacterIsDrawnInColour) {
    // The story menus show their characters in colour as their singers are, not as white line
    // art: in every frame a menu plays for a character (its idle and its cheer) a clear share of
    // the opaque pixels is tinted, and not in one hue only. The coloured singers are tinted in at
    // least 0.74 of their pixels, 0.26 outside their main hue; line art is white, grey and black,
    // tinted at most in the speaker's one purple-grey hue (0.59, and 0.003 outside it).
    constexpr int kTint = 12, kHueBins = 12;
    constexpr double kMinTinted = 0.3, kMinOtherHues = 0.1;
    const GraphicKey sheet("", "campaign_menu_UI_characters");
    std::shared_ptr<const engine::FrameCollection> frames;
    for (const auto& loadedKey : loaded())
        if (loadedKey.key.id() == sheet.id()) frames = loadedKey.frames;
    auto graphic = engine::Assets::getGraphic(sheet.id());
    ASSERT_TRUE(frames && graphic && !graphic->empty());
    std::set<std::string> shown;
    for (const auto* weeks : {&StoryWeeks::base(), &StoryWeeks::crossover()})
        for (const StoryWeek& week : *weeks)
            for (const std::string& id : week.characters)
                if (!id.empty()) shown.insert(id);
    ASSERT_FALSE(shown.empty());
    engine::Sprite sprite;
    sprite.setFrames(frames);
    for (const MenuCharacterAnimation& anim : StoryMenuRecords::animations()) {
        if (!shown.count(anim.shownAs)) continue;
        SCOPED_TRACE(anim.shownAs + " \"" + anim.prefix + "\"");
        sprite.animation.addByPrefix("probe", anim.prefix);
        const auto* probe = sprite.animation.getByName("probe");
        ASSERT_TRUE(probe && !probe->frames.empty());
        for (int f : probe->frames) {
            const engine::Frame& frame = *frames->at(f);
            const std::vector<std::uint8_t> px = regionPixels(*graphic, frame);
            int opaque = 0, tinted = 0;
            std::vector<int> hues(kHueBins);
            for (std::size_t i = 0; i < px.size(); i += 4) {
                if (px[i + 3] < 250) continue;
                ++opaque;
                const int r = px[i], g = px[i + 1], b = px[i + 2];
                const int hi = std::max({r, g, b}), chroma = hi - std::min({r, g, b});
                if (chroma <= kTint) continue;
                ++tinted;
                const double hue = hi == r ? double(g - b) / chroma + 6
                    : hi == g              ? double(b - r) / chroma + 2
                                           : double(r - g) / chroma + 4;
                ++hues[int(std::fmod(hue, 6) / 6 * kHueBins) % kHueBins];
            }
            ASSERT_GT(opaque, 1000) << frame.name;
            const int inMainHue = *std::max_element(hues.begin(), hues.end());
            EXPECT_GE(double(tinted) / opaque, kMinTinted) << frame.name << " is tinted in too few pixels";
            EXPECT_GE(double(tinted - inMainHue) / opaque, kMinOtherHues) << frame.name << " is tinted in one hue";
        }
        sprite.animation.remove("probe");
    }
}
