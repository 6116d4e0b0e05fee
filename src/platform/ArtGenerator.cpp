// ArtGenerator
//   shapes: signed distances in pixels (negative inside); coverage = 0.5 - distance gives
//           one pixel of anti-aliasing on every edge
//   figures: tables of parts painted twice, a dark rim pass then the colour pass
#include "platform/ArtGenerator.h"

#include "platform/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <string>

namespace {
// --- Palette: muted, dusty, post-apocalyptic ---
constexpr Rgba8 kGrassLush{92, 108, 58, 255};
constexpr Rgba8 kGrassDry{110, 110, 64, 255};
constexpr Rgba8 kGrassWorn{96, 104, 60, 255};
constexpr Rgba8 kDirt{112, 94, 68, 255};
constexpr Rgba8 kRim{28, 26, 22, 255};
constexpr Rgba8 kShadow{16, 18, 12, 90};

struct P {
    float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float Len(P a) { return std::sqrt(Dot(a, a)); }

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
float Coverage(float distance) { return Clamp01(0.5f - distance); }
// The edges may be given in falling order: SmoothStep(0, -16, d) rises from 0 to 1 as d drops, and
// d = -8 gives 0.5. Equal edges would divide by zero.
float SmoothStep(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// The clamp comes before the cast so that brightening saturates at 255 instead of wrapping round
// to a dark value.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }
Rgba8 Scale(Rgba8 c, float f) { return {ToByte(c.r * f), ToByte(c.g * f), ToByte(c.b * f), c.a}; }
Rgba8 Mix(Rgba8 a, Rgba8 b, float t)
{
    return {ToByte(a.r + (b.r - a.r) * t), ToByte(a.g + (b.g - a.g) * t), ToByte(a.b + (b.b - a.b) * t),
            ToByte(a.a + (b.a - a.a) * t)};
}
// Multiplies the alpha the colour already has: kShadow's 90 at half coverage becomes 45.
Rgba8 WithAlpha(Rgba8 c, float alpha01) { return {c.r, c.g, c.b, ToByte(c.a * alpha01)}; }

// --- Integer hash noise: same numbers on every machine ---
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    // Unsigned products wrap modulo 2^32 by definition, which keeps the result the same
    // everywhere. The shifts below fold high bits into low ones, which Hash01 relies on because it
    // keeps only the low 24.
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
// A float holds any 24-bit integer exactly, so the result can reach 0 but stays below 1.
float Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) { return (Hash(x, y, seed) & 0xFFFFFF) / float(0x1000000); }

// Value noise in 0..1 on a grid of `cell` pixels.
float ValueNoise(float x, float y, float cell, std::uint32_t seed)
{
    const float fx = x / cell, fy = y / cell;
    // floor, not a plain cast, so that negative coordinates fall into the cell on their left
    // rather than sharing cell 0. With x = 45 and cell = 18, fx is 2.5, so ix is 2 and the blend
    // weight is 0.5.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    // Smoothed weights have no slope at the cell borders, which hides the grid that straight
    // interpolation would show.
    const float tx = SmoothStep(0, 1, fx - ix), ty = SmoothStep(0, 1, fy - iy);
    auto h = [&](int dx, int dy) { return Hash01(static_cast<std::uint32_t>(ix + dx), static_cast<std::uint32_t>(iy + dy), seed); };
    return Lerp(Lerp(h(0, 0), h(1, 0), tx), Lerp(h(0, 1), h(1, 1), tx), ty);
}

// --- Signed distances ---
float Circle(P p, P c, float r) { return Len(p - c) - r; }
// Measures in a space where the ellipse is a unit circle, then scales back by the smaller radius.
// That is exact along the short axis and too small along the long one: with radii 19 and 5, a
// point 1 pixel past the long end measures about 0.26. Both radii must be above zero.
float Ellipse(P p, P c, float rx, float ry)
{
    const P q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    return (Len(q) - 1) * std::min(rx, ry);
}
float Capsule(P p, P a, P b, float r)
{
    const P pa = p - a, ba = b - a;
    // h is the position of the nearest point on the segment, clamped to 0..1 so the ends come out
    // round. a and b must differ, since their squared distance is the divisor.
    const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
    return Len({pa.x - ba.x * h, pa.y - ba.y * h}) - r;
}
float RoundBox(P p, P c, P half, float r)
{
    // q is measured from the box shrunk by r, and taking r off at the end rounds the corners. For
    // half size (11, 16) and r = 5, the middle of the right side gives q = (5, -11), so the result
    // is 5 + 0 - 5 = 0, on the edge. r must not exceed the smaller half size.
    const P q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    const P outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// Convex polygon given clockwise or counter-clockwise: the largest edge-plane distance.
// Exact inside and on the edges, which is all anti-aliasing needs.
float ConvexPolygon(P p, std::span<const P> v)
{
    // The shoelace sum is twice the signed area. Only its sign matters: it turns the edge normals
    // outward whichever way the points run.
    float area2 = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const P a = v[i], b = v[(i + 1) % v.size()];
        area2 += a.x * b.y - b.x * a.y;
    }
    const float sign = area2 > 0 ? 1.0f : -1.0f;
    float d = -1e9f;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const P a = v[i], b = v[(i + 1) % v.size()];
        P n{(b.y - a.y) * sign, -(b.x - a.x) * sign};
        // Neighbouring points must differ, as a zero-length edge would divide by zero here.
        const float l = Len(n);
        n = {n.x / l, n.y / l};
        d = std::max(d, Dot(p - a, n));
    }
    return d;
}
// Pointy-top hexagon centred on `c` with `inradius` pixels to its flat (left, right) sides.
float PointyHex(P p, P c, float inradius)
{
    float d = -1e9f;
    for (int i = 0; i < 6; ++i) {
        // The side normals are 60 degrees apart starting at 0, so flat sides face right and left
        // and corners point up and down. The largest projection belongs to the side the point is
        // closest to crossing.
        const float a = i * std::numbers::pi_v<float> / 3;
        d = std::max(d, (p.x - c.x) * std::cos(a) + (p.y - c.y) * std::sin(a));
    }
    return d - inradius;
}

// Samples sdf at pixel centres, hence the 0.5 offsets. It visits the whole image for every shape,
// so the cost grows with image area times the number of parts.
template <typename Sdf>
void Fill(Image& img, Rgba8 color, Sdf sdf)
{
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const float cov = Coverage(sdf(P{x + 0.5f, y + 0.5f}));
            if (cov > 0) img.Blend(x, y, WithAlpha(color, cov));
        }
}

