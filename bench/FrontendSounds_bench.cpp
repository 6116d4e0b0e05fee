// The front end's sounds: one playlist track (rendering speed per minute of music) and
// every front-end clip, as the first scene that needs them renders them.

#include "art/FrontendSounds.h"
#include "platform/SoundBuffer.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RenderPlaylistTrack(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        SoundBuffer track = SynthesizeFrontendClip("Music1");
        seconds = track.Seconds();
        benchmark::DoNotOptimize(track);
    }
    // Seconds of music rendered per second: the goal of a minute under 150 ms is 400.
    state.counters["music_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RenderPlaylistTrack)->Unit(benchmark::kMillisecond);

// Goal: every front-end clip under 1.5 s.
void BM_RenderEveryFrontendClip(benchmark::State& state)
{
    for (auto _ : state)
        for (const FrontendClipInfo& clip : FrontendClips()) benchmark::DoNotOptimize(SynthesizeFrontendClip(clip.name));
}
BENCHMARK(BM_RenderEveryFrontendClip)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
