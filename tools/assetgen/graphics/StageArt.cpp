/*
 * Paints the backdrops of the nine song scenes and writes them out as single PNG pictures or as
 * atlases of numbered frames. Every scene is one function that takes the output root, builds its
 * layers on local canvases, mostly from the farthest thing to the nearest, and saves each layer
 * under the asset library it belongs to. A shape is made by laying a path on the canvas and then
 * filling or stroking it, so the order of calls decides what covers what. Random generators are
 * local with constant seeds, and no scene reads what another wrote. The list at the end is the
 * only way in from outside.
 */
#include "graphics/StageArt.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/Choreography.h"
#include "graphics/FigurePainter.h"
#include "graphics/Lettering.h"
#include "graphics/Props.h"
#include "graphics/SceneKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Outline colour of the cartoon scenes. The pixel school draws with its own inks, so a change here
// leaves it alone.
const Color kInk = Color::hex(0x1B1530);

std::string img(const std::string& root, const std::string& lib, const std::string& key) {
    return root + "/assets/" + lib + "/images/" + key;
}

// ---- the curtained stage -------------------------------------------------------------
void stage(const std::string& root) {
    Rng rng(11);
    {
        Canvas back(2400, 1300);
        SceneKit::sky(back, Color::hex(0x1A1030), Color::hex(0x3A1E4A));
        SceneKit::bricks(back, 0, 300, 2400, 1000, 120, 50, Color::hex(0x4A2A52), Color::hex(0x2A1834));
        // Truss with lamps across the top.
        back.rect(0, 120, 2400, 40);
        back.fillOutlined(Color::hex(0x5A5870), kInk, 6);
        // Nine lamps 265 px apart run from x 150 to 2270, so they span the 2400 px truss. Odd and
        // even lamps lean to opposite sides, which makes neighbouring beams cross, and the three
        // colours repeat with i % 3.
        for (int i = 0; i < 9; ++i) {
            const double x = 150 + i * 265;
            SceneKit::lightBeam(back, x, 170, (i % 2 ? -0.25 : 0.25), 1200, 260,
                                Color::hex(i % 3 == 0       ? 0xFF7BEF
                                               : i % 3 == 1 ? 0x5FE3FF
                                                            : 0xFFE45C,
                                           0.18));
            // The housing goes over its own beam, whose origin at y 170 lies inside the box from
            // 150 to 200, so the light seems to come out of the lamp.
            back.roundRect(x - 30, 150, 60, 50, 10);
            back.fillOutlined(Color::hex(0x2A2838), kInk, 6);
            back.ellipse(x, 195, 22, 10);
            back.fill(Color::hex(0xFFF6C0));
        }
        // A big round sign in the middle of the wall.
        back.ellipse(1200, 560, 260, 260);
        back.fillOutlined(Color::hex(0x2A1834), kInk, 10);
        back.ellipse(1200, 560, 220, 220);
        back.stroke(Color::hex(0xFF7BEF), 14);
        Props::drawNote(back, 1170, 640, 200, Color::hex(0x5FE3FF));
        for (int i = 0; i < 5; ++i)
            Props::drawStar(back, 400 + i * 400, 1000 + (i % 2) * 60, 30, Color::hex(0xFFE45C, 0.5), kInk);
        back.writePng(img(root, "shared", "stageback.png"));
    }
    {
        // Deep enough to reach the bottom of the view in the player's sections.
        Canvas front(2400, 640);
        // The planks start at y 40 and the stage lip painted next reaches down to 48. The 8 px of
        // overlap keep a gap from opening between the two.
        SceneKit::planks(front, 0, 40, 2400, 600, 28, Color::hex(0xB0733E), Color::hex(0x6A3E22));
        front.rect(0, 0, 2400, 48);
        front.fillOutlined(Color::hex(0x8A5530), kInk, 8);
        // Footlights sit at the lip's mid height, 24 of 48, and run from x 100 to 2300, which
        // leaves the same margin at both ends.
        for (int i = 0; i < 12; ++i) {
            front.ellipse(100 + i * 200, 24, 14, 8);
            front.fill(Color::hex(0xFFE9A0, 0.9));
        }
        front.writePng(img(root, "shared", "stagefront.png"));
    }
    {
        Canvas curtains(2600, 1300);
        // The two drapes are 430 px wide and leave the 1740 px between them unpainted below the
        // valance, which is where the stage has to show through.
        SceneKit::curtain(curtains, 0, 430, 0, 1300, 70, Color::hex(0xA0203A));
        SceneKit::curtain(curtains, 2170, 2600, 0, 1300, 70, Color::hex(0xA0203A));
        // The valance comes after the drapes and the gold rail after the valance, since each one
        // hides the top edge of what was hung before it.
        SceneKit::curtain(curtains, 0, 2600, 0, 170, 110, Color::hex(0xB82A44));
        curtains.rect(0, 0, 2600, 40);
        curtains.fillOutlined(Color::hex(0xE0B040), kInk, 6);
        curtains.writePng(img(root, "shared", "stagecurtains.png"));
    }
}

// ---- dojo -------------------------------------------------------------------------------
void dojo(const std::string& root) {
    Rng rng(21);
    {
        // Wide and tall enough for every camera the dojo's singers give it: the screens and
        // floor run on past the right edge of the view in the player's sections.
        Canvas sky(3400, 1400);
        SceneKit::sky(sky, Color::hex(0x3A2A6A), Color::hex(0xFF9A5A));
        // The glow comes first, then the sun's disc on the same centre, then the hills, so that
        // the glow stays behind the disc and the ranges can cover its lower part.
        sky.glow(1400, 900, 700, Color::hex(0xFFD27A, 0.8));
        sky.ellipse(1400, 900, 220, 220);
        sky.fill(Color::hex(0xFFE9A0));
        // Both ranges take the same generator in turn, the far one first. Swapping the calls, or
        // drawing a number between them, changes the shape of the later range as well as the order
        // of the layers.
        SceneKit::hills(sky, rng, 1000, 140, 2.2, Color::hex(0x6A3A6A));
        SceneKit::hills(sky, rng, 1120, 80, 3.5, Color::hex(0x4A2A4A));
        sky.writePng(img(root, "shared", "dojo/sunset.png"));
    }
    {
        const int W = 3400, H = 1800;
        Canvas back(W, H);
        const Color wood = Color::hex(0x7A4A2A);
        back.rect(0, 0, W, 260);
        back.fill(wood.darker(0.3));
        for (int i = 0; i * 80 < W; ++i) {
            back.rect(i * 80, 200, 50, 60);
            back.fill(wood.darker(0.45));
        }
        // Pillars with open paper screens between them.
        for (int i = 0; i < 7; ++i) {
            // A bay is 560 px wide: 90 for the pillar and 470 for the lintel that starts at its
            // right edge, so the lintel ends exactly where the next pillar begins. Change one of
            // the three numbers and the others have to follow.
            const double x = 100 + i * 560;
            back.rect(x, 200, 90, 1100);
            back.fillOutlined(wood, kInk, 8);
            if (i < 6) {
                back.rect(x + 90, 260, 470, 40);
                back.fillOutlined(wood.lighter(0.1), kInk, 6);
                for (int k = 1; k < 4; ++k) {
                    // Three slats at 117, 234 and 351 split the 470 px opening into about four
                    // equal parts. The space between them is left unpainted so that a layer behind
                    // this one can be seen through the screens.
                    back.rect(x + 90 + k * 117, 300, 8, 700);
                    back.fill(wood.darker(0.2).withAlpha(0.9));
                }
            }
        }
        // The pillars were drawn down to y 1300, well below the floor line at 1000. Painting the
        // floor afterwards cuts them all off at one height, and the sill added last covers the
        // seam.
        back.rect(0, 1000, W, H - 1000);
        back.fill(Color::hex(0xC9B07A));
        for (int i = 0; i * 200 < W; ++i) {
            // Mats are 196 px wide on a 200 px pitch, which leaves a 4 px strip of floor between
            // their edges for the 4 px strokes on either side.
            back.rect(i * 200, 1000, 196, H - 1000);
            back.stroke(Color::hex(0x7A6A3A), 4);
        }
        back.rect(0, 990, W, 30);
        back.fillOutlined(wood, kInk, 6);
        back.writePng(img(root, "shared", "dojo/dojoBack.png"));
    }
    {
        AtlasBuilder atlas;
        const Figure onion = Cast::onion();
        // A low railing across the back of the floor (the floor itself is the back picture's),
        // with the onion folk peeking over it.
        auto railing = [](Canvas& c) {
            // Shared by the idle frame and the onion frames so that the railing stands on the same
            // pixels in both and does not jump when the animation changes. It has to be drawn
            // last, because it is what the onion folk hide behind.
            c.rect(0, 850, 2600, 40);
            c.fillOutlined(Color::hex(0x7A4A2A), kInk, 8);
            for (int i = 0; i < 14; ++i) {
                c.rect(i * 200, 850, 26, 160);
                c.fillOutlined(Color::hex(0x6A3A1A), kInk, 6);
            }
        };
        {
            Canvas c(2600, 1400);
            railing(c);
            atlas.add(AtlasBuilder::frameName("idle", 0), c);
        }
        // The onion folk pop up behind the railing, cheer, and duck back down.
        for (int f = 0; f < 7; ++f) {
            Canvas c(2600, 1400);
            // How far the onions are up, from 0 for hidden to 1 for fully risen. Over the seven
            // frames it gives 1/3, 2/3, 1, 1, 1, 1/2 and 0, so they rise in three frames, stay up
            // for two more and duck in the last two. The divisors must stay floating point, or the
            // in-between steps would be cut to whole numbers.
            const double pop = f < 3 ? (f + 1) / 3.0 : f < 5 ? 1.0 : (6 - f) / 2.0;
            cairo_save(c.cr());
            // Nothing of the onions may show below y 1010, the foot of the railing posts. At pop 0
            // their feet are at 940 + 320 = 1260, so without this clip their bodies would stick
            // out under the railing.
            c.rect(0, 0, 2600, 1010);
            cairo_clip(c.cr());
            for (int i = 0; i < 5; ++i) {
                Figure o = onion;
                o.facing = i % 2 ? -1 : 1;
                o.mic = false;
                // The cheer has six steps and the animation seven frames, so the last frame
                // repeats step 5 while the figure goes on sinking.
                const Pose p = Choreography::pose(Action::Cheer, std::min(f, 5), 6, o.facing);
                FigurePainter::draw(c, 300 + i * 500, 940 + (1 - pop) * 320, 0.62, o, p);
            }
            // The clip has to be lifted before the railing is drawn, since the outline round the
            // foot of each post reaches a little past y 1010 and would be cut.
            cairo_restore(c.cr());
            railing(c);
            atlas.add(AtlasBuilder::frameName("onions", f), c);
        }
        atlas.writeSparrow(img(root, "shared", "dojo/dojoFront"));
    }
}

