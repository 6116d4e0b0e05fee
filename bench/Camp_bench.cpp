// The encampment's speed goals, in Release:
//   one whole turn (its waits skipped) on the large map with five fully built camps, a
//   group in each and the manager open on one of them with a building's detail: under 2 ms
//   RefreshCampManagement with the detail panel open, as the build and repair buttons call
//   it: under 100 us
// Frames step the clock by 1 s, so every wait in seconds passes in one frame.

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLargeMap = 2;
constexpr int kCamps = 5;
constexpr int kMutantGroups = 30;

// Members are constructed in this order, so random, tweens and routines exist before the manager
// and generator that take them. The camps vector holds plain pointers to locations the generator
// handed out and frees nothing.
struct CampWorld {
    SeededRandom random{4242};
    FrameClock clock;
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};
    std::vector<Location*> camps;

    CampWorld()
    {
        // BuildGrid takes no arguments, so the links between manager and generator and the map
        // size are set before it runs.
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = kLargeMap;
        manager.autoSave = 0;
        generator.BuildGrid();
        for (int i = 0; i < kCamps; ++i) {
            Location& camp = generator.AddLocation();
            camp.myPoint = FreePoint();
            // FreePoint does not reserve the cell it returns. Without this flag a later camp or
            // mutant group could land on the same one.
            generator.CellAt(camp.myPoint)->HasLocation = true;
            camp.SetPlayerEncampment();
            for (int b = 0; b < kBuildingKindCount; ++b) camp.SetHasThisBuilding(b, true);
            camp.SetGeneratorFuel(300);
            camp.SetGeneratorOn(true);
            camp.SetGeneratorWorkAsBackup(true);
            camp.RefreshEncampmentBuildings();
            camps.push_back(&camp);

            CharacterObject& g = generator.CreateCharacterGroupOrReUseAndReturn();
            g.typeOfCharacterControl = CharacterObject::TypeOfCharacterObject::playerSurvivor;
            g.myPoint = camp.myPoint;
            generator.CellAt(g.myPoint)->IsOcupied = true;
            for (int m = 0; m < 4; ++m) {
                // Ids run on from camp to camp, so no two survivors made here share one: member 2
                // of camp 3 gets 3 * 4 + 2 = 14, and the last is 19.
                CharacterStats s(i * 4 + m, random);
                s.currentHealth = 10;
                s.currentHunger = 250;
                g.listOfCharacters.push_back(s);
            }
            if (i == 0) generator.selectedCharacterGroup = &g;
        }
        for (int i = 0; i < kMutantGroups; ++i) {
            CharacterObject& g = generator.CreateCharacterGroupOrReUseAndReturn();
            g.typeOfCharacterControl = CharacterObject::TypeOfCharacterObject::mutant;
            g.myPoint = FreePoint();
            generator.CellAt(g.myPoint)->IsOcupied = true;
            CharacterStats horde;
            horde.currentHealth = 30;
            g.listOfCharacters.push_back(horde);
        }
        manager.PressOpenManageCamp();
        manager.PressBuildingOnCamp(static_cast<int>(BuildingKind::fuelGenerator));
        generator.SetLineOfSightForPlayerGroups();
        // Lets routines started during setup finish before anything is timed. The cap of 1000
        // frames ends the loop even if some routine keeps running.
        for (int i = 0; i < 1000 && routines.RunningCount() > 0; ++i) Frame();
    }

    // Draws random points until one has no group, no location and is not an end point. It loops
    // forever if no such cell is left, so the map must have far more cells than the 35 points
    // drawn here.
    HexPoint FreePoint()
    {
        for (;;) {
            const HexPoint p = generator.grid->RandomPoint(random);
            const WalkableCell* cell = generator.CellAt(p);
            if (!cell->IsOcupied && !cell->HasLocation && !generator.IsAnEndPoint(p)) return p;
        }
    }

    // The clock advances first, so tweens and routines both see the new time. Passing false leaves
    // the tweens where they are.
    void Frame(bool withTweens = true)
    {
        clock.Advance(kMicrosPerSecond);
        if (withTweens) tweens.Tick(clock);
        routines.Tick(clock);
    }
};

void BM_OneTurnFiveFullCamps(benchmark::State& state)
{
    CampWorld world;
    for (auto _ : state) {
        // The timed part is the click plus every frame until the turn reports its end, with tweens
        // not ticked.
        world.generator.ClickOn_NextTurn();
        while (world.generator.IsTurnRunning()) world.Frame(false);
        // Fuel, health and hunger are put back untimed, so supplies don't run down over many
        // iterations and change the work of a turn. Routines that outlast the turn are also
        // drained here, this time with tweens, so they don't spill into the next measurement.
        state.PauseTiming();
        for (Location* camp : world.camps) camp->SetGeneratorFuel(300);
        for (const auto& g : world.generator.listOfCharacterGroups)
            for (CharacterStats& s : g->listOfCharacters) {
                s.currentHealth = 10;
                s.currentHunger = 250;
            }
        for (int i = 0; i < 1000 && world.routines.RunningCount() > 0; ++i) world.Frame();
        state.ResumeTiming();
    }
    // Read after the last turn: 0 would mean the manager was no longer open by then.
    state.counters["managerOpen"] = world.manager.EncampmentManagerPanel.shown ? 1 : 0;
}
BENCHMARK(BM_OneTurnFiveFullCamps)->Unit(benchmark::kMicrosecond);

void BM_RefreshCampManagementWithDetailOpen(benchmark::State& state)
{
    CampWorld world;
    GameManager& m = world.manager;
    // The window's widgets, off screen: the binder's copying is part of every refresh.
    UiNode root("canvas");
    root.sizeDelta = {1280.0f, 720.0f};
    m.BuildCampPanels(root);
    m.RefreshCampManagement();
    for (auto _ : state) {
        m.RefreshCampManagement();
        // Pressing the building that is already open fills its detail again, so one iteration
        // covers the list and the detail.
        m.PressBuildingOnCamp(m.currentEncampmentBuildingOpen);
        benchmark::DoNotOptimize(m.campManager.detail.description.data());
    }
}
BENCHMARK(BM_RefreshCampManagementWithDetailOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
