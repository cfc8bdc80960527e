#pragma once
// The letter-sprite atlas "alphabet": bold letters for menus, capitals, small letters,
// digits and symbols for typed text, each a two-frame wobble named by the game's prefixes.
#include <string>

namespace assetgen {

class LetterSheet {
public:
    static void write(const std::string& root);
};

} // namespace assetgen
