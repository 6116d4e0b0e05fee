// FigureArt: mutants
//   MutantBone     dispatches by kind to the bone painters below
//   Zombie*        hunched, shambling; eight looks from kZombieLooks (clothes, hair, extras)
//   Fat*           wide belly, small head, thick stubby arms
//   Screamer*      gaunt, a stretched head with the mouth wide open, hands raised by the elbow
//   Nightwalker*   thin and dark, crouched, long clawed limbs, glowing eyes, spine ridge
//   Soldier*       helmet, goggles, plate vest; holds its rifle like the survivor
//   Brute*         huge and hunched, shoulder spikes, a club in its near fist
//   Spawner        one sprite: a bloated nest of flesh with glowing sacs
//
// Rig pixels, Y up, the bone's joint at (0, 0); joint positions are FigureRig.h's.
#include "art/FigureShapes.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "art/FigureRig.h"
#include "art/WeaponShapes.h"

#include <array>
#include <utility>

namespace {
using namespace ArtPaint;
using Rim = ArtPaint::Rim;
using Bone = FigureArt::Bone;

// Colour factor for limbs on the figure's far side, which sets them apart from the near ones: a
// skin value of 142 becomes 119.
constexpr float kFarShade = 0.84f;
constexpr Rgba8 kWound{112, 34, 30, 255};
constexpr Rgba8 kBloodDry{86, 30, 26, 220};
constexpr Rgba8 kDeadEye{214, 206, 150, 255};
constexpr Rgba8 kMouth{48, 20, 20, 255};
constexpr Rgba8 kTooth{214, 206, 180, 255};
constexpr Rgba8 kClaw{210, 200, 176, 255};

P ToP(Vec2 v) { return {v.x, v.y}; }

// For bodies and other shapes with a fixed canvas. The box also decides where the joint falls in
// the sprite, so it has to contain the painting and the origin.
RigShape Shaped(BlobList b, Box canvas) { return {std::move(b), canvas}; }
using FigureShapes::Fitted;

// --- Common zombie ---
enum class ZombieDress : std::uint8_t { rags, office, roadWorker, gown, shirtless, plaid, uniform, dress };
enum class ZombieHair : std::uint8_t { patchy, shortHair, stringy, bald };
struct ZombieLook {
    Rgba8 skin, shirt, trousers, hair;
    ZombieDress dress;
    ZombieHair hairStyle;
    bool cap;
};
// The row number is the look. Bare parts repeat the skin colour: the gown and dress rows do it for
// the trousers, the shirtless row for the shirt, so ZombieBody needs no case for bare legs or a
// bare chest. Change such a skin colour in both columns.
constexpr ZombieLook kZombieLooks[] = {
//    skin               shirt              trousers           hair               dress                    hair                   cap
    { {122, 142, 104, 255}, {86, 80, 72, 255},   {68, 62, 74, 255},  {52, 46, 40, 255},  ZombieDress::rags,       ZombieHair::patchy,    false },
    { {136, 140, 112, 255}, {170, 164, 146, 255},{54, 54, 58, 255},  {40, 36, 32, 255},  ZombieDress::office,     ZombieHair::shortHair, false },
    { {110, 128, 100, 255}, {176, 150, 60, 255}, {58, 66, 90, 255},  {60, 50, 40, 255},  ZombieDress::roadWorker, ZombieHair::bald,      false },
    { {140, 150, 122, 255}, {132, 150, 156, 255},{140, 150, 122, 255},{74, 62, 50, 255}, ZombieDress::gown,       ZombieHair::stringy,   false },
    { {118, 132, 96, 255},  {118, 132, 96, 255}, {70, 86, 106, 255}, {44, 40, 36, 255},  ZombieDress::shirtless,  ZombieHair::patchy,    false },
    { {128, 136, 108, 255}, {120, 58, 48, 255},  {150, 136, 96, 255},{70, 56, 40, 255},  ZombieDress::plaid,      ZombieHair::shortHair, true  },
    { {104, 120, 96, 255},  {52, 60, 80, 255},   {44, 50, 66, 255},  {36, 34, 32, 255},  ZombieDress::uniform,    ZombieHair::shortHair, false },
    { {146, 144, 120, 255}, {98, 72, 92, 255},   {146, 144, 120, 255},{120, 90, 60, 255},ZombieDress::dress,      ZombieHair::stringy,   false },
};
static_assert(std::size(kZombieLooks) == FigureArt::kZombieLooks);

// Wraps any look into the table. The added count matters for negative looks, because % keeps the
// sign in C++: -1 gives -1 + 8 = 7, and 9 gives 1.
const ZombieLook& ZombieOf(int look)
{
    return kZombieLooks[((look % FigureArt::kZombieLooks) + FigureArt::kZombieLooks) % FigureArt::kZombieLooks];
}
// True where ZombieArm must not draw the long sleeve; that function then tells shirtless from the
// two with short sleeves.
bool BareArms(const ZombieLook& z)
{
    return z.dress == ZombieDress::gown || z.dress == ZombieDress::shirtless || z.dress == ZombieDress::dress;
}

// Blobs are painted in the order they are added, so the body is built from back to front: far leg,
// near leg, torso and outfit, wounds, head, hair, cap. Moving a step changes what hides what.
BlobList ZombieBody(int look)
{
    const ZombieLook& z = ZombieOf(look);
    // Each look from 0 to 7 gets its own seed, 300 to 307, for the torn hem and the wounds, so no
    // random state has to be kept.
    const auto seed = static_cast<std::uint32_t>(300 + look);
    BlobList b;
    const Rgba8 legs = z.trousers, farLegs = Scale(legs, kFarShade);
    // Shambling legs: the far knee bent forward, the near leg dragging back.
    b.Taper({6, -26}, {13, -45}, 7, 6, farLegs);
    b.Taper({13, -45}, {9, -62}, 6, 5.2f, farLegs);
    b.Ellipse({13, -64}, 7.5f, 4, Scale(Rgba8{56, 48, 42, 255}, kFarShade));
    b.Taper({-12, -28}, {-9, -48}, 7.5f, 6.2f, legs);
    b.Taper({-9, -48}, {-16, -66}, 6.2f, 5.4f, legs);
    b.Ellipse({-12, -68}, 8, 4.4f, Rgba8{56, 48, 42, 255});
    // Torso leaning forward, its hem torn.
    b.Circle({16.5f, 14.1f}, 7, Scale(z.shirt, kFarShade));
    // Gown and dress hang 16 pixels lower than the other clothes, down over the knees.
    const float hemY = z.dress == ZombieDress::gown || z.dress == ZombieDress::dress ? -40.0f : -24.0f;
    b.Taper({3, 4}, {-5, hemY}, 21, 17, z.shirt);
    // Four rags along the hem, starting at x = -20, -10, 0 and 10, each 9 wide. They begin at hemY
    // - 10, inside the torso's rounded end, and their tips at hemY - 18 to hemY - 24 show below
    // its lowest point, hemY - 17.
    for (int i = 0; i < 4; ++i) {
        const float x = -20 + i * 10.0f;
        b.Triangle({x, hemY - 10}, {x + 9, hemY - 10}, {x + 4 + HashRange(i, 1, seed, -2, 2), hemY - 18 - HashRange(i, 2, seed, 0, 6)}, z.shirt);
    }
    // Rags, gown and dress add nothing here; colours and hem already set them apart.
    switch (z.dress) {
    case ZombieDress::office:
        b.Triangle({6, 16}, {11, 16}, {9, -8}, Rgba8{110, 40, 40, 255}, Rim::own);   // the tie
        break;
    case ZombieDress::roadWorker:
        for (float y : {4.0f, -10.0f}) b.Box({-2, y}, {19, 2.2f}, 1, Rgba8{190, 190, 176, 255}, -6, Rim::none);
        break;
    case ZombieDress::shirtless:
        for (int i = 0; i < 4; ++i) b.Arc({2, 4.0f - i * 5}, 12, 0.9f, 200, 330, Scale(z.skin, 0.75f), Rim::none);
        break;
    case ZombieDress::plaid:
        for (float x : {-12.0f, -2.0f, 8.0f}) b.Capsule({x, 14}, {x - 2, -20}, 1.2f, WithAlpha(Scale(z.shirt, 0.7f), 0.8f), Rim::none);
        for (float y : {6.0f, -6.0f}) b.Capsule({-18, y}, {18, y + 3}, 1.2f, WithAlpha(Scale(z.shirt, 0.7f), 0.8f), Rim::none);
        break;
    case ZombieDress::uniform:
        b.Circle({-6, 8}, 2.6f, Rgba8{170, 150, 80, 255}, Rim::none);   // badge
        b.Box({0, -20}, {19, 2.2f}, 1, Rgba8{36, 34, 32, 255}, -6);
        break;
    default: break;
    }
    // Wounds and dried blood.
    b.Ellipse({HashRange(1, 1, seed, -10, 6), HashRange(1, 2, seed, -14, 4)}, 5, 3.5f, kBloodDry, 20, Rim::none);
    b.Circle({HashRange(2, 1, seed, -6, 8), HashRange(2, 2, seed, -4, 10)}, 2.6f, kWound, Rim::none);
    // Neck and head, thrust forward and low.
    b.Capsule({5, 16}, {10, 24}, 5.5f, Scale(z.skin, 0.86f));
    // Long hair is added before the head so that it hangs behind it; the part on top of the skull
    // follows after the face.
    if (z.hairStyle == ZombieHair::stringy) b.Taper({4, 34}, {-2, 12}, 11, 7, Scale(z.hair, 0.85f));
    b.Circle({12, 30}, 13.5f, z.skin);
    b.Ellipse({20, 21}, 6, 4.5f, z.skin, 20);                        // slack jaw
    b.Ellipse({21, 23}, 3.4f, 2.4f, kMouth, 20, Rim::none);
    b.Circle({20, 33}, 2.2f, kDeadEye, Rim::none);
    b.Circle({20.6f, 32.6f}, 0.9f, Rgba8{150, 40, 30, 255}, Rim::none);
    b.Capsule({16, 36.5f}, {23, 35.5f}, 0.9f, Scale(z.skin, 0.6f), Rim::none);
    b.Circle({3, 29}, 3.3f, Scale(z.skin, 0.85f), Rim::none);       // ear
    switch (z.hairStyle) {
    case ZombieHair::patchy:
        b.Ellipse({6, 39}, 9, 5, WithAlpha(z.hair, 0.85f), -20, Rim::none);
        b.Circle({-0.5f, 33}, 5, WithAlpha(z.hair, 0.85f), Rim::none);
        break;
    case ZombieHair::shortHair: b.Ellipse({8, 38}, 13, 7.5f, z.hair, -15); break;
    case ZombieHair::stringy: b.Ellipse({8, 38}, 13.5f, 8, z.hair, -15); break;
    case ZombieHair::bald: b.Circle({9, 37}, 3, Scale(z.skin, 0.8f), Rim::none); break;   // a sore
    }
    // After the hair, which the slightly larger cap has to cover: 14 by 8 against 13 by 7.5 for
    // short hair.
    if (z.cap) {
        b.Ellipse({8, 39}, 14, 8, Rgba8{70, 80, 54, 255}, -15);
        b.Box({21, 36}, {7, 1.8f}, 1, Rgba8{56, 64, 44, 255}, -15);
    }
    return b;
}

// `far` selects the rig's right forearm joint and the darker shade. The limb ends exactly on the
// forearm's joint, so the two sprites stay connected as they turn.
BlobList ZombieArm(int look, bool far)
{
    const ZombieLook& z = ZombieOf(look);
    const float shade = far ? kFarShade : 1.0f;
    const P elbow = far ? ToP(FigureRig::kCommonZombie.rightForearm) : ToP(FigureRig::kCommonZombie.leftForearm);
    BlobList b;
    b.Taper({0, 0}, elbow, 6.6f, 5.4f, Scale(z.skin, shade));
    // Sleeves go over the skin and are wider than it. Long ones end 80% of the way to the elbow,
    // those of gown and dress at 30%, and shirtless gets none.
    if (!BareArms(z)) b.Taper({0, 0}, elbow * 0.8f, 7.6f, 6.6f, Scale(z.shirt, shade));
    else if (z.dress != ZombieDress::shirtless) b.Taper({0, 0}, elbow * 0.3f, 7.6f, 7.0f, Scale(z.shirt, shade));
    b.Ellipse(elbow * 0.5f, 2.4f, 3.2f, Scale(kWound, shade), 0, Rim::none);
    return b;
}

// A clawed hand at `hand`, fingers hooked forward along `toward`.
void ClawHand(BlobList& b, P hand, float r, Rgba8 skin, float clawLength, float towardDegrees)
{
    b.Circle(hand, r, skin);
    // Three fingers whose roots fan out by 28 degrees and whose claws fan by 22, turned a further
    // 20 downward: with towardDegrees at -30 the roots sit at -58, -30 and -2 and the claws point
    // to -72, -50 and -28. Roots at 0.8 r lie inside the palm, so no claw floats free.
    for (int i = -1; i <= 1; ++i) {
        const P base = hand + FromAngle(towardDegrees + i * 28, r * 0.8f);
        const P tip = base + FromAngle(towardDegrees + i * 22 - 20, clawLength);
        b.Taper(base, tip, r * 0.32f, 0.4f, kClaw);
    }
}

BlobList ZombieForearm(int look, bool far)
{
    const ZombieLook& z = ZombieOf(look);
    const float shade = far ? kFarShade : 1.0f;
    // The near hand is a rig joint, but the far one is fixed here and does not follow a change in
    // FigureRig.
    const P hand = far ? P{11, -13} : ToP(FigureRig::kCommonZombie.nearHand);
    BlobList b;
    // Stopping at 75% still leaves no gap: the far hand is 17 pixels out, so the last quarter is
    // about 4.3, less than the hand's radius of 4.8.
    b.Taper({0, 0}, hand * 0.75f, 5.6f, 4.4f, Scale(z.skin, shade));
    ClawHand(b, hand, 4.8f, Scale(z.skin, shade), 3.5f, -30);
    return b;
}

// --- Fat mutant ---
constexpr Rgba8 kFatSkin{152, 156, 108, 255};
constexpr Rgba8 kPustule{196, 186, 92, 255};
constexpr Rgba8 kBile{150, 176, 60, 230};

// The belly goes in after legs and shoulders and hides the leg tops: centred at y = -16 with a
// half-height of 34, it reaches y = -50, while the legs begin near -40. The head follows later so
// that it stays in front of the shoulders it sinks into.
BlobList FatBody()
{
    BlobList b;
    const Rgba8 skin = kFatSkin, shade = Scale(kFatSkin, 0.82f);
    b.Taper({10, -38}, {14, -58}, 11, 9.5f, Scale(Rgba8{80, 76, 66, 255}, kFarShade));
    b.Ellipse({18, -61}, 10, 5, Rgba8{50, 44, 38, 255});
    b.Taper({-16, -40}, {-18, -62}, 12, 10, Rgba8{80, 76, 66, 255});
    b.Ellipse({-14, -65}, 11, 5.5f, Rgba8{56, 48, 42, 255});
    b.Circle({30, 20}, 10, Scale(skin, kFarShade));
    b.Ellipse({-2, 8}, 34, 20, skin);
    b.Ellipse({-2, -16}, 42, 34, skin);                 // the belly
    b.Ellipse({8, -24}, 26, 20, Scale(skin, 1.06f), 0, Rim::none);
    b.Arc({-2, -16}, 38, 1.2f, 250, 330, shade, Rim::none);
    b.Circle({12, -22}, 2.2f, Scale(skin, 0.6f), Rim::none);   // navel
    b.Box({-4, 16}, {30, 5}, 3, Rgba8{150, 142, 120, 255}, -4, Rim::none);   // what is left of a vest
    // The loop index picks the pustule and the second argument separates x, y and radius, which
    // would otherwise vary together. The seed is a constant because this kind has a single look.
    for (int i = 0; i < 9; ++i) {
        const P c{HashRange(i, 1, 404, -34, 30), HashRange(i, 2, 404, -42, 6)};
        b.Circle(c, HashRange(i, 3, 404, 1.6f, 3.4f), WithAlpha(kPustule, 0.9f), Rim::own);
    }
    // A small head sunk into the shoulders.
    b.Circle({12, 36}, 12.5f, skin);
    b.Circle({20, 38}, 1.8f, kDeadEye, Rim::none);
    b.Ellipse({20, 29}, 4.5f, 3, kMouth, 10, Rim::none);
    b.Taper({21, 27}, {22, 16}, 1.8f, 1.2f, kBile, Rim::none);   // drool
    b.Ellipse({8, 45}, 8, 3.5f, WithAlpha(Rgba8{60, 56, 44, 255}, 0.8f), -15, Rim::none);
    return b;
}

BlobList FatArm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    const P elbow = far ? ToP(FigureRig::kFatMutant.rightForearm) : ToP(FigureRig::kFatMutant.leftForearm);
    BlobList b;
    b.Taper({0, 0}, elbow, 11, 9, Scale(kFatSkin, shade));
    b.Circle(elbow * 0.45f, 2.6f, Scale(kPustule, shade), Rim::none);
    return b;
}

