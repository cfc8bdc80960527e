#pragma once
// The look of one cartoon singer (Figure) and one moment of its body language (Pose).
// Distances are design units: a figure is about `height` units tall from its soles to
// the top of its head; the painter scales them to pixels.
#include "graphics/Color.h"

namespace assetgen {

enum class HeadShape { Round, Tall, Bulb, Snout, Beak, Wisp };
enum class HairStyle { None, Quiff, Quills, Long, Curly, Slick, Pompadour, Bob, Spikes, Horns, Antlers, Bandana };
enum class BodyShape { Slim, Broad, Dress, Lanky, Blob };
enum class EyeLook { Open, Closed, Happy, Squint, Wide, Dead, Glow };

struct Figure {
    double height = 380;
    double headRadius = 58;
    HeadShape head = HeadShape::Round;
    HairStyle hair = HairStyle::Quiff;
    BodyShape body = BodyShape::Slim;
    Color skin = Color::hex(0xF2C7A0);
    Color hairColor = Color::hex(0x4FD8B0);
    Color top = Color::hex(0xF5C542);    // shirt, jacket or dress
    Color bottom = Color::hex(0x4B3A8C); // trousers or skirt lining
    Color shoes = Color::hex(0xF4F4F4);
    Color accent = Color::hex(0xE2405A); // stripes, scarf, tie, bow
    Color eyes = Color::hex(0x2A2040);
    Color line = Color::hex(0x1B1530);
    double lineWidth = 7;
    bool mic = true; // holds a microphone in the front hand
    bool scarf = false;
    bool beanie = false; // knit winter hat
    bool shades = false; // sunglasses
    bool cap = false;    // peaked cap worn backwards
    bool teeth = false;  // sharp grin (monsters)
    bool beard = false;  // full white beard
    bool bow = false;    // hair bow
    bool goatee = false;
    bool floating = false; // no legs: a ghostly tail instead
    bool glowEyes = false; // eyes always glow
    bool angry = false;    // scowls whatever it does
    int facing = 1;        // +1 faces right on the sheet, -1 faces left
};

struct Pose {
    double bob = 0;                          // whole body down (+) or up (-)
    double lean = 0;                         // torso lean in radians, + toward the facing side
    double stretch = 0;                      // + taller and thinner, - squashed
    double headTilt = 0;                     // radians, + toward the facing side
    double look = 0;                         // eyes, -1 back .. +1 forward
    double lookUp = 0;                       // eyes, -1 up .. +1 down
    double frontArm = 0.3, frontElbow = 0.3; // shoulder and elbow angles: 0 down, pi/2 forward, pi up
    double backArm = -0.2, backElbow = 0.4;
    double legSpread = 0; // 0 together .. 1 wide stance
    double kneeBend = 0;  // 0 straight .. 1 deep bend
    double kneel = 0;     // 0 standing .. 1 on the knees
    double mouth = 0;     // 0 closed .. 1 wide open
    double smile = 0.6;   // -1 frown .. 1 grin
    EyeLook eyes = EyeLook::Open;
    double brow = 0;               // -1 worried .. 1 angry
    double hairWind = 0;           // hair streaming backwards, 0 .. 1
    double shakeX = 0;             // horizontal jitter in design units
    double blush = 0;              // 0 .. 1
    double sparkle = 0;            // stars around the head (cheers), 0 .. 1
    Color tint = Color::hex(0, 0); // applied over the figure (misses, ghosts)
    double fade = 1;               // figure opacity
};

} // namespace assetgen
