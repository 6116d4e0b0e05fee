// The auto-tiler on the map: pieces from real neighbours, location cells, roadside
// clearing, cracks, border ends, and the redraw after the player builds a road or a camp.

#include "WorldFixture.h"

#include <numeric>

namespace {

constexpr SpriteId kFirstPiece = 1000;
constexpr SpriteId kFirstCrack = 2000;

// A world whose road art is numbered, so a cell's sprite tells its piece.
struct RoadWorld : WorldFixture {
    explicit RoadWorld(int side = 6) : WorldFixture(side)
    {
        generator.roadSprites.resize(53);
        std::iota(generator.roadSprites.begin(), generator.roadSprites.end(), kFirstPiece);
        generator.cracksSprites = {kFirstCrack, kFirstCrack + 1, kFirstCrack + 2};
    }
    int Piece(HexPoint p) { return Cell(p).road.sprite - kFirstPiece; }
    void Road(std::initializer_list<HexPoint> points)
    {
        for (HexPoint p : points) {
            WalkableCell& cell = Cell(p);
            cell.IsRoad = true;
            cell.road.visible = true;
            generator.listOfRoads.push_back(&cell);
        }
    }
    // Draws that make every crack roll and clearing draw say no.
    void NoCracksNoClearing(int draws) { for (int i = 0; i < draws; ++i) random.QueueInts({1}); }
};

}  // namespace

TEST(RoadTiler, PiecesFollowTheRoadNeighbours)
{
    RoadWorld w;
    w.Road({{0, 0}, {1, 0}, {-1, 1}, {1, -1}, {2, 2}, {2, 0}});
    w.NoCracksNoClearing(6);
    w.generator.SetRoadTiles(false);
    EXPECT_EQ(w.Piece({0, 0}), 22);   // E, NW, SE
    EXPECT_EQ(w.Piece({1, 0}), 14);   // E, W, SW
    EXPECT_EQ(w.Piece({1, -1}), 1);   // NW and NE, 60 degrees apart: the NW-SE straight
    EXPECT_EQ(w.Piece({2, 2}), 0);    // alone
    EXPECT_EQ(w.Piece({-1, 1}), 1);   // only SE
    for (HexPoint p : {HexPoint{0, 0}, HexPoint{2, 2}}) {
        EXPECT_TRUE(w.Cell(p).IsRoad);
        EXPECT_TRUE(w.Cell(p).road.visible);
        EXPECT_FALSE(w.Cell(p).roadCrack.visible);
    }
}

TEST(RoadTiler, ALocationCellKeepsPieceZeroWithoutCrackOrClearing)
{
    RoadWorld w;
    w.Road({{0, 0}, {1, 0}, {-1, 0}});
    w.AddSite({0, 0}, LocationKind::gasStation);
    for (HexPoint n : w.generator.grid->Neighbours({0, 0}))
        if (!w.Cell(n).IsRoad) w.Forest(n);
    w.random.draws.clear();
    // Only the two road cells beside the station roll: their clearings (4 plain sides
    // each, forests or not) and their cracks. Script them all to "no".
    w.NoCracksNoClearing(12);
    w.generator.SetRoadTiles(true);
    EXPECT_EQ(w.Piece({0, 0}), 0);
    EXPECT_FALSE(w.Cell({0, 0}).roadCrack.visible);
    EXPECT_TRUE(w.Cell({0, 0}).HasLocation) << "the location cell is not reset";
    for (HexPoint n : w.generator.grid->Neighbours({0, 0})) {
        if (w.Cell(n).IsRoad) continue;
        EXPECT_TRUE(w.Cell(n).IsForest()) << ToString(n);
    }
}

TEST(RoadTiler, FirstPassClearsPlainNeighboursInItsOrderOnAZero)
{
    RoadWorld w;
    w.Road({{0, 0}});
    w.Cell({0, 1}).IsRoadEnd = true;            // NE: a road end, never cleared, no draw
    w.Cell({1, -1}).IsRoad = true;              // SE: a road (not listed), no draw
    for (HexPoint p : {HexPoint{1, 0}, HexPoint{0, -1}, HexPoint{-1, 0}, HexPoint{-1, 1}}) w.Forest(p);
    w.Forest({0, 1});
    // Order NE, E, SE, SW, W, NW: draws for E, SW, W, NW; then the crack roll.
    w.random.QueueInts({0, 1, 0, 1, /*crack*/ 3});
    w.random.draws.clear();
    w.generator.SetRoadTiles(true);
    EXPECT_FALSE(w.Cell({1, 0}).IsForest());
    EXPECT_FALSE(w.Cell({1, 0}).trees[0].visible);
    EXPECT_TRUE(w.Cell({0, -1}).IsForest());
    EXPECT_FALSE(w.Cell({-1, 0}).IsForest());
    EXPECT_TRUE(w.Cell({-1, 1}).IsForest());
    EXPECT_TRUE(w.Cell({0, 1}).IsForest()) << "road ends are never cleared";
    EXPECT_TRUE(w.Cell({1, -1}).IsRoad);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
    EXPECT_EQ(w.random.draws.size(), 5u);

    // A redraw never clears.
    w.Forest({1, 0});
    w.random.QueueInts({5});
    w.generator.SetRoadTiles(false);
    EXPECT_TRUE(w.Cell({1, 0}).IsForest());
}