BlobList FatForearm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    // Both hands come from the rig's near joint; the far one is pulled in to 85%, which shortens
    // the far forearm without a joint of its own.
    const P hand = ToP(FigureRig::kFatMutant.nearHand) * (far ? 0.85f : 1.0f);
    BlobList b;
    b.Taper({0, 0}, hand * 0.7f, 8.5f, 7, Scale(kFatSkin, shade));
    b.Circle(hand, 7, Scale(kFatSkin, shade));
    return b;
}

// --- Screamer ---
constexpr Rgba8 kScreamerSkin{186, 176, 160, 255};
constexpr Rgba8 kScreamerRags{92, 84, 92, 255};

BlobList ScreamerBody()
{
    BlobList b;
    const Rgba8 skin = kScreamerSkin;
    b.Taper({5, -24}, {9, -64}, 5.5f, 4.2f, Scale(skin, kFarShade * 0.9f));
    b.Taper({-9, -26}, {-11, -66}, 6, 4.5f, Scale(skin, 0.9f));
    b.Ellipse({12, -66}, 5.5f, 3, Scale(skin, 0.7f));
    b.Ellipse({-8, -68}, 6, 3.2f, Scale(skin, 0.75f));
    b.Circle({17, 14}, 6, Scale(kScreamerRags, kFarShade));
    b.Taper({0, 4}, {-3, -26}, 16, 13, kScreamerRags);
    for (int i = 0; i < 3; ++i) b.Triangle({-15.0f + i * 10, -30}, {-6.0f + i * 10, -30}, {-11.0f + i * 10, -42}, kScreamerRags);
    for (int i = 0; i < 3; ++i) b.Arc({2, 10.0f - i * 5}, 9, 0.8f, 210, 320, Scale(kScreamerRags, 0.7f), Rim::none);
    // Stringy hair behind a stretched head, the jaw dropped wide.
    b.Taper({-2, 46}, {-10, 16}, 10, 5, Rgba8{40, 36, 36, 255});
    b.Capsule({3, 16}, {6, 24}, 5, Scale(skin, 0.86f));
    b.Ellipse({8, 38}, 12, 16, skin, -12);
    // The jaw is a second skin ellipse hanging below the skull, and the mouth added after it has
    // radii about 2 pixels smaller, which leaves a thin lip of skin around it.
    b.Ellipse({13, 27}, 7, 10.5f, skin, -12);
    b.Ellipse({14, 26}, 4.8f, 8.5f, kMouth, -12, Rim::own);
    // One pass per row of teeth: y = 33 is the upper row, with points going down to 29.5 and 29,
    // and y = 20 the lower row, with points up at 23.5. The test against 30 only tells the rows
    // apart, so moving a row across 30 would flip its teeth.
    for (float y : {33.0f, 20.0f}) {
        b.Triangle({11, y}, {13.5f, y}, {12.5f, y + (y > 30 ? -3.5f : 3.5f)}, kTooth, Rim::none);
        b.Triangle({15, y - 0.5f}, {17.5f, y - 0.5f}, {16.5f, y + (y > 30 ? -4.0f : 3.5f)}, kTooth, Rim::none);
    }
    b.Ellipse({15, 42}, 2.8f, 3.6f, Rgba8{40, 30, 34, 255}, -12, Rim::none);   // hollow eye
    b.Circle({15.5f, 41.5f}, 1.0f, kDeadEye, Rim::none);
    b.Capsule({10, 47}, {19, 45}, 1.0f, Scale(skin, 0.6f), Rim::none);
    return b;
}

