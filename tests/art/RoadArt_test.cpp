/*
 * Checks the road tiles first as a table, then as pixels. A tile is described by a set of arms,
 * one bit per hex direction, and the table maps such a set to a tile number and back. The paint
 * tests read those same arm sets to decide where asphalt or clear pixels must appear, so table and
 * pictures have to change together. The rest covers joins between neighbouring tiles, cracks laid
 * over them, and registration.
 */
#include "art/ArtGenerator.h"
#include "art/RoadArt.h"
#include "art/RoadTiles.h"
#include "platform/SpriteAtlas.h"

#include "art/ImageHash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using namespace RoadTiles;

// A cell tile is 128 x 148 with its centre at (64, 74); direction d leaves through the
// middle of a side 64 pixels away at 60 * d degrees, rows counting down.
struct Probe { float x, y; };
// Gives the point that lies inward pixels inside side d and lateral pixels along it. Direction 0
// with inward 3 and lateral 12 gives (64 + 61, 74 + 12) = (125, 86).
Probe AlongSide(int d, float inward, float lateral)
{
    const float a = d * 3.14159265f / 3;
    // The sine is negated because angles turn upwards while rows count down; without it the north
    // and south sides would change places.
    const float ux = std::cos(a), uy = -std::sin(a);   // toward the side
    const float nx = -uy, ny = ux;                     // along the side
    return {64 + ux * (64 - inward) + nx * lateral, 74 + uy * (64 - inward) + ny * lateral};
}
// The cast drops the fraction, which equals rounding down as long as the coordinates are not
// negative.
Rgba8 At(const Image& img, Probe p) { return img.At(static_cast<int>(p.x), static_cast<int>(p.y)); }


// Accepts an opaque mid-grey: red from 55 to 135, with red and green each less than 30 from blue.
// (100, 98, 90) passes, (100, 100, 60) does not.
bool LooksLikeAsphalt(Rgba8 c)
{
    return c.a == 255 && c.r >= 55 && c.r <= 135 && std::abs(c.r - c.b) < 30 && std::abs(c.g - c.b) < 30;
}
}

TEST(RoadTiles, PicksTheTileWithExactlyTheGivenArms)
{
    struct Case { Arms arms; int tile; };
    const Case cases[] = {
        {0, 0},
        {Bit(NW) | Bit(SE), 1},
        {Bit(NE) | Bit(SW), 2},
        {Bit(E) | Bit(W), 3},
        {Bit(W) | Bit(SE), 4},
        {Bit(NW) | Bit(SW), 9},
        {Bit(E) | Bit(NW) | Bit(SE), 22},
        {Bit(NE) | Bit(W) | Bit(SE), 10},
        {Bit(E) | Bit(NE) | Bit(SW) | Bit(SE), 51},
        {Bit(E) | Bit(NE) | Bit(NW) | Bit(SE), 52},
        {Bit(NE) | Bit(NW) | Bit(W) | Bit(SW), 42},
        {kAllArms & ~Bit(NW), 44},
        {kAllArms & ~Bit(W), 49},
        {kAllArms, 50},
        {Bit(E) | Bit(NE), -1},   // 60 degrees apart: no tile of their own
        {Bit(SW), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "arms " << int(c.arms));
        // The match is exact. A set without a tile gives -1, not the nearest tile, so a caller has
        // to handle that value.
        EXPECT_EQ(TileWithArms(c.arms), c.tile);
        if (c.tile >= 0) {
            EXPECT_EQ(TileArms(c.tile), c.arms);
        }
    }
    // Two tiles carry all six arms, and the lookup above answers 50 for that set. Going from this
    // tile to its arms and back therefore does not return the same number.
    EXPECT_EQ(TileArms(kNeverPickedTile), kAllArms);
    // Numbers outside the table have no arms, the same answer as for tile 0.
    EXPECT_EQ(TileArms(-1), 0);
    EXPECT_EQ(TileArms(kTileCount), 0);
}

TEST(RoadArt, ArmsReachExactlyTheSidesTheTableLists)
{
    const std::vector<Image> tiles = RoadArt::AllTiles();
    for (int k = 0; k < kTileCount; ++k) {
        const Image& t = tiles[k];
        ASSERT_EQ(t.Width(), ArtGenerator::kHexWidth);
        ASSERT_EQ(t.Height(), ArtGenerator::kHexHeight);
        EXPECT_EQ(t.At(64, 74).a, 255) << "tile " << k << " is paved at its centre";
        for (int d = 0; d < kDirectionCount; ++d) {
            SCOPED_TRACE(::testing::Message() << "tile " << k << " direction " << d);
            // The table decides what is expected at this side, so a missing arm and a surplus one
            // both fail.
            const bool arm = TileArms(k) & Bit(static_cast<Direction>(d));
            for (float lateral : {-12.0f, 6.0f, 12.0f}) {
                // Reads three pixels inside the side, where a road has to arrive at its full width
                // to meet the next cell.
                const Rgba8 c = At(t, AlongSide(d, 3, lateral));
                if (arm) {
                    EXPECT_TRUE(LooksLikeAsphalt(c)) << "lateral " << lateral;
                } else {
                    EXPECT_EQ(c.a, 0) << "lateral " << lateral;
                }
            }
            // The band ends well inside the side either way: its verge fades out by 30 px.
            for (float lateral : {-33.0f, 33.0f}) EXPECT_EQ(At(t, AlongSide(d, 3, lateral)).a, 0) << "lateral " << lateral;
        }
    }
}

