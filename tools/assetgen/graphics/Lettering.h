#pragma once
// Display lettering for logos, labels and rating pop-ups: text outlines filled with a colour
// or a gradient over a thick ink outline, drawn with the free DejaVu faces.
#include "graphics/Canvas.h"

#include <string>

namespace assetgen {

class Lettering {
public:
    struct Style {
        double size = 64;
        Color fill = Color::hex(0xFFFFFF);
        Color fillBottom = Color::hex(0, 0); // a vertical gradient when its alpha > 0
        Color outline = Color::hex(0x1B1530);
        double outlineWidth = 8;
        bool bold = true;
        bool italic = false;
        double shadow = 0; // drop shadow distance
        const char* face = "DejaVu Sans";
    };

    // Draws text centred on (cx, cy) (the middle of its ink box).
    static void draw(Canvas& c, const std::string& text, double cx, double cy, const Style& style);
    // The ink box size of text in that style, outline included.
    static void measure(Canvas& c, const std::string& text, const Style& style, double& width, double& height);
};

} // namespace assetgen