// ---- haunted house ------------------------------------------------------------------------
void halloween(const std::string& root) {
    AtlasBuilder atlas;
    // Frame 0 is the idle scene; the strike flashes, fades and ends on the idle scene again,
    // since nothing plays the idle animation after a strike.
    for (int f = 0; f < 4; ++f) {
        const bool idle = f == 0 || f == 3;
        // Strength of the lightning: 0, 1, 0.5 and 0 over the four frames. The sky, walls and
        // floor multiply it by a factor of their own, while the window takes it whole, so the
        // light is strongest there and weaker inside the room.
        const double flash = idle ? 0 : (f == 1 ? 1.0 : 0.5);
        Canvas c(2200, 1300);
        Rng rng(31);
        SceneKit::sky(c, Color::hex(0x141028).mix(Color::hex(0xE8F0FF), flash * 0.6),
                      Color::hex(0x2A2048).mix(Color::hex(0xC8D8FF), flash * 0.5));
        // Big arched window with the night (and the lightning) behind.
        c.roundRect(700, 100, 800, 640, 300);
        c.fill(Color::hex(0x1A2A4A).mix(Color::hex(0xF8FBFF), flash));
        if (!idle) {
            // The bolt is laid straight on the cairo context as an open path and then stroked by
            // the canvas. Its points stay within the window opening, x 700 to 1500 and y 100 to
            // 740. The moon is left out of the flash frames.
            cairo_move_to(c.cr(), 1180, 110);
            cairo_line_to(c.cr(), 1060, 360);
            cairo_line_to(c.cr(), 1140, 370);
            cairo_line_to(c.cr(), 990, 700);
            c.stroke(Color::hex(0xFFFFFF), 14);
        } else {
            SceneKit::moon(c, 1280, 300, 80, Color::hex(0xF4ECC8));
        }
        // The arch is traced a second time for its frame, after the bolt or the moon, so that the
        // frame and its crossbars lie in front of whatever is in the sky.
        c.roundRect(700, 100, 800, 640, 300);
        c.stroke(Color::hex(0x3A2A22), 40);
        c.rect(1090, 100, 20, 640);
        c.fill(Color::hex(0x3A2A22));
        c.rect(700, 420, 800, 20);
        c.fill(Color::hex(0x3A2A22));
        // Walls, wainscot and floor.
        const Color wall = Color::hex(0x3A2A4A).mix(Color::hex(0x9A9AC8), flash * 0.5);
        // Four plain pieces make the wall: left of x 700, right of x 1500, above y 100 and the
        // strip from 740 to 820. Together they leave the window's bounding box open, so the window
        // cannot be moved or resized without changing them too.
        c.rect(0, 0, 700, 820);
        c.fill(wall);
        c.rect(1500, 0, 700, 820);
        c.fill(wall);
        c.rect(0, 0, 2200, 100);
        c.fill(wall);
        c.rect(0, 740, 2200, 80);
        c.fill(wall);
        for (int i = 0; i < 22; ++i) {
            c.rect(i * 100, 600, 8, 220);
            c.fill(wall.darker(0.3));
        }
        c.rect(0, 590, 2200, 14);
        c.fill(wall.darker(0.3));
        c.rect(0, 820, 2200, 480);
        c.fill(Color::hex(0x2A1E1A).mix(Color::hex(0x8A7A7A), flash * 0.4));
        SceneKit::planks(c, 0, 820, 2200, 480, 22, Color::hex(0x4A3428).mix(Color::hex(0xA09090), flash * 0.3),
                         Color::hex(0x2A1E1A));
        // Portraits and cobwebs.
        for (int i = 0; i < 2; ++i) {
            // Two portraits, at x 250 and 1750, one on each side of the window. Everything inside
            // the frame is placed relative to x, so a portrait moves as a whole.
            const double x = i ? 1750 : 250;
            c.roundRect(x, 220, 220, 300, 20);
            c.fillOutlined(Color::hex(0x6A4A2A), kInk, 10);
            c.ellipse(x + 110, 350, 60, 80);
            c.fill(Color::hex(0x2A2030));
            c.ellipse(x + 90, 330, 10, 12);
            c.fill(Color::hex(0xFFE45C, 0.8));
            c.ellipse(x + 130, 330, 10, 12);
            c.fill(Color::hex(0xFFE45C, 0.8));
        }
        for (int s = 0; s < 2; ++s) {
            const double x0 = s ? 2200 : 0;
            for (int r = 1; r < 4; ++r) {
                // Cobwebs are quarter rings of radius 90, 180 and 270 round the two top corners.
                // Angles grow clockwise because y points down: 0 to 90 degrees opens down and
                // right from the left corner, 90 to 180 degrees opens down and left from the right
                // one.
                cairo_arc(c.cr(), x0, 0, r * 90, s ? M_PI / 2 : 0, s ? M_PI : M_PI / 2);
                c.stroke(Color::hex(0xD8D8E8, 0.5), 3);
            }
        }
        // Frame 0 becomes the single idle frame, while frames 1 to 3 are renumbered 0 to 2 under
        // the strike's own name, so both animations count from 0.
        atlas.add(
            AtlasBuilder::frameName(f == 0 ? "halloweem bg" : "halloweem bg lightning strike", f == 0 ? 0 : f - 1), c);
    }
    atlas.writeSparrow(img(root, "week2", "halloween_bg"));
}

