// Updates 10,000 animated sprites in a group, as a busy screen does every frame, and reports
// the cost per sprite.
#include "engine/core/FrameCollection.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Frame rates run from 24 to 30 and start frames from 0 to 7, so sprites change frame on different
// updates rather than all together. At 1/120 second per update, a 24 fps frame lasts five updates
// and a 30 fps one four.
void updateAnimatedSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto sheet = engine::Graphic::make(512, 512, engine::Color::WHITE, true);
    auto frames = engine::FrameCollection::fromGrid(sheet, 64, 64);
    engine::TypedGroup<engine::Sprite> group;
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<engine::Sprite>(i % 1280, i % 720);
        // Frames must be set before add, which ignores the call when the sprite has none.
        s->setFrames(frames);
        s->animation.add("dance", {0, 1, 2, 3, 4, 5, 6, 7}, 24 + i % 7);
        s->animation.play("dance", true, false, i % 8);
        s->velocity.set(10, 5);
        group.add(s);
    }
    for ([[maybe_unused]] auto _ : state) {
        group.update(1.0 / 120);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The two flags turn sprites per second into time per sprite.
    state.counters["ns_per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(updateAnimatedSprites)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
