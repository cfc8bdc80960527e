#pragma once
// Every song of the game with what its music, vocals and charts are made from: week,
// characters, stage, tempo (and tempo change), key, arrangement style and length.
// Header-only so the asset tests can walk the same list.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace assetgen {

// The arrangement family of a song (drum kit, instruments, groove).
enum class SongStyle { Lesson, Stage, Spooky, Street, Drive, Festive, Haunted, School, SchoolDark, Dojo, City, Market };

// Who sings a line: each has its own register and voice colour.
enum class SingerKind {
    Girl,
    Dad,
    Kids,
    Monster,
    Pico,
    Mom,
    Parents,
    Senpai,
    SenpaiAngry,
    Spirit,
    Onion,
    Moose,
    Flea,
    Sunny,
    Boy,
    BoyPixel,
    Quillop
};

struct SongInfo {
    const char* name; // as the week tables write it
    int week;         // story week (crossover weeks count from 0 as well)
    bool crossover;   // one of the crossover's weeks
    const char* player1;
    const char* player2; // the opponent
    const char* gfVersion;
    const char* stage;
    const char* noteStyle;
    const char* icon; // free-play row icon
    double bpm;
    int changeSection; // section where the tempo changes, -1 for none
    double changeBpm;
    int root; // key root as a MIDI note (octave 4)
    bool minor;
    SongStyle style;
    SingerKind opponentVoice;
    SingerKind playerVoice;
    double energy;                          // 0 calm .. 1 busy: rhythm density of the lines
    double seconds;                         // aimed length of the music (long enough for the song's scripted beats)
    bool altChorus = false;                 // the opponent's chorus lines use its alternate singer ("-alt" animations)
    SingerKind altVoice = SingerKind::Girl; // who sings those lines
    const char* chartSong = nullptr;        // the name the chart carries, where it differs from `name`

    // The chart's "song" member: the song screen's scripted moments look this name up.
    const char* songInChart() const { return chartSong ? chartSong : name; }
};

