// The save's speed goals, in Release, on the large map with 40 player groups of 4, 100
// mutant groups, 40 sites, 40 cars and a built camp with a full storage:
//   encoding every record of the slot:            under 3 ms
//   SaveGame with its write (the file's own work): under 15 ms
//   BuildLoadGame of that slot:                   under 30 ms

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kLargeMap = 2;
constexpr int kPlayerGroups = 40;
constexpr int kMutantGroups = 100;
constexpr int kMembersPerPlayerGroup = 4;

// Each world's store opens this one folder, so a slot saved by one world can be loaded by another.
std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() / "hexodus-save-bench";
}

// Members are built in declaration order, so the random source, tweens and routines exist before
// the manager and generator that are constructed with them, and they are destroyed after them.
struct SaveBenchWorld {
    SeededRandom random{4242};
    TweenService tweens;
    RoutineRunner routines;
    SaveFileStore store{BenchFolder()};
    Transform cameraTarget;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    // Only wires the parts together and builds no grid: the load benchmark needs a bare world to
    // load into, while the others call Populate.
    SaveBenchWorld()
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.saveFiles = &store;
        manager.savegameFile = "saveslot1.txt";
        manager.cameraTarget = &cameraTarget;
        manager.mapSize = kLargeMap;
        manager.autoSave = 0;
    }

    // Draws random points until one has neither an occupant nor a location. The grid must exist
    // first, and the loop ends only if such a cell is left. The cell is not reserved; callers mark
    // it themselves.
    HexPoint FreePoint()
    {
        for (;;) {
            const HexPoint p = generator.grid->RandomPoint(random);
            const WalkableCell* cell = generator.CellAt(p);
            if (!cell->IsOcupied && !cell->HasLocation) return p;
        }
    }

    void Populate()
    {
        generator.BuildGrid();
        for (int i = 0; i < 40; ++i) {
            Location& site = generator.AddLocation();
            site.myPoint = FreePoint();
            site.numberInGrid = generator.grid->IndexOf(site.myPoint);
            // Cycles through kinds 1 to 9: i = 8 gives 9 and i = 9 gives 1 again.
            site.typeOfTile = 1 + i % 9;
            // Keeps later FreePoint draws off this site.
            generator.CellAt(site.myPoint)->HasLocation = true;
        }
        Location& camp = generator.AddLocation();
        camp.myPoint = FreePoint();
        camp.numberInGrid = generator.grid->IndexOf(camp.myPoint);
        camp.typeOfTile = static_cast<int>(LocationKind::playerEncampment);
        for (int b = 0; b < 16; ++b) camp.SetHasThisBuilding(b, true);
        // Fifteen codes, 300 to 314, each stored eight times.
        for (int i = 0; i < 120; ++i) camp.inventory.emplace_back(300 + i % 15);
        for (int i = 0; i < 5; ++i) camp.itemsBeingCrafted.emplace_back(200 + i);
        camp.itemsBeingCraftedAtLab.emplace_back(50);
        for (int i = 0; i < 40; ++i) {
            CarObject& car = generator.AddCar();
            car.myPoint = FreePoint();
            car.numberInGrid = generator.grid->IndexOf(car.myPoint);
            car.carID = i % 9;
        }
        // The built grid may already hold hordes, so they count towards kMutantGroups: with 30
        // present, 70 are added, and with 100 or more, none.
        int mutants = 0;
        for (const auto& g : generator.listOfCharacterGroups)
            if (g->isCharacterGroupActive && g->IsMutantGroup()) ++mutants;
        for (int i = mutants; i < kMutantGroups; ++i) {
            CharacterObject& g = generator.CreateCharacterGroupOrReUseAndReturn();
            g.CreateZombieGroup(i % 24);
            g.myPoint = FreePoint();
            generator.CellAt(g.myPoint)->IsOcupied = true;
        }
        // Starts at 1 because the map's own first group counts as one of the 40, so 39 groups are
        // added here.
        for (int i = 1; i < kPlayerGroups; ++i) {
            CharacterObject& g = generator.CreateCharacterGroupOrReUseAndReturn();
            g.CreateCharacterFromLoad();
            g.myPoint = FreePoint();
            generator.CellAt(g.myPoint)->IsOcupied = true;
            for (int m = 0; m < kMembersPerPlayerGroup; ++m) {
                // The first argument runs through 0 to 39 across groups: group 1 gets 4 to 7,
                // group 9 gets 36 to 39, and group 10 starts again at 0.
                CharacterStats s((i * kMembersPerPlayerGroup + m) % 40, random);
                s.EquipmentWeaponItem = Item(300 + m);
                s.EquipmentClothItem = Item(400 + m);
                s.EquipmentHelmetItem = Item(500 + m);
                g.listOfCharacters.push_back(std::move(s));
            }
            // Even k adds code 11 and odd k adds 700, six of each.
            for (int k = 0; k < 12; ++k) g.inventory.emplace_back(k % 2 ? 700 : 11);
            g.inventory.emplace_back(100, 30);
        }
    }
};

void BM_EncodeEveryRecord(benchmark::State& state)
{
    SaveBenchWorld world;
    world.Populate();
    std::size_t keys = 0;
    for (auto _ : state) {
        // A fresh slot each pass means every encoding starts from empty; its construction and
        // destruction are timed too.
        SaveFileData slot;
        world.manager.BuildSaveData(slot);
        // Copied out because the slot is gone once the pass ends.
        keys = slot.Size();
        benchmark::DoNotOptimize(slot);
    }
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_EncodeEveryRecord)->Unit(benchmark::kMillisecond);

void BM_SaveGameWithItsWrite(benchmark::State& state)
{
    SaveBenchWorld world;
    world.Populate();
    for (auto _ : state) {
        world.manager.SaveGame();
        if (world.manager.lastSaveFailed) state.SkipWithError("the save failed");
    }
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(BenchFolder() / world.manager.savegameFile));
}
BENCHMARK(BM_SaveGameWithItsWrite)->Unit(benchmark::kMillisecond);

void BM_BuildLoadGame(benchmark::State& state)
{
    {
        // The inner scope destroys the source world before timing starts; only its file stays for
        // the loads.
        SaveBenchWorld source;
        source.Populate();
        source.manager.SaveGame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Loading changes the world, so each pass gets a new one, built while the clock is paused.
        auto world = std::make_unique<SaveBenchWorld>();
        world->manager.isLoadGame = true;
        state.ResumeTiming();
        if (!world->generator.BuildLoadGame()) state.SkipWithError("the slot did not load");
        state.PauseTiming();
        // Destroyed here, still paused, so that teardown is not counted as load time.
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
