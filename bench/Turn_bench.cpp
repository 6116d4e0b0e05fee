// The turn's speed goal, in Release:
//   the CPU work of one whole turn (its waits skipped) with 40 player groups (3 of them
//   driving a car to a standing goal), 100 mutant groups and 100 cars on the large map:
//   under 2 ms
// The turn runs from the press to its end; every frame steps the clock by 1 s, so each
// wait in seconds passes in one frame and only the frame wait (one frame per group) is
// stepped through. Only the routines are stepped while measuring: the tweens' frame work
// (the fog clouds breathe on every cell) is the frame loop's, whatever the turn does.

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLargeMap = 2;
constexpr int kPlayerGroups = 40;
constexpr int kMutantGroups = 100;
constexpr int kMembersPerPlayerGroup = 4;
constexpr int kParkedCars = 90;
constexpr int kDrivingGroups = 3;

struct TurnWorld {
    SeededRandom random{1337};
    FrameClock clock;
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    TurnWorld()
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = kLargeMap;
        manager.dayNightCycle = true;
        manager.autoSave = 0;
        generator.BuildGrid();
        Populate();
        generator.SetLineOfSightForPlayerGroups();   // the first pass starts the fades
        for (int i = 0; i < 1000 && routines.RunningCount() > 0; ++i) Frame();
    }

    HexPoint FreePoint()
    {
        for (;;) {
            const HexPoint p = generator.grid->RandomPoint(random);
            const WalkableCell* cell = generator.CellAt(p);
            if (!cell->IsOcupied && !cell->HasLocation) return p;
        }
    }

    // Sites of a large map, half of them searched; a few camps with work under way; the
    // groups, some of them chopping or searching.
    void Populate()
    {
        for (int i = 0; i < 40; ++i) {
            Location& site = generator.AddLocation();
            site.myPoint = FreePoint();
            site.typeOfTile = 1 + i % 9;
            generator.CellAt(site.myPoint)->HasLocation = true;
        }
        std::vector<HexPoint> camps;
        for (int i = 0; i < 4; ++i) {
            Location& camp = generator.AddLocation();
            camp.myPoint = FreePoint();
            camp.typeOfTile = static_cast<int>(LocationKind::playerEncampment);
            generator.CellAt(camp.myPoint)->HasLocation = true;
            for (BuildingKind b : {BuildingKind::woodhouse, BuildingKind::solarpanel, BuildingKind::workshop,
                                   BuildingKind::commtower, BuildingKind::fuelGenerator})
                camp.SetHasThisBuilding(static_cast<int>(b), true);
            camp.SetIsBuildingThisBuilding(static_cast<int>(BuildingKind::lab), 1);
            camp.itemsBeingCrafted.emplace_back(300);
            camps.push_back(camp.myPoint);
        }
        for (int i = 0; i < kParkedCars; ++i) {
            CarObject& car = generator.AddCar();
            car.myPoint = FreePoint();
            car.SetCarInformation(40, 60, 200, false, false, false);
            car.SetCarNumber(i % 9, false);
        }

        // The new map already holds its first hordes.
        int mutants = 0;
        for (const auto& g : generator.listOfCharacterGroups)
            if (g->isCharacterGroupActive && g->IsMutantGroup()) ++mutants;
        for (int i = mutants; i < kMutantGroups; ++i) {
            CharacterObject& g = generator.CreateCharacterGroupOrReUseAndReturn();
            g.typeOfCharacterControl = CharacterObject::TypeOfCharacterObject::mutant;
            g.myPoint = FreePoint();
            generator.CellAt(g.myPoint)->IsOcupied = true;
            CharacterStats horde;
            horde.currentHealth = 30;
            g.listOfCharacters.push_back(horde);
        }
        // The first group of the map is one of the 40.
        for (int i = 1; i < kPlayerGroups; ++i) {
            CharacterObject& g = generator.CreateCharacterGroupOrReUseAndReturn();
            g.typeOfCharacterControl = CharacterObject::TypeOfCharacterObject::playerSurvivor;
            g.myPoint = i <= static_cast<int>(camps.size()) ? camps[static_cast<std::size_t>(i - 1)] : FreePoint();
            generator.CellAt(g.myPoint)->IsOcupied = true;
            for (int m = 0; m < kMembersPerPlayerGroup; ++m) {
                CharacterStats s((i * kMembersPerPlayerGroup + m) % 40, random);
                s.currentHealth = 10;
                s.currentHunger = 250;
                s.currentRadiation = m == 0 ? 95 : 20;   // one sick member per group
                g.listOfCharacters.push_back(s);
            }
            g.isChoppingWood = i % 3 == 0;
            g.isSearchingLoot = i % 3 == 1;
            // The last groups sit in a car of their own and drive to a standing goal.
            if (i >= kPlayerGroups - kDrivingGroups) {
                CarObject& car = generator.AddCar();
                car.myPoint = g.myPoint;
                car.SetCarInformation(100, 100, 200, false, false, false);
                car.SetCarNumber(i % 7, false);
                g.isChoppingWood = g.isSearchingLoot = false;
                g.isInsideCar = true;
                g.currentIndexOfCarDriving = static_cast<int>(generator.listOfUsableCars.size()) - 1;
                drivers.push_back(&g);
            }
        }
        GiveDriversNewGoals();
    }

    // A free point 2 to 4 hexes from `from` (any free point when none is found).
    HexPoint NearFreePoint(HexPoint from)
    {
        for (int tries = 0; tries < 200; ++tries) {
            const HexPoint p = FreePoint();
            const int d = HexDistance(p, from);
            if (d >= 2 && d <= 4) return p;
        }
        return FreePoint();
    }

    // Each driver gets a goal a few hexes off and a full tank.
    void GiveDriversNewGoals()
    {
        for (CharacterObject* g : drivers) {
            g->actionPoints = 2;
            g->hasPointToGo = true;
            g->currentPositionToGo = NearFreePoint(g->myPoint);
            if (CarObject* car = g->DrivenCar()) car->fuelRemaining = 100;
        }
    }
    std::vector<CharacterObject*> drivers;

    void Frame(bool withTweens = true)
    {
        clock.Advance(kMicrosPerSecond);
        if (withTweens) tweens.Tick(clock);
        routines.Tick(clock);
    }
};

void BM_OneTurnFortyPlayersHundredMutantsLarge(benchmark::State& state)
{
    TurnWorld world;
    int frames = 0;
    for (auto _ : state) {
        world.generator.ClickOn_NextTurn();
        while (world.generator.IsTurnRunning()) {
            world.Frame(false);
            ++frames;
        }
        // Members heal and eat between turns, so every measured turn does the same work.
        state.PauseTiming();
        for (const auto& g : world.generator.listOfCharacterGroups)
            for (CharacterStats& s : g->listOfCharacters) {
                s.currentHealth = 10;
                s.currentHunger = 250;
            }
        world.GiveDriversNewGoals();
        for (int i = 0; i < 1000 && world.routines.RunningCount() > 0; ++i) world.Frame();
        state.ResumeTiming();
    }
    state.counters["frames/turn"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    int players = 0, mutants = 0;
    for (const auto& g : world.generator.listOfCharacterGroups) {
        if (!g->isCharacterGroupActive) continue;
        players += g->IsPlayerGroup() ? 1 : 0;
        mutants += g->IsMutantGroup() ? 1 : 0;
    }
    state.counters["players"] = players;
    state.counters["mutants"] = mutants;
}
BENCHMARK(BM_OneTurnFortyPlayersHundredMutantsLarge)->Unit(benchmark::kMicrosecond);

}  // namespace
