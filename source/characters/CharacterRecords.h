#pragma once
// One record per character name, read by the game, the asset tool and the tests: the table entry
// (sheet, animations, offsets, finishing steps) and every other fact kept about the character:
// how it dances and how long it holds a sung pose, its cells on the icon grid, where it stands
// and where the camera looks when it is the opponent, what it brings as the player, its place in
// the chart editor's character lists and how it shows in the story menus.
// Adding a character is adding its record here (and its art in the asset tool).
// Header-only and free of the engine, so the asset tool can include it.
#include "characters/CharacterTable.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How a character dances on the beat.
enum class DanceRule {
    Idle,                // plays "idle"
    LeftRight,           // alternates "danceLeft" and "danceRight", starting on the right
    LeftRightHeldByHair, // the same, but holds still while a "hair..." animation plays
};

// Where a character stands when it is the opponent, moved from the opponent's start (100, 100),
// and where the camera starts.
struct OpponentPlacement {
    double dx = 0;
    double dy = 0;
    std::optional<double> x{}; // put at this x instead
    double camX = 0;           // the camera start moved by (camX, camY) ...
    double camY = 0;
    bool cameraFromCentre = false;   // ... from the opponent's hitbox centre after the move
    bool takesSpeakersPlace = false; // stands where the speaker stands, and she is hidden
};

// Where the camera looks on a singer's turn, from the singer's hitbox centre; an axis not set
// keeps the screen's own framing.
struct CameraAim {
    std::optional<double> x{};
    std::optional<double> y{};
};

// A cheer pose of the story menus' shared sheet: the animation name a story menu plays on its
// centre slot, and the frame prefix it shows. The two cheers cross over by name: bf's frames go
// by "quillopConfirm", the name the base story menu plays on its centre slot, where bf stands,
// and quillop's by "bfConfirm", the crossover menu's.
struct MenuCheer {
    std::string name{};
    std::string prefix{};
};

// How a character shows in a story menu's slot: its looped animation in the shared menu sheet
// (named after the character) and that animation's place among the sheet's, its draw offset, its
// size factor and its own facing (compared with the slot's flag), and a cheer pose added right
// after it.
struct MenuPose {
    int place = -1; // -1: not a menu character
    std::string prefix{};
    int x = 0;
    int y = 0;
    double scale = 1;
    bool flipped = false;
    MenuCheer cheer{}; // played once; none when its name is empty
};

// Everything a record says beyond the table entry.
struct CharacterFacts {
    DanceRule dance = DanceRule::Idle;
    // The speaker herself: her sing poses move her dance side, a finished hair fall lands on the
    // right, and as the opponent she keeps her own beat on the player's sections.
    bool leadSpeaker = false;
    bool standsAsSpeaker = false; // a chart's speaker version may name it
    // Drawn as the player: as a player it keeps its own sing sides, and it never returns from a
    // sung pose by the hold timer (the player's own rules do that).
    bool playerSheet = false;
    double holdSteps = 4;         // steps a sung pose holds before the dance comes back
    bool flippedAsPlayer = true;  // chosen as the player, the sprite is mirrored
    bool crossover = false;       // the crossover player: its own icon, presence and voices
    std::string speaker{};        // the speaker who comes with this player, replacing the chart's
    std::vector<int> iconCells{}; // normal face, then losing face; empty: no icon
    bool sharpIcon = false;       // the icon is drawn without smoothing
    OpponentPlacement opponent{};
    CameraAim camera{};         // the camera on its turn as the opponent
    bool vocalsOnTurn = false;  // the vocals come back up when its turn comes
    std::string presenceIcon{}; // the presence image name, when not its own name
    std::string deathBody{};    // as the player, the character its game over shows (else "bf")
    std::string deathSuffix{};  // as the player, the ending of its game-over sounds
    int chartListPlace = -1;    // its place in the chart editor's character lists; -1: not listed
    MenuPose menu{};
};

struct CharacterRecord : CharacterFacts {
    CharacterEntry entry{}; // an empty sheet: a name with no table entry (an icon face, a placement)

    const std::string& name() const { return entry.name; }
    bool hasEntry() const { return !entry.sheet.empty(); }
    // The name the presence shows for it.
    const std::string& presenceName() const { return presenceIcon.empty() ? entry.name : presenceIcon; }
};

