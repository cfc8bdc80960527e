#include "graphics/Cast.h"

namespace assetgen {

Figure Cast::boyfriend() {
    Figure f;
    f.height = 360;
    f.headRadius = 62;
    f.hair = HairStyle::Quiff;
    f.hairColor = Color::hex(0x5FE3C0);
    f.top = Color::hex(0xF7C548);
    f.bottom = Color::hex(0x4A3B8F);
    f.shoes = Color::hex(0xF6F3EE);
    f.accent = Color::hex(0xE8465A);
    f.facing = -1;
    return f;
}

Figure Cast::quillop() {
    Figure f;
    f.height = 370;
    f.headRadius = 64;
    f.hair = HairStyle::Quills;
    f.hairColor = Color::hex(0x8E5BE8);
    f.accent = Color::hex(0xFFD24A);
    f.top = Color::hex(0xFF7A3D);
    f.bottom = Color::hex(0x2E6F7A);
    f.shoes = Color::hex(0x34303F);
    f.skin = Color::hex(0xE9B98F);
    f.eyes = Color::hex(0x1D5C4A);
    f.facing = -1;
    return f;
}

Figure Cast::girlfriend() {
    Figure f;
    f.height = 390;
    f.headRadius = 60;
    f.body = BodyShape::Dress;
    f.hair = HairStyle::Long;
    f.hairColor = Color::hex(0x7A2E6B);
    f.top = Color::hex(0xF2A93B);
    f.bottom = Color::hex(0xC77D1E);
    f.accent = Color::hex(0x2BB3A8);
    f.shoes = Color::hex(0x2BB3A8);
    f.skin = Color::hex(0xF5CBA7);
    f.bow = true;
    f.mic = false;
    return f;
}

Figure Cast::sunny() {
    Figure f;
    f.height = 360;
    f.headRadius = 60;
    f.hair = HairStyle::Curly;
    f.hairColor = Color::hex(0xFF8A2A);
    f.top = Color::hex(0x5BB8F0);
    f.bottom = Color::hex(0x3A6FB0);
    f.accent = Color::hex(0xFFD84A);
    f.shoes = Color::hex(0xFFD84A);
    f.skin = Color::hex(0xF7D0B0);
    f.mic = false;
    return f;
}

Figure Cast::dad() {
    Figure f;
    f.height = 560;
    f.headRadius = 66;
    f.body = BodyShape::Broad;
    f.hair = HairStyle::Slick;
    f.hairColor = Color::hex(0x1E1A24);
    f.accent = Color::hex(0xC9CAD8);
    f.top = Color::hex(0x7A1F3D);
    f.bottom = Color::hex(0x3A0F22);
    f.shoes = Color::hex(0x1A1A1F);
    f.skin = Color::hex(0xE6B48C);
    f.goatee = true;
    return f;
}

Figure Cast::mom() {
    Figure f;
    f.height = 540;
    f.headRadius = 58;
    f.body = BodyShape::Dress;
    f.hair = HairStyle::Long;
    f.hairColor = Color::hex(0x9FC7F0);
    f.top = Color::hex(0x1F9E6E);
    f.bottom = Color::hex(0x14664A);
    f.accent = Color::hex(0xF2C94C);
    f.shoes = Color::hex(0xF2C94C);
    f.skin = Color::hex(0xF0C4A8);
    return f;
}

Figure Cast::monster() {
    Figure f;
    f.height = 560;
    f.headRadius = 60;
    f.body = BodyShape::Lanky;
    f.hair = HairStyle::Horns;
    f.hairColor = Color::hex(0x2F4A2A);
    f.accent = Color::hex(0xE8DCC0);
    f.skin = Color::hex(0x8FAE8B);
    f.top = Color::hex(0x3B2E4A);
    f.bottom = Color::hex(0x2A2233);
    f.shoes = Color::hex(0x1E1A22);
    f.eyes = Color::hex(0xC0202A);
    f.teeth = true;
    return f;
}

Figure Cast::pico() {
    Figure f;
    f.height = 370;
    f.headRadius = 58;
    f.hair = HairStyle::Bandana;
    f.hairColor = Color::hex(0xD9692E);
    f.accent = Color::hex(0xD8343F);
    f.top = Color::hex(0x6E8B3D);
    f.bottom = Color::hex(0x2F2F3F);
    f.shoes = Color::hex(0xE0E0E0);
    f.facing = -1;
    return f;
}

Figure Cast::spookyPumpkin() {
    Figure f;
    f.height = 270;
    f.headRadius = 56;
    f.hair = HairStyle::Spikes;
    f.hairColor = Color::hex(0xF08A24);
    f.top = Color::hex(0x6A3FA0);
    f.bottom = Color::hex(0x3B2466);
    f.accent = Color::hex(0x8BCB3F);
    f.shoes = Color::hex(0x2A2A2A);
    return f;
}

Figure Cast::spookyGhoul() {
    Figure f;
    f.height = 300;
    f.headRadius = 54;
    f.hair = HairStyle::Bob;
    f.hairColor = Color::hex(0x2B3A2A);
    f.top = Color::hex(0x8BCB3F);
    f.bottom = Color::hex(0x4E7A22);
    f.accent = Color::hex(0xF4F4F4);
    f.skin = Color::hex(0xD9E6C9);
    f.shoes = Color::hex(0x2A2A2A);
    f.mic = false;
    return f;
}

Figure Cast::senpai() {
    Figure f;
    f.height = 360;
    f.headRadius = 66;
    f.hair = HairStyle::Spikes;
    f.hairColor = Color::hex(0xF5D142);
    f.top = Color::hex(0x2B3A7A);
    f.bottom = Color::hex(0x1E2450);
    f.accent = Color::hex(0xD8343F);
    f.skin = Color::hex(0xF8D8BE);
    f.shoes = Color::hex(0x5A3A2A);
    f.lineWidth = 8;
    return f;
}

Figure Cast::senpaiAngry() {
    Figure f = senpai();
    f.skin = Color::hex(0xF2A58E);
    f.hairColor = Color::hex(0xF0B030);
    f.angry = true;
    return f;
}

Figure Cast::spirit() {
    Figure f;
    f.height = 380;
    f.headRadius = 78;
    f.head = HeadShape::Wisp;
    f.hair = HairStyle::None;
    f.body = BodyShape::Blob;
    f.skin = Color::hex(0xB02442);
    f.top = Color::hex(0x7A1430);
    f.bottom = Color::hex(0x2A0610);
    f.shoes = Color::hex(0x2A0610);
    f.accent = Color::hex(0xFF4A5A);
    f.eyes = Color::hex(0xFFE45C);
    f.mic = false;
    f.lineWidth = 8;
    f.floating = true;
    f.glowEyes = true;
    return f;
}

Figure Cast::onion() {
    Figure f;
    f.height = 380;
    f.headRadius = 66;
    f.head = HeadShape::Bulb;
    f.hair = HairStyle::None;
    f.hairColor = Color::hex(0x6DBE45);
    f.skin = Color::hex(0xEBD9E8);
    f.top = Color::hex(0xF4F4F4);
    f.bottom = Color::hex(0x3F3F55);
    f.accent = Color::hex(0xD8343F);
    f.shoes = Color::hex(0x2A2A30);
    f.scarf = true;
    return f;
}

Figure Cast::mooselini() {
    Figure f;
    f.height = 470;
    f.headRadius = 62;
    f.head = HeadShape::Snout;
    f.hair = HairStyle::Antlers;
    f.body = BodyShape::Broad;
    f.skin = Color::hex(0x8B5A3C);
    f.hairColor = Color::hex(0x4A2E1E);
    f.accent = Color::hex(0xE9D7B0);
    f.top = Color::hex(0x2F2F44);
    f.bottom = Color::hex(0x1F1F2E);
    f.shoes = Color::hex(0x141418);
    return f;
}

Figure Cast::fleaswallow() {
    Figure f;
    f.height = 380;
    f.headRadius = 60;
    f.head = HeadShape::Beak;
    f.hair = HairStyle::Spikes;
    f.hairColor = Color::hex(0x1B2E66);
    f.skin = Color::hex(0x2D4D9A);
    f.accent = Color::hex(0xF4A52A);
    f.top = Color::hex(0xE8B830);
    f.bottom = Color::hex(0xF0F0F0);
    f.shoes = Color::hex(0xB8202A);
    f.eyes = Color::hex(0x111111);
    return f;
}

Figure Cast::santa() {
    Figure f;
    f.height = 420;
    f.headRadius = 62;
    f.body = BodyShape::Blob;
    f.hair = HairStyle::None;
    f.top = Color::hex(0xC8283C);
    f.bottom = Color::hex(0x2A2A2A);
    f.accent = Color::hex(0xC8283C);
    f.shoes = Color::hex(0x1A1A1A);
    f.beard = true;
    f.beanie = true;
    f.mic = false;
    return f;
}

Figure Cast::tankman() {
    Figure f;
    f.headRadius = 60;
    f.hair = HairStyle::None;
    f.cap = true;
    f.accent = Color::hex(0x5E6B3A);
    f.shades = true;
    f.skin = Color::hex(0xE2B48E);
    return f;
}

Figure Cast::oldBoyfriend() {
    Figure f = boyfriend();
    f.hairColor = Color::hex(0x9AA0B8);
    f.top = Color::hex(0xC8C0A0);
    f.cap = true;
    f.accent = Color::hex(0x6A6F88);
    return f;
}

} // namespace assetgen