// ---- city rooftop with the train ----------------------------------------------------------
void philly(const std::string& root) {
    Rng rng(41);
    {
        Canvas sky(1800, 900);
        SceneKit::sky(sky, Color::hex(0x0C1030), Color::hex(0x4A2A6A));
        SceneKit::stars(sky, rng, 160, 600, 3);
        SceneKit::moon(sky, 1400, 200, 70, Color::hex(0xF4ECC8));
        sky.writePng(img(root, "week3", "philly/sky.png"));
    }
    {
        Canvas city(2000, 900);
        // Seed 42, the ground line and the four size limits fix the shapes of the buildings. The
        // window layers below repeat them number for number, so a change here must be made there
        // as well, or the lights will no longer lie on the houses.
        SceneKit::skyline(city, 42, 700, 200, 600, 90, 220, Color::hex(0x2A2A5A), Color::hex(0xFFE9A0), 0.25);
        city.writePng(img(root, "week3", "philly/city.png"));
        const uint32_t colours[5] = {0x31A2FD, 0x31FD8C, 0xFB33F5, 0xFD4531, 0xFBA633};
        // One transparent light layer per colour, and the index goes into the file name, win0 to
        // win4. The light seed is 500 + w, so each colour lights another choice of windows on the
        // same buildings.
        for (int w = 0; w < 5; ++w) {
            Canvas win(2000, 900);
            SceneKit::skyline(win, 42, 700, 200, 600, 90, 220, Color::hex(0x2A2A5A), Color::hex(colours[w]), 0.3,
                              500 + w, true);
            win.writePng(img(root, "week3", "philly/win" + std::to_string(w) + ".png"));
        }
    }
    {
        Canvas behind(2200, 1000);
        behind.rect(0, 330, 2200, 120);
        behind.fill(Color::hex(0x3A3450));
        for (int i = 0; i < 12; ++i) {
            // The posts rise 50 px above the wall, from y 280 against 330, and both end at y 450.
            behind.rect(i * 200, 280, 30, 170);
            behind.fillOutlined(Color::hex(0x5A5470), kInk, 6);
        }
        behind.rect(0, 560, 2200, 24);
        behind.fill(Color::hex(0x8A8AA0));
        behind.rect(0, 600, 2200, 24);
        behind.fill(Color::hex(0x8A8AA0));
        for (int i = 0; i < 60; ++i) {
            behind.rect(i * 40, 550, 14, 90);
            behind.fill(Color::hex(0x4A3A2A));
        }
        behind.writePng(img(root, "week3", "philly/behindTrain.png"));
    }
    {
        // The song screen parks the train at x 1480 after a pass (2000 before the first), and the
        // count-down camera shows the world up to about x 1680: the cars start 500 px into the
        // picture, so the parked train waits out of sight either way.
        constexpr int kLeadIn = 500;
        Canvas train(kLeadIn + 2400, 400);
        for (int car = 0; car < 3; ++car) {
            // Cars follow each other every 800 px while a body is only 780 px wide, which leaves a
            // 20 px gap. The third body ends at 500 + 1600 + 790 = 2890, just inside the 2900 px
            // picture.
            const double x = kLeadIn + car * 800;
            train.roundRect(x + 10, 20, 780, 320, 40);
            train.fillOutlined(Color::hex(0x8A2A3A), kInk, 10);
            train.rect(x + 10, 240, 780, 30);
            train.fill(Color::hex(0xFFE45C));
            for (int w = 0; w < 5; ++w) {
                train.roundRect(x + 50 + w * 145, 70, 110, 120, 14);
                train.fillOutlined(Color::hex(0xBEE8FF), kInk, 6);
            }
            for (int wh = 0; wh < 2; ++wh) {
                // A wheel reaches down to y 395 and half of its 8 px outline adds 4 more, so it
                // only just fits the picture's height of 400. Larger wheels need a taller canvas.
                train.ellipse(x + 150 + wh * 500, 345, 50, 50);
                train.fillOutlined(Color::hex(0x2A2838), kInk, 8);
            }
        }
        train.writePng(img(root, "week3", "philly/train.png"));
    }
    {
        Canvas street(2200, 1000);
        street.rect(0, 640, 2200, 360);
        street.fill(Color::hex(0x4A4060));
        street.rect(0, 640, 2200, 40);
        street.fillOutlined(Color::hex(0x6A6088), kInk, 6);
        for (int i = 0; i < 11; ++i) {
            street.rect(i * 220 + 40, 760, 140, 14);
            street.fill(Color::hex(0xE8E0C8, 0.7));
        }
        for (int i = 0; i < 4; ++i) {
            const double x = 200 + i * 600;
            // The post ends at y 660, inside the kerb that spans 640 to 680, so it stands on the
            // pavement. Its glow is painted before the lamp head to keep the head crisp.
            street.rect(x, 300, 18, 360);
            street.fillOutlined(Color::hex(0x2A2838), kInk, 4);
            street.glow(x + 9, 300, 120, Color::hex(0xFFE9A0, 0.45));
            street.ellipse(x + 9, 300, 26, 16);
            street.fill(Color::hex(0xFFF6C0));
        }
        street.writePng(img(root, "week3", "philly/street.png"));
    }
}

// ---- highway at sunset ---------------------------------------------------------------------
void limo(const std::string& root) {
    Rng rng(51);
    {
        Canvas sky(2400, 1200);
        SceneKit::sky(sky, Color::hex(0x5A2A8A), Color::hex(0xFF8A6A));
        sky.glow(1200, 800, 600, Color::hex(0xFFD27A, 0.9));
        sky.ellipse(1200, 820, 200, 200);
        sky.fill(Color::hex(0xFFE9A0));
        for (int i = 0; i < 6; ++i) {
            // Six translucent strips from y 760 to 950 cross the sun's disc, which spans 620 to
            // 1020. They must follow the disc to show on it, and the skyline comes after them
            // because it stands nearer.
            sky.rect(0, 760 + i * 36, 2400, 10);
            sky.fill(Color::hex(0x5A2A8A, 0.35));
        }
        SceneKit::skyline(sky, 52, 1000, 80, 260, 60, 160, Color::hex(0x3A2050), Color::hex(0xFFB0E0), 0.2);
        sky.writePng(img(root, "week4", "limo/limoSunset.png"));
    }
    // A limousine with its cabin from cabinStart to cabinStart + cabinWidth of its length.
    auto limoBody = [](Canvas& c, double x, double y, double w, double h, const Color& paint, int frame,
                       double cabinStart = 0.2, double cabinWidth = 0.55) {
        // Lengths along the car are fractions of w, while heights, lamps, wheels and corners are
        // fractions of h, so a longer limousine gets no bigger wheels. The car faces right: the
        // pale lamp is at the right end, the red one at the left.
        c.roundRect(x, y + h * 0.25, w, h * 0.55, h * 0.2);
        c.fillOutlined(paint, kInk, 10);
        // Chrome trim, head and tail lights.
        c.rect(x + h * 0.1, y + h * 0.5, w - h * 0.2, h * 0.05);
        c.fill(Color::hex(0xE8ECF8));
        c.roundRect(x + w - h * 0.12, y + h * 0.36, h * 0.1, h * 0.1, h * 0.03);
        c.fill(Color::hex(0xFFF6C0));
        c.roundRect(x + h * 0.02, y + h * 0.36, h * 0.08, h * 0.1, h * 0.03);
        c.fill(Color::hex(0xFF4A5A));
        // The cabin is drawn over the body and overlaps it, since it reaches down to 0.35 h and
        // the body starts at 0.25 h. With a start of 0.09 and a width of 0.84, a car 2000 long at
        // x 200 has its cabin from x 380 to 2060.
        c.roundRect(x + w * cabinStart, y, w * cabinWidth, h * 0.35, h * 0.15);
        c.fillOutlined(paint.darker(0.1), kInk, 8);
        // As many windows as fit at roughly a tenth of the car's length each, after which the
        // pitch is stretched so that they fill the cabin. A width of 0.55 gives int(5.05) = 5
        // windows at pitch 0.106, and 0.84 gives int(7.8) = 7 at about 0.117.
        const int windows = int((cabinWidth - 0.02) / 0.105);
        const double pitch = (cabinWidth - 0.02) / windows;
        for (int i = 0; i < windows; ++i) {
            c.roundRect(x + w * (cabinStart + 0.02) + i * w * pitch, y + h * 0.06, w * (pitch - 0.015), h * 0.22, 8);
            c.fill(Color::hex(0x2A2040));
        }
        for (int i = 0; i < 3; ++i) {
            // Three axles at 0.12, 0.50 and 0.88 of the length. The wheel centre at 0.82 h plus
            // its radius of 0.16 h ends at 0.98 h, so h is very nearly the full height of the car
            // down to the road.
            const double wx = x + w * (0.12 + i * 0.38);
            c.ellipse(wx, y + h * 0.82, h * 0.16, h * 0.16);
            c.fillOutlined(Color::hex(0x1E1A22), kInk, 8);
            // A single spoke, turned by 1.3 radians per frame, is what makes the wheel seem to
            // roll. It reaches 0.12 h and so stays inside the tyre's 0.16 h.
            cairo_move_to(c.cr(), wx, y + h * 0.82);
            cairo_line_to(c.cr(), wx + std::cos(frame * 1.3) * h * 0.12,
                          y + h * 0.82 + std::sin(frame * 1.3) * h * 0.12);
            c.stroke(Color::hex(0xC8C8D8), 6);
        }
        for (int i = 0; i < 4; ++i) {
            c.rect(x - 80 - ((i * 97 + frame * 60) % 300), y + h * (0.35 + i * 0.12), 60, 5);
            c.fill(Color::hex(0xFFFFFF, 0.6));
        }
    };
    {
        AtlasBuilder atlas;
        for (int f = 0; f < 4; ++f) {
            Canvas c(2400, 400);
            c.rect(0, 300, 2400, 100);
            c.fill(Color::hex(0x3A3450));
            for (int i = 0; i < 12; ++i) {
                // The road marks slide left by 55 px a frame, so four frames make up one pitch of
                // 220. In C++ the remainder of a negative number is negative, hence the added 2400
                // and second remainder: mark 0 in frame 1 is at -55 and comes out at 2345.
                c.rect(((i * 220 - f * 55) % 2400 + 2400) % 2400, 345, 120, 10);
                c.fill(Color::hex(0xFFE45C, 0.8));
            }
            // The roof runs under all five dancers (their feet stand at x 480 to 1960 here).
            limoBody(c, 200, 40, 2000, 300, Color::hex(0xFF8AD0), f, 0.09, 0.84);
            atlas.add(AtlasBuilder::frameName("background limo pink", f), c);
        }
        atlas.writeSparrow(img(root, "week4", "limo/bgLimo"));
    }
    {
        AtlasBuilder atlas;
        for (int f = 0; f < 4; ++f) {
            Canvas c(2000, 500);
            // Uses the default cabin, so the roof runs from x 480 to 1470. The same four frame
            // numbers as on the distant limousine turn the wheels of both cars in equal steps.
            limoBody(c, 120, 20, 1800, 460, Color::hex(0x2A2838), f);
            c.rect(220, 150, 1600, 12);
            c.fill(Color::hex(0xFF8AD0, 0.8));
            atlas.add(AtlasBuilder::frameName("Limo stage", f), c);
        }
        atlas.writeSparrow(img(root, "week4", "limo/limoDrive"));
    }
    {
        Canvas car(1100, 450);
        car.roundRect(60, 160, 980, 200, 80);
        car.fillOutlined(Color::hex(0xF2435A), kInk, 10);
        // The windscreen arch is left open along its base. Cairo closes an open path when it fills
        // but not when it strokes, so the glass meets the red body without an ink line between
        // them.
        cairo_move_to(car.cr(), 300, 170);
        cairo_curve_to(car.cr(), 380, 40, 700, 40, 800, 170);
        car.fillOutlined(Color::hex(0xBEE8FF), kInk, 8);
        for (int i = 0; i < 2; ++i) {
            car.ellipse(260 + i * 560, 360, 75, 75);
            car.fillOutlined(Color::hex(0x1E1A22), kInk, 8);
            car.ellipse(260 + i * 560, 360, 30, 30);
            car.fill(Color::hex(0xC8C8D8));
        }
        car.ellipse(1030, 250, 24, 18);
        car.fill(Color::hex(0xFFF6C0));
        car.writePng(img(root, "week4", "limo/fastCarLol.png"));
    }
    {
        // The dancer on the distant limo: frames 0..14 lean left, 15..29 lean right. Drawn at
        // about 0.6 of a singer's height, feet on the roof (the frame's bottom stands on it), so
        // the five read as a crowd far behind the singers, show over the near limo's cabin and
        // stay clear of the arrows.
        AtlasBuilder atlas;
        // A local copy of the cast figure, so the changed hair, top, accent and bow stay with the
        // dancers.
        Figure d = Cast::girlfriend();
        d.hair = HairStyle::Bob;
        d.hairColor = Color::hex(0xFFE0F0);
        d.top = Color::hex(0xFF6AC8);
        d.accent = Color::hex(0xFFFFFF);
        d.bow = false;
        for (int f = 0; f < 30; ++f) {
            Canvas c(300, 460);
            // The dance is sampled at step f of a count of 31 while f stops at 29. The schoolgirls
            // further down use the same pair of numbers.
            const Pose p = Choreography::pose(Action::Dance, f, 31, 1);
            FigurePainter::draw(c, 150, 450, 0.6, d, p);
            atlas.add(AtlasBuilder::frameName("bg dancer sketch PINK", f), c);
        }
        atlas.writeSparrow(img(root, "week4", "limo/limoDancer"));
    }
}

