// Speed goals of the camp's storage tab and workshop repair tab, in Release:
//   RefreshStorageOnCampState, 2,000 stored items of 150 ids and a 40-item group: under 1 ms
//   RefreshRepairItems, 20 members, 40 bag and 2,000 stored items: under 2 ms
// Both run with no page widgets, after a first refresh has grown the pools.

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "records/CharacterStats.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <benchmark/benchmark.h>

namespace {

// The ranges give 136 distinct ids, listed by range and not in ascending order.
std::vector<int> HundredFiftyIds()
{
    std::vector<int> ids;
    for (auto [from, to] : {std::pair{200, 209}, {300, 314}, {400, 412}, {500, 514}, {600, 613}, {700, 714}, {800, 808},
                            {20, 34}, {50, 54}, {60, 66}, {80, 86}, {11, 14}, {100, 106}})
        for (int id = from; id <= to; ++id) ids.push_back(id);
    // Tops the list up to exactly 150 with 900 to 913, which none of the ranges above contain.
    for (int id = 900; ids.size() < 150; ++id) ids.push_back(id);
    return ids;
}

// Builds no grid: the camp is a member of this struct and not one of the generator's locations,
// and the group is given no map point. The manager keeps a pointer to the camp, so the struct must
// stay where it was constructed.
struct StockedCamp {
    SeededRandom random{2024};
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};
    Location camp;

    explicit StockedCamp(int members)
    {
        manager.generator = &generator;
        generator.manager = &manager;
        std::vector<CharacterStats> list(static_cast<std::size_t>(members));
        // Each member wears three pieces, so 20 members add 60 equipped items to the 2,040 in the
        // bag and the storage.
        for (CharacterStats& m : list) {
            m.BaseStrength = 5;
            m.EquipmentWeaponItem = Item(201);
            m.EquipmentClothItem = Item(400);
            m.EquipmentHelmetItem = Item(500);
        }
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        group.CreateCharacterGroup(std::move(list));
        generator.selectedCharacterGroup = &group;
        const std::vector<int> ids = HundredFiftyIds();
        // 7 and 150 share no factor, so the 40 bag items all have different ids, spread over the
        // list: i = 21 gives index 147, i = 22 wraps to 4.
        for (int i = 0; i < 40; ++i) group.inventory.emplace_back(ids[static_cast<std::size_t>(i * 7 % 150)]);
        // 2,000 is 13 * 150 + 50, so the first 50 ids are stored 14 times and the other 100 ids 13
        // times.
        for (int i = 0; i < 2000; ++i) camp.inventory.emplace_back(ids[static_cast<std::size_t>(i % 150)]);
        camp.SetMaterialsValue(50);
        manager.auxCurrentLocation = &camp;
    }
};

void BM_RefreshStorageTab2000Stored(benchmark::State& state)
{
    StockedCamp c(4);
    c.manager.RefreshStorageOnCampState();
    for (auto _ : state) {
        c.manager.RefreshStorageOnCampState();
        benchmark::DoNotOptimize(c.manager.GetStorageTabState().storageSlots.size());
    }
    // Shows how many slots the 2,000 stored items ended up in after the last refresh.
    state.counters["stacks"] = static_cast<double>(c.manager.GetStorageTabState().storageSlots.size());
}
BENCHMARK(BM_RefreshStorageTab2000Stored)->Unit(benchmark::kMicrosecond);

void BM_RefreshRepairTab20Members2000Stored(benchmark::State& state)
{
    StockedCamp c(20);
    c.manager.RefreshRepairItems();
    // Taken after the untimed first refresh, so the counter below reports only entries created
    // inside the loop. It stays 0 as long as refreshes reuse what they have.
    const int created = c.manager.currentItemsToRepairCreated;
    for (auto _ : state) {
        c.manager.RefreshRepairItems();
        benchmark::DoNotOptimize(c.manager.GetWorkshopState().repairs.size());
    }
    state.counters["entries"] = static_cast<double>(c.manager.GetWorkshopState().repairs.size());
    state.counters["entriesMadeAfterFirstRefresh"] = c.manager.currentItemsToRepairCreated - created;
}
BENCHMARK(BM_RefreshRepairTab20Members2000Stored)->Unit(benchmark::kMicrosecond);

}  // namespace
