// The road piece rules over every set of road neighbours, and the border-end rules.

#include "world/RoadTiles.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>
#include <string>

namespace {

const char* const kNames[] = {"E", "NE", "NW", "W", "SW", "SE"};

std::string NamesOf(RoadDirections mask)
{
    std::string s;
    for (int d = 0; d < 6; ++d)
        if (mask & (1u << d)) s += std::string(s.empty() ? "" : " ") + kNames[d];
    return s.empty() ? "none" : s;
}

int Count(RoadDirections mask) { return std::popcount(static_cast<unsigned>(mask)); }

RoadDirections Bit(int d) { return static_cast<RoadDirections>(1u << ((d % 6 + 6) % 6)); }

// The two-arm pieces as the road art draws them: 1-3 the straights, 4-9 the bends of 120
// degrees.
const std::map<int, RoadDirections> kTwoArmPieces = {
    {1, Arms("NW SE")}, {2, Arms("NE SW")}, {3, Arms("E W")},  {4, Arms("W SE")},  {5, Arms("NE W")},
    {6, Arms("E SW")},  {7, Arms("E NW")},  {8, Arms("NE SE")}, {9, Arms("NW SW")},
};

}  // namespace

TEST(RoadPieces, EveryNeighbourSetGetsItsPieceOrTheStraightFallback)
{
    std::map<int, RoadDirections> setOfPiece;
    for (unsigned m = 0; m < 64; ++m) {
        const RoadDirections road = static_cast<RoadDirections>(m);
        SCOPED_TRACE(NamesOf(road));
        const int piece = PickRoadPiece(road, false);
        const int arms = Count(road);
        if (arms >= 3) {
            // One piece per set, in the range of its arm count.
            EXPECT_TRUE(setOfPiece.emplace(piece, road).second) << "piece " << piece << " used twice";
            bool inRange = false;
            if (arms == 3) inRange = piece >= 10 && piece <= 29;
            if (arms == 4) inRange = (piece >= 30 && piece <= 42) || piece == 51 || piece == 52;
            if (arms == 5) inRange = piece >= 44 && piece <= 49;
            if (arms == 6) inRange = piece == 50;
            EXPECT_TRUE(inRange) << piece;
            continue;
        }
        if (arms == 2) {
            const int a = std::countr_zero(static_cast<unsigned>(road));
            const int b = 31 - std::countl_zero(static_cast<unsigned>(road));
            if (b - a != 1 && b - a != 5) {
                // 120 or 180 degrees apart: the piece with exactly these arms.
                ASSERT_TRUE(kTwoArmPieces.count(piece)) << piece;
                EXPECT_EQ(kTwoArmPieces.at(piece), road) << "piece " << piece;
                continue;
            }
        }
        // One neighbour, or two 60 degrees apart: the straight of the first axis E-W,
        // NW-SE, NE-SW that holds a road neighbour; none at all: piece 0.
        int expected = 0;
        if (road & Arms("E W")) expected = 3;
        else if (road & Arms("NW SE")) expected = 1;
        else if (road & Arms("NE SW")) expected = 2;
        EXPECT_EQ(piece, expected);
    }
    EXPECT_EQ(setOfPiece.size(), 42u);   // 20 + 15 + 6 + 1 sets of three arms or more
    EXPECT_EQ(setOfPiece.count(43), 0u);
}

TEST(RoadPieces, FiveArmPiecesAreNamedByTheirMissingArm)
{
    // Direction numbers: 0 E, 1 NE, 2 NW, 3 W, 4 SW, 5 SE.
    const std::pair<int, int> cases[] = {{2, 44}, {1, 45}, {0, 46}, {5, 47}, {4, 48}, {3, 49}};
    for (auto [missing, piece] : cases) {
        SCOPED_TRACE(kNames[missing]);
        EXPECT_EQ(PickRoadPiece(static_cast<RoadDirections>(kAllRoadDirections & ~Bit(missing)), false), piece);
    }
}

TEST(RoadPieces, CasesWorkedOutFromTheRules)
{
    const std::pair<RoadDirections, int> masks[] = {
        {0, 0},
        {Arms("SW"), 2},
        {Arms("E NE"), 3},
        {Arms("NE NW"), 1},
        {Arms("SW SE"), 1},
        {Arms("NW W"), 3},
        {kAllRoadDirections, 50},
        {Arms("E NW SE"), 22},
        {Arms("E NE SW SE"), 51},
        {Arms("E NE NW SE"), 52},
        {Arms("NE NW W SW"), 42},
        {Arms("NE W SE"), 10},
        {Arms("W SW SE"), 28},
    };
    for (auto [road, piece] : masks) {
        SCOPED_TRACE(NamesOf(road));
        EXPECT_EQ(PickRoadPiece(road, false), piece);
    }
}

