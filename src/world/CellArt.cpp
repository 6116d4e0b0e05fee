// CellArt
//   pictures: the ground tiles, hex outline, pine and the figures come from ArtGenerator;
//             the rest is painted here with signed distances (negative inside, one pixel
//             of anti-aliasing) and integer-hash noise, so every run gives the same pixels
//   RegisterAll: each region's pixels-per-unit makes a cell 100 world units wide

#include "world/CellArt.h"

#include "art/ArtGenerator.h"
#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace {

// 128 hex pixels across the flats are one cell of 100 world units.
constexpr float kCellPixelsPerUnit = ArtGenerator::kHexWidth / CellArt::kCellWorldWidth;
// Trees are painted large and drawn a little smaller than a cell is tall.
constexpr float kTreePixelsPerUnit = kCellPixelsPerUnit * 1.45f;
// More pixels per unit draw a picture smaller: with a hex 128 pixels wide the cell scale is 1.28,
// so this is about 1.47 and a figure comes out at roughly 87% of its size at the cell scale.
constexpr float kFigurePixelsPerUnit = kCellPixelsPerUnit * 1.15f;
// Clouds are drawn well over twice a cell wide, so neighbours overlap into one fog bank
// with no gap at the corners where three clouds meet.
constexpr float kFogPixelsPerUnit = kCellPixelsPerUnit * 0.72f;

constexpr int kHexW = ArtGenerator::kHexWidth;
constexpr int kHexH = ArtGenerator::kHexHeight;

using ArtPaint::P;
using ArtPaint::Dot;
using ArtPaint::Len;
using ArtPaint::Clamp01;
using ArtPaint::SmoothStep;
using ArtPaint::ToByte;
using ArtPaint::Scale;
using ArtPaint::WithAlpha;
using ArtPaint::Hash;
using ArtPaint::Hash01;
using ArtPaint::ValueNoise;
using ArtPaint::Circle;
using ArtPaint::Ellipse;
using ArtPaint::Capsule;
using ArtPaint::PointyHex;
using ArtPaint::FillPixels;

constexpr P kHexCentre{kHexW * 0.5f, kHexH * 0.5f};
// Half the width is the inradius because the hex stands on a point and its flat sides are the left
// and right borders of the picture. Shapes that must stay inside the cell pass a smaller value to
// PointyHex.
constexpr float kHexInradius = kHexW * 0.5f;

// --- Palette ---
constexpr Rgba8 kRim{28, 26, 22, 255};
constexpr Rgba8 kDirt{104, 86, 62, 255};
constexpr Rgba8 kDarkEarth{70, 58, 44, 255};
constexpr Rgba8 kStone{128, 124, 112, 255};
constexpr Rgba8 kMud{64, 56, 42, 255};
constexpr Rgba8 kShadow{16, 18, 12, 80};

// Builds its alpha pixel by pixel instead of filling a shape: two layers of noise are mixed 70/30
// and multiplied by a round falloff, which gives a ragged edge without a visible circle.
Image DirtPatch()
{
    Image img(kHexW, kHexH);
    for (int y = 0; y < kHexH; ++y)
        for (int x = 0; x < kHexW; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            const float n = 0.7f * ValueNoise(p.x, p.y, 22, 11) + 0.3f * ValueNoise(p.x, p.y, 7, 12);
            // Full strength within 20 pixels of (60, 80), fading to nothing at 46, so the noise
            // cannot leave dirt at the picture's border.
            const float fall = 1 - SmoothStep(20, 46, Len(p - P{60, 80}));
            // The sum equals fall * (n + 0.25). With n = 0.5 the middle gives 0.75, which is past
            // 0.6 and fully covered; where fall has dropped to 0.6 it gives 0.45 and the dirt
            // ends.
            const float a = SmoothStep(0.45f, 0.6f, n * fall + 0.25f * fall);
            if (a > 0) img.Set(x, y, WithAlpha(Scale(kDirt, 0.85f + 0.3f * n), a * 0.85f));
        }
    return img;
}

