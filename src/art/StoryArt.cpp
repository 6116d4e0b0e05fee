// StoryArt
//   RadioIcon      field radio: olive case, speaker grille, amber dial, antenna, signal
//   ScientistIcon  a wild-haired old scientist in a lab coat, goggles on the forehead
//   Tick, Arrow    light marks the panels tint
//   WireInto       registers them and hands them to the controller
#include "art/StoryArt.h"

#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameManager.h"

#include <algorithm>
#include <cmath>

namespace {

using ArtPaint::Capsule;
using ArtPaint::Circle;
using ArtPaint::ConvexPolygon;
using ArtPaint::Ellipse;
using ArtPaint::FillPixels;
using ArtPaint::Hex;
using ArtPaint::Len;
using ArtPaint::P;
using ArtPaint::RoundBox;

constexpr Rgba8 kLight{236, 236, 232, 255};
constexpr float kIconPixelsPerUnit = 128.0f;
constexpr float kMarkPixelsPerUnit = 32.0f;

// A shape with the art's dark rim around it, so it reads on any background.
template <typename Sdf> void FillRimmed(Image& img, Rgba8 color, Sdf sdf, float rim = 2.0f)
{
    FillPixels(img, ArtPaint::kRim, [&](P p) { return sdf(p) - rim; });
    FillPixels(img, color, sdf);
}

// A ring segment around `c` between radii r - w and r + w, within `halfDegrees` of `dir`.
float SignalArc(P p, P c, float r, float w, float dirDegrees, float halfDegrees)
{
    const P d = p - c;
    const float ring = std::abs(Len(d) - r) - w;
    const float a = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    float off = std::abs(a - dirDegrees);
    if (off > 180.0f) off = 360.0f - off;
    const float wedge = (off - halfDegrees) * Len(d) * 3.14159265f / 180.0f;
    return std::max(ring, wedge);
}

}  // namespace

Image StoryArt::RadioIcon()
{
    Image img(kIconSize, kIconSize);
    // Antenna first, so the case covers its foot.
    FillRimmed(img, Hex(0x8C8F86), [](P p) { return Capsule(p, {86, 58}, {104, 14}, 2.6f); });
    FillRimmed(img, Hex(0xD9573B), [](P p) { return Circle(p, {104, 14}, 5.0f); });
    for (int i = 0; i < 2; ++i) {
        const float r = 13.0f + i * 9.0f;
        FillRimmed(img, Hex(0xF2C14E), [r](P p) { return SignalArc(p, {104, 14}, r, 1.6f, -30.0f, 35.0f); }, 1.4f);
    }
    // The case with a carrying strap's lugs.
    FillRimmed(img, Hex(0x5E6B3A), [](P p) { return RoundBox(p, {64, 84}, {50, 30}, 8); });
    FillPixels(img, Hex(0x4C5730), [](P p) { return RoundBox(p, {64, 104}, {46, 8}, 4); });
    // Speaker grille: a dark disc with rows of holes.
    FillRimmed(img, Hex(0x2D3022), [](P p) { return Circle(p, {38, 84}, 19.0f); }, 1.5f);
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) {
            const P h{38.0f + x * 7.0f, 84.0f + y * 7.0f};
            if (Len(h - P{38, 84}) > 15.0f) continue;
            FillPixels(img, Hex(0x121410), [h](P p) { return Circle(p, h, 1.9f); });
        }
    // The tuning dial, lit amber, with its needle.
    FillRimmed(img, Hex(0xF2C14E), [](P p) { return RoundBox(p, {84, 72}, {20, 8}, 2); }, 1.5f);
    FillPixels(img, Hex(0xB5452E), [](P p) { return RoundBox(p, {80, 72}, {1.2f, 7}, 0.5f); });
    FillPixels(img, Hex(0x7A5A1C), [](P p) {
        float d = 1e9f;
        for (int i = 0; i < 6; ++i) d = std::min(d, RoundBox(p, {68.0f + i * 6.5f, 76.5f}, {0.6f, 2.5f}, 0.3f));
        return d;
    });
    // Two knobs.
    for (float x : {74.0f, 96.0f}) {
        FillRimmed(img, Hex(0x2D3022), [x](P p) { return Circle(p, {x, 95}, 6.5f); }, 1.5f);
        FillPixels(img, Hex(0xA8AA9E), [x](P p) { return Capsule(p, {x, 95}, {x, 90.5f}, 1.2f); });
    }
    return img;
}

