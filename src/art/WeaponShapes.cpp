// WeaponShapes
//   Firearm(i)   receiver, barrel, stock, magazine, sights; grips at the hold points below
//   Melee(i)     handle from the near grip along +x, then the blade or head
//
// Grip points (near hand g, far hand f) in each weapon's frame come from the ready hold:
// the survivor's near fist at FigureRig::kSurvivor.nearHand, the weapon at its wind-up
// position and angle in the near forearm.
#include "art/WeaponShapes.h"

namespace {
using P = ArtPaint::P;
using ArtPaint::Rim;
using ArtPaint::Scale;

// Builds every weapon as a list of simple coloured shapes in rig pixels with Y up. Firearm and
// Melee wrap an index and pick one builder; each builder starts an empty BlobList, appends its
// parts and returns it by value, so nothing is shared between calls but the constants here. The
// append order is the layering: a part that should hide a joint comes after the parts it joins,
// and glass, nails and highlights come after what they sit on. Most long guns share LongGun and
// add their own details round it, and the grip is placed from the weapon's near-hand point.
constexpr Rgba8 kGunmetal{60, 62, 64, 255};
constexpr Rgba8 kSteelDark{42, 44, 46, 255};
constexpr Rgba8 kPolymer{48, 50, 48, 255};
constexpr Rgba8 kOliveDrab{86, 92, 62, 255};
constexpr Rgba8 kWood{124, 86, 52, 255};
// Shared by the knife, the axe's bevel, the sword, the katana and the chainsaw's guide bar, so a
// new tone changes all of them. The military knife has its own literal.
constexpr Rgba8 kBlade{178, 182, 180, 255};
constexpr Rgba8 kEdge{216, 220, 214, 255};
constexpr Rgba8 kRed{150, 52, 44, 255};
constexpr Rgba8 kWrap{54, 46, 42, 255};
constexpr Rgba8 kLeather{98, 66, 44, 255};
constexpr Rgba8 kGlass{120, 150, 160, 255};
constexpr Rgba8 kBrass{176, 148, 82, 255};
constexpr Rgba8 kOrange{184, 106, 44, 255};

// A pistol grip hanging from `top` down to the hand at `hand`, raked back.
void PistolGrip(BlobList& b, P top, P hand, Rgba8 c)
{
    // The lower end goes past the hand point so that the grip shows below the fist: the handgun's
    // hand at (-3, -0.9) gives an end at (-4.5, -3.9).
    b.Taper(top, hand + P{-1.5f, -3}, 3.2f, 2.8f, c);
}

// A long gun: stock from `butt`, receiver and barrel along y = axis to `muzzle`.
void LongGun(BlobList& b, float butt, float receiverFrom, float receiverTo, float axis, float muzzle, float barrelR,
             Rgba8 body, Rgba8 stock)
{
    // The stock runs 2 pixels into the receiver. For the submachine gun (butt -22, receiver from
    // -6, axis 11) it goes from (-22, 8) to (-4, 12), rising towards the receiver.
    b.Taper({butt, axis - 3}, {receiverFrom + 2, axis + 1}, 4.5f, 3.4f, stock);
    b.Box({butt + 1.5f, axis - 3}, {1.6f, 5.2f}, 1.2f, Scale(stock, 0.7f), -8);
    // The barrel starts 2 pixels inside the receiver and lies 1 above its axis. Its round cap
    // reaches barrelR beyond `muzzle`.
    b.Capsule({receiverTo - 2, axis + 1}, {muzzle, axis + 1}, barrelR, kSteelDark);
    // Box takes a centre and half sizes: a receiver from -6 to 28 becomes centre 11, half width
    // 17. It comes last to cover the ends of the stock and the barrel, so parts that should tuck
    // under the receiver must be added before LongGun is called, and parts on top of it after.
    b.Box({(receiverFrom + receiverTo) * 0.5f, axis}, {(receiverTo - receiverFrom) * 0.5f, 4}, 1.6f, body);
}

BlobList Handgun()      // 200: g (-3, -0.9)
{
    BlobList b;
    // The grip goes in before the slide, whose lower edge at y 4.7 then hides the grip's top at y
    // 6.
    PistolGrip(b, {-1, 6}, {-3, -0.9f}, kPolymer);
    b.Box({4, 7.5f}, {10.5f, 2.8f}, 1.2f, kGunmetal);
    b.Capsule({-5, 10}, {14, 10}, 0.6f, Scale(kGunmetal, 1.3f), Rim::none);
    // Angles run anticlockwise from +x, so 180 to 360 is the lower half of the circle, from y 3.5
    // down to 0.9.
    b.Arc({2.5f, 3.5f}, 2.6f, 0.6f, 180, 360, kSteelDark);   // trigger guard
    return b;
}

BlobList Uzi()          // 201: g (-4, 0)
{
    BlobList b;
    // Added before the grip, so that only the lower end shows: the magazine reaches down to about
    // y -11, the grip to about -6.
    b.Box({-2.5f, -4.5f}, {2.3f, 6.5f}, 1, kSteelDark, 6);   // magazine through the grip
    PistolGrip(b, {-2, 6}, {-4, 0}, kPolymer);
    b.Box({3, 8}, {11.5f, 3.8f}, 1.4f, kGunmetal);
    b.Capsule({13, 8.5f}, {19, 8.5f}, 1.4f, kSteelDark);
    b.Box({-10, 6}, {1.5f, 3}, 0.8f, kSteelDark);
    return b;
}

BlobList SubGun()       // 202: g (0.5, 3.5), f (32.8, 12)
{
    BlobList b;
    // The magazine's top at about y 8 lies under the receiver, which starts at y 7. Added after
    // LongGun it would cover the receiver's lower edge.
    b.Box({7, 2}, {2.4f, 6}, 1, kSteelDark, -4);
    LongGun(b, -22, -6, 28, 11, 44, 1.6f, kGunmetal, kPolymer);
    PistolGrip(b, {1.5f, 9}, {0.5f, 3.5f}, kPolymer);
    b.Box({32, 10}, {5, 2.6f}, 1.2f, kPolymer);
    b.Box({6, 16}, {3, 1.4f}, 0.6f, kSteelDark);
    return b;
}

BlobList AssaultRifle() // 203: g (0.6, 3.4), f (37.6, 12)
{
    BlobList b;
    b.Taper({9, 8}, {13, -6}, 3.2f, 2.6f, kSteelDark);   // curved magazine
    LongGun(b, -26, -6, 24, 12, 58, 1.5f, kOliveDrab, kPolymer);
    PistolGrip(b, {2, 10}, {0.6f, 3.4f}, kPolymer);
    // Starts at x 24, just where the receiver ends, and runs to 46, so the far hand at x 37.6 lies
    // on it. The ribs below stay within its height of 8.8 to 15.2.
    b.Box({35, 12}, {11, 3.2f}, 1.4f, kPolymer);   // handguard
    for (float x : {29.0f, 34.0f, 39.0f}) b.Capsule({x, 10}, {x, 14}, 0.7f, Scale(kPolymer, 0.7f), Rim::none);
    b.Box({10, 18}, {5.5f, 1.6f}, 0.8f, kSteelDark);
    b.Capsule({52, 12.5f}, {54, 16.5f}, 0.8f, kSteelDark);
    return b;
}

BlobList TacticalRifle()   // 204: g (-3, -0.9), f (33.7, 9.1)
{
    BlobList b;
    b.Box({5.5f, 1.5f}, {2.6f, 5.5f}, 1, kSteelDark, -3);
    LongGun(b, -28, -9, 22, 9, 56, 1.5f, kPolymer, kSteelDark);
    PistolGrip(b, {-1, 7}, {-3, -0.9f}, kPolymer);
    b.Box({33, 9}, {12, 3.2f}, 1.2f, kSteelDark);
    b.Taper({33, 6}, {35, 1}, 2.2f, 1.8f, kPolymer);   // angled foregrip
    b.Box({8, 15.5f}, {8, 2.4f}, 2.2f, kSteelDark);     // scope
    b.Circle({15.5f, 15.5f}, 2.0f, kGlass, Rim::none);
    // Carries on from the muzzle at x 56 and is thicker than the barrel, 2.1 against 1.5, so it
    // reads as a separate part.
    b.Capsule({56, 9.8f}, {61, 9.8f}, 2.1f, kSteelDark);   // suppressor-like brake
    return b;
}

BlobList SniperRifle()  // 205: g (-2.1, -2.3), f (31.2, 5.7)
{
    BlobList b;
    b.Taper({-34, 2}, {-8, 6}, 5, 3.6f, kWood);
    b.Box({-32.5f, 2}, {1.6f, 5.6f}, 1.2f, Scale(kWood, 0.7f), -8);
    b.Capsule({20, 6.5f}, {74, 6.5f}, 1.3f, kSteelDark);
    // Comes after the stock and the barrel to cover both joints, as in LongGun, which is not used
    // here because the stock and the barrel have their own heights and radii.
    b.Box({6, 5.5f}, {14, 3.6f}, 1.6f, kOliveDrab);
    b.Box({34, 5.2f}, {10, 2.6f}, 1.4f, kWood);
    PistolGrip(b, {-3, 4}, {-2.1f, -2.3f}, kWood);
    b.Box({8, 13}, {11, 2.8f}, 2.6f, kSteelDark);   // long scope
    // The two end rings are centred on the scope's ends, 8 - 11 = -3 and 8 + 11 = 19, and stand
    // 0.6 above and below its tube.
    b.Box({-3, 13}, {2.2f, 3.4f}, 1.6f, kSteelDark);
    b.Box({19, 13}, {2.2f, 3.4f}, 1.6f, kSteelDark);
    b.Circle({21, 13}, 2.3f, kGlass, Rim::none);
    b.Capsule({70, 5}, {64, -3}, 0.8f, kSteelDark);   // folded bipod
    return b;
}

BlobList Shotgun()      // 206: g (-0.8, 3.1), f (45.6, 12)
{
    BlobList b;
    b.Taper({-30, 6}, {-4, 11}, 5, 3.6f, kWood);
    b.Box({-28.5f, 6}, {1.6f, 5.4f}, 1.2f, Scale(kWood, 0.7f), -10);
    b.Capsule({8, 13.5f}, {64, 13.5f}, 1.7f, kSteelDark);
    // Lies just under the barrel: its top is at y 11.6 and the barrel's lower edge at 11.8. It
    // stops at x 58, short of the muzzle at 64.
    b.Capsule({20, 10.2f}, {58, 10.2f}, 1.4f, kGunmetal);   // magazine tube
    b.Box({4, 11}, {9, 3.6f}, 1.4f, kGunmetal);
    b.Box({45, 10.8f}, {7.5f, 2.8f}, 2, kWood);   // pump
    for (float x : {40.0f, 43.0f, 46.0f, 49.0f}) b.Capsule({x, 8.6f}, {x, 13}, 0.6f, Scale(kWood, 0.75f), Rim::none);
    PistolGrip(b, {0, 9}, {-0.8f, 3.1f}, kWood);
    return b;
}

BlobList AutoShotgun()  // 207: g (-2.1, -2.3), f (42.9, 11.5)
{
    BlobList b;
    b.Box({9, -1}, {4.2f, 6.5f}, 1.2f, kSteelDark);   // box magazine
    LongGun(b, -28, -8, 26, 9, 58, 2.2f, kPolymer, kPolymer);
    PistolGrip(b, {-1, 6}, {-2.1f, -2.3f}, kPolymer);
    b.Box({40, 9}, {10, 3.6f}, 1.6f, kSteelDark);
    b.Box({42.5f, 5}, {2.2f, 2.6f}, 1, kPolymer);
    b.Box({6, 15}, {6, 1.5f}, 0.8f, kSteelDark);
    return b;
}

BlobList GrenadeLauncher()   // 208: g (-2.6, 5.6), f (52.5, 7.4)
{
    BlobList b;
    b.Taper({-30, 6}, {-6, 10}, 4, 3.2f, kSteelDark);
    b.Box({-28.5f, 6}, {1.6f, 5}, 1, kPolymer, -8);
    b.Capsule({10, 10}, {60, 10}, 4.8f, kOliveDrab);    // wide barrel
    b.Capsule({56, 10}, {61, 10}, 5.6f, kSteelDark);
    // Comes after the barrel, so the barrel's rear end disappears behind the drum, which spans x
    // 11.5 to 32.5.
    b.Circle({22, 9}, 10.5f, kSteelDark);                // revolving drum
    // Five chambers 70 degrees apart. Each reaches 6.2 + 2.4 = 8.6 from the drum's centre, inside
    // its radius of 10.5, and neighbours are about 7.1 apart, so they don't touch.
    for (float a : {30.0f, 100.0f, 170.0f, 240.0f, 310.0f})
        b.Circle(P{22, 9} + ArtPaint::FromAngle(a, 6.2f), 2.4f, kGunmetal, Rim::none);
    PistolGrip(b, {-1, 10}, {-2.6f, 5.6f}, kPolymer);
    b.Box({50, 6}, {3, 3}, 1, kPolymer);
    return b;
}

BlobList Minigun()      // 209: g (-22.6, 0.2), f (15.7, 7.6)
{
    BlobList b;
    b.Box({-12, -10}, {8, 6}, 1.5f, kOliveDrab);        // ammunition box
    b.Capsule({-8, -4}, {-2, 2}, 1.6f, kBrass);         // belt
    // The barrels are 3 apart but 3.2 thick, so they overlap slightly; the alternating tones keep
    // them apart to the eye. Comparing floats with == works here because y holds the very same
    // literals.
    for (float y : {2.5f, 5.5f, 8.5f, 11.5f})
        b.Capsule({6, y}, {62, y}, 1.6f, y == 5.5f || y == 11.5f ? kSteelDark : kGunmetal);
    b.Box({60, 7}, {1.8f, 6.6f}, 1, kSteelDark);
    b.Box({30, 7}, {1.8f, 6.8f}, 1, kSteelDark);
    // Comes after the barrels and the belt to hide where they enter it: the barrels start at x 6,
    // and the housing reaches x 8. The handles follow, so that they lie over it.
    b.Box({-8, 6}, {16, 7.5f}, 3, kGunmetal);            // motor housing
    b.Capsule({-22.6f, 0.2f}, {-22.6f, 8}, 2.6f, kPolymer);   // rear handle
    b.Taper({14, 10}, {15.7f, 5}, 2.6f, 2.2f, kPolymer);      // front grip
    b.Arc({-4, 14}, 7, 1.3f, 0, 180, kSteelDark);            // carry handle
    return b;
}

BlobList KnuckleDuster()   // 300: over the fist, the fist centre at the origin
{
    BlobList b;
    b.Box({4.2f, 0}, {1.6f, 5.4f}, 1.2f, kBrass);
    // Four rings 2.6 apart, placed evenly about y 0, the fist's centre. With a radius of 1.5 they
    // overlap by 0.4 and form one row.
    for (float y : {-3.9f, -1.3f, 1.3f, 3.9f}) b.Circle({5.4f, y}, 1.5f, Scale(kBrass, 1.1f), Rim::none);
    b.Ellipse({1.5f, -5}, 3, 1.3f, Scale(kBrass, 0.85f), 20);
    return b;
}

// Blades and sticks of the shared short-weapon hold: the near hand at g (-8.3, -3.7).
constexpr P kShortGrip{-8.3f, -3.7f};

BlobList Knife()
{
    // All parts are offsets from the near hand, so a change to kShortGrip moves every weapon that
    // uses it as a whole, and each handle has to cover offset 0.
    const P g = kShortGrip;
    BlobList b;
    b.Capsule(g + P{-5, 0}, g + P{4, 0}, 2.4f, kWood);
    b.Box(g + P{5, 0}, {0.9f, 3.2f}, 0.5f, kSteelDark);
    // The point lies at 1.2, above the middle of the base, so the upper side stays almost straight
    // while the lower side sweeps up to it.
    b.Triangle(g + P{6, 2.2f}, g + P{6, -2.2f}, g + P{22, 1.2f}, kBlade);
    b.Capsule(g + P{7, 1.6f}, g + P{20, 1.2f}, 0.5f, kEdge, Rim::none);
    return b;
}

BlobList Wrench()
{
    const P g = kShortGrip;
    BlobList b;
    b.Capsule(g + P{-6, 0}, g + P{18, 0}, 2.1f, kGunmetal);
    // Open jaw: two prongs round a gap.
    b.Circle(g + P{19.5f, 0}, 4.2f, kGunmetal);
    // The prongs spread outwards: the gap is about 2 * (2.6 - 1.9) = 1.4 wide at the root and 2 *
    // (4.6 - 1.9) = 5.4 at the tips.
    b.Capsule(g + P{20, 2.6f}, g + P{26, 4.6f}, 1.9f, kGunmetal);
    b.Capsule(g + P{20, -2.6f}, g + P{26, -4.6f}, 1.9f, kGunmetal);
    b.Circle(g + P{-6, 0}, 3.2f, kGunmetal);
    b.Capsule(g + P{-2, 0}, g + P{14, 0}, 0.6f, Scale(kGunmetal, 1.35f), Rim::none);
    return b;
}

BlobList BaseballBat()  // g (-18.5, -18.6)
{
    const P g{-18.5f, -18.6f};
    BlobList b;
    b.Circle(g + P{-6, 0}, 3.2f, Scale(kWood, 0.9f));
    b.Taper(g + P{-6, 0}, g + P{52, 0.5f}, 2.2f, 5.2f, Rgba8{176, 142, 96, 255});
    b.Capsule(g + P{-4, 0}, g + P{6, 0}, 2.5f, kWrap);   // grip tape
    b.Capsule(g + P{20, 1.8f}, g + P{48, 2.8f}, 0.9f, Rgba8{200, 170, 124, 255}, Rim::none);
    // The nails have to stay within the bat's outline, which widens towards the tip: at offset 30
    // its radius is about 4.1, which still holds a nail at height 3.
    for (P n : {P{30, 3}, P{38, -1}, P{44, 3.5f}}) b.Circle(g + n, 0.9f, kSteelDark, Rim::none);   // nails
    return b;
}

BlobList FireExtinguisher()   // g (-16.1, -5.1) on the handle; the bottle along +x
{
    const P g{-16.1f, -5.1f};
    BlobList b;
    b.Capsule(g + P{8, -1}, g + P{40, -1}, 7.5f, kRed);
    // The half height of 7.6 is just over the bottle's radius of 7.5, so the label runs as a band
    // from edge to edge.
    b.Box(g + P{14, -1}, {2, 7.6f}, 1, Rgba8{210, 200, 180, 255}, 0, Rim::none);   // label
    b.Box(g + P{2, -1}, {3, 3.4f}, 1, kSteelDark);   // valve head
    b.Capsule(g + P{-3, 2}, g + P{4, 3.5f}, 1.6f, kSteelDark);   // lever over the hand
    b.Taper(g + P{2, -4}, g + P{20, -10}, 1.4f, 1.2f, Rgba8{36, 36, 36, 255});   // hose
    return b;
}

BlobList FryingPan()
{
    const P g = kShortGrip;
    BlobList b;
    b.Capsule(g + P{-6, 0}, g + P{12, 0}, 2.0f, kWrap);
    // The left edge lies at 25 - 13 = 12, where the handle ends, so the pan covers the handle's
    // round cap. The lighter ellipse that follows leaves a dark wall about 3 pixels wide.
    b.Ellipse(g + P{25, 0}, 13, 11, kSteelDark);
    b.Ellipse(g + P{25, 0}, 10, 8.2f, Scale(kSteelDark, 1.4f), 0, Rim::none);
    b.Ellipse(g + P{22, 2.5f}, 4, 2, Scale(kSteelDark, 1.9f), -20, Rim::none);
    return b;
}

BlobList PoliceBaton()
{
    const P g = kShortGrip;
    BlobList b;
    b.Capsule(g + P{-6, 0}, g + P{34, 0}, 2.4f, Rgba8{38, 38, 40, 255});
    b.Capsule(g + P{5, 0}, g + P{5, -8}, 2.0f, Rgba8{38, 38, 40, 255});   // side handle
    b.Capsule(g + P{6, 1}, g + P{32, 1}, 0.6f, Rgba8{80, 80, 84, 255}, Rim::none);
    return b;
}

BlobList FireAxe()
{
    const P g = kShortGrip;
    BlobList b;
    b.Capsule(g + P{-6, 0}, g + P{34, 0}, 2.3f, Rgba8{168, 132, 84, 255});
    b.Triangle(g + P{26, 2}, g + P{33, 2}, g + P{31, 16}, kRed);      // spike
    // The head block follows the spike and covers its base. The red wedge comes next, then the
    // bevel and the bright edge, each laid over the one before.
    b.Box(g + P{30, -2}, {4, 4}, 1, kRed);
    b.Triangle(g + P{26.5f, -3}, g + P{34, -3}, g + P{38, -15}, kRed);
    b.Triangle(g + P{22, -13}, g + P{39, -17}, g + P{30.5f, -5}, kBlade);   // the blade's bevel
    b.Capsule(g + P{24, -15}, g + P{38, -16.5f}, 0.8f, kEdge, Rim::none);
    return b;
}

BlobList MilitaryKnife()
{
    const P g = kShortGrip;
    BlobList b;
    b.Capsule(g + P{-5, 0}, g + P{5, 0}, 2.6f, Rgba8{44, 44, 40, 255});
    b.Box(g + P{6, 0}, {1, 4}, 0.5f, kSteelDark);
    b.Taper(g + P{7, 0.5f}, g + P{26, 1.5f}, 2.8f, 0.6f, Rgba8{120, 124, 120, 255});
    // The dots sit across the blade's upper edge, which falls from about 3.1 at offset 10 to 2.7
    // at 16, and so look like notches.
    for (float x : {10.0f, 13.0f, 16.0f}) b.Circle(g + P{x, 3.1f}, 0.8f, kSteelDark, Rim::none);   // serrated spine
    b.Capsule(g + P{8, -1.2f}, g + P{24, 0.8f}, 0.5f, kEdge, Rim::none);
    return b;
}

BlobList Guitar()       // g (-23.4, -18.1): held by the neck
{
    const P g{-23.4f, -18.1f};
    BlobList b;
    b.Box(g + P{-9, 0}, {3.2f, 2.6f}, 1, Scale(kWood, 0.7f));   // head
    b.Capsule(g + P{-7, 0}, g + P{24, 0}, 2.0f, Scale(kWood, 0.8f));
    // Two ellipses in one colour overlap from offset 35 to 39, and the dip between them makes the
    // waist. They follow the neck, so its end is hidden under the body.
    b.Ellipse(g + P{46, 0}, 11, 12, kOrange);
    b.Ellipse(g + P{30, 0}, 9, 9.5f, kOrange);
    b.Circle(g + P{35, 0}, 3.4f, kWrap, Rim::none);
    b.Box(g + P{47, 0}, {1.4f, 4}, 0.5f, kWrap, 0, Rim::none);
    return b;
}

BlobList Sword()        // 311
{
    const P g = kShortGrip;
    BlobList b;
    b.Capsule(g + P{-7, 0}, g + P{5, 0}, 2.3f, kLeather);
    b.Circle(g + P{-8, 0}, 2.8f, kBrass);
    b.Box(g + P{6, 0}, {1.3f, 6}, 0.8f, kBrass);
    b.Taper(g + P{7, 0}, g + P{46, 0}, 2.8f, 1.0f, kBlade);
    b.Capsule(g + P{8, 0}, g + P{42, 0}, 0.6f, kEdge, Rim::none);
    return b;
}

BlobList Shovel()       // 310: g (-21, -17), the shaft tilted toward the far hand
{
    const P g{-21, -17};
    // Offsets along the shaft are multiples of this direction, but each Box needs the angle 10
    // given again. Change both together, or the handle and the blade will sit askew on the shaft.
    const P dir = ArtPaint::FromAngle(10);
    BlobList b;
    b.Capsule(g + dir * -8, g + dir * 34, 2.2f, kWood);
    b.Box(g + dir * -9, {1.5f, 4}, 1, kSteelDark, 10);   // T handle
    // 34 along the shaft from the grip: about 33.5 right and 5.9 up, so near (12.5, -11.1).
    const P neck = g + dir * 34;
    b.Taper(neck, neck + dir * 5, 2.6f, 3.5f, kSteelDark);
    // Covers 4 to 22 beyond the neck, so the collar, which ends at 5, runs under it.
    b.Box(neck + dir * 13, {9, 7}, 3.5f, kGunmetal, 10);
    b.Capsule(neck + dir * 6, neck + dir * 19, 0.8f, Scale(kGunmetal, 0.75f), Rim::none);
    return b;
}

BlobList Katana()       // g (-21, -26.3)
{
    const P g{-21, -26.3f};
    BlobList b;
    b.Capsule(g + P{-9, 0}, g + P{8, 0}, 2.4f, kWrap);
    for (float x : {-6.0f, -2.0f, 2.0f, 6.0f}) b.Capsule(g + P{x - 1, -2}, g + P{x + 1, 2}, 0.5f, Rgba8{120, 100, 70, 255}, Rim::none);
    b.Ellipse(g + P{9.5f, 0}, 1.6f, 4.5f, kBrass);
    // A gently curved blade: the arc's centre far below the blade.
    b.Arc(g + P{34, -118}, 120.2f, 1.7f, 78, 101, kBlade);
    // Shares the blade's centre with a radius 1.2 larger, so the two curves stay parallel. At 101
    // degrees the blade starts about 11.1 right of g, just past the guard at 9.5; at 78 it ends
    // about 59 right. The bright line starts half a degree later, clear of the guard.
    b.Arc(g + P{34, -118}, 121.4f, 0.45f, 78, 100.5f, kEdge, Rim::none);
    return b;
}

BlobList Sledgehammer()  // g (-20.7, -16.4), the shaft tilted toward the far hand
{
    const P g{-20.7f, -16.4f};
    const P dir = ArtPaint::FromAngle(12);
    BlobList b;
    b.Capsule(g + dir * -6, g + dir * 40, 2.3f, kWood);
    b.Capsule(g + dir * -5, g + dir * 4, 2.6f, kWrap);
    // The angle 12 has to match `dir`, as on the shovel. The head covers 36.5 to 47.5 along the
    // shaft and hides the shaft's end at 40.
    b.Box(g + dir * 42, {5.5f, 9}, 1.5f, kSteelDark, 12);
    b.Box(g + dir * 42 + P{-1.4f, 0}, {1.2f, 8}, 0.8f, Scale(kSteelDark, 1.5f), 12, Rim::none);
    return b;
}

BlobList Chainsaw()     // g (-46.9, 7) rear handle, f (-23.7, 18) top handle
{
    BlobList b;
    b.Capsule({-14, 9}, {44, 9}, 5, kBlade);   // guide bar
    b.Capsule({-14, 9}, {44, 9}, 3, Scale(kBlade, 0.8f), Rim::none);
    // Twelve teeth on each side, 4.8 apart, the first at x -10 and the last at 42.8, before the
    // bar's round tip at 49. The lower tooth is the upper one mirrored about the bar's axis at y 9
    // (14 becomes 4, 15.6 becomes 2.4) and moved 1 to the right.
    for (int i = 0; i < 12; ++i) {
        const float x = -10 + i * 4.8f;
        b.Triangle({x, 14}, {x + 2.4f, 15.6f}, {x + 3, 13.6f}, kSteelDark, Rim::none);
        b.Triangle({x + 1, 4}, {x + 3.4f, 2.4f}, {x + 4, 4.4f}, kSteelDark, Rim::none);
    }
    // The engine body follows the bar and hides its rear cap, which reaches back to x -19.
    b.Box({-30, 10}, {16, 10}, 4, kOrange);
    b.Box({-30, 6}, {14, 3}, 1.5f, Scale(kOrange, 0.7f), 0, Rim::none);
    b.Arc({-23.7f, 22}, 5.2f, 1.6f, 0, 180, kPolymer);   // top handle loop
    b.Capsule({-46.9f, 3}, {-46.9f, 12}, 2.4f, kPolymer);   // rear handle
    b.Capsule({-46.9f, 12}, {-40, 15}, 2.2f, kPolymer);
    return b;
}
}

