/*
 * Checks the generated pictures pixel by pixel: repeatable and distinct paintings, hex tiles that
 * join without holes, figures on a clear ground, a particle that fades outwards, and registration
 * that can be repeated. Painters() is the list shared by the first and third tests; the third
 * picks its figures by name, so the names in both places must agree.
 */
#include "art/ArtGenerator.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {
// Folds in each byte by xor and multiply; unsigned 64-bit arithmetic wraps, so overflow is well
// defined. The size goes in last, so a 2 x 8 and a 4 x 4 image with the same pixels still feed the
// hash different bytes.
std::uint64_t Fnv1a(const Image& img)
{
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    for (const Rgba8& p : img.Pixels()) mix(p.r), mix(p.g), mix(p.b), mix(p.a);
    mix(static_cast<std::uint8_t>(img.Width())), mix(static_cast<std::uint8_t>(img.Height()));
    return h;
}

struct Painter { const char* name; std::function<Image()> paint; };
std::vector<Painter> Painters()
{
    return {{"grass 0", [] { return ArtGenerator::HexGround(0); }},
            {"grass 1", [] { return ArtGenerator::HexGround(1); }},
            {"grass 2", [] { return ArtGenerator::HexGround(2); }},
            {"outline", ArtGenerator::HexOutline},
            {"fog", ArtGenerator::FogCloud},
            {"tree", ArtGenerator::Tree},
            {"survivor", ArtGenerator::Survivor},
            {"zombie", ArtGenerator::Zombie},
            {"particle", ArtGenerator::SoftParticle}};
}

// Fractions are cut to whole pixels: on a width of 128, 0.5 gives column 64 and 0.99 gives 126. A
// fraction of 1 would lie one past the edge.
std::uint8_t AlphaAt(const Image& img, float fx, float fy)
{
    return img.At(static_cast<int>(fx * img.Width()), static_cast<int>(fy * img.Height())).a;
}
}

TEST(ArtGenerator, PaintsTheSamePixelsEveryTimeAndDistinctPictures)
{
    std::vector<std::uint64_t> hashes;
    for (const Painter& p : Painters()) {
        SCOPED_TRACE(p.name);
        const Image first = p.paint();
        ASSERT_FALSE(first.Empty());
        EXPECT_EQ(Fnv1a(first), Fnv1a(p.paint()));
        // Comparing with the earlier hashes covers each pair once. The picture's own hash is added
        // afterwards, or it would meet itself.
        for (std::uint64_t h : hashes) EXPECT_NE(Fnv1a(first), h);
        hashes.push_back(Fnv1a(first));
    }
    EXPECT_EQ(Fnv1a(ArtGenerator::HexGround(3)), Fnv1a(ArtGenerator::HexGround(0))) << "variants wrap";
    // A plain remainder would not do for negative variants, since -1 % 3 is -1 in C++ and not 2.
    EXPECT_EQ(Fnv1a(ArtGenerator::HexGround(-1)), Fnv1a(ArtGenerator::HexGround(2)));
}

TEST(ArtGenerator, HexTilesAreOpaqueInsideClearInTheCornersAndTileWithoutSeams)
{
    const Image tile = ArtGenerator::HexGround(1);
    ASSERT_EQ(tile.Width(), ArtGenerator::kHexWidth);
    ASSERT_EQ(tile.Height(), ArtGenerator::kHexHeight);
    EXPECT_EQ(tile.At(64, 74).a, 255);
    EXPECT_EQ(tile.At(0, 74).a, 255) << "the flat side reaches the image edge";
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 147}, {127, 147}, {10, 10}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_EQ(tile.At(x, y).a, 0);
    }

    // Three neighbours as the map lays them: right (+128, 0) and the next row up-right
    // (+64, -111). Every pixel of the triangle between their centres must be covered.
    Image ground(3 * 128, 3 * 148);
    // Image rows grow downwards, so the upper neighbour is at minus 111. Starting the lower pair
    // at 148 leaves it room: its tile begins at row 37.
    const std::pair<int, int> at[] = {{0, 148}, {128, 148}, {64, 148 - 111}};
    for (auto [ox, oy] : at)
        for (int y = 0; y < tile.Height(); ++y)
            for (int x = 0; x < tile.Width(); ++x) ground.Blend(ox + x, oy + y, tile.At(x, y));
    // Half a tile, 64 by 74, added to each origin gives the centres (64, 222), (192, 222) and
    // (128, 111).
    const float ax = 64, ay = 148 + 74, bx = 192, by = ay, cx = 128, cy = ay - 111;
    int holes = 0;
    for (int y = static_cast<int>(cy); y <= static_cast<int>(ay); ++y)
        for (int x = static_cast<int>(ax); x <= static_cast<int>(bx); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            auto side = [&](float x0, float y0, float x1, float y1) { return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0); };
            const float s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
            // A point is inside when it lies on the same side of all three edges; accepting either
            // sign makes the corner order irrelevant.
            const bool inside = (s1 <= 0 && s2 <= 0 && s3 <= 0) || (s1 >= 0 && s2 >= 0 && s3 >= 0);
            if (inside && ground.At(x, y).a < 250) ++holes;
        }
    EXPECT_EQ(holes, 0);
}

TEST(ArtGenerator, FiguresStandOnClearGroundAndTheParticleFadesOut)
{
    for (const Painter& p : Painters()) {
        const std::string name = p.name;
        if (name != "tree" && name != "survivor" && name != "zombie") continue;
        SCOPED_TRACE(name);
        const Image img = p.paint();
        EXPECT_EQ(AlphaAt(img, 0.5f, 0.5f), 255) << "solid body";
        EXPECT_EQ(AlphaAt(img, 0.0f, 0.0f), 0);
        EXPECT_EQ(AlphaAt(img, 0.99f, 0.0f), 0);
    }
    const Image dot = ArtGenerator::SoftParticle();
    const int c = dot.Width() / 2;
    EXPECT_GT(dot.At(c, c).a, 230);
    EXPECT_EQ(dot.At(0, c).a, 0);
    // Equal neighbours are allowed, so a flat stretch passes; the loop stops one column early to
    // keep x + 1 inside the image.
    for (int x = c; x + 1 < dot.Width(); ++x) EXPECT_GE(dot.At(x, c).a, dot.At(x + 1, c).a) << x;
}

TEST(ArtGenerator, RegisterAllIsIdempotent)
{
    SpriteAtlas atlas;
    const ArtSprites first = ArtGenerator::RegisterAll(atlas);
    const int regions = atlas.RegionCount();
    EXPECT_EQ(regions, 9);
    // The second call must hand back the existing ids; the unchanged region count shows that
    // nothing was packed twice.
    const ArtSprites again = ArtGenerator::RegisterAll(atlas);
    EXPECT_EQ(atlas.RegionCount(), regions);
    EXPECT_EQ(again.tree, first.tree);
    EXPECT_EQ(atlas.Find("hexGrass2"), first.grass[2]);
    EXPECT_FLOAT_EQ(atlas.WorldSize(first.grass[0]).x, 1.0f) << "a tile is one unit across";
}
