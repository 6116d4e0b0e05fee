// Painting and registering the generated art. Goal: everything in well under a second in
// Release, so the boot scene can paint it all in its first frames.
#include "art/GameArt.h"
#include "platform/SpriteAtlas.h"

#include <benchmark/benchmark.h>

namespace {
void BM_RegisterAllArt(benchmark::State& state)
{
    for (auto _ : state) {
        SpriteAtlas atlas;
        GameArtSprites s = GameArt::RegisterAll(atlas);
        benchmark::DoNotOptimize(s);
        state.counters["regions"] = atlas.RegionCount();
        state.counters["pages"] = atlas.PageCount();
    }
}
BENCHMARK(BM_RegisterAllArt)->Unit(benchmark::kMillisecond);

// A scene calling it again finds every name registered and paints nothing.
void BM_RegisterAllArtAgain(benchmark::State& state)
{
    SpriteAtlas atlas;
    GameArt::RegisterAll(atlas);
    for (auto _ : state) benchmark::DoNotOptimize(GameArt::RegisterAll(atlas));
}
BENCHMARK(BM_RegisterAllArtAgain)->Unit(benchmark::kMillisecond);

template <typename Family>
void BM_Family(benchmark::State& state, Family registerFamily)
{
    for (auto _ : state) {
        SpriteAtlas atlas;
        benchmark::DoNotOptimize(registerFamily(atlas));
    }
}
BENCHMARK_CAPTURE(BM_Family, roads, RoadArt::RegisterAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Family, figures, FigureArt::RegisterAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Family, portraits, PortraitArt::RegisterAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Family, items, ItemIconArt::RegisterAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Family, effects, EffectArt::RegisterAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Family, vehicles, VehicleArt::RegisterAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Family, locations, LocationArt::RegisterAll)->Unit(benchmark::kMillisecond);
}
