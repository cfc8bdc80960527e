#pragma once
// Menu text drawn with letter sprites: a sprite group with one AlphaCharacter per drawable
// character, laid out at once (letters only, a gap of 40 for spaces and hyphens) or typed one
// character per timer tick (letters, digits and symbols, line breaks, a typing sound). As a
// menu entry it glides each frame toward its place in a vertical list, `targetY` rows from the
// selection.
#include "engine/core/SpriteGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Timer;
}

class AlphaCharacter;

class Alphabet : public engine::SpriteGroup {
public:
    Alphabet(double x = 0, double y = 0, const std::string& text = "", bool bold = false, bool typed = false);
    ~Alphabet() override;

    double delay = 0.05;
    bool paused = false;
    // Rows from the selected entry (0 selected, negative above); menus write it.
    double targetY = 0;
    // When set, update glides the text toward its list place.
    bool isMenuItem = false;

    std::string text;
    std::string _finalText;
    std::string _curText;
    double widthOfWords;
    // Typed text: line multiplier of the vertical position, one more per line break.
    double yMulti = 1;
    // The letter placed last.
    std::shared_ptr<AlphaCharacter> lastSprite;
    // Typed text: a line break has just put the cursor back to 0.
    bool xPosResetted = false;
    // A gap is due before the next drawn character.
    bool lastWasSpace = false;
    // Every letter made, in order.
    std::vector<std::shared_ptr<AlphaCharacter>> listOAlphabets;
    std::vector<std::string> splitWords;
    bool isBold = false;
    std::string personTalking = "gf";

    // Lays _finalText out at once.
    void addText();
    // Starts typing `text`: 0.05 s to the first character, then 0.04 to 0.09 s each.
    void startTypedText();
    void doSplitWords();

    // One frame's glide of a menu entry at (x, y) toward its place in the list, targetY rows from
    // the selection.
    static void glideToMenuPlace(double targetY, double& x, double& y);

    void update(double elapsed) override;
    // Also stops the typing timer.
    void destroy() override;

private:
    void typeStep();

    std::shared_ptr<engine::Timer> typing_;
    // The typing step's cells.
    int typedIndex_ = 0;
    double typedCursor_ = 0;
    int typedRow_ = 0;
};
