// RoadArt
//   RoadNoise      per side, noise hashed in that side's seam frame (shared by all tiles)
//   CentreLines    the tile's paths: arms from the side to the centre, or one curved bend
//   PaintTile      distance to the paths -> asphalt, shoulder, wear, dashes; clipped to the hex
//   Crack          a hashed branching walk of dark capsules near the centre
//
// Pixels are image pixels, rows down. Direction d points at (cos 60d, -sin 60d) on the image.
#include "art/RoadArt.h"

#include "art/ArtGenerator.h"
#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace ArtPaint;

constexpr int kW = ArtGenerator::kHexWidth;
constexpr int kH = ArtGenerator::kHexHeight;
constexpr P kCentre{kW * 0.5f, kH * 0.5f};
constexpr float kApothem = kW * 0.5f;   // centre to the middle of a side
constexpr float kHalf = RoadArt::kAsphaltHalfWidth;
constexpr float kShoulder = 6.0f;       // dusty verge beyond the asphalt, fading out
constexpr float kWobble = 2.4f;         // how far worn edges wander, either way
constexpr float kBendRadius = 34.0f;    // radius of a bend's curve past the centre

// --- Palette ---
constexpr Rgba8 kAsphalt{78, 77, 72, 255};
constexpr Rgba8 kAsphaltFaded{102, 99, 90, 255};
constexpr Rgba8 kCrumble{110, 102, 86, 255};
constexpr Rgba8 kVerge{120, 106, 80, 255};
constexpr Rgba8 kLinePaint{196, 184, 134, 255};
constexpr Rgba8 kCrackDark{34, 33, 30, 255};

// Unit vectors of the six directions on the image: (cos 60d, -sin 60d).
constexpr float kSin60 = 0.8660254f;
constexpr P kDirs[6] = {{1, 0}, {0.5f, -kSin60}, {-0.5f, -kSin60}, {-1, 0}, {-0.5f, kSin60}, {0.5f, kSin60}};
P Dir(int d) { return kDirs[d]; }
P SideMiddle(int d) { return kCentre + Dir(d) * kApothem; }

// The noise channels of a road, each a value 0..1 per pixel.
enum Channel { mottle, patches, wobble, wear, kChannels };
struct ChannelNoise { float cell; std::uint32_t seed; };
constexpr ChannelNoise kChannelNoise[kChannels] = {
//   cell   seed
    { 6.0f, 511 },   // mottle: small grain of the asphalt
    { 21.0f, 523 },  // patches: faded, sun-bleached areas
    { 8.0f, 541 },   // wobble: the worn edge wandering in and out
    { 4.0f, 557 },   // wear: the centre paint worn through
};

// Noise near side d is hashed in a frame that both cells sharing the side agree on: the
// origin at the side's middle and the axes of the lower-numbered direction of the pair
// (d and its opposite d + 3), so the two tiles compute the same value at the same spot.
// The centre has a frame of its own. Weights fall off steeply with the distance to each
// frame's origin: at a side's middle the other frames weigh under half a percent.
class RoadNoise {
public:
    RoadNoise()
    {
        for (int f = 0; f < 7; ++f)
            for (int c = 0; c < kChannels; ++c) values[f][c].resize(kW * kH);
        weights.resize(7 * kW * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const P p{x + 0.5f, y + 0.5f};
                if (PointyHex(p, kCentre, kApothem + 1) > 0) continue;   // never painted
                for (int f = 0; f < 7; ++f) {
                    P local;
                    float w;
                    if (f < 6) {
                        const float sign = f < 3 ? 1.0f : -1.0f;
                        const P u = Dir(f) * sign, n{-u.y, u.x};
                        const P q = p - SideMiddle(f);
                        local = {Dot(q, u), Dot(q, n)};
                        const float r = Len(q) / 22.0f;
                        w = 1.0f / (1.0f + r * r * r * r * r * r);
                    } else {
                        local = p - kCentre;
                        const float r = Len(local) / 26.0f;
                        w = 1.0f / (1.0f + r * r * r * r * r * r) + 1e-4f;
                    }
                    weights[f * kW * kH + y * kW + x] = w;
                    for (int c = 0; c < kChannels; ++c) {
                        // All sides share one seed per channel (the frames differ); the
                        // centre has its own. Only the grain gets a second, finer octave.
                        const ChannelNoise& s = kChannelNoise[c];
                        const std::uint32_t seed = s.seed + (f == 6 ? 1 : 0);
                        float v = ValueNoise(local.x + 500, local.y + 500, s.cell, seed);
                        if (c == mottle) v = 0.7f * v + 0.3f * ValueNoise(local.x + 500, local.y + 500, s.cell * 0.45f, seed + 7);
                        values[f][c][y * kW + x] = v;
                    }
                }
            }
    }

