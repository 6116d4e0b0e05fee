// HudArt
//   shapes     signed distances in pixels (negative inside), one pixel of anti-aliasing
//   Portrait   background, torso, neck, long hair behind, head, hair or cap, beard, face
//   Icon       firearms by length class, melee weapons by head kind, 100-106 one by one
//   MarkImage  light shapes the cards tint
//   Register*  art-set names first, painted pictures otherwise
#include "interface/HudArt.h"

#include "platform/SpriteAtlas.h"
#include "startup/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>

namespace {

struct P {
    float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
float Len(P a) { return std::sqrt(Dot(a, a)); }
float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }
Rgba8 Shade(Rgba8 c, float f) { return {ToByte(c.r * f), ToByte(c.g * f), ToByte(c.b * f), c.a}; }
Rgba8 WithAlpha(Rgba8 c, float a01) { return {c.r, c.g, c.b, ToByte(c.a * a01)}; }

std::uint32_t Hash(std::uint32_t x, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8DA6B343u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float Circle(P p, P c, float r) { return Len(p - c) - r; }
float Ellipse(P p, P c, float rx, float ry)
{
    const P q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    return (Len(q) - 1) * std::min(rx, ry);
}
float Capsule(P p, P a, P b, float r)
{
    const P pa = p - a, ba = b - a;
    const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
    return Len({pa.x - ba.x * h, pa.y - ba.y * h}) - r;
}
float RoundBox(P p, P c, P half, float r)
{
    const P q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
    const P outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float ConvexPolygon(P p, std::span<const P> v)
{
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
        const float l = Len(n);
        n = {n.x / l, n.y / l};
        d = std::max(d, Dot(p - a, n));
    }
    return d;
}

template <typename Sdf> void Fill(Image& img, Rgba8 color, Sdf sdf)
{
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const float cov = Clamp01(0.5f - sdf(P{x + 0.5f, y + 0.5f}));
            if (cov > 0) img.Blend(x, y, WithAlpha(color, cov));
        }
}

constexpr Rgba8 kRim{24, 22, 20, 255};
// A shape with a dark rim around it, so it reads on any background.
template <typename Sdf> void FillRimmed(Image& img, Rgba8 color, Sdf sdf, float rim = 1.5f)
{
    Fill(img, kRim, [&](P p) { return sdf(p) - rim; });
    Fill(img, color, sdf);
}

// --- Portrait palette ---
constexpr Rgba8 kSkins[] = {{236, 196, 160, 255}, {214, 168, 128, 255}, {176, 124, 86, 255}, {126, 86, 58, 255}, {92, 62, 44, 255}};
constexpr Rgba8 kHairs[] = {{40, 30, 24, 255}, {88, 60, 36, 255}, {150, 104, 58, 255}, {196, 160, 96, 255}, {120, 118, 112, 255}, {140, 54, 30, 255}};
constexpr Rgba8 kClothes[] = {{82, 92, 60, 255}, {98, 70, 52, 255}, {60, 72, 92, 255}, {110, 102, 84, 255}, {120, 50, 44, 255}, {64, 64, 60, 255}};
constexpr Rgba8 kBackdrops[] = {{58, 64, 54, 255}, {70, 62, 52, 255}, {52, 60, 68, 255}, {66, 58, 62, 255}};
constexpr Rgba8 kEyes{30, 26, 24, 255};
constexpr Rgba8 kMouth{120, 60, 54, 255};

template <std::size_t N> Rgba8 Pick(const Rgba8 (&palette)[N], std::uint32_t h) { return palette[h % N]; }

// --- Icon palette ---
constexpr Rgba8 kMetal{92, 96, 102, 255};
constexpr Rgba8 kDarkMetal{58, 60, 66, 255};
constexpr Rgba8 kWood{132, 90, 54, 255};
constexpr Rgba8 kBlade{196, 200, 206, 255};
constexpr Rgba8 kBrass{200, 164, 80, 255};
constexpr Rgba8 kLight{236, 236, 232, 255};

void PaintFirearm(Image& img, int index)
{
    // Longer classes up the id range: handguns, machine pistols, rifles, shotguns, heavy.
    const float length = 26.0f + 2.0f * static_cast<float>(std::clamp(index, 0, 9));
    const float left = 24.0f - length * 0.5f;
    const float right = left + length;
    const float bodyEnd = left + length * 0.55f;
    const bool hasStock = index >= 4;
    auto gun = [&](P p) {
        float d = RoundBox(p, {(left + bodyEnd) * 0.5f, 22.0f}, {(bodyEnd - left) * 0.5f, 4.5f}, 1.5f);
        d = std::min(d, Capsule(p, {bodyEnd, 21.0f}, {right, 21.0f}, index >= 7 ? 2.6f : 1.8f));
        const P grip[] = {{left + 3.0f, 25.0f}, {left + 9.0f, 25.0f}, {left + 7.0f, 35.0f}, {left + 1.0f, 35.0f}};
        d = std::min(d, ConvexPolygon(p, grip));
        if (hasStock) {
            const P stock[] = {{left - 6.0f, 20.0f}, {left + 1.0f, 19.0f}, {left + 1.0f, 27.0f}, {left - 6.0f, 31.0f}};
            d = std::min(d, ConvexPolygon(p, stock));
        }
        if (index == 2 || index == 3) d = std::min(d, RoundBox(p, {bodyEnd - 4.0f, 31.0f}, {2.0f, 6.0f}, 1.0f));   // magazine
        return d;
    };
    FillRimmed(img, kDarkMetal, gun);
    Fill(img, kMetal, [&](P p) { return RoundBox(p, {(left + bodyEnd) * 0.5f, 20.5f}, {(bodyEnd - left) * 0.5f - 1.5f, 1.5f}, 1.0f); });
    if (hasStock)
        Fill(img, kWood, [&](P p) {
            const P stock[] = {{left - 5.0f, 21.0f}, {left, 20.5f}, {left, 26.0f}, {left - 5.0f, 29.0f}};
            return ConvexPolygon(p, stock);
        });
}

void PaintMelee(Image& img, int index)
{
    const P handleLow{10.0f, 40.0f};
    const P handleTop{23.0f, 27.0f};
    const int kind = std::clamp(index, 0, 14) % 4;   // blade, club, axe, tool
    FillRimmed(img, kWood, [&](P p) { return Capsule(p, handleLow, handleTop, 2.6f); });
    switch (kind) {
    case 0:   // a blade to the upper right
        FillRimmed(img, kBlade, [&](P p) {
            const P blade[] = {{21.0f, 25.0f}, {25.0f, 29.0f}, {43.0f, 7.0f}, {40.0f, 5.0f}};
            return ConvexPolygon(p, blade);
        });
        Fill(img, kDarkMetal, [&](P p) { return Capsule(p, {18.0f, 24.0f}, {26.0f, 32.0f}, 1.6f); });
        break;
    case 1:   // a club thickening to its end
        FillRimmed(img, kWood, [&](P p) { return std::min(Capsule(p, handleTop, {40.0f, 10.0f}, 4.5f), Circle(p, {40.0f, 10.0f}, 5.5f)); });
        break;
    case 2:   // an axe head
        FillRimmed(img, kWood, [&](P p) { return Capsule(p, handleTop, {36.0f, 14.0f}, 2.4f); });
        FillRimmed(img, kBlade, [&](P p) {
            const P head[] = {{30.0f, 12.0f}, {36.0f, 6.0f}, {44.0f, 16.0f}, {38.0f, 22.0f}};
            return ConvexPolygon(p, head);
        });
        break;
    default:   // a metal tool: bar with a jaw
        FillRimmed(img, kMetal, [&](P p) { return std::min(Capsule(p, handleTop, {38.0f, 12.0f}, 2.8f), Circle(p, {39.0f, 11.0f}, 6.0f)); });
        Fill(img, Rgba8{0, 0, 0, 0}, [&](P p) { return Circle(p, {42.0f, 8.0f}, 3.0f); });
        break;
    }
}

void PaintSpecial(Image& img, int itemID)
{
    switch (itemID) {
    case 100:   // rounds
        for (float x : {15.0f, 24.0f, 33.0f}) {
            FillRimmed(img, kBrass, [&](P p) { return RoundBox(p, {x, 30.0f}, {3.5f, 9.0f}, 1.0f); });
            FillRimmed(img, kMetal, [&](P p) { return Ellipse(p, {x, 19.0f}, 3.5f, 6.0f); });
        }
        break;
    case 101:   // grenade rounds
        for (float x : {17.0f, 31.0f}) {
            FillRimmed(img, kBrass, [&](P p) { return RoundBox(p, {x, 31.0f}, {5.5f, 8.0f}, 1.5f); });
            FillRimmed(img, Rgba8{92, 110, 62, 255}, [&](P p) { return Ellipse(p, {x, 19.0f}, 5.5f, 7.0f); });
        }
        break;
    case 102:   // grenade
        FillRimmed(img, Rgba8{82, 104, 56, 255}, [](P p) { return Ellipse(p, {24.0f, 28.0f}, 11.0f, 13.0f); });
        FillRimmed(img, kMetal, [](P p) { return std::min(RoundBox(p, {24.0f, 13.0f}, {5.0f, 3.0f}, 1.0f), Capsule(p, {28.0f, 12.0f}, {36.0f, 22.0f}, 1.5f)); });
        Fill(img, Rgba8{60, 78, 40, 255}, [](P p) { return std::min(Capsule(p, {14.0f, 28.0f}, {34.0f, 28.0f}, 0.8f), Capsule(p, {24.0f, 16.0f}, {24.0f, 40.0f}, 0.8f)); });
        break;
    case 103:   // molotov: bottle, rag and flame
        FillRimmed(img, Rgba8{70, 120, 84, 255}, [](P p) { return std::min(RoundBox(p, {24.0f, 33.0f}, {8.0f, 10.0f}, 3.0f), RoundBox(p, {24.0f, 18.0f}, {3.0f, 6.0f}, 1.0f)); });
        Fill(img, Rgba8{232, 120, 40, 255}, [](P p) { return Ellipse(p, {24.0f, 8.0f}, 4.5f, 7.0f); });
        Fill(img, Rgba8{252, 214, 90, 255}, [](P p) { return Ellipse(p, {24.0f, 9.5f}, 2.2f, 4.0f); });
        break;
    case 104:   // proximity mine
        FillRimmed(img, kDarkMetal, [](P p) { return Ellipse(p, {24.0f, 30.0f}, 17.0f, 9.0f); });
        Fill(img, kMetal, [](P p) { return Ellipse(p, {24.0f, 27.0f}, 12.0f, 5.0f); });
        Fill(img, Rgba8{220, 40, 30, 255}, [](P p) { return Circle(p, {24.0f, 26.0f}, 2.5f); });
        break;
    case 105:   // booby trap: a box with a trip wire
        FillRimmed(img, kWood, [](P p) { return RoundBox(p, {20.0f, 30.0f}, {10.0f, 8.0f}, 1.5f); });
        Fill(img, kLight, [](P p) { return Capsule(p, {30.0f, 26.0f}, {44.0f, 36.0f}, 0.8f); });
        Fill(img, Rgba8{220, 40, 30, 255}, [](P p) { return Circle(p, {20.0f, 30.0f}, 2.5f); });
        break;
    case 106:   // jerry can
        FillRimmed(img, Rgba8{176, 44, 36, 255}, [](P p) { return RoundBox(p, {24.0f, 28.0f}, {12.0f, 14.0f}, 3.0f); });
        Fill(img, Rgba8{0, 0, 0, 0}, [](P p) { return RoundBox(p, {20.0f, 17.0f}, {5.0f, 2.0f}, 1.0f); });
        FillRimmed(img, kDarkMetal, [](P p) { return RoundBox(p, {32.0f, 12.0f}, {3.0f, 3.0f}, 1.0f); });
        Fill(img, Rgba8{140, 34, 28, 255}, [](P p) { return std::min(Capsule(p, {16.0f, 24.0f}, {32.0f, 38.0f}, 1.2f), Capsule(p, {32.0f, 24.0f}, {16.0f, 38.0f}, 1.2f)); });
        break;
    default:
        break;
    }
}

constexpr float Pi = std::numbers::pi_v<float>;

template <typename Paint> SpriteId FindOrAdd(SpriteAtlas& atlas, const std::string& name, Paint paint)
{
    const SpriteId id = atlas.Find(name);
    return id != kNoSprite ? id : atlas.Add(name, paint());
}

}  // namespace

