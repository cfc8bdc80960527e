/*
 * Turns one frame of lane keys into hits, misses and animations. run reads the keys once and
 * passes them on: holdSustains takes held sustain pieces, press matches new presses to notes,
 * autoHits plays for the bot, and animateReceptors comes last. Scoring is left to HitJudgement,
 * whose mashViolations count press raises and lowers across frames. Notes are reached through the
 * host's group, and a hit takes its note out of play.
 */
#include "play/LaneInput.h"

#include "characters/Character.h"
#include "frame/Conductor.h"
#include "play/HelperFunctions.h"
#include "play/HitJudgement.h"
#include "play/Note.h"
#include "play/PlayOptions.h"
#include "play/Replay.h"
#include "play/SongContext.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/core/TypedGroup.h"
#include "engine/media/Save.h"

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

LaneInput::LaneInput(LaneInputHost& host, HitJudgement& judgement) : host_(host), judgement_(judgement) {}

void LaneInput::run() {
    Lanes lanes = host_.laneKeys();
    for (std::size_t i = 0; i < 4; ++i)
        if (lanes.pressed[i]) host_.scriptKeyPressed(laneNames[i]);
    const bool bot = PlayOptions::botplay();
    // Cleared after the script has been told of the presses, so scripts still see them in bot play
    // while holdSustains and press are skipped.
    if (bot) lanes = Lanes{};

    if (any(lanes.held) && host_.notesGenerated()) holdSustains(lanes);
    if (any(lanes.pressed) && host_.notesGenerated()) press(lanes);
    autoHits();

    Character& player = host_.player();
    // Only a sing animation that is not a miss is cut back to idle. With a stepCrochet of 150,
    // holdTimer must exceed 0.6.
    const std::string sing = player.animation.name();
    if (player.holdTimer > Conductor::stepCrochet * 4 * 0.001 && (!any(lanes.held) || bot) &&
        sing.starts_with("sing") && !sing.ends_with("miss"))
        player.playAnim("idle");

    animateReceptors(lanes);
}

void LaneInput::holdSustains(const Lanes& lanes) {
    host_.notesOnScreen().forEachAlive([this, &lanes](const std::shared_ptr<Note>& note) {
        if (note->isSustainNote && note->canBeHit && note->mustPress && isLane(note->noteData) &&
            lanes.held[static_cast<std::size_t>(note->noteData)])
            judgement_.goodNoteHit(note);
    });
}

void LaneInput::press(const Lanes& lanes) {
    HitJudgement& judgement = judgement_;
    host_.player().holdTimer = 0;

    std::array<std::shared_ptr<Note>, 4> candidates{};
    std::vector<std::shared_ptr<Note>> duplicates;
    host_.notesOnScreen().forEachAlive([&](const std::shared_ptr<Note>& note) {
        if (!playable(*note) || note->wasGoodHit || !isLane(note->noteData)) return;
        std::shared_ptr<Note>& candidate = candidates[static_cast<std::size_t>(note->noteData)];
        // Distance is tested before order, so of two close notes the one met first stays. With
        // 1000, 1006 and 1200 in a lane, 1000 is the candidate, 1006 is dropped and 1200 waits for
        // a later press.
        if (!candidate)
            candidate = note;
        else if (std::abs(note->strumTime - candidate->strumTime) < duplicateDistance)
            duplicates.push_back(note);
        else if (note->strumTime < candidate->strumTime)
            candidate = note;
    });
    for (const auto& duplicate : duplicates) host_.removeNote(duplicate);

    std::vector<std::shared_ptr<Note>> chosen;
    bool unmatched = false;
    // Candidates are gathered for lanes that are not pressed too, so chosen can hold notes this
    // press will not hit.
    for (std::size_t lane = 0; lane < 4; ++lane) {
        if (candidates[lane])
            chosen.push_back(candidates[lane]);
        else if (lanes.pressed[lane])
            unmatched = true;
    }
    // Earlier notes are judged first, so combo and score build up in song order; ties keep lane
    // order.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto& a, const auto& b) { return a->strumTime < b->strumTime; });

    const bool ghost = engine::G::save().data.get("ghost").asBool();
    // One pressed lane without a candidate stops every hit of this press. With a note only in left
    // and both left and up pressed, neither hits: without "ghost" both lanes are misses, with it
    // the mash count below is used.
    if (!chosen.empty() && !unmatched) {
        for (const auto& note : chosen) {
            if (!lanes.pressed[static_cast<std::size_t>(note->noteData)]) continue;
            if (judgement.mashViolations > 0) judgement.mashViolations -= 1;
            host_.tintScoreLine(0xFFFFFFFF);
            judgement.goodNoteHit(note);
        }
    } else if (!ghost) {
        for (int lane = 0; lane < 4; ++lane)
            if (lanes.pressed[static_cast<std::size_t>(lane)]) judgement.noteMiss(lane);
    }

    if (unmatched && !chosen.empty() && ghost && !PlayOptions::botplay()) {
        // From 0, nine such presses raise the count to 9 for free; the next costs a miss in lane
        // 0, and so do later ones until a hit lowers the count.
        if (judgement.mashViolations <= mashLimit) {
            judgement.mashViolations += 1;
        } else {
            ZQ_TRACE("mash violations " + std::to_string(judgement.mashViolations));
            host_.tintScoreLine(0xFFFF0000);
            judgement.noteMiss(0);
        }
    }
}

void LaneInput::autoHits() {
    if (!PlayOptions::botplay()) return;
    const bool down = PlayOptions::downscroll();
    const double line = host_.strumLineY();
    host_.notesOnScreen().forEachAlive([this, down, line](const std::shared_ptr<Note>& note) {
        const bool passed = down ? note->y > line : note->y < line;
        if (!passed || !note->mustPress || !(note->canBeHit || note->tooLate)) return;
        const SongContext& context = SongContext::current;
        if (context.loadRep) {
            // Rounded as saveNotes was, since the lookup is by exact equality. Only the time is
            // compared, not the lane.
            const double rounded = HelperFunctions::truncateFloat(note->strumTime, 2);
            const std::vector<double>& recorded = context.rep->replay.songNotes;
            if (std::find(recorded.begin(), recorded.end(), rounded) == recorded.end()) return;
        }
        judgement_.goodNoteHit(note);
        host_.player().holdTimer = note->sustainLength;
    });
}

void LaneInput::animateReceptors(const Lanes& lanes) {
    host_.playerReceptors().forEach([this, &lanes](const std::shared_ptr<engine::Sprite>& receptor) {
        if (!isLane(receptor->ID)) return;
        const auto lane = static_cast<std::size_t>(receptor->ID);
        // A "confirm" from a hit is not replaced by "pressed"; it gives way once the lane is no
        // longer held.
        if (lanes.pressed[lane] && receptor->animation.name() != "confirm") receptor->animation.play("pressed");
        if (!lanes.held[lane]) receptor->animation.play("static");
        host_.centerReceptor(*receptor);
    });
}

int LaneInput::playableNotes() const {
    int count = 0;
    host_.notesOnScreen().forEachAlive([&count](const std::shared_ptr<Note>& note) {
        if (playable(*note)) ++count;
    });
    // 0 stays 0, 1 becomes 2 and 3 stays 3; sustain pieces are counted like head notes.
    return count == 1 ? 2 : count;
}
