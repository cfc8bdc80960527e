#pragma once
// Every singer's sprite sheet: which cast members stand in it, which animations (atlas
// prefixes) it holds with how many frames, and the game's draw offset for each animation,
// which the frames cancel out so a character stays planted whatever it plays.
#include "graphics/Choreography.h"
#include "graphics/Figure.h"

#include <memory>
#include <string>
#include <vector>

namespace assetgen {

class AtlasBuilder;
class Canvas;

struct CastMember {
    Figure figure;
    double dx = 0; // design units from the sheet's centre
};

struct SheetAnim {
    std::string prefix;
    Action action = Action::Idle;
    int frames = 1;
    double ox = 0, oy = 0;                           // the game's draw offset for the animation that plays these frames
    int variant = 0;                                 // which line-up of the sheet draws it
    int singer = -1;                                 // the member that acts (-1: all of them); the others idle
    int poseBase = 0, poseStride = 1, poseCount = 0; // frame i shows pose poseBase + i*stride of poseCount
    bool money = false;                              // bank notes fly around the singer
    // How far below where the sheet's other animations stand it the drawing stands in the frame
    // (the frame box is the sheet's): frames the game shows with a camera of their own.
    double shiftY = 0;
};

struct CharacterSheet {
    std::string path; // below the output root, without extension
    std::vector<std::vector<CastMember>> lineUps;
    std::vector<SheetAnim> anims;
    double scale = 1; // pixels per design unit
    bool pixel = false;
    bool packer = false;
    double gameScale = 1; // size factor the game applies to the sprite
    bool mirroredInGame = false;
    bool speaker = false; // the line-up stands on a loudspeaker
    double wind = 0;      // hair always streaming (riding in the open)
    // Extra frame room in pixels. Room on the left and at the top moves the figure on stage (a
    // negative top raises it); room on the right and at the bottom only moves the frame's
    // midpoint, where the song screen's cameras aim, so the singer sits where they frame it (on
    // sheets the game enlarges about the frame's centre, the pixel ones, every side moves both).
    double padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
};

class CharacterSheets {
public:
    // Every character sheet the game loads.
    static std::vector<CharacterSheet> all();
    // The logical frame size of a sheet and where the soles sit in it with no offset.
    struct FrameBox {
        int width = 0, height = 0;
        double anchorX = 0, anchorY = 0;
    };
    static FrameBox frameBox(const CharacterSheet& sheet);
    // Frame i of an animation as the sheet stores it (mirrored for sheets the game mirrors).
    static std::unique_ptr<Canvas> renderFrame(const CharacterSheet& sheet, const FrameBox& box, const SheetAnim& anim,
                                               int i);
    // Draws every frame of the sheet into the builder.
    static void build(const CharacterSheet& sheet, AtlasBuilder& atlas);
    // Draws the sheet and writes it below root.
    static void write(const CharacterSheet& sheet, const std::string& root);
};

} // namespace assetgen