TEST(RoadArt, EastAndWestArmsMeetWithoutASeam)
{
    // Cells side by side are exactly 128 pixels apart, so column 127 of the left tile
    // touches column 0 of the right one. Across that line the road must change no more
    // than it does between two neighbouring columns inside one tile.
    const std::vector<Image> tiles = RoadArt::AllTiles();
    // Splits the tiles by the side they open to. A tile with both arms is in both lists and is
    // also tested beside itself.
    std::vector<int> withE, withW;
    for (int k = 0; k < kTileCount; ++k) {
        if (TileArms(k) & Bit(E)) withE.push_back(k);
        if (TileArms(k) & Bit(W)) withW.push_back(k);
    }
    // Adds up the steps of all four channels, alpha included, so a change in the verge's
    // transparency counts too.
    auto diff = [](Rgba8 a, Rgba8 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
    };
    for (int left : withE)
        for (int right : withW) {
            SCOPED_TRACE(::testing::Message() << "tile " << left << " west of tile " << right);
            const Image& a = tiles[left];
            const Image& b = tiles[right];
            // The whole band with its verge: rows 74 +- 32.
            double seam = 0, inside = 0;
            for (int y = 74 - 32; y <= 74 + 32; ++y) {
                seam += diff(a.At(127, y), b.At(0, y));
                // Averages the last step inside the left tile and the first inside the right one,
                // as a measure of the asphalt's own grain.
                inside += 0.5 * (diff(a.At(126, y), a.At(127, y)) + diff(b.At(0, y), b.At(1, y)));
            }
            // The seam may be half as rough again as the inside, plus 2 levels for each of the 65
            // rows. With an inside sum of 200 the limit is 300 + 130 = 430.
            EXPECT_LE(seam, 1.5 * inside + 65 * 2.0) << "summed step across the seam vs inside the tiles";
            // The middle 29 rows must be fully opaque on both sides. Two equally transparent edges
            // would pass the step test and still leave a hole.
            for (int y = 74 - 14; y <= 74 + 14; ++y) {
                EXPECT_EQ(a.At(127, y).a, 255) << y;
                EXPECT_EQ(b.At(0, y).a, 255) << y;
            }
        }
}

TEST(RoadArt, CracksLieOnPavementInEveryTile)
{
    const std::vector<Image> tiles = RoadArt::AllTiles();
    for (int v = 0; v < RoadArt::kCrackVariants; ++v) {
        SCOPED_TRACE(::testing::Message() << "crack " << v);
        const Image crack = RoadArt::Crack(v);
        ASSERT_EQ(crack.Width(), ArtGenerator::kHexWidth);
        ASSERT_EQ(crack.Height(), ArtGenerator::kHexHeight);
        int painted = 0;
        for (int y = 0; y < crack.Height(); ++y)
            for (int x = 0; x < crack.Width(); ++x) {
                if (crack.At(x, y).a == 0) continue;
                ++painted;
                // A crack pixel needs opaque road beneath it in all the tiles, since a crack
                // picture is not tied to one tile. Repainting a tile with a narrower centre can
                // break this.
                for (int k = 0; k < kTileCount; ++k)
                    if (tiles[k].At(x, y).a != 255) {
                        ADD_FAILURE() << "crack pixel " << x << "," << y << " off the asphalt of tile " << k;
                        // Ends the whole test at the first stray pixel, so one misplaced crack
                        // does not fill the log.
                        return;
                    }
            }
        EXPECT_GT(painted, 40);
    }
    EXPECT_NE(HashImage(RoadArt::Crack(0)), HashImage(RoadArt::Crack(1)));
    // Variant 3 gives variant 0 again, so there are three different numbers to pick from.
    EXPECT_EQ(HashImage(RoadArt::Crack(3)), HashImage(RoadArt::Crack(0))) << "variants wrap";
}

TEST(RoadArt, RegistersEveryTileAndCrackByName)
{
    SpriteAtlas atlas;
    const RoadSprites s = RoadArt::RegisterAll(atlas);
    for (int k = 0; k < kTileCount; ++k) EXPECT_EQ(atlas.Find("road_" + std::to_string(k)), s.tiles[k]);
    for (int v = 0; v < 3; ++v) EXPECT_EQ(atlas.Find("crack_" + std::to_string(v)), s.cracks[v]);
    // The picture's 128 pixels must span exactly one world unit, or tiles in neighbouring cells
    // would overlap or leave gaps.
    EXPECT_FLOAT_EQ(atlas.WorldSize(s.tiles[17]).x, 1.0f) << "a tile is one cell across";
    EXPECT_EQ(HashImage(RegionImage(atlas, s.tiles[50])), HashImage(RoadArt::Tile(50)));
}