Image Cracks()
{
    Image img(kHexW, kHexH);
    // A few jagged lines from a centre, each a chain of short capsules.
    const P centre{68, 70};
    // The branches start 1.26 radians apart, about a fifth of a turn, so the five spread evenly
    // round the centre before the hash bends them.
    for (int branch = 0; branch < 5; ++branch) {
        P at = centre;
        float angle = branch * 1.26f + 0.4f;
        for (int step = 0; step < 5; ++step) {
            // The turn is added to the running angle, so each bend carries on into the later steps
            // and the crack wanders instead of zigzagging round one direction.
            angle += (Hash01(branch, step, 5) - 0.5f) * 1.1f;
            const float length = 6 + 6 * Hash01(branch, step, 6);
            const P next{at.x + std::cos(angle) * length, at.y + std::sin(angle) * length};
            // Tapers from 1.6 at the first step to 0.6 at the fifth. A sixth step would leave 0.35
            // and an eighth would go negative.
            const float width = 1.6f - step * 0.25f;
            FillPixels(img, WithAlpha(kDarkEarth, 0.9f), [&](P p) { return Capsule(p, at, next, width); });
            // Must follow the fill: the lambda holds both ends by reference, so moving the start
            // earlier would shrink the segment to a dot.
            at = next;
        }
    }
    return img;
}

Image Crater()
{
    Image img(kHexW, kHexH);
    const P c{58, 76};
    // The three ellipses go from largest to smallest because later fills cover earlier ones. Each
    // inner one is shifted a little further down and right, which leaves a wider lit rim at the
    // upper left.
    FillPixels(img, WithAlpha(kDirt, 0.8f), [&](P p) { return Ellipse(p, c, 26, 17); });
    FillPixels(img, WithAlpha(kDarkEarth, 0.9f), [&](P p) { return Ellipse(p, P{c.x + 2, c.y + 2}, 17, 10); });
    FillPixels(img, WithAlpha(kMud, 0.9f), [&](P p) { return Ellipse(p, P{c.x + 3, c.y + 3}, 10, 5.5f); });
    return img;
}

Image Stones()
{
    Image img(kHexW, kHexH);
    for (int i = 0; i < 7; ++i) {
        const P c{30 + Hash01(i, 1, 21) * 68, 40 + Hash01(i, 2, 21) * 68};
        // Drops a stone whose centre is less than 14 pixels inside the hex, so there may be fewer
        // than seven. The largest stone has r = 6.5 and reaches 7.8 pixels sideways, 9.3 with its
        // shadow, and so stays within the cell.
        if (PointyHex(c, kHexCentre, kHexInradius) > -14) continue;
        const float r = 2.5f + 4.0f * Hash01(i, 3, 21);
        FillPixels(img, kShadow, [&](P p) { return Ellipse(p, P{c.x + 1.5f, c.y + 2}, r * 1.2f, r * 0.8f); });
        FillPixels(img, Scale(kStone, 0.8f + 0.3f * Hash01(i, 4, 21)), [&](P p) { return Ellipse(p, c, r * 1.2f, r * 0.85f); });
    }
    return img;
}

Image MudPuddle()
{
    Image img(kHexW, kHexH);
    FillPixels(img, WithAlpha(kMud, 0.85f), [](P p) {
        // Noise moves the outline: a value of 0.9 subtracts 1.2 from the distance, so the mud
        // reaches about 1.2 pixels further there, while values under 0.5 pull the edge in.
        return Ellipse(p, P{70, 84}, 28, 14) - 3 * (ValueNoise(p.x, p.y, 9, 31) - 0.5f);
    });
    FillPixels(img, Rgba8{120, 128, 130, 70}, [](P p) { return Ellipse(p, P{64, 80}, 10, 3); });
    return img;
}

// --- Vegetation: six kinds in three palettes, 64 x 48 pixels ---
struct PlantPalette {
    Rgba8 leaf, leafLight, bloom;
};
// Vegetation picks a row with variant / 6, so its wrap at 18 relies on exactly three rows here.
// Another palette also needs that wrap, the sprite array and the loop in RegisterAll to grow.
constexpr PlantPalette kPlantPalettes[] = {
    {{66, 92, 46, 255}, {104, 128, 62, 255}, {206, 188, 92, 255}},    // green, yellow blooms
    {{84, 96, 50, 255}, {126, 134, 70, 255}, {176, 92, 84, 255}},     // olive, rust blooms
    {{96, 94, 58, 255}, {140, 132, 84, 255}, {196, 196, 210, 255}},   // dry, pale blooms
};