BlobList ScreamerArm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    const P elbow = far ? ToP(FigureRig::kScreamer.rightForearm) : ToP(FigureRig::kScreamer.leftForearm);
    BlobList b;
    b.Taper({0, 0}, elbow, 5.4f, 4.4f, Scale(kScreamerSkin, shade));
    b.Taper({0, 0}, elbow * 0.35f, 6.4f, 6, Scale(kScreamerRags, shade));
    return b;
}

// The forearm points up from the elbow: at rest the screamer's hands are raised.
BlobList ScreamerForearm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    const P hand = ToP(FigureRig::kScreamer.nearHand) * (far ? 0.9f : 1.0f);
    BlobList b;
    b.Taper({0, 0}, hand * 0.75f, 4.6f, 3.6f, Scale(kScreamerSkin, shade));
    b.Circle(hand, 4.2f, Scale(kScreamerSkin, shade));
    // The roots sit at 40, 75 and 110 degrees and the fingers point to 40, 80 and 120, so they
    // spread towards the tips. The angles are fixed around straight up and do not follow the
    // forearm if the rig's hand joint moves.
    for (int i = -1; i <= 1; ++i) {
        const P base = hand + FromAngle(75.0f + i * 35, 3.4f);
        b.Taper(base, base + FromAngle(80.0f + i * 40, 5.5f), 1.3f, 0.4f, Scale(kScreamerSkin, shade * 0.95f));
    }
    return b;
}

