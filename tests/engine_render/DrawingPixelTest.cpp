#include "PixelScene.h"
#include "characters/WiggleEffect.h"

#include "engine/core/Graphic.h"
#include "engine/core/Shader.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/core/TypedGroup.h"
#include "engine/render/Backdrop.h"
#include "engine/render/FpsCounter.h"
#include "engine/ui/GridOverlay.h"

#include <SDL2/SDL_image.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

class Drawing : public test::PixelScene {};

TEST_F(Drawing, BackdropRepeatsAcrossTheViewAndScrolls) {
    // A 16 x 16 green tile whose first column is red.
    std::vector<std::uint32_t> cells(16 * 16, 0xFF00FF00);
    for (int y = 0; y < 16; ++y) cells[size_t(y) * 16] = 0xFFFF0000;
    engine::Group scene;
    auto backdrop = scene.add(std::make_shared<engine::Backdrop>(test::imageOf(16, 16, cells), 1, 1, true, false));
    backdrop->setPosition(5, 100);
    for (double scroll : {0.0, 3.0, -40.0}) {
        camera->scroll.set(scroll, 0);
        const engine::Screenshot shot = render(scene);
        for (int x = 0; x < shot.width; ++x) {
            const int column = (((x - 5 + int(scroll)) % 16) + 16) % 16;
            ASSERT_EQ(shot.pixel(x, 108), column == 0 ? 0xFFFF0000u : 0xFF00FF00u) << "x " << x << " scroll " << scroll;
        }
        EXPECT_EQ(shot.pixel(300, 99), 0xFF000000u); // no repeat along y
        EXPECT_EQ(shot.pixel(300, 116), 0xFF000000u);
    }
    // The whole row is a handful of quads of one image: still a single batch.
    EXPECT_EQ(renderer()->drawCallsLastFrame(), 1);
}

TEST_F(Drawing, BackdropWhosePlaceOrScaleIsNoFiniteNumberDrawsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct { double x, scaleY; } cases[] = {{nan, 1}, {inf, 1}, {1e300, 1}, {0, inf}};
    for (const auto& c : cases) {
        engine::Group scene;
        auto backdrop = scene.add(
            std::make_shared<engine::Backdrop>(test::imageOf(4, 4, std::vector<std::uint32_t>(16, 0xFF00FF00))));
        backdrop->x = c.x;
        backdrop->scale.y = c.scaleY;
        const engine::Screenshot shot = render(scene);
        EXPECT_EQ(shot.pixel(640, 360), 0xFF000000u) << "x " << c.x << " scale.y " << c.scaleY;
    }
}

// A board of any length shows, wherever the camera stands on it, exactly the pixels one image
// of the whole board would, from an image of four cells.
TEST_F(Drawing, AGridOfAnyLengthDrawsAsTheWholeBoardWould) {
    const engine::ColorValue light = 0xFFE7E6E6, dark = 0xFFD9D5D5;
    const struct {
        int width, height;
        double scrollY;
    } cases[] = {
        {320, 640, -358},      // a section of 16 steps under the editor's strum line
        {320, 640, 0},         //
        {320, 360, -100},      // an odd number of rows: the last row is cut from the image
        {300, 1280, 500},      // and a cut last column
        {320, 40 * 999, -358}, // the stepper's longest section, at its top
        {320, 40 * 999, 40 * 999 - 400},
        {320, 40 * 65536, 40 * 30000 + 17}, // the longest a chart can hold, in its middle
        {320, 40 * 65536, 40 * 65536 - 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.width) + " x " + std::to_string(c.height) + " at scroll " +
                     std::to_string(c.scrollY));
        engine::Group scene;
        auto grid = scene.add(engine::GridOverlay::create(40, 40, c.width, c.height));
        grid->x = 320;
        ASSERT_TRUE(grid->graphic());
        EXPECT_LE(grid->graphic()->width(), 80);
        EXPECT_LE(grid->graphic()->height(), 80);
        EXPECT_EQ(grid->height, c.height);
        camera->scroll.set(0, c.scrollY);
        const engine::Screenshot shot = render(scene);
        int wrong = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const long long bx = x - 320, by = y + static_cast<long long>(c.scrollY);
                const bool inside = bx >= 0 && bx < c.width && by >= 0 && by < c.height;
                const engine::ColorValue expected =
                    !inside ? 0xFF000000u : ((bx / 40 + by / 40) % 2 == 0 ? light : dark);
                if (shot.pixel(x, y) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is " << std::hex << shot.pixel(x, y);
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(grid->colorAt(c.width - 1, c.height - 1),
                  (((c.width - 1) / 40 + (c.height - 1) / 40) % 2 == 0) ? light : dark);
    }
}

