// FigureArt: survivors
//   SurvivorBone   one bone dressed from the survivor's look row
//     BodyBlobs      legs, pack, torso by top style, head, hair behind, face, hair over, headwear
//     ArmBlobs       sleeve or bare arm down to the elbow
//     ForearmBlobs   forearm and fist
//   HandGrab       the far fist drawn over a weapon
//
// Rig pixels, Y up, the bone's joint at (0, 0); the figure faces right. Far-side bones are
// shaded darker than the near ones so the two arms read apart.
#include "art/FigureShapes.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "art/FigureRig.h"
#include "art/SurvivorLooks.h"

#include <utility>

namespace {
using namespace ArtPaint;
using namespace SurvivorLooks;
using Rim = ArtPaint::Rim;

constexpr Rgba8 kBoot{48, 40, 34, 255};
constexpr Rgba8 kBelt{52, 42, 34, 255};
constexpr Rgba8 kPack{96, 84, 58, 255};
constexpr Rgba8 kEyeDark{30, 26, 24, 255};
// Alpha 150 of 255 leaves the lens see-through, so the eye that FaceBlobs paints before the
// glasses still shows beneath it.
constexpr Rgba8 kLens{150, 176, 184, 150};
constexpr Rgba8 kFrame{40, 36, 32, 255};
constexpr Rgba8 kShirt{196, 188, 168, 255};
// Used for the far leg, shoulder, arm and forearm alike; changing it for one alone would leave a
// visible step in tone where two far pieces meet.
constexpr float kFarShade = 0.84f;

// Canvases in rig pixels around each bone's joint.
constexpr Box kBodyCanvas{{-52, -80}, {52, 72}};
// One canvas serves both arms, so it has to hold the near elbow at (-1.7, -35) and the far one at
// (7.2, -31.2). With a sleeve radius of 6.2 they reach down to y = -41.2 and right to x = 13.4.
constexpr Box kArmCanvas{{-14, -46}, {18, 12}};
// The near fist sets the limits: centre (17, -16) with radius 5.2 reaches x = 22.2 and y = -21.2.
// Widen this box if the hands in kSurvivor move further out.
constexpr Box kForearmCanvas{{-10, -26}, {26, 10}};

// A vest covers only the torso, so its sleeves take the shirt colour that BodyBlobs paints under
// the vest panels.
Rgba8 SleeveColour(const Look& l)
{
    if (l.top == vest) return kShirt;
    return ClothColour(l.topColour);
}

// Hair that hangs behind the head and shoulders: painted before the head.
void HairBehind(BlobList& b, const Look& l, Rgba8 hair)
{
    // Darker than the scalp hair, so the hanging part reads as lying behind the head. Styles
    // without a case below paint nothing here and get all their hair from HairOver.
    const Rgba8 back = Scale(hair, 0.82f);
    switch (l.hair) {
    // Radius 20 against the head's 15 leaves a ring of hair standing out once the head is painted
    // on top.
    case afro: b.Circle({-3, 46}, 20, hair); break;
    case curly:
        for (P c : {P{-12, 42}, P{-8, 52}, P{2, 55}, P{-14, 32}}) b.Circle(c, 8.5f, hair);
        if (l.female) b.Taper({-8, 38}, {-10, 24}, 13, 10, back);
        break;
    case shoulder: b.Taper({-5, 40}, {-8, 22}, 14.5f, 12, back); break;
    case longHair: b.Taper({-5, 40}, {-10, 6}, 15.5f, 12.5f, back); break;
    case bob: b.Taper({-3, 40}, {-4, 28}, 15.5f, 14.5f, back); break;
    case ponytail: b.Taper({-13, 46}, {-22, 20}, 5.5f, 3.2f, back); break;
    case bun: b.Circle({-13, 50}, 7, back); break;
    case braids:
        b.Taper({-11, 38}, {-14, 8}, 4.2f, 2.8f, back);
        b.Taper({-4, 34}, {-2, 12}, 4.0f, 2.6f, Scale(back, 0.9f));
        break;
    case pigtails:
        b.Taper({-13, 44}, {-22, 28}, 5.5f, 3.5f, back);
        b.Taper({10, 50}, {20, 38}, 5, 3.2f, back);
        break;
    default: break;
    }
}

// Hair over the scalp, leaving the face (the front lower quarter of the head) clear.
void HairOver(BlobList& b, const Look& l, Rgba8 hair)
{
    // top lifts the scalp ellipse and back is the radius of the circle at the rear of the skull:
    // cap(0.5f, 11.5f) centres the ellipse at y = 46.5. Inside this function the lambda's name
    // hides the headwear value cap, which HeadwearBlobs uses.
    const auto cap = [&](float top, float back) {
        b.Ellipse({-1, 46 + top}, 15.2f, 9.5f, hair, -8);
        b.Circle({-6, 41}, back, hair);
    };
    switch (l.hair) {
    case bald:
        // A fringe round the back of the head.
        b.Arc({0, 40}, 14, 2.4f, 140, 215, Scale(hair, 0.95f), Rim::none);
        break;
    // Partly transparent, so the scalp tints the hair and it looks short.
    case buzz: b.Ellipse({-1, 46}, 15.4f, 9.5f, WithAlpha(hair, 0.8f), -8, Rim::none); break;
    case crop: cap(0, 11); break;
    case sidePart:
        cap(0.5f, 11.5f);
        b.Ellipse({6, 51}, 9.5f, 4.2f, Scale(hair, 1.08f), -14, Rim::none);
        break;
    case messy:
        cap(0.5f, 11.5f);
        for (float x : {-10.0f, -3.0f, 4.0f}) b.Triangle({x - 4, 53}, {x + 4, 53}, {x + 1, 60}, hair);
        break;
    case mohawk:
        // The shaved sides are a half-transparent layer; the solid crest must follow it to stay on
        // top.
        b.Ellipse({-1, 46}, 15.2f, 9.5f, WithAlpha(Scale(hair, 0.8f), 0.5f), -8, Rim::none);
        b.Taper({-12, 49}, {9, 56}, 3.5f, 4.5f, hair);
        break;
    case curly:
    // Only the scalp needs covering here, because HairBehind has already painted the bulk of both
    // styles.
    case afro: b.Ellipse({-1, 48}, 14.5f, 8.5f, hair, -8); break;
    case shoulder:
    case longHair:
    case bob:
        cap(0.8f, 11.5f);
        b.Ellipse({7, 50}, 8.5f, 5, hair, -20, Rim::none);
        break;
    case ponytail:
    case bun:
    case braids:
    // The tied styles share one cap and differ only in what HairBehind hangs at the back.
    case pigtails: cap(0.2f, 11.5f); break;
    case pixie:
        cap(0, 11);
        b.Ellipse({7, 49}, 8, 4.5f, Scale(hair, 1.06f), -25, Rim::none);
        break;
    }
}

void HeadwearBlobs(BlobList& b, const Look& l)
{
    const Rgba8 w = ClothColour(l.headwearColour), dark = Scale(w, 0.8f);
    switch (l.headwear) {
    case bareHead: break;
    case cap:
        b.Ellipse({-1, 49}, 15.6f, 9.2f, w, -6);
        b.Box({13, 47}, {8, 2}, 1.5f, dark, -6);
        break;
    case beanie:
        b.Ellipse({-1, 50}, 16, 11.5f, w, -6);
        b.Box({-1, 44.5f}, {16, 3.2f}, 2.5f, dark, -6);
        break;
    case bandana:
        b.Box({-1, 47}, {15.6f, 3.6f}, 2.5f, w, -6);
        b.Triangle({-14, 47}, {-24, 44}, {-20, 38}, dark);
        break;
    case cowboyHat:
        // Brim, crown, then band: each overlaps the one before, so the order matters.
        b.Ellipse({0, 48}, 25, 4.5f, dark, -4);
        b.Box({-1, 54}, {11.5f, 7}, 4.5f, w, -4);
        b.Box({-1, 50}, {11.8f, 1.6f}, 1, Scale(w, 0.6f), -4, Rim::none);
        break;
    case headscarf:
        b.Ellipse({-3, 46}, 17.5f, 12.5f, w, -8);
        b.Taper({-15, 40}, {-20, 24}, 6, 3, dark);
        break;
    case headband: b.Box({-1, 49}, {15.6f, 2.2f}, 1.5f, w, -8); break;
    }
}

void FaceBlobs(BlobList& b, const Look& l, Rgba8 skin)
{
    const Rgba8 hair = HairRgb(l.hairColour);
    const Rgba8 shade = Scale(skin, 0.86f);
    b.Circle({-3, 39}, 3.6f, shade, Rim::none);                     // ear
    b.Circle({9, 42.5f}, 1.8f, kEyeDark, Rim::none);
    b.Capsule({6, 46.5f}, {11.5f, 46}, 1.0f, Scale(hair, 0.8f), Rim::none);
    b.Capsule({8.5f, 32.5f}, {12, 33}, 0.8f, Scale(skin, 0.6f), Rim::none);
    // marks is a set of bits, so a scar can be combined with other marks.
    if (l.marks & scar) b.Capsule({5, 38}, {8.5f, 35}, 0.7f, Mix(shade, Rgba8{150, 70, 70, 255}, 0.6f), Rim::none);
    if (l.age == old) b.Capsule({3, 36}, {5, 33.5f}, 0.5f, Scale(skin, 0.72f), Rim::none);
    // Only the beard is greyed for age; the eyebrow here and the scalp hair in HairOver keep the
    // look's own hair colour.
    const Rgba8 beard = l.age == old ? Mix(hair, Rgba8{200, 196, 188, 255}, 0.3f) : hair;
    switch (l.beard) {
    case shaven: break;
    case stubble: b.Ellipse({6, 31}, 9, 5.5f, WithAlpha(Scale(beard, 0.9f), 0.45f), 10, Rim::none); break;
    case moustache: b.Ellipse({10.5f, 34.5f}, 4.5f, 1.8f, beard, 0, Rim::none); break;
    case goatee:
        b.Ellipse({11, 28.5f}, 3.5f, 4, beard);
        b.Ellipse({10.5f, 34.5f}, 4, 1.5f, beard, 0, Rim::none);
        break;
    case fullBeard:
        b.Ellipse({5, 30}, 11, 7.5f, beard, 12);
        b.Ellipse({10.5f, 34.5f}, 4.5f, 1.8f, Scale(beard, 0.9f), 0, Rim::none);
        break;
    case longBeard:
        // Reaches down to y = 16, below the top of the neck, and shows there because the face is
        // painted after the torso.
        b.Taper({5, 31}, {9, 16}, 10, 5, beard);
        b.Ellipse({10.5f, 34.5f}, 4.5f, 1.8f, Scale(beard, 0.9f), 0, Rim::none);
        break;
    }
    switch (l.eyewear) {
    case noEyewear: break;
    case glasses:
        b.Circle({10, 42.5f}, 3.2f, kLens, Rim::none);
        b.Arc({10, 42.5f}, 3.2f, 0.6f, 0, 360, kFrame, Rim::none);
        // The side arm stops at x = 6.8, exactly the lens ring's rear edge (10 - 3.2). Move the
        // two together.
        b.Capsule({-1, 43}, {6.8f, 43}, 0.6f, kFrame, Rim::none);
        break;
    case sunglasses:
        b.Ellipse({10.5f, 42.5f}, 4.2f, 2.6f, Rgba8{34, 34, 38, 255}, 0, Rim::none);
        b.Capsule({-1, 43.5f}, {7, 43.5f}, 0.7f, kFrame, Rim::none);
        break;
    }
}

// Vertical and horizontal darker threads across a flannel shirt.
void Checks(BlobList& b, Rgba8 top)
{
    const Rgba8 line = WithAlpha(Scale(top, 0.7f), 0.7f);
    for (float x : {-16.0f, -6.0f, 4.0f, 13.0f}) b.Capsule({x, 12}, {x - 1, -18}, 1.1f, line, Rim::none);
    for (float y : {8.0f, -2.0f, -12.0f}) b.Capsule({-20, y}, {16, y + 1}, 1.1f, line, Rim::none);
}

// The list is in painting order, back to front, so a later blob covers an earlier one. Moving a
// block changes what is hidden, not just how the code reads.
BlobList BodyBlobs(int id)
{
    // The second remainder brings negative ids into range: with a count of 10, -3 gives -3, then
    // 7, then 7. The wrapped id also feeds the pack's hash below, so ids that share a look share a
    // pack shade.
    id = ((id % kCount) + kCount) % kCount;
    const Look& l = LookOf(id);
    const Rgba8 skin = SkinColour(l.skin);
    const Rgba8 top = ClothColour(l.topColour), topDark = Scale(top, 0.82f);
    const Rgba8 legs = ClothColour(l.trousers);
    const Rgba8 hair = HairRgb(l.hairColour);
    BlobList b;
    // Legs: the far one behind and a little higher.
    b.Taper({6, -26}, {11, -63}, 7.5f, 6, Scale(legs, kFarShade));
    b.Ellipse({15, -66}, 8.5f, 4.5f, Scale(kBoot, 0.85f));
    b.Taper({-12, -28}, {-14, -67}, 8, 6.5f, legs);
    // The sole lies at -70 - 5 = -75, which is kSurvivor.feetY (-63) less the body's height in the
    // root (12). Keep these in step or the figure floats or sinks.
    b.Ellipse({-9, -70}, 9, 5, kBoot);
    // Pack on the back, its colour varied per survivor.
    const Rgba8 pack = Scale(kPack, 0.85f + 0.3f * Hash01(id, 1, 77));
    b.Box({-31, -4}, {8, 14}, 3.5f, pack);
    b.Box({-31, 7}, {8.5f, 3}, 2, Scale(pack, 0.8f));
    // Torso by top style.
    const float wide = l.female ? 21.0f : 23.0f, waist = l.female ? 17.0f : 19.5f;
    // Hips in the trouser colour, painted before the torso so that the top overlaps them.
    if (l.female) b.Ellipse({-4, -24}, 21, 9, legs);
    // The centre is kSurvivor.rightArm typed out by hand, so it must follow any change to that
    // joint.
    b.Circle({20.9f, 15.1f}, 7.5f, Scale(top, kFarShade));   // far shoulder
    if (l.top == coat) {
        // The lower end is centred at y = -40 rather than -22, so the skirt covers the tops of the
        // legs. The coat has its own belt and skips the common one.
        b.Taper({-3, 4}, {-5, -40}, wide, waist + 2, top);
        b.Capsule({2, 18}, {4, -38}, 1.0f, Scale(top, 0.7f), Rim::none);   // the coat's front edge
        b.Box({-4, -20}, {wide - 1, 2.2f}, 1, topDark, 0, Rim::none);      // its belt
        b.Triangle({-2, 20}, {8, 20}, {4, 8}, kShirt, Rim::none);
    } else if (l.top == vest) {
        b.Taper({-3, 4}, {-4, -22}, wide, waist, kShirt);
        // The two panels leave a strip of shirt between them: at the top the rear one ends at x =
        // -14 + 11 = -3 and the front one starts at 12 - 8 = 4.
        b.Taper({-14, 8}, {-12, -22}, 11, 9, top, Rim::none);
        b.Taper({12, 12}, {10, -20}, 8, 7, top, Rim::none);
        b.Box({-10, -6}, {4, 3}, 1, topDark, 0, Rim::none);
    } else {
        // Every remaining top shares this torso and the belt; a style without a branch below stays
        // plain.
        b.Taper({-3, 4}, {-4, -22}, wide, waist, top);
        if (l.top == jacket) {
            b.Taper({6, 18}, {5, -16}, 3.5f, 3, kShirt, Rim::none);
            b.Triangle({-2, 22}, {6, 18}, {2, 10}, topDark, Rim::none);
            b.Triangle({8, 22}, {14, 16}, {7, 11}, topDark, Rim::none);
        } else if (l.top == hoodie) {
            b.Ellipse({-10, 21}, 12, 6, topDark);
            b.Box({3, -13}, {10, 4}, 2, topDark, 0, Rim::none);
            b.Capsule({4, 18}, {4, 8}, 0.7f, kShirt, Rim::none);
        } else if (l.top == tshirt) {
            b.Arc({0, 20}, 6, 1.2f, 200, 340, topDark, Rim::none);
        } else if (l.top == flannel) {
            Checks(b, top);
            b.Capsule({5, 19}, {4, -18}, 0.9f, topDark, Rim::none);
        }
        b.Box({-4, -21}, {waist + 1, 2.4f}, 1, kBelt);
    }
    // Neck and head.
    b.Capsule({-1, 18}, {0, 28}, 6, Scale(skin, 0.86f));
    // After the torso and neck, so long hair falls over them, but before the head, which hides its
    // upper part.
    HairBehind(b, l, hair);
    b.Circle({0, 40}, 15, skin);
    b.Circle({14.6f, 38}, 3, skin);   // the nose shows in the silhouette
    FaceBlobs(b, l, skin);
    HairOver(b, l, hair);
    HeadwearBlobs(b, l);
    return b;
}

BlobList ArmBlobs(int id, bool far)
{
    const Look& l = LookOf(id);
    const float shade = far ? kFarShade : 1.0f;
    const Rgba8 skin = Scale(SkinColour(l.skin), shade), sleeve = Scale(SleeveColour(l), shade);
    // These repeat kSurvivor.rightForearm and kSurvivor.leftForearm. If the rig's elbows move,
    // change them here too, or the forearm will no longer meet the arm.
    const P elbow = far ? P{7.2f, -31.2f} : P{-1.7f, -35};
    BlobList b;
    // ForearmBlobs makes the same test for bare skin; the two must agree or the sleeve would break
    // off at the elbow.
    if (l.top == tshirt || (l.top == vest && l.female)) {
        b.Taper({0, 0}, elbow, 6.4f, 5.4f, skin);
        // The short sleeve covers the first 40% of the arm and is wider than the skin beneath (7.8
        // against 6.4), so it hides it at the shoulder.
        b.Taper({0, 0}, elbow * 0.4f, 7.8f, 7, sleeve);
    } else {
        b.Taper({0, 0}, elbow, 7.8f, 6.2f, sleeve);
    }
    return b;
}

BlobList ForearmBlobs(int id, bool far)
{
    const Look& l = LookOf(id);
    const float shade = far ? kFarShade : 1.0f;
    const Rgba8 skin = Scale(SkinColour(l.skin), shade), sleeve = Scale(SleeveColour(l), shade);
    const P hand = far ? P{FigureRig::kSurvivor.hand.x, FigureRig::kSurvivor.hand.y}
                       : P{FigureRig::kSurvivor.nearHand.x, FigureRig::kSurvivor.nearHand.y};
    // The sleeve ends 72% of the way to the fist: for the near hand (17, -16) that is about (12.2,
    // -11.5).
    const P wrist = hand * 0.72f;
    const bool bare = l.top == tshirt || (l.top == vest && l.female);
    BlobList b;
    b.Taper({0, 0}, wrist, far ? 5.8f : 6.2f, 4.6f, bare ? skin : sleeve);
    if (!bare) b.Capsule(wrist * 0.92f, wrist, 4.9f, Scale(sleeve, 0.8f), Rim::none);   // cuff
    b.Circle(hand, far ? 4.8f : 5.2f, skin);
    b.Circle(hand + P{-1.5f, 2.6f}, 2.2f, Scale(skin, 1.05f), Rim::none);                // thumb
    return b;
}

RigShape Shaped(BlobList b, Box canvas) { return {std::move(b), canvas}; }
}

