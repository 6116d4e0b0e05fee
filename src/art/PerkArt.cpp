// PerkArt
//   badges   circle (profession), shield (level-up), lobed blob (mutation), each rimmed
//   glyphs   nine light shapes; the second half of a family turns them and adds a dot
//   WireInto registers the three families and the fold arrow
#include "art/PerkArt.h"

#include "art/StoryArt.h"
#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using ArtPaint::Capsule;
using ArtPaint::Circle;
using ArtPaint::ConvexPolygon;
using ArtPaint::FillPixels;
using ArtPaint::Hex;
using ArtPaint::Len;
using ArtPaint::P;
using ArtPaint::RoundBox;

// Composes each perk icon from a family badge and a light glyph, both given as signed distances
// that are negative inside. Icon paints the badge, then asks Glyph for one of nine shapes and
// varies it for the upper half of the indices. WireInto runs Icon for every family and index
// through the atlas and stores the sprite ids in the GameManager's lists, where the position
// equals the index within the family. At 48 pixels per unit an icon is one unit wide.
constexpr float kPixelsPerUnit = 48.0f;
constexpr Rgba8 kGlyph{240, 236, 224, 255};

template <typename Sdf> void FillRimmed(Image& img, Rgba8 color, Sdf sdf, float rim = 1.6f)
{
    // The grown shape lies beneath the coloured one, so only a band of `rim` pixels stays dark.
    // Glyphs and dots pass thinner rims than the badges.
    FillPixels(img, ArtPaint::kRim, [&](P p) { return sdf(p) - rim; });
    FillPixels(img, color, sdf);
}

// Rotates the sample point about c instead of the shape, so any distance function can be drawn
// turned without changing it.
P Turn(P p, P c, float degrees) { return ArtPaint::Rotate(p - c, degrees) + c; }

// Glyph g (0-8) centred at c, about 28 pixels across.
float Glyph(int g, P p, P c)
{
    switch (g) {
    case 0: {   // star
        float d = 1e9f;
        // Five rounded spokes from the centre, the first pointing up. Length 11 plus radius 3
        // gives a reach of 14 pixels.
        for (int i = 0; i < 5; ++i) d = std::min(d, Capsule(p, c, c + ArtPaint::FromAngle(-90.0f + i * 72.0f, 11.0f), 3.0f));
        return d;
    }
    case 1: {   // cross
        return std::min(RoundBox(p, c, {3.5f, 11.0f}, 1.0f), RoundBox(p, c, {11.0f, 3.5f}, 1.0f));
    }
    case 2: {   // bolt
        const P a[] = {c + P{2, -13}, c + P{-7, 2}, c + P{0, 2}};
        // The first triangle turned half round the centre. The two overlap between rows -2 and 2,
        // which joins the bolt in the middle.
        const P b[] = {c + P{0, -2}, c + P{7, -2}, c + P{-2, 13}};
        return std::min(ConvexPolygon(p, a), ConvexPolygon(p, b));
    }
    case 3: {   // eye
        // The overlap of two circles shifted 9 pixels up and down makes a pointed lens about 21
        // pixels wide and 10 high.
        const float lens = std::max(Circle(p, c + P{0, 9}, 14.0f), Circle(p, c + P{0, -9}, 14.0f));
        // The negated circle cuts the pupil out of the lens, so the badge shows through. The rim
        // pass narrows the hole from 3.5 to 2.3 pixels, which rings it in dark.
        return std::max(lens, -Circle(p, c, 3.5f));
    }
    case 4: {   // heart
        const P tip[] = {c + P{-10.5f, 0}, c + P{10.5f, 0}, c + P{0, 12}};
        return std::min({Circle(p, c + P{-5.5f, -3}, 6.0f), Circle(p, c + P{5.5f, -3}, 6.0f), ConvexPolygon(p, tip)});
    }
    case 5: {   // gear
        // The absolute value turns a circle into a band: radius 7, 3 pixels to either side, so 4
        // to 10. The teeth, centred at 11, overlap its outer edge.
        const float ring = std::abs(Len(p - c) - 7.0f) - 3.0f;
        float teeth = 1e9f;
        for (int i = 0; i < 6; ++i) {
            const P dir = ArtPaint::FromAngle(i * 60.0f, 11.0f);
            teeth = std::min(teeth, Circle(p, c + dir, 3.0f));
        }
        return std::min(ring, teeth);
    }
    case 6: {   // leaf
        const float body = std::max(Circle(p, c + P{-6, -6}, 12.0f), Circle(p, c + P{6, 6}, 12.0f));
        return std::min(body, Capsule(p, c + P{-9, 9}, c + P{-3, 3}, 1.5f));
    }
    case 7: {   // drop
        const P top[] = {c + P{0, -13}, c + P{-7, 2}, c + P{7, 2}};
        return std::min(Circle(p, c + P{0, 4}, 7.5f), ConvexPolygon(p, top));
    }
    default: {  // crosshair
        const float ring = std::abs(Len(p - c) - 9.0f) - 1.8f;
        return std::min({ring, RoundBox(p, c, {1.6f, 13.0f}, 0.5f), RoundBox(p, c, {13.0f, 1.6f}, 0.5f)});
    }
    }
}

