// Speed goals of the fights, in Release:
//   100 mutant attacks playing at once (claws with their counter-strikes, the survivors'
//   and the hordes' strike animations, effects and hit numbers): under 1 ms of CPU a frame

#include "groups/CharacterObject.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

constexpr int kLargeMap = 2;
constexpr int kFights = 100;
constexpr std::int64_t kFrameMicros = 16'667;
constexpr int kHordeHealth = 1000;   // a big horde: 58 claw chances

struct Battlefield {
    SeededRandom random{2024};
    TweenService tweens;
    RoutineRunner routines;
    FrameClock clock;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};
    std::vector<std::pair<CharacterObject*, CharacterObject*>> fights;   // horde, survivors

    Battlefield()
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = kLargeMap;
        manager.dayNightCycle = false;
        generator.frameClock = &clock;
        generator.BuildGrid();
        tweens.Reserve(8192);
        // A tough horde beside a tough survivor group on free cells, a hundred times.
        for (const auto& cell : generator.cells) {
            if (static_cast<int>(fights.size()) == kFights) break;
            const HexPoint here = cell->myPoint;
            const HexPoint east{here.X + 1, here.Y};
            const WalkableCell* next = generator.CellAt(east);
            if (cell->IsOcupied || !next || next->IsOcupied || cell->HasLocation || next->HasLocation) continue;
            CharacterObject& survivors = Place(here, false);
            CharacterObject& horde = Place(east, true);
            fights.emplace_back(&horde, &survivors);
        }
    }

    CharacterObject& Place(HexPoint p, bool mutant)
    {
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        if (mutant) {
            group.CreateZombieGroup(0);
            group.listOfCharacters.at(0).currentHealth = kHordeHealth;
        } else {
            CharacterStats member;
            member.characterID = 1;
            member.currentHealth = 100'000'000;
            member.BaseStrength = 4;
            group.CreateCharacterGroup({member});
        }
        group.myPoint = p;
        group.figure.position = group.FigurePositionOn(p);
        generator.CellAt(p)->IsOcupied = true;
        return group;
    }

    // Every round starts from full strength, so each is a whole claw and counter-strike.
    void StartAll()
    {
        for (auto [horde, survivors] : fights) {
            horde->listOfCharacters.at(0).currentHealth = kHordeHealth;
            horde->ZombieAttackCharacterSurvivorGroup(*survivors);
        }
    }
    void Frame()
    {
        clock.Advance(kFrameMicros);
        tweens.Tick(clock);
        routines.Tick(clock);
    }
};

// One iteration is one frame of the fights; a new round of all hundred starts as soon as
// the last one ended, so every frame has attacks playing.
void BM_HundredMutantAttacksAFrame(benchmark::State& state)
{
    Battlefield field;
    int rounds = 0;
    for (auto _ : state) {
        if (field.routines.RunningCount() == 0) {
            field.StartAll();
            ++rounds;
        }
        field.Frame();
    }
    state.counters["fights"] = static_cast<double>(field.fights.size());
    state.counters["frames/round"] = rounds ? static_cast<double>(state.iterations()) / rounds : 0.0;
}
BENCHMARK(BM_HundredMutantAttacksAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
