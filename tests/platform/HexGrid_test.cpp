#include "platform/HexGrid.h"

#include "platform/HexLayout.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {
bool AlwaysOpen(HexPoint) { return true; }
float UnitStep(HexPoint, HexPoint) { return 1.0f; }
float HexEstimateOf(HexPoint a, HexPoint b) { return static_cast<float>(HexDistance(a, b)); }

std::string Describe(const std::vector<HexPoint>& list)
{
    std::string text;
    for (HexPoint p : list) text += ToString(p) + " ";
    return text;
}

// Start, end and every step of a path or line: consecutive points are neighbours.
void ExpectConnected(const std::vector<HexPoint>& list, HexPoint from, HexPoint to)
{
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), from);
    EXPECT_EQ(list.back(), to);
    for (std::size_t i = 1; i < list.size(); ++i) EXPECT_EQ(HexDistance(list[i - 1], list[i]), 1) << Describe(list);
}

// A tiny map drawn as text, one string per row from the top row (highest Y) down, one
// character per cell by increasing X: '.' open, '#' wall, 'r' road, 'S' and 'G' open
// (start and goal, for the reader). The maps below have side 4: rows of 4, 5, 6, 7, 6,
// 5 and 4 cells.
class DrawnMap {
public:
    explicit DrawnMap(const std::vector<std::string>& topDown) : grid(static_cast<int>(topDown.size() + 1) / 2)
    {
        marks.assign(grid.Count(), '.');
        const int m = grid.Side() - 1;
        for (std::size_t line = 0; line < topDown.size(); ++line) {
            const int y = m - static_cast<int>(line);
            int x = y < 0 ? -m - y : -m;
            for (char mark : topDown[line]) {
                if (mark == ' ') continue;
                marks[grid.IndexOf({x, y})] = mark;
                ++x;
            }
        }
    }
    char At(HexPoint p) const { return marks[grid.IndexOf(p)]; }
    bool IsOpen(HexPoint p) const { return At(p) != '#'; }

    HexGrid grid;

private:
    std::vector<char> marks;
};
}

// --- Shape and numbering ---

TEST(HexGrid, MapSizesHaveTheirCellCountsAndCentre)
{
    struct Case { int side, count, centre; };
    const Case cases[] = {{1, 1, 0}, {2, 7, 3}, {25, 1801, 900}, {30, 2611, 1305}, {36, 3781, 1890}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const HexGrid grid(c.side);
        EXPECT_EQ(grid.Side(), c.side);
        EXPECT_EQ(grid.Count(), c.count);
        EXPECT_EQ(grid.Count() / 2, c.centre);
        EXPECT_EQ(grid.PointAt(c.centre), (HexPoint{0, 0}));
        EXPECT_EQ(grid.IndexOf({0, 0}), c.centre);
    }
}

TEST(HexGrid, SideTwoListsItsSevenPointsRowByRow)
{
    const HexGrid grid(2);
    const std::vector<HexPoint> expected = {{0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}};
    const std::vector<HexPoint> listed(grid.Points().begin(), grid.Points().end());
    EXPECT_EQ(listed, expected) << Describe(listed);
}

