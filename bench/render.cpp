// Draws one scene, 2,000 animated 64 x 64 sprites from one atlas over a 1280 x 720
// background, with our GL renderer and with SDL2's own SDL_Renderer (its opengl backend),
// in one run, and prints both frame rates, their ratio and our draw calls per frame.
// Run headless with SDL_VIDEODRIVER=offscreen.
#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 2000, kCell = 64, kColumns = 8, kFrames = 64;

// An 8 x 8 sheet of 64 x 64 cells, each a different colour with a darker border.
std::vector<std::uint8_t> atlasPixels() {
    const int size = kCell * kColumns;
    std::vector<std::uint8_t> pixels(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int cell = (y / kCell) * kColumns + x / kCell;
            const bool edge = x % kCell < 4 || y % kCell < 4 || x % kCell >= kCell - 4 || y % kCell >= kCell - 4;
            std::uint8_t* p = &pixels[(size_t(y) * size + x) * 4];
            p[0] = std::uint8_t(cell * 4 * (edge ? 1 : 2) % 256);
            p[1] = std::uint8_t(255 - cell * 3);
            p[2] = std::uint8_t(edge ? 40 : 200);
            p[3] = std::uint8_t(edge ? 255 : 220);
        }
    return pixels;
}

std::vector<std::uint8_t> backgroundPixels() {
    std::vector<std::uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &pixels[(size_t(y) * kWidth + x) * 4];
            p[0] = std::uint8_t(x * 255 / kWidth);
            p[1] = std::uint8_t(y * 255 / kHeight);
            p[2] = 90;
            p[3] = 255;
        }
    return pixels;
}

// Where sprite i is in frame f: a fixed spread plus a small drift.
void place(int i, long long f, double& x, double& y) {
    x = double((i * 7919) % (kWidth - kCell)) + double((f + i) % 32);
    y = double((i * 104729) % (kHeight - kCell)) + double((f * 2 + i) % 16);
}

struct Result {
    double fps = 0;
    double drawCalls = 0;
};
Result ours, theirs;

void BM_OurRenderer(benchmark::State& state) {
    engine::WindowRecord record;
    record.hidden = true;
    auto window = engine::Window::create(record);
    if (!window) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    window->makeCurrent();
    engine::G::width = kWidth;
    engine::G::height = kHeight;
    {
        engine::GlRenderer renderer(kWidth, kHeight);
        renderer.setWindowSize(window->width(), window->height());
        engine::Renderer::setCurrent(&renderer);
        auto camera = std::make_shared<engine::Camera>();
        engine::Camera::defaultCameras = {camera};

        engine::Group scene;
        auto background = scene.add(std::make_shared<engine::Sprite>());
        background->loadGraphic(engine::Graphic::fromPixels(kWidth, kHeight, backgroundPixels()));
        auto atlas = engine::Graphic::fromPixels(kCell * kColumns, kCell * kColumns, atlasPixels());
        std::vector<int> frames(kFrames);
        for (int i = 0; i < kFrames; ++i) frames[size_t(i)] = i;
        std::vector<std::shared_ptr<engine::Sprite>> sprites;
        for (int i = 0; i < kSprites; ++i) {
            auto sprite = scene.add(std::make_shared<engine::Sprite>());
            sprite->loadGraphic(atlas, true, kCell, kCell);
            sprite->animation.add("spin", frames, 24 + i % 12);
            sprite->animation.play("spin", true, false, i % kFrames);
            sprites.push_back(sprite);
        }

        long long frame = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            for (int i = 0; i < kSprites; ++i) place(i, frame, sprites[size_t(i)]->x, sprites[size_t(i)]->y);
            scene.update(1.0 / 60);
            renderer.beginFrame();
            renderer.beginCamera(*camera);
            engine::Camera::setDrawing(camera.get());
            scene.draw();
            engine::Camera::setDrawing(nullptr);
            renderer.endCamera(*camera);
            renderer.endFrame();
            window->present();
            std::uint8_t pixel[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); // wait for the frame
            benchmark::DoNotOptimize(pixel);
            ++frame;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ours = {frame / seconds, double(renderer.drawCallsLastFrame())};
        state.counters["fps"] = ours.fps;
        state.counters["draw_calls"] = ours.drawCalls;
        engine::Camera::defaultCameras.clear();
        engine::Renderer::setCurrent(nullptr);
    }
}

void BM_SdlRenderer(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("no SDL_Renderer with the opengl backend");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    auto texture = [&](int w, int h, const std::vector<std::uint8_t>& pixels) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* background = texture(kWidth, kHeight, backgroundPixels());
    SDL_Texture* atlas = texture(kCell * kColumns, kCell * kColumns, atlasPixels());
    long long frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            double x, y;
            place(i, frame, x, y);
            // The same animation clock as the sprites: frame rate 24 + i % 12, started at i % 64.
            const int cell = int((i % kFrames) + frame / 60.0 * (24 + i % 12)) % kFrames;
            const SDL_Rect source{cell % kColumns * kCell, cell / kColumns * kCell, kCell, kCell};
            const SDL_FRect target{float(x), float(y), float(kCell), float(kCell)};
            SDL_RenderCopyF(renderer, atlas, &source, &target);
        }
        SDL_RenderPresent(renderer);
        std::uint32_t pixel;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4); // wait for the frame
        benchmark::DoNotOptimize(pixel);
        ++frame;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    theirs = {frame / seconds, 0};
    state.counters["fps"] = theirs.fps;
    SDL_DestroyTexture(atlas);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SdlRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%d sprites of %dx%d from one atlas over a %dx%d background\n", kSprites, kCell, kCell, kWidth,
                kHeight);
    std::printf("our renderer:        %8.1f fps, %.0f draw calls per frame\n", ours.fps, ours.drawCalls);
    std::printf("SDL_Renderer opengl: %8.1f fps\n", theirs.fps);
    if (theirs.fps > 0) std::printf("ratio (ours / SDL_Renderer): %.2f\n", ours.fps / theirs.fps);
    return 0;
}
