#include "play/Stage.h"

#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "modchart/ModchartState.h"
#include "play/HelperFunctions.h"
#include "play/Note.h"
#include "play/PlayOptions.h"
#include "play/PlayState.h"

#include "engine/core/Camera.h"
#include "engine/core/Ease.h"
#include "engine/core/G.h"
#include "engine/core/Sort.h"
#include "engine/core/Sprite.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/Dynamic.h"
#include "engine/media/Save.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Trail.h"

#include <array>
#include <cmath>

namespace {

using engine::Sprite;
using Library = Paths::Library;

// One piece of scenery as the stage tables give it: its picture, where it stands, how it
// follows the camera, its size (a factor of its own width; 0 keeps the size) and its flags.
struct Piece {
    enum class Kind { Image, Sparrow, Packer };
    const char* key;
    double x = 0;
    double y = 0;
    engine::Point scroll{1, 1};
    double widthFactor = 0;
    bool hitbox = false;
    bool smooth = false;
    bool frozen = false;
    Kind kind = Kind::Image;
};

std::shared_ptr<Sprite> makePiece(const Piece& piece, const Library& library) {
    auto sprite = std::make_shared<Sprite>(piece.x, piece.y);
    switch (piece.kind) {
    case Piece::Kind::Image:
        sprite->loadGraphic(Paths::image(piece.key, library));
        break;
    case Piece::Kind::Sparrow:
        sprite->setFrames(Paths::getSparrowAtlas(piece.key, library));
        break;
    case Piece::Kind::Packer:
        sprite->setFrames(Paths::getPackerAtlas(piece.key, library));
        break;
    }
    sprite->scrollFactor = piece.scroll;
    if (piece.widthFactor > 0) {
        sprite->setGraphicSize(std::trunc(sprite->width * piece.widthFactor));
        if (piece.hitbox) sprite->updateHitbox();
    }
    sprite->antialiasing = piece.smooth;
    if (piece.frozen) sprite->active = false;
    return sprite;
}

// Scales a sprite to a whole-pixel width and takes the new size as its hit box.
void fitWidth(Sprite& sprite, double width) {
    sprite.setGraphicSize(std::trunc(width));
    sprite.updateHitbox();
}

bool isSpeakerOpponent(const std::string& id) { return id == "gf" || id == "sunny"; }

// One lesson window: the sign shows `animation` from beat `from` up to (not including) `to`.
struct LessonWindow {
    int from;
    int to;
    const char* animation;
};

struct SongLessons {
    const char* song;
    std::array<LessonWindow, 5> windows;
};

const std::array<SongLessons, 3> lessonTable = {{
    {"Kick Punch",
     {{{24, 28, "lesson1"}, {64, 68, "lesson2"}, {104, 108, "lesson3"}, {188, 192, "lesson4"}, {0, 0, ""}}}},
    {"Drivers-Test",
     {{{12, 16, "lesson1"}, {68, 72, "lesson2"}, {108, 112, "lesson3"}, {156, 160, "lesson4"}, {0, 0, ""}}}},
    {"Flea Market",
     {{{56, 64, "lesson1"},
       {136, 144, "lesson2"},
       {184, 192, "lesson3"},
       {232, 240, "lesson4"},
       {280, 288, "lesson5"}}}},
}};

} // namespace

// The stage an id builds: the name the screen tests, its camera zoom (0 keeps the screen's) and
// its builder.
struct Stage::Layout {
    const char* id;
    const char* name;
    double zoom;
    void (Stage::*build)();
};

const Stage::Layout& Stage::layoutOf(const std::string& stageId) {
    static const std::array<Layout, 11> layouts = {{
        {"dojo", "dojo", 0.68, &Stage::buildDojo},
        {"halloween", "spooky", 0, &Stage::buildSpooky},
        {"limo", "limo", 0.9, &Stage::buildLimo},
        {"mall", "mall", 0.8, &Stage::buildMall},
        {"mallEvil", "mallEvil", 0, &Stage::buildMallEvil},
        {"market", "market", 0.9, &Stage::buildMarket},
        {"nyc", "nyc", 0.75, &Stage::buildNyc},
        {"philly", "philly", 0, &Stage::buildPhilly},
        {"school", "school", 0, &Stage::buildSchool},
        {"schoolEvil", "schoolEvil", 0, &Stage::buildSchoolEvil},
        {"stage", "stage", 0.9, &Stage::buildCurtains},
    }};
    for (const Layout& layout : layouts)
        if (stageId == layout.id) return layout;
    return layouts.back();
}

