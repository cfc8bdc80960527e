#pragma once
// The health-bar icon sheet: 150 x 150 cells, ten a row, a normal and a losing face per
// character in the cell order the icon table expects; pixel characters get chunky faces.
#include <string>

namespace assetgen {

class IconArt {
public:
    static void write(const std::string& root);
};

} // namespace assetgen
