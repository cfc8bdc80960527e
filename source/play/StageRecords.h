#pragma once
// One record per stage, read by the game, the asset tool and the tests: the chart's stage id and
// the name the song screen knows it by, its camera zoom, whether it is drawn in pixel art, the
// scenery rows it is built from (in drawing order), how the singers are moved on it and where
// the camera looks on the player's turn. A stage of plain scenery needs nothing but its record
// (and its art in the asset tool); a stage with moving parts also names their class (parts), a
// StageParts in source/stage that builds them from the record's rows and moves them.
// Header-only and free of the engine, so the asset tool can include it.
#include "characters/CharacterRecords.h"

#include <optional>
#include <string>
#include <vector>

// One piece of scenery: its picture, where it stands, how it follows the camera, its size (a
// factor of its own width; 0 keeps the size) and its flags.
struct SceneryPiece {
    enum class Kind { Image, Sparrow, Packer };
    struct Scroll {
        double x = 1;
        double y = 1;
    };
    std::string key{}; // below images/ of the stage's library
    double x = 0;
    double y = 0;
    Scroll scroll{};
    double widthFactor = 0;
    bool hitbox = false; // the scaled size becomes the hit box
    bool smooth = false;
    bool frozen = false; // never updated
    Kind kind = Kind::Image;
};

// A singer moved from where the song screen puts it.
struct SingerShift {
    double dx = 0;
    double dy = 0;
};

// The class of a stage's moving parts (source/stage); None: plain scenery that never moves.
enum class MovingParts { None, Dojo, Spooky, Limo, Mall, Nyc, Philly, School, SchoolEvil };

struct StageRecord {
    std::string id{};   // the chart's stage id
    std::string name{}; // the name the song screen keeps in curStage
    MovingParts parts = MovingParts::None;
    double zoom = 0;       // world camera zoom; 0 keeps the screen's
    bool pixel = false;    // pixel art: pixel count-down, ratings and receptors
    std::string library{}; // the asset library of its pictures ("" for the path builder's own)
    std::vector<SceneryPiece> scenery{};
    SingerShift player{};
    SingerShift speaker{};
    SingerShift opponent{};
    std::optional<SingerShift> speakerWithCrossover{}; // the speaker's move when the crossover player is chosen
    CameraAim playerCamera{};                          // the camera on the player's turn
    bool opponentTrail = false;                        // the opponent leaves a trail (with distractions)
};