// --- Figure parts as data ---
enum class Shape { circle, ellipse, capsule, box, triangle };
struct Part {
    Shape shape;
    P a, b, c;         // circle/ellipse: a = centre, b = radii; capsule: a-b, c.x = radius;
                       // box: a = centre, b = half size, c.x = corner radius; triangle: a, b, c
    Rgba8 color;
    // Switched off for ground shadows, and for the zombie's eye and the dark line on its head,
    // which are details drawn over a part that has its own rim.
    bool rimmed = true;   // part of the silhouette's dark rim
};

float PartDistance(const Part& part, P p)
{
    switch (part.shape) {
    case Shape::circle: return Circle(p, part.a, part.b.x);
    case Shape::ellipse: return Ellipse(p, part.a, part.b.x, part.b.y);
    case Shape::capsule: return Capsule(p, part.a, part.b, part.c.x);
    case Shape::box: return RoundBox(p, part.a, part.b, part.c.x);
    case Shape::triangle: {
        const P v[3] = {part.a, part.b, part.c};
        return ConvexPolygon(p, v);
    }
    }
    // Far outside, so a shape value without a case has zero coverage and paints nothing.
    return 1e9f;
}

constexpr float kRimPixels = 1.6f;

// All rims go down before any colour. Where parts join, the later colours cover the rims between
// them, so the dark line survives only around the whole silhouette; rimming each part just before
// its colour would draw lines across the joints.
Image PaintFigure(int w, int h, std::span<const Part> parts)
{
    Image img(w, h);
    // Subtracting from the distance grows the shape: a circle of radius 9.5 leaves a dark disc of
    // radius 11.1 under its colour.
    for (const Part& part : parts)
        if (part.rimmed) Fill(img, kRim, [&](P p) { return PartDistance(part, p) - kRimPixels; });
    for (const Part& part : parts) Fill(img, part.color, [&](P p) { return PartDistance(part, p); });
    return img;
}

