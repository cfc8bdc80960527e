#pragma once
// Building blocks for painted scenery: skies, stars, hills, skylines, walls, floors,
// curtains, light beams, trees and little crowd silhouettes, all seeded so every run paints
// the same picture.
#include "graphics/Canvas.h"
#include "graphics/Rng.h"

#include <cstdint>

namespace assetgen {

class SceneKit {
public:
    static void sky(Canvas& c, const Color& top, const Color& bottom);
    static void stars(Canvas& c, Rng& rng, int count, double maxY, double size);
    static void moon(Canvas& c, double x, double y, double r, const Color& col);
    // Rolling hills or mountains across the canvas width, tops around baseY.
    static void hills(Canvas& c, Rng& rng, double baseY, double amplitude, double bumps, const Color& col);
    // A row of building silhouettes (shapes from seed) filled to the bottom, with windows lit
    // at random (from lightSeed); lightsOnly paints just the lit windows of the same buildings.
    static void skyline(Canvas& c, uint32_t seed, double groundY, double minH, double maxH, double minW, double maxW,
                        const Color& body, const Color& window, double litChance, uint32_t lightSeed = 1,
                        bool lightsOnly = false);
    static void bricks(Canvas& c, double x, double y, double w, double h, double bw, double bh, const Color& base,
                       const Color& mortar);
    // Floor planks converging toward a vanishing point above the floor.
    static void planks(Canvas& c, double x, double y, double w, double h, int count, const Color& a, const Color& b);
    // One curtain drape hanging from x0..x1 down to height h, folds every `fold` px.
    static void curtain(Canvas& c, double x0, double x1, double top, double h, double fold, const Color& col);
    static void lightBeam(Canvas& c, double x, double y, double angle, double length, double spread, const Color& col);
    // A simple bopping person silhouette standing at (x, y) with body height h.
    static void person(Canvas& c, double x, double y, double h, const Color& body, const Color& head, double bob,
                       double armsUp);
    static void tree(Canvas& c, double x, double y, double h, const Color& leaves, const Color& trunk);
};

} // namespace assetgen
