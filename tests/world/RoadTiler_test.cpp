// The road piece rules over every set of road neighbours, and the border-end rules.

#include "world/RoadTiler.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>
#include <string>

namespace {

const char* const kNames[] = {"E", "NE", "NW", "W", "SW", "SE"};

std::string NamesOf(RoadTiles::Arms mask)
{
    std::string s;
    for (int d = 0; d < 6; ++d)
        if (mask & (1u << d)) s += std::string(s.empty() ? "" : " ") + kNames[d];
    return s.empty() ? "none" : s;
}

int Count(RoadTiles::Arms mask) { return std::popcount(static_cast<unsigned>(mask)); }

RoadTiles::Arms Bit(int d) { return static_cast<RoadTiles::Arms>(1u << ((d % 6 + 6) % 6)); }

// The arms each piece is drawn with (the road art's table).
RoadTiles::Arms ArmsOf(int piece) { return RoadTiles::TileArms(piece); }

}  // namespace

TEST(RoadPieces, EveryNeighbourSetGetsItsPieceOrTheStraightFallback)
{
    std::map<int, RoadTiles::Arms> setOfPiece;
    for (unsigned m = 0; m < 64; ++m) {
        const RoadTiles::Arms road = static_cast<RoadTiles::Arms>(m);
        SCOPED_TRACE(NamesOf(road));
        const int piece = PickRoadPiece(road, false);
        const int arms = Count(road);
        if (arms >= 3) {
            // One piece per set, drawn with exactly its arms, in the range of its arm count.
            EXPECT_TRUE(setOfPiece.emplace(piece, road).second) << "piece " << piece << " used twice";
            EXPECT_EQ(ArmsOf(piece), road) << "piece " << piece;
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
                EXPECT_GE(piece, 1);
                EXPECT_LE(piece, 9);
                EXPECT_EQ(ArmsOf(piece), road) << "piece " << piece;
                continue;
            }
        }
        // One neighbour, or two 60 degrees apart: the straight of the first axis E-W,
        // NW-SE, NE-SW that holds a road neighbour; none at all: piece 0.
        int expected = 0;
        if (road & RoadArms("E W")) expected = 3;
        else if (road & RoadArms("NW SE")) expected = 1;
        else if (road & RoadArms("NE SW")) expected = 2;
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
        EXPECT_EQ(PickRoadPiece(static_cast<RoadTiles::Arms>(RoadTiles::kAllArms & ~Bit(missing)), false), piece);
    }
}

TEST(RoadPieces, CasesWorkedOutFromTheRules)
{
    const std::pair<RoadTiles::Arms, int> masks[] = {
        {0, 0},
        {RoadArms("SW"), 2},
        {RoadArms("E NE"), 3},
        {RoadArms("NE NW"), 1},
        {RoadArms("SW SE"), 1},
        {RoadArms("NW W"), 3},
        {RoadTiles::kAllArms, 50},
        {RoadArms("E NW SE"), 22},
        {RoadArms("E NE SW SE"), 51},
        {RoadArms("E NE NW SE"), 52},
        {RoadArms("NE NW W SW"), 42},
        {RoadArms("NE W SE"), 10},
        {RoadArms("W SW SE"), 28},
    };
    for (auto [road, piece] : masks) {
        SCOPED_TRACE(NamesOf(road));
        EXPECT_EQ(PickRoadPiece(road, false), piece);
    }
}

TEST(RoadPieces, ALocationOnTheCellGivesPieceZeroOnlyWhenNoRuleHolds)
{
    EXPECT_EQ(PickRoadPiece(RoadArms("E"), true), 0);
    EXPECT_EQ(PickRoadPiece(RoadArms("E NE"), true), 0);
    EXPECT_EQ(PickRoadPiece(0, true), 0);
    // A rule of the table comes first.
    EXPECT_EQ(PickRoadPiece(RoadArms("E W"), true), 3);
}