Image StoryArt::ScientistIcon()
{
    Image img(kIconSize, kIconSize);
    // Lab coat shoulders and collar.
    FillRimmed(img, Hex(0xE4E4DC), [](P p) { return RoundBox(p, {64, 118}, {48, 26}, 16); });
    FillPixels(img, Hex(0x3E6D8C), [](P p) {
        const P v[] = {{54, 94}, {74, 94}, {64, 124}};
        return ConvexPolygon(p, v);
    });
    FillPixels(img, Hex(0xC9C9C0), [](P p) {
        const P l[] = {{44, 92}, {56, 94}, {62, 122}};
        const P r[] = {{84, 92}, {72, 94}, {66, 122}};
        return std::min(ConvexPolygon(p, l), ConvexPolygon(p, r));
    });
    // Wild white hair behind the head: a crown of puffs.
    FillRimmed(img, Hex(0xEDEDE6), [](P p) {
        float d = 1e9f;
        const P puffs[] = {{34, 52}, {38, 36}, {50, 26}, {64, 22}, {78, 26}, {90, 36}, {94, 52}, {30, 66}, {98, 66}};
        for (P c : puffs) d = std::min(d, Circle(p, c, 12.0f));
        return d;
    });
    // Head and ears.
    FillRimmed(img, Hex(0xE0B48E), [](P p) {
        return std::min({Ellipse(p, {64, 62}, 25, 30), Circle(p, {38, 64}, 6.0f), Circle(p, {90, 64}, 6.0f)});
    });
    // Goggles pushed up on the forehead: brass rims, green glass.
    FillRimmed(img, Hex(0x4A4238), [](P p) { return Capsule(p, {36, 44}, {92, 44}, 3.0f); }, 1.2f);
    for (float x : {53.0f, 75.0f}) {
        FillRimmed(img, Hex(0xC08A2E), [x](P p) { return Circle(p, {x, 44}, 9.0f); }, 1.4f);
        FillPixels(img, Hex(0x6FB7A0), [x](P p) { return Circle(p, {x, 44}, 5.5f); });
        FillPixels(img, Hex(0xD8F0E6), [x](P p) { return Circle(p, {x - 2.0f, 42.0f}, 1.6f); });
    }
    // Eyes, bushy brows, nose, moustache and a pleased mouth.
    for (float x : {54.0f, 74.0f}) {
        FillPixels(img, Hex(0x22201C), [x](P p) { return Circle(p, {x, 63}, 2.8f); });
        FillPixels(img, Hex(0xEDEDE6), [x](P p) { return Capsule(p, {x - 6, 56}, {x + 6, 55}, 2.4f); });
    }
    FillPixels(img, Hex(0xC8946E), [](P p) { return Ellipse(p, {64, 72}, 4, 6); });
    FillPixels(img, Hex(0xEDEDE6), [](P p) { return std::min(Capsule(p, {52, 80}, {63, 78}, 3.2f), Capsule(p, {65, 78}, {76, 80}, 3.2f)); });
    FillPixels(img, Hex(0x8A4A3A), [](P p) { return ArtPaint::Taper(p, {58, 85}, {70, 85}, 1.6f, 1.6f); });
    return img;
}

Image StoryArt::Tick()
{
    Image img(kMarkSize, kMarkSize);
    FillRimmed(img, kLight, [](P p) { return std::min(Capsule(p, {6, 17}, {13, 25}, 3.0f), Capsule(p, {13, 25}, {26, 7}, 3.0f)); }, 1.5f);
    return img;
}

Image StoryArt::Arrow()
{
    Image img(kMarkSize, kMarkSize);
    FillRimmed(img, kLight, [](P p) {
        const P v[] = {{9, 6}, {25, 16}, {9, 26}};
        return ConvexPolygon(p, v) - 1.0f;
    }, 1.5f);
    return img;
}

void StoryArt::WireInto(GameManager& manager, SpriteAtlas& atlas)
{
    using ArtPaint::FindOrAdd;
    manager.eventIcons[0] = FindOrAdd(atlas, "story_icon_radio", RadioIcon, kIconPixelsPerUnit);
    manager.eventIcons[1] = FindOrAdd(atlas, "story_icon_scientist", ScientistIcon, kIconPixelsPerUnit);
    manager.objectiveTickSprite = FindOrAdd(atlas, "story_tick", Tick, kMarkPixelsPerUnit);
    manager.objectivesArrowSprite = FindOrAdd(atlas, "story_arrow", Arrow, kMarkPixelsPerUnit);
}
