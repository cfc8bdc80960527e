/*
 * Turns a hit or a miss into changes of score, health, combo, counters and accuracy. goodNoteHit
 * rates the note, sends a head note through popUpScore, then has the player sing, records the time
 * and removes the note; noteMiss applies the penalty. On their full paths both finish with
 * updateAccuracy, which must run after totalNotesHit has received the note's share. What a rating
 * is worth comes from one table, ratingEffects, which also names the images to preload. The rating
 * and miss counters live in SongContext::current, the rest of the run in the object itself.
 */
#include "play/HitJudgement.h"

#include "characters/CharacterRecords.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "play/ConvertScore.h"
#include "play/EtternaFunctions.h"
#include "play/HelperFunctions.h"
#include "play/HitJudgementHost.h"
#include "play/Note.h"
#include "play/PlayOptions.h"
#include "play/Ratings.h"
#include "play/SongContext.h"

#include "engine/core/G.h"
#include "engine/media/Assets.h"
#include "engine/media/SoundBuffer.h"
#include "engine/media/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>

namespace {

// What one rating of a head note does.
struct RatingEffect {
    std::string_view rating;
    int score;
    double health;     // a gain applies only while health is below 2; a loss always
    int* counter;      // rating counter of the song
    bool countsAsMiss; // also a combo break: misses +1 and the combo starts again
    bool keepsSS;
    double weight; // accuracy weight in the "Accurate" mode
};

// The counters are addresses inside the static SongContext::current, so they stay valid when a new
// value is assigned to it.
const std::array<RatingEffect, 4> ratingEffects{{
    {"sick", 350, 0.1, &SongContext::current.sicks, false, true, 1},
    {"good", 200, 0.04, &SongContext::current.goods, false, false, 0.75},
    {"bad", 0, -0.06, &SongContext::current.bads, false, false, 0.5},
    {"shit", -300, -0.2, &SongContext::current.shits, true, false, 0.25},
}};

const RatingEffect* effectOf(const std::string& rating) {
    for (const RatingEffect& effect : ratingEffects)
        if (effect.rating == rating) return &effect;
    return nullptr;
}

// The lane's sing animation of the player character, with a suffix ("" or "miss").
std::string singAnimation(int lane, const char* suffix) {
    static constexpr std::array<const char*, 4> directions{"singLEFT", "singDOWN", "singUP", "singRIGHT"};
    return std::string(directions[static_cast<std::size_t>(lane)]) + suffix;
}

bool isLane(int lane) { return lane >= 0 && lane < 4; }

// The miss sounds: two of the crossover character's, three of the others'.
int missSoundCount(bool crossover) { return crossover ? 2 : 3; }

std::string missSound(bool crossover, int n) { return (crossover ? "quillop_miss" : "missnote") + std::to_string(n); }

} // namespace

HitJudgement::HitJudgement(HitJudgementHost& host) : popUp(host), host_(host) {}

void HitJudgement::preload() {
    std::vector<std::string> ratings;
    for (const RatingEffect& effect : ratingEffects) ratings.emplace_back(effect.rating);
    popUp.preload(ratings);
    // The names come from the same two helpers noteMiss draws with, so while the selected
    // character stays the same, the sound it picks is one requested here. A sound that does not
    // load is skipped.
    const bool crossover = CharacterRecords::isCrossover(host_.selectedCharacter());
    for (int n = 1; n <= missSoundCount(crossover); ++n)
        if (auto sound = engine::Assets::getSound(Paths::sound(missSound(crossover, n))))
            sounds_.push_back(std::move(sound));
}

void HitJudgement::goodNoteHit(const std::shared_ptr<Note>& note, bool resetMashViolation) {
    mashing = 0;
    // The offset is unsigned, so early and late presses rate alike. The rating must be set before
    // popUpScore looks it up.
    note->rating = Ratings::CalculateRating(std::fabs(note->strumTime - Conductor::songPosition));
    if (!note->isSustainNote && !note->wasGoodHit && note->rating == "miss") {
        // Pressed in the frame its window closed (it was hittable by the clock of the frame
        // before): a miss like any other, and the note is judged and goes.
        noteMiss(note->noteData, note.get());
        host_.removeNote(note);
        return;
    }
    if (!note->isSustainNote) notesHitArray.push_front(engine::Time::now());
    if (!resetMashViolation && mashViolations >= 1) mashViolations -= 1;
    if (mashViolations < 0) mashViolations = 0;
    if (note->wasGoodHit) return;

    if (note->isSustainNote) {
        // A sustain piece adds a full 1 in both accuracy modes, but no score, health, rating
        // counter or combo.
        totalNotesHit += 1;
    } else {
        popUpScore(*note);
        // Raised after popUpScore, so the pop-up shows the count before this hit, and a "shit"
        // hit, which sets combo to 0 there, leaves it at 1.
        combo += 1;
    }
    if (isLane(note->noteData)) host_.playerPlayAnim(singAnimation(note->noteData, ""));
    host_.scriptEvent("playerOneSing", note->noteData, Conductor::songPosition);
    // A replay is not recorded again. The two decimals must match the rounding in
    // LaneInput::autoHits, which looks times up by equality: 1234.567 is kept as 1234.57.
    if (!SongContext::current.loadRep && note->mustPress)
        saveNotes.push_back(HelperFunctions::truncateFloat(note->strumTime, 2));
    host_.confirmReceptor(note->noteData);
    note->wasGoodHit = true;
    host_.setVocalsVolume(1);
    host_.removeNote(note);
    updateAccuracy();
}

