/*
 * Draws a singer, whole or as a head alone, by turning a Figure and a Pose into cairo paths. Both
 * entry points first blend the figure's mood into the pose, then open a cairo group and scale it
 * so that all part painters work in design units with +x toward the facing side and y growing
 * downward. For a whole figure, layout places the joints and the parts are then painted from back
 * to front, each covering the seams of the one before. The parts share cairo's single current
 * path, so each painter must use up its path before the next one starts. At the end finish tints
 * the group and lays it on the canvas as one picture.
 */
#include "graphics/FigurePainter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Serves both as a point and as an offset. With y growing downward, anything above the ground line
// has a negative y.
struct P {
    double x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
P dirOf(double angle) { return {std::sin(angle), std::cos(angle)}; } // 0 points down, pi/2 forward

// Everything one drawing needs: canvas, figure, pose, ink and the outline width in units.
struct Ctx {
    // The references are borrowed: p is the mood-adjusted copy held by draw or drawHead, so a
    // context must not outlive that call.
    Canvas& c;
    const Figure& f;
    const Pose& p;
    FigurePainter::Ink ink;
    double lw;
    cairo_t* cr() const { return c.cr(); }
    // Line art drops the figure's own colours: front parts turn white and back parts light grey,
    // which keeps overlapping limbs apart. In colour, back parts are darkened by 0.18 instead.
    Color col(const Color& k, bool back = false) const {
        if (ink == FigurePainter::Ink::LineArt) return back ? Color::hex(0xDADADA) : Color::hex(0xFFFFFF);
        return back ? k.darker(0.18) : k;
    }
    Color line() const { return ink == FigurePainter::Ink::LineArt ? Color::hex(0x000000) : f.line; }
    // Fills the current path over its outline, then lays a cel shadow over the side away from
    // the light (the back of the figure).
    void fillInk(const Color& k, bool back = false) const {
        cairo_t* g = cr();
        double x0, y0, x1, y1;
        // The box has to be measured while the path still exists, because the fill or the clip
        // below consumes it.
        cairo_path_extents(g, &x0, &y0, &x1, &y1);
        c.setColor(line());
        // A stroke is centred on its path and the fill then covers the inner half, so doubling the
        // width leaves lw visible outside the shape.
        cairo_set_line_width(g, lw * 2);
        cairo_stroke_preserve(g);
        const Color fill = col(k, back);
        c.setColor(fill);
        // Line art stays flat. cairo_fill clears the path here, as cairo_clip does on the coloured
        // route, so both leave an empty path for the next part.
        if (ink == FigurePainter::Ink::LineArt) {
            cairo_fill(g);
            return;
        }
        cairo_fill_preserve(g);
        cairo_save(g);
        cairo_clip(g);
        // The gradient runs from the top front corner of the box to the bottom back corner. These
        // are local coordinates, so a mirrored figure keeps its shadow on its own back.
        cairo_pattern_t* p = cairo_pattern_create_linear(x1, y0, x0, y1);
        const Color dark = fill.darker(0.35);
        cairo_pattern_add_color_stop_rgba(p, 0.0, dark.r, dark.g, dark.b, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.6, dark.r, dark.g, dark.b, 0);
        // The jump from 0 to 0.45 alpha between stops 0.60 and 0.61 gives the hard cel edge; a
        // wider gap would blur it into a soft shade.
        cairo_pattern_add_color_stop_rgba(p, 0.61, dark.r, dark.g, dark.b, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1.0, dark.r, dark.g, dark.b, 0.55);
        cairo_set_source(g, p);
        cairo_paint(g);
        cairo_pattern_destroy(p);
        cairo_restore(g);
    }
    // A thick limb: outline stroke, then the colour stroke on the same path.
    void limb(const P* pts, int n, double width, const Color& k, bool back = false) const {
        cairo_t* g = cr();
        cairo_move_to(g, pts[0].x, pts[0].y);
        for (int i = 1; i < n; ++i) cairo_line_to(g, pts[i].x, pts[i].y);
        c.strokeOutlined(col(k, back), width, line(), width + lw * 2);
    }
};

// Sizes and joints of one posed figure, in design units around the ground point between the feet
// at (0, 0). The head point is the centre of the head, not its top. The painters only read it, so
// parts that meet at a joint agree on where it is.
struct Layout {
    double H, torsoW, torsoLen, armLen, legW, armW;
    P hip, shoulder, head, frontShoulder, backShoulder;
    double lean;
};

// Builds the joints upward from the hip: hip, shoulder, head, then both arm roots across the
// chest. For the default slim figure of 380 units at rest, the hip lies at -152, the shoulder at
// -258.4 and the head centre at about -311.8. A round head then ends near -371, close to the
// nominal height.
Layout layout(const Figure& f, const Pose& p) {
    Layout L{};
    L.H = f.height * (1 + 0.08 * p.stretch);
    const double H = L.H;
    // There is no default case: a new body shape without its own entry would keep the zeros from
    // L{} and lose its torso and arms.
    switch (f.body) {
    case BodyShape::Slim:
        L.torsoW = 0.28 * H;
        L.torsoLen = 0.28 * H;
        L.armLen = 0.34 * H;
        break;
    case BodyShape::Broad:
        L.torsoW = 0.38 * H;
        L.torsoLen = 0.30 * H;
        L.armLen = 0.36 * H;
        break;
    case BodyShape::Dress:
        L.torsoW = 0.25 * H;
        L.torsoLen = 0.26 * H;
        L.armLen = 0.32 * H;
        break;
    case BodyShape::Lanky:
        L.torsoW = 0.22 * H;
        L.torsoLen = 0.30 * H;
        L.armLen = 0.46 * H;
        break;
    case BodyShape::Blob:
        L.torsoW = 0.46 * H;
        L.torsoLen = 0.32 * H;
        L.armLen = 0.30 * H;
        break;
    }
    // H already carries the stretch, so at stretch 1 the torso is 8 percent longer but only 1.08 *
    // 0.95 = 1.026 times as wide, which makes it slimmer in proportion.
    L.torsoW *= (1 - 0.05 * p.stretch);
    L.legW = (f.body == BodyShape::Dress ? 0.06 : f.body == BodyShape::Lanky ? 0.07 : 0.1) * H;
    L.armW = (f.body == BodyShape::Lanky ? 0.06 : 0.08) * H;
    const double legLen = 0.40 * H;
    // Bending and kneeling multiply. Alone, a full knee bend lowers the hip from 0.40 H to 0.28 H
    // and a full kneel to 0.232 H.
    const double hipHeight = legLen * (1 - 0.3 * p.kneeBend) * (1 - 0.42 * p.kneel);
    L.lean = p.lean;
    // Bob and shake enter here and reach everything hung on the hip. The feet are placed
    // separately, so they stay on the ground while the body bobs.
    L.hip = {p.shakeX, -hipHeight + p.bob};
    L.shoulder = L.hip + P{std::sin(p.lean), -std::cos(p.lean)} * L.torsoLen;
    const double neck = p.lean + p.headTilt;
    // The head radius does not follow the stretch, so the head keeps its size. The factor 0.92
    // sinks it a little into the shoulders, which hides the missing neck.
    L.head = L.shoulder + P{std::sin(neck), -std::cos(neck)} * (f.headRadius * 0.92);
    const P across{std::cos(p.lean), std::sin(p.lean)};
    // The arm roots lie along the chest line, turned with the lean, so leaning forward lowers the
    // front shoulder and raises the back one.
    L.frontShoulder = L.shoulder + across * (0.32 * L.torsoW) + P{0, 0.03 * H};
    L.backShoulder = L.shoulder + across * (-0.32 * L.torsoW) + P{0, 0.03 * H};
    return L;
}

// Side is +1 for the front leg and -1 for the back one, and it also decides which leg is darkened.
// Both knees and both shoes point forward whatever the side, since the head is seen partly from
// the side too.
void drawLeg(const Ctx& k, const Layout& L, double side) {
    const Figure& f = k.f;
    const Pose& p = k.p;
    const double H = L.H;
    const P hip = L.hip + P{side * 0.2 * L.torsoW, 0};
    // Feet take only 30 percent of the shake, so the body trembles over nearly planted feet. Y
    // stays 0 whatever the pose.
    const P foot{p.shakeX * 0.3 + side * (0.16 * L.torsoW + p.legSpread * (side > 0 ? 0.14 : 0.1) * H), 0};
    P knee = (hip + foot) * 0.5 + P{(0.07 * p.kneeBend + 0.16 * p.kneel) * H * (side > 0 ? 1 : 0.6), 0};
    // Blends the knee from its place between hip and foot to 0.03 H above the ground: kneel 0
    // leaves it alone, kneel 1 sets exactly -0.03 H.
    knee.y = knee.y + (-0.03 * H - knee.y) * p.kneel;
    const bool back = side < 0;
    const Color legColor = f.body == BodyShape::Dress ? f.skin : f.bottom;
    // The leg ends at the height of the shoe's centre, so the shoe painted next hides the end of
    // the stroke.
    P pts[3] = {hip, knee, foot + P{0, -0.035 * H}};
    k.limb(pts, 3, L.legW, legColor, back);
    k.c.ellipse(foot.x + 0.05 * H, foot.y - 0.035 * H, 0.095 * H, 0.045 * H);
    k.fillInk(f.shoes, back);
}

// A wavering ghost tail where the legs would be.
void drawTail(const Ctx& k, const Layout& L) {
    cairo_t* g = k.cr();
    const double H = L.H, w = L.torsoW;
    const P hip = L.hip;
    cairo_move_to(g, hip.x - w * 0.5, hip.y - 0.05 * H);
    cairo_curve_to(g, hip.x - w * 0.55, hip.y + 0.15 * H, hip.x - w * 0.2, hip.y + 0.25 * H, hip.x - w * 0.5,
                   hip.y + 0.36 * H);
    cairo_curve_to(g, hip.x - w * 0.1, hip.y + 0.3 * H, hip.x + w * 0.1, hip.y + 0.34 * H, hip.x + w * 0.15,
                   hip.y + 0.28 * H);
    cairo_curve_to(g, hip.x + w * 0.4, hip.y + 0.2 * H, hip.x + w * 0.55, hip.y + 0.1 * H, hip.x + w * 0.5,
                   hip.y - 0.05 * H);
    cairo_close_path(g);
    k.fillInk(k.f.bottom);
}

void drawMic(const Ctx& k, P hand, double angle, double H) {
    cairo_t* g = k.cr();
    cairo_save(g);
    cairo_translate(g, hand.x, hand.y);
    // This turn makes local up point along the forearm, away from the elbow. With the arm hanging
    // down, angle 0 gives half a turn, so the microphone's head points at the ground and its
    // handle runs back up toward the elbow.
    cairo_rotate(g, -angle + M_PI);
    k.c.roundRect(-0.018 * H, -0.02 * H, 0.036 * H, 0.11 * H, 0.01 * H);
    k.c.fillOutlined(k.ink == FigurePainter::Ink::LineArt ? Color::hex(0x333333) : Color::hex(0x2E2E3A), k.line(),
                     k.lw * 2);
    k.c.ellipse(0, -0.04 * H, 0.034 * H, 0.034 * H);
    k.c.fillOutlined(k.ink == FigurePainter::Ink::LineArt ? Color::hex(0xBBBBBB) : Color::hex(0x9AA0B0), k.line(),
                     k.lw * 2);
    cairo_restore(g);
}

void drawArm(const Ctx& k, const Layout& L, bool front) {
    const Figure& f = k.f;
    const Pose& p = k.p;
    const double a = (front ? p.frontArm : p.backArm) + L.lean;
    const double e = front ? p.frontElbow : p.backElbow;
    const P s = front ? L.frontShoulder : L.backShoulder;
    const P elbow = s + dirOf(a) * (L.armLen * 0.5);
    const P hand = elbow + dirOf(a + e) * (L.armLen * 0.48);
    P upper[2] = {s, elbow};
    P lower[2] = {elbow, hand};
    const bool back = !front;
    k.limb(upper, 2, L.armW * 1.1, f.top, back);
    k.limb(lower, 2, L.armW * 0.9, f.body == BodyShape::Blob ? f.top : f.skin, back);
    // The microphone goes between forearm and hand, so the hand painted next covers the handle and
    // seems to grip it.
    if (front && f.mic) drawMic(k, hand, a + e, L.H);
    k.c.ellipse(hand.x, hand.y, 0.052 * L.H, 0.052 * L.H);
    k.fillInk(f.body == BodyShape::Blob ? f.top : f.skin, back);
}

void drawTorso(const Ctx& k, const Layout& L) {
    const Figure& f = k.f;
    cairo_t* g = k.cr();
    const double H = L.H;
    cairo_save(g);
    cairo_translate(g, L.hip.x, L.hip.y);
    // After this turn the local point (0, -len) is exactly the shoulder that layout computed with
    // the same lean. Changing the angle in one place only would tear the arms and head off the
    // body.
    cairo_rotate(g, L.lean);
    const double w = L.torsoW, len = L.torsoLen;
    if (f.body == BodyShape::Blob) {
        k.c.ellipse(0, -len * 0.45, w * 0.62, len * 0.68);
        k.fillInk(f.top);
        // The belly patch has no outline and sits slightly forward, which turns the plain oval
        // toward the facing side.
        k.c.ellipse(w * 0.12, -len * 0.35, w * 0.36, len * 0.42);
        k.c.fill(k.col(f.top).lighter(0.25));
    } else {
        // Tapered body: narrower at the waist, rounded shoulders.
        cairo_move_to(g, -w * 0.42, 0.03 * H);
        cairo_curve_to(g, -w * 0.5, -len * 0.4, -w * 0.62, -len * 0.8, -w * 0.45, -len - 0.02 * H);
        cairo_curve_to(g, -w * 0.2, -len - 0.06 * H, w * 0.2, -len - 0.06 * H, w * 0.45, -len - 0.02 * H);
        cairo_curve_to(g, w * 0.62, -len * 0.8, w * 0.5, -len * 0.4, w * 0.42, 0.03 * H);
        cairo_close_path(g);
        k.fillInk(f.top);
        // Belt or waist band, and a collar accent.
        k.c.rect(-w * 0.44, -0.02 * H, w * 0.88, 0.035 * H);
        k.c.fill(k.col(f.bottom).darker(0.2));
        double collar[6] = {-w * 0.16, -len - 0.02 * H, w * 0.16, -len - 0.02 * H, w * 0.02, -len + 0.07 * H};
        k.c.polygon(collar, 3);
        k.fillInk(f.accent);
        // The skirt comes after the belt and covers it. Its sides end 0.2 H below the hip, halfway
        // down a straight leg, and it hides the upper legs because those were painted earlier.
        if (f.body == BodyShape::Dress) {
            cairo_move_to(g, -w * 0.46, -0.03 * H);
            cairo_curve_to(g, -w * 0.7, 0.08 * H, -w * 0.95, 0.15 * H, -w * 1.0, 0.2 * H);
            cairo_curve_to(g, -w * 0.3, 0.23 * H, w * 0.3, 0.23 * H, w * 1.0, 0.2 * H);
            cairo_curve_to(g, w * 0.95, 0.15 * H, w * 0.7, 0.08 * H, w * 0.46, -0.03 * H);
            cairo_close_path(g);
            k.fillInk(f.top);
            cairo_move_to(g, -w * 0.9, 0.185 * H);
            cairo_curve_to(g, -w * 0.3, 0.21 * H, w * 0.3, 0.21 * H, w * 0.9, 0.185 * H);
            k.c.stroke(k.col(f.accent), 0.018 * H);
        }
    }
    cairo_restore(g);
}

// R is the head radius and size a factor for this one eye. Closed, happy and dead eyes are only
// lines and return early; the other looks share the eyeball below.
void drawEye(const Ctx& k, double x, double y, double R, double size) {
    const Pose& p = k.p;
    cairo_t* g = k.cr();
    const double rx = 0.16 * R * size, ry = 0.21 * R * size;
    const Color dark = k.ink == FigurePainter::Ink::LineArt ? Color::hex(0) : k.f.eyes;
    switch (p.eyes) {
    case EyeLook::Closed:
    case EyeLook::Happy: {
        // With y growing downward, +1 makes the lid sag for a closed eye and -1 arches it for a
        // happy one.
        const double dir = p.eyes == EyeLook::Happy ? -1 : 1;
        cairo_move_to(g, x - rx, y);
        cairo_curve_to(g, x - rx * 0.5, y + dir * ry * 0.8, x + rx * 0.5, y + dir * ry * 0.8, x + rx, y);
        k.c.stroke(dark, std::max(k.lw * 1.3, 0.05 * R));
        return;
    }
    case EyeLook::Dead:
        cairo_move_to(g, x - rx, y - ry * 0.7);
        cairo_line_to(g, x + rx, y + ry * 0.7);
        cairo_move_to(g, x + rx, y - ry * 0.7);
        cairo_line_to(g, x - rx, y + ry * 0.7);
        k.c.stroke(dark, std::max(k.lw * 1.3, 0.05 * R));
        return;
    default:
        break;
    }
    const double grow = p.eyes == EyeLook::Wide ? 1.25 : 1.0;
    k.c.ellipse(x, y, rx * grow, ry * grow);
    k.c.fillOutlined(p.eyes == EyeLook::Glow ? Color::hex(0xFFF6A0) : Color::hex(0xFFFFFF), k.line(), k.lw * 1.4);
    if (p.eyes != EyeLook::Glow) {
        // Wide eyes pair a larger white with a smaller pupil, 0.055 instead of 0.085, and the
        // contrast gives the startled look.
        const double pr = (p.eyes == EyeLook::Wide ? 0.055 : 0.085) * R * size;
        // At full look the pupil's centre moves 0.45 of the eye's half width. The highlight below
        // repeats this offset, so change both together.
        k.c.ellipse(x + p.look * rx * 0.45, y + p.lookUp * ry * 0.4, pr, pr * 1.2);
        k.c.fill(dark);
        k.c.ellipse(x + p.look * rx * 0.45 - pr * 0.3, y + p.lookUp * ry * 0.4 - pr * 0.4, pr * 0.35, pr * 0.35);
        k.c.fill(Color::hex(0xFFFFFF));
    }
    // The skin-coloured lid must come after the pupil to cut it off. It covers the eye from above
    // its top down to 0.3 ry over the centre, where the line marks the lid's edge.
    if (p.eyes == EyeLook::Squint) {
        k.c.rect(x - rx * 1.3, y - ry * 1.3, rx * 2.6, ry * 1.0);
        k.c.fill(k.col(k.f.skin));
        cairo_move_to(g, x - rx * 1.1, y - ry * 0.3);
        cairo_line_to(g, x + rx * 1.1, y - ry * 0.3);
        k.c.stroke(k.line(), k.lw * 1.2);
    }
}

void drawMouth(const Ctx& k, double x, double y, double R) {
    const Pose& p = k.p;
    cairo_t* g = k.cr();
    // Up to 0.05 the mouth counts as closed and only smile shapes it; above that smile has no
    // effect. The opening grows from about 0.16 R by 0.06 R in half width and half height to 0.24
    // R by 0.29 R.
    if (p.mouth > 0.05) {
        const double w = (0.16 + 0.08 * p.mouth) * R, h = (0.05 + 0.24 * p.mouth) * R;
        k.c.ellipse(x, y + h * 0.3, w, h);
        k.c.fillOutlined(k.ink == FigurePainter::Ink::LineArt ? Color::hex(0x222222) : Color::hex(0x5A1424), k.line(),
                         k.lw * 1.4);
        // The tongue's lower edge meets the mouth's: both lie at y + 1.3 h, so it never hangs out
        // below.
        k.c.ellipse(x, y + h * 0.9, w * 0.6, h * 0.4);
        k.c.fill(k.ink == FigurePainter::Ink::LineArt ? Color::hex(0x888888) : Color::hex(0xE86A7A));
        if (k.f.teeth) {
            cairo_move_to(g, x - w, y + h * 0.1 - h * 0.3);
            // Seven points from corner to corner dip at i = 1, 3 and 5, giving three teeth that
            // scale with the opening.
            for (int i = 0; i <= 6; ++i) cairo_line_to(g, x - w + i * w / 3, y - h * 0.3 + ((i % 2) ? h * 0.5 : 0));
            cairo_close_path(g);
            k.c.fill(Color::hex(0xFFFFFF));
        }
    } else {
        cairo_move_to(g, x - 0.16 * R, y);
        // Both control points move down for a positive smile, so the middle sags below the corners
        // into a grin; a negative value arches it into a frown.
        cairo_curve_to(g, x - 0.05 * R, y + p.smile * 0.12 * R, x + 0.08 * R, y + p.smile * 0.12 * R, x + 0.18 * R,
                       y - 0.01 * R);
        k.c.stroke(k.line(), std::max(k.lw * 1.2, 0.04 * R));
    }
}

void drawBrows(const Ctx& k, double x, double y, double R) {
    const double b = k.p.brow * 0.08 * R;
    const double mid = x + 0.2 * R;
    cairo_t* g = k.cr();
    for (double ex : {x, x + 0.4 * R}) {
        const double inner = ex < mid ? 1 : -1; // which end faces the other eye
        const double x0 = ex - 0.13 * R, x1 = ex + 0.13 * R;
        // A positive brow lowers the inner ends and lifts the outer ones, which reads as anger,
        // while a negative one does the reverse. At brow 1 each end moves 0.08 R, so the ends
        // differ by 0.16 R.
        const double y0 = y + (inner > 0 ? -b : b), y1 = y + (inner > 0 ? b : -b);
        cairo_move_to(g, x0, y0);
        cairo_line_to(g, x1, y1);
    }
    k.c.stroke(k.ink == FigurePainter::Ink::LineArt ? Color::hex(0) : k.f.hairColor.darker(0.45),
               std::max(k.lw * 1.4, 0.055 * R));
}

// Hair that must lie behind the skull, so it is painted before the head shape. Wind shifts points
// toward -x, the back, and moves loose ends furthest. Styles without a case have nothing behind
// the head.
void hairBack(const Ctx& k, double R) {
    const Figure& f = k.f;
    const double w = k.p.hairWind;
    cairo_t* g = k.cr();
    switch (f.hair) {
    case HairStyle::Long:
        cairo_move_to(g, 0.6 * R, -0.9 * R);
        cairo_curve_to(g, -0.2 * R, -1.5 * R, -1.4 * R, -0.8 * R, -1.15 * R - w * 0.9 * R, 0.6 * R);
        cairo_curve_to(g, -1.1 * R - w * 1.4 * R, 1.4 * R, -0.9 * R - w * 1.6 * R, 2.0 * R - w * 0.5 * R,
                       -0.4 * R - w * 1.6 * R, 2.1 * R - w * 0.6 * R);
        cairo_curve_to(g, -0.1 * R - w * R, 1.5 * R, 0.4 * R, 1.2 * R, 0.5 * R, 0.6 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor, true);
        break;
    case HairStyle::Quills:
        for (int i = 0; i < 7; ++i) {
            // Angle 0 points up and negative values turn backward, so the seven quills fan from
            // -0.3 to -2.58 radians, from near the crown to low on the back. The middle one is
            // longest at 1.75 R, the outer ones 1.51 R.
            const double a = -0.3 - i * 0.38 - w * 0.3;
            const double len = (1.75 - 0.08 * std::abs(i - 3)) * R;
            const P base1{std::sin(a - 0.28) * R * 0.8, -std::cos(a - 0.28) * R * 0.8};
            const P base2{std::sin(a + 0.28) * R * 0.8, -std::cos(a + 0.28) * R * 0.8};
            const P tip{std::sin(a) * len, -std::cos(a) * len};
            double pts[6] = {base1.x, base1.y, tip.x, tip.y, base2.x, base2.y};
            k.c.polygon(pts, 3);
            k.fillInk(i % 2 ? f.hairColor : f.hairColor.darker(0.15));
            // Moving both base corners 70 percent of the way to the tip cuts off the outer 30
            // percent of the quill, which is then coloured without a new outline.
            double tipPts[6] = {tip.x,
                                tip.y,
                                base1.x * 0.3 + tip.x * 0.7,
                                base1.y * 0.3 + tip.y * 0.7,
                                base2.x * 0.3 + tip.x * 0.7,
                                base2.y * 0.3 + tip.y * 0.7};
            k.c.polygon(tipPts, 3);
            k.c.fill(k.col(f.accent));
        }
        break;
    case HairStyle::Curly:
        for (int i = 0; i < 9; ++i) {
            // Nine puffs run from -1.9 to 1.46 radians, from low on the back over the crown to the
            // front.
            const double a = -1.9 + i * 0.42;
            k.c.ellipse(std::sin(a) * R * 0.95 - w * 0.4 * R, -std::cos(a) * R * 0.95 + 0.1 * R, 0.42 * R, 0.42 * R);
            k.fillInk(f.hairColor, true);
        }
        break;
    case HairStyle::Bob:
        cairo_move_to(g, 0.7 * R, -0.7 * R);
        cairo_curve_to(g, 0.2 * R, -1.5 * R, -1.5 * R, -1.2 * R, -1.2 * R - w * 0.5 * R, 0.7 * R);
        cairo_line_to(g, -0.2 * R - w * 0.4 * R, 0.8 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor, true);
        break;
    case HairStyle::Bandana:
        cairo_move_to(g, -0.85 * R, -0.45 * R);
        cairo_curve_to(g, -1.3 * R, -0.3 * R - w * 0.2 * R, -1.6 * R - w * 0.4 * R, -0.1 * R, -1.75 * R - w * 0.6 * R,
                       0.2 * R);
        cairo_line_to(g, -1.5 * R - w * 0.5 * R, 0.3 * R);
        cairo_curve_to(g, -1.3 * R, 0.0, -1.1 * R, -0.15 * R, -0.85 * R, -0.2 * R);
        cairo_close_path(g);
        k.fillInk(f.accent);
        break;
    default:
        break;
    }
}

// Hair in front of the skull, painted over the ear but under the eyes and brows, so a fringe never
// hides the expression. A style may appear in both hair functions, and its two halves must then be
// changed together.
void hairFront(const Ctx& k, double R) {
    const Figure& f = k.f;
    const double w = k.p.hairWind;
    cairo_t* g = k.cr();
    switch (f.hair) {
    case HairStyle::Quiff:
        cairo_move_to(g, -0.95 * R, -0.05 * R);
        cairo_curve_to(g, -1.1 * R, -0.9 * R, -0.4 * R, -1.25 * R, 0.2 * R, -1.2 * R);
        // The quiff's tip moves most in the wind: from 1.25 R in front at rest to -0.15 R at full
        // wind, so it is blown back past the middle of the head.
        cairo_curve_to(g, 0.8 * R - w * 0.8 * R, -1.7 * R + w * 0.3 * R, 1.3 * R - w * 1.3 * R, -1.5 * R + w * 0.4 * R,
                       1.25 * R - w * 1.4 * R, -1.0 * R + w * 0.2 * R);
        cairo_curve_to(g, 1.0 * R - w * 0.6 * R, -1.1 * R, 0.8 * R, -0.95 * R, 0.55 * R, -0.62 * R);
        cairo_curve_to(g, 0.1 * R, -0.75 * R, -0.4 * R, -0.6 * R, -0.62 * R, -0.1 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor);
        cairo_move_to(g, -0.3 * R, -1.0 * R);
        cairo_curve_to(g, 0.1 * R, -1.2 * R, 0.5 * R, -1.3 * R, 0.9 * R - w * 0.8 * R, -1.25 * R);
        k.c.stroke(k.col(f.hairColor).lighter(0.35), 0.07 * R);
        break;
    case HairStyle::Quills:
        cairo_move_to(g, -0.8 * R, -0.45 * R);
        cairo_curve_to(g, -0.5 * R, -1.2 * R, 0.5 * R, -1.25 * R, 0.85 * R, -0.5 * R);
        cairo_line_to(g, 0.5 * R, -0.62 * R);
        cairo_line_to(g, 0.42 * R, -0.35 * R);
        cairo_line_to(g, 0.15 * R, -0.62 * R);
        cairo_line_to(g, -0.2 * R, -0.5 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor);
        break;
    case HairStyle::Long:
    case HairStyle::Bob:
        cairo_move_to(g, -0.9 * R, -0.1 * R);
        cairo_curve_to(g, -1.0 * R, -1.0 * R, 0.2 * R, -1.35 * R, 0.95 * R, -0.55 * R);
        cairo_curve_to(g, 0.6 * R, -0.55 * R, 0.5 * R, -0.3 * R, 0.35 * R, -0.2 * R);
        cairo_curve_to(g, 0.2 * R, -0.55 * R, -0.3 * R, -0.6 * R, -0.5 * R, 0.1 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor);
        break;
    case HairStyle::Curly:
        for (int i = 0; i < 5; ++i) {
            k.c.ellipse(-0.6 * R + i * 0.33 * R, -0.85 * R + std::abs(i - 2) * 0.08 * R, 0.3 * R, 0.28 * R);
            k.fillInk(f.hairColor);
        }
        break;
    case HairStyle::Slick:
        cairo_move_to(g, -1.0 * R, 0.1 * R);
        cairo_curve_to(g, -1.1 * R, -1.1 * R, 0.4 * R, -1.3 * R, 0.95 * R, -0.5 * R);
        cairo_curve_to(g, 0.4 * R, -0.75 * R, -0.2 * R, -0.7 * R, -0.6 * R, 0.2 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor);
        cairo_move_to(g, -0.7 * R, -0.6 * R);
        cairo_curve_to(g, -0.3 * R, -1.0 * R, 0.2 * R, -1.05 * R, 0.6 * R, -0.8 * R);
        k.c.stroke(k.col(f.accent), 0.09 * R);
        break;
    case HairStyle::Pompadour:
        cairo_move_to(g, -0.95 * R, 0.0);
        cairo_curve_to(g, -1.2 * R, -1.3 * R, 0.3 * R, -1.9 * R, 1.15 * R, -1.15 * R);
        cairo_curve_to(g, 1.2 * R, -0.85 * R, 0.8 * R, -0.7 * R, 0.5 * R, -0.7 * R);
        cairo_curve_to(g, 0.0, -0.8 * R, -0.5 * R, -0.5 * R, -0.6 * R, 0.1 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor);
        break;
    case HairStyle::Spikes: {
        double pts[] = {-0.95 * R, 0.0,      -1.25 * R, -0.7 * R,  -0.7 * R, -0.85 * R, -0.75 * R, -1.4 * R,
                        -0.2 * R,  -1.0 * R, 0.1 * R,   -1.55 * R, 0.4 * R,  -1.0 * R,  1.05 * R,  -1.25 * R,
                        0.85 * R,  -0.6 * R, 1.2 * R,   -0.35 * R, 0.5 * R,  -0.45 * R, -0.5 * R,  -0.5 * R};
        // The count must match the twelve x, y pairs listed above.
        k.c.polygon(pts, 12);
        k.fillInk(f.hairColor);
        break;
    }
    case HairStyle::Horns:
        for (double side : {-1.0, 1.0}) {
            const double bx = side * 0.45 * R;
            cairo_move_to(g, bx - 0.18 * R, -0.75 * R);
            cairo_curve_to(g, bx + side * 0.1 * R, -1.4 * R, bx + side * 0.6 * R, -1.6 * R, bx + side * 0.85 * R,
                           -1.9 * R);
            cairo_curve_to(g, bx + side * 0.4 * R, -1.3 * R, bx + 0.2 * R, -1.0 * R, bx + 0.2 * R, -0.7 * R);
            cairo_close_path(g);
            k.fillInk(f.accent);
        }
        // The tufts are painted after the horns, so they cover the roots.
        for (int i = 0; i < 4; ++i) {
            double tuft[6] = {-0.6 * R + i * 0.35 * R,  -0.8 * R,
                              -0.4 * R + i * 0.35 * R,  -1.15 * R - (i % 2) * 0.15 * R,
                              -0.25 * R + i * 0.35 * R, -0.78 * R};
            k.c.polygon(tuft, 3);
            k.fillInk(f.hairColor);
        }
        break;
    case HairStyle::Antlers:
        // Each antler is a beam with three tines collected in one path. A single outlined stroke
        // then merges them, where separate strokes would draw outlines across the joints.
        for (double side : {-1.0, 1.0}) {
            const double bx = side * 0.35 * R - 0.1 * R;
            cairo_move_to(g, bx, -0.8 * R);
            cairo_line_to(g, bx + side * 0.5 * R, -1.5 * R);
            cairo_move_to(g, bx + side * 0.25 * R, -1.15 * R);
            cairo_line_to(g, bx + side * 0.9 * R, -1.25 * R);
            cairo_move_to(g, bx + side * 0.4 * R, -1.35 * R);
            cairo_line_to(g, bx + side * 0.35 * R, -1.85 * R);
            cairo_move_to(g, bx + side * 0.5 * R, -1.5 * R);
            cairo_line_to(g, bx + side * 1.05 * R, -1.7 * R);
            k.c.strokeOutlined(k.col(f.accent), 0.2 * R, k.line(), 0.2 * R + k.lw * 2);
        }
        break;
    case HairStyle::Bandana:
        cairo_move_to(g, -0.95 * R, -0.2 * R);
        cairo_curve_to(g, -0.9 * R, -1.0 * R, 0.5 * R, -1.2 * R, 0.92 * R, -0.45 * R);
        cairo_line_to(g, 0.9 * R, -0.3 * R);
        cairo_curve_to(g, 0.3 * R, -0.62 * R, -0.5 * R, -0.55 * R, -0.95 * R, -0.2 * R);
        cairo_close_path(g);
        k.fillInk(f.accent);
        // The hair overlaps the upper part of the cloth just painted, leaving a band visible
        // across the forehead.
        cairo_move_to(g, -0.95 * R, -0.45 * R);
        cairo_curve_to(g, -0.8 * R, -1.2 * R, 0.4 * R, -1.3 * R, 0.85 * R, -0.7 * R);
        cairo_curve_to(g, 0.2 * R, -0.85 * R, -0.4 * R, -0.8 * R, -0.95 * R, -0.45 * R);
        k.fillInk(f.hairColor);
        break;
    default:
        break;
    }
}

// Worn items go on after the face, so they lie over the hair and features. The flags are
// independent and may be combined; a later block covers an earlier one where they meet.
void drawAccessories(const Ctx& k, double R) {
    const Figure& f = k.f;
    cairo_t* g = k.cr();
    if (f.beanie) {
        cairo_move_to(g, -1.0 * R, -0.45 * R);
        cairo_curve_to(g, -1.0 * R, -1.5 * R, 1.0 * R, -1.5 * R, 1.0 * R, -0.45 * R);
        cairo_close_path(g);
        k.fillInk(f.accent);
        k.c.roundRect(-1.08 * R, -0.6 * R, 2.16 * R, 0.3 * R, 0.12 * R);
        k.fillInk(Color::hex(0xF4F0E8));
        // The crown's curve peaks near -1.24 R, so a pompom centred at -1.3 R sits right on top.
        k.c.ellipse(0, -1.3 * R, 0.22 * R, 0.22 * R);
        k.fillInk(Color::hex(0xF4F0E8));
    }
    if (f.cap) {
        cairo_move_to(g, -0.95 * R, -0.35 * R);
        cairo_curve_to(g, -0.95 * R, -1.3 * R, 0.95 * R, -1.3 * R, 0.95 * R, -0.35 * R);
        cairo_close_path(g);
        k.fillInk(f.accent);
        k.c.roundRect(-1.55 * R, -0.5 * R, 0.75 * R, 0.18 * R, 0.08 * R);
        k.fillInk(f.accent.darker(0.2));
    }
    if (f.shades) {
        // The lenses span -0.05 R to 0.7 R to match the eyes, which sit at 0.12 R and 0.54 R on a
        // head without a snout. Moving those eyes means moving this shape.
        k.c.roundRect(-0.05 * R, -0.22 * R, 0.75 * R, 0.25 * R, 0.08 * R);
        k.fillInk(Color::hex(0x15131C));
        cairo_move_to(g, 0.05 * R, -0.15 * R);
        cairo_line_to(g, 0.25 * R, -0.15 * R);
        k.c.stroke(Color::hex(0x8AE0FF), 0.05 * R);
    }
    if (f.beard) {
        cairo_move_to(g, -0.6 * R, 0.15 * R);
        cairo_curve_to(g, -0.6 * R, 1.3 * R, 1.0 * R, 1.4 * R, 0.95 * R, 0.2 * R);
        cairo_curve_to(g, 0.6 * R, 0.5 * R, 0.0, 0.5 * R, -0.6 * R, 0.15 * R);
        k.fillInk(Color::hex(0xF6F6F2));
    }
    if (f.goatee) {
        cairo_move_to(g, 0.18 * R, 0.72 * R);
        cairo_curve_to(g, 0.2 * R, 1.05 * R, 0.5 * R, 1.05 * R, 0.52 * R, 0.72 * R);
        cairo_close_path(g);
        k.fillInk(f.hairColor);
    }
    if (f.bow) {
        const double bx = -0.5 * R, by = -0.95 * R;
        double left[6] = {bx, by, bx - 0.5 * R, by - 0.35 * R, bx - 0.45 * R, by + 0.3 * R};
        double right[6] = {bx, by, bx + 0.45 * R, by - 0.4 * R, bx + 0.5 * R, by + 0.25 * R};
        k.c.polygon(left, 3);
        k.fillInk(f.accent);
        k.c.polygon(right, 3);
        k.fillInk(f.accent);
        // The knot comes last and hides the point where the two loops touch.
        k.c.ellipse(bx, by, 0.12 * R, 0.12 * R);
        k.fillInk(f.accent.darker(0.2));
    }
}

// Paints the head around its own centre, with +x forward and the headRadius as its unit. The
// caller sets position and tilt, so whole figures and portraits share this code. The order
// matters: back hair, skull, ear, front hair, face, worn items, stars.
void drawHeadLocal(const Ctx& k) {
    const Figure& f = k.f;
    const Pose& p = k.p;
    const double R = f.headRadius;
    cairo_t* g = k.cr();
    hairBack(k, R);
    switch (f.head) {
    case HeadShape::Round:
        k.c.ellipse(0, 0, R, R * 1.02);
        break;
    case HeadShape::Tall:
        k.c.ellipse(0, -0.05 * R, R * 0.88, R * 1.15);
        break;
    case HeadShape::Bulb:
        cairo_move_to(g, 0, -1.55 * R);
        cairo_curve_to(g, 0.3 * R, -1.0 * R, 1.15 * R, -0.7 * R, 1.1 * R, 0.15 * R);
        cairo_curve_to(g, 1.05 * R, 0.95 * R, -1.05 * R, 0.95 * R, -1.1 * R, 0.15 * R);
        cairo_curve_to(g, -1.15 * R, -0.7 * R, -0.3 * R, -1.0 * R, 0, -1.55 * R);
        cairo_close_path(g);
        break;
    case HeadShape::Snout:
        k.c.ellipse(-0.1 * R, -0.1 * R, R * 0.9, R);
        // The skull is filled here on its own, so that the muzzle ellipse becomes the path left
        // for the shared fill after the switch and overlaps the skull with a full outline.
        k.fillInk(f.skin);
        k.c.ellipse(0.75 * R, 0.4 * R, 0.62 * R, 0.45 * R);
        break;
    case HeadShape::Beak:
        k.c.ellipse(0, 0, R, R * 0.98);
        break;
    case HeadShape::Wisp:
        cairo_move_to(g, -R, 0.2 * R);
        cairo_curve_to(g, -1.1 * R, -1.3 * R, 1.1 * R, -1.3 * R, R, 0.2 * R);
        cairo_curve_to(g, 0.9 * R, 0.9 * R, 0.5 * R, 0.8 * R, 0.3 * R, 1.2 * R);
        cairo_curve_to(g, 0.0, 0.8 * R, -0.4 * R, 1.3 * R, -0.5 * R, 0.8 * R);
        cairo_curve_to(g, -0.8 * R, 1.1 * R, -0.95 * R, 0.7 * R, -R, 0.2 * R);
        cairo_close_path(g);
        break;
    }
    k.fillInk(f.skin);
    if (f.head == HeadShape::Bulb) {
        // Onion skin lines and a green sprout.
        for (double s : {-0.5, 0.0, 0.5}) {
            cairo_move_to(g, s * 0.3 * R, -1.35 * R);
            cairo_curve_to(g, s * 1.6 * R, -0.6 * R, s * 1.6 * R, 0.3 * R, s * 0.9 * R, 0.75 * R);
        }
        k.c.stroke(k.col(f.skin).darker(0.2), 0.05 * R);
        double leaf[6] = {0, -1.5 * R, -0.35 * R, -2.1 * R, 0.1 * R, -1.6 * R};
        k.c.polygon(leaf, 3);
        k.fillInk(f.hairColor);
        double leaf2[6] = {0, -1.5 * R, 0.4 * R, -2.0 * R, -0.05 * R, -1.6 * R};
        k.c.polygon(leaf2, 3);
        k.fillInk(f.hairColor.darker(0.15));
    }
    if (f.head == HeadShape::Snout) {
        k.c.ellipse(0.95 * R, 0.35 * R, 0.07 * R, 0.1 * R);
        k.c.fill(k.line());
        k.c.ellipse(0.6 * R, 0.38 * R, 0.06 * R, 0.09 * R);
        k.c.fill(k.line());
        k.c.ellipse(-0.55 * R, -0.55 * R, 0.28 * R, 0.16 * R); // ear
        k.fillInk(f.skin.darker(0.1));
    } else if (f.head != HeadShape::Wisp && f.head != HeadShape::Bulb) {
        k.c.ellipse(-0.7 * R, 0.12 * R, 0.15 * R, 0.21 * R); // ear
        k.fillInk(f.skin);
        k.c.ellipse(-0.7 * R, 0.14 * R, 0.06 * R, 0.1 * R);
        k.c.fill(k.col(f.skin).darker(0.18));
    }
    hairFront(k, R);
    const double eyeY = f.head == HeadShape::Snout ? -0.25 * R : -0.05 * R;
    const double eyeX = f.head == HeadShape::Snout ? 0.0 : 0.12 * R;
    // The eye nearer the back of the head is drawn at 0.85 size, which suggests a head turned
    // partly toward the viewer.
    drawEye(k, eyeX, eyeY, R, 0.85);
    drawEye(k, eyeX + 0.42 * R, eyeY, R, 1.0);
    if (p.eyes != EyeLook::Closed && p.eyes != EyeLook::Dead && f.hair != HairStyle::None && f.head != HeadShape::Wisp)
        drawBrows(k, eyeX + 0.02 * R, eyeY - 0.32 * R, R);
    if (p.blush > 0) {
        k.c.ellipse(eyeX + 0.55 * R, eyeY + 0.3 * R, 0.16 * R, 0.08 * R);
        k.c.fill(Color::hex(0xFF6F8A, 0.55 * p.blush));
    }
    if (f.head == HeadShape::Beak) {
        // A beak replaces the mouth, so smile and teeth do not apply. Singing lowers only the rear
        // bottom corner, from 0.5 R to 0.8 R, while the tip stays still.
        double beak[6] = {0.65 * R, 0.1 * R, 1.55 * R, 0.32 * R, 0.62 * R, 0.5 * R + p.mouth * 0.3 * R};
        k.c.polygon(beak, 3);
        k.fillInk(f.accent);
    } else {
        // The mouth lands at 0.42 R, or at 0.8 R on a snout, where the lower 0.7 R height puts it
        // on the muzzle.
        drawMouth(k, eyeX + 0.3 * R + (f.head == HeadShape::Snout ? 0.5 * R : 0),
                  f.head == HeadShape::Snout ? 0.7 * R : 0.45 * R, R);
    }
    drawAccessories(k, R);
    if (p.sparkle > 0) {
        for (int i = 0; i < 3; ++i) {
            const double sx = (-1.2 + i * 1.2) * R, sy = (-1.9 + (i % 2) * 0.4) * R, s = 0.28 * R * p.sparkle;
            double star[16];
            for (int j = 0; j < 8; ++j) {
                // Eight corners alternate between the full and 0.35 radius, giving a four-pointed
                // star. The size follows sparkle, so the stars grow in from nothing.
                const double a = j * M_PI / 4, r = (j % 2) ? s * 0.35 : s;
                star[2 * j] = sx + std::sin(a) * r;
                star[2 * j + 1] = sy - std::cos(a) * r;
            }
            k.c.polygon(star, 8);
            k.c.fillOutlined(Color::hex(0xFFE45C), k.line(), k.lw * 1.2);
        }
    }
}

// Works in figure coordinates around the shoulder point, so it follows the body's position but
// does not tilt with the lean. The loose end shares hairWind and is blown back and upward.
void drawScarf(const Ctx& k, const Layout& L) {
    cairo_t* g = k.cr();
    const double H = L.H;
    const P n = L.shoulder;
    k.c.roundRect(n.x - 0.12 * H, n.y - 0.035 * H, 0.24 * H, 0.06 * H, 0.03 * H);
    k.fillInk(k.f.accent);
    cairo_move_to(g, n.x - 0.06 * H, n.y);
    cairo_line_to(g, n.x - 0.16 * H - k.p.hairWind * 0.1 * H, n.y + 0.12 * H - k.p.hairWind * 0.08 * H);
    cairo_line_to(g, n.x - 0.1 * H - k.p.hairWind * 0.1 * H, n.y + 0.14 * H - k.p.hairWind * 0.08 * H);
    cairo_line_to(g, n.x - 0.0 * H, n.y + 0.01 * H);
    cairo_close_path(g);
    k.fillInk(k.f.accent);
}

// Returns design units, which the scaled canvas turns into pixels. On pixel art the outline never
// falls below 0.55 pixel: at scale 0.05 the floor of 11 units beats the default 7. Elsewhere half
// the line width is enough, because the painters double it when stroking.
double outlineWidth(const Canvas& canvas, const Figure& f, double scale) {
    return canvas.pixelArt() ? std::max(f.lineWidth, 0.55 / scale) : f.lineWidth * 0.5;
}

// Closes the group opened by draw or drawHead, so it must run once, after the last part. Popping
// also restores the state saved when the group was opened, including the transform.
void finish(Canvas& canvas, const Pose& pose) {
    cairo_t* g = canvas.cr();
    if (pose.tint.a > 0) {
        // ATOP colours only what is already painted, so the tint keeps to the figure and the empty
        // background stays transparent. The operator is set back before the group is laid down.
        cairo_set_operator(g, CAIRO_OPERATOR_ATOP);
        canvas.setColor(pose.tint);
        cairo_paint(g);
        cairo_set_operator(g, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(g);
    // Fading the finished group rather than each part keeps hidden limbs from showing through a
    // half-transparent body.
    cairo_paint_with_alpha(g, pose.fade);
}

// The figure's standing mood laid over a pose.
Pose withMood(const Figure& f, Pose p) {
    // Glow is set before the angry check, which replaces only open or happy eyes with a squint. A
    // glowing, angry figure therefore keeps its glow, and wide, closed or dead eyes also survive
    // the anger.
    if (f.glowEyes && p.eyes != EyeLook::Closed) p.eyes = EyeLook::Glow;
    if (f.angry) {
        p.brow = 1;
        // An already deeper frown is kept: a smile of 0.6 becomes -0.6, but -1 stays -1.
        p.smile = std::min(p.smile, -0.6);
        if (p.eyes == EyeLook::Open || p.eyes == EyeLook::Happy) p.eyes = EyeLook::Squint;
        p.blush = 1;
    }
    return p;
}

} // namespace

// Places the ground point between the feet at (x, y) in canvas units. A scale above zero is
// needed, as the outline width divides by it on pixel art.
void FigurePainter::draw(Canvas& canvas, double x, double y, double scale, const Figure& f, const Pose& pose, Ink ink) {
    const Pose p = withMood(f, pose);
    cairo_t* g = canvas.cr();
    cairo_save(g);
    cairo_push_group(g);
    cairo_translate(g, x, y);
    // A facing of -1 mirrors the whole drawing, so lean, look, shake and arm angles keep their
    // meaning of forward and need no sign change elsewhere.
    cairo_scale(g, scale * f.facing, scale);
    Ctx k{canvas, f, p, ink, outlineWidth(canvas, f, scale)};
    const Layout L = layout(f, p);
    // The back arm goes first so that legs and torso cover it; the front arm is painted last, over
    // head and scarf, so a raised microphone stays visible in front of the face.
    drawArm(k, L, false);
    if (f.floating) {
        drawTail(k, L);
    } else {
        drawLeg(k, L, -1);
        drawLeg(k, L, 1);
    }
    drawTorso(k, L);
    cairo_save(g);
    cairo_translate(g, L.head.x, L.head.y);
    // Uses the same sum of lean and tilt as layout does for the neck, so the head turns in line
    // with the direction it was placed in.
    cairo_rotate(g, L.lean + p.headTilt);
    drawHeadLocal(k);
    cairo_restore(g);
    if (f.scarf) drawScarf(k, L);
    drawArm(k, L, true);
    finish(canvas, p);
    cairo_restore(g);
}

// Here (x, y) is the centre of the head. Only the tilt turns it: lean, bob, stretch and shake have
// no effect, while mood, tint and fade work as they do for a whole figure.
void FigurePainter::drawHead(Canvas& canvas, double x, double y, double scale, const Figure& f, const Pose& pose,
                             Ink ink) {
    const Pose p = withMood(f, pose);
    cairo_t* g = canvas.cr();
    cairo_save(g);
    cairo_push_group(g);
    cairo_translate(g, x, y);
    cairo_scale(g, scale * f.facing, scale);
    cairo_rotate(g, p.headTilt);
    Ctx k{canvas, f, p, ink, outlineWidth(canvas, f, scale)};
    drawHeadLocal(k);
    finish(canvas, p);
    cairo_restore(g);
}

} // namespace assetgen
