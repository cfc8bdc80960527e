#include "play/Note.h"

#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "play/PixelArt.h"
#include "play/PlayOptions.h"
#include "play/SongContext.h"

#include "engine/core/Reflection.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Colour of each lane, the stem of its animation names.
constexpr std::array<const char*, 4> laneColours{"purple", "blue", "green", "red"};

bool isLane(int lane) { return lane >= 0 && lane < static_cast<int>(laneColours.size()); }

// A lane's animation names of one part ("greenScroll", "greenholdend", ...), made once.
using LaneNames = std::array<std::string, 4>;

LaneNames laneNames(const char* part) {
    LaneNames names;
    for (std::size_t lane = 0; lane < names.size(); ++lane) names[lane] = std::string(laneColours[lane]) + part;
    return names;
}

const LaneNames scrollNames = laneNames("Scroll");
const LaneNames holdEndNames = laneNames("holdend");
const LaneNames holdNames = laneNames("hold");

const std::string& laneAnimation(int lane, const LaneNames& names) { return names[static_cast<std::size_t>(lane)]; }

// The animations of a note in the normal style: name and frame prefix in the note atlas.
constexpr std::array<std::pair<const char*, const char*>, 12> normalStyleAnimations{{
    {"greenScroll", "green0"},
    {"redScroll", "red0"},
    {"blueScroll", "blue0"},
    {"purpleScroll", "purple0"},
    {"purpleholdend", "pruple end hold"},
    {"greenholdend", "green hold end"},
    {"redholdend", "red hold end"},
    {"blueholdend", "blue hold end"},
    {"purplehold", "purple hold piece"},
    {"greenhold", "green hold piece"},
    {"redhold", "red hold piece"},
    {"bluehold", "blue hold piece"},
}};

// The note atlas, read once and shared by every note alive (a chart makes thousands).
std::shared_ptr<const engine::FrameCollection> normalStyleFrames() {
    static std::weak_ptr<const engine::FrameCollection> shared;
    if (auto frames = shared.lock()) return frames;
    auto frames = Paths::getSparrowAtlas("NOTE_assets");
    shared = frames;
    return frames;
}

} // namespace

Note::Note(double strumTime, int noteData, std::shared_ptr<Note> prevNote, bool sustainNote)
    : strumTime(strumTime < 0 ? 0 : strumTime), noteData(noteData), isSustainNote(sustainNote) {
    // Without a previous note the note is its own: a link that does not own.
    this->prevNote = prevNote ? std::move(prevNote) : std::shared_ptr<Note>(std::shared_ptr<Note>(), this);
    x += 50;
    y -= 2000;

    const bool pixel = SongContext::current.SONG && SongContext::current.SONG->noteStyle == "pixel";
    if (pixel)
        loadPixelStyle(sustainNote);
    else
        loadNormalStyle();

    if (isLane(noteData)) {
        x += swagWidth * noteData;
        const std::string& scroll = laneAnimation(noteData, scrollNames);
        if (animation.getByName(scroll)) animation.play(scroll);
    }
    if (PlayOptions::downscroll() && sustainNote) flipY = true;
    if (isSustainNote) shapeSustainPiece();
}

Note::~Note() {
    // Release the chain of earlier notes one at a time: a whole chart is linked note to note,
    // and letting each destructor release the next would nest as deep as the chart is long.
    std::shared_ptr<Note> link = std::move(prevNote);
    while (link && link.use_count() == 1) {
        std::shared_ptr<Note> next = std::move(link->prevNote);
        link.reset();
        link = std::move(next);
    }
}

void Note::loadPixelStyle(bool sustainNote) {
    loadGraphic(Paths::image("weeb/pixelUI/arrows-pixels", "week6"), true, 17, 17);
    animation.add("greenScroll", {6});
    animation.add("redScroll", {7});
    animation.add("blueScroll", {5});
    animation.add("purpleScroll", {4});
    if (sustainNote) {
        loadGraphic(Paths::image("weeb/pixelUI/arrowEnds", "week6"), true, 7, 6);
        animation.add("purpleholdend", {4});
        animation.add("greenholdend", {6});
        animation.add("redholdend", {7});
        animation.add("blueholdend", {5});
        animation.add("purplehold", {0});
        animation.add("greenhold", {2});
        animation.add("redhold", {3});
        animation.add("bluehold", {1});
    }
    setGraphicSize(std::trunc(width * PixelArt::daPixelZoom));
    updateHitbox();
}

void Note::loadNormalStyle() {
    setFrames(normalStyleFrames());
    // Every note adds the same animations: the first one alive makes them, the others take its.
    static std::weak_ptr<const engine::AnimationTable> made;
    if (auto table = made.lock(); table && table->frames() == frames().get()) {
        animation.setTable(std::move(table));
    } else {
        for (const auto& [name, prefix] : normalStyleAnimations) animation.addByPrefix(name, prefix);
        made = animation.table();
    }
    setGraphicSize(std::trunc(width * 0.7));
    updateHitbox();
    antialiasing = true;
}

void Note::shapeSustainPiece() {
    alpha = 0.6;
    // The narrower piece is centred where the arrow's centre was.
    x += width / 2;
    if (isLane(noteData)) animation.play(laneAnimation(noteData, holdEndNames));
    updateHitbox();
    x -= width / 2;
    if (PixelArt::onSchoolStage()) x += 30;

    if (prevNote->isSustainNote) {
        // The earlier piece is no longer the last: stretch it over one step of scrolling.
        if (isLane(prevNote->noteData)) prevNote->animation.play(laneAnimation(prevNote->noteData, holdNames));
        const double chartSpeed = SongContext::current.SONG ? SongContext::current.SONG->speed : 1;
        const double chosenSpeed = PlayOptions::scrollSpeed();
        const double speed = chosenSpeed != 1 ? chosenSpeed : chartSpeed;
        prevNote->scale.y *= Conductor::stepCrochet / 100 * 1.5 * speed;
        prevNote->updateHitbox();
    }
}

void Note::update(double elapsed) {
    engine::Sprite::update(elapsed);
    const double p = Conductor::songPosition;
    const double z = Conductor::safeZoneOffset;
    const double t = strumTime;
    if (mustPress) {
        if (isSustainNote)
            canBeHit = t > p - 1.5 * z && t < p + 0.5 * z;
        else
            canBeHit = t > p - z && t < p + z;
        // Too late exactly when the hit window has passed, whatever the window size.
        if (t < p - z && !wasGoodHit) tooLate = true;
    } else {
        canBeHit = false;
        if (p >= t) wasGoodHit = true;
    }
    if (tooLate && alpha > 0.3) alpha = 0.3;
}

// --- By name ---

namespace {

const bool declared = [] {
    engine::Reflection::declare<Note>("Note", "Sprite")
        .field("strumTime", &Note::strumTime)
        .field("mustPress", &Note::mustPress)
        .field("noteData", &Note::noteData)
        .field("canBeHit", &Note::canBeHit)
        .field("tooLate", &Note::tooLate)
        .field("wasGoodHit", &Note::wasGoodHit)
        .field("prevNote", &Note::prevNote)
        .field("modifiedByLua", &Note::modifiedByLua)
        .field("sustainLength", &Note::sustainLength)
        .field("isSustainNote", &Note::isSustainNote)
        .field("noteScore", &Note::noteScore)
        .field("rating", &Note::rating);
    return true;
}();

} // namespace