    // The blended channels at pixel (x, y) for a tile with `arms`.
    std::array<float, kChannels> At(int x, int y, RoadTiles::Arms arms) const
    {
        std::array<float, kChannels> sum{};
        float total = 0;
        const int i = y * kW + x;
        for (int f = 0; f < 7; ++f) {
            if (f < 6 && !(arms & (1u << f))) continue;
            const float w = weights[f * kW * kH + i];
            for (int c = 0; c < kChannels; ++c) sum[c] += w * values[f][c][i];
            total += w;
        }
        for (float& v : sum) v /= total;
        return sum;
    }

private:
    std::vector<float> values[7][kChannels];
    std::vector<float> weights;
};

// The closest centre line of a tile: distance in pixels, the distance along the line from
// the nearest side (`along`), and that line's dash period.
struct Nearest {
    float distance = 1e9f;
    float along = 0;
    float dashPeriod = 32;
    bool dashes = true;
};

struct TileShape {
    RoadTiles::Arms arms = 0;
    bool bend = false;
    int bendFrom = 0, bendTo = 0;   // the two directions of a bend
};

TileShape ShapeOf(int entry)
{
    TileShape s;
    s.arms = RoadTiles::TileArms(entry);
    if (RoadTiles::ArmCount(s.arms) == 2) {
        int a = -1, b = -1;
        for (int d = 0; d < 6; ++d)
            if (s.arms & (1u << d)) (a < 0 ? a : b) = d;
        if (b - a == 2 || b - a == 4) {
            s.bend = true;
            s.bendFrom = a;
            s.bendTo = b;
        }
    }
    return s;
}