TEST(RoadEnds, EachEndRuleJoinsItsRoadWithTheMapEdge)
{
    struct Case {
        RoadTiles::Arms road, offMap;
        int piece;
    };
    const Case cases[] = {
        {RoadArms("E"), RoadArms("NE NW"), 7},  {RoadArms("SE"), RoadArms("NE NW"), 1}, {RoadArms("SW"), RoadArms("NE NW"), 2},
        {RoadArms("W"), RoadArms("NE NW"), 5},  {RoadArms("NW"), RoadArms("E NE"), 7},  {RoadArms("W"), RoadArms("E NE"), 3},
        {RoadArms("SW"), RoadArms("E NE"), 2},  {RoadArms("SE"), RoadArms("E NE"), 8},  {RoadArms("NE"), RoadArms("E SE"), 8},
        {RoadArms("NW"), RoadArms("E SE"), 7},  {RoadArms("W"), RoadArms("E SE"), 3},   {RoadArms("SW"), RoadArms("E SE"), 6},
        {RoadArms("NW"), RoadArms("W SW"), 9},  {RoadArms("NE"), RoadArms("W SW"), 2},  {RoadArms("E"), RoadArms("W SW"), 3},
        {RoadArms("SE"), RoadArms("W SW"), 4},  {RoadArms("NE"), RoadArms("NW W"), 5},  {RoadArms("E"), RoadArms("NW W"), 3},
        {RoadArms("SE"), RoadArms("NW W"), 4},  {RoadArms("SW"), RoadArms("NW W"), 9},  {RoadArms("W"), RoadArms("SW SE"), 4},
        {RoadArms("NW"), RoadArms("SW SE"), 1}, {RoadArms("NE"), RoadArms("SW SE"), 2}, {RoadArms("E"), RoadArms("SW SE"), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NamesOf(c.road) + " off " + NamesOf(c.offMap));
        const RoadTiles::Arms onMap = static_cast<RoadTiles::Arms>(RoadTiles::kAllArms & ~c.offMap);
        EXPECT_EQ(PickRoadEndPiece(c.road, onMap), c.piece);
        // The piece's two arms: the road neighbour and a direction off the map.
        const RoadTiles::Arms arms = ArmsOf(c.piece);
        EXPECT_TRUE(arms & c.road);
        EXPECT_TRUE(arms & c.offMap);
    }
}

TEST(RoadEnds, EveryBorderEndThatFitsARuleRunsOffTheEdge)
{
    // Border cells miss two neighbours next to each other (a side) or three (a corner).
    for (int first = 0; first < 6; ++first)
        for (int missingCount : {2, 3}) {
            RoadTiles::Arms offMap = 0;
            for (int k = 0; k < missingCount; ++k) offMap = static_cast<RoadTiles::Arms>(offMap | Bit(first + k));
            const RoadTiles::Arms onMap = static_cast<RoadTiles::Arms>(RoadTiles::kAllArms & ~offMap);
            for (unsigned m = 1; m < 64; ++m) {
                const RoadTiles::Arms road = static_cast<RoadTiles::Arms>(m);
                if (road & offMap) continue;   // an off-map cell is never road
                SCOPED_TRACE(NamesOf(road) + " off " + NamesOf(offMap));
                const int piece = PickRoadEndPiece(road, onMap);
                if (piece < 0) continue;
                const RoadTiles::Arms arms = ArmsOf(piece);
                EXPECT_TRUE(arms & road);
                EXPECT_TRUE(arms & offMap);
            }
        }
}

TEST(RoadEnds, CornersTakeTheFirstFittingRuleAndOthersKeepTheirPiece)
{
    // An end on row 0 (SW and SE off the map) whose road goes NE.
    EXPECT_EQ(PickRoadEndPiece(RoadArms("NE"), static_cast<RoadTiles::Arms>(RoadTiles::kAllArms & ~RoadArms("SW SE"))), 2);
    // No end rule: an end whose missing neighbours are not one of the rules' pairs.
    EXPECT_EQ(PickRoadEndPiece(RoadArms("E"), RoadTiles::kAllArms), -1);
    EXPECT_EQ(PickRoadEndPiece(0, static_cast<RoadTiles::Arms>(RoadTiles::kAllArms & ~RoadArms("SW SE"))), -1);
    // A corner (three missing) takes the first rule whose pair and road neighbour fit:
    // missing NE NW W with road SE: rule "SE, off NE NW" comes before "SE, off NW W".
    EXPECT_EQ(PickRoadEndPiece(RoadArms("SE"), static_cast<RoadTiles::Arms>(RoadTiles::kAllArms & ~RoadArms("NE NW W"))), 1);
}
