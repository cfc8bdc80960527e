#pragma once
// The health-bar icon sheet: 150 x 150 cells, ten a row, a normal and a losing face per
// character in the cell order the icon table expects; pixel characters get chunky faces.
// Each face is drawn in a cell of its own, inside an empty border, so none reaches a neighbour.
#include <string>

namespace assetgen {

class IconArt {
public:
    static void write(const std::string& root);
};

} // namespace assetgen
