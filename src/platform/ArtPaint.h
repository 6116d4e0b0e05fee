#pragma once
// Painting helpers shared by the procedural art files (ArtGenerator, RoadArt, FigureArt,
// PortraitArt, ItemIconArt, EffectArt, ...): colours, integer hash noise, signed distances,
// a local drawing frame and the fills that turn shapes into anti-aliased pixels.
//
// Shapes are signed distances (negative inside) in the frame's local units; a fill turns
// the distance into pixels and lets coverage = 0.5 - distance give one pixel of
// anti-aliasing on every edge. Figures are tables of Blobs painted twice: a dark rim pass
// under the whole silhouette, then the colours. Everything is integer-hashed, never drawn
// from a random source, so every run paints the same pixels.

#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace ArtPaint {

// --- Points in a painting frame ---
struct P {
    float x = 0, y = 0;
};
constexpr P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
constexpr P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
constexpr P operator*(P a, float s) { return {a.x * s, a.y * s}; }
constexpr float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
constexpr P Lerp(P a, P b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
using ::Lerp;   // the float and colour overloads of Math.h stay visible here
inline float Len(P a) { return std::sqrt(Dot(a, a)); }
inline P Rotate(P a, float degrees)
{
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline P FromAngle(float degrees, float length = 1) { return Rotate({length, 0}, degrees); }

// --- Scalars and colours ---
constexpr float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
constexpr float Coverage(float distance) { return Clamp01(0.5f - distance); }
constexpr float SmoothStep(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }
// 0xRRGGBB as an opaque colour, for palette tables.
constexpr Rgba8 Hex(std::uint32_t rgb, std::uint8_t a = 255)
{
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), a};
}
inline Rgba8 Scale(Rgba8 c, float f) { return {ToByte(c.r * f), ToByte(c.g * f), ToByte(c.b * f), c.a}; }
inline Rgba8 Mix(Rgba8 a, Rgba8 b, float t)
{
    return {ToByte(a.r + (b.r - a.r) * t), ToByte(a.g + (b.g - a.g) * t), ToByte(a.b + (b.b - a.b) * t),
            ToByte(a.a + (b.a - a.a) * t)};
}
inline Rgba8 WithAlpha(Rgba8 c, float alpha01) { return {c.r, c.g, c.b, ToByte(c.a * alpha01)}; }

// --- The shared palette corners: every figure's rim and ground shadow ---
constexpr Rgba8 kRim{28, 26, 22, 255};
constexpr Rgba8 kShadow{16, 18, 12, 90};
constexpr float kRimPixels = 1.6f;

// --- Integer hash noise: same numbers on every machine ---
constexpr std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
constexpr float Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    return (Hash(x, y, seed) & 0xFFFFFF) / float(0x1000000);
}
// Hash01 mapped onto lo..hi.
constexpr float HashRange(std::uint32_t x, std::uint32_t y, std::uint32_t seed, float lo, float hi)
{
    return lo + (hi - lo) * Hash01(x, y, seed);
}
// Value noise in 0..1 on a grid of `cell` pixels.
float ValueNoise(float x, float y, float cell, std::uint32_t seed);

// --- Signed distances ---
inline float Circle(P p, P c, float r) { return Len(p - c) - r; }
// Ellipse with radii rx, ry, turned by `degrees`; close to exact near the edge.
float Ellipse(P p, P c, float rx, float ry, float degrees = 0);
float Capsule(P p, P a, P b, float r);
// Capsule whose radius runs from ra at a to rb at b (limbs, blades, flames).
float Taper(P p, P a, P b, float ra, float rb);
// Box with half size `half` and corner radius r, turned by `degrees` about its centre.
float RoundBox(P p, P c, P half, float r, float degrees = 0);
// Convex polygon, either winding; exact inside and on the edges, enough for anti-aliasing.
float ConvexPolygon(P p, std::span<const P> v);
inline float Triangle(P p, P a, P b, P c)
{
    const P v[3] = {a, b, c};
    return ConvexPolygon(p, v);
}
// Ring band of radius r and half thickness `halfWidth`, from `fromDegrees` counter-
// clockwise to `toDegrees` (in the frame's own axes), with round ends.
float Arc(P p, P c, float r, float halfWidth, float fromDegrees, float toDegrees);
// Pointy-top hexagon centred on `c` with `inradius` to its flat (left, right) sides.
float PointyHex(P p, P c, float inradius);

