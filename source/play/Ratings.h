#pragma once
// How a hit is named and the run is ranked: the rating of a timing offset ("sick", "good",
// "bad", "shit", "miss"), the letter rank of an accuracy with its combo label, and the score
// line of the song screen's HUD. Reads the song clock's windows, the rating counters of
// PlayState and the save keys botplay and npsDisplay.
#include <optional>
#include <string>

class Ratings {
public:
    // Rating of a timing offset o in ms (normally |note time - song time|). The windows are
    // 45, 90, 135 ms times the time scale and the hit window itself for the outer limit; a
    // given safe zone s (ms) replaces the song clock's window. Bot play always rates "good".
    static std::string CalculateRating(double o, std::optional<double> safeZone = std::nullopt);

    // The HUD score line: the notes-per-second part (when shown) and the score part with
    // misses, accuracy and rank (hidden in bot play).
    static std::string CalculateRanking(int score, int scoreDef, int nps, int maxNps, double accuracy);

    // Combo label plus letter rank of an accuracy in percent, e.g. "(SDCB) AA."; "N/A" for 0,
    // "BotPlay" in bot play.
    static std::string GenerateLetterRank(double accuracy);
};
