// The world map's speed goals, in Release:
//   BuildGrid of the large map (side 36) with roads, sites, cars, radiation and road
//   pieces: under 30 ms
//   a full sight pass with 10 player groups on the large map: under 1 ms
//   building the draw list of the whole large map zoomed out: under 3 ms

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/SpriteAtlas.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/CellArt.h"
#include "world/MapDrawing.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kLargeMap = 2;

// A large new map with the services it needs.
struct LargeWorld {
    SeededRandom random{2024};
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    LargeWorld()
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = kLargeMap;
        manager.dayNightCycle = false;
    }

    // What the later generators and a played game put on the map, at random free cells:
    // the sites and cars of a large map, its first mutant groups, and extra player groups.
    void Populate(int playerGroups)
    {
        auto freePoint = [this] {
            for (;;) {
                const HexPoint p = generator.grid->RandomPoint(random);
                WalkableCell* cell = generator.CellAt(p);
                if (!cell->IsOcupied && !cell->HasLocation) return p;
            }
        };
        for (int i = 0; i < 40; ++i) {
            Location& site = generator.AddLocation();
            site.myPoint = freePoint();
            site.typeOfTile = 1 + i % 9;
            generator.CellAt(site.myPoint)->HasLocation = true;
        }
        for (int i = 0; i < 42; ++i) generator.AddCar().myPoint = freePoint();
        auto addGroup = [&](CharacterObject::TypeOfCharacterObject side, int members) {
            CharacterObject& g = generator.CreateCharacterGroupOrReUseAndReturn();
            g.typeOfCharacterControl = side;
            g.myPoint = freePoint();
            generator.CellAt(g.myPoint)->IsOcupied = true;
            for (int m = 0; m < members; ++m) {
                CharacterStats s;
                s.currentHealth = 10;
                g.listOfCharacters.push_back(s);
            }
        };
        for (int i = 0; i < 28; ++i) addGroup(CharacterObject::TypeOfCharacterObject::mutant, 1);
        for (int i = 1; i < playerGroups; ++i) addGroup(CharacterObject::TypeOfCharacterObject::playerSurvivor, 4);
    }
};

void BM_BuildGridLarge(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<LargeWorld>();
        state.ResumeTiming();
        world->generator.BuildGrid();
        benchmark::DoNotOptimize(world->generator.cells.data());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildGridLarge)->Unit(benchmark::kMillisecond);

void BM_SightPassTenGroupsLarge(benchmark::State& state)
{
    LargeWorld world;
    world.generator.BuildGrid();
    world.Populate(10);
    world.generator.SetLineOfSightForPlayerGroups();   // the first pass starts the fades
    for (auto _ : state) {
        world.generator.SetLineOfSightForPlayerGroups();
        benchmark::ClobberMemory();
    }
    state.counters["groups"] = static_cast<double>(world.generator.GetTotalNumberOfPlayerGroups());
}
BENCHMARK(BM_SightPassTenGroupsLarge)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 with every cloud still up (a new map), 0 with the map explored.
void BM_DrawListLargeZoomedOut(benchmark::State& state)
{
    SpriteAtlas atlas;
    const CellArtSprites art = CellArt::RegisterAll(atlas);
    LargeWorld world;
    CellArt::WireInto(world.generator, art);
    world.generator.BuildGrid();
    world.Populate(10);
    world.generator.SetLineOfSightForPlayerGroups();
    if (state.range(0) == 0) world.generator.SetAllExplored();
    Camera camera;
    camera.SetViewport(1920, 1080);
    camera.SetOrthographicSize(3200);   // the whole hexagon in view
    DrawList list;
    for (auto _ : state) {
        list.Begin(atlas, camera);
        AddMapSprites(world.generator, list);
        list.Finish();
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["drawn"] = static_cast<double>(list.Items().size());
}
BENCHMARK(BM_DrawListLargeZoomedOut)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
