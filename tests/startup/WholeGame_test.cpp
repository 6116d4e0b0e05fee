// Whole games played by a random player to a win, a loss or the turn limit, on a few
// seeds and every map size; the checker's rules are the assertions. Each run prints how
// it ended, and a broken rule prints the seed and the last actions to replay it.

#include "startup/WholeGame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace {

struct Run { std::uint64_t seed; int mapSize; int difficulty; int turns; };
void PrintTo(const Run& run, std::ostream* out)
{
    *out << "seed " << run.seed << ", map " << run.mapSize << ", level " << run.difficulty << ", " << run.turns << " turns";
}

constexpr Run kRuns[] = {
//   seed  map  level  turns     (-1: drawn by the seed)
    { 11,   0,    0,    120 },
    { 12,   1,    1,    100 },
    { 13,   2,    2,     60 },
    { 14,   0,    2,    150 },   // long enough on hard to starve
    { 15,  -1,   -1,     80 },
};

WholeGameOptions OptionsFor(const Run& run)
{
    WholeGameOptions options;
    options.seed = run.seed;
    options.mapSize = run.mapSize;
    options.difficulty = run.difficulty;
    options.turnLimit = run.turns;
    options.frameMicros = 100'000;   // the longest step the frame loop takes
    options.maxPauseFrames = 4;
    options.drawEveryFrames = 25;
    options.saveRoundTrips = 2;
    return options;
}

class WholeGameRun : public ::testing::TestWithParam<Run> {};

}  // namespace

TEST_P(WholeGameRun, ARandomPlayerFinishesTheGameWithTheWorldIntact)
{
    const WholeGameResult result = PlayWholeGame(OptionsFor(GetParam()));
    std::printf("%s\n", result.Report().c_str());
    for (const auto& [row, times] : result.timesChosen) std::printf("  %s %ld;", row.c_str(), times);
    std::printf("\n");
    EXPECT_NE(result.ending, WholeGameEnding::fault) << result.Report();
    EXPECT_GT(result.turns, 0);
    EXPECT_GT(result.actions, result.turns) << "the player did more than end turns";
    if (result.ending == WholeGameEnding::turnLimit) {
        EXPECT_GT(result.roundTrips, 0) << "a full run saved and loaded";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<Run>& info) { return "seed" + std::to_string(info.param.seed); });

TEST(WholeGame, ReplayingASeedPlaysTheSameGame)
{
    WholeGameOptions options = OptionsFor({21, 0, 1, 25});
    const WholeGameResult first = PlayWholeGame(options);
    const WholeGameResult again = PlayWholeGame(options);
    EXPECT_EQ(first.fingerprint, again.fingerprint);
    EXPECT_EQ(first.actions, again.actions);
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.lastActions, again.lastActions);
    options.seed = 22;
    options.turnLimit = 5;
    EXPECT_NE(PlayWholeGame(options).fingerprint, first.fingerprint) << "another seed, another game";
}
