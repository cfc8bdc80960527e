#pragma once
// Draws a Figure in a Pose: legs, body, arms, head, hair, face and accessories, each part
// inked with a dark outline under its colour. The same painter serves full-colour sheets,
// white line-art menu characters, tiny hard-edged pixel sprites and head-only icons.
#include "graphics/Canvas.h"
#include "graphics/Figure.h"

namespace assetgen {

class FigurePainter {
public:
    enum class Ink { Colour, LineArt };

    // Draws the figure with its soles centred at (x, y); scale is pixels per design unit.
    static void draw(Canvas& canvas, double x, double y, double scale, const Figure& figure, const Pose& pose,
                     Ink ink = Ink::Colour);
    // Draws only the head (hair, face, accessories) centred at (x, y): icons and portraits.
    static void drawHead(Canvas& canvas, double x, double y, double scale, const Figure& figure, const Pose& pose,
                         Ink ink = Ink::Colour);
};

} // namespace assetgen