// Survivor, 64 x 96, facing right: pack on the back, rust jacket, olive cap.
constexpr Rgba8 kJacket{156, 98, 52, 255}, kJacketDark{128, 80, 44, 255}, kTrousers{70, 74, 82, 255};
constexpr Rgba8 kSkin{214, 172, 132, 255}, kPack{96, 84, 58, 255}, kCap{72, 80, 54, 255}, kBoot{44, 38, 34, 255};
// Order is depth, back to front, with y growing downward. The pack comes before the jacket and the
// cap after the head; moving a row changes what covers what.
constexpr Part kSurvivorParts[] = {
//    shape            a             b             c          colour        rimmed
    { Shape::ellipse, {32, 89},     {19, 5},      {},        kShadow,      false },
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
// The darker arm comes before the body so that the body covers its shoulder, and the lighter arm
// comes after. The last capsule stays unrimmed because its rim would reach about 12 pixels from
// the head's centre, past the head's own rim at 11.1, and dent the outline.
constexpr Part kZombieParts[] = {
//    shape            a             b             c          colour        rimmed
    { Shape::ellipse, {32, 89},     {19, 5},      {},        kShadow,      false },
    { Shape::capsule, {29, 62},     {24, 85},     {5.5f, 0}, kRagTrousers },
    { Shape::capsule, {37, 62},     {43, 85},     {5.5f, 0}, kRagTrousers },
    { Shape::capsule, {35, 46},     {55, 55},     {4, 0},    kRotSkinDark },
    { Shape::capsule, {31, 64},     {36, 40},     {11.5f, 0},kRags },
    { Shape::triangle,{22, 62},     {30, 72},     {36, 62},  kRags },
    { Shape::capsule, {40, 41},     {59, 47},     {4, 0},    kRotSkin },
    { Shape::circle,  {43, 29},     {9.5f, 0},    {},        kRotSkin },
    { Shape::circle,  {48, 27},     {1.9f, 0},    {},        kEye,         false },
    { Shape::capsule, {44, 35},     {50, 35},     {1.2f, 0}, kRim,         false },
};

// Pine tree, 96 x 128: three stacked tiers on a short trunk.
constexpr Rgba8 kTrunk{84, 62, 44, 255}, kNeedlesLow{42, 60, 40, 255}, kNeedlesMid{52, 72, 46, 255}, kNeedlesTop{64, 84, 52, 255};
// Tiers run from the bottom up so that each one hides the tip of the tier below: the low tier's
// tip at y = 52 lies under the middle tier, which spans 28 to 80. The trunk starts at y = 96, and
// its top 10 pixels vanish behind the low tier.
constexpr Part kTreeParts[] = {
//    shape            a             b             c          colour        rimmed
    { Shape::ellipse, {48, 118},    {30, 7},      {},        kShadow,      false },
    { Shape::box,     {48, 108},    {5, 12},      {2, 0},    kTrunk },
    { Shape::triangle,{48, 52},     {10, 106},    {86, 106}, kNeedlesLow },
    { Shape::triangle,{48, 28},     {17, 80},     {79, 80},  kNeedlesMid },
    { Shape::triangle,{48, 8},      {25, 52},     {71, 52},  kNeedlesTop },
};

// Ground and outline share this centre and the inradius below, which keeps the outline aligned
// with the tile.
constexpr P kHexCentre{ArtGenerator::kHexWidth * 0.5f, ArtGenerator::kHexHeight * 0.5f};
// Half a pixel past the true edge, so neighbouring tiles overlap instead of leaving a seam.
constexpr float kHexInradius = ArtGenerator::kHexWidth * 0.5f + 0.5f;

// Paints only when the atlas does not hold `name` yet.
template <typename Paint>
SpriteId FindOrAdd(SpriteAtlas& atlas, const std::string& name, Paint paint)
{
    // The name is the only key: an image already held under it is kept, whatever paint would
    // produce now.
    const SpriteId id = atlas.Find(name);
    return id != kNoSprite ? id : atlas.Add(name, paint(), ArtGenerator::kPixelsPerUnit);
}
}

