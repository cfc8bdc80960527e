/*
 * Checks a set of independent services: objects made and called by name, colour and math helpers,
 * seeded random draws, signals, the outermost error handler and image loading. Where a failure is
 * reported softly, the test installs a trace hook that collects lines, makes the failing calls,
 * removes the hook and counts the lines. The image tests write real files into a temporary
 * directory whose name carries the process id, so runs side by side do not collide, and delete it
 * at the end.
 */
#include "engine/core/Color.h"
#include "engine/core/ErrorRoad.h"
#include "engine/core/Graphic.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Signal.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

using namespace engine;

namespace {
class Singer : public Sprite {
public:
    double health = 1;
    int misses = 0;
    std::string curCharacter = "bf";
    bool hidden = false; // not declared: never reachable by name
    int sung = 0;
};

class BigSinger : public Singer {
public:
    BigSinger() = default;
};

void declareSingers() {
    Reflection::declare<Singer>("Singer")
        .field("health", &Singer::health)
        .field("misses", &Singer::misses)
        .field("curCharacter", &Singer::curCharacter)
        .field("alpha", &Singer::alpha)
        .method("sing", [](Singer& s, const Reflection::Args& args) {
            // A call without arguments counts as 1: the test passes 2 first, then nothing, and
            // ends with sung at 3.
            s.sung += args.empty() ? 1 : args[0].asInt();
            return Value(s.sung);
        });
    // Registered without members of its own, so a name found on a BigSinger is found through the
    // "Singer" base.
    Reflection::declare<BigSinger>("BigSinger", "Singer");
}
} // namespace

