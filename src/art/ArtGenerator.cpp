// ArtGenerator
//   shapes: signed distances in pixels (negative inside); coverage = 0.5 - distance gives
//           one pixel of anti-aliasing on every edge
//   figures: tables of blobs painted twice, a dark rim pass then the colour pass
//   (the shapes, fills and palette corners live in ArtPaint.h)
#include "art/ArtGenerator.h"

#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>

namespace {
using namespace ArtPaint;

// --- Palette: muted, dusty, post-apocalyptic ---
constexpr Rgba8 kGrassLush{92, 108, 58, 255};
constexpr Rgba8 kGrassDry{110, 110, 64, 255};
constexpr Rgba8 kGrassWorn{96, 104, 60, 255};
constexpr Rgba8 kDirt{112, 94, 68, 255};

// Survivor, 64 x 96, facing right: pack on the back, rust jacket, olive cap.
constexpr Rgba8 kJacket{156, 98, 52, 255}, kJacketDark{128, 80, 44, 255}, kTrousers{70, 74, 82, 255};
constexpr Rgba8 kSkin{214, 172, 132, 255}, kPack{96, 84, 58, 255}, kCap{72, 80, 54, 255}, kBoot{44, 38, 34, 255};
// Pixel positions count y downward here, so the head at y 22 sits above the boots at y 87. Rows
// are layers: a later row covers an earlier one, which is why the cap follows the head. The shadow
// at y 89 lies where the 0.08 pivot falls, since 0.92 * 96 is about 88.
constexpr Blob kSurvivorBlobs[] = {
//    shape            a             b             c          colour        rimmed
    { Shape::ellipse, {32, 89},     {19, 5},      {},        kShadow,      Rim::none },
    { Shape::capsule, {27, 62},     {25, 85},     {5.5f, 0}, kTrousers },
    { Shape::capsule, {38, 62},     {41, 85},     {5.5f, 0}, kTrousers },
    { Shape::ellipse, {24, 87},     {6.5f, 3.5f}, {},        kBoot },
    { Shape::ellipse, {43, 87},     {6.5f, 3.5f}, {},        kBoot },
    { Shape::box,     {21, 47},     {9, 13},      {3, 0},    kPack },
    { Shape::box,     {33, 49},     {11, 16},     {5, 0},    kJacket },
    { Shape::capsule, {23, 37},     {21, 58},     {4.5f, 0}, kJacketDark },
    { Shape::capsule, {44, 37},     {48, 57},     {4.5f, 0}, kJacketDark },
    { Shape::circle,  {21, 61},     {3.8f, 0},    {},        kSkin },
    { Shape::circle,  {48, 60},     {3.8f, 0},    {},        kSkin },
    { Shape::circle,  {34, 22},     {9.5f, 0},    {},        kSkin },
    { Shape::ellipse, {33, 16},     {11, 6},      {},        kCap },
    { Shape::box,     {42, 18},     {6, 2},       {1, 0},    kCap },
};

// Zombie, 64 x 96, hunched, arms reaching to the right.
constexpr Rgba8 kRotSkin{122, 142, 104, 255}, kRotSkinDark{100, 118, 86, 255}, kRags{86, 80, 72, 255};
constexpr Rgba8 kRagTrousers{68, 62, 74, 255}, kEye{196, 52, 40, 255};
// The two arms sit on either side of the rags in the row order, so the darker one passes behind
// the body and the lighter one in front. Moving either row changes that depth.
constexpr Blob kZombieBlobs[] = {
//    shape            a             b             c          colour        rimmed
    { Shape::ellipse, {32, 89},     {19, 5},      {},        kShadow,      Rim::none },
    { Shape::capsule, {29, 62},     {24, 85},     {5.5f, 0}, kRagTrousers },
    { Shape::capsule, {37, 62},     {43, 85},     {5.5f, 0}, kRagTrousers },
    { Shape::capsule, {35, 46},     {55, 55},     {4, 0},    kRotSkinDark },
    { Shape::capsule, {31, 64},     {36, 40},     {11.5f, 0},kRags },
    { Shape::triangle,{22, 62},     {30, 72},     {36, 62},  kRags },
    { Shape::capsule, {40, 41},     {59, 47},     {4, 0},    kRotSkin },
    { Shape::circle,  {43, 29},     {9.5f, 0},    {},        kRotSkin },
    { Shape::circle,  {48, 27},     {1.9f, 0},    {},        kEye,         Rim::none },
    { Shape::capsule, {44, 35},     {50, 35},     {1.2f, 0}, kRim,         Rim::none },
};

// Pine tree, 96 x 128: three stacked tiers on a short trunk.
constexpr Rgba8 kTrunk{84, 62, 44, 255}, kNeedlesLow{42, 60, 40, 255}, kNeedlesMid{52, 72, 46, 255}, kNeedlesTop{64, 84, 52, 255};
// The tiers run from bottom to top so that each one overlaps the tip of the tier below. The trunk
// covers y 96 to 120, and the lowest tier hides its upper ten pixels.
constexpr Blob kTreeBlobs[] = {
//    shape            a             b             c          colour        rimmed
    { Shape::ellipse, {48, 118},    {30, 7},      {},        kShadow,      Rim::none },
    { Shape::box,     {48, 108},    {5, 12},      {2, 0},    kTrunk },
    { Shape::triangle,{48, 52},     {10, 106},    {86, 106}, kNeedlesLow },
    { Shape::triangle,{48, 28},     {17, 80},     {79, 80},  kNeedlesMid },
    { Shape::triangle,{48, 8},      {25, 52},     {71, 52},  kNeedlesTop },
};

// This works out to (64, 74).
constexpr P kHexCentre{ArtGenerator::kHexWidth * 0.5f, ArtGenerator::kHexHeight * 0.5f};
// Half a pixel past the true edge, so neighbouring tiles overlap instead of leaving a seam.
constexpr float kHexInradius = ArtGenerator::kHexWidth * 0.5f + 0.5f;

}

