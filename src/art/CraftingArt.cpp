// CraftingArt
//   Paint     bag (strap, flap, buckle), crate (planks, cross brace), scrap marker (a
//             spanner over a gear), fitted mod (a ticked badge)
//   Register  into the atlas, the owner pictures onto the manager
#include "art/CraftingArt.h"

#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameManager.h"

#include <algorithm>
#include <cmath>

namespace {

using ArtPaint::Capsule;
using ArtPaint::Circle;
using ArtPaint::FillPixels;
using ArtPaint::Hex;
using ArtPaint::P;
using ArtPaint::RoundBox;

constexpr Rgba8 kCanvas = Hex(0x8a6a44);      // bag cloth
constexpr Rgba8 kCanvasDark = Hex(0x6b5034);
constexpr Rgba8 kWood = Hex(0xa67c4e);
constexpr Rgba8 kWoodDark = Hex(0x7a5634);
constexpr Rgba8 kSteel = Hex(0xb8bcc0);
constexpr Rgba8 kRust = Hex(0xd0702c);
constexpr Rgba8 kGreen = Hex(0x7cc47e);
constexpr Rgba8 kLight = Hex(0xecece8);

// Fills the shape grown by `rim` pixels first, then the shape itself on top, so that just the
// outer band keeps the rim colour. `sdf` has to be negative inside the shape: 1 px beyond the edge
// it gives 1, and 1 - 1.5 = -0.5 counts as rim.
template <typename Sdf> void Rimmed(Image& img, Rgba8 color, Sdf sdf, float rim = 1.5f)
{
    FillPixels(img, ArtPaint::kRim, [&](P p) { return sdf(p) - rim; });
    FillPixels(img, color, sdf);
}

// Painted back to front: the body, which starts at row 17, is laid over the strap's ends at row
// 16. The flap shares the body's top edge and width and has no rim, so no outline splits the
// cloth.
void Bag(Image& img)
{
    Rimmed(img, kCanvasDark, [](P p) { return ArtPaint::Arc(p, {24, 16}, 9, 2.2f, 180, 360); });   // strap
    Rimmed(img, kCanvas, [](P p) { return RoundBox(p, {24, 29}, {15, 12}, 5); });
    FillPixels(img, kCanvasDark, [](P p) { return RoundBox(p, {24, 22}, {15, 5}, 3); });             // flap
    Rimmed(img, kSteel, [](P p) { return RoundBox(p, {24, 27}, {3, 3}, 1); }, 1.0f);                 // buckle
}

void Crate(Image& img)
{
    Rimmed(img, kWood, [](P p) { return RoundBox(p, {24, 26}, {17, 15}, 2); });
    for (float y : {17.0f, 26.0f, 35.0f})
        FillPixels(img, kWoodDark, [y](P p) { return RoundBox(p, {24, y}, {16, 0.6f}, 0.3f); });   // plank seams
    FillPixels(img, kWoodDark, [](P p) { return Capsule(p, {10, 38}, {38, 14}, 2.0f); });            // brace
    // Two of the nails sit on the ends of the brace, so they have to be painted after it.
    for (P c : {P{10, 14}, P{38, 14}, P{10, 38}, P{38, 38}})
        FillPixels(img, kSteel, [c](P p) { return Circle(p, c, 1.6f); });                           // nails
}

void ScrapMarker(Image& img)
{
    Rimmed(img, kSteel, [](P p) {
        // The absolute value hollows the disc into a band from radius 7.5 to 14.5. The eight tooth
        // circles are centred on its outer edge and reach out to 17.5.
        const float ring = std::abs(Circle(p, {24, 24}, 11)) - 3.5f;
        float teeth = 1e9f;
        for (int k = 0; k < 8; ++k) {
            const P c = P{24, 24} + ArtPaint::FromAngle(45.0f * k, 14.5f);
            teeth = std::min(teeth, Circle(p, c, 3.0f));
        }
        // The smaller of two distances is the union of both shapes, so ring and teeth get one
        // shared outline instead of a rim each.
        return std::min(ring, teeth);
    });
    Rimmed(img, kRust, [](P p) {
        return std::min(Capsule(p, {12, 36}, {33, 15}, 3.0f), Circle(p, {35, 13}, 5.5f));
    });
    FillPixels(img, ArtPaint::kRim, [](P p) { return Circle(p, {37, 11}, 2.5f); });   // spanner jaw
}

void FittedMod(Image& img)
{
    Rimmed(img, kGreen, [](P p) { return Circle(p, {24, 24}, 15); });
    // The two strokes share the point (22, 31), which joins them into one tick.
    FillPixels(img, kLight, [](P p) {
        return std::min(Capsule(p, {16, 25}, {22, 31}, 2.6f), Capsule(p, {22, 31}, {33, 17}, 2.6f));
    });
}

}  // namespace

namespace CraftingArt {

Image Paint(Picture picture)
{
    Image img(kPictureSize, kPictureSize);
    switch (picture) {
    case Picture::bag: Bag(img); break;
    case Picture::crate: Crate(img); break;
    case Picture::scrapMarker: ScrapMarker(img); break;
    case Picture::fittedMod: FittedMod(img); break;
    }
    return img;
}

Marks Register(GameManager& manager, SpriteAtlas& atlas)
{
    // Looks the name up before painting, so a repeated call returns the sprite already in the
    // atlas and paints nothing.
    const auto add = [&atlas](const char* name, Picture picture) {
        const SpriteId found = atlas.Find(name);
        return found != kNoSprite ? found : atlas.Add(name, Paint(picture));
    };
    manager.campInventoryOrStorageSprites = {add("campOwnerBag", Picture::bag), add("campOwnerCrate", Picture::crate)};
    return {add("storageScrapMarker", Picture::scrapMarker), add("workshopFittedMod", Picture::fittedMod)};
}

}  // namespace CraftingArt