TEST(HexGrid, RowsGrowToTheMiddleAndShrinkAgainInXOrder)
{
    const int side = 25;
    const HexGrid grid(side);
    // Row lengths 25, 26, ..., 49, ..., 26, 25 from the lowest Y up.
    std::vector<int> lengths;
    int previousY = INT_MIN;
    for (int k = 0; k < grid.Count(); ++k) {
        const HexPoint p = grid.PointAt(k);
        if (p.Y != previousY) {
            ASSERT_EQ(p.Y, previousY == INT_MIN ? -(side - 1) : previousY + 1) << k;
            lengths.push_back(0);
        } else {
            ASSERT_EQ(p.X, grid.PointAt(k - 1).X + 1) << k;
        }
        previousY = p.Y;
        ++lengths.back();
        ASSERT_LT(HexDistance({0, 0}, p), side);
        ASSERT_EQ(grid.IndexOf(p), k);
    }
    ASSERT_EQ(lengths.size(), 2u * side - 1);
    for (int r = 0; r < 2 * side - 1; ++r) EXPECT_EQ(lengths[r], r < side ? side + r : 3 * side - 2 - r) << r;
    EXPECT_EQ(grid.PointAt(0), (HexPoint{0, -24}));
    EXPECT_EQ(grid.PointAt(24), (HexPoint{24, -24}));
    EXPECT_EQ(grid.PointAt(25), (HexPoint{-1, -23}));
    EXPECT_EQ(grid.PointAt(1800), (HexPoint{0, 24}));
}

TEST(HexGrid, PointsOffTheHexagonHaveNoIndex)
{
    const HexGrid grid(3);
    for (HexPoint p : {HexPoint{3, 0}, HexPoint{0, -3}, HexPoint{2, 1}, HexPoint{-2, -1}, HexPoint{-3, 3},
                       HexPoint{INT_MIN, 0}, HexPoint{0, INT_MAX}, HexPoint{INT_MAX, INT_MIN}}) {
        SCOPED_TRACE(ToString(p));
        EXPECT_EQ(grid.IndexOf(p), -1);
        EXPECT_FALSE(grid.Contains(p));
    }
    EXPECT_TRUE(grid.Contains({2, -2}));
    EXPECT_TRUE(grid.Contains({-2, 2}));
}

