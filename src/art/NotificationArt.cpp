// NotificationArt
//   IconImage    one icon: rim pass, then the colours, then the details
//   RegisterAll  the eight icons under "notification..." names
#include "art/NotificationArt.h"

#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using ArtPaint::Capsule;
using ArtPaint::Circle;
using ArtPaint::FillPixels;
using ArtPaint::Hex;
using ArtPaint::P;
using ArtPaint::RoundBox;
using ArtPaint::Taper;
using ArtPaint::Triangle;

// Draws eight small pictures from signed distance functions, where a point inside a shape has a
// negative distance. The painters join shapes with std::min, cut them with std::max and fill them
// one over another, so the order of the fills decides what stays visible. IconImage creates the
// canvas and hands it to the painter of the requested icon. RegisterAll walks the icon values by
// number and sorts the resulting sprite ids into two lists. Coordinates are literal pixels on the
// 64 pixel canvas, so a change of kIconSize does not scale the drawings.
constexpr float kIconPixelsPerUnit = 100.0f;
constexpr float kRimWidth = 2.0f;   // pixels of dark rim around each silhouette

// The map's palette: earth, wood, rust, moss and the warm light of the interface.
constexpr Rgba8 kWall = Hex(0xc9b28a);
constexpr Rgba8 kWallShade = Hex(0xa08a66);
constexpr Rgba8 kRoof = Hex(0x8c4a33);
constexpr Rgba8 kWood = Hex(0x7a5532);
constexpr Rgba8 kDark = Hex(0x2c2a25);
constexpr Rgba8 kMutantSkin = Hex(0x7f9a52);
constexpr Rgba8 kMutantShade = Hex(0x5d7640);
constexpr Rgba8 kEye = Hex(0xe8d25a);
constexpr Rgba8 kRust = Hex(0x8a5a3a);
constexpr Rgba8 kSteel = Hex(0x6e6e68);
constexpr Rgba8 kSmoke = Hex(0x77756e, 220);
constexpr Rgba8 kCanvas = Hex(0xb59c6a);
constexpr Rgba8 kFlame = Hex(0xe0782a);
constexpr Rgba8 kFlameCore = Hex(0xf4c24a);
constexpr Rgba8 kPin = Hex(0xc0463a);
constexpr Rgba8 kLight = Hex(0xece8dc);
constexpr Rgba8 kMap = Hex(0xd8c9a0);
constexpr Rgba8 kMapFold = Hex(0xbba97e);
constexpr Rgba8 kCheck = Hex(0x5f9a48);
constexpr Rgba8 kCardboard = Hex(0xb48a58);
constexpr Rgba8 kTape = Hex(0xd9c08e);
constexpr Rgba8 kOlive = Hex(0x5c6a3a);
constexpr Rgba8 kOliveDark = Hex(0x46522c);
constexpr Rgba8 kStencil = Hex(0xd6cfa8);

// A silhouette under the art's dark rim, then its colour.
template <typename Sdf> void Rimmed(Image& img, Rgba8 color, Sdf sdf)
{
    // Subtracting from a signed distance grows the shape, here by two pixels on every side. The
    // colour then covers the middle and leaves the dark band. Parts that should share one outline
    // must be joined with std::min in a single call, since separate calls draw a rim between them.
    FillPixels(img, ArtPaint::kRim, [&](P p) { return sdf(p) - kRimWidth; });
    FillPixels(img, color, sdf);
}

// A five-pointed star as the union of its five arms.
float Star(P p, P c, float outer, float inner)
{
    // Larger than any distance on the canvas, so the first arm replaces it.
    float d = 1e9f;
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < 5; ++i) {
        // Rows run down, so -90 degrees points up and the first arm stands upright; the others
        // follow at 72 degree steps.
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        const P tip{c.x + outer * std::cos(a), c.y + outer * std::sin(a)};
        // The inner points lie 36 degrees to either side of the tip, so neighbouring arms share
        // them. For the crate's star (centre 32, 38, radii 9 and 3.8) the first tip is (32, 29)
        // and its inner points are about (29.8, 34.9) and (34.2, 34.9).
        const P left{c.x + inner * std::cos(a - kPi / 5), c.y + inner * std::sin(a - kPi / 5)};
        const P right{c.x + inner * std::cos(a + kPi / 5), c.y + inner * std::sin(a + kPi / 5)};
        // Each arm is two triangles that meet along the line from tip to centre. Their corners run
        // in opposite directions, so this relies on Triangle accepting either winding.
        d = std::min({d, Triangle(p, tip, left, c), Triangle(p, tip, right, c)});
    }
    return d;
}