// --- Nightwalker ---
constexpr Rgba8 kNightSkin{58, 54, 66, 255};
constexpr Rgba8 kNightGlow{236, 226, 150, 255};

// Each leg is three pieces, the next starting where the last ended, so a knee or heel moved in one
// line must move in the following one too.
BlobList NightwalkerBody()
{
    BlobList b;
    const Rgba8 skin = kNightSkin, far = Scale(kNightSkin, kFarShade);
    // Long digitigrade legs, bent and ready to spring.
    b.Taper({2, -20}, {18, -38}, 6, 4.5f, far);
    b.Taper({18, -38}, {10, -60}, 4.5f, 3.5f, far);
    b.Taper({10, -60}, {22, -63}, 3.2f, 2.4f, far);
    b.Taper({-12, -22}, {4, -42}, 6.6f, 5, skin);
    b.Taper({4, -42}, {-8, -64}, 5, 3.8f, skin);
    b.Taper({-8, -64}, {6, -68}, 3.4f, 2.5f, skin);
    // Lean torso tipped forward with a ridge of spines along the back.
    b.Circle({17.1f, 12.4f}, 6, far);
    b.Taper({6, 4}, {-10, -22}, 15, 10, skin);
    // The spines climb the back from (-16, -14) to (6, 12), each tip 6 pixels back and 9 up from
    // its root's middle. They follow the slant of the torso blob above, so tilting the torso means
    // changing these steps as well.
    for (int i = 0; i < 5; ++i) {
        const P at{-16.0f + i * 5.5f, -14.0f + i * 6.5f};
        b.Triangle(at + P{-3, 0}, at + P{3, 2}, at + P{-6, 9}, Scale(skin, 0.8f));
    }
    // Ribs are lighter than the skin here, by 1.25, where ZombieBody and ScreamerBody use a darker
    // tone: a darker line would be lost on this skin.
    for (int i = 0; i < 3; ++i) b.Arc({4, 2.0f - i * 5}, 9, 0.7f, 220, 320, Scale(skin, 1.25f), Rim::none);
    // Low, forward head with glowing eyes.
    b.Capsule({10, 14}, {16, 20}, 4.5f, skin);
    b.Ellipse({20, 20}, 11, 9.5f, skin, -15);
    b.Ellipse({28, 15}, 4.5f, 2.6f, skin, -25);
    b.Ellipse({26, 23}, 3.4f, 1.7f, kNightGlow, -15, Rim::none);
    b.Ellipse({19, 24.5f}, 2.6f, 1.4f, Scale(kNightGlow, 0.8f), -15, Rim::none);
    b.Capsule({22, 15}, {30, 13.5f}, 0.8f, Rgba8{200, 60, 60, 255}, Rim::none);
    return b;
}

