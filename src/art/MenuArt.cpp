#include "art/MenuArt.h"

// MenuArt
//   PaintLogoCircle     rim, a ring, a disc with the hex map's cells in relief
//   PaintLogoThunder    the bolt: two slanted blades meeting at a step, rimmed
//   PaintMenuBackdrop   dusk sky, a hex plain fading into it, forests and a road
// The logo is painted light: the boot scene tints it grey.

#include "platform/ArtPaint.h"
#include "platform/Image.h"
#include "platform/SpriteAtlas.h"

#include <array>
#include <cmath>

using namespace ArtPaint;

namespace {

constexpr Rgba8 kRing{236, 232, 220, 255};
constexpr Rgba8 kDisc{200, 196, 182, 255};
constexpr Rgba8 kCellLight{250, 248, 240, 255};
constexpr Rgba8 kBolt{255, 226, 120, 255};
constexpr Rgba8 kBoltLight{255, 246, 200, 255};

constexpr Rgba8 kSkyTop{22, 24, 30, 255};
constexpr Rgba8 kSkyLow{120, 86, 58, 255};
constexpr Rgba8 kGrass{92, 108, 58, 255};
constexpr Rgba8 kGrassDry{110, 110, 64, 255};
constexpr Rgba8 kForest{52, 72, 46, 255};
constexpr Rgba8 kRoad{84, 80, 74, 255};

// Distance to the hex grid's cell edges (pointy top, `inradius` per cell) at pixel p.
float HexEdgeDistance(P p, float inradius)
{
    const float w = 2 * inradius;                 // column step
    const float h = inradius * 2 / std::sqrt(3.0f) * 1.5f;   // row step
    const int row = static_cast<int>(std::floor(p.y / h));
    float best = 1e9f;
    for (int r = row - 1; r <= row + 1; ++r) {
        const float offset = (r & 1) ? inradius : 0;
        const int col = static_cast<int>(std::floor((p.x - offset) / w));
        for (int c = col - 1; c <= col + 1; ++c) best = std::min(best, PointyHex(p, {c * w + offset, r * h}, inradius));
    }
    return -best;   // how far inside the nearest cell: 0 on an edge
}

}  // namespace

Image MenuArt::PaintLogoCircle()
{
    Image img(kLogoPixels, kLogoPixels);
    const P c{kLogoPixels * 0.5f, kLogoPixels * 0.5f};
    const float r = kLogoPixels * 0.46f;
    FillPixels(img, kRim, [&](P p) { return Circle(p, c, r + kRimPixels * 2); });
    FillPixels(img, kRing, [&](P p) { return Circle(p, c, r); });
    FillPixels(img, kRim, [&](P p) { return Circle(p, c, r * 0.84f + kRimPixels); });
    FillPixels(img, kDisc, [&](P p) { return Circle(p, c, r * 0.84f); });
    // The cells of the map in relief on the disc: light edges.
    FillPixels(img, WithAlpha(kCellLight, 0.8f), [&](P p) {
        const float inside = Circle(p, c, r * 0.80f);
        return std::max(inside, HexEdgeDistance(p - c + P{1000, 1000}, 34.0f) - 2.0f);
    });
    return img;
}

Image MenuArt::PaintLogoThunder()
{
    Image img(kLogoPixels, kLogoPixels);
    const float s = kLogoPixels / 512.0f;
    // Upper blade from the top right down to the step, lower blade from the step to the tip.
    const std::array<P, 4> upper{P{300 * s, 70 * s}, P{345 * s, 70 * s}, P{262 * s, 250 * s}, P{196 * s, 262 * s}};
    const std::array<P, 4> step{P{196 * s, 262 * s}, P{262 * s, 250 * s}, P{318 * s, 244 * s}, P{250 * s, 278 * s}};
    const std::array<P, 3> lower{P{318 * s, 244 * s}, P{250 * s, 278 * s}, P{178 * s, 446 * s}};
    auto bolt = [&](P p) {
        return std::min({ConvexPolygon(p, upper), ConvexPolygon(p, step), ConvexPolygon(p, lower)});
    };
    FillPixels(img, kRim, [&](P p) { return bolt(p) - kRimPixels * 3; });
    // Grown by a pixel: the blades share edges, and a shared edge must not show as a seam.
    FillPixels(img, kBolt, [&](P p) { return bolt(p) - 1.0f; });
    // A light streak down the upper blade.
    const std::array<P, 4> streak{P{306 * s, 84 * s}, P{322 * s, 84 * s}, P{250 * s, 238 * s}, P{232 * s, 244 * s}};
    FillPixels(img, WithAlpha(kBoltLight, 0.8f), [&](P p) { return ConvexPolygon(p, streak); });
    return img;
}

Image MenuArt::PaintMenuBackdrop()
{
    Image img(kBackdropWidth, kBackdropHeight);
    const float horizon = kBackdropHeight * 0.42f;
    for (int y = 0; y < kBackdropHeight; ++y)
        for (int x = 0; x < kBackdropWidth; ++x) {
            const float fy = static_cast<float>(y);
            if (fy < horizon) {
                const float t = SmoothStep(0, horizon, fy);
                img.Set(x, y, Mix(kSkyTop, kSkyLow, t * t));
                continue;
            }
            // The plain: cells grow toward the viewer (a cheap perspective).
            const float depth = (fy - horizon) / (kBackdropHeight - horizon);   // 0 far, 1 near
            const float scale = 0.35f + 1.6f * depth;
            const P local{(x - kBackdropWidth * 0.5f) / scale + 5000.0f, (fy - horizon) / (scale * 0.55f) + 5000.0f};
            const float edge = HexEdgeDistance(local, 22.0f);
            const float n = ValueNoise(local.x, local.y, 60.0f, 7);
            Rgba8 ground = n > 0.62f ? kForest : Mix(kGrass, kGrassDry, n);
            // A road running from the near left to the far centre.
            const float roadX = kBackdropWidth * (0.2f + 0.3f * (1 - depth));
            if (std::fabs(x - roadX) < 6 + 40 * depth) ground = kRoad;
            if (edge < 1.2f) ground = Scale(ground, 0.72f);
            // Far cells sink into the dusk haze; the whole plain darkens toward the bottom.
            ground = Mix(ground, kSkyLow, (1 - depth) * 0.55f);
            ground = Scale(ground, 0.85f - 0.35f * depth);
            img.Set(x, y, ground);
        }
    return img;
}

MenuArtSprites MenuArt::RegisterAll(SpriteAtlas& atlas)
{
    MenuArtSprites out;
    out.logoCircle = FindOrAdd(atlas, "menu/logoCircle", PaintLogoCircle, 100);
    out.logoThunder = FindOrAdd(atlas, "menu/logoThunder", PaintLogoThunder, 100);
    out.menuBackdrop = FindOrAdd(atlas, "menu/backdrop", PaintMenuBackdrop, 100);
    return out;
}
