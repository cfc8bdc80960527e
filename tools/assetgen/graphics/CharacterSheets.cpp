/*
 * Describes the game's character sheets as data and renders them frame by frame.
 * CharacterSheets::all lists the sheets with their line-ups, animations and offsets, then adds the
 * room and death shifts looked up by file name. For writing, frameBox works out one frame size and
 * foot anchor for a whole sheet, renderFrame draws a single frame into that box, build feeds the
 * frames to an AtlasBuilder and write stores the result. Offsets are in game pixels and are
 * divided by gameScale to become sheet pixels, so the drawing already carries the shift that the
 * game's own offset takes back.
 */
#include "graphics/CharacterSheets.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/FigurePainter.h"
#include "graphics/Lettering.h"
#include "graphics/Props.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Frame counts per animation. kIdle is also the cycle length for a line-up member who stands by
// while another sings.
constexpr int kIdle = 11, kSing = 4, kMiss = 4, kHey = 6, kDies = 14, kDeadLoop = 8, kConfirm = 8, kScared = 2;

using A = Action;

// The sing set shared by most singers: prefix for each direction with the game's offsets.
struct Dir {
    // The prefix gets a four-digit frame number appended. The offset is in game pixels: it shifts
    // the drawing inside the frame and can widen the sheet's frame box.
    const char* prefix;
    double ox, oy;
};
void addSings(std::vector<SheetAnim>& out, Dir up, Dir down, Dir left, Dir right, int variant = 0, int singer = -1,
              bool money = false, int frames = kSing) {
    // The position of an argument decides the pose; the prefix is just the name written to the
    // sheet. Callers use this to give a frame named right the pose that reaches left.
    const std::pair<Dir, A> rows[] = {{up, A::SingUp}, {down, A::SingDown}, {left, A::SingLeft}, {right, A::SingRight}};
    for (const auto& [d, action] : rows) {
        SheetAnim a{d.prefix, action, frames, d.ox, d.oy, variant, singer};
        a.money = money;
        out.push_back(a);
    }
}
void addMisses(std::vector<SheetAnim>& out, Dir up, Dir down, Dir left, Dir right, int frames = kMiss) {
    const std::pair<Dir, A> rows[] = {{up, A::MissUp}, {down, A::MissDown}, {left, A::MissLeft}, {right, A::MissRight}};
    for (const auto& [d, action] : rows) out.push_back({d.prefix, action, frames, d.ox, d.oy});
}
SheetAnim anim(const char* prefix, A action, int frames, double ox = 0, double oy = 0) {
    return {prefix, action, frames, ox, oy};
}
// A half of the 31-frame dance cycle (or the whole cycle when count is 31).
SheetAnim dance(const char* prefix, int first, int count, double ox = 0, double oy = 0, int stride = 1) {
    // The pose cycle stays 31 long whatever the count, so parts fit together: first 15 with count
    // 15 gives poses 15 to 29 of the same dance that a full run plays from 0 to 30.
    SheetAnim a{prefix, A::Dance, count, ox, oy};
    a.poseBase = first;
    a.poseStride = stride;
    a.poseCount = 31;
    return a;
}

// The player's full set, with "BF"-style prefixes under the given name.
std::vector<SheetAnim> playerSet(bool misses, bool hey, bool death) {
    std::vector<SheetAnim> out;
    out.push_back(anim("BF idle dance", A::Idle, kIdle, -5, 0));
    // The zero that ends these prefixes separates them from the misses: "BF NOTE UP" alone would
    // also begin "BF NOTE UP MISS0000". Frame 3 becomes "BF NOTE UP00003".
    addSings(out, {"BF NOTE UP0", -29, 27}, {"BF NOTE DOWN0", -10, -50}, {"BF NOTE LEFT0", 12, -6},
             {"BF NOTE RIGHT0", -38, -7});
    if (misses)
        addMisses(out, {"BF NOTE UP MISS", -29, 27}, {"BF NOTE DOWN MISS", -11, -19}, {"BF NOTE LEFT MISS", 12, 24},
                  {"BF NOTE RIGHT MISS", -30, 21});
    if (hey) out.push_back(anim("BF HEY", A::Hey, kHey, 7, 4));
    // The shaking idle comes with the death set, so sheets made without death frames do not have
    // it either.
    if (death) {
        out.push_back(anim("BF dies", A::Dies, kDies, 37, 11));
        out.push_back(anim("BF Dead Loop", A::DeadLoop, kDeadLoop, 37, 5));
        out.push_back(anim("BF Dead confirm", A::DeadConfirm, kConfirm, 37, 69));
        out.push_back(anim("BF idle shaking", A::Scared, kScared, -4, 0));
    }
    return out;
}

