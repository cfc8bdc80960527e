#include "play/Stage.h"

#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/PlayOptions.h"
#include "play/PixelArt.h"
#include "play/SongContext.h"
#include "play/StageHost.h"
#include "play/SongRecords.h"
#include "play/StageRecords.h"

#include "engine/core/Camera.h"
#include "engine/core/Ease.h"
#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/Dynamic.h"
#include "engine/media/Save.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Trail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using engine::Sprite;
using Library = Paths::Library;

std::shared_ptr<Sprite> makePiece(const SceneryPiece& piece, const Library& library) {
    auto sprite = std::make_shared<Sprite>(piece.x, piece.y);
    switch (piece.kind) {
    case SceneryPiece::Kind::Image:
        sprite->loadGraphic(Paths::image(piece.key, library));
        break;
    case SceneryPiece::Kind::Sparrow:
        sprite->setFrames(Paths::getSparrowAtlas(piece.key, library));
        break;
    case SceneryPiece::Kind::Packer:
        sprite->setFrames(Paths::getPackerAtlas(piece.key, library));
        break;
    }
    sprite->scrollFactor = {piece.scroll.x, piece.scroll.y};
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

// What a name's record says; a name with no record keeps the defaults.
const CharacterFacts& factsOf(const std::string& name) {
    static const CharacterFacts defaults;
    const CharacterRecord* record = CharacterRecords::find(name);
    return record ? *record : defaults;
}

Library libraryOf(const StageRecord& stage) { return stage.library.empty() ? Library() : Library(stage.library); }

bool crossoverChosen() {
    const CharacterRecord* player = CharacterRecords::find(CharacterState::selectedChar.value_or(""));
    return player && player->crossover;
}

} // namespace

// The builders of the stages with moving parts; any other stage adds its scenery rows as they are.
Stage::Builder Stage::builderOf(const std::string& name) {
    static const std::array<std::pair<const char*, Builder>, 10> builders = {{
        {"dojo", &Stage::buildDojo},
        {"spooky", &Stage::buildSpooky},
        {"limo", &Stage::buildLimo},
        {"mall", &Stage::buildMall},
        {"market", &Stage::buildPlain},
        {"mallEvil", &Stage::buildPlain},
        {"nyc", &Stage::buildNyc},
        {"philly", &Stage::buildPhilly},
        {"school", &Stage::buildSchool},
        {"schoolEvil", &Stage::buildSchoolEvil},
    }};
    for (const auto& [stage, build] : builders)
        if (name == stage) return build;
    return &Stage::buildPlain;
}

Stage::Stage(StageHost& host, const std::string& stageId) : host_(host), record_(&StageRecords::forId(stageId)) {
    curStage = record_->name;
    if (record_->zoom > 0) defaultCamZoom = record_->zoom;
    build_ = builderOf(record_->name);
}

Stage::~Stage() {
    if (carTimer_) carTimer_->cancel();
}

bool Stage::distractions() const { return engine::G::save().data.get("distractions").asBool(); }

void Stage::addToScreen(const std::shared_ptr<engine::Basic>& object) { host_.addToStage(object); }

// --- Building ---

void Stage::buildScene(engine::Point& camStart) {
    buildBack();

    // The chart's speaker version when a speaker stands under that name, else "gf"; a player who
    // brings a speaker of their own brings her instead, and she also sings a song the speaker sings.
    const SongData& chart = *SongContext::current.SONG;
    const CharacterRecord* version = CharacterRecords::find(chart.gfVersion);
    const CharacterRecord* player = CharacterRecords::find(CharacterState::selectedChar.value_or(""));
    const std::string& ownSpeaker = player ? player->speaker : std::string();
    std::string gfName = version && version->standsAsSpeaker ? version->name() : "gf";
    if (!ownSpeaker.empty()) gfName = ownSpeaker;
    auto gf = std::make_shared<Character>(400, 130, gfName, false);
    const bool speakerOpponent = SongRecords::of(chart.song).speakerSings && !ownSpeaker.empty();
    auto dad = std::make_shared<Character>(100, 100, speakerOpponent ? ownSpeaker : chart.player2, false);
    gf->scrollFactor = {1, 1};
    camStart = dad->getGraphicMidpoint();
    auto bf = std::make_shared<Boyfriend>(770, 450, CharacterState::selectedChar.value_or("bf"));
    host_.singersMade(gf, dad, bf);
    placeOpponent(camStart);
    placeSingers();

    addToScreen(gf);
    buildBetweenSpeakerAndSingers();
    addToScreen(dad);
    addToScreen(bf);
    buildFront();
}