TEST_F(Drawing, ShaderUniformsReadZeroUntilSet) {
    engine::Group scene;
    auto sprite = scene.add(std::make_shared<engine::Sprite>(0, 0));
    sprite->makeGraphic(64, 64, 0xFF0000FF);
    sprite->shader = std::make_shared<engine::Shader>(
        "uniform float uLevel;\n"
        "uniform int uMode;\n"
        "void main() { fragColor = vec4(uLevel, uMode == 2 ? 1.0 : 0.0, texture(bitmap, vTexCoord).b * 0.0, 1.0); }\n");
    EXPECT_EQ(render(scene).pixel(10, 10), 0xFF000000u);
    sprite->shader->setFloat("uLevel", 1.0);
    sprite->shader->setInt("uMode", 2);
    EXPECT_EQ(render(scene).pixel(10, 10), 0xFFFFFF00u);

    // A second shader with the same program has its own values.
    auto other = scene.add(std::make_shared<engine::Sprite>(100, 0));
    other->makeGraphic(64, 64, 0xFF0000FF);
    other->shader = std::make_shared<engine::Shader>(sprite->shader->fragmentSource());
    const engine::Screenshot shot = render(scene);
    EXPECT_EQ(shot.pixel(10, 10), 0xFFFFFF00u);
    EXPECT_EQ(shot.pixel(110, 10), 0xFF000000u);
}

TEST_F(Drawing, BrokenShaderIsTracedAndTheSpriteDrawnWithoutIt) {
    std::vector<std::string> traces;
    engine::setTraceHook([&](const std::string& line) { traces.push_back(line); });
    engine::Group scene;
    auto sprite = scene.add(std::make_shared<engine::Sprite>(0, 0));
    sprite->makeGraphic(64, 64, 0xFF0000FF);
    sprite->shader = std::make_shared<engine::Shader>("void main() { this is not glsl }");
    EXPECT_EQ(render(scene).pixel(10, 10), 0xFF0000FFu);
    const size_t traced = traces.size();
    render(scene);
    engine::setTraceHook({});
    EXPECT_GT(traced, 0u);
    EXPECT_EQ(traces.size(), traced); // traced once, not every frame
}

TEST_F(Drawing, FrameRateCounterCountsTheLastSecondAndDrawsOnTop) {
    engine::FpsCounter fps;
    EXPECT_EQ(fps.currentFPS(), 0);
    for (int i = 0; i < 10; ++i) fps.frame(i * 0.1);
    EXPECT_EQ(fps.currentFPS(), 10);
    fps.frame(1.5); // only 0.6 .. 0.9 are within the last second
    EXPECT_EQ(fps.text(), "FPS: 5");

    fps.textColor = 0xFF00FF;
    auto inkInCorner = [&](const engine::Screenshot& shot) {
        int ink = 0;
        for (int y = 3; y < 30; ++y)
            for (int x = 10; x < 90; ++x)
                if (shot.pixel(x, y) == 0xFFFF00FFu) ++ink;
        return ink;
    };
    engine::Group scene;
    engine::GlRenderer& r = *renderer();
    render(scene);
    fps.draw(r);
    EXPECT_GT(inkInCorner(r.capture()), 10);
    fps.visible = false;
    render(scene);
    fps.draw(r);
    EXPECT_EQ(inkInCorner(r.capture()), 0);
}