TEST(RoadPieces, ALocationOnTheCellGivesPieceZeroOnlyWhenNoRuleHolds)
{
    EXPECT_EQ(PickRoadPiece(Arms("E"), true), 0);
    EXPECT_EQ(PickRoadPiece(Arms("E NE"), true), 0);
    EXPECT_EQ(PickRoadPiece(0, true), 0);
    // A rule of the table comes first.
    EXPECT_EQ(PickRoadPiece(Arms("E W"), true), 3);
}

TEST(RoadEnds, EachEndRuleJoinsItsRoadWithTheMapEdge)
{
    struct Case {
        RoadDirections road, offMap;
        int piece;
    };
    const Case cases[] = {
        {Arms("E"), Arms("NE NW"), 7},  {Arms("SE"), Arms("NE NW"), 1}, {Arms("SW"), Arms("NE NW"), 2},
        {Arms("W"), Arms("NE NW"), 5},  {Arms("NW"), Arms("E NE"), 7},  {Arms("W"), Arms("E NE"), 3},
        {Arms("SW"), Arms("E NE"), 2},  {Arms("SE"), Arms("E NE"), 8},  {Arms("NE"), Arms("E SE"), 8},
        {Arms("NW"), Arms("E SE"), 7},  {Arms("W"), Arms("E SE"), 3},   {Arms("SW"), Arms("E SE"), 6},
        {Arms("NW"), Arms("W SW"), 9},  {Arms("NE"), Arms("W SW"), 2},  {Arms("E"), Arms("W SW"), 3},
        {Arms("SE"), Arms("W SW"), 4},  {Arms("NE"), Arms("NW W"), 5},  {Arms("E"), Arms("NW W"), 3},
        {Arms("SE"), Arms("NW W"), 4},  {Arms("SW"), Arms("NW W"), 9},  {Arms("W"), Arms("SW SE"), 4},
        {Arms("NW"), Arms("SW SE"), 1}, {Arms("NE"), Arms("SW SE"), 2}, {Arms("E"), Arms("SW SE"), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NamesOf(c.road) + " off " + NamesOf(c.offMap));
        const RoadDirections onMap = static_cast<RoadDirections>(kAllRoadDirections & ~c.offMap);
        EXPECT_EQ(PickRoadEndPiece(c.road, onMap), c.piece);
        // The piece's two arms: the road neighbour and a direction off the map.
        const RoadDirections arms = kTwoArmPieces.at(c.piece);
        EXPECT_TRUE(arms & c.road);
        EXPECT_TRUE(arms & c.offMap);
    }
}

TEST(RoadEnds, EveryBorderEndThatFitsARuleRunsOffTheEdge)
{
    // Border cells miss two neighbours next to each other (a side) or three (a corner).
    for (int first = 0; first < 6; ++first)
        for (int missingCount : {2, 3}) {
            RoadDirections offMap = 0;
            for (int k = 0; k < missingCount; ++k) offMap = static_cast<RoadDirections>(offMap | Bit(first + k));
            const RoadDirections onMap = static_cast<RoadDirections>(kAllRoadDirections & ~offMap);
            for (unsigned m = 1; m < 64; ++m) {
                const RoadDirections road = static_cast<RoadDirections>(m);
                if (road & offMap) continue;   // an off-map cell is never road
                SCOPED_TRACE(NamesOf(road) + " off " + NamesOf(offMap));
                const int piece = PickRoadEndPiece(road, onMap);
                if (piece < 0) continue;
                const RoadDirections arms = kTwoArmPieces.at(piece);
                EXPECT_TRUE(arms & road);
                EXPECT_TRUE(arms & offMap);
            }
        }
}

TEST(RoadEnds, CornersTakeTheFirstFittingRuleAndOthersKeepTheirPiece)
{
    // An end on row 0 (SW and SE off the map) whose road goes NE.
    EXPECT_EQ(PickRoadEndPiece(Arms("NE"), static_cast<RoadDirections>(kAllRoadDirections & ~Arms("SW SE"))), 2);
    // No end rule: an end whose missing neighbours are not one of the rules' pairs.
    EXPECT_EQ(PickRoadEndPiece(Arms("E"), kAllRoadDirections), -1);
    EXPECT_EQ(PickRoadEndPiece(0, static_cast<RoadDirections>(kAllRoadDirections & ~Arms("SW SE"))), -1);
    // A corner (three missing) takes the first rule whose pair and road neighbour fit:
    // missing NE NW W with road SE: rule "SE, off NE NW" comes before "SE, off NW W".
    EXPECT_EQ(PickRoadEndPiece(Arms("SE"), static_cast<RoadDirections>(kAllRoadDirections & ~Arms("NE NW W"))), 1);
}