BlobList NightwalkerArm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    const P elbow = far ? ToP(FigureRig::kNightwalker.rightForearm) : ToP(FigureRig::kNightwalker.leftForearm);
    BlobList b;
    b.Taper({0, 0}, elbow, 5.2f, 3.8f, Scale(kNightSkin, shade));
    return b;
}

BlobList NightwalkerForearm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    const P hand = ToP(FigureRig::kNightwalker.nearHand) * (far ? 0.85f : 1.0f);
    BlobList b;
    b.Taper({0, 0}, hand * 0.8f, 4, 3, Scale(kNightSkin, shade));
    // Claws of 7.5 against the zombie's 3.5, and pointing down more steeply: the middle one goes
    // to -55 - 20 = -75 degrees.
    ClawHand(b, hand, 3.8f, Scale(kNightSkin, shade), 7.5f, -55);
    return b;
}

// --- Mutant soldier ---
struct SoldierLook { Rgba8 cloth, clothDark, vest, helmet; };
constexpr SoldierLook kSoldierLooks[] = {
//    cloth                clothDark           vest                helmet
    { {96, 104, 66, 255},  {70, 78, 50, 255},  {78, 84, 58, 255},  {84, 92, 60, 255} },    // woodland
    { {120, 120, 116, 255},{86, 88, 88, 255},  {64, 66, 68, 255},  {96, 98, 96, 255} },    // urban grey
};
static_assert(std::size(kSoldierLooks) == FigureArt::kSoldierLooks);
constexpr Rgba8 kSoldierSkin{120, 136, 104, 255};
constexpr Rgba8 kGlove{44, 42, 38, 255};