// The seed only moves the parts of kinds 0, 1 and 4; the other kinds have fixed shapes.
Image Plant(int kind, const PlantPalette& pal, std::uint32_t seed)
{
    constexpr int w = 64, h = 48;
    Image img(w, h);
    const P base{32, 40};
    switch (kind) {
    case 0:   // tuft cluster
        for (int t = 0; t < 3; ++t) {
            const P at{18 + t * 14 + Hash01(t, 1, seed) * 4, 38 + Hash01(t, 2, seed) * 4};
            for (int b = -2; b <= 2; ++b) {
                // The middle blade rises 11 pixels and the outer ones 7, as y grows downwards and
                // the added term lowers the tips towards the sides.
                const P tip{at.x + b * 3.5f, at.y - 11 + std::fabs(float(b)) * 2};
                // For b = -1 the remainder is -1, which still counts as true, so the blades on
                // both sides of the middle one get the light colour.
                FillPixels(img, b % 2 ? pal.leafLight : pal.leaf, [&](P p) { return Capsule(p, at, tip, 1.1f); });
            }
        }
        break;
    case 1:   // flower patch
        FillPixels(img, pal.leaf, [&](P p) { return Ellipse(p, base, 20, 7); });
        for (int f = 0; f < 7; ++f) {
            const P c{14 + Hash01(f, 1, seed) * 36, 30 + Hash01(f, 2, seed) * 12};
            FillPixels(img, pal.bloom, [&](P p) { return Circle(p, c, 2.2f); });
        }
        break;
    case 2:   // round bush
        FillPixels(img, kShadow, [&](P p) { return Ellipse(p, P{33, 42}, 20, 5); });
        // The rim is the same ellipse 1.5 pixels larger, painted first, so only a thin dark
        // outline is left once the leaf colour covers it.
        FillPixels(img, kRim, [&](P p) { return Ellipse(p, P{32, 30}, 19, 14); });
        FillPixels(img, pal.leaf, [&](P p) { return Ellipse(p, P{32, 30}, 17.5f, 12.5f); });
        FillPixels(img, pal.leafLight, [&](P p) { return Ellipse(p, P{27, 25}, 8, 5); });
        break;
    case 3:   // fern: arching fronds
        for (int f = -2; f <= 2; ++f) {
            const P tip{base.x + f * 10.0f, 14 + std::fabs(float(f)) * 5};
            FillPixels(img, f % 2 ? pal.leafLight : pal.leaf, [&](P p) { return Capsule(p, base, tip, 2.2f); });
        }
        break;
    case 4:   // reeds with heads
        for (int r = 0; r < 5; ++r) {
            const P at{20 + r * 6.0f, 42};
            // The hash leans each tip up to 3 pixels to either side and sets its height between y
            // = 8 and 16, leaving room above for the seed head centred on it.
            const P tip{at.x + (Hash01(r, 1, seed) - 0.5f) * 6, 8 + Hash01(r, 2, seed) * 8};
            FillPixels(img, pal.leaf, [&](P p) { return Capsule(p, at, tip, 1.0f); });
            FillPixels(img, Scale(pal.bloom, 0.6f), [&](P p) { return Ellipse(p, tip, 1.8f, 4); });
        }
        break;
    default:   // dry shrub: bare twigs
        for (int t = 0; t < 6; ++t) {
            // Fans the twigs from -27 degrees at t = 0 to -153 at t = 5. The angles are negative
            // because up is towards smaller y.
            const float a = -std::numbers::pi_v<float> * (0.15f + 0.7f * t / 5.0f);
            const P tip{base.x + std::cos(a) * 18, base.y + std::sin(a) * 22};
            // Neither the palette nor the seed is read here, so the colour and the shape stay the
            // same whatever is passed in.
            FillPixels(img, Scale(kDarkEarth, 1.2f), [&](P p) { return Capsule(p, base, tip, 1.2f); });
        }
        break;
    }
    return img;
}

// --- Trees, 96 x 128, foot at 8% from the bottom ---
Image Broadleaf()
{
    Image img(96, 128);
    const Rgba8 trunk{86, 64, 44, 255}, crown{58, 82, 44, 255}, crownLight{84, 108, 56, 255};
    FillPixels(img, kShadow, [](P p) { return Ellipse(p, P{48, 118}, 30, 7); });
    FillPixels(img, kRim, [](P p) { return Capsule(p, P{48, 116}, P{48, 70}, 6.5f); });
    FillPixels(img, trunk, [](P p) { return Capsule(p, P{48, 116}, P{48, 70}, 5); });
    const P puffs[] = {{34, 54}, {62, 52}, {48, 36}, {48, 62}};
    // All rims are painted before any crown. Doing both for one puff at a time would draw dark
    // arcs across the foliage where the circles overlap.
    for (P c : puffs) FillPixels(img, kRim, [&](P p) { return Circle(p, c, 22.5f); });
    for (P c : puffs) FillPixels(img, crown, [&](P p) { return Circle(p, c, 21); });
    FillPixels(img, crownLight, [](P p) { return Circle(p, P{42, 34}, 10); });
    return img;
}

