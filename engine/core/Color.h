#pragma once
// Colours as 32-bit ARGB values (0xAARRGGBB), the form the game writes them in, with the helpers
// the game needs: channel access, building from channels, parsing "#rrggbb" text, interpolation.
#include <cstdint>
#include <string_view>

namespace engine {

using ColorValue = std::uint32_t;

class Color {
public:
    static constexpr ColorValue TRANSPARENT = 0x00000000;
    static constexpr ColorValue WHITE = 0xFFFFFFFF;
    static constexpr ColorValue BLACK = 0xFF000000;
    static constexpr ColorValue GRAY = 0xFF808080;
    static constexpr ColorValue RED = 0xFFFF0000;
    static constexpr ColorValue GREEN = 0xFF008000;
    static constexpr ColorValue LIME = 0xFF00FF00;
    static constexpr ColorValue BLUE = 0xFF0000FF;
    static constexpr ColorValue YELLOW = 0xFFFFFF00;
    static constexpr ColorValue CYAN = 0xFF00FFFF;
    static constexpr ColorValue MAGENTA = 0xFFFF00FF;
    static constexpr ColorValue PURPLE = 0xFF800080;
    static constexpr ColorValue ORANGE = 0xFFFFA500;
    static constexpr ColorValue PINK = 0xFFFFC0CB;

    static constexpr int alpha(ColorValue c) { return static_cast<int>((c >> 24) & 0xFF); }
    static constexpr int red(ColorValue c) { return static_cast<int>((c >> 16) & 0xFF); }
    static constexpr int green(ColorValue c) { return static_cast<int>((c >> 8) & 0xFF); }
    static constexpr int blue(ColorValue c) { return static_cast<int>(c & 0xFF); }
    // Channels as 0..1 floats.
    static constexpr float alphaFloat(ColorValue c) { return alpha(c) / 255.0f; }
    static constexpr float redFloat(ColorValue c) { return red(c) / 255.0f; }
    static constexpr float greenFloat(ColorValue c) { return green(c) / 255.0f; }
    static constexpr float blueFloat(ColorValue c) { return blue(c) / 255.0f; }

    // Builds a colour from 0..255 channels (values outside are clamped).
    static ColorValue fromRGB(int r, int g, int b, int a = 255);
    // Builds a colour from 0..1 channels (clamped).
    static ColorValue fromRGBFloat(double r, double g, double b, double a = 1);
    // The same colour with another alpha byte.
    static ColorValue withAlpha(ColorValue c, int a);
    // Parses "#rrggbb", "0xrrggbb", "#aarrggbb" or "0xaarrggbb" (six digits mean opaque);
    // anything else gives 0.
    static ColorValue fromString(std::string_view text);
    // Channel-wise interpolation from a (t = 0) to b (t = 1), alpha included.
    static ColorValue interpolate(ColorValue a, ColorValue b, double t);
};

} // namespace engine
