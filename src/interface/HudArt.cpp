// HudArt
//   shapes     signed distances in pixels (negative inside), one pixel of anti-aliasing
//   MarkImage  light shapes the cards tint
//   WireInto   portraits and item icons of the game's art, the marks painted here
#include "interface/HudArt.h"

#include "platform/ArtPaint.h"
#include "art/ItemIconArt.h"
#include "art/PortraitArt.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>

namespace {

using ArtPaint::Capsule;
using ArtPaint::Circle;
using ArtPaint::ConvexPolygon;
using ArtPaint::FillPixels;
using ArtPaint::Len;
using ArtPaint::P;
using ArtPaint::RoundBox;

constexpr Rgba8 kLight{236, 236, 232, 255};
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float kMarkPixelsPerUnit = 100.0f;

// A shape with the art's dark rim around it, so it reads on any background.
template <typename Sdf> void FillRimmed(Image& img, Rgba8 color, Sdf sdf, float rim = 1.5f)
{
    // Taking the rim width off the distance moves the edge outward by that many pixels. The larger
    // dark shape must be painted first, so that the light one covers all but the border.
    FillPixels(img, ArtPaint::kRim, [&](P p) { return sdf(p) - rim; });
    FillPixels(img, color, sdf);
}

}  // namespace

// Shapes are built from distances: min joins two of them and max keeps their overlap. Some use the
// computed centre and others fixed coordinates around 16, and these agree at a size of 32. Y grows
// downward, so the heart's tip lies at 27.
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
            // Multiplying by the radius turns the angle past the blade's edge into rough pixels.
            // At radius 10, a point 40 degrees from the middle is 10 degrees outside, or about 1.7
            // pixels.
            const float blade = std::max({5.0f - r, r - 13.0f, (std::fabs(sector) - Pi / 6) * r});
            return std::min(d, blade);
        });
        break;
    case Mark::hunger:   // a tin can
        FillRimmed(img, kLight, [](P p) { return RoundBox(p, {16.0f, 17.0f}, {9.0f, 10.0f}, 2.5f); });
        FillPixels(img, Rgba8{150, 150, 146, 255}, [](P p) { return RoundBox(p, {16.0f, 17.0f}, {9.0f, 3.0f}, 0.5f); });
        break;
    case Mark::vip:
        FillRimmed(img, kLight, [c](P p) {
            // Starts far away so that the first arm always replaces it.
            float d = 1e9f;
            for (int i = 0; i < 5; ++i) {
                const float a = -Pi / 2 + i * 2 * Pi / 5;
                // A star is not convex, so it is joined from five kites that are. Neighbours share
                // a shoulder: the first arm points up at -90 and ends at -54, where the second, at
                // -18, begins.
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
            // The absolute value turns the disc into a line along its edge, and taking off 1.8
            // thickens it into a ring from radius 8.2 to 11.8. The four strokes below cross that
            // ring.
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

HudIcons HudArt::RegisterMarks(SpriteAtlas& atlas)
{
    // The name tells one mark from another in the atlas, so two marks must not share one. The
    // painter captures the mark by value and does not depend on this call's variables.
    auto add = [&atlas](const char* name, Mark mark) { return ArtPaint::FindOrAdd(atlas, name, [mark] { return MarkImage(mark); }, kMarkPixelsPerUnit); };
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

// Fills the manager's sprite lists by position, so the order of the ids is part of the contract
// with whatever indexes them. GetPerkImageAccordingToPerkIndex shows the same pattern of lookup by
// index.
void HudArt::WireInto(GameManager& manager, SpriteAtlas& atlas)
{
    const PortraitSprites portraits = PortraitArt::RegisterAll(atlas);
    // Ids 0 to 19 go to the male list and the rest to the female one, so there must be at least 20
    // portraits.
    manager.malePortraits.assign(portraits.byCharacterId.begin(), portraits.byCharacterId.begin() + 20);
    manager.femalePortraits.assign(portraits.byCharacterId.begin() + 20, portraits.byCharacterId.end());
    const ItemIconSprites items = ItemIconArt::RegisterAll(atlas);
    // Takes ids one by one, for lists with gaps or an order of their own. It clears the list
    // first, so wiring twice does not double the entries.
    auto range = [&items](std::vector<SpriteId>& out, std::initializer_list<int> ids) {
        out.clear();
        for (int id : ids) out.push_back(items.ForItem(id));
    };
    // Both ends are included: 10 to 14 gives five sprites, with item 10 at index 0.
    auto span = [&items](std::vector<SpriteId>& out, int first, int last) {
        out.clear();
        for (int id = first; id <= last; ++id) out.push_back(items.ForItem(id));
    };
    span(manager.resourcesSprites, 10, 14);
    range(manager.questItemsSprites, {15, 17, 16, 18, 19});   // the icon table's element order
    span(manager.schematicsSprites, 20, 34);
    span(manager.schematicsLabSprites, 50, 54);
    span(manager.schematicsModsSprites, 60, 66);
    span(manager.modsSprites, 80, 86);
    range(manager.ammuSprites, {100, 101, 104, 105, 106});
    // Element 2 is the brute's rock, seen only when thrown on the map.
    range(manager.throwableWeaponSprites, {102, 103});
    // Has to come after the range call, which empties the list; this puts it at index 2.
    manager.throwableWeaponSprites.push_back(items.thrown[2]);
    span(manager.firearmSprites, 200, 209);
    span(manager.meleeSprites, 300, 314);
    span(manager.clothingSprites, 400, 412);
    span(manager.helmetsSprites, 500, 514);
    span(manager.acessoriesSprites, 600, 613);
    // The map's farms may already show food icons from the first of these: keep them and
    // add the rest, so every food and medicine shows in the item lists.
    for (int id = 700 + static_cast<int>(manager.consumablesSprites.size()); id <= 714; ++id)
        manager.consumablesSprites.push_back(items.ForItem(id));
    span(manager.junkSprites, 800, 808);
    // The same two ids, in the same order, as the start of throwableWeaponSprites, so an index
    // means the same item in both lists.
    range(manager.ButtonThrowSprites, {102, 103});
    range(manager.ButtonPlaceSprites, {104, 105, 106});
    manager.hudIcons = RegisterMarks(atlas);
}