TEST_F(Drawing, ScreenshotIsWrittenAsPng) {
    engine::Group scene;
    auto sprite = scene.add(std::make_shared<engine::Sprite>(0, 0));
    sprite->makeGraphic(10, 10, 0xFF336699);
    const engine::Screenshot shot = render(scene);
    const std::string path = ::testing::TempDir() + "render-shot.png";
    ASSERT_TRUE(shot.savePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(rgba->w, shot.width);
    EXPECT_EQ(p[0], 0x33);
    EXPECT_EQ(p[1], 0x66);
    EXPECT_EQ(p[2], 0x99);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());

    engine::setTraceHook([](const std::string&) {});
    EXPECT_FALSE(shot.savePng(::testing::TempDir() + "no-such-folder/shot.png"));
    // A pipe (or a device) at the path is not replaced by a file.
    const std::string pipe = ::testing::TempDir() + "render-shot.fifo";
    std::remove(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(shot.savePng(pipe));
    struct stat kept {};
    ASSERT_EQ(stat(pipe.c_str(), &kept), 0);
    EXPECT_TRUE(S_ISFIFO(kept.st_mode));
    std::remove(pipe.c_str());
    engine::setTraceHook({});
}

TEST_F(Drawing, WaveEffectShiftsTheTextureAndIgnoresTintAndAlpha) {
    // Left half red, right half blue, 4 x 4 texels stretched to 256 x 256.
    std::vector<std::uint32_t> cells;
    for (int i = 0; i < 16; ++i) cells.push_back(i % 4 < 2 ? 0xFFFF0000 : 0xFF0000FF);
    engine::Group scene;
    auto sprite = scene.add(std::make_shared<engine::Sprite>(0, 0));
    sprite->loadGraphic(test::imageOf(4, 4, cells));
    sprite->origin.set(0, 0);
    sprite->scale.set(64, 64);
    sprite->alpha = 0.5;
    sprite->color = 0xFF00FF00;
    WiggleEffect effect;
    sprite->shader = effect.shader();
    // A new effect shifts nothing, and the colour is the texture's own.
    engine::Screenshot shot = render(scene);
    EXPECT_EQ(shot.pixel(100, 100), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(160, 100), 0xFF0000FFu);

    // DREAMY with no frequency and the clock at a quarter turn shifts every row by the amplitude.
    effect.set_effectType(WiggleEffectType::DREAMY);
    effect.set_waveFrequency(0);
    effect.set_waveSpeed(1);
    effect.set_waveAmplitude(0.25);
    effect.update(std::numbers::pi / 2);
    shot = render(scene);
    EXPECT_EQ(shot.pixel(40, 100), 0xFFFF0000u);  // reads 0.41: still red
    EXPECT_EQ(shot.pixel(100, 100), 0xFF0000FFu); // reads 0.64: now blue
}

} // namespace

namespace {

TEST_F(Drawing, LargeOpaquePicturesReplaceWhatIsUnderThemAndEverythingElseStillBlends) {
    // Under everything a blue layer; over it a full-view green picture, opaque or (as a sprite)
    // at half opacity, then a small half-transparent red square on top.
    for (const double layerAlpha : {1.0, 0.5}) {
        engine::Group scene;
        auto under = scene.add(std::make_shared<engine::Sprite>());
        under->makeGraphic(1280, 720, 0xFF0000FF, true);
        auto layer = scene.add(std::make_shared<engine::Sprite>());
        layer->loadGraphic(test::imageOf(64, 36, std::vector<std::uint32_t>(64 * 36, 0xFF00FF00)));
        layer->setGraphicSize(1280, 720);
        layer->updateHitbox();
        layer->alpha = layerAlpha;
        auto top = scene.add(std::make_shared<engine::Sprite>(100, 100));
        top->makeGraphic(10, 10, 0x80FF0000, true);
        const engine::Screenshot shot = render(scene);
        const std::uint32_t below = layerAlpha >= 1 ? 0xFF00FF00u : shot.pixel(640, 360);
        if (layerAlpha >= 1) {
            EXPECT_EQ(shot.pixel(640, 360), 0xFF00FF00u);
        } else {
            // Half green over blue.
            EXPECT_NEAR(int(below >> 8 & 0xFF), 128, 2);
            EXPECT_NEAR(int(below & 0xFF), 128, 2);
        }
        const std::uint32_t square = shot.pixel(105, 105);
        EXPECT_NEAR(int(square >> 16 & 0xFF), 128, 2) << "alpha " << layerAlpha;
        EXPECT_NEAR(int(square >> 8 & 0xFF), int(below >> 8 & 0xFF) / 2, 2) << "alpha " << layerAlpha;
    }
}

} // namespace