void Stage::buildBack() {
    nextRow_ = 0;
    (this->*build_)();
}

std::shared_ptr<Sprite> Stage::nextPiece(const std::string& keySuffix) {
    const std::vector<SceneryPiece>& rows = record_->scenery;
    if (nextRow_ >= rows.size()) {
        ZQ_TRACE("stage \"" + record_->name + "\" has fewer scenery rows than its builder reads");
        return std::make_shared<Sprite>();
    }
    SceneryPiece row = rows[nextRow_++];
    row.key += keySuffix;
    return makePiece(row, libraryOf(*record_));
}

void Stage::buildPlain() {
    while (nextRow_ < record_->scenery.size()) addToScreen(nextPiece());
}

void Stage::buildDojo() {
    addToScreen(nextPiece()); // sunset
    addToScreen(nextPiece()); // back wall
    dojoFront = nextPiece();
    dojoFront->animation.addByPrefix("idle", "idle");
    // Named after what the beat choreography plays, so the onion guys do show up.
    dojoFront->animation.addByPrefix("onions", "onions", 24, false);
    dojoFront->animation.play("idle");
    addToScreen(dojoFront);
}

void Stage::buildSpooky() {
    halloweenLevel = true;
    halloweenBG = nextPiece();
    halloweenBG->animation.addByPrefix("idle", "halloweem bg0");
    halloweenBG->animation.addByPrefix("lightning", "halloweem bg lightning strike", 24, false);
    halloweenBG->animation.play("idle");
    addToScreen(halloweenBG);
    isHalloween = true;
}

void Stage::buildLimo() {
    addToScreen(nextPiece()); // sunset
    auto bgLimo = nextPiece();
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
    limo = nextPiece();
    limo->animation.addByPrefix("drive", "Limo stage", 24);
    limo->animation.play("drive");
    fastCar = nextPiece();
}

void Stage::buildMall() {
    addToScreen(nextPiece()); // walls
    upperBoppers = nextPiece();
    upperBoppers->animation.addByPrefix("bop", "Upper Crowd Bob", 24, false);
    if (distractions()) addToScreen(upperBoppers);
    addToScreen(nextPiece()); // escalator
    addToScreen(nextPiece()); // tree
    bottomBoppers = nextPiece();
    bottomBoppers->animation.addByPrefix("bop", "Bottom Level Boppers", 24, false);
    if (distractions()) addToScreen(bottomBoppers);
    addToScreen(nextPiece()); // snow
    santa = nextPiece();
    santa->animation.addByPrefix("idle", "santa idle in fear", 24, false);
    if (distractions()) addToScreen(santa);
}

void Stage::buildNyc() {
    addToScreen(nextPiece()); // sky
    addToScreen(nextPiece()); // city, near
    addToScreen(nextPiece()); // city, far
    nycBuildings = std::make_shared<engine::Backdrop>(Paths::image("nyc/buildings"), 0, 0, true, false);
    fitWidth(*nycBuildings, nycBuildings->width * 1.2);
    nycBuildings->screenCenter();
    addToScreen(nycBuildings);
    nycBuildings->offset.x -= 10000;
    nycBuildings->offset.y += 10;
    nycBuildings->velocity.x = 900;
    addToScreen(nextPiece()); // car
}

void Stage::buildPhilly() {
    addToScreen(nextPiece()); // sky
    addToScreen(nextPiece()); // city
    phillyCityLights = std::make_shared<engine::TypedGroup<Sprite>>();
    if (distractions()) addToScreen(phillyCityLights);
    const std::size_t lightRow = nextRow_;
    for (int i = 0; i < 5; ++i) {
        nextRow_ = lightRow;
        auto light = nextPiece(std::to_string(i));
        light->visible = false;
        phillyCityLights->add(light);
    }
    addToScreen(nextPiece()); // behind the train
    phillyTrain = nextPiece();
    if (distractions()) addToScreen(phillyTrain);
    trainSound = engine::G::sound().load(Paths::sound("train_passes", libraryOf(*record_)));
    addToScreen(nextPiece()); // street
}

