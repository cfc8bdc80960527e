/*
 * Sets up a song's stage from its record and moves it along with the music. buildScene makes the
 * scenery and the three singers, hands the singers to the host, and only then places them, because
 * the placing methods fetch them back from the host. It needs a chart in SongContext. On a beat,
 * beatHit first applies the section's tempo, then runs the general dancing and zooming, then the
 * song's own moves, and last the stage parts. That order lets a song's "hey" or "cheer" replace
 * the idle or dance started on the same beat.
 */
#include "play/Stage.h"

#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/DojoParts.h"
#include "characters/HealthIcon.h"
#include "characters/LimoParts.h"
#include "characters/MallParts.h"
#include "characters/NycParts.h"
#include "characters/PhillyParts.h"
#include "characters/SchoolEvilParts.h"
#include "characters/SchoolParts.h"
#include "characters/SpookyParts.h"
#include "characters/StageScenery.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/SongContext.h"
#include "play/SongRecords.h"
#include "play/StageHost.h"
#include "play/StageRecords.h"

#include "engine/core/Camera.h"
#include "engine/core/Ease.h"
#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/core/Tween.h"
#include "engine/render/Trail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using engine::Sprite;

// What a name's record says; a name with no record keeps the defaults.
const CharacterFacts& factsOf(const std::string& name) {
    static const CharacterFacts defaults;
    const CharacterRecord* record = CharacterRecords::find(name);
    return record ? *record : defaults;
}

bool crossoverChosen() {
    const CharacterRecord* player = CharacterRecords::find(CharacterState::selectedChar.value_or(""));
    return player && player->crossover;
}

// The moving parts a stage record names; a stage of plain scenery moves nothing.
std::unique_ptr<StageParts> partsOf(MovingParts parts) {
    switch (parts) {
    case MovingParts::Dojo:
        return std::make_unique<DojoParts>();
    case MovingParts::Spooky:
        return std::make_unique<SpookyParts>();
    case MovingParts::Limo:
        return std::make_unique<LimoParts>();
    case MovingParts::Mall:
        return std::make_unique<MallParts>();
    case MovingParts::Nyc:
        return std::make_unique<NycParts>();
    case MovingParts::Philly:
        return std::make_unique<PhillyParts>();
    case MovingParts::School:
        return std::make_unique<SchoolParts>();
    case MovingParts::SchoolEvil:
        return std::make_unique<SchoolEvilParts>();
    case MovingParts::None:
        break;
    }
    // Plain scenery still gets a parts object, so parts_ is never null and its callers need no
    // check.
    return std::make_unique<StageParts>();
}

} // namespace

// parts_ is built from record_, so record_ has to be declared before it in the class. A record
// whose zoom is 0 or less leaves defaultCamZoom at its initial value.
Stage::Stage(StageHost& host, const std::string& stageId)
    : host_(host), record_(&StageRecords::forId(stageId)), parts_(partsOf(record_->parts)) {
    curStage = record_->name;
    if (record_->zoom > 0) defaultCamZoom = record_->zoom;
}

Stage::~Stage() = default;

// --- Building ---

void Stage::buildScene(engine::Point& camStart) {
    StageScenery scenery(host_, *record_);
    parts_->build(scenery);

    // The chart's speaker version when a speaker stands under that name, else "gf"; a player who
    // brings a speaker of their own brings her instead, and she also sings a song the speaker sings.
    const SongData& chart = *SongContext::current.SONG;
    const CharacterRecord* version = CharacterRecords::find(chart.gfVersion);
    const CharacterRecord* player = CharacterRecords::find(CharacterState::selectedChar.value_or(""));
    const std::string& ownSpeaker = player ? player->speaker : std::string();
    std::string gfName = version && version->standsAsSpeaker ? version->name() : "gf";
    if (!ownSpeaker.empty()) gfName = ownSpeaker;
    auto gf = std::make_shared<Character>(400, 130, gfName, false);
    // In such a song the player's own speaker stands on both sides: as gf and as the opponent. Her
    // placement still follows the chart's player2, since placeOpponent looks that name up.
    const bool speakerOpponent = SongRecords::of(chart.song).speakerSings && !ownSpeaker.empty();
    auto dad = std::make_shared<Character>(100, 100, speakerOpponent ? ownSpeaker : chart.player2, false);
    gf->scrollFactor = {1, 1};
    // Taken before the opponent is moved; placeOpponent corrects it, and the stage's shifts in
    // placeSingers do not change it.
    camStart = dad->getGraphicMidpoint();
    auto bf = std::make_shared<Boyfriend>(770, 450, CharacterState::selectedChar.value_or("bf"));
    host_.singersMade(gf, dad, bf);
    placeOpponent(camStart);
    placeSingers();
    parts_->buildBehindSpeaker(scenery);

    host_.addToStage(gf);
    parts_->buildBeforeSingers(scenery);
    host_.addToStage(dad);
    host_.addToStage(bf);
    buildFront();
}

