// ItemIconArt
//   Icon(id)        by range: Resource, RocketPart, Schematic (sheet + glyph of the product),
//                   Mod, Ammo, weapons (WeaponShapes fitted on the diagonal), Armour, Helmet,
//                   Accessory, Food, Junk
//   Thrown(i)       the map's thrown objects
//
// Icon pixels, Y up, the origin in the middle of the 64 x 64 icon; shapes stay within about
// 28 pixels of it so the rim never touches the border.
#include "art/ItemIconArt.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "platform/SpriteAtlas.h"
#include "art/WeaponShapes.h"

#include <algorithm>
#include <string>

namespace {
using namespace ArtPaint;
using Rim = ArtPaint::Rim;

// The canvas size sets centres and weapon fitting, but the shape coordinates below are literals
// made for 64 pixels. A larger kSize would leave most drawings at their present pixel size in the
// middle of a bigger canvas.
constexpr int kS = ItemIconArt::kSize;
// Passed to PaintBlobs for icons and blueprints alike, so their outlines match; Thrown leaves the
// argument out and takes the painter's default.
constexpr float kIconRim = 1.6f;

// Icons are drawn on a 64-unit grid and shrunk a little, so rims keep off the border.
ArtPaint::Frame IconFrame()
{
    ArtPaint::Frame f;
    f.origin = {kS * 0.5f, kS * 0.5f};
    // At 0.86 a point 28 units from the centre lands about 24 pixels out, leaving nearly 8 pixels
    // to the border of a 64-pixel icon. That spare room is what lets a few shapes reach 30 units,
    // such as the cowboy hat's brim.
    f.scale = 0.86f;
    // Shape coordinates grow upwards while image rows grow downwards, so the frame does the flip.
    // Blueprint turns this off again for its sheet.
    f.yUp = true;
    return f;
}

// The palette is shared across the categories: kOlive, for instance, colours ammunition, helmets,
// goggles and the thrown grenade, so changing one value recolours icons far apart. Shades are
// derived with Scale, below 1 for darker and above 1 for lighter, so they follow their base
// colour.
constexpr Rgba8 kWood{126, 88, 54, 255};
constexpr Rgba8 kWoodEnd{176, 140, 96, 255};
constexpr Rgba8 kMetal{134, 138, 140, 255};
constexpr Rgba8 kSteel{92, 96, 100, 255};
constexpr Rgba8 kDark{46, 46, 48, 255};
constexpr Rgba8 kBrass{182, 150, 80, 255};
constexpr Rgba8 kOlive{96, 102, 66, 255};
constexpr Rgba8 kRed{156, 56, 46, 255};
constexpr Rgba8 kCloth{150, 140, 110, 255};
constexpr Rgba8 kWhite{222, 218, 206, 255};
constexpr Rgba8 kGreenBoard{60, 110, 70, 255};
constexpr Rgba8 kLeather{106, 70, 46, 255};
constexpr Rgba8 kGlass{130, 160, 170, 255};
constexpr Rgba8 kYellow{196, 166, 62, 255};
constexpr Rgba8 kOrange{190, 110, 50, 255};
constexpr Rgba8 kSkinPink{222, 190, 170, 255};

// --- Resources and rocket components ---
void Resource(BlobList& b, int id)
{
    // Like the other painters, this only appends to the list; Icon paints it once at the end.
    // Order within a case is therefore depth: later blobs lie over earlier ones. Rim::none goes on
    // flat marks that should have no outline, Rim::own on parts that need one inside a larger
    // shape. An id without a case appends nothing.
    switch (id) {
    case 10:   // tents: a rolled canvas bundle with its poles
        b.Capsule({-18, -6}, {18, -6}, 11, kCloth);
        b.Ellipse({18, -6}, 4, 11, Scale(kCloth, 0.8f));
        // Box takes a centre and half extents. The straps are 11.5 high each way against the
        // roll's radius of 11, so they wrap just over its edge instead of stopping short of it.
        for (float x : {-8.0f, 6.0f}) b.Box({x, -6}, {2, 11.5f}, 0.5f, kLeather, 0, Rim::none);
        b.Capsule({-22, 12}, {22, 16}, 1.8f, kWood);
        b.Capsule({-20, 18}, {20, 8}, 1.8f, kWood);
        break;
    case 11:   // wood: a stack of logs
        // Rows go from the bottom up, and each log gets its side, cut end and inner ring before
        // the next one starts. Drawing all the sides first and the ends afterwards would lose the
        // overlap between neighbouring logs.
        for (P c : {P{-12, -10}, P{4, -10}, P{20, -10}, P{-4, 4}, P{12, 4}, P{4, 18}}) {
            b.Capsule(c + P{-10, 2}, c, 7, kWood);
            b.Circle(c, 7, kWoodEnd, Rim::own);
            b.Circle(c, 3.5f, Scale(kWoodEnd, 0.85f), Rim::none);
        }
        break;
    case 12:   // materials: a metal sheet, a pipe and a rag
        b.Quad({-26, -14}, {14, -20}, {22, 4}, {-18, 12}, kMetal);
        b.Circle({-6, -2}, 1.6f, kSteel, Rim::none), b.Circle({8, -6}, 1.6f, kSteel, Rim::none);
        b.Capsule({-20, 18}, {24, 12}, 4, kSteel);
        b.Ellipse({14, -18}, 12, 6, Rgba8{130, 70, 60, 255}, -10);
        break;
    case 13:   // tools: screwdriver, bolts and a nut
        b.Capsule({-22, -20}, {-6, -4}, 4, kRed);
        b.Capsule({-6, -4}, {18, 20}, 1.6f, kMetal);
        for (P c : {P{12, -12}, P{22, -2}}) {
            b.Capsule(c, c + P{-2, -12}, 2.4f, kMetal);
            b.Box(c, {4.6f, 2.6f}, 0.8f, kSteel);
        }
        b.Circle({-14, 14}, 6, kSteel), b.Circle({-14, 14}, 2.6f, Rgba8{40, 40, 40, 255}, Rim::none);
        break;
    case 14:   // special materials: a circuit board and a glowing vial
        b.Box({-6, -4}, {18, 14}, 2, kGreenBoard);
        // The traces lie at y -12, -6, 0 and 6. The chip drawn next covers y -3 to 7, so the upper
        // two disappear under it and seem to run into it.
        for (int i = 0; i < 4; ++i) b.Capsule({-20, -12.0f + i * 6}, {6, -12.0f + i * 6}, 0.8f, kBrass, Rim::none);
        b.Box({-4, 2}, {5, 5}, 0.8f, kDark);
        b.Capsule({18, -18}, {18, 16}, 5, kGlass);
        // The contents have radius 4 inside glass of radius 5 and stop well below the top, so a
        // wall and an empty part of the vial stay visible.
        b.Capsule({18, -16}, {18, 2}, 4, Rgba8{150, 190, 90, 255}, Rim::none);
        b.Box({18, 20}, {5.5f, 2.5f}, 1, kDark);
        break;
    case 15:   // computer stabilizer: a boxed gyroscope
        b.Box({0, -4}, {22, 18}, 3, kMetal);
        b.Circle({0, -4}, 13, kDark, Rim::own);
        // Two flat ellipses, tilted 30 degrees either way, cross to suggest the gimbal rings.
        // Their half length of 12 keeps them inside the dial's radius of 13.
        b.Ellipse({0, -4}, 12, 4, kBrass, 30, Rim::none), b.Ellipse({0, -4}, 12, 4, kBrass, -30, Rim::none);
        b.Circle({0, -4}, 3, kWhite, Rim::none);
        b.Box({-14, 18}, {3, 4}, 1, kSteel), b.Box({14, 18}, {3, 4}, 1, kSteel);
        break;
    case 16:   // ignition codes: a sealed card with a key
        b.Box({-2, 2}, {22, 15}, 2, kWhite, -8);
        // Each line drops 4 units over a run of 26, about 9 degrees, which keeps the writing
        // nearly parallel to the card's tilt of -8. Change the two together.
        for (int i = 0; i < 3; ++i) b.Capsule({-16, 8.0f - i * 6}, {10, 4.0f - i * 6}, 1.2f, kDark, Rim::none);
        b.Circle({14, 8}, 4, kRed, Rim::none);
        b.Circle({-14, -18}, 6, kBrass), b.Capsule({-10, -18}, {10, -18}, 2, kBrass);
        b.Box({8, -21}, {1.5f, 2.5f}, 0.4f, kBrass), b.Box({3, -21}, {1.5f, 2}, 0.4f, kBrass);
        break;
    case 17:   // propellant: a pressurised canister with a hazard band
        b.Box({0, -4}, {14, 22}, 6, Rgba8{196, 196, 188, 255});
        b.Box({0, -4}, {14.2f, 6}, 0.5f, kYellow, 0, Rim::none);
        // Each stripe is 4 wide, leans 3 to the right and starts 7 after the last, leaving gaps of
        // 3. Its y range of -10 to 2 is exactly the height of the yellow band, -4 plus or minus 6.
        for (int i = 0; i < 4; ++i) b.Quad({-12.0f + i * 7, -10}, {-8.0f + i * 7, -10}, {-5.0f + i * 7, 2}, {-9.0f + i * 7, 2}, kDark, Rim::none);
        b.Box({0, 21}, {5, 3}, 1, kSteel);
        b.Capsule({0, 24}, {8, 27}, 1.4f, kSteel);
        break;
    case 18:   // guidance board: a circuit board with a big chip
        b.Box({0, 0}, {24, 18}, 2, kGreenBoard);
        b.Box({-4, 2}, {9, 9}, 1, kDark);
        // The pins sit at y -4, 0, 4 and 8, centred on the chip's own centre at y 2. Their inner
        // ends at x -13 and 5 are the chip's left and right edges, so moving or resizing the chip
        // means moving these too.
        for (int i = 0; i < 4; ++i) {
            b.Capsule({-15, -4.0f + i * 4}, {-13, -4.0f + i * 4}, 0.7f, kBrass, Rim::none);
            b.Capsule({5, -4.0f + i * 4}, {7, -4.0f + i * 4}, 0.7f, kBrass, Rim::none);
        }
        b.Capsule({10, 10}, {20, 10}, 0.9f, kBrass, Rim::none), b.Capsule({10, -12}, {20, -6}, 0.9f, kBrass, Rim::none);
        for (float x : {-20.0f, -14.0f, -8.0f}) b.Box({x, -20}, {2, 2.5f}, 0.3f, kBrass);
        b.Circle({16, 0}, 3, Rgba8{180, 60, 50, 255}, Rim::none);
        break;
    case 19:   // life support: an air tank and a mask
        b.Capsule({-10, -20}, {-10, 14}, 9, Rgba8{90, 130, 150, 255});
        b.Box({-10, 22}, {4, 3}, 1, kSteel);
        b.Taper({-6, 22}, {14, 6}, 1.6f, 1.6f, kDark);
        b.Ellipse({16, -2}, 9, 11, kDark);
        b.Ellipse({16, -2}, 6, 8, kGlass, 0, Rim::none);
        break;
    default: break;
    }
}

// --- Mods (also the glyphs of the mod schematics) ---
void Mod(BlobList& b, int id)
{
    // Schematics 60 to 66 reuse these drawings as glyphs but read only their alpha, so a changed
    // outline shows up on the blueprint as well while a changed colour does not.
    switch (id) {
    case 80:   // stabilizer: a folding bipod
        b.Box({0, 12}, {14, 4}, 1.5f, kDark);
        b.Capsule({-6, 10}, {-18, -20}, 2.2f, kSteel), b.Capsule({6, 10}, {18, -20}, 2.2f, kSteel);
        b.Circle({-18, -21}, 3, kDark), b.Circle({18, -21}, 3, kDark);
        break;
    case 81:   // optic sight
        b.Capsule({-18, 4}, {18, 4}, 6.5f, kDark);
        b.Capsule({-22, 4}, {-17, 4}, 8.5f, kDark), b.Capsule({17, 4}, {22, 4}, 8, kDark);
        b.Circle({21, 4}, 4.6f, kGlass, Rim::none);
        b.Box({-6, -6}, {4, 4}, 1, kSteel), b.Box({8, -6}, {4, 4}, 1, kSteel);
        b.Box({0, 13}, {3, 3}, 1, kSteel);
        break;
    case 82:   // suppressor
        b.Capsule({-24, 0}, {20, 0}, 7.5f, kDark);
        b.Box({24, 0}, {4, 4}, 1, kSteel);
        for (float x : {-12.0f, -2.0f, 8.0f}) b.Capsule({x, -6}, {x, 6}, 0.7f, Scale(kDark, 1.5f), Rim::none);
        break;
    case 83:   // fire igniter: a nozzle with a pilot flame
        b.Box({-10, -6}, {12, 8}, 3, kRed);
        b.Capsule({2, -4}, {16, -4}, 3, kSteel);
        b.Taper({18, -4}, {28, 4}, 4, 1, kOrange);
        b.Taper({18, -4}, {25, 1}, 2.4f, 0.6f, kYellow, Rim::none);
        b.Capsule({-10, -14}, {-10, -24}, 3, kDark);
        break;
    case 84:   // extra sharp edge: a whetstone under a gleaming edge
        b.Box({0, -12}, {22, 6}, 2, Rgba8{120, 120, 130, 255});
        b.Triangle({-24, 0}, {24, 4}, {-24, 12}, Rgba8{182, 186, 184, 255});
        b.Capsule({-22, 1.5f}, {22, 4}, 0.8f, kWhite, Rim::none);
        for (P c : {P{-6, 14}, P{10, 12}}) b.Triangle(c + P{-3, 0}, c + P{3, 0}, c + P{0, 6}, kWhite, Rim::none);
        break;
    case 85:   // propulsor: a coil spring on a rod
        b.Capsule({-24, 0}, {24, 0}, 2, kSteel);
        // Seven coils stand at x -15 to 15 in steps of 5. The rod is already in the list, so the
        // coils pass in front of it, and the end plates come last.
        for (int i = 0; i < 7; ++i) b.Ellipse({-15.0f + i * 5, 0}, 2.4f, 10, kMetal, -15);
        b.Box({-24, 0}, {3, 9}, 1, kDark), b.Box({24, 0}, {3, 9}, 1, kDark);
        break;
    case 86:   // high-voltage cap: a capacitor with a spark
        b.Capsule({-4, -18}, {-4, 12}, 12, Rgba8{60, 90, 140, 255});
        b.Ellipse({-4, 14}, 12, 4, kMetal);
        b.Capsule({-8, 18}, {-8, 24}, 1.4f, kMetal), b.Capsule({0, 18}, {0, 24}, 1.4f, kMetal);
        // The bolt is made of two triangles that overlap between y 4 and 8; without that overlap
        // the zigzag would fall apart into two separate spikes.
        b.Triangle({18, 22}, {10, 4}, {16, 4}, kYellow), b.Triangle({14, 8}, {22, 8}, {12, -14}, kYellow);
        break;
    default: break;
    }
}

// --- Ammunition, throwables, traps ---
void Ammo(BlobList& b, int id)
{
    switch (id) {
    case 100:   // cartridges standing in an open box
        b.Box({0, -12}, {24, 10}, 2, kOlive);
        // The five rounds stand at x -16, -8, 0, 8 and 16. With a radius of 3 and a step of 8 they
        // keep a gap of 2 units, enough to tell them apart at icon size.
        for (int i = 0; i < 5; ++i) {
            const float x = -16.0f + i * 8;
            b.Capsule({x, -4}, {x, 12}, 3, kBrass);
            b.Taper({x, 12}, {x, 19}, 3, 1.2f, Rgba8{150, 100, 60, 255});
        }
        b.Box({0, -12}, {24.2f, 3}, 0.5f, Scale(kOlive, 0.8f), 0, Rim::none);
        break;
    case 101:   // grenade rounds: two fat shells
        for (float x : {-10.0f, 10.0f}) {
            b.Box({x, -8}, {8, 12}, 1.5f, kBrass);
            b.Ellipse({x, 6}, 8, 11, Rgba8{110, 120, 80, 255});
            b.Box({x, -4}, {8.2f, 1.5f}, 0.4f, Scale(kBrass, 0.7f), 0, Rim::none);
        }
        break;
    case 102:   // grenade
        b.Ellipse({-2, -4}, 15, 18, kOlive);
        // The grooves run at y -12, -4 and 4 and from x -16 to 12, centred on the body's own
        // centre of (-2, -4).
        for (int i = -1; i <= 1; ++i) b.Capsule({-16, -4.0f + i * 8}, {12, -4.0f + i * 8}, 0.8f, Scale(kOlive, 0.7f), Rim::none);
        b.Box({-2, 16}, {6, 4}, 1, kSteel);
        b.Capsule({4, 18}, {14, 4}, 2, kSteel);
        b.Arc({-10, 20}, 5, 1.2f, 0, 360, kMetal, Rim::none);
        break;
    case 103:   // molotov: a bottle with a burning rag
        // An alpha of 220 keeps the glass slightly see-through. The liquid comes after the body,
        // because it is meant to tint the glass rather than be tinted by it.
        b.Ellipse({0, -10}, 12, 15, Rgba8{96, 120, 80, 220});
        b.Ellipse({0, -14}, 10, 9, Rgba8{170, 120, 50, 220}, 0, Rim::none);
        b.Capsule({0, 4}, {0, 16}, 4.5f, Rgba8{96, 120, 80, 220});
        b.Capsule({0, 16}, {-6, 24}, 3, kCloth);
        b.Taper({-6, 22}, {-10, 30}, 4, 0.8f, kOrange, Rim::none);
        // The inner flame starts at the same root as the orange one but is shorter and thinner, so
        // an orange border remains round it.
        b.Taper({-6, 22}, {-8, 27}, 2.2f, 0.5f, kYellow, Rim::none);
        break;
    case 104:   // proximity mine: a disc with a sensor
        b.Ellipse({0, -8}, 24, 10, kOlive);
        b.Box({0, -2}, {24, 6}, 3, kOlive);
        b.Ellipse({0, 4}, 22, 8, Scale(kOlive, 1.15f));
        b.Box({0, 8}, {4, 4}, 1, kDark);
        b.Circle({0, 12}, 2, Rgba8{200, 60, 50, 255}, Rim::none);
        break;
    case 105:   // booby trap: a can on a stake and a trip wire
        b.Capsule({-18, -22}, {-18, 6}, 2, kWood);
        b.Box({-18, 10}, {7, 9}, 2, kMetal);
        b.Capsule({-18, -10}, {24, -16}, 0.8f, Rgba8{60, 60, 60, 255});
        b.Capsule({24, -22}, {24, -12}, 2, kWood);
        b.Circle({-18, 10}, 3, kOlive, Rim::none);
        break;
    case 106:   // jerry can
        b.Box({0, -4}, {18, 22}, 4, kRed);
        b.Quad({-12, 10}, {12, -14}, {14, -12}, {-10, 12}, Scale(kRed, 0.8f), Rim::none);
        b.Quad({-12, -14}, {12, 10}, {10, 12}, {-14, -12}, Scale(kRed, 0.8f), Rim::none);
        b.Box({-4, 22}, {10, 3}, 1.5f, kRed);
        b.Box({12, 22}, {3, 4}, 1, kSteel);
        break;
    default: break;
    }
}

// --- Clothes ---
// A jacket laid flat: body, sleeves, collar. `long` makes a coat.
void Garment(BlobList& b, Rgba8 c, bool longCoat, bool sleeves)
{
    // A coat differs from a jacket only in its hem, at y -28 instead of -20; shoulders, sleeves
    // and neck stay put. Details added by Armour have to end at the hem that matches the flag they
    // passed.
    const float bottom = longCoat ? -28 : -20;
    if (sleeves) {
        // The sleeves go in before the body so that it hides their shoulder ends, and the darker
        // shade separates them from it.
        b.Taper({-14, 14}, {-26, -14}, 6, 5, Scale(c, 0.88f));
        b.Taper({14, 14}, {26, -14}, 6, 5, Scale(c, 0.88f));
    }
    b.Quad({-16, 18}, {16, 18}, {17, bottom}, {-17, bottom}, c);
    b.Triangle({-6, 20}, {6, 20}, {0, 10}, Scale(c, 0.6f), Rim::none);   // the neck opening
}

void Armour(BlobList& b, int id)
{
    // Each case lays its garment down first and then adds details on top. Those that call Garment
    // with the last flag false are the sleeveless vests.
    switch (id) {
    // The seam starts at y 10, the tip of the neck opening that Garment cut, and ends at the short
    // hem of -20.
    case 400: Garment(b, Rgba8{106, 70, 46, 255}, false, true); b.Capsule({0, 10}, {0, -20}, 1, kDark, Rim::none); break;
    case 401:   // mechanic's overalls
        Garment(b, Rgba8{70, 90, 120, 255}, true, true);
        b.Box({-6, 0}, {4, 4}, 1, Scale(Rgba8{70, 90, 120, 255}, 0.8f), 0, Rim::none);
        b.Capsule({0, -6}, {0, -28}, 0.8f, Rgba8{40, 50, 70, 255}, Rim::none);
        break;
    case 402:   // sports suit with stripes
        Garment(b, Rgba8{140, 60, 60, 255}, false, true);
        // The stripes run close to the sleeves' centre lines, which go from (14, 14) to (26, -14)
        // and mirrored. Moving the sleeves in Garment would leave these stripes behind.
        b.Capsule({-24, -12}, {-14, 14}, 0.9f, kWhite, Rim::none), b.Capsule({24, -12}, {14, 14}, 0.9f, kWhite, Rim::none);
        b.Capsule({0, 10}, {0, -20}, 0.8f, kWhite, Rim::none);
        break;
    case 403:   // police vest
        Garment(b, Rgba8{50, 58, 80, 255}, false, false);
        b.Box({0, -2}, {12, 3}, 0.5f, kWhite, 0, Rim::none);
        break;
    case 404:   // firefighter's coat with reflective bands
        Garment(b, Rgba8{150, 132, 88, 255}, true, true);
        // The body widens from 16 at the shoulders to 17 at the hem, so a half width of 16.5
        // brings both bands to about its edge.
        for (float y : {-4.0f, -18.0f}) b.Box({0, y}, {16.5f, 2}, 0.5f, Rgba8{210, 200, 120, 255}, 0, Rim::none);
        break;
    case 405: Garment(b, Rgba8{80, 56, 40, 255}, true, true); b.Box({0, -8}, {17, 2}, 0.5f, kDark, 0, Rim::none); break;
    case 406:   // martial arts suit and belt
        Garment(b, Rgba8{210, 206, 196, 255}, false, true);
        b.Quad({-6, 20}, {0, 20}, {8, -6}, {2, -6}, Rgba8{190, 186, 176, 255}, Rim::none);
        b.Box({0, -10}, {17, 2.5f}, 0.5f, kDark);
        break;
    case 407: Garment(b, Rgba8{220, 220, 214, 255}, true, true); b.Box({-8, 4}, {4, 3}, 0.5f, Rgba8{190, 190, 186, 255}, 0, Rim::none); break;
    case 408:   // bulletproof vest
        Garment(b, Rgba8{52, 54, 56, 255}, false, false);
        // Plates centred at y 6 and -6 with a half height of 4.5 leave a gap of 3 units between
        // them.
        for (float y : {6.0f, -6.0f}) b.Box({0, y}, {12, 4.5f}, 1, Rgba8{70, 72, 74, 255}, 0, Rim::own);
        break;
    case 409:   // hunting jacket
        Garment(b, Rgba8{176, 100, 50, 255}, false, true);
        b.Box({-8, -8}, {5, 4}, 1, Scale(Rgba8{176, 100, 50, 255}, 0.8f), 0, Rim::none);
        b.Box({8, -8}, {5, 4}, 1, Scale(Rgba8{176, 100, 50, 255}, 0.8f), 0, Rim::none);
        break;
    case 410:   // armoured coat: plates over leather
        Garment(b, Rgba8{90, 70, 56, 255}, true, true);
        // Plates of half size 6, centred 16 units apart both across and down, leave an even gap of
        // 4 in which the leather shows.
        for (P c : {P{-8, 6}, P{8, 6}, P{-8, -10}, P{8, -10}}) b.Box(c, {6, 6}, 1, kSteel, 0, Rim::own);
        break;
    case 411:   // business suit and tie
        Garment(b, Rgba8{60, 62, 70, 255}, false, true);
        // This reuses the top corners of the neck opening but reaches down to y 4 instead of 10,
        // so the white shirt completely covers the dark triangle from Garment. The tie must follow
        // it.
        b.Triangle({-6, 20}, {6, 20}, {0, 4}, kWhite, Rim::none);
        b.Quad({-1.5f, 16}, {1.5f, 16}, {3, 0}, {-3, 0}, kRed, Rim::none);
        break;
    case 412:   // military vest with pouches
        Garment(b, Rgba8{96, 102, 66, 255}, false, false);
        for (float x : {-9.0f, 0.0f, 9.0f}) b.Box({x, -10}, {3.8f, 5}, 1, Scale(kOlive, 0.8f), 0, Rim::own);
        break;
    default: break;
    }
}

// A dome-shaped helmet shell with a rim.
void Shell(BlobList& b, Rgba8 c)
{
    // The dome comes first and the band over it, 2 units wider on each side. Marks and the face
    // shield are added by the callers afterwards, so that they lie over the shell.
    b.Ellipse({0, -2}, 24, 20, c);
    b.Box({0, -16}, {26, 4}, 2, Scale(c, 0.8f));
}

void Helmet(BlobList& b, int id)
{
    switch (id) {
    case 500: Shell(b, kOlive); b.Capsule({-18, -10}, {18, -10}, 1, Scale(kOlive, 0.7f), Rim::none); break;
    case 501:   // motorbike helmet with visor
        b.Ellipse({0, 0}, 22, 22, Rgba8{40, 42, 46, 255});
        b.Box({6, -2}, {16, 8}, 5, Rgba8{70, 90, 110, 255}, 0, Rim::own);
        b.Capsule({-18, 6}, {-6, 18}, 1.5f, kRed, Rim::none);
        break;
    case 502:   // hard hat
        b.Ellipse({0, 0}, 20, 18, kYellow);
        b.Ellipse({0, -12}, 28, 5, Scale(kYellow, 0.85f));
        b.Box({0, 6}, {4, 12}, 2, Scale(kYellow, 1.1f), 0, Rim::none);
        break;
    case 503:   // bandana, knotted
        b.Ellipse({0, 0}, 22, 14, kRed);
        b.Triangle({18, 0}, {30, 8}, {28, -8}, Scale(kRed, 0.85f));
        // The expression (i % 2) * 5 - 2 gives y -2 and 3 in turn, so the six dots zigzag across
        // the cloth instead of forming a row.
        for (int i = 0; i < 6; ++i) b.Circle({-14.0f + i * 6, (i % 2) * 5.0f - 2}, 1.4f, kWhite, Rim::none);
        break;
    case 504:   // sports helmet with vents
        b.Ellipse({0, 0}, 24, 16, Rgba8{70, 130, 150, 255});
        for (int i = 0; i < 4; ++i) b.Ellipse({-12.0f + i * 8, 4}, 2.6f, 6, kDark, 0, Rim::none);
        b.Box({0, -14}, {22, 2}, 1, kDark);
        break;
    case 505:   // gas mask
        b.Ellipse({0, 2}, 20, 24, kDark);
        for (float x : {-8.0f, 8.0f}) b.Circle({x, 8}, 6, kGlass, Rim::own);
        b.Capsule({0, -8}, {0, -20}, 7, Rgba8{70, 72, 74, 255});
        b.Circle({0, -22}, 6, kSteel);
        break;
    case 506:   // cap
        b.Ellipse({-4, 2}, 20, 16, kOlive);
        b.Ellipse({16, -8}, 14, 5, Scale(kOlive, 0.75f), -10);
        b.Circle({-4, 17}, 2.4f, Scale(kOlive, 0.7f));
        break;
    case 507:   // headscarf, folded
        b.Triangle({-26, 14}, {26, 14}, {0, -22}, Rgba8{60, 104, 104, 255});
        for (int i = 0; i < 4; ++i) b.Circle({-12.0f + i * 8, 6}, 2, Rgba8{200, 180, 120, 255}, Rim::none);
        break;
    case 508:   // beanie
        b.Ellipse({0, 4}, 20, 20, Rgba8{140, 72, 56, 255});
        b.Box({0, -14}, {21, 5}, 3, Scale(Rgba8{140, 72, 56, 255}, 0.8f));
        // The seven ribs stand at x -15 to 15. From y -18 to -10, with their rounded ends of 0.7,
        // they just fit inside the cuff, which spans -19 to -9.
        for (int i = -3; i <= 3; ++i) b.Capsule({i * 5.0f, -18}, {i * 5.0f, -10}, 0.7f, Scale(Rgba8{140, 72, 56, 255}, 0.6f), Rim::none);
        b.Circle({0, 25}, 4, Scale(Rgba8{140, 72, 56, 255}, 1.1f));
        break;
    case 509:   // astronaut helmet
        b.Circle({0, 2}, 24, kWhite);
        b.Ellipse({2, 4}, 16, 13, Rgba8{60, 80, 100, 255}, 0, Rim::own);
        b.Ellipse({-4, 9}, 5, 3, Rgba8{200, 220, 230, 180}, -20, Rim::none);
        b.Box({0, -22}, {16, 4}, 2, kMetal);
        break;
    case 510:   // riot helmet with a face shield
        Shell(b, Rgba8{60, 64, 70, 255});
        // The shield is translucent at 0.8 so the helmet shows through, which works only because
        // Shell has already been added.
        b.Box({8, -12}, {18, 10}, 4, WithAlpha(kGlass, 0.8f), 0, Rim::own);
        break;
    case 511:   // cowboy hat
        b.Ellipse({0, -10}, 30, 7, kLeather);
        b.Box({0, 4}, {15, 12}, 7, kLeather);
        b.Box({0, -4}, {15.2f, 3}, 1, Scale(kLeather, 0.6f), 0, Rim::none);
        break;
    case 512:   // top hat
        b.Ellipse({0, -16}, 26, 6, kDark);
        b.Box({0, 4}, {14, 18}, 2, kDark);
        b.Box({0, -8}, {14.2f, 3}, 0.5f, kRed, 0, Rim::none);
        break;
    case 513:   // graduation cap
        b.Quad({-28, 8}, {0, 18}, {28, 8}, {0, -2}, kDark);
        b.Box({0, -8}, {12, 7}, 3, kDark);
        // The cord starts at (0, 8), the middle of the board, and hangs over its lower right edge
        // to the tassel, which widens from 1.4 to 2.4.
        b.Capsule({0, 8}, {20, 0}, 0.8f, kYellow, Rim::none);
        b.Taper({20, 0}, {20, -14}, 1.4f, 2.4f, kYellow);
        break;
    case 514:   // santa hat
        b.Triangle({-20, -12}, {20, -12}, {16, 22}, kRed);
        b.Capsule({-20, -14}, {20, -14}, 5, kWhite);
        b.Circle({18, 22}, 5, kWhite);
        break;
    default: break;
    }
}

void Boot(BlobList& b, Rgba8 c, bool armoured, bool trainer)
{
    // A trainer is a separate low shoe and returns at once, so the armoured flag has no effect
    // when both are set.
    if (trainer) {
        b.Box({-2, -8}, {22, 8}, 6, c);
        b.Box({-2, -16}, {24, 3}, 2, kWhite);
        for (int i = 0; i < 3; ++i) b.Capsule({-4.0f + i * 5, -2}, {-2.0f + i * 5, -8}, 0.9f, kWhite, Rim::none);
        return;
    }
    b.Box({-6, 6}, {9, 16}, 3, c);
    b.Box({2, -12}, {18, 7}, 5, c);
    b.Box({2, -19}, {19, 2.5f}, 1, kDark);
    // The shin plate spans y 2 to 14, the same stretch the laces would take at 14, 8 and 2. That
    // is why a boot gets one or the other.
    if (armoured) {
        b.Box({-6, 8}, {10, 6}, 1.5f, kSteel, 0, Rim::own);
        b.Box({12, -11}, {7, 5}, 2, kSteel, 0, Rim::own);
    } else {
        for (int i = 0; i < 3; ++i) b.Capsule({-12, 14.0f - i * 6}, {0, 14.0f - i * 6}, 0.8f, Scale(c, 0.6f), Rim::none);
    }
}

void Glove(BlobList& b, Rgba8 c)
{
    b.Box({0, -10}, {12, 12}, 5, c);
    // The finger tips follow a shallow arch: 16 - |i - 1.5| * 3 gives 11.5, 14.5, 14.5 and 11.5.
    // With a radius of 3 and a step of 6 the fingers touch without overlapping.
    for (int i = 0; i < 4; ++i) b.Capsule({-9.0f + i * 6, 0}, {-9.0f + i * 6, 16.0f - std::abs(i - 1.5f) * 3}, 3, c);
    b.Capsule({12, -8}, {20, 2}, 3.4f, c);
    b.Box({0, -22}, {12, 3}, 1, Scale(c, 0.75f));
}

void Accessory(BlobList& b, int id)
{
    switch (id) {
    case 600:   // binoculars
        for (float x : {-12.0f, 12.0f}) {
            b.Capsule({x, -10}, {x, 10}, 9, kDark);
            b.Circle({x, -14}, 7, kGlass, Rim::own);
        }
        b.Box({0, 6}, {6, 4}, 1, kSteel);
        break;
    case 601: Boot(b, kLeather, false, false); break;
    case 602:   // night vision goggles
        b.Box({0, 4}, {20, 8}, 4, kOlive);
        for (float x : {-10.0f, 10.0f}) {
            b.Capsule({x, 0}, {x, -14}, 6, kDark);
            b.Circle({x, -16}, 5, Rgba8{80, 160, 90, 255}, Rim::own);
        }
        b.Capsule({-20, 8}, {-28, 16}, 1.5f, kDark), b.Capsule({20, 8}, {28, 16}, 1.5f, kDark);
        break;
    case 603:   // thick-rimmed glasses
        for (float x : {-11.0f, 11.0f}) {
            b.Box({x, 0}, {9, 7}, 3, kDark);
            // The lens is 2.5 smaller than its frame on every side, and that difference is the
            // thickness of the rim you see.
            b.Box({x, 0}, {6.5f, 4.5f}, 2, kGlass, 0, Rim::none);
        }
        b.Capsule({-3, 3}, {3, 3}, 1.4f, kDark, Rim::none);
        b.Capsule({-20, 3}, {-28, 0}, 1.4f, kDark), b.Capsule({20, 3}, {28, 0}, 1.4f, kDark);
        break;
    case 604:   // sunglasses
        for (float x : {-11.0f, 11.0f}) b.Ellipse({x, 0}, 10, 7, Rgba8{30, 32, 36, 255});
        b.Capsule({-3, 4}, {3, 4}, 1.3f, kMetal, Rim::none);
        b.Capsule({-20, 4}, {-28, 2}, 1.2f, kMetal), b.Capsule({20, 4}, {28, 2}, 1.2f, kMetal);
        b.Ellipse({-14, 3}, 3, 1.5f, Rgba8{150, 160, 170, 200}, -20, Rim::none);
        break;
    case 605:   // pocket knife, blades fanned out
        // Both blades start at (-6, -6), which lies inside the handle. The handle is added after
        // them and hides the roots, so they appear to fold out of it.
        b.Taper({-6, -6}, {24, 14}, 2.6f, 0.8f, Rgba8{186, 188, 186, 255});
        b.Capsule({-6, -6}, {10, -22}, 1.6f, Rgba8{186, 188, 186, 255});
        b.Capsule({-20, -2}, {8, -2}, 6, kRed);
        b.Box({-6, -2}, {3, 3}, 0.4f, kWhite, 0, Rim::none);
        b.Box({-6, -2}, {1, 2.6f}, 0.2f, kRed, 0, Rim::none);
        break;
    case 606: Boot(b, Rgba8{70, 110, 150, 255}, false, true); break;
    case 607:   // small bag
        b.Box({0, -6}, {20, 16}, 5, Rgba8{110, 96, 66, 255});
        b.Box({0, 2}, {20.5f, 6}, 3, Scale(Rgba8{110, 96, 66, 255}, 0.85f));
        b.Arc({0, 10}, 12, 2, 20, 160, kLeather);
        b.Box({0, -2}, {3, 3}, 0.5f, kBrass, 0, Rim::none);
        break;
    case 608: Glove(b, kLeather); break;
    case 609:   // boxing glove
        b.Ellipse({0, 4}, 18, 20, kRed);
        b.Ellipse({-14, 0}, 7, 10, Scale(kRed, 0.9f), 20);
        b.Box({2, -20}, {12, 6}, 2, kWhite);
        break;
    case 610: Glove(b, Rgba8{200, 170, 60, 255}); break;
    case 611:   // armoured gauntlet
        Glove(b, kSteel);
        for (float y : {-8.0f, -14.0f}) b.Capsule({-11, y}, {11, y}, 0.8f, kDark, Rim::none);
        break;
    case 612: Boot(b, kDark, true, false); break;
    // The armoured flag adds both shin and toe plates, so this boot passes false, keeps its laces
    // and adds a toe cap of its own afterwards.
    case 613: Boot(b, Rgba8{150, 110, 60, 255}, false, false); b.Box({16, -11}, {5, 5}, 2, kSteel, 0, Rim::own); break;
    default: break;
    }
}

// --- Food and medicine ---
void Can(BlobList& b, Rgba8 label, Rgba8 mark)
{
    // The cans share one shape and differ just in label and mark colour. The label's half width of
    // 16.2 against the can's 16 lets it cover the metal right to the edge.
    b.Box({0, 0}, {16, 22}, 3, kMetal);
    b.Box({0, 0}, {16.2f, 13}, 1, label, 0, Rim::none);
    b.Circle({0, 0}, 7, mark, Rim::none);
    b.Ellipse({0, 22}, 16, 3.5f, Scale(kMetal, 1.15f));
}

void Food(BlobList& b, int id)
{
    switch (id) {
    case 700: Can(b, Rgba8{150, 60, 50, 255}, Rgba8{220, 200, 150, 255}); break;
    case 701: Can(b, Rgba8{70, 110, 70, 255}, Rgba8{210, 190, 110, 255}); break;
    case 702: Can(b, Rgba8{80, 90, 130, 255}, Rgba8{220, 220, 210, 255}); break;
    case 703:   // broccoli
        b.Taper({0, -24}, {0, 0}, 5, 7, Rgba8{120, 160, 80, 255});
        for (P c : {P{-12, 6}, P{12, 6}, P{0, 12}, P{-6, 18}, P{7, 18}}) b.Circle(c, 9, Rgba8{70, 120, 60, 255});
        break;
    case 704:   // carrot
        b.Taper({-14, 14}, {18, -20}, 8, 1.5f, kOrange);
        for (int i = 0; i < 3; ++i) b.Capsule({-6, 4.0f - i * 8}, {0, 6.0f - i * 8}, 0.6f, Scale(kOrange, 0.7f), Rim::none);
        // The carrot narrows from (-14, 14) towards the lower right, so its line continues upwards
        // at about 133 degrees. The leaves fan out 30 degrees either side of 130 and so appear to
        // grow straight out of its top.
        for (float a : {100.0f, 130.0f, 160.0f}) b.Taper({-14, 14}, P{-14, 14} + FromAngle(a, 14), 2.5f, 1, Rgba8{80, 130, 60, 255});
        break;
    case 705:   // potatoes
        b.Ellipse({-8, -6}, 14, 11, Rgba8{170, 136, 90, 255}, 15);
        b.Ellipse({10, 6}, 12, 9, Rgba8{180, 146, 96, 255}, -10);
        for (P c : {P{-12, -4}, P{-4, -10}, P{12, 8}}) b.Circle(c, 1.2f, Rgba8{120, 92, 60, 255}, Rim::none);
        break;
    case 706:   // tomato
        b.Ellipse({0, -4}, 20, 18, Rgba8{180, 60, 46, 255});
        // Five triangles, one each 72 degrees, share the stalk point. Each has a long tip 9 units
        // out and a shorter corner 6 units out, 30 degrees further round, which makes the leaves
        // look twisted instead of forming a regular star.
        for (int i = 0; i < 5; ++i) b.Triangle({0, 12}, P{0, 12} + FromAngle(i * 72 + 10, 9), P{0, 12} + FromAngle(i * 72 + 40, 6), Rgba8{80, 130, 60, 255});
        b.Ellipse({-8, 2}, 5, 3, Rgba8{220, 140, 120, 200}, -20, Rim::none);
        break;
    case 707:   // apple
        b.Circle({-7, -4}, 14, Rgba8{170, 70, 50, 255}), b.Circle({7, -4}, 14, Rgba8{170, 70, 50, 255});
        b.Capsule({0, 10}, {3, 20}, 1.5f, kLeather);
        b.Ellipse({10, 18}, 7, 3.5f, Rgba8{90, 140, 60, 255}, 25);
        break;
    case 708:   // berries on a twig
        b.Capsule({-20, 18}, {16, -6}, 1.2f, kLeather);
        // This loop has no braces: the comma below joins both Circle calls into one statement, so
        // each berry gets its highlight. A semicolon there would end the loop after the first call
        // and leave c undeclared for the second.
        for (P c : {P{-8, 4}, P{2, 0}, P{-2, -10}, P{10, -12}, P{-12, -6}, P{6, -22}})
            b.Circle(c, 6, Rgba8{90, 50, 90, 255}), b.Circle(c + P{-2, 2}, 1.5f, Rgba8{170, 130, 170, 255}, Rim::none);
        break;
    case 709:   // a steak on the bone
        b.Ellipse({-2, -2}, 24, 17, Rgba8{150, 60, 56, 255}, -10);
        b.Ellipse({-4, -2}, 14, 9, Rgba8{176, 90, 80, 255}, -10, Rim::none);
        b.Arc({-2, -2}, 20, 2, 200, 320, Rgba8{230, 210, 190, 255}, Rim::none);
        b.Capsule({16, 10}, {26, 18}, 3.5f, kWhite);
        break;
    case 710:   // bandages
        b.Capsule({-12, -8}, {12, -8}, 12, kWhite);
        b.Ellipse({12, -8}, 6, 12, Rgba8{200, 196, 186, 255});
        b.Circle({12, -8}, 3, Rgba8{170, 166, 156, 255}, Rim::none);
        b.Quad({-12, 4}, {-4, 4}, {14, 24}, {6, 24}, kWhite);
        break;
    case 711:   // first aid kit
        b.Box({0, -4}, {24, 18}, 4, kWhite);
        b.Box({0, -4}, {4, 11}, 1, kRed, 0, Rim::none), b.Box({0, -4}, {11, 4}, 1, kRed, 0, Rim::none);
        // The box's top edge is at -4 + 18 = 14, and the arc is centred there, so a half turn
        // leaves both ends of the handle standing on the lid.
        b.Arc({0, 14}, 8, 2, 0, 180, kDark);
        break;
    case 712:   // medical bag
        b.Box({0, -6}, {26, 16}, 8, Rgba8{150, 56, 50, 255});
        b.Box({0, -4}, {3.5f, 9}, 1, kWhite, 0, Rim::none), b.Box({0, -4}, {9, 3.5f}, 1, kWhite, 0, Rim::none);
        b.Arc({0, 10}, 10, 2.4f, 0, 180, kDark);
        break;
    case 713:   // anti-radiation pills
        b.Box({-6, -4}, {12, 20}, 3, Rgba8{200, 170, 60, 255});
        b.Box({-6, 18}, {13, 4}, 1.5f, kWhite);
        b.Circle({-6, -4}, 6, kDark, Rim::none);
        // The three blades point to 90, 210 and 330 degrees and are 50 degrees wide each. They end
        // at 5.5 inside a dark disc of radius 6 and repeat the bottle's colour, so they look cut
        // out of the disc.
        for (float a : {90.0f, 210.0f, 330.0f}) b.Triangle({-6, -4}, P{-6, -4} + FromAngle(a - 25, 5.5f), P{-6, -4} + FromAngle(a + 25, 5.5f), Rgba8{200, 170, 60, 255}, Rim::none);
        b.Ellipse({16, -18}, 6, 3.5f, kWhite, 30), b.Ellipse({20, -8}, 6, 3.5f, kWhite, -20);
        break;
    case 714:   // adrenaline syringe
        b.Capsule({-20, -20}, {12, 12}, 5, Rgba8{200, 220, 220, 220});
        b.Capsule({-16, -16}, {4, 4}, 3.6f, Rgba8{200, 70, 60, 255}, Rim::none);
        b.Capsule({12, 12}, {24, 24}, 0.8f, kMetal);
        b.Capsule({-20, -20}, {-26, -26}, 2, kDark);
        // The thumb rest runs at right angles to the syringe, and its middle is (-26, -26), the
        // point where the plunger rod ends.
        b.Capsule({-30, -22}, {-22, -30}, 1.6f, kDark);
        break;
    default: break;
    }
}

void Junk(BlobList& b, int id)
{
    switch (id) {
    case 800:   // alarm clock
        b.Circle({0, -2}, 20, kRed);
        b.Circle({0, -2}, 15, kWhite, Rim::own);
        b.Capsule({0, -2}, {0, 8}, 1.4f, kDark, Rim::none), b.Capsule({0, -2}, {7, -5}, 1.4f, kDark, Rim::none);
        b.Circle({-14, 18}, 5, kBrass), b.Circle({14, 18}, 5, kBrass);
        b.Capsule({-12, -20}, {-16, -26}, 2, kDark), b.Capsule({12, -20}, {16, -26}, 2, kDark);
        break;
    case 801:   // a chip
        b.Box({0, 0}, {16, 16}, 2, kDark);
        for (int i = 0; i < 5; ++i) {
            // t takes the values -12, -6, 0, 6 and 12 and serves as y for the side pins and as x
            // for the top and bottom ones. The pins start at 16, the chip's edge.
            const float t = -12.0f + i * 6;
            b.Capsule({-16, t}, {-22, t}, 1, kMetal), b.Capsule({16, t}, {22, t}, 1, kMetal);
            b.Capsule({t, 16}, {t, 22}, 1, kMetal), b.Capsule({t, -16}, {t, -22}, 1, kMetal);
        }
        b.Circle({-9, 9}, 2, kSteel, Rim::none);
        break;
    case 802:   // cooking pot
        b.Box({0, -6}, {20, 16}, 5, kSteel);
        b.Ellipse({0, 10}, 20, 5, Scale(kSteel, 1.3f));
        b.Capsule({-20, 6}, {-28, 6}, 2.5f, kDark), b.Capsule({20, 6}, {28, 6}, 2.5f, kDark);
        break;
    case 803:   // cordless drill
        b.Box({-4, 8}, {18, 9}, 4, Rgba8{200, 150, 50, 255});
        b.Taper({-10, 0}, {-14, -24}, 5, 6, kDark);
        b.Capsule({14, 8}, {26, 8}, 2.5f, kMetal);
        b.Box({-14, -24}, {8, 4}, 2, kDark);
        break;
    case 804:   // smartphone, cracked
        b.Box({0, 0}, {13, 24}, 4, kDark);
        b.Box({0, 1}, {10, 19}, 1.5f, Rgba8{60, 80, 100, 255}, 0, Rim::none);
        b.Capsule({-6, 12}, {2, 2}, 0.5f, kWhite, Rim::none), b.Capsule({2, 2}, {8, 6}, 0.5f, kWhite, Rim::none);
        break;
    case 805:   // battery
        b.Box({0, -4}, {13, 22}, 3, kDark);
        b.Box({0, 8}, {13.2f, 8}, 1, kBrass, 0, Rim::none);
        b.Box({0, 21}, {5, 3}, 1, kMetal);
        b.Capsule({-5, -10}, {5, -10}, 1.3f, kWhite, Rim::none), b.Capsule({0, -15}, {0, -5}, 1.3f, kWhite, Rim::none);
        break;
    case 806:   // radio
        b.Box({0, -6}, {26, 16}, 4, Rgba8{110, 90, 70, 255});
        b.Circle({-12, -6}, 9, kDark, Rim::own);
        // These are filled discs of radius 3, 5.5 and 8, not rings. Each is half transparent, so
        // the centre is covered three times and the outermost part once: roughly 88, 75 and 50 per
        // cent steel over the dark speaker, which gives visible steps.
        for (int i = 0; i < 3; ++i) b.Circle({-12, -6}, 3.0f + i * 2.5f, WithAlpha(kSteel, 0.5f), Rim::none);
        b.Box({12, -2}, {8, 4}, 1, Rgba8{200, 190, 150, 255}, 0, Rim::none);
        b.Circle({12, -12}, 3, kDark);
        b.Capsule({18, 10}, {26, 28}, 1, kMetal);
        break;
    case 807:   // toaster oven
        b.Box({0, -4}, {26, 16}, 3, kMetal);
        b.Box({-6, -4}, {16, 11}, 1.5f, Rgba8{40, 36, 30, 255});
        b.Box({-6, -8}, {14, 2}, 0.5f, Rgba8{200, 100, 50, 255}, 0, Rim::none);
        for (float y : {4.0f, -6.0f}) b.Circle({18, y}, 3, kDark);
        break;
    case 808:   // duct tape
        b.Circle({0, 0}, 22, Rgba8{150, 152, 150, 255});
        b.Circle({0, 0}, 10, Rgba8{190, 170, 130, 255}, Rim::own);
        // The hole is a dark disc, not a transparent one. Roll, core and hole must go from large
        // to small, or the larger disc would cover the smaller.
        b.Circle({0, 0}, 6.5f, Rgba8{62, 58, 52, 255}, Rim::own);
        b.Quad({12, -18}, {26, -6}, {28, -22}, {18, -26}, Rgba8{150, 152, 150, 255});
        break;
    default: break;
    }
}

// --- Weapons: the map sprites' shapes fitted on the icon's diagonal ---
void PaintWeapon(Image& img, const BlobList& w, float angleDegrees)
{
    // Without this cap a short weapon would be blown up to the full icon: a size of 20 asks for 52
    // / 20 = 2.6 and gets 2.2, so it spans 44 pixels instead of 52.
    constexpr float maxScale = 2.2f;   // small weapons stay chunky but not cartoonish
    Box b;
    // Measures the weapon as it will lie after turning. All four corners of each blob's box are
    // rotated, because after a turn any of them may be the outermost. The result can be a little
    // larger than the real outline, never smaller than the boxes. The list must hold at least one
    // blob, or there is nothing to measure and no usable size to divide by.
    for (const Blob& blob : w.blobs) {
        const Box one = BlobBounds(blob);
        for (P c : {one.min, one.max, P{one.min.x, one.max.y}, P{one.max.x, one.min.y}}) b.Add(Rotate(c, angleDegrees));
    }
    const float size = std::max(b.max.x - b.min.x, b.max.y - b.min.y);
    Frame f;
    // Leaves 6 pixels free on each side. For a size of 40 the scale is 52 / 40 = 1.3.
    f.scale = std::min(maxScale, (kS - 12) / size);
    f.yUp = true;
    // The bounds were rotated with Y up. Turning by the negative angle after Y is flipped gives
    // the same picture as turning by the positive angle before it, so this sign belongs with yUp
    // and with the -mid.y below.
    f.angleDegrees = -angleDegrees;
    const P mid = (b.min + b.max) * 0.5f;
    // Moves the origin so that the middle of the bounds, not the weapon's own origin, falls on the
    // icon's centre. With mid (10, 5) and scale 1.3 the origin is (19, 38.5); adding (13, -6.5)
    // for that point gives (32, 32).
    f.origin = P{kS * 0.5f, kS * 0.5f} - P{mid.x, -mid.y} * f.scale;
    PaintBlobs(img, f, w.blobs, kIconRim);
}

// --- Schematics: a blueprint sheet with a glyph of the product ---
enum class Sheet { workshop, lab, mod };

// Returns the id of the item a schematic makes, or -1 for anything that is not a schematic; Icon
// uses the sign as its test. No returned id lies in a schematic range itself, which is what stops
// Icon and Blueprint from calling each other endlessly. Keep that true when adding entries.
int SchematicProduct(int id)
{
    if (id >= 20 && id <= 29) return 200 + (id - 20);
    // Needs a table because the products are not consecutive: 30 gives 100, but 31 gives 102. The
    // bounds check on the next line must match the number of entries.
    constexpr int workshopExtras[] = {100, 102, 103, 104, 105};   // 30-34
    if (id >= 30 && id <= 34) return workshopExtras[id - 30];
    // The order matters here too: 53 gives 714 and 54 gives 713.
    constexpr int lab[] = {710, 711, 712, 714, 713};              // 50-54
    if (id >= 50 && id <= 54) return lab[id - 50];
    if (id >= 60 && id <= 66) return 80 + (id - 60);
    return -1;
}

void Blueprint(Image& img, int id)
{
    // Tests from the highest range down, so each comparison needs just a lower bound. It expects
    // an id that SchematicProduct accepts; any other would still get one of the three papers.
    const Sheet sheet = id >= 60 ? Sheet::mod : id >= 50 ? Sheet::lab : Sheet::workshop;
    const Rgba8 paper = sheet == Sheet::workshop ? Rgba8{62, 92, 136, 255} : sheet == Sheet::lab ? Rgba8{56, 112, 106, 255} : Rgba8{98, 84, 130, 255};
    const Rgba8 line{200, 214, 226, 255};
    Frame f = IconFrame();
    // The sheet is laid out directly in image direction, so (27, 23) is its lower right corner.
    // The fold, the grid and the title block all assume this.
    f.yUp = false;
    BlobList b;
    b.Quad({-26, -22}, {24, -26}, {27, 23}, {-23, 26}, paper);
    b.Triangle({27, 23}, {17, 24.5f}, {25.5f, 13}, Scale(paper, 1.3f));   // a dog-eared corner
    // Paper goes onto the image first; the translucent grid and then the glyph are blended over it
    // by the later steps.
    PaintBlobs(img, f, b.blobs, kIconRim);
    // Grid lines and a title block, faint.
    BlobList grid;
    // Starts at 1 and stops before 5, giving t of 0.2, 0.4, 0.6 and 0.8, so no grid line falls on
    // the sheet's edge.
    for (int i = 1; i < 5; ++i) {
        const float t = i / 5.0f;
        // Joins points at the same fraction of the upper and lower edges, so the lines lean with
        // the crooked sheet. At t 0.2 the line runs from (-16, -22.8) to (-13, 25.4). The next
        // line does the same between the left and right edges.
        grid.Capsule(Lerp(P{-26, -22}, P{24, -26}, t), Lerp(P{-23, 26}, P{27, 23}, t), 0.4f, WithAlpha(line, 0.25f), Rim::none);
        grid.Capsule(Lerp(P{-26, -22}, P{-23, 26}, t), Lerp(P{24, -26}, P{27, 23}, t), 0.4f, WithAlpha(line, 0.25f), Rim::none);
    }
    // The tilt of -4 degrees roughly follows the sheet's upper edge, which rises 4 units over a
    // run of 50.
    grid.Box({10, -18}, {10, 3}, 0.5f, WithAlpha(line, 0.5f), -4, Rim::none);
    PaintBlobs(img, f, grid.blobs, kIconRim);
    // The product's icon, shrunk and drawn in white lines: its silhouette, lightly filled.
    const Image product = ItemIconArt::Icon(SchematicProduct(id));
    // Walks over the target pixels and looks up the matching source pixel for each, so shrinking
    // leaves no holes. The vertical centre is 0.47 of the height, which places the glyph about 2
    // pixels above the middle.
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            // Sample the product at 0.62 scale about the centre.
            const float sx = (x + 0.5f - kS * 0.5f) / 0.62f + kS * 0.5f, sy = (y + 0.5f - kS * 0.47f) / 0.62f + kS * 0.5f;
            // Near the borders these fall outside the product: x 0 gives sx of about -18.8 and so
            // ix -18. At therefore has to accept such coordinates, and the neighbour tests below
            // reach 2 pixels further still.
            const int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
            const int a = product.At(ix, iy).a;
            // Skipping clear pixels leaves paper and grid untouched round the glyph.
            if (a == 0) continue;
            // Edges (where a neighbour is clear) are the drawn lines; the inside is a wash.
            const bool edge = product.At(ix - 2, iy).a < 128 || product.At(ix + 2, iy).a < 128 || product.At(ix, iy - 2).a < 128 ||
                              product.At(ix, iy + 2).a < 128;
            // Multiplying by the product's own alpha keeps its soft borders soft: an edge pixel
            // with alpha 128 is blended at about 0.48, not 0.95. Looking 2 source pixels away for
            // an edge makes strokes about 2 * 0.62 = 1.2 pixels wide.
            img.Blend(x, y, WithAlpha(line, (edge ? 0.95f : 0.22f) * a / 255.0f));
        }
}

