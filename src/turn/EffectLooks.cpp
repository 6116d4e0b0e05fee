// EffectArt
//   SoftDot, Ring, Bolt, MarkerHex, MarkerTarget   pictures from signed distances
//   RegisterAll   the atlas names and each picture's world size
//   WireInto      effect templates and marker sprites of the generator

#include "turn/EffectArt.h"

#include "platform/ArtGenerator.h"
#include "platform/SpriteAtlas.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct P {
    float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
float Len(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Signed distance to a pointy-top hexagon of inradius `r` (negative inside).
float PointyHex(P p, P centre, float r)
{
    const P d = p - centre;
    constexpr float c = 0.5f, s = 0.8660254f;
    const float a = std::fabs(d.x);
    const float b = std::fabs(c * d.x + s * d.y);
    const float e = std::fabs(-c * d.x + s * d.y);
    return std::max({a, b, e}) - r;
}

// Distance from p to the segment a-b.
float Segment(P p, P a, P b)
{
    const P pa = p - a, ba = b - a;
    const float h = Clamp01((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y));
    return Len(P{pa.x - ba.x * h, pa.y - ba.y * h});
}

// Paints white with the alpha `alphaAt(pixel centre)`.
template <typename Alpha>
Image PaintWhite(int w, int h, Alpha alphaAt)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = alphaAt(P{x + 0.5f, y + 0.5f});
            if (a > 0.0f) img.Set(x, y, {255, 255, 255, ToByte(a)});
        }
    return img;
}

template <typename Paint>
SpriteId FindOrAdd(SpriteAtlas& atlas, const std::string& name, float pixelsPerUnit, Paint paint)
{
    const SpriteId id = atlas.Find(name);
    return id != kNoSprite ? id : atlas.Add(name, paint(), pixelsPerUnit);
}

constexpr float kSoftDotUnits = 14.0f;
constexpr float kRingUnits = 40.0f;
constexpr float kBoltUnits = 130.0f;
constexpr float kCellUnits = 100.0f;   // a cell's width across its flat sides
constexpr int kHexW = ArtGenerator::kHexWidth;
constexpr int kHexH = ArtGenerator::kHexHeight;

}  // namespace

Image EffectArt::SoftDot() { return ArtGenerator::SoftParticle(); }

Image EffectArt::Ring()
{
    constexpr int size = 64;
    return PaintWhite(size, size, [](P p) {
        const float d = std::fabs(Len(p - P{32, 32}) - 26.0f);
        return 1.0f - Clamp01((d - 2.0f) / 3.0f);
    });
}

Image EffectArt::Bolt()
{
    // A jagged line from the top down to the foot, with a soft glow around it.
    constexpr P points[] = {{18, 2}, {11, 30}, {20, 44}, {9, 74}, {19, 88}, {13, 112}, {16, 126}};
    return PaintWhite(32, 128, [&points](P p) {
        float d = 1e9f;
        for (std::size_t i = 0; i + 1 < std::size(points); ++i) d = std::min(d, Segment(p, points[i], points[i + 1]));
        const float core = 1.0f - Clamp01(d - 1.2f);
        const float glow = 0.45f * (1.0f - Clamp01(d / 7.0f));
        return std::max(core, glow);
    });
}

Image EffectArt::MarkerHex()
{
    const P centre{kHexW * 0.5f, kHexH * 0.5f};
    const float inradius = kHexW * 0.5f - 6.0f;
    return PaintWhite(kHexW, kHexH, [=](P p) {
        const float d = PointyHex(p, centre, inradius);
        if (d > 2.5f) return 0.0f;
        const float rim = 1.0f - Clamp01((std::fabs(d) - 2.5f) / 1.5f);
        const float fill = d < 0 ? 0.22f : 0.0f;
        return std::max(rim * 0.95f, fill);
    });
}

Image EffectArt::MarkerTarget()
{
    Image img = MarkerHex();
    const P centre{kHexW * 0.5f, kHexH * 0.5f};
    for (int y = 0; y < kHexH; ++y)
        for (int x = 0; x < kHexW; ++x) {
            const float d = std::fabs(Len(P{x + 0.5f, y + 0.5f} - centre) - 14.0f);
            const float a = 1.0f - Clamp01((d - 2.0f) / 1.5f);
            if (a > 0.0f) img.Blend(x, y, {255, 255, 255, ToByte(a)});
        }
    return img;
}

EffectArtSprites EffectArt::RegisterAll(SpriteAtlas& atlas)
{
    EffectArtSprites s;
    s.effects.soft = FindOrAdd(atlas, "effectSoftDot", 32.0f / kSoftDotUnits, SoftDot);
    s.effects.ring = FindOrAdd(atlas, "effectRing", 64.0f / kRingUnits, Ring);
    s.effects.bolt = FindOrAdd(atlas, "effectBolt", 128.0f / kBoltUnits, Bolt);
    s.markerHex = FindOrAdd(atlas, "effectMarkerHex", kHexW / kCellUnits, MarkerHex);
    s.markerTarget = FindOrAdd(atlas, "effectMarkerTarget", kHexW / kCellUnits, MarkerTarget);
    return s;
}

void EffectArt::WireInto(MapGenerator& generator, const EffectArtSprites& sprites)
{
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        EffectTemplate* look = generator.EffectTemplateOf(kind);
        if (look) *look = DefaultEffectLook(kind, sprites.effects);
    }
    generator.possiblePointsSprites = {sprites.markerHex, sprites.markerTarget};
}