std::vector<SheetAnim> speakerSet(bool sunnyNames) {
    std::vector<SheetAnim> out;
    if (sunnyNames) {
        // One offset for nearly the whole set keeps the figure on the same spot between
        // animations; the scared one differs by 10 in x.
        const double ox = 45, oy = -40;
        out.push_back(anim("Sunny Yay", A::Cheer, kHey, ox, oy));
        addSings(out, {"Sunny Up", ox, oy}, {"Sunny Down", ox, oy}, {"Sunny Left", ox, oy}, {"Sunny Right", ox, oy});
        out.push_back(anim("Sunny Sad", A::Sad, 13, ox, oy));
        // Two separate halves, poses 0 to 14 and 15 to 29, where the other speaker set has the 31
        // poses under one prefix.
        out.push_back(dance("Sunny danceLeft", 0, 15, ox, oy));
        out.push_back(dance("Sunny danceRight", 15, 15, ox, oy));
        out.push_back(anim("Sunny Wind", A::HairBlow, 4, ox, oy));
        out.push_back(anim("Sunny Wind End", A::HairFall, 12, ox, oy));
        out.push_back(anim("Sunny Scared", A::Scared, kScared, 35, oy));
        return out;
    }
    out.push_back(anim("GF Cheer", A::Cheer, kHey));
    addSings(out, {"GF Up Note", 0, 4}, {"GF Down Note", 0, -20}, {"GF left note", 0, -19}, {"GF Right Note", 0, -20});
    out.push_back(anim("gf sad", A::Sad, 13, -2, -2));
    out.push_back(dance("GF Dancing Beat", 0, 31, 0, -9));
    out.push_back(anim("GF Dancing Beat Hair blowing", A::HairBlow, 4, 45, -8));
    out.push_back(anim("GF Dancing Beat Hair Landing", A::HairFall, 12, 0, -9));
    out.push_back(anim("GF FEAR", A::Scared, kScared, -2, -17));
    return out;
}

// Takes the figure by value, so the caller's design is unchanged. The hat colour travels in
// accent, replacing whatever the design had there.
Figure withBeanie(Figure f, Color hat) {
    f.beanie = true;
    f.scarf = true;
    f.accent = hat;
    return f;
}

// The outer list of lineUps is indexed by an animation's variant, the inner one by its singer. The
// path has no extension, because the atlas writer adds one for the picture and one for the index.
CharacterSheet sheet(const char* path, std::vector<std::vector<CastMember>> lineUps, std::vector<SheetAnim> anims) {
    CharacterSheet s;
    s.path = std::string("assets/shared/images/characters/") + path;
    s.lineUps = std::move(lineUps);
    s.anims = std::move(anims);
    return s;
}

CharacterSheet pixelSheet(CharacterSheet s, double scale, bool packer = false) {
    s.pixel = true;
    s.scale = scale;
    // Game offsets shrink by this factor on the small sheet: an offset of -37 moves the drawing by
    // about -6.2 pixels. The scale argument is separate and sizes the figure, so 360 units at 0.14
    // are about 50 pixels.
    s.gameScale = 6;
    s.packer = packer;
    return s;
}

// A little note in the lane's colour pops out on the side a sing reaches to.
void drawSingNote(Canvas& canvas, A action, double x, double y, double h, int facing, int frame, bool pixel) {
    // Distances are fractions of the singer's drawn height h, measured from the feet, so the note
    // keeps its place at any scale. Actions without a row, such as misses and idles, draw nothing.
    struct Pop {
        A action;
        double dx, dy;
        uint32_t colour;
    };
    // Up and down notes sit on the side the singer faces; left and right on that screen side.
    const Pop pops[] = {{A::SingLeft, -0.48, -0.9, 0xB45CF2},
                        {A::SingDown, 0.3 * facing, -0.45, 0x3FC3F2},
                        {A::SingUp, 0.25 * facing, -1.1, 0x3DE07E},
                        {A::SingRight, 0.48, -0.9, 0xF2435A}};
    for (const Pop& pop : pops) {
        if (pop.action != action) continue;
        // With h = 360, frame 0 draws a note of size 43.2 at full opacity; frame 1 lifts it by 18,
        // shrinks it to 36 and fades it to 0.7. The caller asks for these two frames alone.
        const double rise = frame * 0.05 * h;
        double nx = x + pop.dx * h, ny = y + pop.dy * h - rise;
        // Whole-pixel positions keep the shape the same from frame to frame, as there is no
        // anti-aliasing to hide fractions.
        if (pixel) {
            nx = std::round(nx);
            ny = std::round(ny);
        }
        Props::drawNote(canvas, nx, ny, h * (frame ? 0.1 : 0.12), Color::hex(pop.colour, frame ? 0.7 : 1.0));
    }
}

