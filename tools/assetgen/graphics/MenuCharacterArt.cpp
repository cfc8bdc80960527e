#include "graphics/MenuCharacterArt.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/CharacterSheets.h"
#include "graphics/FigurePainter.h"
#include "graphics/Props.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

SheetAnim danceHalf(const char* prefix, int first, int count) {
    SheetAnim a{prefix, Action::Dance, count};
    a.poseBase = first;
    a.poseCount = 31;
    return a;
}

// One story-menu character: the prefix, who stands in it, and the menu's size factor for it.
struct MenuEntry {
    const char* prefix;
    std::vector<CastMember> lineUp;
    double menuScale;
    Action action;
    int frames;
    bool speaker;
};

} // namespace

void MenuCharacterArt::writeTitleDancer(const std::string& root) {
    CharacterSheet s;
    s.path = "assets/images/gfDanceTitle";
    s.lineUps = {{{Cast::girlfriend()}}};
    s.anims = {danceHalf("titleLeft", 0, 15), danceHalf("titleRight", 15, 15), danceHalf("gfDance", 0, 31)};
    s.speaker = true;
    s.scale = 0.8;
    s.padLeft = 200;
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
    s.scale = 1.3;
    CharacterSheets::write(s, root);
}

void MenuCharacterArt::writeStoryCharacters(const std::string& root) {
    // The menu draws every character at (its frame width x its size factor), so each frame is
    // made that many times a base width: all of them then show at one common scale.
    const double base = 400, k = 0.8;
    Figure bf = Cast::boyfriend(), q = Cast::quillop(), pico = Cast::pico();
    for (Figure* f : {&bf, &q, &pico}) f->facing = -1;
    Figure d = Cast::dad(), m = Cast::mom();
    m.height = 500;
    const std::vector<MenuEntry> entries = {
        {"BF idle dance white", {{bf}}, 1.0, Action::Idle, 8, false},
        {"BF HEY!!", {{bf}}, 1.0, Action::Hey, 6, false},
        {"GF Dancing Beat WHITE", {{Cast::girlfriend()}}, 1.5, Action::Dance, 16, true},
        {"Dad idle dance BLACK LINE", {{Cast::dad()}}, 1.0, Action::Idle, 8, false},
        {"spooky dance idle BLACK LINES",
         {{Cast::spookyPumpkin(), -110}, {Cast::spookyGhoul(), 110}},
         1.0,
         Action::Idle,
         8,
         false},
        {"Pico Idle Dance", {{pico}}, 1.0, Action::Idle, 8, false},
        {"Mom Idle BLACK LINES", {{Cast::mom()}}, 0.85, Action::Idle, 8, false},
        {"Parent Christmas Idle", {{d, -150}, {m, 150}}, 1.8, Action::Idle, 8, false},
        {"SENPAI idle Black Lines", {{Cast::senpai()}}, 1.4, Action::Idle, 8, false},
        {"Quillop BLACK LINE", {{q}}, 0.9, Action::Idle, 8, false},
        {"Quillop HEY", {{q}}, 0.9, Action::Hey, 6, false},
        {"Sunny BLACK LINES", {{Cast::sunny()}}, 1.0, Action::Idle, 8, false},
        {"Onion BLACK LINE", {{Cast::onion()}}, 1.5, Action::Idle, 8, false},
        {"Mooselini BLACK LINE", {{Cast::mooselini()}}, 1.0, Action::Idle, 8, false},
        {"Fleaswallow BLACK LINE", {{Cast::fleaswallow()}}, 1.0, Action::Idle, 8, false},
    };
    AtlasBuilder atlas;
    for (const auto& e : entries) {
        double tall = 0;
        for (const auto& mem : e.lineUp) tall = std::max(tall, mem.figure.height * 1.3);
        if (e.speaker) tall += Props::speakerHeight();
        const int W = static_cast<int>(base * e.menuScale);
        const int H = static_cast<int>(std::max(480.0, tall * k));
        // Wide line-ups shrink to fit their box.
        double span = 0;
        for (const auto& mem : e.lineUp) span = std::max(span, std::abs(mem.dx) + mem.figure.height * 0.45);
        const double scale = std::min(k, W / (2 * span));
        for (int i = 0; i < e.frames; ++i) {
            Canvas c(W, H);
            double feet = H - 6;
            double pulse = 0.2;
            if (e.action == Action::Dance) pulse = std::exp(-((2 * i) % 15) * 0.45);
            if (e.speaker) feet -= Props::drawSpeaker(c, W / 2.0, feet, scale, pulse);
            const bool dance = e.action == Action::Dance;
            for (const auto& mem : e.lineUp) {
                const Pose p =
                    Choreography::pose(e.action, dance ? i * 2 : i, dance ? 31 : e.frames, mem.figure.facing);
                FigurePainter::draw(c, W / 2.0 + mem.dx * scale, feet, scale, mem.figure, p,
                                    FigurePainter::Ink::LineArt);
            }
            atlas.add(AtlasBuilder::frameName(e.prefix, i), c);
        }
    }
    const std::string path = root + "/assets/images/campaign_menu_UI_characters";
    atlas.writeSparrow(path);
}

} // namespace assetgen