namespace stage_records {

using Kind = SceneryPiece::Kind;

inline std::vector<StageRecord> buildRecords() {
    return {
        {.id = "dojo",
         .name = "dojo",
         .parts = MovingParts::Dojo,
         .zoom = 0.68,
         .scenery =
             {
                 {.key = "dojo/sunset",
                  .x = -700,
                  .y = -100,
                  .scroll = {0.9, 0.9},
                  .widthFactor = 0.86,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
                 {.key = "dojo/dojoBack",
                  .x = -950,
                  .y = -220,
                  .scroll = {0.9, 0.9},
                  .widthFactor = 0.86,
                  .smooth = true,
                  .frozen = true},
                 {.key = "dojo/dojoFront",
                  .x = -600,
                  .y = -20,
                  .widthFactor = 0.8,
                  .hitbox = true,
                  .smooth = true,
                  .kind = Kind::Sparrow},
             },
         .player = {.dx = 100}},
        {.id = "halloween",
         .name = "spooky",
         .parts = MovingParts::Spooky,
         .library = "week2",
         .scenery = {{.key = "halloween_bg", .x = -200, .y = -100, .smooth = true, .kind = Kind::Sparrow}}},
        {.id = "limo",
         .name = "limo",
         .parts = MovingParts::Limo,
         .zoom = 0.9,
         .library = "week4",
         .scenery =
             {
                 {.key = "limo/limoSunset", .x = -120, .y = -50, .scroll = {0.1, 0.1}},
                 {.key = "limo/bgLimo", .x = -200, .y = 480, .scroll = {0.4, 0.4}, .kind = Kind::Sparrow},
                 {.key = "limo/limoDrive", .x = -120, .y = 550, .smooth = true, .kind = Kind::Sparrow},
                 {.key = "limo/fastCarLol", .x = -300, .y = 160},
             },
         .player = {.dx = 260, .dy = -220},
         .playerCamera = {.x = -300}},
        {.id = "mall",
         .name = "mall",
         .parts = MovingParts::Mall,
         .zoom = 0.8,
         .library = "week5",
         .scenery =
             {
                 {.key = "christmas/bgWalls",
                  .x = -1000,
                  .y = -500,
                  .scroll = {0.2, 0.2},
                  .widthFactor = 0.8,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
                 {.key = "christmas/upperBop",
                  .x = -240,
                  .y = -90,
                  .scroll = {0.33, 0.33},
                  .widthFactor = 0.85,
                  .hitbox = true,
                  .smooth = true,
                  .kind = Kind::Sparrow},
                 {.key = "christmas/bgEscalator",
                  .x = -1100,
                  .y = -600,
                  .scroll = {0.3, 0.3},
                  .widthFactor = 0.9,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
                 {.key = "christmas/christmasTree", .x = 370, .y = -250, .scroll = {0.4, 0.4}, .smooth = true},
                 {.key = "christmas/bottomBop",
                  .x = -300,
                  .y = 140,
                  .scroll = {0.9, 0.9},
                  .widthFactor = 1,
                  .hitbox = true,
                  .smooth = true,
                  .kind = Kind::Sparrow},
                 {.key = "christmas/fgSnow", .x = -600, .y = 700, .smooth = true, .frozen = true},
                 {.key = "christmas/santa", .x = -840, .y = 150, .smooth = true, .kind = Kind::Sparrow},
             },
         .player = {.dx = 200},
         .playerCamera = {.y = -200}},
        {.id = "mallEvil",
         .name = "mallEvil",
         .library = "week5",
         .scenery =
             {
                 {.key = "christmas/evilBG",
                  .x = -400,
                  .y = -500,
                  .scroll = {0.2, 0.2},
                  .widthFactor = 0.8,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
                 {.key = "christmas/evilTree", .x = 300, .y = -300, .scroll = {0.2, 0.2}, .smooth = true},
                 {.key = "christmas/evilSnow", .x = -200, .y = 700, .smooth = true},
             },
         .player = {.dx = 320},
         .opponent = {.dy = -80}},
        {.id = "market",
         .name = "market",
         .zoom = 0.9,
         .scenery =
             {
                 {.key = "market/back", .x = -600, .y = -200, .widthFactor = 0.9, .smooth = true, .frozen = true},
                 {.key = "market/stand",
                  .x = -600,
                  .y = -150,
                  .widthFactor = 0.9,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
             }},
        {.id = "nyc",
         .name = "nyc",
         .parts = MovingParts::Nyc,
         .zoom = 0.75,
         .scenery =
             {
                 {.key = "nyc/sky", .x = -600, .y = -200, .scroll = {0, 0}, .smooth = true, .frozen = true},
                 {.key = "nyc/city1",
                  .x = -650,
                  .y = 600,
                  .scroll = {0, 0},
                  .widthFactor = 1.3,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
                 {.key = "nyc/city2",
                  .x = -500,
                  .y = -450,
                  .scroll = {0, 0},
                  .widthFactor = 1.3,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
                 {.key = "nyc/car",
                  .x = -550,
                  .y = 810,
                  .widthFactor = 1.3,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
             },
         .player = {.dx = 100},
         .speaker = {.dy = 25},
         .speakerWithCrossover = SingerShift{.dy = 90}},
        {.id = "philly",
         .name = "philly",
         .parts = MovingParts::Philly,
         .library = "week3",
         .scenery =
             {
                 {.key = "philly/sky", .x = -100, .y = 0, .scroll = {0.1, 0.1}},
                 {.key = "philly/city", .x = -10, .y = 0, .scroll = {0.3, 0.3}, .widthFactor = 0.85, .hitbox = true},
                 // The city's five window lights, "philly/win0" to "philly/win4", over the city.
                 {.key = "philly/win",
                  .x = -10,
                  .y = 0,
                  .scroll = {0.3, 0.3},
                  .widthFactor = 0.85,
                  .hitbox = true,
                  .smooth = true},
                 {.key = "philly/behindTrain", .x = -40, .y = 50},
                 {.key = "philly/train", .x = 2000, .y = 360},
                 {.key = "philly/street", .x = -40, .y = 50},
             }},
        {.id = "school",
         .name = "school",
         .parts = MovingParts::School,
         .pixel = true,
         .library = "week6",
         .scenery =
             {
                 {.key = "weeb/weebSky", .scroll = {0.1, 0.1}},
                 {.key = "weeb/weebSchool", .x = -200, .scroll = {0.6, 0.9}},
                 {.key = "weeb/weebStreet", .x = -200, .scroll = {0.95, 0.95}},
                 {.key = "weeb/weebTreesBack", .x = -30, .y = 130, .scroll = {0.9, 0.9}},
                 {.key = "weeb/weebTrees", .x = -580, .y = -800, .scroll = {0.85, 0.85}, .kind = Kind::Packer},
                 {.key = "weeb/petals", .x = -200, .y = -40, .scroll = {0.85, 0.85}, .kind = Kind::Sparrow},
             },
         .player = {.dx = 200, .dy = 220},
         .speaker = {.dx = 180, .dy = 300},
         .playerCamera = {.x = -200, .y = -200}},
        {.id = "schoolEvil",
         .name = "schoolEvil",
         .parts = MovingParts::SchoolEvil,
         .pixel = true,
         .library = "week6",
         .scenery =
             {{.key = "weeb/animatedEvilSchool", .x = 400, .y = 200, .scroll = {0.8, 0.9}, .kind = Kind::Sparrow}},
         .player = {.dx = 200, .dy = 220},
         .speaker = {.dx = 180, .dy = 300},
         .playerCamera = {.x = -200, .y = -200},
         .opponentTrail = true},
        // The stage any other id gets.
        {.id = "stage",
         .name = "stage",
         .zoom = 0.9,
         .scenery =
             {
                 {.key = "stageback", .x = -600, .y = -200, .scroll = {0.9, 0.9}, .smooth = true, .frozen = true},
                 {.key = "stagefront",
                  .x = -650,
                  .y = 600,
                  .scroll = {0.9, 0.9},
                  .widthFactor = 1.1,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
                 {.key = "stagecurtains",
                  .x = -500,
                  .y = -300,
                  .scroll = {1.3, 1.3},
                  .widthFactor = 0.9,
                  .hitbox = true,
                  .smooth = true,
                  .frozen = true},
             }},
    };
}

} // namespace stage_records

class StageRecords {
public:
    // Every record; the last is the stage any unknown id gets.
    static const std::vector<StageRecord>& all() {
        static const std::vector<StageRecord> records = stage_records::buildRecords();
        return records;
    }
    // The record of a chart's stage id; an unknown or empty id gives the last record.
    static const StageRecord& forId(const std::string& id) {
        for (const StageRecord& r : all())
            if (r.id == id) return r;
        return all().back();
    }
    // The record the song screen knows by this name, or null.
    static const StageRecord* named(const std::string& name) {
        for (const StageRecord& r : all())
            if (r.name == name) return &r;
        return nullptr;
    }
    // Whether the stage of this name is drawn in pixel art.
    static bool pixel(const std::string& name) {
        const StageRecord* r = named(name);
        return r && r->pixel;
    }
};
