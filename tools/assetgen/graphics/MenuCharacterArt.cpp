#include "graphics/MenuCharacterArt.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/CharacterSheets.h"
#include "graphics/FigurePainter.h"
#include "graphics/Props.h"
#include "menus/StoryMenuRecords.h"
#include "menus/StoryWeeks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace assetgen {

namespace {

SheetAnim danceHalf(const char* prefix, int first, int count) {
    SheetAnim a{prefix, Action::Dance, count};
    a.poseBase = first;
    a.poseCount = 31;
    return a;
}

// One story-menu character: the prefix, who stands in it and how it moves.
struct MenuEntry {
    const char* prefix;
    std::vector<CastMember> lineUp;
    Action action;
    int frames;
    bool speaker = false;
    bool pixel = false; // a pixel-art singer
};

// Every story-menu frame is this wide times the character's size factor; the sheet's first
// frame is this tall.
constexpr double kMenuBase = 400;
constexpr double kFirstFrameHeight = 480;
// The game's view, and the room kept inside its sides.
constexpr double kViewWidth = 1280, kViewMargin = 10;

} // namespace

void MenuCharacterArt::writeTitleDancer(const std::string& root) {
    CharacterSheet s;
    s.path = "assets/images/gfDanceTitle";
    s.lineUps = {{{Cast::girlfriend()}}};
    s.anims = {danceHalf("titleLeft", 0, 15), danceHalf("titleRight", 15, 15), danceHalf("gfDance", 0, 31)};
    s.speaker = true;
    // The title stands her at (480, 200) and its prompt at y 576: she and the speaker fit above
    // the prompt, right of the logo.
    s.scale = 0.66;
    s.padLeft = 230;
    s.padTop = -60;
    CharacterSheets::write(s, root);
}

void MenuCharacterArt::writeCharacterSelect(const std::string& root) {
    CharacterSheet s;
    s.path = "assets/images/charMenu";
    Figure bf = Cast::boyfriend(), q = Cast::quillop();
    bf.facing = 1;
    q.facing = 1;
    s.lineUps = {{{bf}}, {{q}}};
    s.anims = {{"bf idle", Action::Idle, 8},
               {"bf hey", Action::Hey, 6},
               {"Quillop idle", Action::Idle, 8, 0, 0, 1},
               {"Quillop HEY", Action::Hey, 6, 0, 0, 1}};
    s.scale = 1.1;
    CharacterSheets::write(s, root);
}

void MenuCharacterArt::writePauseDancer(const std::string& root) {
    CharacterSheet s;
    s.path = "assets/images/pauseAlt/bfLol";
    Figure bf = Cast::boyfriend();
    bf.facing = 1;
    bf.mic = false;
    s.lineUps = {{{bf}}};
    s.anims = {{"funnyThing", Action::Cheer, 12}};
    // Stood at y 30 above the buttons at y 504.
    s.scale = 1.1;
    s.padTop = -60;
    CharacterSheets::write(s, root);
}

