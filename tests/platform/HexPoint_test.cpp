/*
 * Pins down the arithmetic, direction order, hashing and step distance of hex points. Distances
 * are first compared with hand-counted paths, then checked for the general rules of a metric over
 * a small block of points, which catches errors the short table might miss.
 */
#include "platform/HexPoint.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

TEST(HexPoint, AddsSubtractsAndCompares)
{
    const HexPoint a{3, -2};
    const HexPoint b{-1, 4};
    EXPECT_EQ(a + b, (HexPoint{2, 2}));
    EXPECT_EQ(a - b, (HexPoint{4, -6}));
    EXPECT_EQ(a + b - b, a);
    EXPECT_NE(a, b);
    EXPECT_NE(a, (HexPoint{3, 2}));
    EXPECT_EQ(ToString(a), "(3, -2)");
}

TEST(HexPoint, DirectionsRunEastThenCounterClockwise)
{
    const std::vector<HexPoint> expected = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
    ASSERT_EQ(kHexDirections.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(kHexDirections[i], expected[i]) << i;
        // Opposite directions are three apart.
        EXPECT_EQ(kHexDirections[i] + kHexDirections[(i + 3) % 6], (HexPoint{0, 0})) << i;
    }
}

TEST(HexPoint, HashTellsNearbyPointsApart)
{
    // The set settles hash collisions by equality, so 41 * 41 = 1681 survivors show that equality
    // and hash agree, not that hashes are unique.
    std::unordered_set<HexPoint> seen;
    for (int x = -20; x <= 20; ++x)
        for (int y = -20; y <= 20; ++y) seen.insert({x, y});
    EXPECT_EQ(seen.size(), 41u * 41u);
    EXPECT_EQ(seen.count({-20, 20}), 1u);
    EXPECT_EQ(seen.count({21, 0}), 0u);
}

TEST(HexDistance, MatchesHandCountedSteps)
{
    struct Case { HexPoint a, b; int steps; };
    const Case cases[] = {
        {{0, 0}, {0, 0}, 0},
        {{0, 0}, {1, -1}, 1},      // SE
        {{0, 0}, {1, 1}, 2},       // E then NE
        {{0, 0}, {3, -2}, 3},      // SE, SE, E
        {{0, 0}, {2, 1}, 3},
        {{0, 0}, {-24, 0}, 24},
        {{0, -24}, {0, 24}, 48},   // bottom to top of the small map
        {{-10, -10}, {10, 0}, 30},
        {{5, 5}, {-5, -5}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.a) + " -> " + ToString(c.b));
        // Offsets of equal sign add up, since no direction advances both axes: {20, 10} takes 30
        // steps. Opposite signs share diagonal steps, so {3, -2} takes only 3.
        EXPECT_EQ(HexDistance(c.a, c.b), c.steps);
    }
}

TEST(HexDistance, IsAMetricInvariantUnderShifts)
{
    std::vector<HexPoint> sample;
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y) sample.push_back({x, y});
    const HexPoint shift{7, -11};
    for (HexPoint a : sample) {
        EXPECT_EQ(HexDistance(a, a), 0);
        for (HexPoint d : kHexDirections) EXPECT_EQ(HexDistance(a, a + d), 1);
        for (HexPoint b : sample) {
            SCOPED_TRACE(ToString(a) + " -> " + ToString(b));
            ASSERT_EQ(HexDistance(a, b), HexDistance(b, a));
            ASSERT_EQ(HexDistance(a + shift, b + shift), HexDistance(a, b));
            // Zero distance must mean the same point, and the same point zero distance.
            ASSERT_EQ(HexDistance(a, b) == 0, a == b);
            // A detour through a third point can never be shorter than the direct way.
            for (HexPoint c : {HexPoint{0, 0}, HexPoint{2, -3}, HexPoint{-3, 1}})
                ASSERT_LE(HexDistance(a, b), HexDistance(a, c) + HexDistance(c, b));
        }
    }
}