Image ArtGenerator::HexGround(int variant)
{
    // Wraps any integer into range. C++ remainders take the sign of the left side, so with a count
    // of 3, -1 first gives -1, and adding 3 before the second remainder gives 2.
    variant = ((variant % kGrassVariants) + kGrassVariants) % kGrassVariants;
    const Rgba8 base = variant == 0 ? kGrassLush : variant == 1 ? kGrassDry : kGrassWorn;
    // Each tile uses seed to seed + 3 for its noise layers, so the variants need seeds further
    // apart than that; here they are 7919 apart.
    const auto seed = static_cast<std::uint32_t>(101 + variant * 7919);
    Image img(kHexWidth, kHexHeight);
    for (int y = 0; y < kHexHeight; ++y)
        for (int x = 0; x < kHexWidth; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            const float d = PointyHex(p, kHexCentre, kHexInradius);
            const float cov = Coverage(d);
            if (cov <= 0) continue;
            // Two octaves of mottling, then a darker band toward the rim for a soft bevel.
            const float n = 0.65f * ValueNoise(p.x, p.y, 18, seed) + 0.35f * ValueNoise(p.x, p.y, 6, seed + 1);
            // n stays within 0..1 because its weights add up to 1, so brightness runs from 0.86 to
            // 1.12 of the base colour.
            Rgba8 c = Scale(base, 0.86f + 0.26f * n);
            if (variant == 2) {
                // The coarse layer shapes the patches and the fine one frays their borders. Dirt
                // starts at 0.60 and is complete at 0.66, a narrow step that gives patches a clear
                // edge instead of a general brown tint.
                const float patch = 0.7f * ValueNoise(p.x, p.y, 40, seed + 2) + 0.3f * ValueNoise(p.x, p.y, 12, seed + 3);
                c = Mix(c, Scale(kDirt, 0.9f + 0.2f * n), SmoothStep(0.60f, 0.66f, patch));
            }
            // Darkens only the outer 10 pixels, up to 16 percent at the edge. At d = -5 the step
            // is 0.5 and the factor 0.92.
            c = Scale(c, 1.0f - 0.16f * SmoothStep(-10, 0, d));
            // Set is enough because each pixel of the new image is written once here; the tufts
            // below must blend over this, so they come afterwards.
            img.Set(x, y, WithAlpha(c, cov));
        }
    // Grass tufts: short blades at hashed spots well inside the hex.
    const int tufts = variant == 1 ? 10 : 16;
    for (int i = 0; i < tufts; ++i) {
        // The second hash argument, 1, 2 or 3, gives each tuft separate numbers for x, y and
        // shade. The margins keep spots off the image border but not out of the cut corners of the
        // hexagon.
        const P at{16 + Hash01(i, 1, seed) * (kHexWidth - 32), 24 + Hash01(i, 2, seed) * (kHexHeight - 48)};
        // Rejected spots are not retried, so the tuft count is an upper limit. The 10 pixel margin
        // exceeds the longest blade, 6 pixels plus its 0.9 radius, so no blade crosses the tile's
        // edge.
        if (PointyHex(at, kHexCentre, kHexInradius) > -10) continue;
        const bool light = Hash(i, 3, seed) % 3 == 0;
        const Rgba8 blade = Scale(base, light ? 1.3f : 0.7f);
        for (int b = -1; b <= 1; ++b) {
            // Up is negative y. The middle blade rises 6 pixels, and the outer two rise 4.5 while
            // leaning 3 sideways, which makes a small fan.
            const P tip{at.x + b * 3.0f, at.y - 6.0f + std::fabs(float(b)) * 1.5f};
            Fill(img, blade, [&](P p) { return Capsule(p, at, tip, 0.9f); });
        }
    }
    return img;
}