Image DeadTree()
{
    Image img(96, 128);
    const Rgba8 wood{92, 80, 66, 255};
    FillPixels(img, kShadow, [](P p) { return Ellipse(p, P{48, 118}, 24, 6); });
    struct Branch { P a, b; float r; };
    // Side twigs start at the exact point where their parent limb ends, such as (24, 44), so the
    // joints stay closed. Move such a pair of points together.
    const Branch branches[] = {
        {{48, 117}, {47, 40}, 5.0f}, {{47, 70}, {24, 44}, 2.6f}, {{47, 60}, {72, 36}, 2.6f},
        {{47, 46}, {36, 22}, 2.0f},  {{24, 44}, {16, 30}, 1.6f}, {{72, 36}, {80, 24}, 1.6f},
    };
    // Rims first for the whole tree, as in Broadleaf, so that no outline cuts through a fork.
    for (const Branch& b : branches) FillPixels(img, kRim, [&](P p) { return Capsule(p, b.a, b.b, b.r + 1.5f); });
    for (const Branch& b : branches) FillPixels(img, wood, [&](P p) { return Capsule(p, b.a, b.b, b.r); });
    return img;
}

Image Fir()
{
    Image img(96, 128);
    const Rgba8 trunk{70, 52, 38, 255};
    FillPixels(img, kShadow, [](P p) { return Ellipse(p, P{48, 118}, 22, 6); });
    FillPixels(img, trunk, [](P p) { return Capsule(p, P{48, 118}, P{48, 100}, 4); });
    // Runs from the tip down, each tier wider, lighter and painted over the foot of the one above:
    // tier 0 covers y 6 to 40 and tier 1 starts at 24, so they overlap by 16 pixels.
    for (int tier = 0; tier < 5; ++tier) {
        const float top = 6 + tier * 18.0f, bottom = top + 34;
        const float half = 12 + tier * 5.0f;
        const Rgba8 green = Scale(Rgba8{40, 62, 44, 255}, 0.85f + tier * 0.06f);
        auto tri = [&](P p, float grow) {
            // Isosceles triangle by its three edge planes.
            const float t = Clamp01((p.y - top) / (bottom - top));
            // Measured sideways, not square to the slanted edge. For tier 0 at (48, 23), t is 0.5
            // and this is -6; the top and bottom terms are both -17, so the maximum, -6, says the
            // point is inside.
            const float across = std::fabs(p.x - 48) - half * t;
            return std::max({across, top - p.y, p.y - bottom}) - grow;
        };
        FillPixels(img, kRim, [&](P p) { return tri(p, 1.5f); });
        FillPixels(img, green, [&](P p) { return tri(p, 0.0f); });
    }
    return img;
}

// --- Fog clouds, 192 x 176 ---
Image Cloud(int variant)
{
    constexpr int w = 192, h = 176;
    Image img(w, h);
    const auto seed = static_cast<std::uint32_t>(400 + variant * 37);
    struct Puff { P c; float r; };
    Puff puffs[6];
    for (int i = 0; i < 6; ++i) {
        // Steps of about 60 degrees place the outer puffs round the middle one, and the variant
        // turns the whole ring by half a radian.
        const float a = i * 1.047f + variant * 0.5f;
        // Puff 0 stays in the centre to close the hole that the ring of the other five would
        // leave.
        const float d = i == 0 ? 0 : 26 + 10 * Hash01(i, 1, seed);
        // Offsets are stretched sideways to make the cloud wider than tall. At most a puff reaches
        // 36 * 1.3 + 48 = 94.8 pixels from the middle, just within the half width of 96, so larger
        // numbers need a larger picture.
        puffs[i] = {{96 + std::cos(a) * d * 1.3f, 88 + std::sin(a) * d * 1.1f}, 36 + 12 * Hash01(i, 2, seed)};
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            float d = 1e9f;
            // The smallest distance to any circle is the distance to their union, which merges the
            // puffs without seams.
            for (const Puff& puff : puffs) d = std::min(d, Circle(p, puff.c, puff.r));
            const float n = ValueNoise(p.x, p.y, 14, seed);
            // The limits are reversed on purpose: alpha is 0 from 6 pixels outside the outline and
            // rises to full 14 pixels inside it. At d = -4 it is half way, which gives the soft
            // edge that lets neighbouring clouds blend.
            const float a = SmoothStep(6, -14, d) * (0.9f + 0.1f * n);
            if (a <= 0) continue;
            // Lighter tops, greyer undersides.
            const float shade = 0.82f + 0.14f * (1 - p.y / h) + 0.06f * n;
            img.Set(x, y, WithAlpha(Scale(Rgba8{176, 180, 176, 255}, shade), a));
        }
    return img;
}