// The "retry?" sign over a fallen player: it breathes while waiting and flashes on confirm.
void drawRetry(Canvas& canvas, A action, double x, double y, double h, int frame, int frames, bool pixel) {
    Lettering::Style st;
    st.size = pixel ? 12 : h * 0.13;
    st.face = pixel ? "DejaVu Sans Mono" : "DejaVu Sans";
    st.outlineWidth = pixel ? 2 : st.size * 0.2;
    // Divides by the frame count, not by count minus one, so the last frame leads into the first
    // without repeating it.
    const double t = frames > 1 ? double(frame) / frames : 0;
    if (action == A::DeadLoop) {
        // With eight frames the opacity starts at 0.6, peaks at 1.0 on frame 2 and falls to 0.2 on
        // frame 6.
        st.fill = Color::hex(0xBFD8FF, 0.6 + 0.4 * std::sin(t * 2 * M_PI));
    } else {
        // Even frames are yellow and odd ones white. The size starts at 1.25 times normal and
        // settles quickly, about 1.15 on frame 1; the outline width was fixed earlier and does not
        // grow with it.
        st.fill = Color::hex(frame % 2 ? 0xFFFFFF : 0xFFE45C);
        st.size *= 1 + 0.25 * std::exp(-frame * 0.5);
    }
    st.fillBottom = st.fill;
    Lettering::draw(canvas, "RETRY?", pixel ? std::round(x) : x, pixel ? std::round(y) : y, st);
}

// Draws one frame: the line-up in the screen's view, anchored at (ax, ay).
void drawFrame(Canvas& canvas, const CharacterSheet& s, const SheetAnim& a, int i, double ax, double ay) {
    // The variant must be a valid index into lineUps; it is not checked here.
    const auto& lineUp = s.lineUps[a.variant];
    // A poseCount of 0 means the animation is its own cycle. Dances set 31 so that a part of the
    // cycle still gets its poses from the whole.
    const int poseCount = a.poseCount ? a.poseCount : a.frames;
    const int poseFrame = a.poseBase + i * a.poseStride;
    double footY = ay;
    double pulse = 0.2;
    if (a.action == A::Dance) {
        // The speaker beats twice per cycle: the count restarts at pose 15, and pose 30 counts as
        // a new beat. Pose 17 is local 2, giving a pulse of about 0.41; poses 0, 15 and 30 give 1.
        // Outside a dance the pulse stays at 0.2.
        const int local = poseFrame < 15 ? poseFrame : poseFrame < 30 ? poseFrame - 15 : 0;
        pulse = std::exp(-local * 0.45);
    }
    // The speaker is drawn first and its returned height lifts the feet, so the singer stands on
    // top of it and covers it.
    if (s.speaker) footY -= Props::drawSpeaker(canvas, ax, ay, s.scale, pulse);
    for (size_t m = 0; m < lineUp.size(); ++m) {
        Figure f = lineUp[m].figure;
        // A mirrored sheet is drawn as the screen shows it, so the design's facing is turned here
        // and renderFrame flips the finished picture.
        if (s.mirroredInGame) f.facing = -f.facing;
        // A negative singer means that the whole line-up acts. Otherwise the others idle: in
        // "Parent Up Note Mom" the singer is 1, so member 0 runs the idle cycle.
        const bool acts = a.singer < 0 || a.singer == static_cast<int>(m);
        Pose p = acts ? Choreography::pose(a.action, poseFrame, poseCount, f.facing)
                      : Choreography::pose(A::Idle, i % kIdle, kIdle, f.facing);
        // The sheet's wind is a lower limit: a pose that blows harder keeps its own value.
        p.hairWind = std::max(p.hairWind, s.wind);
        double x = ax + lineUp[m].dx * s.scale;
        double y = footY;
        if (s.pixel) {
            x = std::round(x);
            y = std::round(y);
        }
        FigurePainter::draw(canvas, x, y, s.scale, f, p);
        if (acts && a.money) Props::drawMoney(canvas, x, y - f.height * 0.7 * s.scale, s.scale, i);
        // The note pops out in the first two frames and is gone for the rest of the sing.
        if (acts && i < 2) drawSingNote(canvas, a.action, x, y, f.height * s.scale, f.facing, i, s.pixel);
        if (acts && (a.action == A::DeadLoop || a.action == A::DeadConfirm))
            drawRetry(canvas, a.action, x, y - f.height * s.scale, f.height * s.scale, i, a.frames, s.pixel);
    }
}

} // namespace