struct Badge {
    Rgba8 fill, shade;
};
// Indexed by the numeric value of Family, so the rows must keep the enum's order.
constexpr Badge kBadges[] = {
    {Hex(0x5F7186), Hex(0x46546A)},   // profession: steel blue
    {Hex(0xC58A2A), Hex(0x9A6820)},   // level-up: amber
    {Hex(0x5E9A45), Hex(0x457536)},   // mutation: sickly green
};

}  // namespace

Image PerkArt::Icon(Family family, int index)
{
    Image img(kIconSize, kIconSize);
    const P c{24.0f, 24.0f};
    const Badge& badge = kBadges[static_cast<int>(family)];
    switch (family) {
    case Family::profession:
        FillRimmed(img, badge.fill, [c](P p) { return Circle(p, c, 20.0f); });
        // A thin band between radius 15.5 and 17.5, just inside the disc's edge at 20.
        FillPixels(img, badge.shade, [c](P p) { return std::abs(Len(p - c) - 16.5f) - 1.0f; });
        break;
    case Family::levelUp:
        FillRimmed(img, badge.fill, [c](P p) {
            const P v[] = {c + P{-18, -18}, c + P{18, -18}, c + P{18, 2}, c + P{0, 21}, c + P{-18, 2}};
            return ConvexPolygon(p, v);
        });
        break;
    case Family::mutation:
        FillRimmed(img, badge.fill, [c](P p) {
            float d = Circle(p, c, 15.0f);
            // The lobes reach 20 pixels from the centre, 5 beyond the core circle.
            for (int i = 0; i < 5; ++i) d = std::min(d, Circle(p, c + ArtPaint::FromAngle(18.0f + i * 72.0f, 11.0f), 9.0f));
            return d;
        });
        break;
    }
    // Must come before the glyph is chosen: a negative index would give a negative remainder
    // below.
    if (index < 0 || index >= kPerFamily) return img;
    // Index 13, for example, gives glyph 4, the heart, in its second form.
    const int glyph = index % 9;
    const bool second = index >= 9;
    // The second nine turn their glyph and wear a dot, so all 18 read apart.
    const float turn = second ? 45.0f : 0.0f;
    FillRimmed(img, kGlyph, [=](P p) { return Glyph(glyph, Turn(p, c, turn), c); }, 1.2f);
    if (second) FillRimmed(img, badge.shade, [c](P p) { return Circle(p, c + P{13, -13}, 3.5f); }, 1.0f);
    return img;
}

void PerkArt::WireInto(GameManager& manager, SpriteAtlas& atlas)
{
    const struct {
        Family family;
        const char* prefix;
        std::vector<SpriteId> GameManager::*sprites;
    } families[] = {
        {Family::profession, "perk_profession_", &GameManager::professionSprites},
        {Family::levelUp, "perk_levelup_", &GameManager::perkSprites},
        {Family::mutation, "perk_mutation_", &GameManager::mutationPerkSprites},
    };
    for (const auto& f : families) {
        std::vector<SpriteId>& ids = manager.*f.sprites;
        // Emptied first, so a repeated call refills the list instead of appending another 18 ids
        // and shifting what the positions mean.
        ids.clear();
        // The painter lambda refers to i by reference, so it has to run within the FindOrAdd call
        // and must not be kept.
        for (int i = 0; i < kPerFamily; ++i)
            ids.push_back(ArtPaint::FindOrAdd(atlas, f.prefix + std::to_string(i), [&] { return Icon(f.family, i); }, kPixelsPerUnit));
    }
    manager.foldArrowSprite = ArtPaint::FindOrAdd(atlas, "story_arrow", StoryArt::Arrow, 32.0f);
}
