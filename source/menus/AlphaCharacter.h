#pragma once
// One character of a letter-sprite text: a sprite from the "alphabet" atlas that shows a bold
// letter, a normal capital or small letter, a digit or a symbol as a looping animation named
// after the character, and places itself on its line.
#include "engine/core/Sprite.h"

#include <string>

class AlphaCharacter : public engine::Sprite {
public:
    // The characters that have sprites; membership is a substring test.
    static inline const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    static inline const std::string numbers = "1234567890";
    // Drawn in typed text; the last one is a space.
    static inline const std::string symbols = "|~#$%()*+-:;<=>@[]^_.,'!? ";

    AlphaCharacter(double x = 0, double y = 0);

    // Line number in typed text (normal letters drop by 60 a line).
    int row = 0;

    void createBold(const std::string& letter);
    // Capital or small letter; y = 110 - height + row * 60.
    void createLetter(const std::string& letter);
    void createNumber(const std::string& letter);
    // A symbol with a row in the symbol table; any other adds nothing and only fits the hitbox.
    void createSymbol(const std::string& letter);

    // True when `set` contains `c` (an empty c is never a member).
    static bool inSet(const std::string& set, const std::string& c);

private:
    // Adds the animation `name` from the frames starting with `prefix`, plays it, fits the hitbox.
    void show(const std::string& name, const std::string& prefix);
};