Image ArtGenerator::HexGround(int variant)
{
    // The second modulo handles negative input, because % keeps the sign of the left operand: -1
    // gives -1, then 2, then 2.
    variant = ((variant % kGrassVariants) + kGrassVariants) % kGrassVariants;
    const Rgba8 base = variant == 0 ? kGrassLush : variant == 1 ? kGrassDry : kGrassWorn;
    // The seeds are 101, 8020 and 15939. They lie far apart because the noise layers below use
    // seed to seed + 3, and variants must not share a layer.
    const auto seed = static_cast<std::uint32_t>(101 + variant * 7919);
    Image img(kHexWidth, kHexHeight);
    for (int y = 0; y < kHexHeight; ++y)
        for (int x = 0; x < kHexWidth; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            const float d = PointyHex(p, kHexCentre, kHexInradius);
            const float cov = Coverage(d);
            // Coverage reaches zero half a pixel outside the edge. Pixels beyond that are never
            // written and keep what the new Image holds.
            if (cov <= 0) continue;
            // Two octaves of mottling, then a darker band toward the rim for a soft bevel.
            const float n = 0.65f * ValueNoise(p.x, p.y, 18, seed) + 0.35f * ValueNoise(p.x, p.y, 6, seed + 1);
            Rgba8 c = Scale(base, 0.86f + 0.26f * n);
            if (variant == 2) {
                // Both weight pairs sum to 1, so patch has the same range as the noise itself. The
                // narrow 0.60 to 0.66 step gives dirt patches a clear but not jagged border, and
                // reusing n on the dirt carries the same mottling across it.
                const float patch = 0.7f * ValueNoise(p.x, p.y, 40, seed + 2) + 0.3f * ValueNoise(p.x, p.y, 12, seed + 3);
                c = Mix(c, Scale(kDirt, 0.9f + 0.2f * n), SmoothStep(0.60f, 0.66f, patch));
            }
            // d is negative inside, so only the outer ten pixels darken: nothing at -10, 8 percent
            // at -5 and 16 percent at the edge.
            c = Scale(c, 1.0f - 0.16f * SmoothStep(-10, 0, d));
            img.Set(x, y, WithAlpha(c, cov));
        }
    // Grass tufts: short blades at hashed spots well inside the hex.
    const int tufts = variant == 1 ? 10 : 16;
    // The second argument of the hash calls (1, 2, 3) separates the draws for x, y and shade of
    // the same tuft. A rejected spot is not drawn again, so the count is an upper limit.
    for (int i = 0; i < tufts; ++i) {
        const P at{16 + Hash01(i, 1, seed) * (kHexWidth - 32), 24 + Hash01(i, 2, seed) * (kHexHeight - 48)};
        // The rectangle of candidate spots reaches past the slanted sides: (16, 24) lies about 3
        // pixels outside. Ten pixels of clearance also keep the blades inside the hex, as they
        // reach about 7 pixels from their root.
        if (PointyHex(at, kHexCentre, kHexInradius) > -10) continue;
        const bool light = Hash(i, 3, seed) % 3 == 0;
        const Rgba8 blade = Scale(base, light ? 1.3f : 0.7f);
        for (int b = -1; b <= 1; ++b) {
            // Smaller y is higher, so the middle blade rises 6 pixels and the two outer ones 4.5
            // while spreading 3 to each side.
            const P tip{at.x + b * 3.0f, at.y - 6.0f + std::fabs(float(b)) * 1.5f};
            FillPixels(img, blade, [&](P p) { return Capsule(p, at, tip, 0.9f); });
        }
    }
    return img;
}

