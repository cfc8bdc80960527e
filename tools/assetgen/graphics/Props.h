#pragma once
// Small drawn objects shared by several sheets: the loudspeaker the speaker singers stand
// on, flying bank notes, stars and the music notes that decorate menus.
#include "graphics/Canvas.h"

namespace assetgen {

class Props {
public:
    // Height of the loudspeaker in design units.
    static double speakerHeight() { return 190; }
    // Draws the loudspeaker with its bottom centre at (x, y); pulse 0..1 swells the cones.
    // Returns the drawn height in pixels (where the singer's feet go).
    static double drawSpeaker(Canvas& c, double x, double y, double scale, double pulse);
    // A few bank notes fluttering around (x, y); frame moves them.
    static void drawMoney(Canvas& c, double x, double y, double scale, int frame);
    // A five-pointed star.
    static void drawStar(Canvas& c, double x, double y, double radius, const Color& fill, const Color& line);
    // An eighth note glyph.
    static void drawNote(Canvas& c, double x, double y, double size, const Color& fill);
};

} // namespace assetgen