// ---- the mall and its dark twin --------------------------------------------------------------
void mall(const std::string& root) {
    Rng rng(61);
    {
        Canvas walls(3600, 1900);
        SceneKit::sky(walls, Color::hex(0x2A3A6A), Color::hex(0x8A9AC8));
        // Seven shops 400 px wide on a 500 px pitch start at x 100 and end at 3500, which leaves
        // 100 px of wall at both ends of the 3600 px picture.
        for (int i = 0; i < 7; ++i) {
            const double x = 100 + i * 500;
            walls.rect(x, 700, 400, 600);
            walls.fillOutlined(Color::hex(0x5A6A9A), kInk, 10);
            walls.rect(x + 30, 760, 340, 380);
            walls.fill(Color::hex(0xFFE9A0, 0.55));
            walls.rect(x + 20, 700, 360, 60);
            walls.fill(Color::hex(i % 2 ? 0xD8343F : 0x3DAA6A));
        }
        walls.rect(0, 1300, 3600, 600);
        walls.fill(Color::hex(0xC8D0E8));
        for (int i = 0; i < 27; ++i) {
            walls.ellipse(100 + i * 135, 300 + (i % 3) * 40, 18, 18);
            walls.fill(Color::hex(i % 2 ? 0xFFE45C : 0xFF6A6A));
        }
        walls.writePng(img(root, "week5", "christmas/bgWalls.png"));
    }
    auto crowd = [&](const std::string& key, const std::string& prefix, int W, int H, int count, double size,
                     uint32_t seed, bool rail) {
        AtlasBuilder atlas;
        // The generator is made anew from the same seed in every frame, so each person keeps their
        // place, colours and size, and only the bob and the arms change. Seeding it once outside
        // the loop would give a different crowd in each frame.
        for (int f = 0; f < 5; ++f) {
            Canvas c(W, H);
            Rng r(seed);
            // The bounce builds up evenly and then dies away: 0, 10, 20, about 9 and about 4 over
            // the five frames. The figures receive 10 - bob, which runs from 10 to -10 and back to
            // about 6.
            const double bob = f < 2 ? f * 10.0 : 20.0 * std::exp(-(f - 2) * 0.8);
            for (int i = 0; i < count; ++i) {
                // Each person stands in the middle of an equal share of the width and is then
                // nudged by up to 20 px. With 11 people on 2600 px a share is about 236 px, so the
                // first stands near x 118 and the nudge cannot change their order.
                const double x = (i + 0.5) * W / count + r.range(-20, 20);
                const Color body =
                    Color::hex(r.next() < 0.5 ? 0xD8343F : 0x3DAA6A).mix(Color::hex(0x5A6A9A), r.range(0, 0.5));
                const Color head = Color::hex(0xF0C8A0).mix(Color::hex(0x8A5A3C), r.range(0, 1));
                SceneKit::person(c, x, H - (rail ? 60 : 10), size * r.range(0.85, 1.1), body, head, 10 - bob,
                                 f < 3 ? 0.8 : 0.2);
            }
            // The rail and the tinted pane under it go in front of the crowd. The people stand at
            // H - 60, where the pane begins, so the pane fills the space below their feet and the
            // rail crosses their legs.
            if (rail) {
                c.rect(0, H - 90, W, 30);
                c.fillOutlined(Color::hex(0xC8C8D8), kInk, 8);
                c.rect(0, H - 60, W, 60);
                c.fill(Color::hex(0x8A9AC8, 0.6));
            }
            atlas.add(AtlasBuilder::frameName(prefix, f), c);
        }
        atlas.writeSparrow(img(root, "week5", key));
    };
    crowd("christmas/upperBop", "Upper Crowd Bob", 2600, 700, 11, 420, 62, true);
    crowd("christmas/bottomBop", "Bottom Level Boppers", 2800, 900, 9, 560, 63, false);
    {
        Canvas esc(3600, 2000);
        // Both escalators come from the same numbers, with the horizontal offsets negated for the
        // second. One climbs right from x 300 to 1000, the other left from x 2600 to 1900.
        for (int s = 0; s < 2; ++s) {
            const double x = s ? 2600 : 300;
            cairo_move_to(esc.cr(), x, 1600);
            cairo_line_to(esc.cr(), x + 700 * (s ? -1 : 1), 700);
            cairo_line_to(esc.cr(), x + 950 * (s ? -1 : 1), 700);
            cairo_line_to(esc.cr(), x + 250 * (s ? -1 : 1), 1600);
            cairo_close_path(esc.cr());
            esc.fillOutlined(Color::hex(0x9AA8C8), kInk, 10);
            // Step lines climb along the slope in fourteenths: at t = 0.5 a line starts 350 px
            // along and 450 px up, and each is as wide as the belt, 250 px. They are gathered in
            // one path and stroked together after the loop.
            for (int k = 0; k < 14; ++k) {
                const double t = k / 14.0;
                cairo_move_to(esc.cr(), x + 700 * t * (s ? -1 : 1), 1600 - 900 * t);
                cairo_line_to(esc.cr(), x + (700 * t + 250) * (s ? -1 : 1), 1600 - 900 * t);
            }
            esc.stroke(Color::hex(0x5A6A8A), 6);
        }
        esc.rect(0, 560, 3600, 140);
        esc.fillOutlined(Color::hex(0xE8ECF8), kInk, 10);
        esc.writePng(img(root, "week5", "christmas/bgEscalator.png"));
    }
    auto xmasTree = [&](const std::string& key, bool evil) {
        Canvas tree(1000, 1500);
        // Each tree has its own seed, so the baubles of the dark tree hang in other places than
        // those of the bright one. The tiers and the trunk are the same for both.
        Rng r(evil ? 65 : 64);
        const Color leaf = evil ? Color::hex(0x1A2A1A) : Color::hex(0x2E8A4A);
        for (int tier = 0; tier < 5; ++tier) {
            // Tiers start 230 px apart but are 380 px high, so each lower one, painted later,
            // covers the bottom 150 px of the tier above. w is half the width, from 220 at the top
            // to 580 at the bottom, where the tips run past the picture's edges.
            const double top = 150 + tier * 230, w = 220 + tier * 90;
            double pts[6] = {500, top, 500 - w, top + 380, 500 + w, top + 380};
            tree.polygon(pts, 3);
            tree.fillOutlined(leaf.lighter(tier * 0.03), kInk, 10);
        }
        tree.rect(440, 1300, 120, 200);
        tree.fillOutlined(Color::hex(0x5A3A1A), kInk, 8);
        for (int i = 0; i < 40; ++i) {
            // The height has to be drawn first, because the sideways spread depends on it. It
            // widens with the distance from the treetop at y 150: up to 67.5 px either way at y
            // 300 and 495 px at y 1250.
            const double y = r.range(300, 1250), x = 500 + r.range(-1, 1) * (y - 150) * 0.45;
            tree.ellipse(x, y, 18, 18);
            tree.fillOutlined(evil ? Color::hex(0xC8102A)
                                   : Color::hex(i % 3 == 0       ? 0xFFE45C
                                                    : i % 3 == 1 ? 0xF2435A
                                                                 : 0x5FE3FF),
                              kInk, 4);
        }
        if (evil) {
            tree.ellipse(430, 700, 50, 30);
            tree.fill(Color::hex(0xFFE45C));
            tree.ellipse(570, 700, 50, 30);
            tree.fill(Color::hex(0xFFE45C));
            cairo_move_to(tree.cr(), 380, 880);
            cairo_curve_to(tree.cr(), 450, 960, 550, 960, 620, 880);
            tree.stroke(Color::hex(0xC8102A), 16);
        } else {
            Props::drawStar(tree, 500, 140, 90, Color::hex(0xFFE45C), kInk);
        }
        tree.writePng(img(root, "week5", key));
    };
    xmasTree("christmas/christmasTree.png", false);
    auto snow = [&](const std::string& key, const Color& top, const Color& bottom) {
        Canvas s(3000, 500);
        cairo_move_to(s.cr(), 0, 60);
        // The snow's edge is a sine wave between y 15 and 65, sampled every 100 px and joined by
        // straight lines. The loop includes x 3000 so that the drift reaches the right edge before
        // the path turns down to the corners.
        for (int x = 0; x <= 3000; x += 100) cairo_line_to(s.cr(), x, 40 + 25 * std::sin(x * 0.01));
        cairo_line_to(s.cr(), 3000, 500);
        cairo_line_to(s.cr(), 0, 500);
        cairo_close_path(s.cr());
        // The gradient is set as a source on the context by hand, as the fill follows the wave and
        // not a rectangle. Only red, green and blue are used, so any transparency in the two
        // colours is ignored.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 500);
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(s.cr(), p);
        cairo_fill(s.cr());
        // The context holds its own reference to the pattern while it is the source, so this gives
        // back the one from the create call. Without it every snow picture would leak a pattern.
        cairo_pattern_destroy(p);
        s.writePng(img(root, "week5", key));
    };
    snow("christmas/fgSnow.png", Color::hex(0xFFFFFF), Color::hex(0xC8D8F0));
    {
        AtlasBuilder atlas;
        const Figure s = Cast::santa();
        for (int f = 0; f < 8; ++f) {
            Canvas c(600, 800);
            Pose p = Choreography::pose(Action::Scared, f, 8, 1);
            // The pose is a local copy, and its sideways shake is cut to 0.6 before the figure is
            // painted. All eight steps of the fright are drawn, one per frame.
            p.shakeX *= 0.6;
            FigurePainter::draw(c, 300, 780, 1.3, s, p);
            atlas.add(AtlasBuilder::frameName("santa idle in fear", f), c);
        }
        atlas.writeSparrow(img(root, "week5", "christmas/santa"));
    }
    // The dark twin.
    {
        Canvas bg(3200, 1800);
        SceneKit::sky(bg, Color::hex(0x0A0408), Color::hex(0x4A0A1A));
        SceneKit::stars(bg, rng, 80, 900, 4);
        // Buildings 200 to 400 px wide with one window in ten lit on average make a sparser and
        // heavier skyline than the other night scenes have.
        SceneKit::skyline(bg, 66, 1500, 200, 700, 200, 400, Color::hex(0x1A0A10), Color::hex(0xC8102A), 0.1);
        bg.writePng(img(root, "week5", "christmas/evilBG.png"));
    }
    xmasTree("christmas/evilTree.png", true);
    snow("christmas/evilSnow.png", Color::hex(0x8A8AA0), Color::hex(0x2A2030));
}