float SmoothMin(float a, float b, float k)
{
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// Distance to a bend: straight from each side's middle to where the curve starts, then an
// arc of kBendRadius tangent to both arm lines.
Nearest NearestOnBend(P p, int a, int b)
{
    // The direction between the two arms (the side the bend turns away from).
    const int mid = (b - a == 2) ? a + 1 : (b + 1) % 6;
    constexpr float tangentFromCentre = kBendRadius / (2 * kSin60);   // r / tan 60, as tan 60 = 2 sin 60
    const float straight = kApothem - tangentFromCentre;
    const P centre = kCentre + Dir(mid) * (kBendRadius / kSin60);
    constexpr float arcLength = kBendRadius * std::numbers::pi_v<float> / 3;
    const float total = 2 * straight + arcLength;

    Nearest n;
    n.dashPeriod = total / 4;
    float along = 0;
    auto consider = [&](float d, float t) {
        if (d < n.distance) n.distance = d, along = t;
    };
    for (int side = 0; side < 2; ++side) {
        const int d = side == 0 ? a : b;
        const P m = SideMiddle(d), inward = Dir(d) * -1.0f;
        const float h = std::clamp(Dot(p - m, inward), -20.0f, straight);
        const float t = side == 0 ? h : total - h;
        consider(Len(p - (m + inward * h)), t);
    }
    // The arc spans 60 degrees about its centre: a point is opposite it when it lies within
    // 30 degrees of the arc's middle.
    const P ta = kCentre + Dir(a) * tangentFromCentre, tb = kCentre + Dir(b) * tangentFromCentre;
    const P qa = ta - centre, qb = tb - centre, q = p - centre, bisector = qa + qb;
    const float lq = Len(q);
    if (lq > 0 && Dot(q, bisector) >= 0.8660254f * lq * Len(bisector)) {
        const float angle = std::acos(std::clamp(Dot(qa, q) / (Len(qa) * lq), -1.0f, 1.0f));
        consider(std::fabs(lq - kBendRadius), straight + angle * kBendRadius);
    }
    n.along = std::min(along, total - along);
    return n;
}

Nearest NearestOnArms(P p, RoadTiles::Arms arms)
{
    Nearest n;
    float smooth = 1e9f;
    const bool straightRoad = RoadTiles::ArmCount(arms) == 2;
    for (int d = 0; d < 6; ++d) {
        if (!(arms & (1u << d))) continue;
        // From the centre to 20 pixels past the side, so the band is straight where it
        // crosses the side and no round cap narrows it there.
        const P u = Dir(d);
        const float h = std::clamp(Dot(p - kCentre, u), 0.0f, kApothem + 20);
        const float dist = Len(p - (kCentre + u * h));
        // Junctions get rounded inner corners; a straight keeps its width through the centre.
        smooth = smooth > 1e8f ? dist : straightRoad ? std::min(smooth, dist) : SmoothMin(smooth, dist, 10.0f);
        if (dist < n.distance) n.distance = dist, n.along = kApothem - h;
    }
    n.distance = smooth;
    n.dashes = true;
    n.dashPeriod = 32;
    // Junction lines stop short of the crossing; a straight runs through.
    if (!straightRoad && n.along > kApothem - kHalf - 6) n.dashes = false;
    return n;
}

Image PaintTile(const RoadNoise& noise, int entry)
{
    if (entry < 0 || entry >= RoadTiles::kTileCount) entry = 0;
    const TileShape shape = ShapeOf(entry);
    Image img(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            const float hexCov = Coverage(PointyHex(p, kCentre, kApothem + 0.5f));
            if (hexCov <= 0) continue;
            Nearest n;
            if (shape.arms == 0) {
                // A paved patch: a hexagon with its corners worn round.
                n.distance = std::max(PointyHex(p, kCentre, 33.0f), Circle(p, kCentre, 36.0f)) + kHalf;
                n.dashes = false;
            } else if (shape.bend) {
                n = NearestOnBend(p, shape.bendFrom, shape.bendTo);
            } else {
                n = NearestOnArms(p, shape.arms);
            }
            const float rough = n.distance - kHalf;
            if (rough > kShoulder + kWobble + 1) continue;

            const std::array<float, kChannels> ch = noise.At(x, y, shape.arms);
            const float d = rough + kWobble * 2 * (ch[wobble] - 0.5f);
            const float grain = ch[mottle];

            // Verge: dusty, patchy, fading into the grass.
            const float vergeA = d > 0 ? (1 - SmoothStep(0, kShoulder, d)) * (0.35f + 0.4f * grain) : 0.75f;
            Rgba8 out = WithAlpha(Scale(kVerge, 0.9f + 0.2f * grain), vergeA);

            const float cov = Coverage(d);
            if (cov > 0) {
                const float patch = ch[patches];
                Rgba8 c = Scale(kAsphalt, 0.9f + 0.2f * grain);
                c = Mix(c, Scale(kAsphaltFaded, 0.94f + 0.12f * grain), 0.65f * SmoothStep(0.56f, 0.72f, patch));
                // Crumbling edge: lighter gravel where the asphalt breaks up.
                c = Mix(c, kCrumble, 0.55f * SmoothStep(-4.5f, 0, d) * (0.5f + grain));
                if (n.dashes) {
                    const float phase = std::fmod(n.along + 1000 * n.dashPeriod + 6.5f, n.dashPeriod);
                    const float along = std::min(phase, 13.0f - phase);   // inside the dash when > 0
                    const float line = Coverage(n.distance - 1.4f) * Clamp01(along + 0.5f);
                    const float paint = line * 0.6f * SmoothStep(0.22f, 0.5f, ch[wear]);
                    c = Mix(c, kLinePaint, paint);
                }
                out = Mix(out, c, cov);
                out.a = ToByte(std::max(float(out.a), 255 * cov));
            }
            if (out.a == 0) continue;
            img.Set(x, y, WithAlpha(out, hexCov));
        }
    return img;
}
}

Image RoadArt::Tile(int entry)
{
    const auto noise = std::make_unique<RoadNoise>();
    return PaintTile(*noise, entry);
}

std::vector<Image> RoadArt::AllTiles()
{
    const auto noise = std::make_unique<RoadNoise>();
    std::vector<Image> tiles;
    tiles.reserve(RoadTiles::kTileCount);
    for (int k = 0; k < RoadTiles::kTileCount; ++k) tiles.push_back(PaintTile(*noise, k));
    return tiles;
}