BlobList ThrownBlobs(int index)
{
    // Coordinates are much smaller than the icons' because Thrown paints on a 32-pixel image.
    // Index 0 and 1 have their own shapes, and any other value gives the rock.
    BlobList b;
    switch (index) {
    case 0:
        b.Ellipse({0, -1}, 6, 7, kOlive);
        b.Box({0, 6}, {2.4f, 1.8f}, 0.5f, kSteel);
        b.Capsule({2, 7}, {6, 2}, 0.9f, kSteel);
        break;
    case 1:
        b.Ellipse({0, -3}, 5, 6, Rgba8{96, 120, 80, 230});
        b.Capsule({0, 2}, {0, 7}, 2, Rgba8{96, 120, 80, 230});
        b.Taper({0, 7}, {-2, 13}, 2.4f, 0.5f, kOrange);
        break;
    default:
        b.Ellipse({0, 0}, 11, 8.5f, Rgba8{120, 114, 104, 255}, 15);
        b.Ellipse({-3, 3}, 4, 2.5f, Rgba8{146, 140, 128, 255}, 15, Rim::none);
        b.Circle({4, -3}, 1.6f, Rgba8{90, 86, 80, 255}, Rim::none);
        break;
    }
    return b;
}
}

// Binary search needs kItemIds in ascending order; an id inserted out of place could be reported
// as missing and get no icon.
bool ItemIconArt::HasIcon(int itemId) { return std::binary_search(kItemIds.begin(), kItemIds.end(), itemId); }