void PaintHouse(Image& img)
{
    auto walls = [](P p) { return RoundBox(p, {32, 42}, {17, 13}, 1.5f); };
    auto roof = [](P p) { return Triangle(p, {10, 31}, {54, 31}, {32, 11}); };
    // Walls and roof are joined first so that one rim runs round the whole house; the roof gets
    // its own colour further down.
    Rimmed(img, kWall, [&](P p) { return std::min(walls(p), roof(p)); });
    FillPixels(img, kWallShade, [](P p) { return RoundBox(p, {43, 42}, {6, 13}, 0.5f); });
    // Has to follow the wall shade: walls and shade start at row 29 while the roof reaches down to
    // row 31, and the roof must cover that overlap.
    FillPixels(img, kRoof, roof);
    FillPixels(img, kWood, [](P p) { return RoundBox(p, {30, 47}, {5, 8}, 1.0f); });
    FillPixels(img, kDark, [](P p) { return RoundBox(p, {42, 38}, {3.5f, 3.5f}, 0.5f); });
}

void PaintMutantHead(Image& img)
{
    Rimmed(img, kMutantSkin, [](P p) {
        // Skull, jaw and a bump at the upper left, merged into one outline.
        return std::min({Circle(p, {32, 28}, 17), RoundBox(p, {32, 44}, {11, 9}, 5), Circle(p, {20, 20}, 6)});
    });
    FillPixels(img, kMutantShade, [](P p) { return std::max(Circle(p, {32, 28}, 17), Circle(p, {24, 22}, 16)); });
    FillPixels(img, kDark, [](P p) { return std::min(Circle(p, {25, 29}, 4.5f), Circle(p, {39, 29}, 4.5f)); });
    FillPixels(img, kEye, [](P p) { return std::min(Circle(p, {25, 29}, 1.8f), Circle(p, {39, 29}, 1.8f)); });
    // A jagged mouth.
    FillPixels(img, kDark, [](P p) { return RoundBox(p, {32, 45}, {8, 3}, 1); });
    // The teeth hang from the mouth's upper edge at row 42 and end at row 46, two pixels short of
    // its lower edge at row 48.
    FillPixels(img, kLight, [](P p) {
        return std::min({Triangle(p, {26, 42}, {29, 42}, {27.5f, 46}), Triangle(p, {31, 42}, {34, 42}, {32.5f, 46}),
                         Triangle(p, {36, 42}, {39, 42}, {37.5f, 46})});
    });
}

void PaintWreck(Image& img)
{
    // Smoke goes first and without a rim, so the car's outline stays unbroken in front of it.
    FillPixels(img, kSmoke, [](P p) { return std::min({Circle(p, {40, 16}, 7), Circle(p, {46, 10}, 5), Circle(p, {34, 12}, 4)}); });
    // The cabin is tilted by -6 degrees against the level body. The window below repeats its
    // centre and angle, so change them together.
    auto body = [](P p) { return std::min(RoundBox(p, {32, 40}, {22, 7}, 3), RoundBox(p, {30, 30}, {12, 6}, 3, -6)); };
    auto wheels = [](P p) { return std::min(Circle(p, {18, 48}, 6), Circle(p, {46, 49}, 6)); };
    // The wheels are part of the silhouette only to get the common rim; they are rust coloured
    // until the dark fill covers them.
    Rimmed(img, kRust, [&](P p) { return std::min(body(p), wheels(p)); });
    FillPixels(img, kSteel, [](P p) { return RoundBox(p, {30, 30}, {9, 3.5f}, 1.5f, -6); });
    FillPixels(img, kDark, wheels);
    FillPixels(img, kDark, [](P p) { return Capsule(p, {26, 36}, {33, 44}, 1.0f); });   // a crack in the door
    // The hubs repeat the wheel centres, the right one a pixel lower than the left.
    FillPixels(img, kSteel, [](P p) { return std::min(Circle(p, {18, 48}, 2), Circle(p, {46, 49}, 2)); });
}

void PaintRaidedCamp(Image& img)
{
    auto tent = [](P p) { return Triangle(p, {8, 54}, {48, 54}, {28, 16}); };
    Rimmed(img, kCanvas, tent);
    FillPixels(img, kDark, [](P p) { return Triangle(p, {22, 54}, {34, 54}, {28, 36}); });
    FillPixels(img, kWood, [](P p) { return Capsule(p, {28, 16}, {28, 10}, 1.2f); });
    // Flames licking up its side.
    auto flame = [](P p) { return std::min(Taper(p, {46, 54}, {44, 26}, 9, 1), Taper(p, {52, 54}, {56, 36}, 5, 1)); };
    // A second rimmed pass after the tent, so the fire's dark outline cuts across the canvas and
    // separates the two.
    Rimmed(img, kFlame, flame);
    // Shares the foot of the large flame but is narrower (radius 5 against 9) and ends ten rows
    // lower, which leaves an orange border around it.
    FillPixels(img, kFlameCore, [](P p) { return Taper(p, {46, 54}, {45, 36}, 5, 1); });
}

void PaintPin(Image& img)
{
    // The triangle's upper corners lie 12 pixels beside and 6 below the circle's centre, about
    // 13.4 away. That is within the radius of 14, so they stay hidden and the outline has no
    // notches.
    Rimmed(img, kPin, [](P p) { return std::min(Circle(p, {32, 24}, 14), Triangle(p, {20, 30}, {44, 30}, {32, 56})); });
    FillPixels(img, kLight, [](P p) { return Circle(p, {32, 24}, 6); });
}