// ---- the market ---------------------------------------------------------------------------------
void market(const std::string& root) {
    Rng rng(71);
    {
        // The paving runs on below the view in the player's sections.
        Canvas back(2800, 1640);
        SceneKit::sky(back, Color::hex(0x5FB8F0), Color::hex(0xCDEBFF));
        SceneKit::hills(back, rng, 700, 60, 2, Color::hex(0x7AC86A));
        for (int i = 0; i < 7; ++i) {
            const double x = 100 + i * 400;
            back.rect(x, 500, 320, 500);
            // Dividing by 3.0 keeps the fraction, so the walls repeat three tints: the plain
            // colour, a third of the way and two thirds of the way to the darker one. A
            // whole-number division would make all the houses alike.
            back.fillOutlined(Color::hex(0xE8C8A0).mix(Color::hex(0xC89A7A), (i % 3) / 3.0), kInk, 8);
            // The eaves stick out 30 px on both sides of the 320 px wall, and the ridge is at x +
            // 160, its middle.
            double roof[6] = {x - 30, 500, x + 160, 340, x + 350, 500};
            back.polygon(roof, 3);
            back.fillOutlined(Color::hex(0xC84A3A), kInk, 8);
            back.rect(x + 120, 800, 80, 200);
            back.fillOutlined(Color::hex(0x6A4A2A), kInk, 6);
        }
        back.rect(0, 1000, 2800, 640);
        back.fill(Color::hex(0xC8B89A));
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j < 8; ++j) {
                // Stones of 92 by 78 px on a pitch of 100 by 85 let the base colour show as
                // joints. Odd rows are shifted by half a stone, and the counts run past the right
                // and lower edges so that no bare strip is left there.
                back.roundRect(i * 100 + (j % 2) * 50, 1000 + j * 85, 92, 78, 10);
                back.fill(Color::hex(0xB8A88A));
            }
        back.writePng(img(root, "shared", "market/back.png"));
    }
    {
        Canvas stand(2800, 1400);
        for (int s = 0; s < 2; ++s) {
            // The stands take up x 0 to 800 and 2000 to 2800, which leaves the 1200 px between
            // them free above the ground.
            const double x = s ? 2000 : 0;
            stand.rect(x + 60, 300, 30, 800);
            stand.fillOutlined(Color::hex(0x7A4A2A), kInk, 6);
            stand.rect(x + 700, 300, 30, 800);
            stand.fillOutlined(Color::hex(0x7A4A2A), kInk, 6);
            for (int k = 0; k < 8; ++k) {
                stand.rect(x + k * 100, 240, 100, 120);
                stand.fillOutlined(Color::hex(k % 2 ? 0xFFFFFF : 0x3DAA6A), kInk, 6);
            }
            stand.rect(x, 900, 800, 220);
            stand.fillOutlined(Color::hex(0x9A6A3A), kInk, 8);
            // Each stand has a generator of its own, so the fruit is piled differently on the two,
            // and changing one pile leaves the other as it was.
            Rng r(72 + s);
            for (int k = 0; k < 14; ++k) {
                // The fruit is drawn after the counter, whose top is at y 900. Centres lie between
                // y 850 and 880, so the lower pieces overlap the edge and seem to lie on it.
                stand.ellipse(x + 60 + k * 50, 880 - r.range(0, 30), 34, 30);
                stand.fillOutlined(Color::hex(k % 3 == 0 ? 0xF2435A : k % 3 == 1 ? 0xFFB03A : 0x8AD84A), kInk, 5);
            }
        }
        stand.rect(0, 1120, 2800, 280);
        stand.fill(Color::hex(0xA8987A));
        stand.writePng(img(root, "shared", "market/stand.png"));
    }
}

// ---- the night city ------------------------------------------------------------------------------
void nyc(const std::string& root) {
    Rng rng(81);
    {
        Canvas sky(2600, 1500);
        SceneKit::sky(sky, Color::hex(0x0A0A2A), Color::hex(0x3A1A5A));
        SceneKit::stars(sky, rng, 200, 1000, 3);
        SceneKit::moon(sky, 2000, 300, 110, Color::hex(0xE8F0FF));
        sky.writePng(img(root, "shared", "nyc/sky.png"));
    }
    {
        Canvas city2(2000, 900);
        // The three skylines use the seeds 82, 83 and 84, so their outlines differ when the layers
        // are seen together. In each the ground line equals the canvas height, which puts the foot
        // of the buildings on the picture's lower edge.
        SceneKit::skyline(city2, 82, 900, 300, 800, 80, 200, Color::hex(0x1A1A4A), Color::hex(0x8AD8FF), 0.3);
        city2.writePng(img(root, "shared", "nyc/city2.png"));
    }
    {
        Canvas b(1600, 700);
        SceneKit::skyline(b, 83, 700, 200, 650, 100, 240, Color::hex(0x2A1A5A), Color::hex(0xFFB0E0), 0.35);
        b.writePng(img(root, "shared", "nyc/buildings.png"));
    }
    {
        Canvas city1(2200, 400);
        SceneKit::skyline(city1, 84, 400, 100, 300, 120, 260, Color::hex(0x120A2A), Color::hex(0xFFE45C), 0.2);
        city1.writePng(img(root, "shared", "nyc/city1.png"));
    }
    {
        Canvas car(2000, 450);
        car.roundRect(0, 40, 2000, 410, 30);
        car.fillOutlined(Color::hex(0x3A3A5A), kInk, 10);
        car.rect(0, 40, 2000, 40);
        car.fill(Color::hex(0x6A6A8A));
        for (int i = 0; i < 10; ++i) {
            // Windows of 140 px on a 200 px pitch start at x 30 and end at 1970. The margins of 30
            // px at both ends add up to the usual 60 px gap if two cars are set side by side.
            car.rect(i * 200 + 30, 140, 140, 80);
            car.fillOutlined(Color::hex(0x5FE3FF, 0.5), kInk, 5);
        }
        car.writePng(img(root, "shared", "nyc/car.png"));
    }
}