namespace character_records {

using Anim = CharacterAnimationDef;
using Offset = CharacterOffsetDef;
using Step = CharacterFinishStep;
using Anims = std::vector<Anim>;
using Offsets = std::vector<Offset>;

inline Anim byPrefix(std::string name, std::string prefix, bool looped = false) {
    return Anim{std::move(name), std::move(prefix), {}, {}, 24, looped};
}

inline Anim byIndices(std::string name, std::string prefix, std::vector<int> indices, bool looped = false,
                      double fps = 24) {
    return Anim{std::move(name), std::move(prefix), {}, std::move(indices), fps, looped};
}

// An animation whose prefix differs between the player and the opponent.
inline Anim bySide(std::string name, std::string playerPrefix, std::string otherPrefix, bool looped = false) {
    return Anim{std::move(name), std::move(otherPrefix), std::move(playerPrefix), {}, 24, looped};
}

// first..last inclusive, optionally after some leading numbers.
inline std::vector<int> span(int first, int last, std::vector<int> leading = {}) {
    for (int i = first; i <= last; ++i) leading.push_back(i);
    return leading;
}

// Every animation given the same offset.
inline Offsets sameOffset(const Anims& anims, double x, double y) {
    Offsets out;
    for (const Anim& a : anims) out.push_back({a.name, x, y});
    return out;
}

template <class T>
inline std::vector<T> concat(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Step play(std::string name) { return {Step::Kind::Play, std::move(name), 0}; }
inline Step scale(double factor) { return {Step::Kind::Scale, {}, factor}; }
inline Step pixelZoomScale() { return {Step::Kind::ScaleByPixelZoom, {}, 0}; }
inline Step hitbox() { return {Step::Kind::UpdateHitbox, {}, 0}; }
inline Step shrink(double by) { return {Step::Kind::ShrinkHitbox, {}, by}; }
inline Step sharp() { return {Step::Kind::AntialiasingOff, {}, 0}; }
inline Step flip() { return {Step::Kind::FlipX, {}, 0}; }

inline CharacterEntry entry(std::string name, std::string sheet, std::string library, Anims anims, Offsets offsets,
                            std::vector<Step> finish) {
    CharacterEntry e;
    e.name = std::move(name);
    e.sheet = std::move(sheet);
    e.library = std::move(library);
    e.animations = std::move(anims);
    e.offsets = std::move(offsets);
    e.finish = std::move(finish);
    return e;
}

inline CharacterEntry named(std::string name) {
    CharacterEntry e;
    e.name = std::move(name);
    return e;
}

inline void add(std::vector<CharacterRecord>& t, CharacterEntry e, CharacterFacts facts) {
    CharacterRecord r;
    static_cast<CharacterFacts&>(r) = std::move(facts);
    r.entry = std::move(e);
    t.push_back(std::move(r));
}

// The player's sing and miss set shared by "bf", "bf-car" and "bf-christmas".
inline const Anims bfSinging = {
    byPrefix("idle", "BF idle dance"),
    byPrefix("singUP", "BF NOTE UP0"),
    byPrefix("singLEFT", "BF NOTE LEFT0"),
    byPrefix("singRIGHT", "BF NOTE RIGHT0"),
    byPrefix("singDOWN", "BF NOTE DOWN0"),
    byPrefix("singUPmiss", "BF NOTE UP MISS"),
    byPrefix("singLEFTmiss", "BF NOTE LEFT MISS"),
    byPrefix("singRIGHTmiss", "BF NOTE RIGHT MISS"),
    byPrefix("singDOWNmiss", "BF NOTE DOWN MISS"),
};
inline const Offsets bfSingingOffsets = {
    {"idle", -5, 0},
    {"singUP", -29, 27},
    {"singRIGHT", -38, -7},
    {"singLEFT", 12, -6},
    {"singDOWN", -10, -50},
    {"singUPmiss", -29, 27},
    {"singRIGHTmiss", -30, 21},
    {"singLEFTmiss", 12, 24},
    {"singDOWNmiss", -11, -19},
};

// The speaker's full set shared by "gf" and "gf-christmas".
inline const Anims gfAnims = {
    byPrefix("cheer", "GF Cheer"),
    byPrefix("singLEFT", "GF left note"),
    byPrefix("singRIGHT", "GF Right Note"),
    byPrefix("singUP", "GF Up Note"),
    byPrefix("singDOWN", "GF Down Note"),
    byIndices("sad", "gf sad", span(0, 12)),
    byIndices("danceLeft", "GF Dancing Beat", span(0, 14, {30})),
    byIndices("danceRight", "GF Dancing Beat", span(15, 29)),
    byIndices("hairBlow", "GF Dancing Beat Hair blowing", span(0, 3), true),
    byIndices("hairFall", "GF Dancing Beat Hair Landing", span(0, 11)),
    byPrefix("scared", "GF FEAR", true),
};
inline const Offsets gfOffsets = {
    {"cheer", 0, 0},      {"sad", -2, -2},       {"danceLeft", 0, -9}, {"danceRight", 0, -9},
    {"singUP", 0, 4},     {"singRIGHT", 0, -20}, {"singLEFT", 0, -19}, {"singDOWN", 0, -20},
    {"hairBlow", 45, -8}, {"hairFall", 0, -9},   {"scared", -2, -17},
};

// A one-frame "singUP" and the two dances of a prefix ("gf-car", "gf-pixel").
inline Anims gfDances(const std::string& prefix, int singUpFrame) {
    return {
        byIndices("singUP", prefix, {singUpFrame}),
        byIndices("danceLeft", prefix, span(0, 14, {30})),
        byIndices("danceRight", prefix, span(15, 29)),
    };
}
inline const Offsets gfDanceOffsets = {{"danceLeft", 0, 0}, {"danceRight", 0, 0}};

inline const Anims momAnims = {
    byPrefix("idle", "Mom Idle"),
    byPrefix("singUP", "Mom Up Pose"),
    byPrefix("singDOWN", "MOM DOWN POSE"),
    byPrefix("singLEFT", "Mom Left Pose"),
    // The right-hand pose sits under the "Pose Left" name in the sheet.
    byPrefix("singRIGHT", "Mom Pose Left"),
};
inline const Offsets momOffsets = {
    {"idle", 0, 0}, {"singUP", 14, 71}, {"singRIGHT", 10, -60}, {"singLEFT", 250, -23}, {"singDOWN", 20, -160},
};

inline const Anims monsterAnims = {
    byPrefix("idle", "monster idle"),
    byPrefix("singUP", "monster up note"),
    byPrefix("singDOWN", "monster down"),
    byPrefix("singLEFT", "Monster left note"),
    byPrefix("singRIGHT", "Monster Right note"),
};
inline Offsets monsterOffsets(double downX, double downY) {
    return {
        {"idle", 0, 0}, {"singUP", -20, 50}, {"singDOWN", downX, downY}, {"singLEFT", -30, 0}, {"singRIGHT", -51, 0},
    };
}

// "senpai" and "senpai-angry" read the same sheet, each with its own poses.
inline Anims senpaiAnims(const std::string& idle, const std::string& notes) {
    return {
        byPrefix("idle", idle + " Idle"),           byPrefix("singUP", notes + " UP NOTE"),
        byPrefix("singLEFT", notes + " LEFT NOTE"), byPrefix("singRIGHT", notes + " RIGHT NOTE"),
        byPrefix("singDOWN", notes + " DOWN NOTE"),
    };
}
inline const Offsets senpaiOffsets = {
    {"idle", 0, 0}, {"singUP", 5, 37}, {"singRIGHT", 0, 0}, {"singLEFT", 40, 0}, {"singDOWN", 14, 0},
};

inline std::vector<CharacterRecord> buildRecords() {
    std::vector<CharacterRecord> t;

    CharacterEntry bf = entry("bf", "characters/BOYFRIEND", "shared",
                              concat(bfSinging,
                                     Anims{
                                         byPrefix("hey", "BF HEY"),
                                         byPrefix("firstDeath", "BF dies"),
                                         byPrefix("deathLoop", "BF Dead Loop", true),
                                         byPrefix("deathConfirm", "BF Dead confirm"),
                                         byPrefix("scared", "BF idle shaking", true),
                                     }),
                              concat(bfSingingOffsets,
                                     Offsets{
                                         {"hey", 7, 4},
                                         {"firstDeath", 37, 11},
                                         {"deathLoop", 37, 5},
                                         {"deathConfirm", 37, 69},
                                         {"scared", -4, 0},
                                     }),
                              {play("idle"), flip()});
    bf.traceFrameCount = true;
    add(t, std::move(bf),
        {.playerSheet = true,
         .iconCells = {0, 1},
         .chartListPlace = 0,
         .menu = {.place = 0,
                  .prefix = "BF idle dance white",
                  .y = -20,
                  .flipped = true,
                  .cheer = {"quillopConfirm", "BF HEY!!"}}});

    add(t, entry("bf-car", "characters/bfCar", "", bfSinging, bfSingingOffsets, {play("idle"), flip()}),
        {.playerSheet = true, .iconCells = {0, 1}, .chartListPlace = 13});

    add(t,
        entry("bf-christmas", "characters/bfChristmas", "", concat(bfSinging, Anims{byPrefix("hey", "BF HEY")}),
              concat(bfSingingOffsets, Offsets{{"hey", 7, 4}}), {play("idle"), flip()}),
        {.playerSheet = true, .iconCells = {0, 1}, .chartListPlace = 14});

    add(t,
        entry("bf-pixel", "characters/bfPixel", "",
              {
                  byPrefix("idle", "BF IDLE"),
                  byPrefix("singUP", "BF UP NOTE"),
                  byPrefix("singLEFT", "BF LEFT NOTE"),
                  byPrefix("singRIGHT", "BF RIGHT NOTE"),
                  byPrefix("singDOWN", "BF DOWN NOTE"),
                  byPrefix("singUPmiss", "BF UP MISS"),
                  byPrefix("singLEFTmiss", "BF LEFT MISS"),
                  byPrefix("singRIGHTmiss", "BF RIGHT MISS"),
                  byPrefix("singDOWNmiss", "BF DOWN MISS"),
              },
              {
                  {"idle", 0, 0},
                  {"singUP", 0, 0},
                  {"singRIGHT", 0, 0},
                  {"singLEFT", 0, 0},
                  {"singDOWN", 0, 0},
                  {"singUPmiss", 0, 0},
                  {"singRIGHTmiss", 0, 0},
                  {"singLEFTmiss", 0, 0},
                  {"singDOWNmiss", 0, 0},
              },
              {scale(6), hitbox(), play("idle"), shrink(100), sharp(), flip()}),
        {.playerSheet = true,
         .iconCells = {21, 21},
         .sharpIcon = true,
         .deathBody = "bf-pixel-dead",
         .deathSuffix = "-pixel",
         .chartListPlace = 15});

    CharacterEntry bfDead = entry("bf-pixel-dead", "characters/bfPixelsDEAD", "",
                                  {
                                      byPrefix("singUP", "BF Dies pixel"),
                                      byPrefix("firstDeath", "BF Dies pixel"),
                                      byPrefix("deathLoop", "Retry Loop", true),
                                      byPrefix("deathConfirm", "RETRY CONFIRM"),
                                  },
                                  {
                                      {"firstDeath", 0, 0},
                                      {"deathLoop", -37, 0},
                                      {"deathConfirm", -37, 0},
                                  },
                                  {play("firstDeath"), scale(6), hitbox(), sharp(), flip()});
    bfDead.playAfterAnimations = "firstDeath";
    add(t, std::move(bfDead), {.playerSheet = true});

    add(t,
        entry("dad", "characters/DADDY_DEAREST", "shared",
              {
                  byPrefix("idle", "Dad idle dance", true),
                  byPrefix("singUP", "Dad Sing Note UP", true),
                  byPrefix("singRIGHT", "Dad Sing Note RIGHT", true),
                  byPrefix("singDOWN", "Dad Sing Note DOWN", true),
                  byPrefix("singLEFT", "Dad Sing Note LEFT", true),
              },
              {
                  {"idle", 0, 0},
                  {"singUP", -6, 50},
                  {"singRIGHT", 0, 27},
                  {"singLEFT", -10, 10},
                  {"singDOWN", 0, -30},
              },
              {play("idle")}),
        {.holdSteps = 6.1,
         .iconCells = {12, 13},
         .opponent = {.camX = 400},
         .chartListPlace = 1,
         .menu = {.place = 2, .prefix = "Dad idle dance BLACK LINE", .x = -15, .y = 130}});

    add(t,
        entry("fleaswallow", "characters/fleaswallow_assets", "",
              {
                  byPrefix("idle", "Flea idle dance"),
                  byPrefix("singUP", "Flea Sing Note UP"),
                  byPrefix("singDOWN", "Flea Sing Note DOWN"),
                  byPrefix("singLEFT", "Flea Sing Note LEFT"),
                  byPrefix("singRIGHT", "Flea Sing Note RIGHT"),
                  byPrefix("singUP-alt", "Money UP"),
                  byPrefix("singDOWN-alt", "Money DOWN"),
                  byPrefix("singLEFT-alt", "Money Left"),
                  byPrefix("singRIGHT-alt", "Money RIGHT"),
              },
              {
                  {"idle", 0, -50},
                  {"singUP", 0, -25},
                  {"singRIGHT", -20, -70},
                  {"singLEFT", -20, -65},
                  {"singDOWN", 0, -130},
                  {"singUP-alt", 0, -25},
                  {"singRIGHT-alt", -20, -70},
                  {"singLEFT-alt", -20, -65},
                  {"singDOWN-alt", 0, -130},
              },
              {play("idle")}),
        {.iconCells = {30, 31},
         .chartListPlace = 23,
         .menu = {.place = 12, .prefix = "Fleaswallow BLACK LINE", .x = 5, .y = 20}});

    add(t, entry("gf", "characters/GF_assets", "", gfAnims, gfOffsets, {play("danceRight")}),
        {.dance = DanceRule::LeftRightHeldByHair,
         .leadSpeaker = true,
         .standsAsSpeaker = true,
         .iconCells = {16},
         .opponent = {.takesSpeakersPlace = true},
         .chartListPlace = 2,
         .menu = {.place = 1, .prefix = "GF Dancing Beat WHITE", .x = 50, .y = 80, .scale = 1.5, .flipped = true}});
    add(t,
        entry("gf-car", "characters/gfCar", "", gfDances("GF Dancing Beat Hair blowing CAR", 0), gfDanceOffsets,
              {play("danceRight")}),
        {.dance = DanceRule::LeftRightHeldByHair, .standsAsSpeaker = true, .chartListPlace = 16});
    add(t, entry("gf-christmas", "characters/gfChristmas", "", gfAnims, gfOffsets, {play("danceRight")}),
        {.dance = DanceRule::LeftRightHeldByHair, .standsAsSpeaker = true, .iconCells = {16}, .chartListPlace = 17});
    add(t,
        entry("gf-pixel", "characters/gfPixel", "", gfDances("GF IDLE", 2), gfDanceOffsets,
              {play("danceRight"), pixelZoomScale(), hitbox(), sharp()}),
        {.dance = DanceRule::LeftRightHeldByHair,
         .standsAsSpeaker = true,
         .iconCells = {16},
         .sharpIcon = true,
         .chartListPlace = 18});

    add(t, entry("mom", "characters/Mom_Assets", "", momAnims, momOffsets, {play("idle")}),
        {.iconCells = {6, 7},
         .camera = {.y = 0},
         .vocalsOnTurn = true,
         .chartListPlace = 6,
         .menu = {.place = 5, .prefix = "Mom Idle BLACK LINES", .x = -30, .y = 140, .scale = 0.85}});
    add(t, entry("mom-car", "characters/momCar", "", momAnims, momOffsets, {play("idle")}),
        {.iconCells = {6, 7}, .presenceIcon = "mom", .chartListPlace = 7});

    add(t, entry("monster", "characters/Monster_Assets", "", monsterAnims, monsterOffsets(-30, -40), {play("idle")}),
        {.iconCells = {19, 20}, .opponent = {.dy = 100}, .chartListPlace = 4});
    add(t,
        entry("monster-christmas", "characters/monsterChristmas", "", monsterAnims, monsterOffsets(-40, -94),
              {play("idle")}),
        {.iconCells = {19, 20}, .opponent = {.dy = 130}, .presenceIcon = "monster", .chartListPlace = 9});

    add(t,
        entry("mooselini", "characters/mooselini", "",
              {
                  byPrefix("danceRight", "Mooselini danceRight"),
                  byPrefix("danceLeft", "Mooselini danceLeft"),
                  byPrefix("singUP", "Mooselini UP"),
                  byPrefix("singDOWN", "Mooselini DOWN"),
                  byPrefix("singLEFT", "Mooselini LEFT"),
                  byPrefix("singRIGHT", "Mooselini RIGHT"),
              },
              // Only "idle" has an offset, and mooselini has no "idle": its poses all draw at (0, 0).
              {{"idle", 0, 0}}, {scale(1.2), play("danceRight")}),
        {.dance = DanceRule::LeftRight,
         .iconCells = {28, 29},
         .opponent = {.dx = -100},
         .chartListPlace = 22,
         .menu = {.place = 11, .prefix = "Mooselini BLACK LINE"}});

    const Anims onionAnims = {
        byPrefix("idle", "Onion Idle"),     byPrefix("singUP", "Onion Up"),       byPrefix("singDOWN", "Onion Down"),
        byPrefix("singLEFT", "Onion Left"), byPrefix("singRIGHT", "Onion Right"),
    };
    add(t,
        entry("onion", "characters/onion", "", onionAnims,
              {{"idle", 50, 45},
               {"singUP", 130, 45},
               {"singRIGHT", 130, 45},
               {"singLEFT", 130, 45},
               {"singDOWN", 130, 45}},
              {play("idle")}),
        {.iconCells = {26, 27},
         .chartListPlace = 21,
         .menu = {.place = 10, .prefix = "Onion BLACK LINE", .x = 40, .y = 50, .scale = 1.5}});

    const Anims quillopAnims = {
        byPrefix("idle", "Quillop idle dance"),
        byPrefix("singUP", "Quillop NOTE UP0"),
        byPrefix("singLEFT", "Quillop NOTE LEFT0"),
        byPrefix("singRIGHT", "Quillop NOTE RIGHT0"),
        byPrefix("singDOWN", "Quillop NOTE DOWN0"),
        byPrefix("singUPmiss", "Quillop NOTE UP MISS"),
        byPrefix("singLEFTmiss", "Quillop NOTE LEFT MISS"),
        byPrefix("singRIGHTmiss", "Quillop NOTE RIGHT MISS"),
        byPrefix("singDOWNmiss", "Quillop NOTE DOWN MISS"),
        byPrefix("hey", "Quillop HEY"),
        byPrefix("firstDeath", "Quillop dies"),
        byPrefix("deathLoop", "Quillop Dead Loop", true),
        byPrefix("deathConfirm", "Quillop Dead confirm"),
        byPrefix("scared", "Quillop idle shaking", true),
    };
    CharacterEntry quillop = entry("quillop", "characters/Quillop_assets", "shared", quillopAnims,
                                   sameOffset(quillopAnims, 0, 30), {play("idle")});
    quillop.traceFrameCount = true;
    add(t, std::move(quillop),
        {.flippedAsPlayer = false,
         .crossover = true,
         .speaker = "sunny",
         .iconCells = {24, 25},
         .chartListPlace = 19,
         .menu = {.place = 8,
                  .prefix = "Quillop BLACK LINE",
                  .y = -45,
                  .scale = 0.9,
                  .cheer = {"bfConfirm", "Quillop HEY"}}});

    add(t,
        entry("parents-christmas", "characters/mom_dad_christmas_assets", "",
              {
                  byPrefix("idle", "Parent Christmas Idle"),
                  byPrefix("singUP", "Parent Up Note Dad"),
                  byPrefix("singDOWN", "Parent Down Note Dad"),
                  byPrefix("singLEFT", "Parent Left Note Dad"),
                  byPrefix("singRIGHT", "Parent Right Note Dad"),
                  byPrefix("singUP-alt", "Parent Up Note Mom"),
                  byPrefix("singDOWN-alt", "Parent Down Note Mom"),
                  byPrefix("singLEFT-alt", "Parent Left Note Mom"),
                  byPrefix("singRIGHT-alt", "Parent Right Note Mom"),
              },
              {
                  {"idle", 0, 0},
                  {"singUP", -47, 24},
                  {"singRIGHT", -1, -23},
                  {"singLEFT", -30, 16},
                  {"singDOWN", -31, -29},
                  {"singUP-alt", -47, 24},
                  {"singRIGHT-alt", -1, -24},
                  {"singLEFT-alt", -30, 15},
                  {"singDOWN-alt", -30, -27},
              },
              {play("idle")}),
        {.iconCells = {17, 18},
         .opponent = {.dx = -500},
         .chartListPlace = 8,
         .menu = {.place = 6, .prefix = "Parent Christmas Idle", .x = 100, .y = 130, .scale = 1.8}});

    add(t,
        entry("pico", "characters/Pico_VDZ_assetss", "",
              {
                  byPrefix("idle", "Pico Idle Dance", true),
                  byPrefix("singUP", "pico Up note0"),
                  byPrefix("singDOWN", "Pico Down Note0"),
                  bySide("singLEFT", "Pico NOTE LEFT0", "Pico Note Right0"),
                  bySide("singRIGHT", "Pico Note Right0", "Pico NOTE LEFT0"),
                  bySide("singRIGHTmiss", "Pico Note Right Miss", "Pico NOTE LEFT miss"),
                  bySide("singLEFTmiss", "Pico NOTE LEFT miss", "Pico Note Right Miss"),
                  byPrefix("singUPmiss", "pico Up note miss", true),
                  byPrefix("singDOWNmiss", "Pico Down Note MISS", true),
              },
              {
                  {"idle", 0, 0},
                  {"singUP", -29, 27},
                  {"singRIGHT", -68, -7},
                  {"singLEFT", 65, 9},
                  {"singDOWN", 200, -70},
                  {"singUPmiss", -19, 67},
                  {"singRIGHTmiss", -60, 41},
                  {"singLEFTmiss", 62, 64},
                  {"singDOWNmiss", 210, -28},
              },
              {play("idle"), flip()}),
        {.iconCells = {4, 5},
         .opponent = {.dy = 300, .camX = 600},
         .chartListPlace = 5,
         .menu = {.place = 4, .prefix = "Pico Idle Dance", .flipped = true}});

    add(t,
        entry("senpai", "characters/senpai", "", senpaiAnims("Senpai", "SENPAI"), senpaiOffsets,
              {play("idle"), scale(6), hitbox(), sharp()}),
        {.iconCells = {22, 22},
         .sharpIcon = true,
         .opponent = {.dx = 150, .dy = 360, .camX = 300, .cameraFromCentre = true},
         .camera = {.x = -100, .y = -430},
         .chartListPlace = 10,
         .menu = {.place = 7, .prefix = "SENPAI idle Black Lines", .x = -40, .y = -45, .scale = 1.4}});
    add(t,
        entry("senpai-angry", "characters/senpai", "", senpaiAnims("Angry Senpai", "Angry Senpai"), senpaiOffsets,
              {play("idle"), scale(6), hitbox(), sharp()}),
        {.iconCells = {22, 22},
         .sharpIcon = true,
         .opponent = {.dx = 150, .dy = 360, .camX = 300, .cameraFromCentre = true},
         .camera = {.x = -100, .y = -430},
         .presenceIcon = "senpai",
         .chartListPlace = 11});

    CharacterEntry spirit = entry("spirit", "characters/spirit", "",
                                  {
                                      byPrefix("idle", "idle spirit_"),
                                      byPrefix("singUP", "up_"),
                                      byPrefix("singRIGHT", "right_"),
                                      byPrefix("singLEFT", "left_"),
                                      byPrefix("singDOWN", "spirit down_"),
                                  },
                                  {
                                      {"idle", -220, -280},
                                      {"singUP", -220, -240},
                                      {"singRIGHT", -220, -280},
                                      {"singLEFT", -200, -280},
                                      {"singDOWN", 170, 110},
                                  },
                                  {scale(6), hitbox(), play("idle"), sharp()});
    spirit.atlas = CharacterAtlasKind::Packer;
    add(t, std::move(spirit),
        {.iconCells = {23, 23},
         .sharpIcon = true,
         .opponent = {.dx = -150, .dy = 100, .camX = 300, .cameraFromCentre = true},
         .chartListPlace = 12});

    add(t,
        entry("spooky", "characters/spooky_kids_assets", "",
              {
                  byPrefix("singUP", "spooky UP NOTE"),
                  byPrefix("singDOWN", "spooky DOWN note"),
                  byPrefix("singLEFT", "note sing left"),
                  byPrefix("singRIGHT", "spooky sing right"),
                  byIndices("danceLeft", "spooky dance idle", {0, 2, 6}, false, 12),
                  byIndices("danceRight", "spooky dance idle", {8, 10, 12, 14}, false, 12),
              },
              {
                  {"danceLeft", 0, 0},
                  {"danceRight", 0, 0},
                  {"singUP", -20, 26},
                  {"singRIGHT", -130, -14},
                  {"singLEFT", 130, -10},
                  {"singDOWN", -50, -130},
              },
              {play("danceRight")}),
        {.dance = DanceRule::LeftRight,
         .iconCells = {2, 3},
         .opponent = {.dy = 200},
         .chartListPlace = 3,
         .menu = {.place = 3, .prefix = "spooky dance idle BLACK LINES", .x = 20, .y = 30}});

    const Anims sunnyAnims = {
        byPrefix("cheer", "Sunny Yay"),           byPrefix("singLEFT", "Sunny Left"),
        byPrefix("singRIGHT", "Sunny Right"),     byPrefix("singUP", "Sunny Up"),
        byPrefix("singDOWN", "Sunny Down"),       byPrefix("sad", "Sunny Sad"),
        byPrefix("danceLeft", "Sunny danceLeft"), byPrefix("danceRight", "Sunny danceRight"),
        byPrefix("hairBlow", "Sunny Wind"),       byPrefix("hairFall", "Sunny Wind End"),
        byPrefix("scared", "Sunny Scared", true),
    };
    Offsets sunnyOffsets = sameOffset(sunnyAnims, 45, -40);
    sunnyOffsets.back().x = 35; // "scared" stands a little further right
    add(t, entry("sunny", "characters/Sunny_assets", "", sunnyAnims, sunnyOffsets, {scale(0.85), play("danceRight")}),
        {.dance = DanceRule::LeftRight,
         .iconCells = {32},
         .opponent = {.takesSpeakersPlace = true},
         .chartListPlace = 20,
         .menu = {.place = 9, .prefix = "Sunny BLACK LINES", .x = -40, .y = -45}});

    // Names with no table entry: faces on the icon grid and the dojo's placement.
    add(t, named("tankman"), {.iconCells = {8, 9}});
    add(t, named("face"), {.iconCells = {10, 11}});
    add(t, named("bf-old"), {.iconCells = {14, 15}});
    add(t, named("dojo"), {.opponent = {.x = -100, .camY = 200, .cameraFromCentre = true}});

    return t;
}

} // namespace character_records

class CharacterRecords {
public:
    // Every record, in table order (the names with no entry last).
    static const std::vector<CharacterRecord>& all() {
        static const std::vector<CharacterRecord> records = character_records::buildRecords();
        return records;
    }
    // The record of exactly this name (case-sensitive), or null.
    static const CharacterRecord* find(const std::string& name) {
        for (const CharacterRecord& r : all())
            if (r.name() == name) return &r;
        return nullptr;
    }
    // The crossover player's record.
    static const CharacterRecord& crossoverPlayer() {
        for (const CharacterRecord& r : all())
            if (r.crossover) return r;
        return all().front();
    }
    // The records with a place in a list (place(record) of 0 or more), in the order of their places.
    template <class Place>
    static std::vector<const CharacterRecord*> placed(Place place) {
        std::vector<const CharacterRecord*> out;
        for (const CharacterRecord& r : all())
            if (place(r) >= 0) out.push_back(&r);
        std::stable_sort(out.begin(), out.end(), [&place](const CharacterRecord* a, const CharacterRecord* b) {
            return place(*a) < place(*b);
        });
        return out;
    }
    // Whether the player of this name (a selection; empty for none) is the crossover player.
    static bool isCrossover(const std::string& name) {
        const CharacterRecord* r = find(name);
        return r && r->crossover;
    }
};