TEST(ReflectionRegistry, FactoriesFieldsAndOperationsByName) {
    declareSingers();
    auto made = Reflection::create("BigSinger");
    ASSERT_NE(std::dynamic_pointer_cast<BigSinger>(made), nullptr);
    EXPECT_EQ(Reflection::classNameOf(*made), "BigSinger");
    EXPECT_NE(Reflection::createLike(*made), made);

    // Only a reference; made owns the object and has to outlive s.
    Singer& s = *std::static_pointer_cast<Singer>(made);
    EXPECT_TRUE(Reflection::set(s, "health", Value(1.5)));
    EXPECT_EQ(s.health, 1.5) << "inherited declarations apply";
    // A fraction written to an int field is cut off, not rounded: 3.9 becomes 3.
    EXPECT_TRUE(Reflection::set(s, "misses", Value(3.9)));
    EXPECT_EQ(s.misses, 3);
    EXPECT_EQ(Reflection::get(s, "curCharacter").asString(), "bf");
    EXPECT_TRUE(Reflection::set(s, "alpha", Value(3)));
    EXPECT_EQ(s.alpha, 1) << "written through the clamping assignment";
    EXPECT_EQ(Reflection::call(s, "sing", {Value(2)}).asInt(), 2);
    auto bound = Reflection::method(s, "sing");
    ASSERT_TRUE(bound);
    bound(s, {});
    EXPECT_EQ(s.sung, 3);

    std::vector<std::string> lines;
    setTraceHook([&](const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(Reflection::has(s, "hidden"));
    EXPECT_TRUE(Reflection::get(s, "hidden").isNull());
    // Text that is no number is refused and the field keeps its 1.5.
    EXPECT_FALSE(Reflection::set(s, "health", Value("lots")));
    EXPECT_EQ(s.health, 1.5);
    EXPECT_TRUE(Reflection::call(s, "dance").isNull());
    EXPECT_EQ(Reflection::create("Nobody"), nullptr);
    // The hook refers to the local lines, so it must be gone before this function returns, or a
    // later trace would write to a dead vector.
    setTraceHook({});
    // One line each for the unknown field, the refused value, the unknown method and the unknown
    // class. Asking has() is no failure and leaves none.
    EXPECT_EQ(lines.size(), 4u);
}

TEST(ColorHelpers, ParseBuildAndInterpolate) {
    struct Case {
        const char* text;
        ColorValue color;
    };
    // Six digits get an opaque alpha of FF, while eight digits bring their own alpha in front.
    // Five digits, a word, letters beyond F and empty text give 0.
    const Case cases[] = {
        {"#FF8000", 0xFFFF8000}, {"0x80ff8000", 0x80FF8000}, {"#ff800", 0}, {"red", 0}, {"#GG0000", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(Color::fromString(c.text), c.color) << c.text;
    // Channels are clamped to 0..255 first: 300 becomes FF, -4 becomes 00, 16 is hex 10, and the
    // alpha of 128 is hex 80.
    EXPECT_EQ(Color::fromRGB(300, -4, 16, 128), 0x80FF0010u);
    // Half of 255 is 127.5, which rounds up to 128, hex 80. Alpha is mixed like the other
    // channels, as the next check shows.
    EXPECT_EQ(Color::interpolate(0xFF000000, 0xFFFFFFFF, 0.5), 0xFF808080u);
    EXPECT_EQ(Color::interpolate(0x00000000, 0xFF0000FF, 1), 0xFF0000FFu);
}

TEST(MathHelpers, RoundingAndRemapping) {
    EXPECT_EQ(Math::roundDecimal(97.125, 2), 97.13);
    // Halves round upwards, not away from zero: -12.5 goes to -12, while 9712.5 above goes to
    // 9713.
    EXPECT_EQ(Math::roundDecimal(-1.25, 1), -1.2);
    EXPECT_EQ(Math::remapToRange(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(Math::remapToRange(5, 3, 3, 100, 200), 100) << "a zero-width source gives the start";
}

TEST(RandomSource, SeededDrawsRepeatAndStayInRange) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int v = a.integer(1, 3);
        EXPECT_EQ(v, b.integer(1, 3));
        seen.insert(v);
        double f = a.real(2, 4);
        // The result is dropped, but the draw keeps b in step with a; without it the next integers
        // would come from different points of the sequence.
        b.real(2, 4);
        EXPECT_GE(f, 2);
        // Real draws leave out the upper end, unlike the integer draws.
        EXPECT_LT(f, 4);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "both ends are included";
    // The argument is a chance in percent, so 0 and 100 leave nothing to luck.
    EXPECT_FALSE(a.boolean(0));
    EXPECT_TRUE(a.boolean(100));
    // An empty list gives the default value of its element type.
    EXPECT_EQ(a.pick(std::vector<int>{}), 0);
}

TEST(SignalList, OnceListenersAndRemovalDuringDispatch) {
    Signal<int> s;
    int total = 0;
    // Declared before the listeners because the first one captures it by reference; the real
    // handle is known only after the second add.
    Signal<int>::Handle second = 0;
    s.add([&](int v) {
        total += v;
        s.remove(second);
    });
    second = s.add([&](int v) { total += 100 * v; });
    s.addOnce([&](int v) { total += 10 * v; });
    s.dispatch(1);
    s.dispatch(1);
    // The first dispatch adds 1, removes the second listener before its turn and adds 10 from the
    // one-time listener, making 11. The second adds only 1. The repeated removal with a spent
    // handle does nothing.
    EXPECT_EQ(total, 12);
}

TEST(ErrorRoadEntry, UncaughtErrorsReportTheirTextAndGiveMinusOne) {
    testing::internal::CaptureStderr();
    // The return type must be written out, since a lambda that only throws would otherwise return
    // void and give run() no exit code.
    int code = ErrorRoad::run([]() -> int { throw std::runtime_error("Null Object Reference"); });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, -1);
    EXPECT_NE(err.find("Null Object Reference"), std::string::npos);
    EXPECT_EQ(ErrorRoad::run([] { return 7; }), 7);
}

TEST(GraphicFiles, DecodesPngAndFallsBackOnBrokenFiles) {
    auto dir = std::filesystem::temp_directory_path() / ("zq_core_graphic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto png = (dir / "dot.png").string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(surface, png.c_str()), 0);
    SDL_FreeSurface(surface);

    auto g = Graphic::fromFile(png);
    ASSERT_EQ(g->width(), 3);
    EXPECT_EQ(g->height(), 2);
    // The last pixel of a 3 x 2 image. The value is laid out as alpha, red, green, blue: FF, then
    // 10, 20, 30 as 0A, 14, 1E.
    EXPECT_EQ(g->getPixel(2, 1), 0xFF0A141Eu);
    EXPECT_EQ(Graphic::fromFile(png), g) << "cached while in use";

    auto broken = (dir / "broken.png").string();
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not an image", f);
    std::fclose(f);
    std::vector<std::string> lines;
    setTraceHook([&](const std::string& l) { lines.push_back(l); });
    EXPECT_TRUE(Graphic::fromFile(broken)->empty());
    EXPECT_TRUE(Graphic::fromFile((dir / "missing.png").string())->empty());
    // Three bytes cannot cover four pixels, so the size mismatch gives an empty graphic. Like the
    // two file failures above, the result is an object that can be asked, not null.
    EXPECT_TRUE(Graphic::fromPixels(2, 2, std::vector<std::uint8_t>(3))->empty());
    setTraceHook({});
    EXPECT_EQ(lines.size(), 3u);
    std::filesystem::remove_all(dir);
}

TEST(GraphicFiles, ImagesLargerThanAnySheetAreRefusedBeforeDecoding) {
    auto dir = std::filesystem::temp_directory_path() / ("zq_core_graphic_large-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto save = [&](int width, int height, const std::string& name) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        std::string path = (dir / name).string();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return a path.
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
        return path;
    };
    // A side exactly at the limit still loads; one pixel more, below, is refused. The other side
    // is 1 so the image stays small.
    EXPECT_EQ(Graphic::fromFile(save(Graphic::maxFileSide, 1, "widest.png"))->width(), Graphic::maxFileSide);
    std::vector<std::string> lines;
    setTraceHook([&](const std::string& l) { lines.push_back(l); });
    EXPECT_TRUE(Graphic::fromFile(save(1, Graphic::maxFileSide + 1, "tall.png"))->empty());
    // A small file whose header claims 16384 x 16384 (a gigabyte decoded) is not decoded at all.
    const std::string claimed = save(4, 4, "claims.png");
    {
        // Opening for both reading and writing keeps the existing bytes; output alone would empty
        // the file. The inner block closes the stream, so the change is on disk before the file is
        // loaded.
        std::fstream file(claimed, std::ios::in | std::ios::out | std::ios::binary);
        // A PNG starts with an 8-byte signature, then the length and type of the header chunk, 4
        // bytes each, so width and height begin at byte 16, high byte first.
        file.seekp(16);
        const char size[8] = {0, 0, 0x40, 0, 0, 0, 0x40, 0};
        file.write(size, sizeof size);
    }
    EXPECT_TRUE(Graphic::fromFile(claimed)->empty());
    setTraceHook({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("larger than 8192x8192"), std::string::npos) << lines[0];
    // The header checksum no longer matches the new size, yet the message is about the size, so
    // that check comes before the decoder's own.
    EXPECT_NE(lines[1].find("of 16384x16384 is larger than 8192x8192"), std::string::npos) << lines[1];
    std::filesystem::remove_all(dir);
}
