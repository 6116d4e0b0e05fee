// The mutant decision's speed goal, in Release: one decision under 50 us, also for a
// migrating horde whose road path crosses the large map.
// Each iteration decides and starts the hop, then puts the horde back on its cell, so
// every iteration plans the same path.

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

struct MutantBenchWorld {
    SeededRandom random{4242};
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    MutantBenchWorld()
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = kLargeMap;
        generator.BuildGrid();
        // The new map's hordes crowd the road ends; the measured horde has the roads to itself.
        for (const auto& group : generator.listOfCharacterGroups)
            if (group->isCharacterGroupActive && group->IsMutantGroup()) group->DisableCharacterGroup();
    }

    // A horde of `code` on the road end farthest from the first one, heading to that first.
    CharacterObject& HordeAcrossTheRoads(int code)
    {
        const WalkableCell* from = generator.listOfRoadsEnds.front();
        const WalkableCell* to = from;
        for (const WalkableCell* end : generator.listOfRoadsEnds)
            if (HexDistance(end->myPoint, from->myPoint) > HexDistance(to->myPoint, from->myPoint)) to = end;
        CharacterObject& horde = generator.CreateCharacterGroupOrReUseAndReturn();
        horde.CreateZombieGroup(code);
        horde.myPoint = to->myPoint;
        horde.currentPositionToGo = from->myPoint;
        generator.CellAt(horde.myPoint)->IsOcupied = true;
        return horde;
    }

    void PutBack(CharacterObject& horde, HexPoint start, HexPoint goal)
    {
        routines.StopAllOf(&horde);
        tweens.CancelAll(horde.figure);
        generator.CellAt(horde.myPoint)->IsOcupied = false;
        horde.myPoint = start;
        horde.currentPositionToGo = goal;
        generator.CellAt(start)->IsOcupied = true;
    }
};

void BM_MigrationDecisionAcrossTheLargeMap(benchmark::State& state)
{
    MutantBenchWorld world;
    CharacterObject& horde = world.HordeAcrossTheRoads(0);
    const HexPoint start = horde.myPoint;
    const HexPoint goal = horde.currentPositionToGo;
    std::vector<HexPoint> path;
    world.generator.FindMutantPath(start, goal, MapGenerator::MutantPathKind::road, path);
    bool moved = true;
    for (auto _ : state) {
        const MapGenerator::MutantChoice choice = world.generator.ChooseMutantAction(horde);
        world.generator.ApplyMutantAction(horde, choice);
        moved = moved && horde.myPoint != start;
        benchmark::DoNotOptimize(horde.myPoint);
        world.PutBack(horde, start, goal);
    }
    if (!moved) state.SkipWithError("the horde did not move");
    state.counters["roadPath"] = static_cast<double>(path.size());
}
BENCHMARK(BM_MigrationDecisionAcrossTheLargeMap)->Unit(benchmark::kMicrosecond);

// A horde chasing a survivor group two cells away (sight test, six reachability searches).
void BM_ChaseDecision(benchmark::State& state)
{
    MutantBenchWorld world;
    CharacterObject& horde = world.HordeAcrossTheRoads(1);
    const HexPoint start = horde.myPoint;
    const HexPoint goal = horde.currentPositionToGo;
    CharacterObject* prey = nullptr;
    for (const auto& g : world.generator.listOfCharacterGroups)
        if (g->isCharacterGroupActive && g->IsPlayerGroup()) prey = g.get();
    if (!prey) {
        state.SkipWithError("no player group on the new map");
        return;
    }
    // Move the prey two cells from the horde, on a free, open cell.
    for (HexPoint p : world.generator.PointsWithinRange(start, 2)) {
        const WalkableCell* cell = world.generator.CellAt(p);
        if (HexDistance(p, start) == 2 && !cell->IsOcupied && !cell->IsForest() && world.generator.IsLineClear(start, p)) {
            world.generator.CellAt(prey->myPoint)->IsOcupied = false;
            prey->myPoint = p;
            world.generator.CellAt(p)->IsOcupied = true;
            break;
        }
    }
    bool chased = true;
    for (auto _ : state) {
        const MapGenerator::MutantChoice choice = world.generator.ChooseMutantAction(horde);
        world.generator.ApplyMutantAction(horde, choice);
        chased = chased && choice.action == MapGenerator::MutantAction::chase && horde.myPoint != start;
        benchmark::DoNotOptimize(horde.myPoint);
        world.PutBack(horde, start, goal);
    }
    if (!chased) state.SkipWithError("the horde did not chase");
}
BENCHMARK(BM_ChaseDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