namespace {

// A story-menu character drawn as its singer is drawn, standing (on the speaker for the two
// speaker singers) with its feet at (x, feet) at `scale` pixels a design unit.
void drawMenuFrame(Canvas& c, const MenuEntry& e, int i, double x, double feet, double scale) {
    double y = feet;
    const bool dance = e.action == Action::Dance;
    double pulse = 0.2;
    if (dance) pulse = std::exp(-((2 * i) % 15) * 0.45);
    if (e.speaker) y -= Props::drawSpeaker(c, x, y, scale, pulse);
    for (const auto& mem : e.lineUp) {
        const Pose p = Choreography::pose(e.action, dance ? i * 2 : i, dance ? 31 : e.frames, mem.figure.facing);
        FigurePainter::draw(c, x + mem.dx * scale, y, scale, mem.figure, p);
    }
}

// A pixel-art singer's menu frame: drawn at a sixth of the size on a pixel canvas and enlarged
// six times without smoothing, as the song screen enlarges its pixel singers.
void drawPixelMenuFrame(Canvas& c, const MenuEntry& e, int i, double x, double feet, double scale) {
    constexpr int kZoom = 6;
    Canvas small(c.width() / kZoom + 1, c.height() / kZoom + 1, true);
    drawMenuFrame(small, e, i, x / kZoom, std::round(feet / kZoom), scale / kZoom);
    small.flush();
    cairo_t* g = c.cr();
    cairo_save(g);
    cairo_scale(g, kZoom, kZoom);
    cairo_set_source_surface(g, small.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(g), CAIRO_FILTER_NEAREST);
    cairo_paint(g);
    cairo_restore(g);
}

void drawEntryFrame(Canvas& c, const MenuEntry& e, int i, double x, double feet, double scale) {
    if (e.pixel)
        drawPixelMenuFrame(c, e, i, x, feet, scale);
    else
        drawMenuFrame(c, e, i, x, feet, scale);
}

// The opaque box of a canvas; false when nothing is drawn.
bool inkBox(const Canvas& c, double& left, double& top, double& right, double& bottom) {
    c.flush();
    const uint32_t* px = c.pixels();
    const int stride = c.stridePixels();
    int l = c.width(), t = c.height(), r = -1, b = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if ((px[y * stride + x] >> 24) > 24) {
                l = std::min(l, x), r = std::max(r, x + 1);
                t = std::min(t, y), b = std::max(b, y + 1);
            }
    if (r < 0) return false;
    left = l, top = t, right = r, bottom = b;
    return true;
}

// Where a slot shows a frame row and column: the menu scales every character to its slot's
// size (the frame is 400 x the setting's factor wide, which the factor cancels) about the
// origin the sheet's first frame gives the sprite, and moves it by the setting's offset.
struct SlotView {
    double k = 1, top = 0, left = 0, originX = 0, originY = 0;
    bool mirrored = false;
    int width = 0;
    // The frame row and column a point of the screen shows.
    double row(double y) const { return originY + (y - top - originY) / k; }
    double column(double x) const {
        const double c = originX + (x - left - originX) / k;
        return mirrored ? width - c : c;
    }
};

SlotView slotView(const MenuSlot& slot, const CharacterSetting& s, double firstW, double firstH) {
    SlotView v;
    const double hitboxW = std::trunc(firstW * slot.scale);
    v.width = static_cast<int>(std::trunc(kMenuBase * s.scale));
    v.k = std::trunc(hitboxW * s.scale) / v.width;
    v.top = slot.y - s.y;
    v.left = slot.x - s.x;
    v.originX = firstW / 2;
    v.originY = firstH / 2;
    v.mirrored = s.flipped != slot.flipped;
    return v;
}

} // namespace