namespace WeaponShapes {

BlobList Firearm(int index)
{
    // In C++ the remainder of a negative number is negative or zero, so the count is added and the
    // remainder taken again: -1 gives -1, then 9, the minigun, and 10 gives 0. The default serves
    // index 9; if kFirearms grew without a new case, the added indices would also end there.
    switch (((index % kFirearms) + kFirearms) % kFirearms) {
    case 0: return Handgun();
    case 1: return Uzi();
    case 2: return SubGun();
    case 3: return AssaultRifle();
    case 4: return TacticalRifle();
    case 5: return SniperRifle();
    case 6: return Shotgun();
    case 7: return AutoShotgun();
    case 8: return GrenadeLauncher();
    default: return Minigun();
    }
}

BlobList Melee(int index)
{
    // Wraps as Firearm does, so -1 gives 14, the chainsaw. The cases follow the sprite order and
    // have to agree with MeleeItemId: 10 is the sword (311) and 11 the shovel (310), not the order
    // of the item ids.
    switch (((index % kMeleeWeapons) + kMeleeWeapons) % kMeleeWeapons) {
    case 0: return KnuckleDuster();
    case 1: return Knife();
    case 2: return Wrench();
    case 3: return BaseballBat();
    case 4: return FireExtinguisher();
    case 5: return FryingPan();
    case 6: return PoliceBaton();
    case 7: return FireAxe();
    case 8: return MilitaryKnife();
    case 9: return Guitar();
    case 10: return Sword();
    case 11: return Shovel();
    case 12: return Katana();
    case 13: return Sledgehammer();
    default: return Chainsaw();
    }
}

}   // namespace WeaponShapes
