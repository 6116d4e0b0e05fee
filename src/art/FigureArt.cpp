// FigureArt
//   bone painters        paint the shapes of FigureShapes.h (FigureArt_Survivor.cpp,
//                        FigureArt_Mutants.cpp, FigureShapes.cpp)
//   Base, SelectionRing, SelectionGlow   flattened ellipses on the ground (white rings: tint)
//   DeathSkull                           bone-white skull with dark sockets
//   ActionPoints                         a lightning bolt on a hex badge, bright or spent
//   RegisterAll                          names and pivots, see FigureArt.h
#include "art/FigureArt.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "art/FigureRig.h"
#include "art/FigureShapes.h"
#include "platform/SpriteAtlas.h"
#include "art/WeaponShapes.h"

#include <string>
#include <utility>

namespace {
using namespace ArtPaint;
using Rim = ArtPaint::Rim;
using Bone = FigureArt::Bone;

// Ground marks are seen from the map's tilt: ellipses half as tall as wide.
constexpr float kGroundSquash = 0.45f;

// Distance from the middle is measured in half-widths and half-heights, so r is 1 on the ellipse
// that touches the image's edges. Opacity holds up to `inner` and eases to zero at `outer`, so
// `inner` must stay below `outer`.
Image SoftEllipse(int w, int h, Rgba8 c, float inner, float outer)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half-pixel offset samples pixel centres and keeps the mark symmetric: at w = 96,
            // columns 0 and 95 give about -0.99 and +0.99.
            const float dx = (x + 0.5f - w * 0.5f) / (w * 0.5f), dy = (y + 0.5f - h * 0.5f) / (h * 0.5f);
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = 1 - SmoothStep(inner, outer, r);
            if (a > 0) img.Set(x, y, WithAlpha(c, a));
        }
    return img;
}

// These strings end the atlas names, so changing one changes the name a sprite is registered and
// looked up under.
const char* BoneName(Bone b)
{
    switch (b) {
    case Bone::body: return "body";
    case Bone::leftArm: return "leftArm";
    case Bone::leftForearm: return "leftForearm";
    case Bone::rightArm: return "rightArm";
    case Bone::rightForearm: return "rightForearm";
    }
    return "";
}

// Same order as the slots in AddBody; reordering one alone would store a bone's sprite in another
// bone's field.
constexpr Bone kBones[] = {Bone::body, Bone::leftArm, Bone::leftForearm, Bone::rightArm, Bone::rightForearm};

// Position is the firearm index handed to FigureShapes::Firearm, so the order matters as much as
// the count, and the asserts below check only the count.
constexpr const char* kFirearmNames[] = {"handgun", "uzi", "subGun", "assaultRifle", "tacticalRifle",
                                         "sniperRifle", "shotgun", "autoShotgun", "grenadeLauncher", "minigun"};
constexpr const char* kMeleeNames[] = {"knuckleDuster", "knife", "wrench", "baseballBat", "fireExtinguisher",
                                       "fryingPan", "policeBaton", "fireAxe", "militaryKnife", "guitar",
                                       "sword", "shovel", "katana", "sledgehammer", "chainsaw"};
static_assert(std::size(kFirearmNames) == WeaponShapes::kFirearms);
static_assert(std::size(kMeleeNames) == WeaponShapes::kMeleeWeapons);

// Shapes are cheap to build; only a name the atlas lacks gets painted.
RigSprite AddShape(SpriteAtlas& atlas, const std::string& name, const RigShape& shape)
{
    RigSprite s;
    // Taken from the shape's canvas even when the sprite is already in the atlas. Pixels
    // registered earlier under the same name must therefore have been painted on the same canvas,
    // or the joint lands in the wrong place.
    s.pivot = FigureShapes::PivotOf(shape.canvas);
    s.sprite = atlas.Find(name);
    if (s.sprite == kNoSprite) s.sprite = atlas.Add(name, FigureShapes::Paint(shape).image, FigureRig::kRigPixelsPerUnit);
    return s;
}

// A centred ground mark: the pivot is the middle whatever the painting.
template <typename Paint>
RigSprite AddCentred(SpriteAtlas& atlas, const std::string& name, Paint paint)
{
    return {FindOrAdd(atlas, name, [&] { return paint().image; }, FigureRig::kRigPixelsPerUnit), Vec2{0.5f, 0.5f}};
}

// Asks shapeOf for each bone in turn and appends the bone's name directly to the prefix, so the
// prefix has to end in its own underscore: "zombie_3_" gives "zombie_3_leftArm".
template <typename Shape>
RigBodySprites AddBody(SpriteAtlas& atlas, const std::string& prefix, Shape shapeOf)
{
    RigBodySprites s;
    RigSprite* slots[] = {&s.body, &s.leftArm, &s.leftForearm, &s.rightArm, &s.rightForearm};
    for (int i = 0; i < 5; ++i) *slots[i] = AddShape(atlas, prefix + BoneName(kBones[i]), shapeOf(kBones[i]));
    return s;
}
}

