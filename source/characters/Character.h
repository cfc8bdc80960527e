#pragma once
// An animated singer on the stage. Built from a character name, it loads that character's
// sheet and animations from the character table, draws each animation at its own offset,
// idles to the beat (one idle animation, or a left/right dance) and goes back to idling by
// itself a few steps after it last sang.
#include "characters/CharacterTable.h"

#include "engine/core/Sprite.h"

#include <array>
#include <map>
#include <string>

class Character : public engine::Sprite {
public:
    Character(double x, double y, const std::string& character = "bf", bool isPlayer = false);

    // Draw offset [x, y] of each animation name (a name may have one without an animation).
    std::map<std::string, std::array<double, 2>> animOffsets;
    // Skips the player's automatic animation handling; nothing in the game sets it.
    bool debugMode = false;
    // Stands on the player's side.
    bool isPlayer = false;
    // The name the character was built from.
    std::string curCharacter = "bf";
    // Seconds spent in sing animations since the last reset.
    double holdTimer = 0;
    // Which side the next left/right dance takes.
    bool danced = false;

    void update(double elapsed) override;
    // The idle, or the next half of the left/right dance.
    void dance();
    // Plays an animation and applies its offset ((0, 0) when it has none).
    void playAnim(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    // Stores [x, y] as the offset of an animation name, replacing an earlier one.
    void addOffset(const std::string& name, double x = 0, double y = 0);

    // The hold in steps after which a non-player singer returns to its dance.
    static double holdSteps(const std::string& character);

protected:
    // The current animation's name, "" when none has played.
    const std::string& currentAnimName() const;

private:
    void applyEntry(const CharacterEntry& entry);
    void loadSheet(const CharacterEntry& entry);
    void runFinishStep(const CharacterFinishStep& step);
    void mirrorForPlayer();
    void swapFrames(const std::string& a, const std::string& b);
};