// Picks a painter by id range and returns a finished image. Schematics, firearms and melee weapons
// leave early with their own framing; the rest fill one blob list that is painted at the end.
// Blueprint calls back into this method for the product, so drawing a schematic renders two icons.
Image ItemIconArt::Icon(int itemId)
{
    // An unknown id gives a default Image with no canvas size set, unlike the kS by kS image every
    // other path returns.
    if (!HasIcon(itemId)) return {};
    Image img(kS, kS);
    // This has to come before the range chain below, where schematic ids from 20 to 66 would end
    // up in Mod and match no case there.
    if (SchematicProduct(itemId) >= 0) {
        Blueprint(img, itemId);
        return img;
    }
    // Ids 200 to 209 become firearm shapes 0 to 9. They are turned by 30 degrees, while melee
    // weapons below get 45.
    if (itemId >= 200 && itemId <= 209) {
        PaintWeapon(img, WeaponShapes::Firearm(itemId - 200), 30);
        return img;
    }
    if (itemId == 300) {
        // The knuckle duster reads better flat on, finger rings up, than as its map sprite.
        BlobList b;
        b.Quad({-22, -4}, {22, -4}, {16, -18}, {-16, -18}, kBrass);
        for (int i = 0; i < 4; ++i) {
            // The rings stand at x -16.5, -5.5, 5.5 and 16.5. Their radius of 7.5 exceeds half the
            // step of 11, so neighbours overlap into one piece. Each hole is a dark disc added
            // straight after its ring.
            const P c{-16.5f + i * 11, 6};
            b.Circle(c, 7.5f, kBrass);
            b.Circle(c, 4, Rgba8{70, 60, 40, 255}, Rim::own);
        }
        b.Capsule({-12, -12}, {12, -12}, 1, Scale(kBrass, 0.8f), Rim::none);
        PaintBlobs(img, IconFrame(), b.blobs, kIconRim);
        return img;
    }
    if (itemId >= 301 && itemId <= 314) {
        // Melee shapes are numbered like the ids except for one swapped pair: 310 uses shape 11
        // and 311 uses shape 10, while 301 gives 1 and 314 gives 14.
        const int index = itemId == 310 ? 11 : itemId == 311 ? 10 : itemId - 300;
        PaintWeapon(img, WeaponShapes::Melee(index), 45);
        return img;
    }
    BlobList b;
    // Just upper limits are tested, so the order of the branches is part of the logic, and Armour
    // is reached safely from 315 upwards only because the weapons have already returned. An id in
    // kItemIds that its painter has no case for leaves the list empty, and nothing is drawn.
    if (itemId < 20) Resource(b, itemId);
    else if (itemId < 100) Mod(b, itemId);
    else if (itemId < 200) Ammo(b, itemId);
    else if (itemId < 500) Armour(b, itemId);
    else if (itemId < 600) Helmet(b, itemId);
    else if (itemId < 700) Accessory(b, itemId);
    else if (itemId < 800) Food(b, itemId);
    else Junk(b, itemId);
    PaintBlobs(img, IconFrame(), b.blobs, kIconRim);
    return img;
}

