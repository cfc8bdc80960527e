#pragma once
// The menus' pictures and button atlases: title logo and prompt, the menu backgrounds, the
// main-menu entries, game-select covers and arrows, the story menu's buttons and week titles,
// and the alternate pause screen.
#include <string>

namespace assetgen {

class MenuArt {
public:
    static void writeTitle(const std::string& root);
    static void writeBackgrounds(const std::string& root);
    static void writeMainMenu(const std::string& root);
    static void writeGameSelect(const std::string& root);
    static void writeStoryMenu(const std::string& root);
    static void writeAltPause(const std::string& root);
};

} // namespace assetgen
