// The hexagon map's shape, numbering, row orders and border sides for the three sizes.

#include "WorldFixture.h"

#include "world/GridLayout.h"
#include "world/MapSizes.h"

#include <algorithm>
#include <set>

namespace {

struct SizeCase {
    int mapSize;
    int side;
    int cells;
    int centre;
    int firstRowOrder;
    int middleRowOrder;
    int lastRowOrder;
    int borderCells;
};

// Worked out by hand: cells 3w(w-1)+1, centre cells/2, row r at 20w-20r (middle row
// w-1, last row 2w-2), border 6(w-1).
constexpr SizeCase kSizes[] = {
//   size side cells centre  row0 middle  last  border
    { 0,   25, 1801,   900,  500,   20,  -460,  144 },
    { 1,   30, 2611,  1305,  600,   20,  -560,  174 },
    { 2,   36, 3781,  1890,  720,   20,  -680,  210 },
};

}  // namespace

TEST(MapSizes, TableGivesWidthSiteDistanceAndCarsAndFallsBackToStandard)
{
    EXPECT_EQ(MapSizeFor(0).mapWidth, 25);
    EXPECT_EQ(MapSizeFor(1).mimDistanceFromLocationsOnSpawn, 5);
    EXPECT_EQ(MapSizeFor(2).carsToGenerate, 40);
    for (int bad : {-1, 3, 99}) {
        SCOPED_TRACE(bad);
        // Every number of a damaged size is the standard map's, from the one fallback.
        const MapSizeRow& row = MapSizeFor(bad);
        EXPECT_EQ(row.mapWidth, 30);
        EXPECT_EQ(row.siteRingInnerRadius, 7);
        EXPECT_EQ(row.gasStationTries, 2);
        EXPECT_EQ(row.radiationAreas[1], 38);
    }
}