// Takes a function instead of a finished picture, so a name already in the atlas costs no
// painting. In that case the scale passed in is ignored too, and the sprite keeps what it was
// registered with.
template <typename Paint>
SpriteId FindOrAdd(SpriteAtlas& atlas, const std::string& name, float pixelsPerUnit, Paint paint)
{
    const SpriteId id = atlas.Find(name);
    return id != kNoSprite ? id : atlas.Add(name, paint(), pixelsPerUnit);
}

}  // namespace

Image CellArt::Deformation(int variant)
{
    // The remainder of a negative number is negative in C++, so 5 is added before wrapping again:
    // -1 becomes 4, and 7 becomes 2.
    switch (((variant % 5) + 5) % 5) {
    case 0: return DirtPatch();
    case 1: return Cracks();
    case 2: return Crater();
    case 3: return Stones();
    default: return MudPuddle();
    }
}

Image CellArt::Vegetation(int variant)
{
    variant = ((variant % 18) + 18) % 18;
    // The kind changes with every variant and the palette with every sixth: variant 13 is kind 1,
    // the flower patch, in palette 2 with seed 913.
    return Plant(variant % 6, kPlantPalettes[variant / 6], static_cast<std::uint32_t>(900 + variant));
}

Image CellArt::Tree(int variant)
{
    switch (((variant % 4) + 4) % 4) {
    case 0: return ArtGenerator::Tree();
    case 1: return Broadleaf();
    case 2: return DeadTree();
    default: return Fir();
    }
}

Image CellArt::FogCloud(int variant) { return Cloud(((variant % 4) + 4) % 4); }

Image CellArt::NoiseOverlay()
{
    Image img(kHexW, kHexH);
    // Flat white with no noise sampled, since the colour comes from the tint. It is set in by 2
    // pixels to stay clear of the cell's edge.
    FillPixels(img, Rgba8{255, 255, 255, 255}, [](P p) { return PointyHex(p, kHexCentre, kHexInradius - 2); });
    return img;
}

Image CellArt::ProxMine()
{
    Image img(40, 32);
    FillPixels(img, kShadow, [](P p) { return Ellipse(p, P{20, 22}, 15, 6); });
    FillPixels(img, kRim, [](P p) { return Ellipse(p, P{20, 18}, 14, 8); });
    // The body sits one pixel higher than its rim, so the dark edge is 2.5 pixels thick below and
    // 0.5 above, which makes the disc look raised.
    FillPixels(img, Rgba8{84, 88, 78, 255}, [](P p) { return Ellipse(p, P{20, 17}, 12, 6.5f); });
    FillPixels(img, Rgba8{220, 60, 40, 255}, [](P p) { return Circle(p, P{20, 15}, 2.5f); });
    return img;
}

Image CellArt::BobbyTrap()
{
    Image img(40, 36);
    FillPixels(img, kShadow, [](P p) { return Ellipse(p, P{20, 30}, 16, 5); });
    // The larger of the two axis distances gives a box, here 24 by 18 pixels; the fill after it is
    // 1.5 pixels smaller on every side and leaves an outline.
    FillPixels(img, kRim, [](P p) { return std::max(std::fabs(p.x - 20) - 12, std::fabs(p.y - 20) - 9); });
    FillPixels(img, Rgba8{120, 96, 60, 255}, [](P p) { return std::max(std::fabs(p.x - 20) - 10.5f, std::fabs(p.y - 20) - 7.5f); });
    FillPixels(img, Rgba8{200, 190, 150, 255}, [](P p) { return Capsule(p, P{6, 10}, P{34, 8}, 0.8f); });
    return img;
}

Image CellArt::HexSelection()
{
    Image img(kHexW, kHexH);
    // The absolute value turns the filled hex into a ring along its edge: 4.4 pixels wide, lying
    // between 1.8 and 6.2 pixels inside the cell's border.
    FillPixels(img, Rgba8{250, 226, 120, 230}, [](P p) { return std::fabs(PointyHex(p, kHexCentre, kHexInradius - 4)) - 2.2f; });
    return img;
}

