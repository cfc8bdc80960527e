#pragma once
// A picture for people: every character sheet as one row, one frame of each animation side
// by side with its prefix underneath, so the whole cast can be checked at a glance.
#include "graphics/CharacterSheets.h"

#include <string>
#include <vector>

namespace assetgen {

class ContactSheet {
public:
    static void write(const std::vector<CharacterSheet>& sheets, const std::string& path);
};

} // namespace assetgen