void Stage::placeOpponent(engine::Point& camStart) {
    Character& dad = host_.opponent();
    Character& gf = host_.speaker();
    const std::string player2 = SongContext::current.SONG ? SongContext::current.SONG->player2 : "";
    const OpponentPlacement& place = factsOf(player2).opponent;
    // The opponent copies the speaker's position before placeSingers shifts her, so it later gets
    // the stage's opponent shift, not hers. She is only hidden and still exists for later calls.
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
    // The centre is measured after the move. In the other branch camStart keeps the midpoint from
    // before it, so a dx of 50 takes the opponent from x 100 to 150 without moving the camera
    // start.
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
    if (record_->opponentTrail && StageParts::distractions())
        host_.addToStage(std::make_shared<engine::Trail>(host_.opponentObject(), nullptr, 4, 24, 0.3, 0.069));
    // The crossover shift needs both a record that has one and a chosen crossover player;
    // otherwise the normal speaker shift applies.
    const SingerShift& speaker =
        record_->speakerWithCrossover && crossoverChosen() ? *record_->speakerWithCrossover : record_->speaker;
    bf.x += record_->player.dx;
    bf.y += record_->player.dy;
    gf.x += speaker.dx;
    gf.y += speaker.dy;
    dad.x += record_->opponent.dx;
    dad.y += record_->opponent.dy;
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
    // These names must match the ones lessonAt returns: the animations in SongRecords and
    // "inactive".
    for (const auto& [name, prefix] : animations) lessons->animation.addByPrefix(name, prefix, 24, false);
    lessons->scrollFactor = {0, 0};
    StageScenery::fitWidth(*lessons, lessons->width * 0.8);
    lessons->antialiasing = true;
    lessons->animation.play("inactive");
    host_.addToStage(lessons);
}

// --- Per frame, beat and step ---

void Stage::update(double elapsed) { parts_->update(host_, elapsed); }

void Stage::beatHit() {
    StageHost& s = host_;
    Character& dad = host_.opponent();
    const CharacterFacts& opponent = factsOf(dad.curCharacter);
    // Odd beats play the left half and even beats the right; a character without that animation is
    // skipped.
    if (SongRecords::of(s.playingSong()).speakerSings && opponent.opponent.takesSpeakersPlace) {
        const char* half = s.currentBeat() % 2 == 1 ? "danceLeft" : "danceRight";
        if (dad.animOffsets.count(half)) dad.playAnim(half);
    }

    // Sixteen steps to a section, so step 47 falls in section 2. Division rounds towards zero, so
    // steps -15 to -1 count as section 0, and the check below drops anything earlier.
    const int sectionIndex = s.currentStep() / 16;
    const std::shared_ptr<SongData>& chart = SongContext::current.SONG;
    if (chart && sectionIndex >= 0 && static_cast<std::size_t>(sectionIndex) < chart->notes.size()) {
        const SectionData& section = chart->notes[static_cast<std::size_t>(sectionIndex)];
        if (section.changeBPM && std::isfinite(section.bpm) && section.bpm > 0) Conductor::changeBPM(section.bpm);
        if (section.mustHitSection && !opponent.leadSpeaker) dad.dance();
    }

    danceAndBop();
    songMoves();
    parts_->beat(host_);
}