std::vector<CharacterSheet> CharacterSheets::all() {
    std::vector<CharacterSheet> out;
    const Figure bf = Cast::boyfriend();

    // The nested braces are a list of line-ups, holding a list of members, holding a figure with
    // an optional sideways distance. One singer alone needs all three levels.
    out.push_back(sheet("BOYFRIEND", {{{bf}}}, playerSet(true, true, true)));
    {
        Figure car = bf;
        car.scarf = true;
        car.accent = Color::hex(0x4FA3E8);
        // The flags leave out the hey and death animations. The wind set below applies to all
        // frames of the sheet, idle and misses included.
        auto s = sheet("bfCar", {{{car}}}, playerSet(true, false, false));
        s.wind = 0.55;
        out.push_back(s);
    }
    out.push_back(sheet("bfChristmas", {{{withBeanie(bf, Color::hex(0xD8343F))}}}, playerSet(true, true, false)));
    {
        std::vector<SheetAnim> a;
        a.push_back(anim("BF IDLE", A::Idle, kIdle));
        addSings(a, {"BF UP NOTE", 0, 0}, {"BF DOWN NOTE", 0, 0}, {"BF LEFT NOTE", 0, 0}, {"BF RIGHT NOTE", 0, 0}, 0,
                 -1, false, 4);
        addMisses(a, {"BF UP MISS", 0, 0}, {"BF DOWN MISS", 0, 0}, {"BF LEFT MISS", 0, 0}, {"BF RIGHT MISS", 0, 0}, 4);
        out.push_back(pixelSheet(sheet("bfPixel", {{{bf}}}, a), 0.14));
    }
    out.push_back(
        pixelSheet(sheet("bfPixelsDEAD", {{{bf}}},
                         {anim("BF Dies pixel", A::Dies, kDies), anim("Retry Loop", A::DeadLoop, kDeadLoop, -37, 0),
                          anim("RETRY CONFIRM", A::DeadConfirm, kConfirm, -37, 0)}),
                   0.14));
    {
        Figure q = Cast::quillop();
        std::vector<SheetAnim> a;
        // The same offset on all animations moves the figure down by an equal amount in each, so
        // nothing shifts between poses, and the shared frame box grows at the bottom to hold it.
        const double ox = 0, oy = 30;
        a.push_back(anim("Quillop idle dance", A::Idle, kIdle, ox, oy));
        // The game swaps the player's left and right frames for this sheet, so the frames named
        // right reach to the screen's left.
        addSings(a, {"Quillop NOTE UP0", ox, oy}, {"Quillop NOTE DOWN0", ox, oy}, {"Quillop NOTE RIGHT0", ox, oy},
                 {"Quillop NOTE LEFT0", ox, oy});
        addMisses(a, {"Quillop NOTE UP MISS", ox, oy}, {"Quillop NOTE DOWN MISS", ox, oy},
                  {"Quillop NOTE RIGHT MISS", ox, oy}, {"Quillop NOTE LEFT MISS", ox, oy});
        a.push_back(anim("Quillop HEY", A::Hey, kHey, ox, oy));
        a.push_back(anim("Quillop dies", A::Dies, kDies, ox, oy));
        a.push_back(anim("Quillop Dead Loop", A::DeadLoop, kDeadLoop, ox, oy));
        a.push_back(anim("Quillop Dead confirm", A::DeadConfirm, kConfirm, ox, oy));
        a.push_back(anim("Quillop idle shaking", A::Scared, kScared, ox, oy));
        out.push_back(sheet("Quillop_assets", {{{q}}}, a));
    }
    {
        std::vector<SheetAnim> a{anim("Dad idle dance", A::Idle, kIdle)};
        addSings(a, {"Dad Sing Note UP", -6, 50}, {"Dad Sing Note DOWN", 0, -30}, {"Dad Sing Note LEFT", -10, 10},
                 {"Dad Sing Note RIGHT", 0, 27});
        out.push_back(sheet("DADDY_DEAREST", {{{Cast::dad()}}}, a));
    }
    {
        std::vector<SheetAnim> a{anim("Flea idle dance", A::Idle, kIdle, 0, -50)};
        addSings(a, {"Flea Sing Note UP", 0, -25}, {"Flea Sing Note DOWN", 0, -130}, {"Flea Sing Note LEFT", -20, -65},
                 {"Flea Sing Note RIGHT", -20, -70});
        // A second sing set with money thrown in. Its offsets equal those of the plain set, so the
        // singer does not jump when the game changes from one to the other.
        addSings(a, {"Money UP", 0, -25}, {"Money DOWN", 0, -130}, {"Money Left", -20, -65}, {"Money RIGHT", -20, -70},
                 0, -1, true);
        auto s = sheet("fleaswallow_assets", {{{Cast::fleaswallow()}}}, a);
        s.padTop = 120;
        out.push_back(s);
    }
    {
        // The speaker singer's full-size sheets share one size and the room beside her.
        auto fullSize = [](CharacterSheet s, bool onSpeaker) {
            // Takes the sheet by value and returns the altered copy. The car sheet passes false:
            // no speaker is drawn and frameBox does not add its height.
            s.speaker = onSpeaker;
            s.scale = 0.85;
            s.padLeft = s.padRight = 140;
            return s;
        };
        out.push_back(fullSize(sheet("GF_assets", {{{Cast::girlfriend()}}}, speakerSet(false)), true));
        Figure winter = Cast::girlfriend();
        winter.top = Color::hex(0xC8283C);
        winter.bottom = Color::hex(0x8A1A2A);
        winter.accent = Color::hex(0xF4F0E8);
        winter.scarf = true;
        out.push_back(fullSize(sheet("gfChristmas", {{{winter}}}, speakerSet(false)), true));
        auto car = fullSize(
            sheet("gfCar", {{{Cast::girlfriend()}}}, {dance("GF Dancing Beat Hair blowing CAR", 0, 31)}), false);
        car.wind = 0.6;
        out.push_back(car);
        // pixelSheet sets the scale, and drawFrame passes that scale to the speaker as well, so
        // both shrink together.
        auto px = pixelSheet(sheet("gfPixel", {{{Cast::girlfriend()}}}, {dance("GF IDLE", 0, 31)}), 0.13);
        px.speaker = true;
        out.push_back(px);
    }
    {
        // Both sheets take their list from here, so their prefixes and offsets cannot drift apart.
        auto momAnims = [] {
            std::vector<SheetAnim> a{anim("Mom Idle", A::Idle, kIdle)};
            // "Mom Pose Left" is the frames the game plays for the right-hand note.
            addSings(a, {"Mom Up Pose", 14, 71}, {"MOM DOWN POSE", 20, -160}, {"Mom Left Pose", 250, -23},
                     {"Mom Pose Left", 10, -60});
            return a;
        };
        out.push_back(sheet("Mom_Assets", {{{Cast::mom()}}}, momAnims()));
        Figure car = Cast::mom();
        car.shades = true;
        auto s = sheet("momCar", {{{car}}}, momAnims());
        s.wind = 0.5;
        out.push_back(s);
    }
    {
        // The down pose is the one offset that differs between the two monster sheets, hence the
        // parameters.
        auto monsterAnims = [](double downX, double downY) {
            std::vector<SheetAnim> a{anim("monster idle", A::Idle, kIdle)};
            addSings(a, {"monster up note", -20, 50}, {"monster down", downX, downY}, {"Monster left note", -30, 0},
                     {"Monster Right note", -51, 0});
            return a;
        };
        out.push_back(sheet("Monster_Assets", {{{Cast::monster()}}}, monsterAnims(-30, -40)));
        Figure xmas = Cast::monster();
        xmas.scarf = true;
        xmas.accent = Color::hex(0xC8283C);
        out.push_back(sheet("monsterChristmas", {{{xmas}}}, monsterAnims(-40, -94)));
    }
    {
        std::vector<SheetAnim> a{dance("Mooselini danceRight", 15, 15), dance("Mooselini danceLeft", 0, 15)};
        addSings(a, {"Mooselini UP", 0, 0}, {"Mooselini DOWN", 0, 0}, {"Mooselini LEFT", 0, 0},
                 {"Mooselini RIGHT", 0, 0});
        auto s = sheet("mooselini", {{{Cast::mooselini()}}}, a);
        s.gameScale = 1.2;
        s.scale = 0.85;
        s.padTop = 180;
        out.push_back(s);
    }
    {
        std::vector<SheetAnim> a{anim("Onion Idle", A::Idle, kIdle, 50, 45)};
        // The sings sit 80 game pixels further right than the idle, and the frame box is widened
        // for the larger offset.
        addSings(a, {"Onion Up", 130, 45}, {"Onion Down", 130, 45}, {"Onion Left", 130, 45}, {"Onion Right", 130, 45});
        auto s = sheet("onion", {{{Cast::onion()}}}, a);
        s.padTop = 250;
        out.push_back(s);
    }
    {
        Figure d = Cast::dad();
        d.beanie = true;
        d.top = Color::hex(0x8A2A2A);
        d.accent = Color::hex(0xF4F0E8);
        Figure m = Cast::mom();
        m.top = Color::hex(0x2E8A5A);
        m.scarf = true;
        m.accent = Color::hex(0xF4F0E8);
        m.height = 500;
        std::vector<SheetAnim> a{anim("Parent Christmas Idle", A::Idle, kIdle)};
        // The last two arguments are variant 0 and singer 0, the first member of the line-up; the
        // set below names singer 1 and leaves the first member idling.
        addSings(a, {"Parent Up Note Dad", -47, 24}, {"Parent Down Note Dad", -31, -29},
                 {"Parent Left Note Dad", -30, 16}, {"Parent Right Note Dad", -1, -23}, 0, 0);
        addSings(a, {"Parent Up Note Mom", -47, 24}, {"Parent Down Note Mom", -30, -27},
                 {"Parent Left Note Mom", -30, 15}, {"Parent Right Note Mom", -1, -24}, 0, 1);
        // The two stand 170 units either side of the anchor; at scale 0.8 that is 136 pixels each
        // way.
        auto s = sheet("mom_dad_christmas_assets", {{{d, -170}, {m, 170}}}, a);
        s.scale = 0.8;
        out.push_back(s);
    }
    {
        // The opponent's view: the game mirrors this sheet, and plays the frames named left for
        // the right-hand note.
        std::vector<SheetAnim> a{anim("Pico Idle Dance", A::Idle, kIdle)};
        addSings(a, {"pico Up note0", -29, 27}, {"Pico Down Note0", 200, -70}, {"Pico Note Right0", 65, 9},
                 {"Pico NOTE LEFT0", -68, -7});
        addMisses(a, {"pico Up note miss", -19, 67}, {"Pico Down Note MISS", 210, -28},
                  {"Pico Note Right Miss", 62, 64}, {"Pico NOTE LEFT miss", -60, 41});
        auto s = sheet("Pico_VDZ_assetss", {{{Cast::pico()}}}, a);
        s.mirroredInGame = true;
        out.push_back(s);
    }
    {
        std::vector<SheetAnim> a{anim("Senpai Idle", A::Idle, kIdle)};
        addSings(a, {"SENPAI UP NOTE", 5, 37}, {"SENPAI DOWN NOTE", 14, 0}, {"SENPAI LEFT NOTE", 40, 0},
                 {"SENPAI RIGHT NOTE", 0, 0}, 0, -1, false, 4);
        // The final 1 is the variant: these frames use the second line-up, the angry figure. The
        // sings that follow pass the same variant, and a mismatch would mix the two moods.
        a.push_back({"Angry Senpai Idle", A::Idle, kIdle, 0, 0, 1});
        addSings(a, {"Angry Senpai UP NOTE", 5, 37}, {"Angry Senpai DOWN NOTE", 14, 0},
                 {"Angry Senpai LEFT NOTE", 40, 0}, {"Angry Senpai RIGHT NOTE", 0, 0}, 1, -1, false, 4);
        out.push_back(pixelSheet(sheet("senpai", {{{Cast::senpai()}}, {{Cast::senpaiAngry()}}}, a), 0.16));
    }
    {
        // Offsets are large here: -220 and -280 at game scale 6 are about 37 pixels left and 47
        // up, and the frame box grows by that much. The down pose goes the other way, so it widens
        // the right and bottom sides too.
        std::vector<SheetAnim> a{anim("idle spirit_", A::Idle, kIdle, -220, -280)};
        addSings(a, {"up_", -220, -240}, {"spirit down_", 170, 110}, {"left_", -200, -280}, {"right_", -220, -280}, 0,
                 -1, false, 4);
        // The last argument selects the packer text format, which also turns trimming off when the
        // sheet is written.
        out.push_back(pixelSheet(sheet("spirit", {{{Cast::spirit()}}}, a), 0.16, true));
    }
    {
        std::vector<SheetAnim> a;
        addSings(a, {"spooky UP NOTE", -20, 26}, {"spooky DOWN note", -50, -130}, {"note sing left", 130, -10},
                 {"spooky sing right", -130, -14});
        // 15 frames: 0..7 lean one way, 8..14 the other (the game picks 0, 2, 6 and 8..14).
        a.push_back(dance("spooky dance idle", 0, 15, 0, 0, 2));
        out.push_back(sheet("spooky_kids_assets", {{{Cast::spookyPumpkin(), -110}, {Cast::spookyGhoul(), 110}}}, a));
    }
    {
        auto s = sheet("Sunny_assets", {{{Cast::sunny()}}}, speakerSet(true));
        s.speaker = true;
        s.gameScale = 0.85;
        s.scale = 0.9;
        s.padLeft = s.padRight = 160;
        out.push_back(s);
    }
    // Room that places each singer for the song screen's cameras, which aim at a frame's
    // midpoint (or its centre) from the count-down on: bottom and right room lower the aim and
    // move it right, so the singer shows above the health bar, and the player too at the
    // count-down; top and left room move the singer on stage where both must share the view.
    struct Room {
        // Amounts are in sheet pixels and are added to the padding the sheet already has. A
        // negative value takes room away, as the -80 at the top of momCar does.
        const char* sheet;
        double left, top, right, bottom;
    };
    // Entries are matched by file name. A sheet that is not listed, such as bfCar, keeps its own
    // padding, and a name that matches nothing is passed over silently, so rename both places
    // together.
    const Room rooms[] = {
        {"BOYFRIEND", 0, 0, 0, 430},
        {"Quillop_assets", 0, 0, 0, 420},
        {"DADDY_DEAREST", 0, 0, 0, 400},
        {"spooky_kids_assets", 0, 60, 80, 700},
        {"Monster_Assets", 0, 20, 160, 460},
        {"monsterChristmas", 20, 0, 720, 450},
        {"Pico_VDZ_assetss", 380, 20, 0, 600},
        {"momCar", 0, -80, 300, 360},
        {"mom_dad_christmas_assets", 40, 0, 60, 500},
        {"senpai", 10, 40, 14, 56},
        {"spirit", 44, 120, 0, 0},
        // Every frame of the pixel death sheet is a death frame: its room places the death for the
        // game-over overlay's camera (below).
        {"bfPixelsDEAD", 0, 57, 0, 26},
        {"onion", 0, 0, 180, 240},
        {"mooselini", 0, 0, 260, 480},
        {"fleaswallow_assets", 0, 0, 340, 560},
        {"GF_assets", 0, 60, 0, 480},
        {"Sunny_assets", 0, 0, 0, 500},
    };
    // Where the death frames stand for the game-over overlay, whose camera keeps the song's view
    // for the first frames and then eases onto the middle of the idle frame: the room below the
    // feet that frames the singer in the song puts that middle far below them. The dead player
    // and the "RETRY?" over it stand lower, about that middle, and stay in the song's view of the
    // player's turn, which aims 100 px above it.
    struct DeathDrop {
        const char* sheet;
        double dy;
    };
    const DeathDrop deaths[] = {{"BOYFRIEND", 169}, {"Quillop_assets", 95}};
    // The slash in the comparison makes the whole file name count, not just its ending. The shift
    // goes to the death animations alone; idle and sing frames of the same sheet stay where they
    // were.
    for (CharacterSheet& s : out)
        for (const DeathDrop& d : deaths)
            if (s.path.ends_with(std::string("/") + d.sheet))
                for (SheetAnim& a : s.anims)
                    if (a.action == A::Dies || a.action == A::DeadLoop || a.action == A::DeadConfirm) a.shiftY = d.dy;
    for (CharacterSheet& s : out)
        for (const Room& r : rooms)
            if (s.path.ends_with(std::string("/") + r.sheet)) {
                // This runs after all sheets are in the list, so it adds to settings made above:
                // fleaswallow_assets keeps its 120 at the top and gains 340 on the right and 560
                // below.
                s.padLeft += r.left;
                s.padTop += r.top;
                s.padRight += r.right;
                s.padBottom += r.bottom;
            }
    return out;
}