Image HudArt::Portrait(int survivorId)
{
    const int id = ((survivorId % kSurvivorIds) + kSurvivorIds) % kSurvivorIds;
    const bool female = id >= 20;
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(id), 0x5EED);
    const Rgba8 skin = Pick(kSkins, h);
    const Rgba8 hair = Pick(kHairs, h >> 4);
    const Rgba8 cloth = Pick(kClothes, h >> 8);
    const Rgba8 backdrop = Pick(kBackdrops, h >> 12);
    const int style = static_cast<int>((h >> 16) % 4);
    constexpr int s = kPortraitSize;
    Image img(s, s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) img.Set(x, y, Shade(backdrop, 1.15f - 0.45f * static_cast<float>(y) / s));

    if (female) FillRimmed(img, hair, [](P p) { return RoundBox(p, {32.0f, 38.0f}, {16.5f, 20.0f}, 12.0f); });
    FillRimmed(img, cloth, [](P p) { return RoundBox(p, {32.0f, 68.0f}, {25.0f, 17.0f}, 11.0f); });
    Fill(img, Shade(cloth, 0.75f), [](P p) { return Ellipse(p, {32.0f, 52.0f}, 8.0f, 4.0f); });
    FillRimmed(img, Shade(skin, 0.88f), [](P p) { return RoundBox(p, {32.0f, 47.0f}, {5.0f, 6.0f}, 2.0f); });
    FillRimmed(img, skin, [](P p) { return Ellipse(p, {32.0f, 30.0f}, 12.0f, 14.5f); });
    // Ears.
    for (float x : {20.0f, 44.0f}) Fill(img, Shade(skin, 0.9f), [x](P p) { return Ellipse(p, {x, 31.0f}, 2.2f, 3.5f); });

    if (female) {
        FillRimmed(img, hair, [](P p) { return std::max(Ellipse(p, {32.0f, 22.0f}, 14.0f, 10.5f), p.y - 24.0f); }, 1.0f);
        if (style % 2 == 0) Fill(img, hair, [](P p) { return Ellipse(p, {26.0f, 22.0f}, 7.0f, 4.5f); });
    } else if (style == 0 || style == 3) {
        FillRimmed(img, hair, [](P p) { return std::max(Ellipse(p, {32.0f, 21.0f}, 13.0f, 9.5f), p.y - 22.0f); }, 1.0f);
    } else if (style == 2) {   // a cap
        FillRimmed(img, Shade(cloth, 1.2f), [](P p) { return std::max(Ellipse(p, {32.0f, 20.0f}, 13.5f, 10.0f), p.y - 20.0f); }, 1.0f);
        Fill(img, Shade(cloth, 0.9f), [](P p) { return RoundBox(p, {36.0f, 20.0f}, {13.0f, 1.8f}, 1.0f); });
    }
    if (!female && style >= 2)   // a beard
        Fill(img, Shade(hair, 0.95f), [](P p) { return std::max(Ellipse(p, {32.0f, 36.0f}, 11.0f, 9.0f), 34.0f - p.y); });

    for (float x : {27.0f, 37.0f}) {
        Fill(img, kEyes, [x](P p) { return Circle(p, {x, 30.0f}, 1.6f); });
        Fill(img, Shade(hair, 0.8f), [x](P p) { return Capsule(p, {x - 2.5f, 26.0f}, {x + 2.5f, 25.6f}, 0.7f); });
    }
    Fill(img, Shade(skin, 0.78f), [](P p) { return Capsule(p, {32.0f, 31.0f}, {31.0f, 35.0f}, 0.9f); });
    Fill(img, female ? Rgba8{160, 70, 70, 255} : kMouth, [](P p) { return Capsule(p, {29.0f, 39.0f}, {35.0f, 39.0f}, 0.9f); });
    return img;
}

