#pragma once
// The animated figures of the menus: the title dancer, the story menus' characters, the
// character select's two players and the silly alternate-pause dancer.
#include <string>

namespace assetgen {

class MenuCharacterArt {
public:
    static void writeTitleDancer(const std::string& root);
    static void writeStoryCharacters(const std::string& root);
    static void writeCharacterSelect(const std::string& root);
    static void writePauseDancer(const std::string& root);
};

} // namespace assetgen