Image ArtGenerator::HexOutline()
{
    Image img(kHexWidth, kHexHeight);
    const Rgba8 rim{236, 232, 214, 150};
    // Taking the absolute distance and subtracting 1 turns the filled hex into a band two pixels
    // wide. Its middle line has inradius 63, so at the flat sides it runs from 62 to 64 and just
    // fits the half width of 64.
    FillPixels(img, rim, [](P p) { return std::fabs(PointyHex(p, kHexCentre, kHexInradius - 1.5f)) - 1.0f; });
    return img;
}

Image ArtGenerator::FogCloud()
{
    constexpr int w = 128, h = 96;
    struct Puff { P c; float r; };
    // Together the circles span x 16 to 114 and y 14 to 88, so at least 8 pixels stay free on each
    // side and the cloud is not cut off. Keep that margin when moving a puff.
    constexpr Puff puffs[] = {{{40, 56}, 24}, {{66, 44}, 30}, {{92, 58}, 22}, {{60, 66}, 22}};
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            float d = 1e9f;
            // The smallest distance is that of the union, so overlapping puffs merge into one body
            // without inner edges.
            for (const Puff& puff : puffs) d = std::min(d, Circle(p, puff.c, puff.r));
            // Soft body: opaque-ish deep inside, fading over 16 pixels to the edge.
            const float a = SmoothStep(0, -16, d) * (0.82f + 0.18f * ValueNoise(p.x, p.y, 10, 77));
            if (a <= 0) continue;
            const Rgba8 c = Scale(Rgba8{198, 202, 194, 255}, 0.9f + 0.1f * SmoothStep(0, -24, d));
            img.Set(x, y, WithAlpha(c, a * 0.85f));
        }
    return img;
}

// The sizes passed here must match the ones the blob tables were laid out for, since the tables
// hold plain pixel positions.
Image ArtGenerator::Tree() { return PaintFigure(96, 128, kTreeBlobs); }
Image ArtGenerator::Survivor() { return PaintFigure(64, 96, kSurvivorBlobs); }
Image ArtGenerator::Zombie() { return PaintFigure(64, 96, kZombieBlobs); }

Image ArtGenerator::SoftParticle()
{
    constexpr int size = 32;
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = Len(P{x + 0.5f, y + 0.5f} - P{size * 0.5f, size * 0.5f}) / (size * 0.5f);
            // The squared falloff gives a bright core and a faint skirt: halfway out, alpha is a
            // quarter. Corner pixels have r up to about 1.37, and without the r >= 1 case the
            // square would make them visible again.
            const float a = r >= 1 ? 0 : (1 - r) * (1 - r);
            img.Set(x, y, {255, 255, 255, ToByte(a * 255)});
        }
    return img;
}

ArtSprites ArtGenerator::RegisterAll(SpriteAtlas& atlas)
{
    ArtSprites s;
    // The grass array in ArtSprites has its size written as 3, so raising kGrassVariants alone
    // would make this loop write past its end.
    for (int v = 0; v < kGrassVariants; ++v)
        s.grass[v] = FindOrAdd(atlas, "hexGrass" + std::to_string(v), [v] { return HexGround(v); }, kPixelsPerUnit);
    s.hexOutline = FindOrAdd(atlas, "hexOutline", HexOutline, kPixelsPerUnit);
    s.fogCloud = FindOrAdd(atlas, "fogCloud", FogCloud, kPixelsPerUnit);
    s.tree = FindOrAdd(atlas, "tree", Tree, kPixelsPerUnit);
    s.survivor = FindOrAdd(atlas, "survivor", Survivor, kPixelsPerUnit);
    s.zombie = FindOrAdd(atlas, "zombie", Zombie, kPixelsPerUnit);
    s.particle = FindOrAdd(atlas, "softParticle", SoftParticle, kPixelsPerUnit);
    return s;
}