CharacterSheets::FrameBox CharacterSheets::frameBox(const CharacterSheet& s) {
    // The widest line-up with room for reaching arms, plus margins that absorb the game's
    // per-animation offsets.
    double reach = 0, tall = 0;
    // For the Christmas parents, dad gives the larger values: reach 170 + 560 * 0.62 = 517.2 and
    // height 560 * 1.28 = 716.8. At scale 0.8 the box starts as 828 by 574 pixels. All line-ups
    // count, so variants share one size.
    for (const auto& lineUp : s.lineUps)
        for (const auto& m : lineUp) {
            reach = std::max(reach, std::abs(m.dx) + m.figure.height * 0.62);
            tall = std::max(tall, m.figure.height * 1.28);
        }
    if (s.speaker) tall += Props::speakerHeight();
    const double W0 = std::ceil(2 * reach * s.scale), H0 = std::ceil(tall * s.scale);
    double left = 0, right = 0, top = 0, bottom = 0;
    // Margins start at 0 and take the largest shift to each side: with game scale 6 an ox of -220
    // needs about 36.7 pixels on the left. The vertical death shift is not counted, so the sheet's
    // bottom room has to hold it, as BOYFRIEND's 430 holds 169.
    for (const auto& a : s.anims) {
        const double cx = a.ox / s.gameScale, cy = a.oy / s.gameScale;
        left = std::max(left, -cx);
        right = std::max(right, cx);
        top = std::max(top, -cy);
        bottom = std::max(bottom, cy);
    }
    FrameBox box;
    left += s.padLeft;
    right += s.padRight;
    top += s.padTop;
    bottom += s.padBottom;
    box.width = static_cast<int>(std::ceil(W0 + left + right));
    box.height = static_cast<int>(std::ceil(H0 + top + bottom));
    box.anchorX = left + W0 / 2;
    // The feet stand 4 pixels above the bottom of the unpadded area, or more when the scale
    // exceeds 1, which leaves space for the outline under the shoes.
    box.anchorY = top + H0 - 4 * std::max(1.0, s.scale);
    return box;
}

