/*
 * These tests pin down the random sources: SeededRandom repeats its sequence for a given seed and
 * keeps to half-open integer ranges, while ScriptedRandom replays queued values and records each
 * draw. Shuffle and RandomIndex are checked on top of a seeded source.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

TEST(SeededRandom, SameSeedGivesSameSequence)
{
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        differs |= va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandom, IntRangeStaysInHalfOpenRangeAndReachesBothEnds)
{
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // [-3, 4) holds seven integers, -3 to 3. Seven distinct values within the bounds therefore
        // prove that both ends are reached.
        int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(SeededRandom, EmptyAndInvertedRangesGiveTheLowerBound)
{
    SeededRandom random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An inverted integer range gives its first argument, not the smaller one.
    EXPECT_EQ(random.Range(9, 2), 9);
    // The width of this range does not fit in an int, so computing it as one would overflow.
    int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
    float f = random.Range(2.0f, 1.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
}

TEST(ScriptedRandom, HandsOutQueuedValuesClampedThenFallsBack)
{
    ScriptedRandom random;
    random.QueueInts({3, 50, -4});
    random.QueueFloats({0.25f});
    EXPECT_EQ(random.Range(0, 10), 3);
    EXPECT_EQ(random.Range(0, 10), 9);     // clamped to the top of [0, 10)
    EXPECT_EQ(random.Range(0, 10), 0);
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.25f);
    // The three queued integers are used up, so this draw falls back to a value within the range.
    int v = random.Range(0, 10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
    // Four integer draws and one float; the float came fourth, at index 3.
    ASSERT_EQ(random.draws.size(), 5u);
    EXPECT_TRUE(random.draws[3].isFloat);
}

TEST(Shuffle, KeepsEveryElement)
{
    SeededRandom random(3);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Shuffle(random, list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(RandomIndex(random, 0), -1);
}