void Stage::buildSchool() {
    auto sky = nextPiece();
    auto school = nextPiece();
    auto street = nextPiece();
    auto treesBack = nextPiece();
    auto trees = nextPiece();
    std::vector<int> treeFrames(19);
    for (int i = 0; i < 19; ++i) treeFrames[static_cast<std::size_t>(i)] = i;
    trees->animation.add("treeLoop", treeFrames, 12);
    trees->animation.play("treeLoop");
    auto petals = nextPiece();
    petals->animation.addByPrefix("leaves", "PETALS ALL", 24, true);
    petals->animation.play("leaves");
    for (const auto& piece : {sky, school, street, treesBack, trees, petals}) addToScreen(piece);

    const double w = std::trunc(6 * sky->width);
    for (const auto& piece : {sky, school, street, petals}) fitWidth(*piece, w);
    fitWidth(*trees, w * 1.4);
    fitWidth(*treesBack, w * 0.8);

    bgGirls = std::make_shared<BackgroundGirls>(-100, 190);
    bgGirls->scrollFactor = {0.9, 0.9};
    const std::string song = SongContext::current.SONG ? SongContext::current.SONG->song : "";
    if (SongRecords::of(song).scaredGirls && distractions()) bgGirls->getScared();
    fitWidth(*bgGirls, bgGirls->width * PixelArt::daPixelZoom);
    if (distractions()) addToScreen(bgGirls);
}

void Stage::buildSchoolEvil() {
    auto bg = nextPiece();
    bg->animation.addByPrefix("idle", "background 2", 24);
    bg->animation.play("idle");
    bg->scale = {6, 6};
    addToScreen(bg);
}

void Stage::placeOpponent(engine::Point& camStart) {
    Character& dad = host_.opponent();
    Character& gf = host_.speaker();
    const std::string player2 = SongContext::current.SONG ? SongContext::current.SONG->player2 : "";
    const OpponentPlacement& place = factsOf(player2).opponent;
    if (place.takesSpeakersPlace) {
        dad.setPosition(gf.x, gf.y);
        gf.visible = false;
        if (SongContext::current.isStoryMode) {
            camStart.x += 600;
            tweenCamIn();
        }
        return;
    }
    if (place.x) dad.x = *place.x;
    dad.x += place.dx;
    dad.y += place.dy;
    if (place.cameraFromCentre) {
        const engine::Point mid = dad.getMidpoint(); // the centre of the hitbox
        camStart = {mid.x + place.camX, mid.y + place.camY};
    } else {
        camStart.x += place.camX;
        camStart.y += place.camY;
    }
}

void Stage::placeSingers() {
    Character& bf = host_.player();
    Character& gf = host_.speaker();
    Character& dad = host_.opponent();
    if (record_->opponentTrail && distractions())
        addToScreen(std::make_shared<engine::Trail>(host_.opponentObject(), nullptr, 4, 24, 0.3, 0.069));
    if (record_->passingCar && distractions()) {
        resetFastCar();
        addToScreen(fastCar);
    }
    const SingerShift& speaker =
        record_->speakerWithCrossover && crossoverChosen() ? *record_->speakerWithCrossover : record_->speaker;
    bf.x += record_->player.dx;
    bf.y += record_->player.dy;
    gf.x += speaker.dx;
    gf.y += speaker.dy;
    dad.x += record_->opponent.dx;
    dad.y += record_->opponent.dy;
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
    if (!phillyTrain || !trainMoving) return;
    trainFrameTiming += elapsed;
    if (trainFrameTiming >= 1.0 / 24.0) {
        updateTrainPos();
        trainFrameTiming = 0;
    }
}

// --- Per beat ---

void Stage::beatHit() {
    StageHost& s = host_;
    Character& dad = host_.opponent();
    const CharacterFacts& opponent = factsOf(dad.curCharacter);
    if (SongRecords::of(s.playingSong()).speakerSings && opponent.opponent.takesSpeakersPlace) {
        const char* half = s.currentBeat() % 2 == 1 ? "danceLeft" : "danceRight";
        if (dad.animOffsets.count(half)) dad.playAnim(half);
    }

    const int sectionIndex = s.currentStep() / 16;
    const std::shared_ptr<SongData>& chart = SongContext::current.SONG;
    if (chart && sectionIndex >= 0 && static_cast<std::size_t>(sectionIndex) < chart->notes.size()) {
        const SectionData& section = chart->notes[static_cast<std::size_t>(sectionIndex)];
        if (section.changeBPM && std::isfinite(section.bpm) && section.bpm > 0) Conductor::changeBPM(section.bpm);
        if (section.mustHitSection && !opponent.leadSpeaker) dad.dance();
    }

    danceAndBop();
    songMoves();
    stageWork();

    if (isHalloween && engine::G::random().boolean(10) && s.currentBeat() > lightningStrikeBeat + lightningOffset &&
        distractions())
        lightningStrikeShit();
}

