// The long whole-game run: random players on the standard map, game after game, until
// the turns played reach the total. Prints each game's ending, then the turns played per
// second of CPU and the peak memory (after the first game and at the end, so a leak
// across games shows). A fault prints its seed and last actions and fails the run.
//
//   hexodus_longrun [total turns = 10000] [turn limit per game = 500] [first seed = 1]
//   HEXODUS_CHECK_EVERY_FRAME=1   check the world after every frame (replaying a fault)
//   HEXODUS_FRAME_MICROS=n        the fake clock's step (1/60 s by default)
//   HEXODUS_PAUSE_FRAMES=n        the player's longest pause between two actions (8 frames)
//   HEXODUS_ROUND_TRIPS=n         save, load and save round trips per game (2); their loads
//                                 count as building scenes

#include "startup/WholeGame.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    const long totalTurns = argc > 1 ? std::atol(argv[1]) : 10'000;
    const int turnLimit = argc > 2 ? std::atoi(argv[2]) : 500;
    const std::uint64_t firstSeed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;

    long turns = 0, actions = 0, frames = 0, peakAfterFirst = 0;
    double loadSeconds = 0;
    int games = 0, faults = 0, roundTrips = 0;
    std::map<std::string, int> endings;
    std::map<std::string, long> chosen;
    const std::clock_t start = std::clock();
    for (std::uint64_t seed = firstSeed; turns < totalTurns; ++seed) {
        WholeGameOptions options;
        options.seed = seed;
        options.mapSize = 1;
        options.difficulty = -1;
        options.checkEveryFrame = std::getenv("HEXODUS_CHECK_EVERY_FRAME") != nullptr;
        if (const char* pause = std::getenv("HEXODUS_PAUSE_FRAMES")) options.maxPauseFrames = std::atoi(pause);
        if (const char* micros = std::getenv("HEXODUS_FRAME_MICROS")) options.frameMicros = std::atol(micros);
        const char* trips = std::getenv("HEXODUS_ROUND_TRIPS");
        options.saveRoundTrips = trips ? std::atoi(trips) : 2;
        options.turnLimit = static_cast<int>(std::min<long>(turnLimit, totalTurns - turns));
        const WholeGameResult result = PlayWholeGame(options);
        // The fingerprint sums up where the game ended: two builds that play a seed alike
        // print the same one.
        std::printf("%s, fingerprint %016llx\n", result.Report().c_str(),
                    static_cast<unsigned long long>(result.fingerprint));
        std::fflush(stdout);
        turns += result.turns;
        actions += result.actions;
        frames += result.frames;
        loadSeconds += result.loadCpuSeconds;
        roundTrips += result.roundTrips;
        ++games;
        ++endings[EndingName(result.ending)];
        for (const auto& [name, times] : result.timesChosen) chosen[name] += times;
        faults += result.ending == WholeGameEnding::fault;
        if (games == 1) peakAfterFirst = PeakKilobytes();
        if (result.turns == 0 && result.ending == WholeGameEnding::fault) break;
    }
    const double cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("\nseeds %llu-%llu: %d games, %ld turns, %ld actions, %ld frames, %d save round trips, %d faults\n",
                static_cast<unsigned long long>(firstSeed), static_cast<unsigned long long>(firstSeed + games - 1), games,
                turns, actions, frames, roundTrips, faults);
    std::printf("endings:");
    for (const auto& [name, count] : endings) std::printf(" %s %d", name.c_str(), count);
    std::printf("\nactions chosen:");
    for (const auto& [name, times] : chosen) std::printf(" %s %ld;", name.c_str(), times);
    // Building each new game's scene (its art and map) is not playing: it is shown apart.
    const double playSeconds = cpuSeconds - loadSeconds;
    std::printf("\nCPU %.1f s, of which %.1f s building %d scenes and loading the round trips: %.0f turns and %.0f frames per second of play\n",
                cpuSeconds, loadSeconds, games, playSeconds > 0 ? turns / playSeconds : 0.0,
                playSeconds > 0 ? frames / playSeconds : 0.0);
    std::printf("peak memory: %.1f MB after the first game, %.1f MB at the end\n", peakAfterFirst / 1024.0,
                PeakKilobytes() / 1024.0);
    return faults == 0 ? 0 : 1;
}
