/*
 * Turns a timing offset into a rating name and an accuracy into rank text, and joins score, misses
 * and accuracy into one HUD line. CalculateRanking() ends its line with GenerateLetterRank(),
 * which puts a label from the song's counters before the first matching step of a descending
 * ladder. Nothing is stored here; the results depend on the arguments, the options, the clock and
 * the song context at the time of the call.
 */
#include "play/Ratings.h"

#include "frame/Conductor.h"
#include "play/HelperFunctions.h"
#include "play/PlayOptions.h"
#include "play/SongContext.h"

#include "engine/core/NumberText.h"

#include <array>

namespace {

struct RankStep {
    double minimum; // lowest accuracy in percent that earns the text
    const char* text;
};

// First matching row from the top.
constexpr std::array<RankStep, 15> rankLadder{{
    {99.9935, " AAAAA"},
    {99.98, " AAAA:"},
    {99.97, " AAAA."},
    {99.955, " AAAA"},
    {99.90, " AAA:"},
    {99.80, " AAA."},
    {99.70, " AAA"},
    {99, " AA:"},
    {96.50, " AA."},
    {93, " AA"},
    {90, " A:"},
    {85, " A."},
    {80, " A"},
    {70, " B"},
    {60, " C"},
}};
// Given to an accuracy below the last step, 60.
constexpr const char* lowestRank = " D";

// The tests run from strictest to loosest, so each may rely on the earlier ones having failed. No
// misses but one bad gives "(FC)"; 9 misses give "(SDCB)" and 10 give "(Clear)".
const char* comboLabel() {
    const SongContext& song = SongContext::current;
    if (song.misses == 0 && song.bads == 0 && song.shits == 0) return song.goods == 0 ? "(MFC)" : "(GFC)";
    if (song.misses == 0) return "(FC)";
    if (song.misses < 10) return "(SDCB)";
    return "(Clear)";
}

} // namespace

// The sign of o is dropped, so early and late hits rate alike. With a safe zone of 166 the scale
// is 1: -100 rates "bad", and exactly 45 is still "sick" because the limits are inclusive.
std::string Ratings::CalculateRating(double o, std::optional<double> safeZone) {
    const double ts = safeZone ? *safeZone / 166 : Conductor::timeScale;
    // The outer limit is the hit window itself, so a note that can be hit never rates "miss".
    const double window = safeZone ? *safeZone : Conductor::safeZoneOffset;
    if (PlayOptions::botplay()) return "good";
    const double magnitude = o < 0 ? -o : o;
    if (magnitude > window) return "miss";
    if (magnitude > 135 * ts) return "shit";
    if (magnitude > 90 * ts) return "bad";
    if (magnitude > 45 * ts) return "good";
    return "sick";
}

// In bot play only the notes-per-second part remains, without a trailing separator, and the line
// is empty when that display is off.
std::string Ratings::CalculateRanking(int score, int scoreDef, int nps, int maxNps, double accuracy) {
    const bool botplay = PlayOptions::botplay();
    std::string line;
    if (PlayOptions::npsDisplay()) {
        line += "NPS: " + std::to_string(nps) + " (Max " + std::to_string(maxNps) + ")";
        if (!botplay) line += " | ";
    }
    if (botplay) return line;
    line += "Score:" + std::to_string(score);
    if (Conductor::safeFrames != 10) line += " (" + std::to_string(scoreDef) + ")";
    line += " | Combo Breaks:" + std::to_string(SongContext::current.misses);
    line += " | Accuracy:" + engine::numberToText(HelperFunctions::truncateFloat(accuracy, 2)) + " %";
    // The rank uses the full accuracy, not the two-decimal value shown before it.
    line += " | " + GenerateLetterRank(accuracy);
    return line;
}

// Zero is tested first, so it gives "N/A" even in bot play. Otherwise 92.4 with no misses and one
// bad gives "(FC) A:".
std::string Ratings::GenerateLetterRank(double accuracy) {
    if (accuracy == 0) return "N/A";
    if (PlayOptions::botplay()) return "BotPlay";
    std::string rank = comboLabel();
    for (const RankStep& step : rankLadder) {
        if (accuracy >= step.minimum) return rank + step.text;
    }
    return rank + lowestRank;
}