void MenuCharacterArt::writeStoryCharacters(const std::string& root) {
    Figure bf = Cast::boyfriend(), q = Cast::quillop(), pico = Cast::pico();
    for (Figure* f : {&bf, &q, &pico}) f->facing = -1;
    Figure d = Cast::dad(), m = Cast::mom();
    m.height = 500;
    // The singers by the prefix the menu's animation table names.
    const std::vector<MenuEntry> entries = {
        {"BF idle dance white", {{bf}}, Action::Idle, 8},
        {"BF HEY!!", {{bf}}, Action::Hey, 6},
        {"GF Dancing Beat WHITE", {{Cast::girlfriend()}}, Action::Dance, 16, true},
        {"Dad idle dance BLACK LINE", {{Cast::dad()}}, Action::Idle, 8},
        {"spooky dance idle BLACK LINES", {{Cast::spookyPumpkin(), -110}, {Cast::spookyGhoul(), 110}}, Action::Idle, 8},
        {"Pico Idle Dance", {{pico}}, Action::Idle, 8},
        {"Mom Idle BLACK LINES", {{Cast::mom()}}, Action::Idle, 8},
        {"Parent Christmas Idle", {{d, -150}, {m, 150}}, Action::Idle, 8},
        {"SENPAI idle Black Lines", {{Cast::senpai()}}, Action::Idle, 8, false, true},
        {"Quillop BLACK LINE", {{q}}, Action::Idle, 8},
        {"Quillop HEY", {{q}}, Action::Hey, 6},
        {"Sunny BLACK LINES", {{Cast::sunny()}}, Action::Idle, 8, true},
        {"Onion BLACK LINE", {{Cast::onion()}}, Action::Idle, 8},
        {"Mooselini BLACK LINE", {{Cast::mooselini()}}, Action::Idle, 8},
        {"Fleaswallow BLACK LINE", {{Cast::fleaswallow()}}, Action::Idle, 8},
    };
    auto entryFor = [&](const std::string& prefix) -> const MenuEntry& {
        for (const MenuEntry& e : entries)
            if (prefix == e.prefix) return e;
        throw std::runtime_error("no story-menu character drawn for \"" + prefix + "\"");
    };
    // The slots a character stands in, from the week tables.
    auto slotsOf = [](const std::string& id) {
        std::vector<MenuSlot> out;
        for (const auto& [weeks, slots] : {std::pair{&StoryWeeks::base(), StoryMenuRecords::baseSlots},
                                           std::pair{&StoryWeeks::crossover(), StoryMenuRecords::crossoverSlots}})
            for (const StoryWeek& week : *weeks)
                for (std::size_t i = 0; i < slots.size(); ++i)
                    if (week.characters[i] == id) out.push_back(slots[i]);
        return out;
    };
    // The drawing's extents at one pixel a design unit over every frame a character shows (its
    // idle and its cheer share one size): up and down from the feet, left and right of the middle.
    struct Extents {
        double up = 0, down = 0, left = 0, right = 0;
    };
    std::map<std::string, Extents> extents;
    for (const MenuCharacterAnimation& anim : StoryMenuRecords::animations()) {
        const MenuEntry& e = entryFor(anim.prefix);
        Extents& x = extents[anim.shownAs];
        for (int i = 0; i < e.frames; ++i) {
            constexpr double kAt = 800, kFeet = 1400;
            Canvas probe(1600, 1600);
            drawMenuFrame(probe, e, i, kAt, kFeet, 1);
            double l, t, r, b;
            if (!inkBox(probe, l, t, r, b)) continue;
            x.up = std::max(x.up, kFeet - t), x.down = std::max(x.down, b - kFeet);
            x.left = std::max(x.left, kAt - l), x.right = std::max(x.right, r - kAt);
        }
    }
    // The sheet's first frame (the first animation's, the player's idle) gives every sprite its
    // origin; it keeps the height the player needs in the centre slot.
    const std::string first = StoryMenuRecords::animations().front().shownAs;
    const double firstW = kMenuBase * StoryMenuRecords::characterSettings().at(first).scale, firstH = kFirstFrameHeight;
    // Room kept inside the band above the heads and below the feet.
    const double bandTop = StoryMenuRecords::bandY + 14,
                 bandBottom = StoryMenuRecords::bandY + StoryMenuRecords::bandHeight - 12;

    AtlasBuilder atlas;
    for (const MenuCharacterAnimation& anim : StoryMenuRecords::animations()) {
        const MenuEntry& e = entryFor(anim.prefix);
        const CharacterSetting& setting = StoryMenuRecords::characterSettings().at(anim.shownAs);
        const std::vector<MenuSlot> slots = slotsOf(anim.shownAs);
        if (slots.empty()) throw std::runtime_error(std::string("no week shows \"") + anim.shownAs + "\"");
        const int W = static_cast<int>(std::trunc(kMenuBase * setting.scale));
        // The frame rows and columns every slot of the character shows inside the band and the view.
        double rowTop = 8, rowFeet = 1e9, columnLeft = 8, columnRight = W - 8;
        for (const MenuSlot& slot : slots) {
            const SlotView v = slotView(slot, setting, firstW, firstH);
            rowTop = std::max(rowTop, v.row(bandTop));
            rowFeet = std::min(rowFeet, v.row(bandBottom));
            const double a = v.column(kViewMargin), b = v.column(kViewWidth - kViewMargin);
            columnLeft = std::max(columnLeft, std::min(a, b));
            columnRight = std::min(columnRight, std::max(a, b));
        }
        const bool firstFrames = anim.shownAs == first;
        if (firstFrames) rowFeet = std::min(rowFeet, firstH - 8);
        const Extents& x = extents.at(anim.shownAs);
        const double centre = (columnLeft + columnRight) / 2;
        const double scale = std::min((rowFeet - rowTop) / (x.up + x.down),
                                      std::min(centre - columnLeft, columnRight - centre) / std::max(x.left, x.right));
        const double feet = rowFeet - x.down * scale;
        const int H = firstFrames ? static_cast<int>(firstH) : static_cast<int>(std::ceil(rowFeet + 8));
        for (int i = 0; i < e.frames; ++i) {
            Canvas c(W, H);
            drawEntryFrame(c, e, i, centre, feet, scale);
            atlas.add(AtlasBuilder::frameName(e.prefix, i), c);
        }
    }
    atlas.writeSparrow(root + "/assets/images/campaign_menu_UI_characters");
}

} // namespace assetgen
