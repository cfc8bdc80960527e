#pragma once
// Score points of a hit judged with the default windows (45, 90, 135, 166 ms) whatever the
// judgement setting, for the score shown beside the song's own when the windows differ.

class ConvertScore {
public:
    // 350 for "sick", 200 "good", 0 "bad", -300 "shit", 0 otherwise (200 in bot play).
    static int convertScore(double o);
};