// ---- the dark school ------------------------------------------------------------------------
// One frame of the school gone wrong, in big pixels: a building whose two wings reach back from
// its front, a clock tower, windows lit from inside that flicker (some with eyes), an iron fence
// and dead trees in front and a paved yard running towards the viewer. Bands of the building
// slip sideways from frame to frame, as if the picture tore.
void evilSchoolFrame(Canvas& c, int f, int rim) {
    // Size of the scene without its rim: a 360 by 320 canvas with a rim of 20 gives 320 by 280.
    // The canvas has to be larger than twice the rim both ways. The layout below depends on these
    // two numbers, and what changes between frames depends on f alone.
    const int W = c.width() - 2 * rim, H = c.height() - 2 * rim;
    const double cx = W / 2.0;
    constexpr double kGround = 172; // the yard's far edge: the singers stand in front of it
    cairo_t* g = c.cr();
    // Sky over the whole canvas; the rest is drawn in the scene's own coordinates, and what
    // runs across the scene (horizon, yard, fence) carries on into the rim.
    SceneKit::sky(c, Color::hex(0x12001A), Color::hex(0x3A0A2A));
    cairo_save(g);
    // Puts the origin at the scene's corner, so the rim has coordinates below 0 and beyond W and
    // H. With a rim of 20, things that must fill the rim run from left = -20 to right = 340 and
    // down to bottom = 300.
    cairo_translate(g, rim, rim);
    const double left = -rim, right = W + rim, bottom = H + rim;
    // The canvas is a parameter because the helper serves both the separate building picture and,
    // later, the yard's path on the main canvas. Corners must be given in order round the shape.
    auto quad = [&](Canvas& k, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                    const Color& col) {
        const double pts[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
        k.polygon(pts, 4);
        k.fill(col);
    };
    const Color frameRed = Color::hex(0x8A3A4A), deep = Color::hex(0x0A0006), roof = Color::hex(0x1A0210);

    // A red moon, stars and drifting mist.
    Rng stars(77);
    for (int i = 0; i < 40; ++i) {
        c.rect(std::floor(stars.range(0, W)), std::floor(stars.range(0, 120)), 1, 1);
        // One star in five is bright in a frame, and the bright group shifts by one with each
        // frame. The positions do not move, as the generator starts from the same seed every time.
        c.fill(Color::hex(0xFFC8D8, (i + f) % 5 ? 0.45 : 0.9));
    }
    const double mx = std::round(W * 0.82), my = 40;
    c.glow(mx, my, 46, Color::hex(0xFF2A3A, 0.22));
    c.ellipse(mx, my, 20, 20);
    c.fill(Color::hex(0xC8102A));
    c.ellipse(mx - 6, my - 5, 5, 4);
    c.fill(Color::hex(0x9A0A20));
    c.ellipse(mx + 7, my + 6, 4, 3);
    c.fill(Color::hex(0x9A0A20));
    c.rect(mx - 20, my - 1, 40, 2);
    c.fill(Color::hex(0x3A0A2A, 0.8)); // a thin cloud across the moon
    // The treeline draws one height per 3 px column, counted from the rim's left edge. A different
    // rim width would therefore shift the whole pattern of trees along the horizon.
    Rng wood(78);
    for (double x = left; x < right; x += 3) {
        const double h = std::floor(6 + wood.range(0, 14));
        c.rect(x, kGround - h, 3, h);
        c.fill(Color::hex(0x1E0620));
    }

    // The building, drawn apart first so that its bands can be torn.
    Canvas b(W, H, true);
    // With a 320 px scene the front spans x 92 to 228 and the wings reach 46 px further on both
    // sides. Windows, roof, door and vine are all placed from these values, so the building can be
    // moved or widened here, though the window spacing is made for 136 px.
    const double L = cx - 68, R = cx + 68, top = 84, wing = 46;
    // Wings reaching back on both sides: the left in shadow, the right lit by the moon.
    quad(b, L, top, L - wing, top + 16, L - wing, kGround - 8, L, kGround, Color::hex(0x24040F));
    quad(b, R, top, R + wing, top + 16, R + wing, kGround - 8, R, kGround, Color::hex(0x3E0C20));
    quad(b, L + 2, top - 8, L - wing, top + 8, L - wing, top + 16, L + 2, top, roof);
    quad(b, R - 2, top - 8, R + wing, top + 8, R + wing, top + 16, R - 2, top, roof.lighter(0.08));
    for (int side = 0; side < 2; ++side)
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 2; ++row) {
                // Windows along a receding wall shrink and crowd towards its far end.
                const double t0 = 0.12 + col * 0.3, t1 = t0 + 0.16;
                const double s = side ? 1 : -1, base = side ? R : L;
                // xa is the window's end nearer the front and xb the one further back, on either
                // side of the building. In the left wing's first column t runs from 0.12 to 0.28,
                // so the window spans x 86.5 down to 79.1, and its height falls from 11.6 to 11.2.
                const double xa = base + s * wing * t0, xb = base + s * wing * t1;
                const double ya = top + 16 * t0 + 10 + row * 26 * (1 - 0.1 * t0);
                const double yb = top + 16 * t1 + 10 + row * 26 * (1 - 0.1 * t1);
                const double h = 12 * (1 - 0.25 * t0), hb = 12 * (1 - 0.25 * t1);
                quad(b, xa, ya - 1, xb, yb - 1, xb, yb + hb + 1, xa, ya + h + 1, frameRed.darker(side ? 0.2 : 0.45));
                // A window goes dark when the sum divides by 4, so it is out for one frame and
                // then lit for three, and the dark ones wander as f grows.
                const bool lit = (col + row + f + side) % 4 != 0;
                quad(b, xa + s, ya, xb, yb, xb, yb + hb, xa + s, ya + h,
                     lit ? Color::hex(0xB8202E).darker(side ? 0 : 0.3) : deep);
            }
    // The front, with brick courses, its roof and eaves.
    b.rect(L, top, R - L, kGround - top);
    b.fill(Color::hex(0x4A0C26));
    for (double y = top + 6; y < kGround; y += 6) {
        b.rect(L, y, R - L, 1);
        b.fill(Color::hex(0x3A0820));
    }
    b.rect(R - 2, top, 2, kGround - top);
    b.fill(Color::hex(0x6A1A36)); // moonlit corner
    b.rect(L, top, 2, kGround - top);
    b.fill(Color::hex(0x2A0616));
    b.rect(L - 4, top - 8, R - L + 8, 8);
    b.fill(roof);
    for (double x = L - 2; x < R + 4; x += 4) {
        b.rect(x, top - 7, 1, 6);
        b.fill(Color::hex(0x2E0A1E));
    }
    b.rect(L - 4, top - 9, R - L + 8, 1);
    b.fill(Color::hex(0x5A1A30));
    b.rect(L, top, R - L, 2);
    b.fill(Color::hex(0x1A0210)); // the eaves' shadow
    // The clock tower.
    const double tw = 16;
    b.rect(cx - tw, 44, 2 * tw, top - 44);
    b.fill(Color::hex(0x521030));
    b.rect(cx + tw - 2, 44, 2, top - 44);
    b.fill(Color::hex(0x7A2444));
    b.rect(cx - tw, 44, 2, top - 44);
    b.fill(Color::hex(0x2A0616));
    const double spire[6] = {cx - tw - 4, 46, cx + tw + 4, 46, cx, 16};
    b.polygon(spire, 3);
    b.fill(roof);
    // The right half of the spire is repainted lighter, because the moon stands to the right of
    // the tower.
    const double lit[6] = {cx, 16, cx + tw + 4, 46, cx + 6, 46};
    b.polygon(lit, 3);
    b.fill(roof.lighter(0.1));
    b.rect(cx, 8, 1, 9);
    b.fill(Color::hex(0x5A1A30));
    b.ellipse(cx, 62, 9, 9);
    b.fill(frameRed);
    b.ellipse(cx, 62, 7, 7);
    b.fill(Color::hex(0xC8A090));
    cairo_move_to(b.cr(), cx + 0.5, 62.5);
    cairo_line_to(b.cr(), cx + 0.5, 56.5);
    cairo_move_to(b.cr(), cx + 0.5, 62.5);
    // The tip of this hand moves by one pixel between even and odd frames, so the clock twitches
    // without telling the time.
    cairo_line_to(b.cr(), cx + 4.5 - (f % 2), 65.5);
    b.stroke(Color::hex(0x1A0008), 1);
    cairo_move_to(b.cr(), cx - 6.5, 57.5);
    cairo_line_to(b.cr(), cx - 2.5, 61.5);
    cairo_line_to(b.cr(), cx - 4.5, 64.5);
    cairo_line_to(b.cr(), cx - 0.5, 68.5);
    b.stroke(Color::hex(0x3A0A1A), 1); // a crack across the face
    // Front windows: three rows, the door in the middle of the lowest.
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 6; ++k) {
            // Six windows 21 px apart, with the right three pushed 2 px further out to balance the
            // row about the tower's axis. From the left edge they start at 9, 30, 51, 74, 95 and
            // 116.
            const double x = L + 9 + k * 21 + (k >= 3 ? 2 : 0), y = top + 10 + row * 26;
            // The door takes up 57 to 79 px from the left edge, so the two middle windows of the
            // lowest row would run into it.
            if (row == 2 && (k == 2 || k == 3)) continue;
            b.rect(x - 1, y - 1, 12, 14);
            b.fill(frameRed);
            b.rect(x, y, 10, 12);
            b.fill(deep);
            // Brightness level from 0 to 5, going up by one each frame and starting over at 0,
            // which leaves the window dark. In six frames every window passes through all the
            // levels, so the loop closes without a jump. Level 1 gives an opacity of 0.44 and
            // level 5 gives 1.
            const int glow = (k * 7 + row * 3 + f) % 6;
            if (glow) {
                b.rect(x, y + 3, 10, 9);
                b.fill(Color::hex(0xFF3A4A, 0.3 + 0.14 * glow));
            }
            b.rect(x + 4, y, 1, 12);
            b.fill(frameRed);
            b.rect(x, y + 5, 10, 1);
            b.fill(frameRed);
            b.rect(x - 2, y + 12, 14, 1);
            b.fill(Color::hex(0xA85060)); // the sill
            // Halving f as a whole number keeps a pair of eyes in place for two frames before it
            // moves on. In frames 0 and 1, for instance, the second window of the top row has
            // them.
            if ((k + row * 2 + f / 2) % 7 == 1) {
                b.rect(x + 1, y + 7, 2, 1);
                b.fill(Color::hex(0xFFE45C));
                b.rect(x + 6, y + 7, 2, 1);
                b.fill(Color::hex(0xFFE45C));
            }
        }
    // The door: an arch with a red glow inside.
    b.rect(cx - 11, top + 58, 22, kGround - top - 58);
    b.fill(frameRed);
    b.ellipse(cx, top + 58, 11, 7);
    b.fill(frameRed);
    // The dark opening repeats the frame's shape 2 px smaller at the sides and top, which leaves
    // the frame showing as a border. The glow rises from the doorstep and pulses over three
    // frames, twice in each loop of six.
    b.rect(cx - 9, top + 58, 18, kGround - top - 58);
    b.fill(deep);
    b.ellipse(cx, top + 58, 9, 5);
    b.fill(deep);
    b.rect(cx - 9, kGround - 10, 18, 10);
    b.fill(Color::hex(0xC8102A, 0.45 + 0.1 * (f % 3)));
    b.rect(cx, top + 54, 1, kGround - top - 54);
    b.fill(Color::hex(0x2A0616));
    // Cracks and a climbing vine.
    const double crack[][2] = {{L + 30, top}, {L + 33, top + 8}, {L + 29, top + 15}, {L + 34, top + 24}};
    // Joins the four points with three segments. The bound is written out, so a longer crack needs
    // a new limit as well as new points.
    for (int i = 0; i + 1 < 4; ++i) {
        cairo_move_to(b.cr(), crack[i][0] + 0.5, crack[i][1] + 0.5);
        cairo_line_to(b.cr(), crack[i + 1][0] + 0.5, crack[i + 1][1] + 0.5);
    }
    b.stroke(Color::hex(0x1A0210), 1);
    for (int i = 0; i < 30; ++i) {
        b.rect(L + 1 + std::round(2 * std::sin(i * 0.7)), kGround - 1 - i * 2, 2, 2);
        b.fill(Color::hex(0x1E2A12));
    }
    // Tear: the whole building sways by a pixel, and a few of its bands slip further.
    const double sway = (f % 3) - 1;
    for (int y = 0; y < H; y += 6) {
        const int band = y / 6;
        // One band in eleven slips by 2 px, and which ones changes with the frame. In frame 1 band
        // 6 is caught, as 6 * 5 + 3 = 33, and it moves right because 6 + 1 is odd; that is the
        // strip from y 36 to 41, across the spire.
        const double slip = (band * 5 + f * 3) % 11 == 0 ? ((band + f) % 2 ? 2 : -2) : 0;
        // Every strip needs its own save and restore. Clips only ever shrink, so without the
        // restore the second strip would be cut against the first and nothing more would appear.
        cairo_save(g);
        cairo_rectangle(g, 0, y, W, 6);
        cairo_clip(g);
        cairo_set_source_surface(g, b.surface(), sway + slip, 0);
        cairo_paint(g);
        cairo_restore(g);
    }

    // The yard: paving running towards the viewer, a path from the door, a faint red rim.
    c.verticalGradient(left, kGround, right - left, bottom - kGround, Color::hex(0x2A0E2A), Color::hex(0x0A040C));
    // The paving lines aim at a point 40 px above the horizon, so they are still apart where the
    // yard begins.
    const double vy = kGround - 40;
    for (int k = -9; k <= 9; ++k) {
        const double xb = cx + k * 40;
        // xb is where a line crosses the scene's lower edge, and similar triangles give its place
        // at the horizon: a spacing of 40 px shrinks to 40 * 40 / 148, about 10.8. The same ratio
        // taken at the rim's lower edge carries the line on straight instead of bending it there.
        const double xt = cx + (xb - cx) * (kGround - vy) / (H - vy);
        cairo_move_to(g, xt, kGround);
        cairo_line_to(g, cx + (xb - cx) * (bottom - vy) / (H - vy), bottom);
    }
    c.stroke(Color::hex(0x3A1030), 1);
    for (int k = 1; k < 7; ++k) {
        // The squared fraction crowds the cross lines near the horizon and spreads them towards
        // the viewer: the first lies 2 px below the horizon, the sixth 79.
        const double y = std::round(kGround + (H - kGround) * (k / 7.0) * (k / 7.0));
        c.rect(left, y, right - left, 1);
        c.fill(Color::hex(0x3A1030));
    }
    // Half the path's width at the lowest edge. It starts at 11, half of the door's frame, and
    // would be 64 at the scene's edge; with a rim of 20 it goes on to about 74 at the same slope.
    const double pathFoot = 11 + 53 * (bottom - kGround) / (H - kGround);
    quad(c, cx - 11, kGround, cx + 11, kGround, cx + pathFoot, bottom, cx - pathFoot, bottom, Color::hex(0x2E1024));
    cairo_move_to(g, cx - 11, kGround);
    cairo_line_to(g, cx - pathFoot, bottom);
    cairo_move_to(g, cx + 11, kGround);
    cairo_line_to(g, cx + pathFoot, bottom);
    c.stroke(Color::hex(0x5A1A3A), 1);
    c.rect(left, kGround, right - left, 1);
    c.fill(Color::hex(0xC8102A, 0.8));
    for (int s = 0; s < 3; ++s) {
        const double w = 24 + s * 8;
        c.rect(cx - w / 2, kGround + s * 2, w, 2);
        c.fill(Color::hex(0x4A1A30).lighter(0.05 * (2 - s)));
    }
    // Embers drifting over the yard.
    for (int k = 0; k < 20; ++k) {
        // Embers drift right by 5 px a frame and come back in at the left when they pass the
        // scene's width. The last term lifts each one by 0 to 3 px in turn, so they do not move as
        // one block.
        c.rect(std::fmod(k * 16 + f * 5, W), 200 + (k % 3) * 22 - (f + k) % 4, 2, 1);
        c.fill(Color::hex(0xFF4A5A, 0.6));
    }
    // An iron fence before the building, open in front of the door.
    for (int side = 0; side < 2; ++side) {
        // The fence stops 26 px short of the axis on both sides, which leaves 52 px open in front
        // of the 22 px door. Outwards it runs on into the rim.
        const double from = side ? cx + 26 : left, to = side ? right : cx - 26;
        c.rect(from, kGround - 10, to - from, 1);
        c.fill(deep);
        c.rect(from, kGround - 2, to - from, 1);
        c.fill(deep);
        for (double x = from + 2; x < to - 1; x += 6) {
            c.rect(x, kGround - 13, 1, 15);
            c.fill(deep);
            c.rect(x - 1, kGround - 12, 3, 1);
            c.fill(deep);
        }
    }
    // Dead trees at both sides.
    for (int side = 0; side < 2; ++side) {
        const double x = side ? W - 26 : 22, d = side ? -1 : 1;
        c.rect(x, 104, 4, kGround + 6 - 104);
        c.fill(deep);
        // Each row holds the start and the end of a branch. The x values are offsets from the
        // trunk, multiplied by d so that the right tree mirrors the left, while the y values are
        // heights in the scene.
        const double branches[][4] = {{2, 128, -14, 108}, {-14, 108, -20, 94}, {2, 118, 16, 100},
                                      {16, 100, 18, 86},  {2, 108, 6, 90},     {-6, 116, -10, 104}};
        for (const auto& br : branches) {
            cairo_move_to(g, x + d * br[0] + 0.5, br[1] + 0.5);
            cairo_line_to(g, x + d * br[2] + 0.5, br[3] + 0.5);
        }
        c.stroke(deep, 2);
    }
    // Takes back the shift by the rim, so the caller gets the canvas with its own coordinates
    // again.
    cairo_restore(g);
}