// Height is 96 * 0.45 = 43.2, cut to 43 pixels. The shadow is even out to 0.55 of the radius and
// gone at the edge.
RigImage FigureArt::Base()
{
    RigImage r;
    r.image = SoftEllipse(96, static_cast<int>(96 * kGroundSquash), Rgba8{16, 18, 12, 120}, 0.55f, 1.0f);
    return r;
}

// The ring is a signed distance, negative inside the band: radius 56 - 5 = 51 and half-thickness
// 2.4, so it covers 48.6 to 53.4 of the 56 pixels to the edge and is not cut off.
RigImage FigureArt::SelectionRing()
{
    constexpr int w = 112, h = static_cast<int>(w * kGroundSquash);
    RigImage r;
    r.image = Image(w, h);
    FillPixels(r.image, Rgba8{255, 255, 255, 255}, [](P p) {
        // Stretching y back turns the ellipse into a circle before measuring. The band therefore
        // thins with the tilt: 4.8 pixels at the sides, about 4.8 * 0.45 = 2.2 at top and bottom.
        const P q{(p.x - w * 0.5f), (p.y - h * 0.5f) / kGroundSquash};
        return std::fabs(Len(q) - (w * 0.5f - 5)) - 2.4f;
    });
    return r;
}

// At 128 pixels wide against the ring's 112, the glow reaches past it: the ring's radius of 51
// lies at 51 / 64 = 0.8 of the glow, where a little under a quarter of its strength remains.
RigImage FigureArt::SelectionGlow()
{
    RigImage r;
    r.image = SoftEllipse(128, static_cast<int>(128 * kGroundSquash), Rgba8{255, 255, 255, 110}, 0.35f, 1.0f);
    return r;
}

RigImage FigureArt::SurvivorBone(int characterId, Bone bone) { return FigureShapes::Paint(FigureShapes::SurvivorBone(characterId, bone)); }
RigImage FigureArt::HandGrab(int element, bool darkSkin) { return FigureShapes::Paint(FigureShapes::HandGrab(element, darkSkin)); }
RigImage FigureArt::Firearm(int index) { return FigureShapes::Paint(FigureShapes::Firearm(index)); }
RigImage FigureArt::MeleeWeapon(int index) { return FigureShapes::Paint(FigureShapes::MeleeWeapon(index)); }
RigImage FigureArt::MutantBone(Mutant kind, int look, Bone bone) { return FigureShapes::Paint(FigureShapes::MutantBone(kind, look, bone)); }
RigImage FigureArt::SoldierGrabHand() { return FigureShapes::Paint(FigureShapes::SoldierGrabHand()); }
RigImage FigureArt::SoldierWeapon() { return FigureShapes::Paint(FigureShapes::SoldierWeapon()); }
RigImage FigureArt::BruteWeapon() { return FigureShapes::Paint(FigureShapes::BruteWeapon()); }
RigImage FigureArt::Spawner() { return FigureShapes::Paint(FigureShapes::Spawner()); }
RigImage FigureArt::DeathSkull() { return FigureShapes::Paint(FigureShapes::DeathSkull()); }

// Later blobs cover earlier ones, so cranium and jaw come before sockets and teeth. The canvas
// reaches 32 pixels each way from the origin, which puts the pivot in the middle.
RigShape FigureShapes::DeathSkull()
{
    constexpr Rgba8 bone{226, 218, 196, 255}, socket{34, 30, 28, 255};
    BlobList b;
    b.Ellipse({0, 6}, 22, 20, bone);
    b.Box({0, -12}, {13, 9}, 5, bone);
    b.Ellipse({-8, 3}, 6.5f, 7, socket, 10, Rim::none);
    b.Ellipse({8, 3}, 6.5f, 7, socket, -10, Rim::none);
    b.Triangle({0, -2}, {-3, -8}, {3, -8}, socket, Rim::none);
    for (float x : {-7.5f, -2.5f, 2.5f, 7.5f}) b.Capsule({x, -14}, {x, -19}, 1.1f, socket, Rim::none);
    b.Capsule({-13, -13.5f}, {13, -13.5f}, 0.8f, Scale(bone, 0.8f), Rim::none);
    b.Ellipse({-7, 18}, 6, 3, Scale(bone, 1.08f), -20, Rim::none);
    return {std::move(b), Box{{-32, -32}, {32, 32}}};
}