// Wraps like ZombieOf, -1 giving 1, but the 2 is written out: a third look needs it changed too,
// since the assert above does not notice.
const SoldierLook& SoldierOf(int look) { return kSoldierLooks[((look % 2) + 2) % 2]; }

// Layers go on as they would be worn: cloth, then the plate carrier, its pouches and the belt, and
// the helmet only after the face, whose upper part it covers. The look changes only the four
// colours; patches and gear keep their places.
BlobList SoldierBody(int look)
{
    const SoldierLook& s = SoldierOf(look);
    BlobList b;
    b.Taper({6, -26}, {11, -63}, 7.5f, 6, Scale(s.cloth, kFarShade));
    b.Ellipse({15, -66}, 9, 5, Rgba8{40, 36, 32, 255});
    b.Taper({-12, -28}, {-14, -67}, 8, 6.5f, s.cloth);
    b.Ellipse({-9, -70}, 9.5f, 5.2f, Rgba8{44, 40, 34, 255});
    b.Box({-12, -46}, {5, 3}, 1.5f, s.clothDark, -4, Rim::none);   // knee pad
    for (P c : {P{-18, -40}, P{-6, -54}, P{4, -36}})
        b.Ellipse(c, 4, 2.5f, WithAlpha(s.clothDark, 0.9f), 30, Rim::none);
    b.Circle({20.9f, 15.1f}, 7.5f, Scale(s.cloth, kFarShade));
    b.Taper({-3, 4}, {-4, -22}, 23, 19.5f, s.cloth);
    b.Box({-4, -2}, {22, 18}, 6, s.vest);                   // plate carrier
    for (float x : {-12.0f, -2.0f, 8.0f}) b.Box({x, -12}, {4, 5}, 1.2f, Scale(s.vest, 0.8f), 0, Rim::own);
    b.Box({-4, -22}, {20.5f, 2.4f}, 1, Rgba8{40, 38, 34, 255});
    // Rotting face under a helmet, goggles pushed on the rim.
    b.Capsule({-1, 18}, {0, 28}, 6, Scale(kSoldierSkin, 0.86f));
    b.Circle({0, 40}, 15, kSoldierSkin);
    b.Circle({14.6f, 38}, 3, kSoldierSkin);
    b.Circle({9, 42}, 2, kDeadEye, Rim::none);
    b.Ellipse({10, 32}, 4.5f, 2.2f, kMouth, 0, Rim::none);
    b.Ellipse({4, 35}, 3, 2, kWound, 30, Rim::none);
    b.Ellipse({-1, 48}, 18, 11.5f, s.helmet, -6);
    b.Box({-1, 42}, {18, 2.5f}, 2, Scale(s.helmet, 0.8f), -6);
    b.Box({4, 49}, {8, 3}, 2.5f, Rgba8{46, 46, 48, 255}, -6, Rim::own);
    b.Circle({8, 49}, 2.2f, Rgba8{120, 150, 140, 255}, Rim::none);
    return b;
}

BlobList SoldierArm(int look, bool far)
{
    const SoldierLook& s = SoldierOf(look);
    const float shade = far ? kFarShade : 1.0f;
    const P elbow = far ? ToP(FigureRig::kMutantSoldier.rightForearm) : ToP(FigureRig::kMutantSoldier.leftForearm);
    BlobList b;
    b.Taper({0, 0}, elbow, 8, 6.4f, Scale(s.cloth, shade));
    b.Ellipse(elbow * 0.4f, 3, 2, WithAlpha(Scale(s.clothDark, shade), 0.9f), 40, Rim::none);
    return b;
}

BlobList SoldierForearm(int look, bool far)
{
    const SoldierLook& s = SoldierOf(look);
    const float shade = far ? kFarShade : 1.0f;
    // Unlike the other mutants, the soldier takes a separate rig joint for each hand, `hand` being
    // the far one, so neither is derived from the other.
    const P hand = far ? ToP(FigureRig::kMutantSoldier.hand) : ToP(FigureRig::kMutantSoldier.nearHand);
    BlobList b;
    b.Taper({0, 0}, hand * 0.72f, 6.4f, 4.8f, Scale(s.cloth, shade));
    b.Circle(hand, 5.4f, Scale(kGlove, shade));
    return b;
}

// --- Super-mutant brute ---
constexpr Rgba8 kBruteSkin{140, 112, 104, 255};
constexpr Rgba8 kMuscle{156, 80, 70, 255};
constexpr Rgba8 kBone{206, 196, 170, 255};