TEST(HexGrid, BadSidesLogAndStayUsable)
{
    for (int side : {0, -4}) {
        ScopedLogCapture log;
        const HexGrid grid(side);
        EXPECT_EQ(grid.Count(), 0);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(grid.IndexOf({0, 0}), -1);
        SeededRandom random(3);
        EXPECT_EQ(grid.RandomPoint(random), (HexPoint{0, 0}));
        EXPECT_TRUE(grid.FindPath({0, 0}, {0, 0}, HexEstimateOf, AlwaysOpen, UnitStep).empty());
        EXPECT_EQ(log.lines.size(), 3u);
    }
    ScopedLogCapture log;
    const HexGrid clamped(HexGrid::kMaxSide + 1);
    EXPECT_EQ(clamped.Side(), HexGrid::kMaxSide);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(HexGrid, PointAtOutOfRangeLogsAndGivesTheOrigin)
{
    const HexGrid grid(2);
    for (int index : {-1, 7, INT_MAX}) {
        ScopedLogCapture log;
        EXPECT_EQ(grid.PointAt(index), (HexPoint{0, 0}));
        EXPECT_TRUE(grid.NeighbourIndices(index).empty());
        EXPECT_EQ(log.lines.size(), 2u);
    }
}

// --- Neighbours ---

TEST(HexGrid, NeighboursComeInDirectionOrderClippedAtTheBorder)
{
    const HexGrid grid(3);
    struct Case { HexPoint p; std::vector<HexPoint> neighbours; };
    const Case cases[] = {
        {{0, 0}, {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}},
        {{2, 0}, {{1, 1}, {1, 0}, {2, -1}}},              // east corner
        {{0, -2}, {{1, -2}, {0, -1}, {-1, -1}}},          // south-west corner
        {{1, 1}, {{0, 2}, {0, 1}, {1, 0}, {2, 0}}},       // north-east edge
        {{-2, 1}, {{-1, 1}, {-2, 2}, {-2, 0}, {-1, 0}}},  // west edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.p));
        const std::span<const HexPoint> found = grid.Neighbours(c.p);
        EXPECT_EQ(std::vector<HexPoint>(found.begin(), found.end()), c.neighbours);
        const std::span<const int> cells = grid.NeighbourIndices(grid.IndexOf(c.p));
        ASSERT_EQ(cells.size(), c.neighbours.size());
        for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(grid.PointAt(cells[i]), c.neighbours[i]);
    }
    EXPECT_TRUE(HexGrid(1).Neighbours({0, 0}).empty());
}

TEST(HexGrid, NeighbourhoodIsSymmetricAndCoversEveryInGridNeighbour)
{
    const HexGrid grid(5);
    for (HexPoint a : grid.Points()) {
        int inGrid = 0;
        for (HexPoint d : kHexDirections) inGrid += grid.Contains(a + d) ? 1 : 0;
        const std::span<const HexPoint> around = grid.Neighbours(a);
        ASSERT_EQ(static_cast<int>(around.size()), inGrid) << ToString(a);
        for (HexPoint b : around) {
            const std::span<const HexPoint> back = grid.Neighbours(b);
            ASSERT_NE(std::find(back.begin(), back.end(), a), back.end()) << ToString(a) << ToString(b);
        }
    }
}

// --- Random point ---

TEST(HexGrid, RandomPointIsTheDrawnCell)
{
    const HexGrid grid(25);
    ScriptedRandom random;
    random.QueueInts({0, 900, 1800});
    EXPECT_EQ(grid.RandomPoint(random), (HexPoint{0, -24}));
    EXPECT_EQ(grid.RandomPoint(random), (HexPoint{0, 0}));
    EXPECT_EQ(grid.RandomPoint(random), (HexPoint{0, 24}));
    ASSERT_EQ(random.draws.size(), 3u);
    EXPECT_FLOAT_EQ(random.draws[0].lo, 0.0f);
    EXPECT_FLOAT_EQ(random.draws[0].hi, 1801.0f);
}

// --- Points in range ---

TEST(HexGridRange, OpenGroundGivesRingsInCellOrder)
{
    const HexGrid grid(3);
    // Cells of side 3: row Y=-2 is 0-2, Y=-1 3-6, Y=0 7-11, Y=1 12-15, Y=2 16-18.
    const std::vector<HexPoint> ringOne = {{0, 0}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}};
    EXPECT_EQ(grid.PointsInRange({0, 0}, 1.0f, AlwaysOpen, UnitStep), ringOne);

    const std::vector<HexPoint> all = grid.PointsInRange({0, 0}, 2.0f, AlwaysOpen, UnitStep);
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(std::vector<HexPoint>(all.begin(), all.begin() + 7), ringOne);
    const std::vector<HexPoint> ringTwo = {{0, -2}, {1, -2}, {2, -2}, {-1, -1}, {2, -1}, {-2, 0},
                                           {2, 0},  {-2, 1}, {1, 1},  {-2, 2},  {-1, 2}, {0, 2}};
    EXPECT_EQ(std::vector<HexPoint>(all.begin() + 7, all.end()), ringTwo);

    for (float tiny : {0.0f, 0.5f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(grid.PointsInRange({2, 0}, tiny, AlwaysOpen, UnitStep), (std::vector<HexPoint>{{2, 0}})) << tiny;
}

TEST(HexGridRange, WallsAndCostsLimitTheReach)
{
    // Side 3, top row first:
    //       . . .          (0,1) costs 3 to enter, every other cell 1;
    //      . . 3 .         (1,-1) and (1,0) are walls.
    //     . . S # .
    //      . . # .
    //       . . .
    const HexGrid grid(3);
    const auto open = [](HexPoint p) { return p != HexPoint{1, -1} && p != HexPoint{1, 0}; };
    const auto cost = [](HexPoint, HexPoint to) { return to == HexPoint{0, 1} ? 3.0f : 1.0f; };
    const std::vector<HexPoint> withinTwo = {
        {0, 0},                                                         // start
        {0, -1}, {-1, 0}, {-1, 1},                                      // cost 1
        {0, -2}, {1, -2}, {-1, -1}, {-2, 0}, {-2, 1}, {-2, 2}, {-1, 2}, // cost 2
    };
    EXPECT_EQ(grid.PointsInRange({0, 0}, 2.0f, open, cost), withinTwo);
    EXPECT_EQ(grid.PointsInRange({0, 0}, 2.5f, open, cost), withinTwo);
    // At most the range: the cost-3 cells (2,-2) via (1,-2), (0,1) at once, (0,2) via (-1,2).
    std::vector<HexPoint> withinThree = withinTwo;
    withinThree.insert(withinThree.end(), {{2, -2}, {0, 1}, {0, 2}});
    std::vector<HexPoint> out = {{9, 9}};
    grid.PointsInRange({0, 0}, 3.0f, open, cost, out);
    EXPECT_EQ(out, withinThree) << Describe(out);
}

TEST(HexGridRange, StartIsNeverTestedAndBlockedStartStillSpreads)
{
    const HexGrid grid(3);
    int startTests = 0;
    const auto open = [&](HexPoint p) {
        if (p == HexPoint{2, 0}) ++startTests;
        return p != HexPoint{2, 0};
    };
    const std::vector<HexPoint> found = grid.PointsInRange({2, 0}, 1.0f, open, UnitStep);
    EXPECT_EQ(found, (std::vector<HexPoint>{{2, 0}, {2, -1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(startTests, 0);
}

TEST(HexGridRange, ZeroCostStepsKeepTheCellOrder)
{
    // Every step free: range 0 reaches every open cell, listed after the start by number.
    const HexGrid grid(3);
    const auto open = [](HexPoint p) { return p != HexPoint{1, 0}; };
    const auto free = [](HexPoint, HexPoint) { return 0.0f; };
    std::vector<HexPoint> expected = {{1, 1}};
    for (HexPoint p : grid.Points())
        if (p != HexPoint{1, 1} && p != HexPoint{1, 0}) expected.push_back(p);
    EXPECT_EQ(grid.PointsInRange({1, 1}, 0.0f, open, free), expected);
}

// --- A* ---

TEST(HexGridPath, TrivialCases)
{
    const HexGrid grid(4);
    const auto notStart = [](HexPoint p) { return p != HexPoint{0, 0}; };
    // start == goal gives the start even where the predicate refuses it.
    EXPECT_EQ(grid.FindPath({0, 0}, {0, 0}, HexEstimateOf, notStart, UnitStep), (std::vector<HexPoint>{{0, 0}}));
    // The start is exempt from the predicate.
    EXPECT_EQ(grid.FindPath({0, 0}, {0, 1}, HexEstimateOf, notStart, UnitStep),
              (std::vector<HexPoint>{{0, 0}, {0, 1}}));
    // Straight along a row: the only three-step way.
    EXPECT_EQ(grid.FindPath({0, 0}, {3, 0}, HexEstimateOf, AlwaysOpen, UnitStep),
              (std::vector<HexPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // A goal that fails the predicate is unreachable, and that is no error.
    ScopedLogCapture log;
    const auto notGoal = [](HexPoint p) { return p != HexPoint{1, 0}; };
    EXPECT_TRUE(grid.FindPath({0, 0}, {1, 0}, HexEstimateOf, notGoal, UnitStep).empty());
    std::vector<HexPoint> path = {{5, 5}};
    EXPECT_FALSE(grid.FindPath({0, 0}, {1, 0}, HexEstimateOf, notGoal, UnitStep, path));
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST(HexGridPath, DetoursThroughTheOnlyGapInAWall)
{
    // Every cell of column X = 0 is a wall but its lowest, (0,-3). X changes by at most one
    // per step, so the way from (-2,0) to (2,0) goes through the gap: 3 steps down to it and
    // 5 up to the goal, 9 points.
    const DrawnMap map({
        "   . . . #",
        "  . . . # .",
        " . . . # . .",
        ". S . # . G .",
        " . . # . . .",
        "  . # . . .",
        "   . . . .",
    });
    ASSERT_FALSE(map.IsOpen({0, 0}));
    ASSERT_TRUE(map.IsOpen({0, -3}));
    const auto open = [&](HexPoint p) { return map.IsOpen(p); };
    const std::vector<HexPoint> path = map.grid.FindPath({-2, 0}, {2, 0}, HexEstimateOf, open, UnitStep);
    ExpectConnected(path, {-2, 0}, {2, 0});
    EXPECT_EQ(path.size(), 9u) << Describe(path);
    EXPECT_NE(std::find(path.begin(), path.end(), HexPoint{0, -3}), path.end()) << Describe(path);
    for (HexPoint p : path) EXPECT_TRUE(map.IsOpen(p)) << ToString(p);
}

TEST(HexGridPath, NoWayThroughGivesNothing)
{
    const DrawnMap map({
        "   . . . #",
        "  . . . # .",
        " . . . # . .",
        ". S . # . G .",
        " . . # . . .",
        "  . # . . .",
        "   # . . .",
    });
    const auto open = [&](HexPoint p) { return map.IsOpen(p); };
    ScopedLogCapture log;
    EXPECT_TRUE(map.grid.FindPath({-2, 0}, {2, 0}, HexEstimateOf, open, UnitStep).empty());
    EXPECT_TRUE(log.lines.empty());
    // The search left no trace: an open query right after finds the straight way.
    EXPECT_EQ(map.grid.FindPath({-2, 0}, {2, 0}, HexEstimateOf, AlwaysOpen, UnitStep).size(), 5u);
}

TEST(HexGridPath, CarCostsPreferTheRoadOverTheStraightWay)
{
    // A step costs the mean of the two cells' costs, 1 on road, 2 off it. Straight along
    // Y = 0 costs 8; the road just above costs 1.5 + 1 + 1 + 1 + 1.5 = 6; any other way has
    // at most three road cells between the ends and costs at least 7.
    const DrawnMap map({
        "   . . . .",
        "  . . . . .",
        " . r r r r .",
        ". S . . . G .",
        " . . . . . .",
        "  . . . . .",
        "   . . . .",
    });
    const auto cellCost = [&](HexPoint p) { return map.At(p) == 'r' ? 1.0f : 2.0f; };
    const auto carCost = [&](HexPoint from, HexPoint to) { return 0.5f * (cellCost(from) + cellCost(to)); };
    const std::vector<HexPoint> road = {{-2, 0}, {-2, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 0}};
    EXPECT_EQ(map.grid.FindPath({-2, 0}, {2, 0}, HexEstimateOf, AlwaysOpen, carCost), road);
    // With no estimate the search is Dijkstra and must agree.
    const auto none = [](HexPoint, HexPoint) { return 0.0f; };
    EXPECT_EQ(map.grid.FindPath({-2, 0}, {2, 0}, none, AlwaysOpen, carCost), road);
    // std::function callables work as well.
    const HexEstimate estimate = HexEstimateOf;
    const HexAccessible accessible = AlwaysOpen;
    const HexStepCost stepCost = carCost;
    EXPECT_EQ(map.grid.FindPath({-2, 0}, {2, 0}, estimate, accessible, stepCost), road);
}

TEST(HexGridPath, UnusableStepCostsAreImpassable)
{
    const HexGrid grid(2);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {-1.0f, nan, inf}) {
        SCOPED_TRACE(bad);
        // Entering (1,0) is refused, so the way to it goes round through (1,-1) or (0,1)...
        const auto cost = [&](HexPoint, HexPoint to) { return to == HexPoint{1, 0} ? bad : 1.0f; };
        EXPECT_TRUE(grid.FindPath({0, 0}, {1, 0}, HexEstimateOf, AlwaysOpen, cost).empty());
        // ...and the range query never lists it.
        const std::vector<HexPoint> reach = grid.PointsInRange({0, 0}, 5.0f, AlwaysOpen, cost);
        EXPECT_EQ(reach.size(), 6u);
        EXPECT_EQ(std::find(reach.begin(), reach.end(), HexPoint{1, 0}), reach.end());
    }
}

// Random walls and costs on a side-6 map, checked against a brute-force relaxation.
TEST(HexGridPath, AgreesWithBruteForceCostsAndRangeOrder)
{
    const HexGrid grid(6);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        std::vector<bool> wall(grid.Count());
        std::vector<float> enterCost(grid.Count());
        for (int k = 0; k < grid.Count(); ++k) {
            wall[k] = random.Range(0, 100) < 25;
            enterCost[k] = 1.0f + 0.5f * static_cast<float>(random.Range(0, 4));   // 1, 1.5, 2, 2.5
        }
        const auto open = [&](HexPoint p) { return !wall[grid.IndexOf(p)]; };
        const auto cost = [&](HexPoint, HexPoint to) { return enterCost[grid.IndexOf(to)]; };
        // The same callables by cell number must give the same answers.
        const auto openCell = [&](int cell) { return !wall[cell]; };
        const auto costCell = [&](int, int to) { return enterCost[to]; };
        const HexPoint start = grid.RandomPoint(random);

        // Bellman-Ford from the start; the start itself is exempt from the walls.
        const float inf = std::numeric_limits<float>::infinity();
        std::vector<float> best(grid.Count(), inf);
        best[grid.IndexOf(start)] = 0.0f;
        for (bool changed = true; changed;) {
            changed = false;
            for (int k = 0; k < grid.Count(); ++k) {
                if (best[k] == inf) continue;
                for (HexPoint n : grid.Neighbours(grid.PointAt(k))) {
                    const int j = grid.IndexOf(n);
                    if (wall[j] || best[k] + enterCost[j] >= best[j]) continue;
                    best[j] = best[k] + enterCost[j];
                    changed = true;
                }
            }
        }

        for (HexPoint goal : grid.Points()) {
            SCOPED_TRACE(ToString(start) + " -> " + ToString(goal));
            const std::vector<HexPoint> path = grid.FindPath(start, goal, HexEstimateOf, open, cost);
            ASSERT_EQ(grid.FindPath(start, goal, HexEstimateOf, openCell, costCell), path);
            const int g = grid.IndexOf(goal);
            if (best[g] == inf || (goal != start && wall[g])) {
                ASSERT_TRUE(path.empty());
                continue;
            }
            ExpectConnected(path, start, goal);
            float total = 0.0f;
            for (std::size_t i = 1; i < path.size(); ++i) {
                ASSERT_TRUE(open(path[i]));
                total += cost(path[i - 1], path[i]);
            }
            ASSERT_EQ(total, best[g]);
        }

        const float range = 4.0f;
        std::vector<HexPoint> expected = {start};
        std::vector<int> others;
        for (int k = 0; k < grid.Count(); ++k)
            if (grid.PointAt(k) != start && best[k] <= range) others.push_back(k);
        std::stable_sort(others.begin(), others.end(), [&](int a, int b) { return best[a] < best[b]; });
        for (int k : others) expected.push_back(grid.PointAt(k));
        ASSERT_EQ(grid.PointsInRange(start, range, open, cost), expected);
        ASSERT_EQ(grid.PointsInRange(start, range, openCell, costCell), expected);
    }
}

TEST(HexGridPath, AsksAboutEachCellAtMostOncePerSearch)
{
    const HexGrid grid(6);
    std::vector<int> asked(grid.Count(), 0);
    const auto open = [&](HexPoint p) {
        ++asked[grid.IndexOf(p)];
        return p.X != 0 || p.Y > 3;   // a wall along X = 0 with a gap at the top
    };
    const auto once = [&] {
        for (int k = 0; k < grid.Count(); ++k) EXPECT_LE(asked[k], 1) << ToString(grid.PointAt(k));
        std::fill(asked.begin(), asked.end(), 0);
    };
    EXPECT_FALSE(grid.FindPath({-3, 0}, {3, 0}, HexEstimateOf, open, UnitStep).empty());
    once();
    EXPECT_TRUE(grid.FindPath({-3, 0}, {0, 0}, HexEstimateOf, open, UnitStep).empty());
    once();
    EXPECT_FALSE(grid.PointsInRange({-3, 0}, 20.0f, open, UnitStep).empty());
    once();
}

TEST(HexGridPath, OverestimatingEstimateStillFindsAWay)
{
    // Ten times the hex distance is neither admissible nor consistent: the path may cost
    // more than the cheapest, but it must exist and be a chain of open cells.
    const DrawnMap map({
        "   . . . #",
        "  . . . # .",
        " . . . # . .",
        ". S . # . G .",
        " . . # . . .",
        "  . # . . .",
        "   . . . .",
    });
    const auto open = [&](HexPoint p) { return map.IsOpen(p); };
    const auto greedy = [](HexPoint a, HexPoint b) { return 10.0f * static_cast<float>(HexDistance(a, b)); };
    const std::vector<HexPoint> path = map.grid.FindPath({-2, 0}, {2, 0}, greedy, open, UnitStep);
    ExpectConnected(path, {-2, 0}, {2, 0});
    for (HexPoint p : path) EXPECT_TRUE(map.IsOpen(p)) << ToString(p);
}

// --- Hex line ---

TEST(HexGridLine, ShortAndStraightLines)
{
    const HexGrid grid(6);
    struct Case { HexPoint from, to; std::vector<HexPoint> cells; };
    const Case cases[] = {
        {{2, -1}, {2, -1}, {{2, -1}}},
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{0, 0}, {-3, 3}, {{0, 0}, {-1, 1}, {-2, 2}, {-3, 3}}},
        {{1, 2}, {1, -2}, {{1, 2}, {1, 1}, {1, 0}, {1, -1}, {1, -2}}},
        // Thirds of the way from (0,0) to (2,1) sit in (1,0) and (1,1), off every border.
        {{0, 0}, {2, 1}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.from) + " -> " + ToString(c.to));
        EXPECT_EQ(grid.Line(c.from, c.to), c.cells);
    }
    for (HexPoint d : kHexDirections) {
        const HexPoint from{-1, 1};
        EXPECT_EQ(grid.Line(from, from + d), (std::vector<HexPoint>{from, from + d})) << ToString(d);
    }
}

TEST(HexGridLine, ExactBordersBreakTheSameWayEverywhere)
{
    // The middle of (0,0) -> (1,1) is the corner shared by (1,0) and (0,1); the middle of
    // (0,0) -> (2,-1) is the border of (1,0) and (1,-1). Whichever side is chosen, it is the
    // same at every place on the map.
    const HexGrid grid(6);
    for (HexPoint offset : {HexPoint{1, 1}, HexPoint{2, -1}, HexPoint{-1, 2}, HexPoint{3, 1}}) {
        const std::vector<HexPoint> atOrigin = grid.Line({0, 0}, offset);
        ASSERT_EQ(atOrigin.size(), static_cast<std::size_t>(HexDistance({0, 0}, offset)) + 1);
        for (HexPoint shift : grid.Points()) {
            if (!grid.Contains(shift + offset)) continue;
            const std::vector<HexPoint> moved = grid.Line(shift, shift + offset);
            ASSERT_EQ(moved.size(), atOrigin.size());
            for (std::size_t i = 0; i < moved.size(); ++i)
                ASSERT_EQ(moved[i] - shift, atOrigin[i]) << ToString(offset) << " at " << ToString(shift);
        }
    }
}

TEST(HexGridLine, LongDiagonalFollowsTheSegment)
{
    const HexGrid grid(36);
    const HexPoint from{-10, -10};
    const HexPoint to{10, 0};
    const std::vector<HexPoint> line = grid.Line(from, to);
    ASSERT_EQ(line.size(), 31u);
    ExpectConnected(line, from, to);
    // No point of this segment lies on a border, so each cell is the one under it.
    const HexLayout layout{1.0f, 1.1547005f};
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 at = Lerp(layout.PointToPosition(from), layout.PointToPosition(to), static_cast<float>(i) / 30.0f);
        EXPECT_EQ(line[i], layout.PositionToPoint(at)) << i;
    }
}

TEST(HexGridLine, EveryLineOfASmallMapIsAChainInsideTheMap)
{
    const HexGrid grid(5);
    std::vector<HexPoint> line;
    for (HexPoint from : grid.Points())
        for (HexPoint to : grid.Points()) {
            grid.Line(from, to, line);
            const int n = HexDistance(from, to);
            ASSERT_EQ(line.size(), static_cast<std::size_t>(n) + 1) << ToString(from) << ToString(to);
            ASSERT_EQ(line.front(), from);
            ASSERT_EQ(line.back(), to);
            for (int i = 0; i <= n; ++i) {
                ASSERT_TRUE(grid.Contains(line[i])) << ToString(from) << ToString(to);
                // Adjacent steps from `from` to `to` in n steps: the i-th cell is i away.
                ASSERT_EQ(HexDistance(from, line[i]), i) << ToString(from) << ToString(to);
            }
        }
}

// --- Refused input ---

TEST(HexGrid, OffGridQueriesLogOneLineAndGiveNothing)
{
    const HexGrid grid(3);
    const HexPoint off{3, 0};
    const HexPoint in{0, 0};
    std::vector<HexPoint> out = {{1, 1}};
    const auto expectOneLine = [](const ScopedLogCapture& log) {
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.Contains("(3, 0)"));
    };
    { ScopedLogCapture log; EXPECT_TRUE(grid.Neighbours(off).empty()); expectOneLine(log); }
    { ScopedLogCapture log; EXPECT_TRUE(grid.Line(in, off).empty()); expectOneLine(log); }
    { ScopedLogCapture log; grid.Line(off, in, out); EXPECT_TRUE(out.empty()); expectOneLine(log); }
    { ScopedLogCapture log; EXPECT_TRUE(grid.PointsInRange(off, 2.0f, AlwaysOpen, UnitStep).empty()); expectOneLine(log); }
    { ScopedLogCapture log; EXPECT_TRUE(grid.FindPath(off, in, HexEstimateOf, AlwaysOpen, UnitStep).empty()); expectOneLine(log); }
    { ScopedLogCapture log; EXPECT_TRUE(grid.FindPath(in, off, HexEstimateOf, AlwaysOpen, UnitStep).empty()); expectOneLine(log); }
    { ScopedLogCapture log; EXPECT_TRUE(grid.FindPath(off, off, HexEstimateOf, AlwaysOpen, UnitStep).empty()); expectOneLine(log); }
}

TEST(HexGrid, SearchStartedFromACallableIsRefusedAndTheOuterOneFinishes)
{
    const HexGrid grid(3);
    int refusedInner = 0;
    const auto open = [&](HexPoint) {
        if (grid.FindPath({0, 0}, {1, 0}, HexEstimateOf, AlwaysOpen, UnitStep).empty()) ++refusedInner;
        return true;
    };
    ScopedLogCapture log;
    EXPECT_EQ(grid.FindPath({-2, 0}, {2, 0}, HexEstimateOf, open, UnitStep).size(), 5u);
    EXPECT_GT(refusedInner, 0);
    EXPECT_EQ(log.lines.size(), static_cast<std::size_t>(refusedInner));
    // Afterwards the grid searches normally again.
    EXPECT_EQ(grid.FindPath({0, 0}, {1, 0}, HexEstimateOf, AlwaysOpen, UnitStep).size(), 2u);
}