Stage::Stage(PlayState& screen, const std::string& stageId) : screen_(screen) {
    const Layout& layout = layoutOf(stageId);
    curStage = layout.name;
    if (layout.zoom > 0) defaultCamZoom = layout.zoom;
    build_ = layout.build;
}

Stage::~Stage() {
    if (carTimer_) carTimer_->cancel();
}

bool Stage::distractions() const { return engine::G::save().data.get("distractions").asBool(); }

void Stage::addToScreen(const std::shared_ptr<engine::Basic>& object) { screen_.add(object); }

// --- Building ---

void Stage::buildBack() { (this->*build_)(); }

void Stage::buildDojo() {
    addToScreen(makePiece({.key = "dojo/sunset",
                           .x = -700,
                           .y = -100,
                           .scroll = {0.9, 0.9},
                           .widthFactor = 0.86,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          std::nullopt));
    addToScreen(makePiece({.key = "dojo/dojoBack",
                           .x = -950,
                           .y = -220,
                           .scroll = {0.9, 0.9},
                           .widthFactor = 0.86,
                           .smooth = true,
                           .frozen = true},
                          std::nullopt));
    dojoFront = makePiece({.key = "dojo/dojoFront",
                           .x = -600,
                           .y = -20,
                           .widthFactor = 0.8,
                           .hitbox = true,
                           .smooth = true,
                           .kind = Piece::Kind::Sparrow},
                          std::nullopt);
    dojoFront->animation.addByPrefix("idle", "idle");
    // Named after what the beat choreography plays, so the onion guys do show up.
    dojoFront->animation.addByPrefix("onions", "onions", 24, false);
    dojoFront->animation.play("idle");
    addToScreen(dojoFront);
}

void Stage::buildSpooky() {
    halloweenLevel = true;
    halloweenBG = makePiece({.key = "halloween_bg", .x = -200, .y = -100, .smooth = true, .kind = Piece::Kind::Sparrow},
                            std::string("week2"));
    halloweenBG->animation.addByPrefix("idle", "halloweem bg0");
    halloweenBG->animation.addByPrefix("lightning", "halloweem bg lightning strike", 24, false);
    halloweenBG->animation.play("idle");
    addToScreen(halloweenBG);
    isHalloween = true;
}

void Stage::buildLimo() {
    const Library week4 = std::string("week4");
    addToScreen(makePiece({.key = "limo/limoSunset", .x = -120, .y = -50, .scroll = {0.1, 0.1}}, week4));
    auto bgLimo = makePiece(
        {.key = "limo/bgLimo", .x = -200, .y = 480, .scroll = {0.4, 0.4}, .kind = Piece::Kind::Sparrow}, week4);
    bgLimo->animation.addByPrefix("drive", "background limo pink", 24);
    bgLimo->animation.play("drive");
    addToScreen(bgLimo);
    if (distractions()) {
        grpLimoDancers = std::make_shared<engine::TypedGroup<BackgroundDancer>>();
        addToScreen(grpLimoDancers);
        for (int i = 0; i < 5; ++i) {
            auto dancer = std::make_shared<BackgroundDancer>(130 + 370 * i, bgLimo->y - 400);
            dancer->scrollFactor = {0.4, 0.4};
            grpLimoDancers->add(dancer);
        }
    }
    limo =
        makePiece({.key = "limo/limoDrive", .x = -120, .y = 550, .smooth = true, .kind = Piece::Kind::Sparrow}, week4);
    limo->animation.addByPrefix("drive", "Limo stage", 24);
    limo->animation.play("drive");
    fastCar = makePiece({.key = "limo/fastCarLol", .x = -300, .y = 160}, week4);
}

void Stage::buildMall() {
    const Library week5 = std::string("week5");
    addToScreen(makePiece({.key = "christmas/bgWalls",
                           .x = -1000,
                           .y = -500,
                           .scroll = {0.2, 0.2},
                           .widthFactor = 0.8,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          week5));
    upperBoppers = makePiece({.key = "christmas/upperBop",
                              .x = -240,
                              .y = -90,
                              .scroll = {0.33, 0.33},
                              .widthFactor = 0.85,
                              .hitbox = true,
                              .smooth = true,
                              .kind = Piece::Kind::Sparrow},
                             week5);
    upperBoppers->animation.addByPrefix("bop", "Upper Crowd Bob", 24, false);
    if (distractions()) addToScreen(upperBoppers);
    addToScreen(makePiece({.key = "christmas/bgEscalator",
                           .x = -1100,
                           .y = -600,
                           .scroll = {0.3, 0.3},
                           .widthFactor = 0.9,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          week5));
    addToScreen(makePiece({.key = "christmas/christmasTree", .x = 370, .y = -250, .scroll = {0.4, 0.4}, .smooth = true},
                          week5));
    bottomBoppers = makePiece({.key = "christmas/bottomBop",
                               .x = -300,
                               .y = 140,
                               .scroll = {0.9, 0.9},
                               .widthFactor = 1,
                               .hitbox = true,
                               .smooth = true,
                               .kind = Piece::Kind::Sparrow},
                              week5);
    bottomBoppers->animation.addByPrefix("bop", "Bottom Level Boppers", 24, false);
    if (distractions()) addToScreen(bottomBoppers);
    addToScreen(makePiece({.key = "christmas/fgSnow", .x = -600, .y = 700, .smooth = true, .frozen = true}, week5));
    santa =
        makePiece({.key = "christmas/santa", .x = -840, .y = 150, .smooth = true, .kind = Piece::Kind::Sparrow}, week5);
    santa->animation.addByPrefix("idle", "santa idle in fear", 24, false);
    if (distractions()) addToScreen(santa);
}

void Stage::buildMallEvil() {
    const Library week5 = std::string("week5");
    addToScreen(makePiece({.key = "christmas/evilBG",
                           .x = -400,
                           .y = -500,
                           .scroll = {0.2, 0.2},
                           .widthFactor = 0.8,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          week5));
    addToScreen(
        makePiece({.key = "christmas/evilTree", .x = 300, .y = -300, .scroll = {0.2, 0.2}, .smooth = true}, week5));
    addToScreen(makePiece({.key = "christmas/evilSnow", .x = -200, .y = 700, .smooth = true}, week5));
}

void Stage::buildMarket() {
    addToScreen(
        makePiece({.key = "market/back", .x = -600, .y = -200, .widthFactor = 0.9, .smooth = true, .frozen = true},
                  std::nullopt));
    addToScreen(makePiece({.key = "market/stand",
                           .x = -600,
                           .y = -150,
                           .widthFactor = 0.9,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          std::nullopt));
}

void Stage::buildNyc() {
    addToScreen(makePiece({.key = "nyc/sky", .x = -600, .y = -200, .scroll = {0, 0}, .smooth = true, .frozen = true},
                          std::nullopt));
    addToScreen(makePiece({.key = "nyc/city1",
                           .x = -650,
                           .y = 600,
                           .scroll = {0, 0},
                           .widthFactor = 1.3,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          std::nullopt));
    addToScreen(makePiece({.key = "nyc/city2",
                           .x = -500,
                           .y = -450,
                           .scroll = {0, 0},
                           .widthFactor = 1.3,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          std::nullopt));
    nycBuildings = std::make_shared<engine::Backdrop>(Paths::image("nyc/buildings"), 0, 0, true, false);
    fitWidth(*nycBuildings, nycBuildings->width * 1.2);
    nycBuildings->screenCenter();
    addToScreen(nycBuildings);
    nycBuildings->offset.x -= 10000;
    nycBuildings->offset.y += 10;
    nycBuildings->velocity.x = 900;
    addToScreen(makePiece(
        {.key = "nyc/car", .x = -550, .y = 810, .widthFactor = 1.3, .hitbox = true, .smooth = true, .frozen = true},
        std::nullopt));
}

void Stage::buildPhilly() {
    const Library week3 = std::string("week3");
    addToScreen(makePiece({.key = "philly/sky", .x = -100, .y = 0, .scroll = {0.1, 0.1}}, week3));
    auto city = makePiece(
        {.key = "philly/city", .x = -10, .y = 0, .scroll = {0.3, 0.3}, .widthFactor = 0.85, .hitbox = true}, week3);
    addToScreen(city);
    phillyCityLights = std::make_shared<engine::TypedGroup<Sprite>>();
    if (distractions()) addToScreen(phillyCityLights);
    for (int i = 0; i < 5; ++i) {
        const std::string key = "philly/win" + std::to_string(i);
        auto light = makePiece({.key = key.c_str(),
                                .x = city->x,
                                .y = 0,
                                .scroll = {0.3, 0.3},
                                .widthFactor = 0.85,
                                .hitbox = true,
                                .smooth = true},
                               week3);
        light->visible = false;
        phillyCityLights->add(light);
    }
    auto behindTrain = makePiece({.key = "philly/behindTrain", .x = -40, .y = 50}, week3);
    addToScreen(behindTrain);
    phillyTrain = makePiece({.key = "philly/train", .x = 2000, .y = 360}, week3);
    if (distractions()) addToScreen(phillyTrain);
    trainSound = engine::G::sound().load(Paths::sound("train_passes", week3));
    addToScreen(makePiece({.key = "philly/street", .x = -40, .y = behindTrain->y}, week3));
}

void Stage::buildSchool() {
    const Library week6 = std::string("week6");
    auto sky = makePiece({.key = "weeb/weebSky", .scroll = {0.1, 0.1}}, week6);
    auto school = makePiece({.key = "weeb/weebSchool", .x = -200, .scroll = {0.6, 0.9}}, week6);
    auto street = makePiece({.key = "weeb/weebStreet", .x = -200, .scroll = {0.95, 0.95}}, week6);
    auto treesBack = makePiece({.key = "weeb/weebTreesBack", .x = -30, .y = 130, .scroll = {0.9, 0.9}}, week6);
    auto trees = makePiece(
        {.key = "weeb/weebTrees", .x = -580, .y = -800, .scroll = {0.85, 0.85}, .kind = Piece::Kind::Packer}, week6);
    std::vector<int> treeFrames(19);
    for (int i = 0; i < 19; ++i) treeFrames[static_cast<std::size_t>(i)] = i;
    trees->animation.add("treeLoop", treeFrames, 12);
    trees->animation.play("treeLoop");
    auto petals = makePiece(
        {.key = "weeb/petals", .x = -200, .y = -40, .scroll = {0.85, 0.85}, .kind = Piece::Kind::Sparrow}, week6);
    petals->animation.addByPrefix("leaves", "PETALS ALL", 24, true);
    petals->animation.play("leaves");
    for (const auto& piece : {sky, school, street, treesBack, trees, petals}) addToScreen(piece);

    const double w = std::trunc(6 * sky->width);
    for (const auto& piece : {sky, school, street, petals}) fitWidth(*piece, w);
    fitWidth(*trees, w * 1.4);
    fitWidth(*treesBack, w * 0.8);

    bgGirls = std::make_shared<BackgroundGirls>(-100, 190);
    bgGirls->scrollFactor = {0.9, 0.9};
    const std::string song = PlayState::SONG ? PlayState::SONG->song : "";
    if (HelperFunctions::toLowerCase(song) == "roses" && distractions()) bgGirls->getScared();
    fitWidth(*bgGirls, bgGirls->width * PlayState::daPixelZoom);
    if (distractions()) addToScreen(bgGirls);
}

void Stage::buildSchoolEvil() {
    auto bg = makePiece(
        {.key = "weeb/animatedEvilSchool", .x = 400, .y = 200, .scroll = {0.8, 0.9}, .kind = Piece::Kind::Sparrow},
        std::string("week6"));
    bg->animation.addByPrefix("idle", "background 2", 24);
    bg->animation.play("idle");
    bg->scale = {6, 6};
    addToScreen(bg);
}

void Stage::buildCurtains() {
    addToScreen(
        makePiece({.key = "stageback", .x = -600, .y = -200, .scroll = {0.9, 0.9}, .smooth = true, .frozen = true},
                  std::nullopt));
    addToScreen(makePiece({.key = "stagefront",
                           .x = -650,
                           .y = 600,
                           .scroll = {0.9, 0.9},
                           .widthFactor = 1.1,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          std::nullopt));
    addToScreen(makePiece({.key = "stagecurtains",
                           .x = -500,
                           .y = -300,
                           .scroll = {1.3, 1.3},
                           .widthFactor = 0.9,
                           .hitbox = true,
                           .smooth = true,
                           .frozen = true},
                          std::nullopt));
}

void Stage::placeOpponent(engine::Point& camStart) {
    auto& dad = *PlayState::dad;
    const std::string player2 = PlayState::SONG ? PlayState::SONG->player2 : "";
    const auto startAtMidpoint = [&](double dx, double dy) {
        const engine::Point mid = dad.getMidpoint(); // the centre of the hitbox
        camStart = {mid.x + dx, mid.y + dy};
    };
    if (player2 == "dad") {
        camStart.x += 400;
    } else if (player2 == "dojo") {
        dad.x = -100;
        startAtMidpoint(0, 200);
    } else if (isSpeakerOpponent(player2)) {
        dad.setPosition(PlayState::gf->x, PlayState::gf->y);
        PlayState::gf->visible = false;
        if (PlayState::isStoryMode) {
            camStart.x += 600;
            tweenCamIn();
        }
    } else if (player2 == "monster") {
        dad.y += 100;
    } else if (player2 == "monster-christmas") {
        dad.y += 130;
    } else if (player2 == "mooselini") {
        dad.x -= 100;
    } else if (player2 == "parents-christmas") {
        dad.x -= 500;
    } else if (player2 == "pico") {
        camStart.x += 600;
        dad.y += 300;
    } else if (player2 == "senpai" || player2 == "senpai-angry") {
        dad.x += 150;
        dad.y += 360;
        startAtMidpoint(300, 0);
    } else if (player2 == "spirit") {
        dad.x -= 150;
        dad.y += 100;
        startAtMidpoint(300, 0);
    } else if (player2 == "spooky") {
        dad.y += 200;
    }
}

void Stage::placeSingers() {
    auto& bf = *PlayState::boyfriend;
    auto& gf = *PlayState::gf;
    if (curStage == "dojo") {
        bf.x += 100;
    } else if (curStage == "limo") {
        bf.y -= 220;
        bf.x += 260;
        if (distractions()) {
            resetFastCar();
            addToScreen(fastCar);
        }
    } else if (curStage == "mall") {
        bf.x += 200;
    } else if (curStage == "mallEvil") {
        bf.x += 320;
        PlayState::dad->y -= 80;
    } else if (curStage == "nyc") {
        gf.y += CharacterState::selectedChar == "quillop" ? 90 : 25;
        bf.x += 100;
    } else if (curStage == "school" || curStage == "schoolEvil") {
        if (curStage == "schoolEvil" && distractions())
            addToScreen(std::make_shared<engine::Trail>(PlayState::dad, nullptr, 4, 24, 0.3, 0.069));
        bf.x += 200;
        bf.y += 220;
        gf.x += 180;
        gf.y += 300;
    }
}

void Stage::buildBetweenSpeakerAndSingers() {
    if (limo) addToScreen(limo);
}

void Stage::buildFront() {
    lessons = std::make_shared<Sprite>(350, 200);
    lessons->setFrames(Paths::getSparrowAtlas("lessons"));
    static const std::array<std::pair<const char*, const char*>, 6> animations = {{
        {"inactive", "invisible"},
        {"lesson1", "lessonOne"},
        {"lesson2", "lessonTwo"},
        {"lesson3", "lessonThree"},
        {"lesson4", "lessonFour"},
        {"lesson5", "LessonFive"},
    }};
    for (const auto& [name, prefix] : animations) lessons->animation.addByPrefix(name, prefix, 24, false);
    lessons->scrollFactor = {0, 0};
    fitWidth(*lessons, lessons->width * 0.8);
    lessons->antialiasing = true;
    lessons->animation.play("inactive");
    addToScreen(lessons);
}

// --- Per frame ---

void Stage::update(double elapsed) {
    if (curStage != "philly" || !trainMoving) return;
    trainFrameTiming += elapsed;
    if (trainFrameTiming >= 1.0 / 24.0) {
        updateTrainPos();
        trainFrameTiming = 0;
    }
}

// --- Per beat ---

void Stage::beatHit() {
    PlayState& s = screen_;
    if (s.generatedMusic && s.notes) {
        const int order = PlayOptions::downscroll() ? engine::Sort::ASCENDING : engine::Sort::DESCENDING;
        s.notes->sort([](int o, const std::shared_ptr<Note>& a,
                         const std::shared_ptr<Note>& b) { return engine::Sort::byValues(o, a->y, b->y); },
                      order);
    }
    if (s.executeModchart && PlayState::luaModchart) {
        PlayState::luaModchart->setVar("curBeat", s.curBeat);
        PlayState::luaModchart->executeState("beatHit", {engine::Dynamic(static_cast<double>(s.curBeat))});
    }

    auto& dad = *PlayState::dad;
    if (s.curSong == "Tutorial" && isSpeakerOpponent(dad.curCharacter)) {
        const char* half = s.curBeat % 2 == 1 ? "danceLeft" : "danceRight";
        if (dad.animOffsets.count(half)) dad.playAnim(half);
    }

    const int sectionIndex = s.curStep / 16;
    if (PlayState::SONG && sectionIndex >= 0 &&
        static_cast<std::size_t>(sectionIndex) < PlayState::SONG->notes.size()) {
        const SectionData& section = PlayState::SONG->notes[static_cast<std::size_t>(sectionIndex)];
        if (section.changeBPM && std::isfinite(section.bpm) && section.bpm > 0) Conductor::changeBPM(section.bpm);
        if (section.mustHitSection && dad.curCharacter != "gf") dad.dance();
    }

    danceAndBop();
    songMoves();
    stageWork();

    if (isHalloween && engine::G::random().boolean(10) && s.curBeat > lightningStrikeBeat + lightningOffset &&
        distractions())
        lightningStrikeShit();
}

void Stage::danceAndBop() {
    PlayState& s = screen_;
    const auto& world = s.camGame ? s.camGame : engine::G::camera();
    const auto bop = [&] {
        world->zoom += 0.015;
        if (s.camHUD) s.camHUD->zoom += 0.03;
    };
    if (world) {
        const bool milfBeats =
            HelperFunctions::toLowerCase(s.curSong) == "milf" && s.curBeat >= 168 && s.curBeat <= 199;
        if (milfBeats && s.camZooming && world->zoom < 1.35) bop();
        if (s.camZooming && world->zoom < 1.35 && s.curBeat % 4 == 0) bop();
    }
    for (const auto& icon : {s.iconP1, s.iconP2}) {
        if (!icon) continue;
        icon->setGraphicSize(std::trunc(icon->width + 30));
        icon->updateHitbox();
    }
    if (s.gfSpeed > 0 && s.curBeat % s.gfSpeed == 0) PlayState::gf->dance();
    auto& bf = *PlayState::boyfriend;
    if (!bf.animation.name().starts_with("sing")) bf.playAnim("idle");
}

void Stage::songMoves() {
    PlayState& s = screen_;
    auto& bf = *PlayState::boyfriend;
    auto& dad = *PlayState::dad;
    if (s.curBeat % 8 == 7 && s.curSong == "Bopeebo") bf.playAnim("hey", true);

    if (s.curSong == "Kick Punch" && dojoFront) {
        const std::string move = dojoFrontAt(s.curStep, s.curBeat);
        if (!move.empty()) dojoFront->animation.play(move);
    }
    if (s.curSong == "Drivers-Test") {
        if (s.curStep == 348 || s.curStep == 412 || s.curStep == 600) {
            bf.playAnim("hey", true);
            PlayState::gf->playAnim("cheer", true);
        }
        if (nycBuildings) {
            if (s.curBeat == 108 || s.curBeat == 196) nycBuildings->velocity.x = 0;
            if (s.curBeat == 152) nycBuildings->velocity.x = 1400;
        }
    }
    const std::string lesson = lessonAt(s.curSong, s.curBeat);
    if (!lesson.empty() && lessons) lessons->animation.play(lesson);

    const std::string chartSong = PlayState::SONG ? PlayState::SONG->song : "";
    if (s.curBeat % 16 == 15 && chartSong == "Tutorial" && isSpeakerOpponent(dad.curCharacter) && s.curBeat > 16 &&
        s.curBeat < 48) {
        bf.playAnim("hey", true);
        dad.playAnim("cheer", true);
    }
}

void Stage::stageWork() {
    if (curStage == "philly") {
        phillyBeat();
        return;
    }
    if (!distractions()) return;
    if (curStage == "limo") {
        if (grpLimoDancers) grpLimoDancers->forEach([](const std::shared_ptr<BackgroundDancer>& d) { d->dance(); });
        if (engine::G::random().boolean(10) && fastCarCanDrive) fastCarDrive();
    } else if (curStage == "mall") {
        upperBoppers->animation.play("bop", true);
        bottomBoppers->animation.play("bop", true);
        santa->animation.play("idle", true);
    } else if (curStage == "school") {
        bgGirls->dance();
    }
}

void Stage::phillyBeat() {
    const int beat = screen_.curBeat;
    if (distractions()) {
        if (!trainMoving) trainCooldown += 1;
        if (beat % 4 == 0) showRandomLight();
    }
    // The roll is made whatever the distractions say, so the random sequence does not depend on them.
    if (beat % 8 == 4 && engine::G::random().boolean(30) && !trainMoving && trainCooldown > 8 && distractions()) {
        trainCooldown = engine::G::random().integer(-4, 0);
        trainStart();
    }
}

void Stage::showRandomLight() {
    phillyCityLights->forEach([](const std::shared_ptr<Sprite>& light) { light->visible = false; });
    curLight = engine::G::random().integer(0, static_cast<int>(phillyCityLights->length()) - 1);
    if (const auto& light = phillyCityLights->members[static_cast<std::size_t>(curLight)]) light->visible = true;
}

std::string Stage::lessonAt(const std::string& song, int beat) {
    for (const SongLessons& entry : lessonTable) {
        if (song != entry.song) continue;
        for (const LessonWindow& window : entry.windows)
            if (beat >= window.from && beat < window.to) return window.animation;
        return "inactive";
    }
    return "";
}

std::string Stage::dojoFrontAt(int step, int beat) {
    const bool onions = step == 40 || (step > 112 && step < 240 && step % 16 == 4) ||
        (step > 272 && step < 400 && step % 16 == 4) ||
        (step > 432 && step < 688 && step % 16 == 8 && (beat + 4) % 8 < 4) ||
        (step > 768 && step < 1008 && step % 16 == 8 && beat % 8 < 4);
    if (onions) return "onions";
    return step % 8 == 0 ? "idle" : "";
}

// --- Stage effects ---

void Stage::tweenCamIn() {
    const auto& world = screen_.camGame ? screen_.camGame : engine::G::camera();
    if (!world) return;
    engine::TweenOptions options;
    options.ease = engine::Ease::elasticInOut;
    engine::Tween::tween(world, {{"zoom", 1.3}}, Conductor::stepCrochet * 4 / 1000, options);
}

void Stage::fastCarDrive() {
    if (!distractions() || !fastCar) return;
    // The car's speed is a distance per frame turned into one per second; a frame without
    // elapsed time cannot give a speed, so the pass waits for a later beat.
    if (!(engine::G::elapsed > 0)) return;
    engine::G::sound().play(Paths::soundRandom("carPass", 0, 1), 0.7f);
    fastCar->velocity.x = engine::G::random().integer(170, 220) / engine::G::elapsed * 3;
    fastCarCanDrive = false;
    if (carTimer_) carTimer_->cancel();
    carTimer_ = engine::Timer::start(2, [this](engine::Timer&) { resetFastCar(); });
}

void Stage::resetFastCar() {
    if (!distractions() || !fastCar) return;
    fastCar->x = -12600;
    fastCar->y = engine::G::random().integer(140, 250);
    fastCar->velocity.x = 0;
    fastCarCanDrive = true;
}

void Stage::trainStart() {
    if (!distractions()) return;
    trainMoving = true;
    if (trainSound && !trainSound->playing()) trainSound->play(true);
}

void Stage::updateTrainPos() {
    if (!distractions() || !phillyTrain) return;
    if (trainSound && trainSound->time() >= 4700) {
        startedMoving = true;
        PlayState::gf->playAnim("hairBlow");
    }
    if (!startedMoving) return;
    phillyTrain->x -= 400;
    if (phillyTrain->x < -2000 && !trainFinishing) {
        phillyTrain->x = -1150;
        trainCars -= 1;
        if (trainCars <= 0) trainFinishing = true;
    }
    if (phillyTrain->x < -4000 && trainFinishing) trainReset();
}

void Stage::trainReset() {
    if (!distractions() || !phillyTrain) return;
    PlayState::gf->playAnim("hairFall");
    phillyTrain->x = engine::G::width + 200;
    trainMoving = false;
    trainCars = 8;
    trainFinishing = false;
    startedMoving = false;
}

void Stage::lightningStrikeShit() {
    engine::G::sound().play(Paths::soundRandom("thunder_", 1, 2));
    if (halloweenBG) halloweenBG->animation.play("lightning");
    lightningStrikeBeat = screen_.curBeat;
    lightningOffset = engine::G::random().integer(8, 24);
    PlayState::boyfriend->playAnim("scared", true);
    PlayState::gf->playAnim("scared", true);
}