Image FigureArt::ActionPoints(bool spent)
{
    const Rgba8 badge = spent ? Rgba8{92, 90, 84, 255} : Rgba8{196, 168, 64, 255};
    const Rgba8 mark = spent ? Rgba8{150, 146, 138, 255} : Rgba8{52, 40, 24, 255};
    Image img(32, 32);
    const Frame f{{16, 16}};
    // The same hex is filled twice: this one, with kRimPixels, forms the rim and must come first
    // so that the badge colour leaves only its border showing.
    Fill(img, f, Box{{-16, -16}, {16, 16}}, kRim, [](P p) { return PointyHex(p, {0, 0}, 12.5f); }, kRimPixels);
    Fill(img, f, Box{{-16, -16}, {16, 16}}, badge, [](P p) { return PointyHex(p, {0, 0}, 12.5f); });
    // A lightning bolt: the group's energy for this turn.
    BlobList b;
    b.Triangle({2.5f, -10}, {-5.5f, 1.5f}, {1, 1.5f}, mark, Rim::none);
    b.Triangle({-2.5f, 10}, {5.5f, -1.5f}, {-1, -1.5f}, mark, Rim::none);
    b.Box({0, 0}, {3.4f, 1.8f}, 0.4f, mark, 0, Rim::none);
    PaintBlobs(img, f, b.blobs);
    return img;
}

// Builds the bone and weapon shapes on every call, since AddShape needs their canvas for the
// pivot; a second call on the same atlas saves only their painting.
FigureSprites FigureArt::RegisterAll(SpriteAtlas& atlas)
{
    namespace F = FigureShapes;
    FigureSprites s;
    // One id range feeds two arrays: id 23 is registered under "survivor_23_" names and stored in
    // femaleSurvivor[3].
    for (int id = 0; id < 40; ++id) {
        RigBodySprites body = AddBody(atlas, "survivor_" + std::to_string(id) + "_", [id](Bone b) { return F::SurvivorBone(id, b); });
        (id < 20 ? s.maleSurvivor[id] : s.femaleSurvivor[id - 20]) = body;
    }
    for (int e = 0; e < 2; ++e) {
        s.handGrab[e] = AddShape(atlas, "hand_grab_" + std::to_string(e), F::HandGrab(e, false));
        s.handGrabBlack[e] = AddShape(atlas, "hand_grab_black_" + std::to_string(e), F::HandGrab(e, true));
    }
    // The loop bounds are FigureArt's own counts, while the asserts compare the name tables with
    // WeaponShapes' counts; these and the array sizes in FigureSprites have to change together.
    for (int i = 0; i < kFirearms; ++i) s.firearms[i] = AddShape(atlas, std::string("weapon_") + kFirearmNames[i], F::Firearm(i));
    for (int i = 0; i < kMeleeWeapons; ++i) s.meleeWeapons[i] = AddShape(atlas, std::string("weapon_") + kMeleeNames[i], F::MeleeWeapon(i));
    for (int k = 0; k < kZombieLooks; ++k)
        s.zombies[k] = AddBody(atlas, "zombie_" + std::to_string(k) + "_", [k](Bone b) { return F::MutantBone(Mutant::commonZombie, k, b); });
    s.fatMutant = AddBody(atlas, "mutant_fat_", [](Bone b) { return F::MutantBone(Mutant::fat, 0, b); });
    s.screamer = AddBody(atlas, "mutant_screamer_", [](Bone b) { return F::MutantBone(Mutant::screamer, 0, b); });
    s.nightwalker = AddBody(atlas, "mutant_nightwalker_", [](Bone b) { return F::MutantBone(Mutant::nightwalker, 0, b); });
    s.brute = AddBody(atlas, "mutant_brute_", [](Bone b) { return F::MutantBone(Mutant::brute, 0, b); });
    for (int k = 0; k < kSoldierLooks; ++k)
        s.soldiers[k] = AddBody(atlas, "mutant_soldier_" + std::to_string(k) + "_", [k](Bone b) { return F::MutantBone(Mutant::soldier, k, b); });
    s.soldierGrabHand = AddShape(atlas, "mutant_soldier_hand", F::SoldierGrabHand());
    s.soldierWeapon = AddShape(atlas, "mutant_soldier_weapon", F::SoldierWeapon());
    s.bruteWeapon = AddShape(atlas, "mutant_brute_weapon", F::BruteWeapon());
    s.spawner = AddShape(atlas, "mutant_spawner", F::Spawner());
    s.deathSkull = AddShape(atlas, "death_skull", F::DeathSkull());
    s.base = AddCentred(atlas, "figure_base", Base);
    s.selectionRing = AddCentred(atlas, "selection_ring", SelectionRing);
    s.selectionGlow = AddCentred(atlas, "selection_glow", SelectionGlow);
    for (int i = 0; i < 2; ++i)
        s.actionPoints[i] = FindOrAdd(atlas, "action_points_" + std::to_string(i), [i] { return ActionPoints(i == 1); }, FigureRig::kRigPixelsPerUnit);
    return s;
}
