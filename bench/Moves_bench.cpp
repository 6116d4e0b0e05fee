// Speed goals of walks and searches, in Release:
//   the path of a 40-hex walk on a new large map (sites, cars and the first hordes on it):
//     under 50 microseconds
//   one loot roll (the town's 63-entry list; the city's two items): under 5 microseconds

#include "groups/CharacterObject.h"
#include "groups/LootTables.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kLargeMap = 2;
constexpr int kWalkHexes = 40;

struct LargeMap {
    SeededRandom random{2024};
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    LargeMap()
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = kLargeMap;
        manager.dayNightCycle = false;
        generator.BuildGrid();
    }
};

void BM_WalkPathFortyHexesLargeMap(benchmark::State& state)
{
    LargeMap map;
    MapGenerator& g = map.generator;
    // The first group walks from a free cell 20 hexes west of the centre to the first free
    // cell it can reach 40 hexes away.
    CharacterObject& walker = *g.listOfCharacterGroups.front();
    g.CellAt(walker.myPoint)->IsOcupied = false;
    walker.myPoint = {-20, 0};
    while (g.CellAt(walker.myPoint)->IsOcupied) walker.myPoint.Y += 1;
    g.CellAt(walker.myPoint)->IsOcupied = true;
    std::vector<HexPoint> path;
    HexPoint goal = walker.myPoint;
    for (const auto& cell : g.cells) {
        if (cell->IsOcupied || HexDistance(walker.myPoint, cell->myPoint) != kWalkHexes) continue;
        if (!walker.FindPathTo(cell->myPoint, path)) continue;
        goal = cell->myPoint;
        break;
    }
    for (auto _ : state) {
        walker.FindPathTo(goal, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["hexes"] = static_cast<double>(HexDistance(walker.myPoint, goal));
    state.counters["steps"] = static_cast<double>(path.empty() ? 0 : path.size() - 1);
}
BENCHMARK(BM_WalkPathFortyHexesLargeMap)->Unit(benchmark::kMicrosecond);

// state.range(0): the site kind (3 town, 1 city).
void BM_LootRoll(benchmark::State& state)
{
    SeededRandom random(7);
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const LootRoll roll = RollLoot(kind, random);
        benchmark::DoNotOptimize(roll.items.data());
    }
}
BENCHMARK(BM_LootRoll)->Arg(3)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