bool HudArt::PaintsItem(int itemID)
{
    return (itemID >= 100 && itemID <= 106) || (itemID >= 200 && itemID <= 209) || (itemID >= 300 && itemID <= 314);
}

Image HudArt::Icon(int itemID)
{
    Image img(kIconSize, kIconSize);
    if (itemID >= 200 && itemID <= 209)
        PaintFirearm(img, itemID - 200);
    else if (itemID >= 300 && itemID <= 314)
        PaintMelee(img, itemID - 300);
    else if (itemID >= 100 && itemID <= 106)
        PaintSpecial(img, itemID);
    else
        FillRimmed(img, kMetal, [](P p) { return RoundBox(p, {24.0f, 24.0f}, {14.0f, 14.0f}, 4.0f); });
    return img;
}

Image HudArt::MarkImage(Mark mark)
{
    constexpr int s = kMarkSize;
    Image img(s, s);
    const P c{s * 0.5f, s * 0.5f};
    switch (mark) {
    case Mark::health:
        FillRimmed(img, kLight, [](P p) {
            const P tip[] = {{5.0f, 14.0f}, {27.0f, 14.0f}, {16.0f, 27.0f}};
            return std::min({Circle(p, {10.5f, 11.5f}, 6.0f), Circle(p, {21.5f, 11.5f}, 6.0f), ConvexPolygon(p, tip)});
        });
        break;
    case Mark::radiation:
        FillRimmed(img, kLight, [c](P p) {
            float d = Circle(p, c, 2.8f);
            const float r = Len(p - c);
            const float angle = std::atan2(p.y - c.y, p.x - c.x);
            // Three blades 60 degrees wide between radii 5 and 13.
            const float sector = std::fmod(angle + 2 * Pi + Pi / 2, 2 * Pi / 3) - Pi / 3;
            const float blade = std::max({5.0f - r, r - 13.0f, (std::fabs(sector) - Pi / 6) * r});
            return std::min(d, blade);
        });
        break;
    case Mark::hunger:   // a tin can
        FillRimmed(img, kLight, [](P p) { return RoundBox(p, {16.0f, 17.0f}, {9.0f, 10.0f}, 2.5f); });
        Fill(img, Rgba8{150, 150, 146, 255}, [](P p) { return RoundBox(p, {16.0f, 17.0f}, {9.0f, 3.0f}, 0.5f); });
        break;
    case Mark::vip:
        FillRimmed(img, kLight, [c](P p) {
            float d = 1e9f;
            for (int i = 0; i < 5; ++i) {
                const float a = -Pi / 2 + i * 2 * Pi / 5;
                const float l = a - Pi / 5, r = a + Pi / 5;
                const P arm[] = {{c.x + 13.0f * std::cos(a), c.y + 13.0f * std::sin(a)},
                                 {c.x + 5.0f * std::cos(r), c.y + 5.0f * std::sin(r)},
                                 {c.x, c.y},
                                 {c.x + 5.0f * std::cos(l), c.y + 5.0f * std::sin(l)}};
                d = std::min(d, ConvexPolygon(p, arm));
            }
            return d;
        });
        break;
    case Mark::levelUp:
        FillRimmed(img, kLight, [](P p) {
            const P head[] = {{16.0f, 3.0f}, {28.0f, 16.0f}, {4.0f, 16.0f}};
            return std::min(ConvexPolygon(p, head), RoundBox(p, {16.0f, 22.0f}, {5.0f, 8.0f}, 1.0f));
        });
        break;
    case Mark::attackSignal:
        FillRimmed(img, kLight, [c](P p) {
            float d = std::fabs(Circle(p, c, 10.0f)) - 1.8f;
            d = std::min({d, Capsule(p, {16.0f, 1.5f}, {16.0f, 9.0f}, 1.6f), Capsule(p, {16.0f, 23.0f}, {16.0f, 30.5f}, 1.6f),
                          Capsule(p, {1.5f, 16.0f}, {9.0f, 16.0f}, 1.6f), Capsule(p, {23.0f, 16.0f}, {30.5f, 16.0f}, 1.6f),
                          Circle(p, c, 2.2f)});
            return d;
        });
        break;
    case Mark::healing:
        FillRimmed(img, kLight, [c](P p) { return std::min(RoundBox(p, c, {4.5f, 12.0f}, 1.5f), RoundBox(p, c, {12.0f, 4.5f}, 1.5f)); });
        break;
    case Mark::swap:
        FillRimmed(img, kLight, [](P p) {
            const P upper[] = {{20.0f, 4.0f}, {28.0f, 10.0f}, {20.0f, 16.0f}};
            const P lower[] = {{12.0f, 16.0f}, {4.0f, 22.0f}, {12.0f, 28.0f}};
            return std::min({Capsule(p, {5.0f, 10.0f}, {21.0f, 10.0f}, 2.0f), ConvexPolygon(p, upper),
                             Capsule(p, {11.0f, 22.0f}, {27.0f, 22.0f}, 2.0f), ConvexPolygon(p, lower)});
        });
        break;
    }
    return img;
}