// --- Frames: where local shape coordinates land on the image ---
// pixel = origin + scale * Rotate(local', angle), with local' = (x, -y) when yUp (rig
// coordinates, Y up) and the image's own row-down axes otherwise.
struct Frame {
    P origin{0, 0};
    float scale = 1;
    float angleDegrees = 0;
    bool yUp = false;

    P ToPixel(P local) const;
    P ToLocal(P pixel) const;
};

struct Box {
    P min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    void Add(P p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

// The pixel rectangle [x0, x1) x [y0, y1) that `local` (grown by `marginPixels`) covers.
struct PixelSpan {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PixelSpan ToPixelSpan(const Image& img, const Frame& f, const Box& local, float marginPixels);

// Blends `color` over the pixels where the local distance `sdf` is inside, limited to
// the pixels of `bounds` (local units). `growPixels` fattens the shape (the rim pass).
template <typename Sdf>
void Fill(Image& img, const Frame& f, const Box& bounds, Rgba8 color, Sdf sdf, float growPixels = 0)
{
    const PixelSpan s = ToPixelSpan(img, f, bounds, growPixels + 1.5f);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            const float cov = Coverage(sdf(f.ToLocal(P{x + 0.5f, y + 0.5f})) * f.scale - growPixels);
            if (cov > 0) img.Blend(x, y, WithAlpha(color, cov));
        }
}
// The same in plain image pixels over the whole image (no frame, no bounds).
template <typename Sdf>
void FillPixels(Image& img, Rgba8 color, Sdf sdf)
{
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const float cov = Coverage(sdf(P{x + 0.5f, y + 0.5f}));
            if (cov > 0) img.Blend(x, y, WithAlpha(color, cov));
        }
}

// --- Figures as data: one Blob is one shape of a figure with its colour ---
enum class Shape : std::uint8_t { circle, ellipse, capsule, taper, box, triangle, arc, quad };
enum class Rim : std::uint8_t {
    outer,   // in the silhouette's shared dark rim, painted under every colour
    own,     // its own rim, painted just before it: a dark line over the blobs below
    none,
};
struct Blob {
    Shape shape;
    P a, b, c;   // circle: a centre, b.x radius; ellipse: a centre, b radii, c.x turn;
                 // capsule: a-b, c.x radius; taper: a-b, c.x radius at a, c.y at b;
                 // box: a centre, b half size, c.x corner radius, c.y turn;
                 // triangle: a, b, c; arc: a centre, b.x radius, b.y half width,
                 // c.x..c.y degrees; quad: a, b, c, d (convex, in order)
    Rgba8 color;
    Rim rim = Rim::outer;
    P d{};
};

float BlobDistance(const Blob& blob, P p);
Box BlobBounds(const Blob& blob);
// Paints `blobs` into `img` through `f`: the shared rim pass, then every blob in order
// (own rims just before their blob).
void PaintBlobs(Image& img, const Frame& f, std::span<const Blob> blobs, float rimPixels = kRimPixels);
// A new w x h image with `blobs` painted in its own pixel axes.
Image PaintFigure(int w, int h, std::span<const Blob> blobs);
// Blobs in Y-up pixels around a pivot at (0, 0), painted into a new image covering
// `canvas`; `pivot` receives the pivot as a fraction of the image ((0, 0) bottom-left).
Image PaintAroundPivot(std::span<const Blob> blobs, Box canvas, Vec2& pivot);
// The same with the canvas fitted to the blobs' bounds plus `marginPixels`.
Image PaintFitted(std::span<const Blob> blobs, float marginPixels, Vec2& pivot);

// --- Images ---
// Source-over copy of `src` with its top-left at (x, y) in `dst`.
void BlendInto(Image& dst, const Image& src, int x, int y);
// Multiplies every pixel's colour by `tint` (alpha included).
void Multiply(Image& img, Rgba8 tint);

// The sprite registered under `name`, painting and adding it first when the atlas does
// not hold it yet (so scenes may register the same art again).
template <typename Paint>
SpriteId FindOrAdd(SpriteAtlas& atlas, const std::string& name, Paint paint, float pixelsPerUnit)
{
    const SpriteId id = atlas.Find(name);
    return id != kNoSprite ? id : atlas.Add(name, paint(), pixelsPerUnit);
}

}   // namespace ArtPaint
