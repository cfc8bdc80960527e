#pragma once
// The text lists of the data folder: the title's intro lines, the free-play song list, the
// school week's dialogues and the chart editor's pick lists (characters, girlfriends, stages,
// note styles), plus the extra intro lines the bundled mod appends.
#include <string>

namespace assetgen {

class TextData {
public:
    // The text of a list named as the game names it (e.g. "introText", "roses/rosesDialogue");
    // throws std::invalid_argument for an unknown name.
    static std::string text(const std::string& name);
    // The intro lines the mod folder adds to the game's own.
    static std::string modIntroLines();
};

} // namespace assetgen
