// Speed goal of the inventory panel, in Release:
//   one inventory click's "refresh all" (a 60-item panel, the group display, the sight
//   pass) on a new standard map: under 1 ms, and no slot made after the first refresh

#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kStandardMap = 1;
constexpr int kItems = 60;

struct StandardMap {
    SeededRandom random{2024};
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    StandardMap()
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = kStandardMap;
        manager.dayNightCycle = false;
        generator.BuildGrid();
    }
};

void BM_InventoryClickRefreshAllSixtyItems(benchmark::State& state)
{
    StandardMap map;
    CharacterObject& group = *map.generator.listOfCharacterGroups.front();
    map.generator.selectedCharacterGroup = &group;
    group.inventory.clear();
    const int ids[] = {200, 300, 400, 500, 600, 700, 800, 11, 12, 100};
    for (int i = 0; i < kItems; ++i) group.inventory.emplace_back(ids[i % 10], i % 10 == 9 ? 30 : 0);
    map.manager.OpenGroupInventory();
    const int slotsAfterFirst = map.manager.currentSlotsCreated;
    for (auto _ : state) {
        map.manager.RefreshAfterItemMove();
        benchmark::DoNotOptimize(map.manager.currentSlotsCreated);
    }
    state.counters["slotsMadeAfterFirstRefresh"] = map.manager.currentSlotsCreated - slotsAfterFirst;
}
BENCHMARK(BM_InventoryClickRefreshAllSixtyItems)->Unit(benchmark::kMicrosecond);

}  // namespace
