// Draws one scene, 2,000 animated 64 x 64 sprites from one atlas over a 1280 x 720
// background, with our GL renderer and with SDL2's own SDL_Renderer (its opengl backend),
// in one run, and prints both frame rates, both main-thread CPU times a frame, their ratios and
// our draw calls per frame.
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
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

// Our renderer drawing the scene into its own hidden window.
class OurScene {
public:
    bool open() {
        engine::WindowRecord record;
        record.hidden = true;
        window_ = engine::Window::create(record);
        if (!window_) return false;
        window_->makeCurrent();
        engine::G::width = kWidth;
        engine::G::height = kHeight;
        renderer_ = std::make_unique<engine::GlRenderer>(kWidth, kHeight);
        renderer_->setWindowSize(window_->width(), window_->height());
        engine::Renderer::setCurrent(renderer_.get());
        camera_ = std::make_shared<engine::Camera>();
        engine::Camera::defaultCameras = {camera_};

        auto background = scene_.add(std::make_shared<engine::Sprite>());
        background->loadGraphic(engine::Graphic::fromPixels(kWidth, kHeight, backgroundPixels()));
        auto atlas = engine::Graphic::fromPixels(kCell * kColumns, kCell * kColumns, atlasPixels());
        std::vector<int> frames(kFrames);
        for (int i = 0; i < kFrames; ++i) frames[size_t(i)] = i;
        for (int i = 0; i < kSprites; ++i) {
            auto sprite = scene_.add(std::make_shared<engine::Sprite>());
            sprite->loadGraphic(atlas, true, kCell, kCell);
            sprite->animation.add("spin", frames, 24 + i % 12);
            sprite->animation.play("spin", true, false, i % kFrames);
            sprites_.push_back(sprite);
        }
        return true;
    }

    ~OurScene() {
        if (window_) window_->makeCurrent(); // the other scene's context may be the current one
        scene_.destroy();
        engine::Camera::defaultCameras.clear();
        engine::Renderer::setCurrent(nullptr);
        renderer_.reset();
    }

    void frame() {
        window_->makeCurrent();
        for (int i = 0; i < kSprites; ++i) place(i, frame_, sprites_[size_t(i)]->x, sprites_[size_t(i)]->y);
        scene_.update(1.0 / 60);
        renderer_->beginFrame();
        renderer_->beginCamera(*camera_);
        engine::Camera::setDrawing(camera_.get());
        scene_.draw();
        engine::Camera::setDrawing(nullptr);
        renderer_->endCamera(*camera_);
        renderer_->endFrame();
        window_->present();
        std::uint8_t pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); // wait for the frame
        benchmark::DoNotOptimize(pixel);
        ++frame_;
    }

    int drawCalls() const { return renderer_->drawCallsLastFrame(); }

private:
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::shared_ptr<engine::Camera> camera_;
    engine::Group scene_;
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
    long long frame_ = 0;
};

// SDL_Renderer with its opengl backend drawing the same scene into another hidden window.
class SdlScene {
public:
    bool open() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer_) return false;
        background_ = texture(kWidth, kHeight, backgroundPixels());
        atlas_ = texture(kCell * kColumns, kCell * kColumns, atlasPixels());
        return true;
    }

    ~SdlScene() {
        if (atlas_) SDL_DestroyTexture(atlas_);
        if (background_) SDL_DestroyTexture(background_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void frame() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            double x, y;
            place(i, frame_, x, y);
            // The same animation clock as the sprites: frame rate 24 + i % 12, started at i % 64.
            const int cell = int((i % kFrames) + frame_ / 60.0 * (24 + i % 12)) % kFrames;
            const SDL_Rect source{cell % kColumns * kCell, cell / kColumns * kCell, kCell, kCell};
            const SDL_FRect target{float(x), float(y), float(kCell), float(kCell)};
            SDL_RenderCopyF(renderer_, atlas_, &source, &target);
        }
        SDL_RenderPresent(renderer_);
        std::uint32_t pixel;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4); // wait for the frame
        benchmark::DoNotOptimize(pixel);
        ++frame_;
    }

private:
    SDL_Texture* texture(int w, int h, const std::vector<std::uint8_t>& pixels) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* background_ = nullptr;
    SDL_Texture* atlas_ = nullptr;
    long long frame_ = 0;
};

template <class Scene>
void drawFrames(benchmark::State& state) {
    Scene scene;
    if (!scene.open()) {
        state.SkipWithError("no GL context or renderer here");
        return;
    }
    for ([[maybe_unused]] auto _ : state) scene.frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OurRenderer(benchmark::State& state) { drawFrames<OurScene>(state); }
void BM_SdlRenderer(benchmark::State& state) { drawFrames<SdlScene>(state); }

BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SdlRenderer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Wall and main-thread CPU seconds of a number of frames.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

Cost costOf(int frames, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    for (int i = 0; i < frames; ++i) frame();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            threadCpuSeconds() - cpuStart};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both renderers in pairs of rounds, the one going first taking turns, so a busy machine slows
// both sides of a pair alike; each pair gives a ratio and the median pair is reported. On a
// software rasteriser most of a frame is rasterising the same pixels for both, on other threads:
// the main thread's CPU time shows what each renderer itself costs. Goal: ours at least 1.5 times
// as fast on the main thread.
void compareInterleaved() {
    constexpr int kRounds = 9, kFramesPerRound = 15;
    constexpr double kMainThreadGoal = 1.5;
    OurScene ours;
    SdlScene theirs;
    if (!ours.open() || !theirs.open()) {
        std::printf("no GL context or SDL_Renderer here: nothing compared\n");
        return;
    }
    ours.frame(); // first uploads
    theirs.frame();
    std::vector<double> ourWall, theirWall, ourCpu, theirCpu, wallRatio, cpuRatio;
    for (int round = 0; round < kRounds; ++round) {
        Cost mine, other;
        if (round % 2 == 0) {
            mine = costOf(kFramesPerRound, [&] { ours.frame(); });
            other = costOf(kFramesPerRound, [&] { theirs.frame(); });
        } else {
            other = costOf(kFramesPerRound, [&] { theirs.frame(); });
            mine = costOf(kFramesPerRound, [&] { ours.frame(); });
        }
        ourWall.push_back(mine.wall);
        theirWall.push_back(other.wall);
        ourCpu.push_back(mine.cpu);
        theirCpu.push_back(other.cpu);
        wallRatio.push_back(other.wall / mine.wall);
        cpuRatio.push_back(other.cpu / mine.cpu);
    }
    const double perFrame = 1000.0 / kFramesPerRound;
    std::printf("\n%d sprites of %dx%d from one atlas over a %dx%d background, %d paired rounds\n", kSprites, kCell,
                kCell, kWidth, kHeight, kRounds);
    std::printf("our renderer:        %8.1f fps, %6.3f ms main-thread CPU a frame, %d draw calls per frame\n",
                kFramesPerRound / median(ourWall), median(ourCpu) * perFrame, ours.drawCalls());
    std::printf("SDL_Renderer opengl: %8.1f fps, %6.3f ms main-thread CPU a frame\n",
                kFramesPerRound / median(theirWall), median(theirCpu) * perFrame);
    const double cpu = median(cpuRatio);
    std::printf("ratio (ours / SDL_Renderer): %.2f wall time, %.2f main-thread CPU (goal >= %.1f: %s)\n",
                median(wallRatio), cpu, kMainThreadGoal, cpu >= kMainThreadGoal ? "met" : "NOT met");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    compareInterleaved();
    return 0;
}