RigShape FigureShapes::SurvivorBone(int characterId, FigureArt::Bone bone)
{
    using Bone = FigureArt::Bone;
    switch (bone) {
    case Bone::body: return Shaped(BodyBlobs(characterId), kBodyCanvas);
    case Bone::leftArm: return Shaped(ArmBlobs(characterId, false), kArmCanvas);
    case Bone::rightArm: return Shaped(ArmBlobs(characterId, true), kArmCanvas);
    case Bone::leftForearm: return Shaped(ForearmBlobs(characterId, false), kForearmCanvas);
    case Bone::rightForearm: return Shaped(ForearmBlobs(characterId, true), kForearmCanvas);
    }
    // A value outside the five bones gets an empty shape.
    return {};
}

RigShape FigureShapes::HandGrab(int element, bool darkSkin)
{
    const Rgba8 skin = SkinColour(darkSkin ? Skin::skinDark : Skin::skinLight);
    const Rgba8 crease = Scale(skin, 0.7f);
    BlobList b;
    // Only parity matters: even elements get the foregrip hand, odd ones the handle fist, negative
    // odd ones included, since their remainder is -1 and not 0.
    if (element % 2 == 0) {
        // Round a foregrip: the fingers curl under, the thumb lies along the top.
        b.Ellipse({0, -0.5f}, 5.6f, 5.0f, skin);
        b.Ellipse({1.2f, 3.6f}, 4.6f, 1.9f, Scale(skin, 1.06f), 0, Rim::own);
        for (float x : {-2.0f, 0.8f, 3.4f}) b.Capsule({x, -1.5f}, {x + 0.4f, -4.5f}, 0.5f, crease, Rim::none);
    } else {
        // Round a handle: a fist with the knuckles forward and the handle's gap through it.
        b.Ellipse({0, 0}, 5.0f, 5.8f, skin);
        b.Circle({3.6f, 2.6f}, 2.1f, skin);
        b.Circle({3.9f, -1.2f}, 2.1f, skin);
        for (float y : {2.6f, 0.7f, -1.2f, -3.1f}) b.Capsule({-1.0f, y}, {2.8f, y}, 0.45f, crease, Rim::none);
    }
    // The origin is the centre of the hand, not a joint at one end, hence the symmetric canvas.
    return Shaped(b, Box{{-10, -10}, {10, 10}});
}