Image RoadArt::Crack(int variant)
{
    variant = ((variant % kCrackVariants) + kCrackVariants) % kCrackVariants;
    const auto seed = static_cast<std::uint32_t>(907 + variant * 131);
    Image img(kW, kH);
    const Frame f{kCentre};
    // Variant 0 is one long fissure, 1 forks into a Y, 2 is a pothole with cracks around it.
    // Each walk steers toward its goal, wandering up to 28 degrees either way a step.
    struct Walk { P at; P goal; int steps; float width; };
    std::vector<Walk> walks;
    const float heading = HashRange(0, 0, seed, 0, 360);
    // Walk points stay this far in, so a crack's width and lip stay within kCrackRadius.
    const float reach = kCrackRadius - 2.5f;
    if (variant == 2) {
        const P hole{1.5f, 1.0f};
        Fill(img, f, Box{{-8, -8}, {8, 8}}, WithAlpha(kCrumble, 0.7f), [&](P q) { return Ellipse(q, hole, 5.8f, 4.6f, 20); });
        Fill(img, f, Box{{-8, -8}, {8, 8}}, WithAlpha(kCrackDark, 0.92f), [&](P q) { return Ellipse(q, hole + P{0.4f, -0.5f}, 4.2f, 3.2f, 20); });
        for (int i = 0; i < 4; ++i) {
            const float h = heading + i * 90 + HashRange(i, 1, seed, -20, 20);
            walks.push_back({hole + FromAngle(h, 4.5f), FromAngle(h, reach), 3, 0.9f});
        }
    } else {
        walks.push_back({FromAngle(heading, reach), FromAngle(heading + 180, reach), 9, 1.2f});
    }
    for (std::size_t w = 0; w < walks.size(); ++w) {
        Walk walk = walks[w];
        for (int s = 0; s < walk.steps; ++s) {
            const auto iw = static_cast<std::uint32_t>(w), is = static_cast<std::uint32_t>(s);
            const P toGoal = walk.goal - walk.at;
            if (Len(toGoal) < 1.5f) break;
            const float stepHeading = std::atan2(toGoal.y, toGoal.x) * 180 / std::numbers::pi_v<float> + HashRange(iw, is, seed, -28, 28);
            const float len = std::min(Len(toGoal), HashRange(iw, is, seed + 1, 2.8f, 4.2f));
            P next = walk.at + FromAngle(stepHeading, len);
            if (Len(next) > reach) break;   // stay on the paved disc every tile has
            const float wa = walk.width * (1 - 0.55f * s / walk.steps), wb = walk.width * (1 - 0.55f * (s + 1) / walk.steps);
            Box b;
            b.Add(walk.at), b.Add(next);
            // A light broken lip below the gap, then the dark gap itself.
            Fill(img, f, b, WithAlpha(kCrumble, 0.5f), [&](P q) { return Taper(q, walk.at + P{0, 0.9f}, next + P{0, 0.9f}, wa + 0.3f, wb + 0.3f); });
            Fill(img, f, b, WithAlpha(kCrackDark, 0.9f), [&](P q) { return Taper(q, walk.at, next, wa * 0.8f, wb * 0.8f); });
            const bool fork = variant == 1 ? s == 3 : (variant == 0 && Hash(is, 5, seed) % 4 == 0);
            if (w == 0 && fork && walks.size() < 4)
            {
                const float away = std::atan2(next.y, next.x) * 180 / std::numbers::pi_v<float>;
                const float side = Hash(is, 6, seed) % 2 ? 55.0f : -55.0f;
                walks.push_back({next, FromAngle(away + side, reach), variant == 1 ? 4 : 2, wb * 0.85f});
            }
            walk.at = next;
        }
    }
    return img;
}

RoadSprites RoadArt::RegisterAll(SpriteAtlas& atlas)
{
    RoadSprites s;
    std::unique_ptr<RoadNoise> noise;   // built only when some tile still needs painting
    for (int k = 0; k < RoadTiles::kTileCount; ++k)
        s.tiles[k] = FindOrAdd(atlas, "road_" + std::to_string(k), [&] {
            if (!noise) noise = std::make_unique<RoadNoise>();
            return PaintTile(*noise, k);
        }, ArtGenerator::kPixelsPerUnit);
    for (int v = 0; v < kCrackVariants; ++v)
        s.cracks[v] = FindOrAdd(atlas, "crack_" + std::to_string(v), [v] { return Crack(v); }, ArtGenerator::kPixelsPerUnit);
    return s;
}
