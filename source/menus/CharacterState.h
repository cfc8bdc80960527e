#pragma once
// The character select screen's shared choice: which player character the next song uses.
// (The screen itself is built with the menus; the choice is read by the characters and the
// song screen.)
#include <optional>
#include <string>

class CharacterState {
public:
    // The chosen player ("bf" or "quillop"); none until the select screen has run.
    static inline std::optional<std::string> selectedChar;
    // True when the chosen player is that character (never before a choice).
    static bool selectedIs(const std::string& name) { return selectedChar && *selectedChar == name; }
};