inline const std::vector<SongInfo>& songCatalog() {
    using S = SongStyle;
    using V = SingerKind;
    static const std::vector<SongInfo> songs = {
        {"Tutorial", 0, false, "bf", "gf", "gf", "stage", "normal", "gf", 96, -1, 0, 65, false, S::Lesson, V::Girl,
         V::Boy, 0.15, 66},
        {"Bopeebo", 1, false, "bf", "dad", "gf", "stage", "normal", "dad", 104, -1, 0, 67, false, S::Stage, V::Dad,
         V::Boy, 0.35, 72},
        {"Fresh", 1, false, "bf", "dad", "gf", "stage", "normal", "dad", 118, 20, 132, 62, false, S::Stage, V::Dad,
         V::Boy, 0.5, 84},
        {"Dad Battle", 1, false, "bf", "dad", "gf", "stage", "normal", "dad", 170, -1, 0, 64, true, S::Stage, V::Dad,
         V::Boy, 0.6, 92},
        {"Spookeez", 2, false, "bf", "spooky", "gf", "halloween", "normal", "spooky", 142, -1, 0, 69, true, S::Spooky,
         V::Kids, V::Boy, 0.55, 82},
        {"South", 2, false, "bf", "spooky", "gf", "halloween", "normal", "spooky", 156, -1, 0, 62, true, S::Spooky,
         V::Kids, V::Boy, 0.6, 86},
        {"Monster", 2, false, "bf", "monster", "gf", "halloween", "normal", "monster", 92, -1, 0, 63, true, S::Haunted,
         V::Monster, V::Boy, 0.55, 96},
        {"Pico", 3, false, "bf", "pico", "gf", "philly", "normal", "pico", 136, -1, 0, 66, true, S::Street, V::Pico,
         V::Boy, 0.55, 80},
        {"Philly", 3, false, "bf", "pico", "gf", "philly", "normal", "pico", 160, -1, 0, 61, false, S::Street, V::Pico,
         V::Boy, 0.6, 88},
        {"Blammed", 3, false, "bf", "pico", "gf", "philly", "normal", "pico", 152, -1, 0, 68, true, S::Street, V::Pico,
         V::Boy, 0.65, 100},
        {"Satin Panties", 4, false, "bf", "mom-car", "gf-car", "limo", "normal", "mom", 112, -1, 0, 65, false, S::Drive,
         V::Mom, V::Boy, 0.5, 84},
        {"High", 4, false, "bf", "mom-car", "gf-car", "limo", "normal", "mom", 128, -1, 0, 70, false, S::Drive, V::Mom,
         V::Boy, 0.55, 88},
        {"Milf", 4, false, "bf", "mom-car", "gf-car", "limo", "normal", "mom", 174, 28, 190, 64, true, S::Drive, V::Mom,
         V::Boy, 0.7, 96},
        {"Cocoa",
         5,
         false,
         "bf",
         "parents-christmas",
         "gf-christmas",
         "mall",
         "normal",
         "parents-christmas",
         108,
         -1,
         0,
         67,
         false,
         S::Festive,
         V::Parents,
         V::Boy,
         0.45,
         80,
         true,
         V::Mom},
        {"Eggnog",
         5,
         false,
         "bf",
         "parents-christmas",
         "gf-christmas",
         "mall",
         "normal",
         "parents-christmas",
         146,
         -1,
         0,
         62,
         false,
         S::Festive,
         V::Parents,
         V::Boy,
         0.6,
         86,
         true,
         V::Mom},
        {"Winter Horrorland",
         5,
         false,
         "bf",
         "monster-christmas",
         "gf-christmas",
         "mallEvil",
         "normal",
         "monster",
         134,
         -1,
         0,
         61,
         true,
         S::Haunted,
         V::Monster,
         V::Boy,
         0.65,
         98,
         false,
         V::Girl,
         "Winter-Horrorland"},
        {"Senpai", 6, false, "bf-pixel", "senpai", "gf-pixel", "school", "pixel", "senpai", 122, -1, 0, 69, false,
         S::School, V::Senpai, V::BoyPixel, 0.5, 84},
        {"Roses", 6, false, "bf-pixel", "senpai-angry", "gf-pixel", "school", "pixel", "senpai-angry", 126, -1, 0, 64,
         true, S::School, V::SenpaiAngry, V::BoyPixel, 0.6, 80},
        {"Thorns", 6, false, "bf-pixel", "spirit", "gf-pixel", "schoolEvil", "pixel", "spirit", 184, -1, 0, 62, true,
         S::SchoolDark, V::Spirit, V::BoyPixel, 0.75, 100},
        {"Kick Punch", 0, true, "bf", "onion", "gf", "dojo", "normal", "onion", 138, -1, 0, 66, true, S::Dojo, V::Onion,
         V::Boy, 0.55, 110},
        {"Drivers Test", 1,       true,     "bf",   "mooselini", "gf", "nyc", "normal", "mooselini",   124, -1, 0, 68,
         false,          S::City, V::Moose, V::Boy, 0.5,         100,  false, V::Girl,  "Drivers-Test"},
        {"Flea Market", 2,    true,   "bf", "fleaswallow", "gf",      "market", "normal", "fleaswallow",
         150,           -1,   0,      63,   false,         S::Market, V::Flea,  V::Boy,   0.5,
         116,           true, V::Flea},
    };
    return songs;
}

// The folder and file stem of a song: lower case with spaces turned into "-".
inline std::string songFolder(const std::string& name) {
    std::string key = name;
    std::replace(key.begin(), key.end(), ' ', '-');
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Chart name suffixes of the three difficulties (easy, normal, hard).
inline const std::vector<std::string>& difficultySuffixes() {
    static const std::vector<std::string> suffixes = {"-easy", "", "-hard"};
    return suffixes;
}

} // namespace assetgen