std::vector<SpriteId> HudArt::RegisterPortraits(SpriteAtlas& atlas)
{
    std::vector<SpriteId> portraits;
    for (int id = 0; id < kSurvivorIds; ++id) {
        const SpriteId fromArt = atlas.Find("portrait_" + std::to_string(id));
        portraits.push_back(fromArt != kNoSprite ? fromArt
                                                 : FindOrAdd(atlas, "hudPortrait" + std::to_string(id), [id] { return Portrait(id); }));
    }
    return portraits;
}

SpriteId HudArt::RegisterIcon(SpriteAtlas& atlas, int itemID)
{
    const SpriteId fromArt = atlas.Find("item_" + std::to_string(itemID));
    if (fromArt != kNoSprite) return fromArt;
    if (!PaintsItem(itemID)) return kNoSprite;
    return FindOrAdd(atlas, "hudItem" + std::to_string(itemID), [itemID] { return Icon(itemID); });
}

HudIcons HudArt::RegisterMarks(SpriteAtlas& atlas)
{
    auto add = [&atlas](const char* name, Mark mark) { return FindOrAdd(atlas, name, [mark] { return MarkImage(mark); }); };
    HudIcons icons;
    icons.health = add("hudMarkHealth", Mark::health);
    icons.radiation = add("hudMarkRadiation", Mark::radiation);
    icons.hunger = add("hudMarkHunger", Mark::hunger);
    icons.vip = add("hudMarkVip", Mark::vip);
    icons.levelUp = add("hudMarkLevelUp", Mark::levelUp);
    icons.attackSignal = add("hudMarkAttack", Mark::attackSignal);
    icons.healing = add("hudMarkHealing", Mark::healing);
    icons.swap = add("hudMarkSwap", Mark::swap);
    return icons;
}