// Same back-to-front order as the other bodies on a larger scale: the near boot ends at y = -116 -
// 7.5 = -123.5, just inside the canvas bottom of -126 set in MutantBone. Lowering the feet means
// enlarging that box.
BlobList BruteBody()
{
    BlobList b;
    const Rgba8 skin = kBruteSkin, far = Scale(kBruteSkin, kFarShade);
    const Rgba8 pants = Rgba8{70, 64, 58, 255};
    b.Taper({14, -58}, {22, -108}, 15, 12, Scale(pants, kFarShade));
    b.Ellipse({28, -112}, 14, 7, Rgba8{46, 40, 36, 255});
    b.Taper({-20, -60}, {-24, -112}, 16, 13, pants);
    b.Ellipse({-18, -116}, 15, 7.5f, Rgba8{50, 44, 38, 255});
    b.Circle({34, 32}, 16, far);
    b.Ellipse({-4, -2}, 46, 48, skin);                       // hulking chest and gut
    b.Ellipse({6, -12}, 28, 30, Scale(skin, 1.07f), 0, Rim::none);
    b.Ellipse({-6, -38}, 38, 16, Rgba8{84, 70, 58, 255});     // belt of rags
    for (P c : {P{-26, 12}, P{14, 24}, P{-4, -18}}) b.Ellipse(c, 9, 6, WithAlpha(kMuscle, 0.85f), 25, Rim::none);
    b.Capsule({-18, 26}, {-4, 36}, 1.5f, Scale(skin, 0.7f), Rim::none);
    // Bone spikes through the shoulders.
    for (int i = 0; i < 3; ++i) {
        const P at{-34.0f + i * 9, 40.0f + i * 3};
        b.Triangle(at + P{-4, 0}, at + P{4, 0}, at + P{-2, 15}, kBone);
    }
    // A small head sunk between the shoulders.
    b.Circle({20, 50}, 14, skin);
    b.Ellipse({30, 44}, 6, 4, skin, 10);
    b.Box({26, 55}, {7, 2}, 1, Scale(skin, 0.6f), -10, Rim::none);   // brow ridge
    b.Circle({27, 51}, 1.9f, Rgba8{220, 120, 60, 255}, Rim::none);
    b.Ellipse({31, 42}, 4, 2.2f, kMouth, 10, Rim::none);
    b.Triangle({28.5f, 43.5f}, {30.5f, 43.5f}, {29.6f, 47}, kTooth, Rim::none);
    return b;
}

BlobList BruteArm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    const P elbow = far ? ToP(FigureRig::kBrute.rightForearm) : ToP(FigureRig::kBrute.leftForearm);
    BlobList b;
    b.Taper({0, 0}, elbow, 16, 12, Scale(kBruteSkin, shade));
    b.Ellipse(elbow * 0.4f, 8, 5, WithAlpha(Scale(kMuscle, shade), 0.8f), 80, Rim::none);
    return b;
}

BlobList BruteForearm(bool far)
{
    const float shade = far ? kFarShade : 1.0f;
    const P hand = ToP(FigureRig::kBrute.nearHand) * (far ? 0.8f : 1.0f);
    BlobList b;
    b.Taper({0, 0}, hand * 0.7f, 12, 10, Scale(kBruteSkin, shade));
    b.Circle(hand, 11, Scale(kBruteSkin, shade));
    b.Circle(hand + P{5, 5}, 4, Scale(kBruteSkin, shade * 1.05f), Rim::none);
    return b;
}

// --- Spawner: pivot at the middle of its foot ---
BlobList SpawnerBlobs()
{
    constexpr Rgba8 flesh{122, 86, 90, 255}, fleshDark{92, 62, 68, 255}, vein{70, 36, 52, 255};
    constexpr Rgba8 sac{196, 190, 96, 255}, sacGlow{232, 230, 150, 255};
    BlobList b;
    b.Ellipse({0, 4}, 84, 14, WithAlpha(Rgba8{40, 26, 30, 255}, 0.6f), 0, Rim::none);   // spreading slime
    for (int i = 0; i < 6; ++i) {
        const float a = 200 + i * 28.0f;
        b.Taper(FromAngle(a, 30) + P{0, 12}, FromAngle(a, 76) + P{0, 8}, 5, 1.2f, fleshDark);   // tendrils
    }
    // Dark lobes go behind, lighter flesh in front and the 1.08 patch last, so depth comes from
    // order and tone. Veins and sacs must follow, or the big lobe of 56 by 50 would cover them.
    b.Ellipse({-30, 34}, 40, 32, fleshDark);
    b.Ellipse({34, 30}, 36, 28, fleshDark);
    b.Ellipse({0, 56}, 56, 50, flesh);
    b.Ellipse({-10, 96}, 30, 24, flesh);
    b.Ellipse({20, 100}, 20, 18, Scale(flesh, 1.08f));
    b.Ellipse({8, 60}, 34, 28, Scale(flesh, 1.08f), 0, Rim::none);
    for (int i = 0; i < 7; ++i) {
        const P a{HashRange(i, 1, 901, -44, 40), HashRange(i, 2, 901, 24, 100)};
        b.Taper(a, a + FromAngle(HashRange(i, 3, 901, 0, 360), 16), 1.6f, 0.6f, vein, Rim::none);
    }
    // Glowing sacs where the brood grows.
    for (P c : {P{-22, 64}, P{18, 78}, P{-4, 40}, P{34, 46}, P{-40, 40}, P{2, 104}}) {
        b.Circle(c, 9, sac, Rim::own);
        b.Circle(c + P{-2, 2}, 4.5f, sacGlow, Rim::none);
    }
    b.Ellipse({-6, 86}, 9, 6, Rgba8{40, 24, 28, 255}, 0, Rim::own);   // a gaping maw
    b.Circle({-6, 86}, 3.2f, Rgba8{220, 120, 60, 255}, Rim::none);
    return b;
}