int HitJudgement::scoreOf(std::string_view rating) {
    for (const RatingEffect& effect : ratingEffects)
        if (effect.rating == rating) return effect.score;
    return 0;
}

void HitJudgement::popUpScore(Note& note) {
    const double offset = std::fabs(Conductor::songPosition - note.strumTime);
    const double wife = EtternaFunctions::wife3(offset, Conductor::timeScale);
    host_.setVocalsVolume(1);

    const int accuracyMode = PlayOptions::accuracyMod();
    int score = 350;
    // The curve's weight can be negative, so a late hit may lower totalNotesHit. The table's
    // weight is left out in this mode.
    if (accuracyMode == 1) totalNotesHit += wife;
    if (const RatingEffect* effect = effectOf(note.rating)) {
        score = effect->score;
        // The limit is tested before the gain is added: 1.95 with "sick" becomes 2.05, and further
        // gains wait until health is below 2 again.
        if (effect->health < 0 || health < 2) health += effect->health;
        *effect->counter += 1;
        if (effect->countsAsMiss) {
            SongContext::current.misses += 1;
            combo = 0;
        }
        if (!effect->keepsSS) ss = false;
        if (accuracyMode == 0) totalNotesHit += effect->weight;
    }
    songScore += score;
    songScoreDef += ConvertScore::convertScore(offset);

    // Bot play reports 0, which also keeps its hits out of recordOffset, while the scores above
    // use the real offset.
    const double timing = PlayOptions::botplay() ? 0 : HelperFunctions::truncateFloat(offset, 3);
    if (SongContext::current.offsetTesting && timing >= 0.03) recordOffset(timing);
    popUp.show(note.rating, timing, combo);
    curSection += 1;
}

void HitJudgement::recordOffset(double timing) {
    // Drop the three earliest and the three latest offsets before adding this one.
    hits.erase(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, hits.size())));
    hits.erase(hits.end() - static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, hits.size())), hits.end());
    hits.push_back(timing);
    const double mean = std::accumulate(hits.begin(), hits.end(), 0.0) / static_cast<double>(hits.size());
    offsetTest = HelperFunctions::truncateFloat(mean, 2);
}

void HitJudgement::noteMiss(int direction, const Note*) {
    if (host_.playerStunned()) return;
    health -= 0.04;
    if (combo > 5) host_.speakerPlayAnim("sad");
    combo = 0;
    SongContext::current.misses += 1;
    // Mode 1 takes a whole point besides counting the miss in totalPlayed; mode 0 lowers the
    // accuracy through totalPlayed alone.
    if (PlayOptions::accuracyMod() == 1) totalNotesHit -= 1;
    songScore -= 10;

    // The sound is drawn before its volume.
    engine::Random& random = engine::G::random();
    const bool crossover = CharacterRecords::isCrossover(host_.selectedCharacter());
    const std::string sound = missSound(crossover, random.integer(1, missSoundCount(crossover)));
    const double volume = crossover ? random.real(0.5, 0.8) : random.real(0.1, 0.2);
    host_.playSound(Paths::sound(sound), volume);
    if (isLane(direction)) host_.playerPlayAnim(singAnimation(direction, "miss"));
    host_.scriptEvent("playerOneMiss", direction, Conductor::songPosition);
    updateAccuracy();
}

void HitJudgement::updateAccuracy() {
    // Raised first, so the divisions below never meet 0. In mode 0, weights 1, 1 and 0.75 plus one
    // miss give 2.75 / 4, or 68.75 percent. The lower bound matters in mode 1, where totalNotesHit
    // can go negative.
    totalPlayed += 1;
    accuracy = std::max(0.0, totalNotesHit / totalPlayed * 100);
    accuracyDefault = std::max(0.0, totalNotesHitDefault / totalPlayed * 100);
}