// ---- the pixel school ------------------------------------------------------------------------------
void school(const std::string& root) {
    // Every layer is blown up to the sky's width x 6: 256 x 210 pixels is about 1536 x 1260.
    const int W = 256, H = 210;
    {
        Canvas sky(W, H, true);
        SceneKit::sky(sky, Color::hex(0x8AD8FF), Color::hex(0xFFD8F0));
        for (int i = 0; i < 5; ++i) {
            sky.ellipse(30 + i * 55, 30 + (i % 2) * 15, 16, 6);
            sky.fill(Color::hex(0xFFFFFF));
        }
        sky.writePng(img(root, "week6", "weeb/weebSky.png"));
    }
    {
        Canvas s(W, H, true);
        // Roof, clock, windows and door are all measured from this height, so the whole school can
        // be raised or lowered here. The street is a separate picture and does not follow.
        const int top = 20;
        s.rect(40, top + 22, 176, 78);
        s.fill(Color::hex(0xF4E8D8));
        s.rect(40, top + 18, 176, 6);
        s.fill(Color::hex(0x8A4A4A));
        double roof[6] = {110, top, 88, top + 18.0, 132, top + 18.0};
        s.polygon(roof, 3);
        s.fill(Color::hex(0x8A4A4A));
        s.ellipse(110, top + 10, 5, 5);
        s.fill(Color::hex(0xFFFFFF));
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 10; ++k) {
                s.rect(48 + k * 17, top + 30 + r * 22, 10, 13);
                s.fill(Color::hex(0x6AB8E8));
            }
        s.rect(98, top + 78, 24, 22);
        s.fill(Color::hex(0x6A4A3A));
        s.writePng(img(root, "week6", "weeb/weebSchool.png"));
    }
    {
        Canvas st(W, H, true);
        st.rect(0, 118, W, H - 118);
        st.fill(Color::hex(0x9A9AA8));
        st.rect(0, 114, W, 5);
        st.fill(Color::hex(0xD8D8E0));
        for (int k = 0; k < 8; ++k) {
            st.rect(k * 34 + 6, 168, 18, 2);
            st.fill(Color::hex(0xF4F4F4));
        }
        st.writePng(img(root, "week6", "weeb/weebStreet.png"));
    }
    {
        Canvas tb(W, 130, true);
        // Bushes 44 px wide every 32 px overlap into an unbroken hedge, and the solid strip added
        // below hides their lower halves.
        for (int k = 0; k < 9; ++k) {
            tb.ellipse(k * 32, 100, 22, 16);
            tb.fill(Color::hex(0x4AA84A).mix(Color::hex(0x2A6A3A), (k % 2) * 0.5));
        }
        tb.rect(0, 100, W, 30);
        tb.fill(Color::hex(0x2A6A3A));
        tb.writePng(img(root, "week6", "weeb/weebTreesBack.png"));
    }
    {
        // The only atlas here that is made with false and written by writePacker; the others use
        // the default and writeSparrow.
        AtlasBuilder trees(false);
        for (int f = 0; f < 19; ++f) {
            Canvas t(W, 256, true);
            // Nineteen frames make exactly one turn of the sine, so the frame after the last would
            // equal the first and the loop has no jump. Only the crowns move, by up to 3 px, and
            // they hide the top of the standing trunks.
            const double sway = std::sin(f * 2 * M_PI / 19) * 3;
            for (int s = 0; s < 2; ++s) {
                const double x = s ? 220 : 36;
                t.rect(x - 4, 150, 8, 106);
                t.fill(Color::hex(0x6A4A2A));
                t.ellipse(x + sway, 130, 34, 40);
                t.fill(Color::hex(0xFF9AC8));
                t.ellipse(x + sway - 10, 118, 18, 16);
                t.fill(Color::hex(0xFFC8E0));
            }
            trees.add(AtlasBuilder::frameName("trees_", f), t);
        }
        const std::string base = img(root, "week6", "weeb/weebTrees");
        trees.writePacker(base);
    }
    {
        AtlasBuilder petals;
        for (int f = 0; f < 12; ++f) {
            Canvas p(W, H, true);
            // Starting from the same seed in every frame gives the same 36 petals, so that they
            // appear to fall rather than to be scattered anew.
            Rng r(91);
            for (int i = 0; i < 36; ++i) {
                // Each frame moves a petal 3 px right and 4 px down, and the remainder brings it
                // back in at the opposite edge: one at x 250 is at (250 + 9) % 256 = 3 after three
                // frames.
                const double x = std::fmod(r.range(0, W) + f * 3, W), y = std::fmod(r.range(0, H) + f * 4, H);
                p.rect(std::round(x), std::round(y), 2, 1);
                p.fill(Color::hex(0xFFB8D8));
            }
            petals.add(AtlasBuilder::frameName("PETALS ALL", f), p);
        }
        const std::string base = img(root, "week6", "weeb/petals");
        petals.writeSparrow(base);
    }
    {
        // The girls stand on a low brick wall in front of the school. Placed where the song screen
        // puts them (and blown up six times), their feet are at world y 472 and the wall's foot
        // at 664, down on the lawn behind the hedge; they share the hedge's scroll, so the wall
        // stays on its lawn whatever the camera does, and its foot stays near the pavement's top
        // line from the opponent's sections down to the player's.
        constexpr int kFeet = 47, kWallFoot = 79;
        auto wall = [](Canvas& c) {
            // The coping starts one pixel above the line where the girls' feet are placed, so
            // their soles overlap the stone and do not float above it.
            const int w = c.width(), top = kFeet - 1;
            const Color mortar = Color::hex(0x8A5A4A), ink = Color::hex(0x4A2E2A);
            c.rect(1, top + 3, w - 2, kWallFoot - top - 3);
            c.fill(mortar);
            for (int row = 0, y = top + 4; y < kWallFoot - 2; y += 5, ++row)
                for (int x = 2 - (row % 2) * 6; x < w - 2; x += 12) {
                    // Odd rows start at x -4 to shift the joints by half a brick. Clamping cuts
                    // the bricks to the wall's inner width: the first one in such a row runs from
                    // 2 to 7 instead of from -4.
                    const int x0 = std::max(x, 2), x1 = std::min(x + 11, w - 2);
                    c.rect(x0, y, x1 - x0, 4);
                    c.fill(Color::hex((x / 12 + row) % 3 ? 0xC8704A : 0xB8603E));
                    c.rect(x0, y, x1 - x0, 1);
                    c.fill(Color::hex(0xD88A5E));
                }
            // The foot in the grass, the sides, and the stone coping the girls stand on.
            c.rect(1, kWallFoot - 2, w - 2, 2);
            c.fill(Color::hex(0x3A7A3A));
            for (int x = 3; x < w - 3; x += 7) {
                c.rect(x, kWallFoot - 3, 1, 1);
                c.fill(Color::hex(0x4AA84A));
            }
            c.rect(1, top + 3, 1, kWallFoot - top - 3);
            c.fill(ink);
            c.rect(w - 2, top + 3, 1, kWallFoot - top - 3);
            c.fill(ink);
            // The coping spans the full width while the wall below is 1 px narrower on both sides,
            // so the stone juts out over the bricks.
            c.rect(0, top, w, 3);
            c.fill(Color::hex(0xE8E0D0));
            c.rect(0, top, w, 1);
            c.fill(Color::hex(0xFFFFFF));
            c.rect(0, top + 3, w, 1);
            c.fill(ink);
            c.rect(1, top + 4, w - 2, 1);
            c.fill(Color::hex(0x6A4A3A));
        };
        AtlasBuilder girls;
        Figure g = Cast::girlfriend();
        g.mic = false;
        const uint32_t hair[3] = {0x8A4A2A, 0x2A2A4A, 0xE8C84A};
        for (int scared = 0; scared < 2; ++scared)
            for (int f = 0; f < 30; ++f) {
                Canvas c(100, kWallFoot, true);
                wall(c);
                for (int k = 0; k < 3; ++k) {
                    // A fresh copy for every girl, so hair, top and direction set for one do not
                    // carry over to the next.
                    Figure m = g;
                    m.hairColor = Color::hex(hair[k]);
                    m.top = Color::hex(k == 1 ? 0x2B3A7A : 0xF4F4F4);
                    m.hair = k == 2 ? HairStyle::Bob : HairStyle::Long;
                    m.facing = k == 2 ? -1 : 1;
                    Pose p = Choreography::pose(scared ? Action::Scared : Action::Dance, f, 31, m.facing);
                    // Without the sideways shake the frightened girls keep their places 32 px
                    // apart on the wall. The rest of the pose still changes from frame to frame.
                    if (scared) p.shakeX = 0;
                    FigurePainter::draw(c, std::round(18 + k * 32), kFeet, 0.105, m, p);
                }
                girls.add(AtlasBuilder::frameName(scared ? "BG fangirls dissuaded" : "BG girls group", f), c);
            }
        girls.writeSparrow(img(root, "week6", "weeb/bgFreaks"));
    }
    {
        AtlasBuilder evil;
        for (int f = 0; f < 6; ++f) {
            // The scene is drawn 320 x 280 with a 20 px rim of sky and ground all round, so it
            // still fills the view where the player's sections look past its right and lower edges.
            Canvas c(360, 320, true);
            // The rim passed here has to match the canvas: 360 by 320 less 20 px on every side
            // leaves the 320 by 280 scene.
            evilSchoolFrame(c, f, 20);
            evil.add(AtlasBuilder::frameName("background 2", f), c);
        }
        evil.writeSparrow(img(root, "week6", "weeb/animatedEvilSchool"));
    }
}

} // namespace

// The scene functions are hidden in the unnamed namespace, so a new one can be reached from
// elsewhere only once it is listed here. The helper for the dark school is missing from the list
// because school calls it for each frame. Nothing is painted until a caller runs an entry with the
// output root, and the entries do not depend on each other's order.
std::vector<StageArt::Writer> StageArt::writers() {
    return {stage, dojo, halloween, philly, limo, mall, market, nyc, school};
}

} // namespace assetgen