// The brute's club: a pipe with a lump of concrete and rebar, the grip at the origin.
BlobList BruteClubBlobs()
{
    constexpr Rgba8 pipe{88, 84, 80, 255}, concrete{150, 146, 136, 255}, rebar{120, 70, 46, 255};
    BlobList b;
    // The pipe runs along +x with 14 pixels behind the grip, and its end at x = 60 is buried in
    // the concrete, which starts near 72 - 16 = 56. Moving the lump outward means lengthening the
    // pipe.
    b.Capsule({-14, 0}, {60, 0}, 4.5f, pipe);
    b.Capsule({-12, 0}, {8, 0}, 5.2f, Rgba8{60, 46, 40, 255});   // rag wrap
    b.Box({72, 0}, {16, 13}, 4, concrete, 8);
    b.Ellipse({76, 4}, 6, 4, Scale(concrete, 0.8f), 20, Rim::none);
    // Each rod starts 12 pixels from the lump's middle, inside it, and ends at 22, beyond the
    // half-size of 16 by 13, so its end sticks out.
    for (float a : {40.0f, 110.0f, -30.0f}) b.Capsule(P{72, 0} + FromAngle(a, 12), P{72, 0} + FromAngle(a, 22), 1.4f, rebar);
    return b;
}
}

// Reduces the bone to two questions, far side and upper arm, and asks the kind's painter. The body
// returns first, so after it a bone that is not an arm is a forearm. Bodies get a fixed canvas,
// limbs go through Fitted. `look` reaches only the zombie and soldier painters.
RigShape FigureShapes::MutantBone(FigureArt::Mutant kind, int look, FigureArt::Bone bone)
{
    const bool far = bone == Bone::rightArm || bone == Bone::rightForearm;
    const bool arm = bone == Bone::leftArm || bone == Bone::rightArm;
    using Mutant = FigureArt::Mutant;
    switch (kind) {
    case Mutant::commonZombie:
        // One canvas for all eight looks, so their pivots agree whatever hair or cap they have:
        // the joint is 40 / 80 = 0.5 across and 80 / 140 = 0.57 up.
        if (bone == Bone::body) return Shaped(ZombieBody(look), Box{{-40, -80}, {40, 60}});
        return arm ? Fitted(ZombieArm(look, far)) : Fitted(ZombieForearm(look, far));
    case Mutant::fat:
        if (bone == Bone::body) return Shaped(FatBody(), Box{{-52, -76}, {52, 56}});
        return arm ? Fitted(FatArm(far)) : Fitted(FatForearm(far));
    case Mutant::screamer:
        if (bone == Bone::body) return Shaped(ScreamerBody(), Box{{-32, -76}, {36, 60}});
        return arm ? Fitted(ScreamerArm(far)) : Fitted(ScreamerForearm(far));
    case Mutant::nightwalker:
        if (bone == Bone::body) return Shaped(NightwalkerBody(), Box{{-36, -76}, {40, 44}});
        return arm ? Fitted(NightwalkerArm(far)) : Fitted(NightwalkerForearm(far));
    case Mutant::soldier:
        if (bone == Bone::body) return Shaped(SoldierBody(look), Box{{-52, -80}, {52, 66}});
        return arm ? Fitted(SoldierArm(look, far)) : Fitted(SoldierForearm(look, far));
    case Mutant::brute:
        if (bone == Bone::body) return Shaped(BruteBody(), Box{{-60, -126}, {64, 72}});
        return arm ? Fitted(BruteArm(far)) : Fitted(BruteForearm(far));
    }
    // Reached only with a value outside the handled kinds; the switch has no default, so a new
    // kind without its own case ends up here as an empty shape.
    return {};
}

RigShape FigureShapes::SoldierGrabHand()
{
    BlobList b;
    b.Ellipse({0, -0.5f}, 5.8f, 5.2f, kGlove);
    b.Ellipse({1.2f, 3.6f}, 4.6f, 1.9f, Scale(kGlove, 1.2f), 0, Rim::own);
    return Shaped(b, Box{{-10, -10}, {10, 10}});
}

// Index 3 is the assault rifle in the order of kFirearmNames (FigureArt.cpp); reordering the
// firearms would arm the soldier differently.
RigShape FigureShapes::SoldierWeapon() { return Fitted(WeaponShapes::Firearm(3)); }

RigShape FigureShapes::BruteWeapon() { return Fitted(BruteClubBlobs()); }

// The box begins 6 pixels below the origin, so the foot pivot sits at 6 / 140 = 0.04 of the height
// rather than on the bottom edge.
RigShape FigureShapes::Spawner() { return Shaped(SpawnerBlobs(), Box{{-90, -6}, {90, 134}}); }