void Stage::danceAndBop() {
    StageHost& s = host_;
    const std::shared_ptr<engine::Camera> world = s.worldCamera() ? s.worldCamera() : engine::G::camera();
    const std::shared_ptr<engine::Camera> hud = s.hudCamera();
    const auto bop = [&] {
        world->zoom += 0.015;
        if (hud) hud->zoom += 0.03;
    };
    if (world) {
        const bool everyBeat = SongRecords::of(s.playingSong()).extraZoom.holds(s.currentBeat());
        if (everyBeat && s.cameraZooming() && world->zoom < 1.35) bop();
        if (s.cameraZooming() && world->zoom < 1.35 && s.currentBeat() % 4 == 0) bop();
    }
    for (HealthIcon* icon : s.healthIcons()) {
        if (!icon) continue;
        icon->setGraphicSize(std::trunc(icon->width + 30));
        icon->updateHitbox();
    }
    const int interval = s.speakerDanceInterval();
    if (interval > 0 && s.currentBeat() % interval == 0) s.speaker().dance();
    Character& bf = s.player();
    if (!bf.animation.name().starts_with("sing")) bf.playAnim("idle");
}

void Stage::songMoves() {
    StageHost& s = host_;
    Character& bf = s.player();
    Character& dad = s.opponent();
    const SongRecord& song = SongRecords::of(s.playingSong());
    if (song.playerHeys.holds(s.currentBeat())) bf.playAnim("hey", true);

    if (dojoFront && !song.onions.empty()) {
        const std::string move = dojoFrontAt(s.playingSong(), s.currentStep(), s.currentBeat());
        if (!move.empty()) dojoFront->animation.play(move);
    }
    const auto& steps = song.heyCheerSteps;
    if (std::find(steps.begin(), steps.end(), s.currentStep()) != steps.end()) {
        bf.playAnim("hey", true);
        s.speaker().playAnim("cheer", true);
    }
    if (nycBuildings)
        for (const BackdropSpeed& change : song.backdropSpeeds)
            if (s.currentBeat() == change.beat) nycBuildings->velocity.x = change.velocity;
    const std::string lesson = lessonAt(s.playingSong(), s.currentBeat());
    if (!lesson.empty() && lessons) lessons->animation.play(lesson);

    const std::shared_ptr<SongData>& chart = SongContext::current.SONG;
    const SongRecord& chartSong = SongRecords::of(chart ? chart->song : "");
    if (chartSong.duetCheers.holds(s.currentBeat()) && factsOf(dad.curCharacter).opponent.takesSpeakersPlace) {
        bf.playAnim("hey", true);
        dad.playAnim("cheer", true);
    }
}

void Stage::stageWork() {
    if (phillyCityLights) {
        phillyBeat();
        return;
    }
    if (!distractions()) return;
    if (fastCar) {
        if (grpLimoDancers) grpLimoDancers->forEach([](const std::shared_ptr<BackgroundDancer>& d) { d->dance(); });
        if (engine::G::random().boolean(10) && fastCarCanDrive) fastCarDrive();
    } else if (upperBoppers) {
        upperBoppers->animation.play("bop", true);
        bottomBoppers->animation.play("bop", true);
        santa->animation.play("idle", true);
    } else if (bgGirls) {
        bgGirls->dance();
    }
}

void Stage::phillyBeat() {
    const int beat = host_.currentBeat();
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
    const SongRecord& record = SongRecords::of(song);
    if (!record.hasLessons()) return "";
    for (const LessonWindow& window : record.lessons)
        if (beat >= window.from && beat < window.to) return window.animation;
    return "inactive";
}

std::string Stage::dojoFrontAt(const std::string& song, int step, int beat) {
    const auto& onions = SongRecords::of(song).onions;
    if (std::any_of(onions.begin(), onions.end(), [&](const OnionWindow& w) { return w.holds(step, beat); }))
        return "onions";
    return step % 8 == 0 ? "idle" : "";
}

// --- Stage effects ---

void Stage::tweenCamIn() {
    const std::shared_ptr<engine::Camera> world = host_.worldCamera() ? host_.worldCamera() : engine::G::camera();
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
        host_.speaker().playAnim("hairBlow");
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
    host_.speaker().playAnim("hairFall");
    phillyTrain->x = engine::G::width + 200;
    trainMoving = false;
    trainCars = 8;
    trainFinishing = false;
    startedMoving = false;
}

void Stage::lightningStrikeShit() {
    engine::G::sound().play(Paths::soundRandom("thunder_", 1, 2));
    if (halloweenBG) halloweenBG->animation.play("lightning");
    lightningStrikeBeat = host_.currentBeat();
    lightningOffset = engine::G::random().integer(8, 24);
    host_.player().playAnim("scared", true);
    host_.speaker().playAnim("scared", true);
}