void Stage::stepHit() { parts_->step(host_); }

void Stage::danceAndBop() {
    StageHost& s = host_;
    const std::shared_ptr<engine::Camera> world = s.worldCamera() ? s.worldCamera() : engine::G::camera();
    const std::shared_ptr<engine::Camera> hud = s.hudCamera();
    const auto bop = [&] {
        world->zoom += 0.015;
        if (hud) hud->zoom += 0.03;
    };
    if (world) {
        // Both tests can pass on one beat. In Milf at beat 172 a zoom of 1.05 becomes 1.065 and
        // then 1.08, while beat 173 bops once. The limit is checked before each bop, so 1.34 may
        // still reach 1.355.
        const bool everyBeat = SongRecords::of(s.playingSong()).extraZoom.holds(s.currentBeat());
        if (everyBeat && s.cameraZooming() && world->zoom < 1.35) bop();
        if (s.cameraZooming() && world->zoom < 1.35 && s.currentBeat() % 4 == 0) bop();
    }
    for (HealthIcon* icon : s.healthIcons()) {
        if (!icon) continue;
        // Updating the hitbox makes width follow the new size; SongHud::updateIcons shrinks the
        // icons back between beats.
        icon->setGraphicSize(std::trunc(icon->width + 30));
        icon->updateHitbox();
    }
    // A zero interval would divide by zero in the remainder, so it means no dance here.
    const int interval = s.speakerDanceInterval();
    if (interval > 0 && s.currentBeat() % interval == 0) s.speaker().dance();
    Character& bf = s.player();
    if (!bf.animation.name().starts_with("sing")) bf.playAnim("idle");
}

// The song's own moves on its beats and steps; the moves of a stage's parts (the dojo's onion
// guys, the city backdrop's speed) come with the parts' beat.
void Stage::songMoves() {
    StageHost& s = host_;
    Character& bf = s.player();
    Character& dad = s.opponent();
    const SongRecord& song = SongRecords::of(s.playingSong());
    if (song.playerHeys.holds(s.currentBeat())) bf.playAnim("hey", true);

    const auto& steps = song.heyCheerSteps;
    // Looked up only on beats, so a listed step works only if a beat lands on it; 348, 412 and 600
    // are all multiples of four.
    if (std::find(steps.begin(), steps.end(), s.currentStep()) != steps.end()) {
        bf.playAnim("hey", true);
        s.speaker().playAnim("cheer", true);
    }
    const std::string lesson = lessonAt(s.playingSong(), s.currentBeat());
    if (!lesson.empty() && lessons) lessons->animation.play(lesson);

    const std::shared_ptr<SongData>& chart = SongContext::current.SONG;
    const SongRecord& chartSong = SongRecords::of(chart ? chart->song : "");
    // Uses the chart's song name, not the host's. For Tutorial this gives beats 31 and 47; beat 15
    // fits the pattern but lies before the window.
    if (chartSong.duetCheers.holds(s.currentBeat()) && factsOf(dad.curCharacter).opponent.takesSpeakersPlace) {
        bf.playAnim("hey", true);
        dad.playAnim("cheer", true);
    }
}

// An empty result tells songMoves to leave the sign alone, while "inactive" blanks it between
// lessons. In Kick Punch beats 24 to 27 give "lesson1" and beat 28 gives "inactive".
std::string Stage::lessonAt(const std::string& song, int beat) {
    const SongRecord& record = SongRecords::of(song);
    if (!record.hasLessons()) return "";
    for (const LessonWindow& window : record.lessons)
        if (beat >= window.from && beat < window.to) return window.animation;
    return "inactive";
}

// --- Stage effects ---

void Stage::tweenCamIn() {
    const std::shared_ptr<engine::Camera> world = host_.worldCamera() ? host_.worldCamera() : engine::G::camera();
    if (!world) return;
    engine::TweenOptions options;
    options.ease = engine::Ease::elasticInOut;
    // Four steps, turned from milliseconds into seconds: a stepCrochet of 150 gives 0.6.
    engine::Tween::tween(world, {{"zoom", 1.3}}, Conductor::stepCrochet * 4 / 1000, options);
}