std::unique_ptr<Canvas> CharacterSheets::renderFrame(const CharacterSheet& s, const FrameBox& box, const SheetAnim& a,
                                                     int i) {
    auto view = std::make_unique<Canvas>(box.width, box.height, s.pixel);
    // Offsets are added to the anchor with their sign, matching the margins of frameBox; a box
    // worked out for another sheet could cut the drawing off.
    drawFrame(*view, s, a, i, box.anchorX + a.ox / s.gameScale, box.anchorY + a.oy / s.gameScale + a.shiftY);
    if (!s.mirroredInGame) return view;
    auto frame = std::make_unique<Canvas>(box.width, box.height, s.pixel);
    cairo_t* g = frame->cr();
    // Moving to the right edge and then scaling by -1 maps x to width - x, a left-right flip
    // inside the same frame. The second canvas is needed because the first one is the source.
    cairo_translate(g, box.width, 0);
    cairo_scale(g, -1, 1);
    cairo_set_source_surface(g, view->surface(), 0, 0);
    cairo_paint(g);
    return frame;
}

// One box for the whole sheet gives its frames the same logical size, so switching animation does
// not move the figure. Each rendered canvas is dropped as soon as the atlas has copied its pixels.
void CharacterSheets::build(const CharacterSheet& s, AtlasBuilder& atlas) {
    const FrameBox box = frameBox(s);
    for (const auto& a : s.anims)
        for (int i = 0; i < a.frames; ++i) atlas.add(AtlasBuilder::frameName(a.prefix, i), *renderFrame(s, box, a, i));
}

void CharacterSheets::write(const CharacterSheet& s, const std::string& root) {
    // Packer sheets turn trimming off because their text has no trim offsets; Sparrow sheets trim,
    // so the wide empty room costs no space in the picture. The frames must be built before either
    // writer runs, and an exception from writing passes on to the caller.
    AtlasBuilder atlas(!s.packer);
    build(s, atlas);
    const std::string base = root + "/" + s.path;
    if (s.packer)
        atlas.writePacker(base);
    else
        atlas.writeSparrow(base);
}

} // namespace assetgen
