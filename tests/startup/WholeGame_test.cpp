// Whole games played by a random player to a win, a loss or the turn limit, on a few
// seeds and every map size; the checker's rules are the assertions.

#include "startup/WholeGame.h"

#include <gtest/gtest.h>

#include <cstdio>

TEST(WholeGame, RandomPlayersFinishTheirGamesWithTheWorldIntact)
{
    struct Run { std::uint64_t seed; int mapSize; int difficulty; int turns; };
    constexpr Run kRuns[] = {
    //   seed  map  level  turns
        { 11,   0,    0,    150 },
        { 12,   1,    1,    120 },
        { 13,   2,    2,     80 },
        { 14,  -1,   -1,    100 },
    };
    for (const Run& run : kRuns) {
        WholeGameOptions options;
        options.seed = run.seed;
        options.mapSize = run.mapSize;
        options.difficulty = run.difficulty;
        options.turnLimit = run.turns;
        options.drawEveryFrames = 25;
        const WholeGameResult result = PlayWholeGame(options);
        std::printf("%s\n", result.Report().c_str());
        EXPECT_NE(result.ending, WholeGameEnding::fault) << result.Report();
        EXPECT_GT(result.actions, result.turns) << "the player did more than end turns";
    }
}

TEST(WholeGame, ReplayingASeedPlaysTheSameGame)
{
    WholeGameOptions options;
    options.seed = 21;
    options.mapSize = 0;
    options.turnLimit = 25;
    const WholeGameResult first = PlayWholeGame(options);
    const WholeGameResult again = PlayWholeGame(options);
    EXPECT_EQ(first.fingerprint, again.fingerprint);
    EXPECT_EQ(first.actions, again.actions);
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.lastActions, again.lastActions);
    options.seed = 22;
    EXPECT_NE(PlayWholeGame(options).fingerprint, first.fingerprint) << "another seed, another game";
}