Image CellArt::TargetMark()
{
    Image img(64, 64);
    const Rgba8 red{230, 64, 48, 230};
    FillPixels(img, red, [](P p) { return std::fabs(Circle(p, P{32, 32}, 22)) - 2.0f; });
    // The four bars run from 28 to 12 pixels from the centre, so they cross the ring at 22 and
    // leave the middle open to show what is marked.
    FillPixels(img, red, [](P p) { return Capsule(p, P{32, 4}, P{32, 20}, 1.6f); });
    FillPixels(img, red, [](P p) { return Capsule(p, P{32, 44}, P{32, 60}, 1.6f); });
    FillPixels(img, red, [](P p) { return Capsule(p, P{4, 32}, P{20, 32}, 1.6f); });
    FillPixels(img, red, [](P p) { return Capsule(p, P{44, 32}, P{60, 32}, 1.6f); });
    return img;
}

// Names are the keys in the atlas, so a second call returns the sprites of the first. Each loop
// limit must match both its array in CellArtSprites and the wrap in its painter: a higher one
// would write past the array, a lower one would leave entries unset.
CellArtSprites CellArt::RegisterAll(SpriteAtlas& atlas)
{
    CellArtSprites s;
    for (int v = 0; v < 3; ++v)
        s.ground[v] = FindOrAdd(atlas, "cellGround" + std::to_string(v), kCellPixelsPerUnit,
                                [v] { return ArtGenerator::HexGround(v); });
    for (int v = 0; v < 5; ++v)
        s.deformations[v] = FindOrAdd(atlas, "cellDeformation" + std::to_string(v), kCellPixelsPerUnit,
                                      [v] { return Deformation(v); });
    for (int v = 0; v < 18; ++v)
        s.vegetation[v] = FindOrAdd(atlas, "cellVegetation" + std::to_string(v), kCellPixelsPerUnit,
                                    [v] { return Vegetation(v); });
    for (int v = 0; v < 4; ++v)
        s.trees[v] = FindOrAdd(atlas, "cellTree" + std::to_string(v), kTreePixelsPerUnit, [v] { return Tree(v); });
    for (int v = 0; v < 4; ++v)
        s.fog[v] = FindOrAdd(atlas, "cellFog" + std::to_string(v), kFogPixelsPerUnit, [v] { return FogCloud(v); });
    s.outline = FindOrAdd(atlas, "cellOutline", kCellPixelsPerUnit, ArtGenerator::HexOutline);
    s.noise = FindOrAdd(atlas, "cellNoise", kCellPixelsPerUnit, NoiseOverlay);
    s.proxMine = FindOrAdd(atlas, "cellProxMine", kCellPixelsPerUnit, ProxMine);
    s.bobbyTrap = FindOrAdd(atlas, "cellBobbyTrap", kCellPixelsPerUnit, BobbyTrap);
    s.hexSelection = FindOrAdd(atlas, "cellHexSelection", kCellPixelsPerUnit, HexSelection);
    s.targetMark = FindOrAdd(atlas, "cellTargetMark", kCellPixelsPerUnit, TargetMark);
    s.survivor = FindOrAdd(atlas, "cellSurvivor", kFigurePixelsPerUnit, ArtGenerator::Survivor);
    s.zombie = FindOrAdd(atlas, "cellZombie", kFigurePixelsPerUnit, ArtGenerator::Zombie);
    return s;
}

// Expects the result of RegisterAll. The lists are replaced, not extended, so calling it again
// adds no duplicates. The selection, target and figure sprites are not passed on; callers take
// them from the struct.
void CellArt::WireInto(MapGenerator& generator, const CellArtSprites& s)
{
    generator.groundSprites.assign(s.ground.begin(), s.ground.end());
    generator.deformationSprites.assign(s.deformations.begin(), s.deformations.end());
    generator.vegetationSprites.assign(s.vegetation.begin(), s.vegetation.end());
    generator.treeSprites.assign(s.trees.begin(), s.trees.end());
    // CloudScript draws an index from 0 to 3 into this list, so its own count of fog sprites has
    // to change along with the array.
    generator.fogSprites.assign(s.fog.begin(), s.fog.end());
    generator.gridSprite = s.outline;
    generator.noiseSprite = s.noise;
    generator.proxMineSprite = s.proxMine;
    generator.bobbyTrapSprite = s.bobbyTrap;
}