TEST(RoadTiler, CracksComeOneInSixAndStayThroughLaterPasses)
{
    RoadWorld w;
    w.Road({{0, 0}, {1, 0}});
    w.random.QueueInts({0, 2, /*second cell*/ 4});
    w.generator.SetRoadTiles(false);
    EXPECT_TRUE(w.Cell({0, 0}).roadCrack.visible);
    EXPECT_EQ(w.Cell({0, 0}).roadCrack.sprite, kFirstCrack + 2);
    EXPECT_FALSE(w.Cell({1, 0}).roadCrack.visible);
    w.random.QueueInts({5, 0, 1});
    w.generator.SetRoadTiles(false);
    EXPECT_TRUE(w.Cell({0, 0}).roadCrack.visible) << "no pass hides a crack";
    EXPECT_EQ(w.Cell({0, 0}).roadCrack.sprite, kFirstCrack + 2);
    EXPECT_TRUE(w.Cell({1, 0}).roadCrack.visible);
    EXPECT_EQ(w.Cell({1, 0}).roadCrack.sprite, kFirstCrack + 1);
    // Out of sight the crack darkens with its road.
    w.Cell({0, 0}).SetSightTint(w.generator.outOfSightValue);
    EXPECT_EQ(w.Cell({0, 0}).roadCrack.transform.color, w.generator.outOfSightValue);
}

TEST(RoadTiler, BorderEndsRunOffTheEdge)
{
    // Side 6: the bottom row is Y = -5. An end at (2,-5) with its road going NE (2,-4).
    RoadWorld w;
    w.Road({{2, -5}, {2, -4}, {2, -3}});
    WalkableCell& end = w.Cell({2, -5});
    end.IsRoadEnd = true;
    w.generator.listOfRoadsEnds.push_back(&end);
    w.NoCracksNoClearing(4);
    w.generator.SetRoadTiles(false);
    EXPECT_EQ(w.Piece({2, -5}), 2);
    EXPECT_EQ(w.Piece({2, -4}), 2);

    // Along the bottom row: (1,-5) with the road going E leaves through SW (piece E+SW);
    // the corner (0,-5), missing W, SW and SE, takes the first fitting rule: E with W and
    // SW off the map, the E-W straight.
    RoadWorld side;
    side.Road({{1, -5}, {2, -5}});
    side.generator.listOfRoadsEnds.push_back(&side.Cell({1, -5}));
    side.NoCracksNoClearing(3);
    side.generator.SetRoadTiles(false);
    EXPECT_EQ(side.Piece({1, -5}), 6);
    RoadWorld corner;
    corner.Road({{0, -5}, {1, -5}});
    corner.generator.listOfRoadsEnds.push_back(&corner.Cell({0, -5}));
    corner.NoCracksNoClearing(3);
    corner.generator.SetRoadTiles(false);
    EXPECT_EQ(corner.Piece({0, -5}), 3);

    // An end with no fitting rule (not on the border) keeps the piece of its neighbours.
    RoadWorld inside;
    inside.Road({{0, 0}, {1, 0}});
    inside.generator.listOfRoadsEnds.push_back(&inside.Cell({0, 0}));
    inside.NoCracksNoClearing(3);
    inside.generator.SetRoadTiles(false);
    EXPECT_EQ(inside.Piece({0, 0}), 3);
}

TEST(RoadTiler, ARoadBuiltByThePlayerJoinsTheNetworkWithoutClearing)
{
    RoadWorld w;
    w.Road({{-1, 0}, {-2, 0}});
    w.NoCracksNoClearing(2);
    w.generator.SetRoadTiles(false);
    EXPECT_EQ(w.Piece({-1, 0}), 3);
    w.Forest({1, 1});
    w.Forest({0, 1});
    CharacterObject& builder = w.AddPlayer({0, 0});
    w.generator.selectedCharacterGroup = &builder;
    w.NoCracksNoClearing(3);
    w.generator.SetBuildRoad();
    EXPECT_TRUE(w.Cell({0, 0}).IsRoad);
    EXPECT_EQ(w.generator.listOfRoads.back(), &w.Cell({0, 0}));
    EXPECT_EQ(w.Piece({0, 0}), 3);
    EXPECT_EQ(w.Piece({-1, 0}), 3);
    EXPECT_TRUE(w.Cell({0, 1}).IsForest()) << "no roadside clearing on a redraw";

    // Built again on the same cell: listed again.
    w.NoCracksNoClearing(4);
    w.generator.SetBuildRoad();
    EXPECT_EQ(std::count(w.generator.listOfRoads.begin(), w.generator.listOfRoads.end(), &w.Cell({0, 0})), 2);
}

TEST(RoadTiler, ACampBuiltOnARoadKeepsItAndShowsPieceZeroOnTheNextRedraw)
{
    RoadWorld w;
    w.Road({{-1, 0}, {0, 0}, {1, 0}});
    w.NoCracksNoClearing(3);
    w.generator.SetRoadTiles(false);
    EXPECT_EQ(w.Piece({0, 0}), 3);
    CharacterObject& builder = w.AddPlayer({0, 0});
    w.generator.selectedCharacterGroup = &builder;
    w.generator.GenerateCamp();
    EXPECT_TRUE(w.Cell({0, 0}).IsRoad);
    EXPECT_TRUE(w.Cell({0, 0}).HasLocation);
    w.NoCracksNoClearing(2);
    w.generator.SetRoadTiles(false);
    EXPECT_EQ(w.Piece({0, 0}), 0);
    EXPECT_EQ(w.Piece({1, 0}), 3) << "the camp still counts as road for its neighbours";
}