namespace {

// Writes width x height ARGB pixels as an RGBA PNG file.
void writePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& argb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = argb[std::size_t(y * width + x)];
            auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = std::uint8_t(c >> 16), p[1] = std::uint8_t(c >> 8), p[2] = std::uint8_t(c),
            p[3] = std::uint8_t(c >> 24);
        }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

TEST_F(Drawing, ImageFilesGoUpAsSoonAsDecodedAndDrawAndReadAsTheirPixels) {
    // Opaque, half and nearly transparent pixels, and a colour under zero alpha, at the start of
    // each row of a picture too large for a texture page (it is premultiplied where it decodes),
    // and the same in a small one.
    const std::vector<std::uint32_t> see = {0xFFC86432, 0x80C86432, 0x0AFFFFFF, 0x00FF0000,
                                            0xFF102030, 0x40000000, 0xC0FFFF00, 0xFF00FF00};
    const int wide = engine::Graphic::premultipliedWhenDecodedAbove + 4;
    std::vector<std::uint32_t> large(std::size_t(wide) * 2, 0);
    for (int i = 0; i < 8; ++i) large[std::size_t((i / 4) * wide + i % 4)] = see[std::size_t(i)];
    const std::string folder = ::testing::TempDir() + "drawing-files/";
    std::filesystem::create_directories(folder);
    writePng(folder + "large.png", wide, 2, large);
    writePng(folder + "small.png", 4, 2, see);
    writePng(folder + "solid.png", wide, 2, std::vector<std::uint32_t>(std::size_t(wide) * 2, 0xFF336699));

    auto largeFile = engine::Graphic::fromFile(folder + "large.png");
    auto smallFile = engine::Graphic::fromFile(folder + "small.png");
    auto solidFile = engine::Graphic::fromFile(folder + "solid.png");
    while (!largeFile->pixelsReady() || !smallFile->pixelsReady() || !solidFile->pixelsReady())
        engine::Graphic::waitForDecodes();
    engine::Group nothing;
    render(nothing);
    for (const auto& file : {largeFile, smallFile, solidFile})
        EXPECT_NE(file->textureId, 0u) << file->key() << " is uploaded at the next frame, before anything draws it";
    EXPECT_FALSE(largeFile->textureOpaque);
    EXPECT_FALSE(smallFile->textureOpaque);
    EXPECT_TRUE(solidFile->textureOpaque);

    // Drawn 40 times larger, the files and the same pixels given in memory look the same.
    engine::Group scene;
    const auto place = [&](const std::shared_ptr<engine::Graphic>& graphic, double y) {
        auto sprite = scene.add(std::make_shared<engine::Sprite>(0, y));
        sprite->loadGraphic(graphic);
        sprite->scale = {40, 40};
        sprite->updateHitbox();
    };
    place(largeFile, 0);
    place(smallFile, 200);
    place(test::imageOf(4, 2, see), 400);
    const engine::Screenshot shot = render(scene);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint32_t expected = shot.pixel(20 + x * 40, 420 + y * 40);
            EXPECT_EQ(shot.pixel(20 + x * 40, 20 + y * 40), expected) << "large, pixel " << x << "," << y;
            EXPECT_EQ(shot.pixel(20 + x * 40, 220 + y * 40), expected) << "small, pixel " << x << "," << y;
        }
    // Read after the upload, the pixels are the file's, not the premultiplied ones.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(largeFile->getPixel(i % 4, i / 4), see[std::size_t(i)]) << "pixel " << i;
        EXPECT_EQ(smallFile->getPixel(i % 4, i / 4), see[std::size_t(i)]) << "pixel " << i;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
