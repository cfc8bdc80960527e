#pragma once
// The song lists' record of a song: its name as the charts know it, its week (the asset level
// it plays in) and the character whose health icon stands beside it.
#include <string>

class SongMetadata {
public:
    SongMetadata(std::string song, int week, std::string songCharacter);

    std::string songName;
    int week = 0;
    std::string songCharacter;
};
