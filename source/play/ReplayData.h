#pragma once
// The record of one played song, and the content of a replay file: which chart and difficulty,
// the scroll speed and direction used, and the strum times of the notes the player hit.
#include <string>
#include <vector>

struct ReplayData {
    std::string timestamp;             // when the replay was made, "YYYY-MM-DD hh:mm:ss" local time
    double noteSpeed = 1.5;            // scroll speed of the notes during the run
    std::string replayGameVer;         // replay format version, compared with Replay::version
    std::vector<double> songNotes;     // strum times (ms, two decimals) of every hit, in hit order
    bool isDownscroll = false;         // the run scrolled downwards
    int songDiff = 1;                  // 0 easy, 1 normal, 2 hard
    std::string songName = "Tutorial"; // the chart's song name, lower-cased
    // The note offset (ms) the run was played with, the save's offset plus the song screen's
    // songOffset: playback places the notes with it, so their strum times are the recorded ones
    // at any offset set now. A file written before the member existed was recorded at 0.
    double noteOffset = 0;

    // The compact JSON text of the record, members in the order above.
    std::string toJson() const;
    // Reads a replay file's text into out. False, with the reason and out unchanged, when the
    // text is not JSON or lacks one of songNotes (numbers), songName (text), songDiff (0-2),
    // noteSpeed (above 0) and isDownscroll (flag), or holds a noteOffset that is no number.
    static bool fromJson(const std::string& text, ReplayData& out, std::string& reason);
};
