#pragma once
// The character table: for every character name, which sheet to load, which animations to
// register from it (prefix or frame indices, frame rate, looping), the draw offset of each
// animation and the steps that finish the sprite (first animation, pixel scaling, hitbox,
// flip, smoothing). The entries are kept in the character records (CharacterRecords.h);
// Character applies an entry when it is built.
#include <string>
#include <vector>

// How a sheet's frame list is described next to its image.
enum class CharacterAtlasKind { Sparrow, Packer };

// One animation registration.
struct CharacterAnimationDef {
    std::string name;
    std::string prefix;       // the atlas prefix (for a player too, unless playerPrefix is set)
    std::string playerPrefix; // the atlas prefix a player character uses instead, when not empty
    std::vector<int> indices; // frame numbers of the prefix, in order; empty means every frame of the prefix
    double frameRate = 24;
    bool looped = false;

    // The prefix this registration reads for a player or an opponent.
    const std::string& prefixFor(bool isPlayer) const {
        return isPlayer && !playerPrefix.empty() ? playerPrefix : prefix;
    }
};

// One draw offset registration (the name need not have an animation).
struct CharacterOffsetDef {
    std::string name;
    double x = 0;
    double y = 0;
};

// One finishing step, run in table order after the offsets.
struct CharacterFinishStep {
    enum class Kind {
        Play,             // playAnim(animation)
        Scale,            // setGraphicSize(int(width * amount), 0)
        ScaleByPixelZoom, // the same with the song screen's pixel-art zoom as the factor
        UpdateHitbox,     // updateHitbox()
        ShrinkHitbox,     // width and height reduced by amount
        AntialiasingOff,  // antialiasing = false
        FlipX,            // flipX = true
    };
    Kind kind;
    std::string animation;
    double amount = 0;
};

// Everything one character name loads.
struct CharacterEntry {
    std::string name;
    std::string sheet;   // key below "images/", without extension
    std::string library; // "shared", or empty for the path builder's own choice
    CharacterAtlasKind atlas = CharacterAtlasKind::Sparrow;
    bool traceFrameCount = false;    // trace the loaded atlas's frame count before the animations
    std::string playAfterAnimations; // played through the controller right after the animations (no offset)
    std::vector<CharacterAnimationDef> animations;
    std::vector<CharacterOffsetDef> offsets;
    std::vector<CharacterFinishStep> finish;
};

// Lookup over the fixed list of characters.
class CharacterTable {
public:
    // The entry of exactly this name (case-sensitive), or null when the name has none.
    static const CharacterEntry* find(const std::string& name);
    // Every entry, in table order.
    static const std::vector<CharacterEntry>& entries();
};