Image ArtGenerator::HexOutline()
{
    Image img(kHexWidth, kHexHeight);
    const Rgba8 rim{236, 232, 214, 150};
    Fill(img, rim, [](P p) { return std::fabs(PointyHex(p, kHexCentre, kHexInradius - 1.5f)) - 1.0f; });
    return img;
}

Image ArtGenerator::FogCloud()
{
    constexpr int w = 128, h = 96;
    struct Puff { P c; float r; };
    constexpr Puff puffs[] = {{{40, 56}, 24}, {{66, 44}, 30}, {{92, 58}, 22}, {{60, 66}, 22}};
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            float d = 1e9f;
            // The smallest distance is the union of the circles, so overlapping puffs merge
            // without inner edges.
            for (const Puff& puff : puffs) d = std::min(d, Circle(p, puff.c, puff.r));
            // Soft body: opaque-ish deep inside, fading over 16 pixels to the edge.
            const float a = SmoothStep(0, -16, d) * (0.82f + 0.18f * ValueNoise(p.x, p.y, 10, 77));
            if (a <= 0) continue;
            // Shading deepens over 24 pixels, more slowly than the 16 of the alpha, so the cloud
            // is up to 10 percent darker near its edge than in its middle.
            const Rgba8 c = Scale(Rgba8{198, 202, 194, 255}, 0.9f + 0.1f * SmoothStep(0, -24, d));
            // a never exceeds 1, so the final alpha peaks at 0.85 of 255, about 217, and even the
            // thickest part lets some ground through.
            img.Set(x, y, WithAlpha(c, a * 0.85f));
        }
    return img;
}

// The sizes belong to the tables, whose coordinates are absolute pixels. Changing a size here
// crops or pads the figure instead of scaling it.
Image ArtGenerator::Tree() { return PaintFigure(96, 128, kTreeParts); }
Image ArtGenerator::Survivor() { return PaintFigure(64, 96, kSurvivorParts); }
Image ArtGenerator::Zombie() { return PaintFigure(64, 96, kZombieParts); }

Image ArtGenerator::SoftParticle()
{
    constexpr int size = 32;
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // r is 0 at the centre and 1 where the circle touches the image sides.
            const float r = Len(P{x + 0.5f, y + 0.5f} - P{size * 0.5f, size * 0.5f}) / (size * 0.5f);
            // The cut at 1 matters because the square would rise again beyond it: a corner pixel
            // has r of about 1.37 and would get an alpha near 35.
            const float a = r >= 1 ? 0 : (1 - r) * (1 - r);
            img.Set(x, y, {255, 255, 255, ToByte(a * 255)});
        }
    return img;
}

// Safe to repeat on one atlas in the sense that FindOrAdd returns the ids already held. The
// strings are the lookup keys, so renaming one paints and adds a second copy if the old name is
// already there.
ArtSprites ArtGenerator::RegisterAll(SpriteAtlas& atlas)
{
    ArtSprites s;
    // The same v picks the slot, the name and the painted variant, which keeps grass[v] matched to
    // HexGround(v).
    for (int v = 0; v < kGrassVariants; ++v)
        s.grass[v] = FindOrAdd(atlas, "hexGrass" + std::to_string(v), [v] { return HexGround(v); });
    s.hexOutline = FindOrAdd(atlas, "hexOutline", HexOutline);
    s.fogCloud = FindOrAdd(atlas, "fogCloud", FogCloud);
    s.tree = FindOrAdd(atlas, "tree", Tree);
    s.survivor = FindOrAdd(atlas, "survivor", Survivor);
    s.zombie = FindOrAdd(atlas, "zombie", Zombie);
    s.particle = FindOrAdd(atlas, "softParticle", SoftParticle);
    return s;
}
