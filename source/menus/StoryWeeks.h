#pragma once
// The fixed content of the two story menus: for each week its songs in play order, the ids of
// its three menu characters (left, centre, right; "" hides a slot) and its name. The base menu
// lists the seven base weeks, the crossover menu its three weeks; a week's index is also its
// `PlayState::storyWeek`, its asset level ("week" + index) and its week-score key. The tables are
// header-only, so the asset tool sizes the menu characters by the slots they stand in.
#include <array>
#include <string>
#include <vector>

struct StoryWeek {
    std::vector<std::string> songs;
    std::array<std::string, 3> characters;
    std::string name;
};

class StoryWeeks {
public:
    static const std::vector<StoryWeek>& base();
    static const std::vector<StoryWeek>& crossover();

    // The chart of a week's first song: the song name with spaces turned into "-", lower-cased,
    // is both the folder and (with the difficulty suffix) the chart name.
    static std::string chartFolder(const StoryWeek& week);
};

inline const std::vector<StoryWeek>& StoryWeeks::base() {
    static const std::vector<StoryWeek> weeks = {
        {{"Tutorial"}, {"", "bf", "gf"}, ""},
        {{"Bopeebo", "Fresh", "Dad Battle"}, {"dad", "bf", "gf"}, "Daddy Dearest"},
        {{"Spookeez", "South", "Monster"}, {"spooky", "bf", "gf"}, "Spooky Month"},
        {{"Pico", "Philly", "Blammed"}, {"pico", "bf", "gf"}, "PICO"},
        {{"Satin Panties", "High", "Milf"}, {"mom", "bf", "gf"}, "MOMMY MUST MURDER"},
        {{"Cocoa", "Eggnog", "Winter Horrorland"}, {"parents-christmas", "bf", "gf"}, "RED SNOW"},
        {{"Senpai", "Roses", "Thorns"}, {"senpai", "bf", "gf"}, "Hating Simulator ft. Quorrin"},
    };
    return weeks;
}

inline const std::vector<StoryWeek>& StoryWeeks::crossover() {
    static const std::vector<StoryWeek> weeks = {
        {{"Kick Punch"}, {"onion", "quillop", "sunny"}, "Master Onion's Rap"},
        {{"Drivers Test"}, {"mooselini", "quillop", "sunny"}, "Mooselini's Rap"},
        {{"Flea Market"}, {"fleaswallow", "quillop", "sunny"}, "Prince Fleaswallow's Rap"},
    };
    return weeks;
}