void PaintExploredMap(Image& img)
{
    auto sheet = [](P p) { return RoundBox(p, {30, 34}, {21, 17}, 1.5f); };
    Rimmed(img, kMap, sheet);
    // The sheet spans columns 9 to 51, so folds at 23 and 37 divide it into three panels of 14
    // pixels.
    FillPixels(img, kMapFold, [](P p) { return std::min(RoundBox(p, {23, 34}, {1, 17}, 0), RoundBox(p, {37, 34}, {1, 17}, 0)); });
    FillPixels(img, kPin, [](P p) { return Capsule(p, {14, 44}, {22, 28}, 1.2f); });   // a walked route
    // Starts where the first stretch ends, at (22, 28), so the two read as one bent route.
    FillPixels(img, kPin, [](P p) { return Capsule(p, {22, 28}, {34, 40}, 1.2f); });
    // The tick is rimmed on its own because it lies over the map and runs past its right edge, at
    // column 51, to column 56.
    Rimmed(img, kCheck, [](P p) { return std::min(Capsule(p, {36, 40}, {43, 48}, 3.5f), Capsule(p, {43, 48}, {56, 26}, 3.5f)); });
}

void PaintCrate(Image& img, bool military)
{
    // Both crates share this box, columns 10 to 54 and rows 22 to 54; the details below are placed
    // by those edges.
    auto box = [](P p) { return RoundBox(p, {32, 38}, {22, 16}, 2); };
    Rimmed(img, military ? kOlive : kCardboard, box);
    if (military) {
        // Boards and a stencilled star.
        for (float y : {27.0f, 38.0f, 49.0f})
            FillPixels(img, kOliveDark, [y](P p) { return RoundBox(p, {32, y}, {22, 0.8f}, 0); });
        FillPixels(img, kOliveDark, [](P p) { return std::min(RoundBox(p, {14, 38}, {2.5f, 16}, 0), RoundBox(p, {50, 38}, {2.5f, 16}, 0)); });
        // Comes last so that it covers the middle board line, which passes through the star's
        // centre at row 38.
        FillPixels(img, kStencil, [](P p) { return Star(p, {32, 38}, 9, 3.8f); });
    } else {
        // A taped cardboard box with a tin of food on top.
        FillPixels(img, kTape, [](P p) { return RoundBox(p, {32, 38}, {4, 16}, 0); });
        // The lid band is laid over the tape, which runs the full height of the box.
        FillPixels(img, Hex(0x9a744a), [](P p) { return RoundBox(p, {32, 25}, {22, 2.5f}, 1); });
        // The tin ends at row 23, one pixel below the box's top edge at row 22, so it seems to
        // stand on the box without a gap.
        Rimmed(img, kSteel, [](P p) { return RoundBox(p, {46, 17}, {6, 6}, 1.5f); });
        FillPixels(img, kPin, [](P p) { return RoundBox(p, {46, 17}, {6, 2.5f}, 0.5f); });
    }
}

}  // namespace

Image NotificationArt::IconImage(Icon icon)
{
    Image img(kIconSize, kIconSize);
    switch (icon) {
    case Icon::constructionComplete: PaintHouse(img); break;
    case Icon::enemyInRange: PaintMutantHead(img); break;
    case Icon::carWrecked: PaintWreck(img); break;
    case Icon::campRaided: PaintRaidedCamp(img); break;
    case Icon::placeFound: PaintPin(img); break;
    case Icon::fullyExplored: PaintExploredMap(img); break;
    case Icon::civilianSupplies: PaintCrate(img, false); break;
    case Icon::militarySupplies: PaintCrate(img, true); break;
    }
    // A value outside the enum matches no case and gives back the image as it was constructed.
    return img;
}

NotificationArt::Sprites NotificationArt::RegisterAll(SpriteAtlas& atlas)
{
    // Matched to Icon by position alone: entry i names the picture of the icon with value i.
    static constexpr const char* kNames[] = {"notificationBuilt",    "notificationEnemy",    "notificationWreck",
                                             "notificationRaided",   "notificationPlace",    "notificationExplored",
                                             "notificationCivilian", "notificationMilitary"};
    // Checks the number of names, not their order, so a reordered enum still compiles and puts
    // pictures under the wrong names.
    static_assert(std::size(kNames) == kLootIcons + kSupplyIcons);
    Sprites sprites;
    // The first six values go to loot and the rest to supplies. Value 6, civilianSupplies, becomes
    // supplies[0] and value 7 becomes supplies[1].
    for (int i = 0; i < kLootIcons + kSupplyIcons; ++i) {
        const Icon icon = static_cast<Icon>(i);
        const SpriteId id = ArtPaint::FindOrAdd(atlas, kNames[i], [icon] { return IconImage(icon); }, kIconPixelsPerUnit);
        (i < kLootIcons ? sprites.loot : sprites.supplies).push_back(id);
    }
    return sprites;
}
