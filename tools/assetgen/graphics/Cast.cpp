/*
 * Builds character designs as plain Figure values, each call returning a fresh copy that the
 * caller may alter. Most are written as designated initialisers, and a field that is not named
 * keeps the default declared in Figure. Two looks start from another design and change a few
 * fields, so edits to the base carry over to them. The character sheets take these values,
 * sometimes recolour them or add a hat, scarf or shades, and size their frames from the height
 * given here.
 */
#include "graphics/Cast.h"

namespace assetgen {

// Five sheets and oldBoyfriend start from this design, so a change of height here also changes the
// frame boxes of all those sheets and the place of the feet in them.
Figure Cast::boyfriend() {
    // Designated initialisers must follow the order in which Figure declares its fields; a new
    // field has to go in at its proper place or the code does not compile.
    return {.height = 360,
            .headRadius = 62,
            .hair = HairStyle::Quiff,
            .hairColor = Color::hex(0x5FE3C0),
            .top = Color::hex(0xF7C548),
            .bottom = Color::hex(0x4A3B8F),
            .shoes = Color::hex(0xF6F3EE),
            .accent = Color::hex(0xE8465A),
            .facing = -1};
}

// Shares the player's facing of -1. In the sing frames the up and down notes are placed at an
// offset multiplied by facing, so -1 puts them on the left of the screen.
Figure Cast::quillop() {
    return {.height = 370,
            .headRadius = 64,
            .hair = HairStyle::Quills,
            .skin = Color::hex(0xE9B98F),
            .hairColor = Color::hex(0x8E5BE8),
            .top = Color::hex(0xFF7A3D),
            .bottom = Color::hex(0x2E6F7A),
            .shoes = Color::hex(0x34303F),
            .accent = Color::hex(0xFFD24A),
            .eyes = Color::hex(0x1D5C4A),
            .facing = -1};
}

// Used unchanged for the standing, car and pixel sheets and recoloured for the Christmas one,
// where top, bottom and accent are replaced but hair and skin stay.
Figure Cast::girlfriend() {
    return {.height = 390,
            .headRadius = 60,
            .hair = HairStyle::Long,
            .body = BodyShape::Dress,
            .skin = Color::hex(0xF5CBA7),
            .hairColor = Color::hex(0x7A2E6B),
            .top = Color::hex(0xF2A93B),
            .bottom = Color::hex(0xC77D1E),
            .shoes = Color::hex(0x2BB3A8),
            .accent = Color::hex(0x2BB3A8),
            .mic = false,
            .bow = true};
}

Figure Cast::sunny() {
    return {.height = 360,
            .headRadius = 60,
            .hair = HairStyle::Curly,
            .skin = Color::hex(0xF7D0B0),
            .hairColor = Color::hex(0xFF8A2A),
            .top = Color::hex(0x5BB8F0),
            .bottom = Color::hex(0x3A6FB0),
            .shoes = Color::hex(0xFFD84A),
            .accent = Color::hex(0xFFD84A),
            .mic = false};
}

// Proportions come from height against head radius: 560 to 66 is about 8.5, while the player's 360
// to 62 is about 5.8, so this figure reads as an adult beside him.
Figure Cast::dad() {
    return {.height = 560,
            .headRadius = 66,
            .hair = HairStyle::Slick,
            .body = BodyShape::Broad,
            .skin = Color::hex(0xE6B48C),
            .hairColor = Color::hex(0x1E1A24),
            .top = Color::hex(0x7A1F3D),
            .bottom = Color::hex(0x3A0F22),
            .shoes = Color::hex(0x1A1A1F),
            .accent = Color::hex(0xC9CAD8),
            .goatee = true};
}

// Also the base of the car look, which adds shades, and of the Christmas pair, which lowers the
// height from 540 to 500 and changes the colours.
Figure Cast::mom() {
    return {.height = 540,
            .headRadius = 58,
            .hair = HairStyle::Long,
            .body = BodyShape::Dress,
            .skin = Color::hex(0xF0C4A8),
            .hairColor = Color::hex(0x9FC7F0),
            .top = Color::hex(0x1F9E6E),
            .bottom = Color::hex(0x14664A),
            .shoes = Color::hex(0xF2C94C),
            .accent = Color::hex(0xF2C94C)};
}

// The Christmas version keeps this design but sets a scarf and replaces the accent, so the
// bone-coloured accent appears on the ordinary sheet alone.
Figure Cast::monster() {
    return {.height = 560,
            .headRadius = 60,
            .hair = HairStyle::Horns,
            .body = BodyShape::Lanky,
            .skin = Color::hex(0x8FAE8B),
            .hairColor = Color::hex(0x2F4A2A),
            .top = Color::hex(0x3B2E4A),
            .bottom = Color::hex(0x2A2233),
            .shoes = Color::hex(0x1E1A22),
            .accent = Color::hex(0xE8DCC0),
            .eyes = Color::hex(0xC0202A),
            .teeth = true};
}

// The sheet for this design is flagged as mirrored: the facing is negated while drawing and the
// finished picture is flipped, which brings it back to -1 in the file.
Figure Cast::pico() {
    return {.height = 370,
            .headRadius = 58,
            .hair = HairStyle::Bandana,
            .hairColor = Color::hex(0xD9692E),
            .top = Color::hex(0x6E8B3D),
            .bottom = Color::hex(0x2F2F3F),
            .shoes = Color::hex(0xE0E0E0),
            .accent = Color::hex(0xD8343F),
            .facing = -1};
}

// Stands in one line-up with spookyGhoul, 110 units to the left of the middle. The taller of the
// two, at 300, decides the height of their shared frame box.
Figure Cast::spookyPumpkin() {
    return {.height = 270,
            .headRadius = 56,
            .hair = HairStyle::Spikes,
            .hairColor = Color::hex(0xF08A24),
            .top = Color::hex(0x6A3FA0),
            .bottom = Color::hex(0x3B2466),
            .shoes = Color::hex(0x2A2A2A),
            .accent = Color::hex(0x8BCB3F)};
}

// No microphone here, so of the pair the smaller one holds it.
Figure Cast::spookyGhoul() {
    return {.height = 300,
            .headRadius = 54,
            .hair = HairStyle::Bob,
            .skin = Color::hex(0xD9E6C9),
            .hairColor = Color::hex(0x2B3A2A),
            .top = Color::hex(0x8BCB3F),
            .bottom = Color::hex(0x4E7A22),
            .shoes = Color::hex(0x2A2A2A),
            .accent = Color::hex(0xF4F4F4),
            .mic = false};
}

// Drawn for a pixel sheet at scale 0.16, where a height of 360 comes to about 58 pixels; spirit,
// drawn at the same scale, sets the same line width.
Figure Cast::senpai() {
    return {.height = 360,
            .headRadius = 66,
            .hair = HairStyle::Spikes,
            .skin = Color::hex(0xF8D8BE),
            .hairColor = Color::hex(0xF5D142),
            .top = Color::hex(0x2B3A7A),
            .bottom = Color::hex(0x1E2450),
            .shoes = Color::hex(0x5A3A2A),
            .accent = Color::hex(0xD8343F),
            .lineWidth = 8};
}

// Height and head size stay those of senpai, so both moods share one sheet and one frame box
// without the figure jumping when the mood changes.
Figure Cast::senpaiAngry() {
    Figure f = senpai();
    f.skin = Color::hex(0xF2A58E);
    f.hairColor = Color::hex(0xF0B030);
    f.angry = true;
    return f;
}

// No hair colour is given because the hair style is None.
Figure Cast::spirit() {
    return {.height = 380,
            .headRadius = 78,
            .head = HeadShape::Wisp,
            .hair = HairStyle::None,
            .body = BodyShape::Blob,
            .skin = Color::hex(0xB02442),
            .top = Color::hex(0x7A1430),
            .bottom = Color::hex(0x2A0610),
            .shoes = Color::hex(0x2A0610),
            .accent = Color::hex(0xFF4A5A),
            .eyes = Color::hex(0xFFE45C),
            .lineWidth = 8,
            .mic = false,
            .floating = true,
            .glowEyes = true};
}

Figure Cast::onion() {
    return {.height = 380,
            .headRadius = 66,
            .head = HeadShape::Bulb,
            .hair = HairStyle::None,
            .skin = Color::hex(0xEBD9E8),
            .hairColor = Color::hex(0x6DBE45),
            .top = Color::hex(0xF4F4F4),
            .bottom = Color::hex(0x3F3F55),
            .shoes = Color::hex(0x2A2A30),
            .accent = Color::hex(0xD8343F),
            .scarf = true};
}

Figure Cast::mooselini() {
    return {.height = 470,
            .headRadius = 62,
            .head = HeadShape::Snout,
            .hair = HairStyle::Antlers,
            .body = BodyShape::Broad,
            .skin = Color::hex(0x8B5A3C),
            .hairColor = Color::hex(0x4A2E1E),
            .top = Color::hex(0x2F2F44),
            .bottom = Color::hex(0x1F1F2E),
            .shoes = Color::hex(0x141418),
            .accent = Color::hex(0xE9D7B0)};
}

Figure Cast::fleaswallow() {
    return {.height = 380,
            .headRadius = 60,
            .head = HeadShape::Beak,
            .hair = HairStyle::Spikes,
            .skin = Color::hex(0x2D4D9A),
            .hairColor = Color::hex(0x1B2E66),
            .top = Color::hex(0xE8B830),
            .bottom = Color::hex(0xF0F0F0),
            .shoes = Color::hex(0xB8202A),
            .accent = Color::hex(0xF4A52A),
            .eyes = Color::hex(0x111111)};
}

// The accent repeats the colour of the top because it also serves as the hat colour, as withBeanie
// does for the sheets.
Figure Cast::santa() {
    return {.height = 420,
            .headRadius = 62,
            .hair = HairStyle::None,
            .body = BodyShape::Blob,
            .top = Color::hex(0xC8283C),
            .bottom = Color::hex(0x2A2A2A),
            .shoes = Color::hex(0x1A1A1A),
            .accent = Color::hex(0xC8283C),
            .mic = false,
            .beanie = true,
            .beard = true};
}

// Height and clothing colours are left at Figure's defaults, since this design is meant for an
// icon.
Figure Cast::tankman() {
    return {.headRadius = 60,
            .hair = HairStyle::None,
            .skin = Color::hex(0xE2B48E),
            .accent = Color::hex(0x5E6B3A),
            .shades = true,
            .cap = true};
}

// Keeps the player's height, head and facing; just the colours change and a cap is added.
Figure Cast::oldBoyfriend() {
    Figure f = boyfriend();
    f.hairColor = Color::hex(0x9AA0B8);
    f.top = Color::hex(0xC8C0A0);
    f.cap = true;
    f.accent = Color::hex(0x6A6F88);
    return f;
}

} // namespace assetgen