TEST(GridLayout, ShapeNumberingOrdersAndBordersForEverySize)
{
    for (const SizeCase& c : kSizes) {
        SCOPED_TRACE("side " + std::to_string(c.side));
        WorldFixture world(c.side);
        MapGenerator& g = world.generator;
        const int w = c.side;

        ASSERT_EQ(g.CellCount(), c.cells);
        EXPECT_EQ(g.CellNumber(c.centre)->myPoint, (HexPoint{0, 0}));
        EXPECT_EQ(g.CellAt({0, 0})->numberInGrid, c.centre);

        // Rows of constant Y: w, w+1 ... 2w-1 ... w cells, numbered by increasing X.
        int k = 0;
        for (int row = 0; row <= 2 * w - 2; ++row) {
            const int length = row < w ? w + row : 3 * w - 2 - row;
            for (int i = 0; i < length; ++i, ++k) {
                const WalkableCell& cell = *g.CellNumber(k);
                ASSERT_EQ(cell.myPoint.Y, row - (w - 1)) << k;
                if (i > 0) {
                    ASSERT_EQ(cell.myPoint.X, g.CellNumber(k - 1)->myPoint.X + 1) << k;
                }
                ASSERT_EQ(cell.myLayerOrder, 20 * w - 20 * row) << k;
            }
        }
        EXPECT_EQ(k, c.cells);
        EXPECT_EQ(g.CellNumber(0)->myLayerOrder, c.firstRowOrder);
        EXPECT_EQ(g.CellAt({0, 0})->myLayerOrder, c.middleRowOrder);
        EXPECT_EQ(g.CellNumber(c.cells - 1)->myLayerOrder, c.lastRowOrder);

        // Border: every edge cell once, split over the six sides without overlap.
        const std::vector<int>& all = g.allEndPointsLocationNumbers;
        EXPECT_EQ(static_cast<int>(all.size()), c.borderCells);
        std::set<int> unique(all.begin(), all.end());
        EXPECT_EQ(unique.size(), all.size());
        std::set<int> edge;
        for (int n = 0; n < c.cells; ++n)
            if (HexDistance(g.CellNumber(n)->myPoint, {0, 0}) == w - 1) edge.insert(n);
        EXPECT_EQ(unique, edge);

        const std::vector<int>* sides[6] = {
            &g.allEndPointsLocationNumbersPart1, &g.allEndPointsLocationNumbersPart2,
            &g.allEndPointsLocationNumbersPart3, &g.allEndPointsLocationNumbersPart4,
            &g.allEndPointsLocationNumbersPart5, &g.allEndPointsLocationNumbersPart6,
        };
        const int sideSizes[6] = {w, w - 1, w - 1, w, w - 2, w - 2};
        std::multiset<int> fromSides;
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(static_cast<int>(sides[s]->size()), sideSizes[s]) << "side " << s + 1;
            fromSides.insert(sides[s]->begin(), sides[s]->end());
        }
        EXPECT_EQ(std::multiset<int>(all.begin(), all.end()), fromSides);

        // Bottom row, then the top row without its first cell, which belongs to side 6.
        EXPECT_EQ(g.allEndPointsLocationNumbersPart1.front(), 0);
        EXPECT_EQ(g.allEndPointsLocationNumbersPart1.back(), w - 1);
        const int lastRowFirst = c.cells - w;
        EXPECT_EQ(g.allEndPointsLocationNumbersPart2.front(), lastRowFirst + 1);
        EXPECT_EQ(g.allEndPointsLocationNumbersPart6.back(), lastRowFirst);
        // Side 3 starts at the last cell of row 1 (2w cells in), side 4 at row 1's first.
        EXPECT_EQ(g.allEndPointsLocationNumbersPart3.front(), 2 * w);
        EXPECT_EQ(g.allEndPointsLocationNumbersPart4.front(), w);
        // Side 4 ends with the first cell of row w: (-(w-1), 1).
        EXPECT_EQ(g.CellNumber(g.allEndPointsLocationNumbersPart4.back())->myPoint, (HexPoint{-(w - 1), 1}));
        for (int n : g.allEndPointsLocationNumbersPart3) EXPECT_EQ(g.CellNumber(n)->myPoint.X, w - 1);
        for (int n : g.allEndPointsLocationNumbersPart5) {
            const HexPoint p = g.CellNumber(n)->myPoint;
            EXPECT_EQ(p.X + p.Y, w - 1);
        }
    }
}

TEST(GridLayout, SpriteOrdersFollowTheRowAndTheFixedRoadOrders)
{
    WorldFixture world(4);
    for (int k = 0; k < world.generator.CellCount(); ++k) {
        const WalkableCell& cell = *world.generator.CellNumber(k);
        SCOPED_TRACE(k);
        EXPECT_EQ(cell.grid.order, cell.myLayerOrder + 3);
        EXPECT_GE(cell.groundSprite.order, 0);
        EXPECT_LE(cell.groundSprite.order, 2);
        EXPECT_EQ(cell.groundDeformation.order, cell.groundSprite.order + 1);
        EXPECT_EQ(cell.groundVegetation.order, cell.groundSprite.order + 2);
        EXPECT_EQ(cell.road.order, 4);
        EXPECT_EQ(cell.roadTop.order, 5);
        EXPECT_EQ(cell.proxMine.order, 5);
        EXPECT_EQ(cell.bobbyTrap.order, 6);
        EXPECT_TRUE(cell.IsWalkable);
    }
}

TEST(GridLayout, SmallestHexagonsHaveNoBrokenSides)
{
    EXPECT_TRUE(ComputeGridLayout(0).rowOrderOfCell.empty());
    const GridLayout one = ComputeGridLayout(1);
    EXPECT_EQ(one.rowOrderOfCell.size(), 1u);
    EXPECT_EQ(one.allEndPoints, std::vector<int>{0});
    const GridLayout two = ComputeGridLayout(2);
    EXPECT_EQ(two.allEndPoints.size(), 6u);
    for (int n : two.allEndPoints) EXPECT_NE(n, 3);   // the centre of the 7-cell hexagon
}
