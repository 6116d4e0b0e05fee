// One frame of the tween service and the routine runner at the sizes the game runs them:
// a tween pool of 50,000 and a few thousand waiting routines.

#include "platform/Clock.h"
#include "platform/Routine.h"
#include "platform/RoutineRunner.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_TweenTickFullPool(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TweenService tweens;
    tweens.Reserve(static_cast<std::size_t>(count));
    std::vector<Transform> parts(static_cast<std::size_t>(count));
    for (Transform& p : parts) tweens.ScaleTo(p, {1.1f, 1.1f}, 2.0f, {.loops = -1, .pingPong = true});
    for (auto _ : state) {
        tweens.Advance(16'666, 16'666);
        benchmark::DoNotOptimize(parts.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenTickFullPool)->Arg(50'000);

void BM_TweenStartAndFinish(benchmark::State& state)
{
    TweenService tweens;
    tweens.Reserve(1024);
    std::vector<Transform> parts(1024);
    for (auto _ : state) {
        for (Transform& p : parts) tweens.Move(p, {1, 0}, 0.0f);
        tweens.Advance(16'666, 16'666);   // all end and free their slots
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_TweenStartAndFinish);

Routine Idle()
{
    for (;;) co_await WaitSeconds{0.5};
}

void BM_RoutineTick(benchmark::State& state)
{
    RoutineRunner runner;
    for (int i = 0; i < state.range(0); ++i) runner.Start(Idle());
    FrameClock clock;
    for (auto _ : state) {
        clock.AdvanceFrame(60);
        runner.Tick(clock);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineTick)->Arg(2'000);

}
