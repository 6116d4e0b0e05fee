// Culling and sorting a busy frame: 30,000 sprites over a large map, spread over the
// sorting layers with mixed orders and some rotated. Goal: under 2 ms in Release.
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Random.h"
#include "platform/SpriteAtlas.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// state.range(0): orthographic size; 10 shows about an eighth of the map, 40 all of it.
void BM_DrawList30k(benchmark::State& state)
{
    SpriteAtlas atlas;
    const SpriteId tile = atlas.Add("tile", Image(128, 148, {90, 100, 60, 255}), 128);
    const SpriteId tree = atlas.Add("tree", Image(96, 128, {40, 60, 40, 255}), 128);
    SeededRandom random(7);
    std::vector<Sprite> sprites(30'000);
    for (Sprite& s : sprites) {
        s.sprite = random.Range(0, 4) == 0 ? tree : tile;
        s.transform.position = {random.Range(-50.0f, 50.0f), random.Range(-30.0f, 30.0f)};
        s.transform.rotationDegrees = random.Range(0, 10) == 0 ? random.Range(0.0f, 360.0f) : 0.0f;
        s.layer = static_cast<SortingLayer>(random.Range(0, 6));
        s.order = random.Range(-500, 500);
    }
    Camera camera;
    camera.SetViewport(1920, 1080);
    camera.SetOrthographicSize(static_cast<float>(state.range(0)));
    DrawList list;
    for (auto _ : state) {
        list.Build(sprites, atlas, camera);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["drawn"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_DrawList30k)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// The same count all inside the view, already in order: the common case of a map drawn
// row by row.
void BM_DrawList30kAllVisibleSorted(benchmark::State& state)
{
    SpriteAtlas atlas;
    const SpriteId tile = atlas.Add("tile", Image(128, 148, {90, 100, 60, 255}), 128);
    std::vector<Sprite> sprites(30'000);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sprites[i].sprite = tile;
        sprites[i].transform.position = {static_cast<float>(i % 200) * 0.1f - 10, static_cast<float>(i / 200) * 0.1f - 7};
    }
    Camera camera;
    camera.SetViewport(1920, 1080);
    camera.SetOrthographicSize(10);
    DrawList list;
    for (auto _ : state) {
        list.Build(sprites, atlas, camera);
        benchmark::DoNotOptimize(list.Items().data());
    }
}
BENCHMARK(BM_DrawList30kAllVisibleSorted)->Unit(benchmark::kMillisecond);
}
