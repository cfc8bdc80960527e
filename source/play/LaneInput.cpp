#include "play/LaneInput.h"

#include "characters/Boyfriend.h"
#include "frame/Conductor.h"
#include "modchart/ModchartState.h"
#include "play/HelperFunctions.h"
#include "play/Note.h"
#include "play/PlayOptions.h"
#include "play/PlayState.h"
#include "play/Replay.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::array<const char*, 4> laneNames{"left", "down", "up", "right"};
// Notes of a lane less than this many ms from the one a press takes are duplicates, dropped unhit.
constexpr double duplicateDistance = 10;
// Unmatched presses allowed (with notes to hit) before each further one costs a miss.
constexpr int mashLimit = 8;

bool any(const std::array<bool, 4>& lanes) { return std::find(lanes.begin(), lanes.end(), true) != lanes.end(); }

bool isLane(int lane) { return lane >= 0 && lane < 4; }

// A player note a press could hit now.
bool playable(const Note& note) { return note.canBeHit && note.mustPress && !note.tooLate; }

} // namespace

LaneInput::LaneInput(PlayState& screen) : screen_(screen) {}

LaneInput::Lanes LaneInput::read() const {
    const Controls& c = screen_.controls();
    Lanes lanes;
    lanes.held = {c.LEFT(), c.DOWN(), c.UP(), c.RIGHT()};
    lanes.pressed = {c.LEFT_P(), c.DOWN_P(), c.UP_P(), c.RIGHT_P()};
    lanes.released = {c.LEFT_R(), c.DOWN_R(), c.UP_R(), c.RIGHT_R()};
    return lanes;
}

void LaneInput::run() {
    Lanes lanes = read();
    if (PlayState::luaModchart) {
        for (std::size_t i = 0; i < 4; ++i)
            if (lanes.pressed[i]) PlayState::luaModchart->executeState("keyPressed", {engine::Dynamic(laneNames[i])});
    }
    const bool bot = PlayOptions::botplay();
    if (bot) lanes = Lanes{};

    if (any(lanes.held) && screen_.generatedMusic) holdSustains(lanes);
    if (any(lanes.pressed) && screen_.generatedMusic) press(lanes);
    autoHits();

    Boyfriend& player = *PlayState::boyfriend;
    const std::string sing = player.animation.name();
    if (player.holdTimer > Conductor::stepCrochet * 4 * 0.001 && (!any(lanes.held) || bot) &&
        sing.starts_with("sing") && !sing.ends_with("miss"))
        player.playAnim("idle");

    animateReceptors(lanes);
}

void LaneInput::holdSustains(const Lanes& lanes) {
    screen_.notes->forEachAlive([this, &lanes](const std::shared_ptr<Note>& note) {
        if (note->isSustainNote && note->canBeHit && note->mustPress && isLane(note->noteData) &&
            lanes.held[static_cast<std::size_t>(note->noteData)])
            screen_.judgement.goodNoteHit(note);
    });
}

void LaneInput::press(const Lanes& lanes) {
    HitJudgement& judgement = screen_.judgement;
    PlayState::boyfriend->holdTimer = 0;

    std::array<std::shared_ptr<Note>, 4> candidates{};
    std::vector<std::shared_ptr<Note>> duplicates;
    screen_.notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
        if (!playable(*note) || note->wasGoodHit || !isLane(note->noteData)) return;
        std::shared_ptr<Note>& candidate = candidates[static_cast<std::size_t>(note->noteData)];
        if (!candidate)
            candidate = note;
        else if (std::abs(note->strumTime - candidate->strumTime) < duplicateDistance)
            duplicates.push_back(note);
        else if (note->strumTime < candidate->strumTime)
            candidate = note;
    });
    for (const auto& duplicate : duplicates) screen_.dropNote(duplicate, true);

    std::vector<std::shared_ptr<Note>> chosen;
    bool unmatched = false;
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (candidates[lane])
            chosen.push_back(candidates[lane]);
        else if (lanes.pressed[lane])
            unmatched = true;
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto& a, const auto& b) { return PlayState::sortByShit(a, b) < 0; });

    const bool ghost = engine::G::save().data.get("ghost").asBool();
    if (!chosen.empty() && !unmatched) {
        for (const auto& note : chosen) {
            if (!lanes.pressed[static_cast<std::size_t>(note->noteData)]) continue;
            if (judgement.mashViolations > 0) judgement.mashViolations -= 1;
            screen_.scoreTxt->color = 0xFFFFFFFF;
            judgement.goodNoteHit(note);
        }
    } else if (!ghost) {
        for (int lane = 0; lane < 4; ++lane)
            if (lanes.pressed[static_cast<std::size_t>(lane)]) judgement.noteMiss(lane);
    }

    if (unmatched && !chosen.empty() && ghost && !PlayOptions::botplay()) {
        if (judgement.mashViolations <= mashLimit) {
            judgement.mashViolations += 1;
        } else {
            ZQ_TRACE("mash violations " + std::to_string(judgement.mashViolations));
            screen_.scoreTxt->color = 0xFFFF0000;
            judgement.noteMiss(0);
        }
    }
}

void LaneInput::autoHits() {
    if (!PlayOptions::botplay()) return;
    const bool down = PlayOptions::downscroll();
    const double line = screen_.strumLine->y;
    screen_.notes->forEachAlive([this, down, line](const std::shared_ptr<Note>& note) {
        const bool passed = down ? note->y > line : note->y < line;
        if (!passed || !note->mustPress || !(note->canBeHit || note->tooLate)) return;
        if (PlayState::loadRep) {
            const double rounded = HelperFunctions::truncateFloat(note->strumTime, 2);
            const std::vector<double>& recorded = PlayState::rep->replay.songNotes;
            if (std::find(recorded.begin(), recorded.end(), rounded) == recorded.end()) return;
        }
        screen_.judgement.goodNoteHit(note);
        PlayState::boyfriend->holdTimer = note->sustainLength;
    });
}

void LaneInput::animateReceptors(const Lanes& lanes) {
    PlayState::playerStrums->forEach([this, &lanes](const std::shared_ptr<engine::Sprite>& receptor) {
        if (!isLane(receptor->ID)) return;
        const auto lane = static_cast<std::size_t>(receptor->ID);
        if (lanes.pressed[lane] && receptor->animation.name() != "confirm") receptor->animation.play("pressed");
        if (!lanes.held[lane]) receptor->animation.play("static");
        screen_.centerReceptor(*receptor);
    });
}

int LaneInput::playableNotes() const {
    int count = 0;
    screen_.notes->forEachAlive([&count](const std::shared_ptr<Note>& note) {
        if (playable(*note)) ++count;
    });
    return count == 1 ? 2 : count;
}