Image ItemIconArt::Thrown(int index)
{
    // Wraps any index into 0 to 2. C++ keeps the sign of the dividend in %, so -1 % 3 is -1;
    // adding 3 and reducing again gives 2. An index of 4 gives 1.
    index = ((index % 3) + 3) % 3;
    Image img(32, 32);
    Frame f;
    f.origin = {16, 16};
    f.yUp = true;
    PaintBlobs(img, f, ThrownBlobs(index).blobs);
    return img;
}

ItemIconSprites ItemIconArt::RegisterAll(SpriteAtlas& atlas)
{
    ItemIconSprites s;
    // Fills the whole table first, so ids without an icon hold kNoSprite and not a leftover value.
    s.byItemId.fill(kNoSprite);
    // The id is used directly as the index, so the table must be larger than the highest entry in
    // kItemIds. The name built from it, such as "item_310", identifies the sprite in the atlas and
    // must stay unique. The lambda captures id by value, since each entry needs its own.
    for (int id : kItemIds) s.byItemId[id] = FindOrAdd(atlas, "item_" + std::to_string(id), [id] { return Icon(id); }, float(kS));
    // The order must match the cases in ThrownBlobs: grenade 0, molotov 1, rock as the default. A
    // fourth object would also need the loop limit here and the wrap in Thrown raised.
    constexpr const char* thrown[] = {"thrown_grenade", "thrown_molotov", "thrown_rock"};
    for (int i = 0; i < 3; ++i) s.thrown[i] = FindOrAdd(atlas, thrown[i], [i] { return Thrown(i); }, 128);
    return s;
}
