#include "menus/StoryWeeks.h"

#include "frame/Paths.h"

const std::vector<StoryWeek>& StoryWeeks::base() {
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

const std::vector<StoryWeek>& StoryWeeks::crossover() {
    static const std::vector<StoryWeek> weeks = {
        {{"Kick Punch"}, {"onion", "quillop", "sunny"}, "Master Onion's Rap"},
        {{"Drivers Test"}, {"mooselini", "quillop", "sunny"}, "Mooselini's Rap"},
        {{"Flea Market"}, {"fleaswallow", "quillop", "sunny"}, "Prince Fleaswallow's Rap"},
    };
    return weeks;
}

std::string StoryWeeks::chartFolder(const StoryWeek& week) {
    return week.songs.empty() ? std::string() : Paths::songFolder(week.songs.front());
}