void HudArt::WireInto(GameManager& manager, SpriteAtlas& atlas)
{
    const std::vector<SpriteId> portraits = RegisterPortraits(atlas);
    manager.malePortraits.assign(portraits.begin(), portraits.begin() + 20);
    manager.femalePortraits.assign(portraits.begin() + 20, portraits.end());
    auto range = [&atlas](std::vector<SpriteId>& out, std::initializer_list<int> ids) {
        out.clear();
        for (int id : ids) out.push_back(RegisterIcon(atlas, id));
    };
    auto span = [&atlas](std::vector<SpriteId>& out, int first, int last) {
        out.clear();
        for (int id = first; id <= last; ++id) out.push_back(RegisterIcon(atlas, id));
    };
    span(manager.resourcesSprites, 10, 14);
    range(manager.questItemsSprites, {15, 17, 16, 18, 19});   // the table's element order
    span(manager.schematicsSprites, 20, 34);
    span(manager.schematicsLabSprites, 50, 54);
    span(manager.schematicsModsSprites, 60, 66);
    span(manager.modsSprites, 80, 86);
    range(manager.ammuSprites, {100, 101, 104, 105, 106});
    // Element 2 is the brute's rock, thrown on the map only.
    range(manager.throwableWeaponSprites, {102, 103});
    manager.throwableWeaponSprites.push_back(atlas.Find("item_rock"));
    span(manager.firearmSprites, 200, 209);
    span(manager.meleeSprites, 300, 314);
    span(manager.clothingSprites, 400, 412);
    span(manager.helmetsSprites, 500, 514);
    span(manager.acessoriesSprites, 600, 613);
    // The map's farms may already show food icons from these.
    if (manager.consumablesSprites.empty()) span(manager.consumablesSprites, 700, 714);
    span(manager.junkSprites, 800, 808);
    range(manager.ButtonThrowSprites, {102, 103});
    range(manager.ButtonPlaceSprites, {104, 105, 106});
    manager.hudIcons = RegisterMarks(atlas);
}
