#pragma once
// The fixed content of the two story menus: for each week its songs in play order, the ids of
// its three menu characters (left, centre, right; "" hides a slot) and its name. The base menu
// lists the seven base weeks, the crossover menu its three weeks; a week's index is also its
// `PlayState::storyWeek`, its asset level ("week" + index) and its week-score key.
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
