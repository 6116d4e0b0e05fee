/*
 * Checks the painted body parts of survivors and mutants against the joint tables that the rig
 * uses to assemble them. Bones are painted one by one and probed for alpha at joint offsets, so a
 * moved joint or a repainted limb that no longer meets its neighbour fails here. Picture hashes
 * then show that looks, kinds and weapons differ, and the last test follows painted bones into the
 * atlas by name, pixels and pivot.
 */
#include "art/FigureArt.h"
#include "art/FigureRig.h"
#include "platform/SpriteAtlas.h"
#include "art/SurvivorLooks.h"

#include "art/ImageHash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {
using Bone = FigureArt::Bone;
using Mutant = FigureArt::Mutant;

// Alpha of the pixel at rig offset `joint` (Y up) from the image's pivot.
int AlphaAtJoint(const RigImage& r, Vec2 joint)
{
    // The pivot is a fraction of the image measured from the bottom left, while rows count down
    // from the top, so the vertical part is flipped. In a 100 by 200 image with pivot (0.5, 0.25),
    // joint (10, 20) lands on column 60 and row 150 - 20 = 130.
    const float px = r.pivot.x * r.image.Width() + joint.x;
    const float py = (1 - r.pivot.y) * r.image.Height() - joint.y;
    // Flooring before the cast keeps -0.5 at -1; the cast alone would turn it into pixel 0 and
    // read the wrong column or row.
    return r.image.At(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py))).a;
}

// One mutant look and the joint table it must fit. The pointer refers to a shared table and owns
// nothing.
struct RigCase {
    const char* name;
    Mutant kind;
    int look;
    const FigureRig::Joints* joints;
};
// Both zombie looks point at the same table, so a look may change the paint but not where the
// limbs attach.
const RigCase kMutantRigs[] = {
    {"zombie 0", Mutant::commonZombie, 0, &FigureRig::kCommonZombie},
    {"zombie 7", Mutant::commonZombie, 7, &FigureRig::kCommonZombie},
    {"fat", Mutant::fat, 0, &FigureRig::kFatMutant},
    {"screamer", Mutant::screamer, 0, &FigureRig::kScreamer},
    {"nightwalker", Mutant::nightwalker, 0, &FigureRig::kNightwalker},
    {"soldier 1", Mutant::soldier, 1, &FigureRig::kMutantSoldier},
    {"brute", Mutant::brute, 0, &FigureRig::kBrute},
};
}

TEST(FigureArt, SurvivorBonesSwingAboutPaintedJointsAndEndInHands)
{
    const FigureRig::Joints& j = FigureRig::kSurvivor;
    // 19 and 20 lie on either side of the switch from male to female survivors, whose sprite list
    // starts at id 20.
    for (int id : {0, 11, 19, 20, 25, 39}) {
        SCOPED_TRACE(::testing::Message() << "survivor " << id);
        const RigImage body = FigureArt::SurvivorBone(id, Bone::body);
        EXPECT_EQ(AlphaAtJoint(body, {0, 0}), 255) << "chest";
        EXPECT_EQ(AlphaAtJoint(body, j.rightArm), 255) << "far shoulder";
        EXPECT_EQ(AlphaAtJoint(body, {0, 40}), 255) << "head";
        // Joint offsets count from the bone's own pivot, so the body's height in the rig is taken
        // off the sole height. Two pixels below the soles must be clear and two above them
        // painted, which pins the boots to the ground line.
        EXPECT_EQ(AlphaAtJoint(body, {0, j.feetY - j.body.y - 2}), 0) << "below the soles";
        EXPECT_EQ(AlphaAtJoint(body, {-9, j.feetY - j.body.y + 2}), 255) << "on the near boot";
        const RigImage leftArm = FigureArt::SurvivorBone(id, Bone::leftArm);
        const RigImage rightArm = FigureArt::SurvivorBone(id, Bone::rightArm);
        EXPECT_EQ(AlphaAtJoint(leftArm, {0, 0}), 255);
        // The upper arm must be opaque at the elbow, and the forearm below at its own origin. Both
        // land on the same rig point, so no gap opens when the elbow bends.
        EXPECT_EQ(AlphaAtJoint(leftArm, j.leftForearm), 255) << "the near elbow";
        EXPECT_EQ(AlphaAtJoint(rightArm, j.rightForearm), 255) << "the far elbow";
        const RigImage leftForearm = FigureArt::SurvivorBone(id, Bone::leftForearm);
        const RigImage rightForearm = FigureArt::SurvivorBone(id, Bone::rightForearm);
        EXPECT_EQ(AlphaAtJoint(leftForearm, {0, 0}), 255);
        EXPECT_EQ(AlphaAtJoint(leftForearm, j.nearHand), 255) << "the near fist holds the weapon's grip";
        EXPECT_EQ(AlphaAtJoint(rightForearm, j.hand), 255) << "the far hand, under the grab sprite";
        // Nine pixels beyond the hand point must be empty, so the arm really ends there and does
        // not run on past the grip.
        EXPECT_EQ(AlphaAtJoint(leftForearm, {j.nearHand.x + 9, j.nearHand.y}), 0) << "nothing past the fist";
    }
}

TEST(FigureArt, EverySurvivorWearsTheirOwnLookOnSharedCanvases)
{
    // Holds one hash per distinct body, so two survivors painted alike would leave it short of 40.
    std::set<std::uint64_t> bodies;
    const RigImage first = FigureArt::SurvivorBone(0, Bone::body);
    for (int id = 0; id < SurvivorLooks::kCount; ++id) {
        SCOPED_TRACE(::testing::Message() << "survivor " << id);
        for (Bone b : {Bone::body, Bone::leftArm, Bone::leftForearm, Bone::rightArm, Bone::rightForearm}) {
            const RigImage r = FigureArt::SurvivorBone(id, b);
            // Survivor 0 is the yardstick for size and pivot. With these shared, one set of joint
            // offsets fits all the survivors.
            const RigImage zero = FigureArt::SurvivorBone(0, b);
            EXPECT_EQ(r.image.Width(), zero.image.Width());
            EXPECT_EQ(r.image.Height(), zero.image.Height());
            EXPECT_EQ(r.pivot, zero.pivot) << "one pivot per bone, whoever wears it";
        }
        bodies.insert(HashImage(FigureArt::SurvivorBone(id, Bone::body).image));
    }
    EXPECT_EQ(bodies.size(), 40u);
    EXPECT_EQ(HashImage(FigureArt::SurvivorBone(40, Bone::body).image), HashImage(first.image)) << "ids wrap";
}

TEST(FigureArt, MutantBonesJoinAtTheirRigJoints)
{
    for (const RigCase& c : kMutantRigs) {
        SCOPED_TRACE(c.name);
        const FigureRig::Joints& j = *c.joints;
        EXPECT_EQ(AlphaAtJoint(FigureArt::MutantBone(c.kind, c.look, Bone::body), {0, 0}), 255);
        const RigImage leftArm = FigureArt::MutantBone(c.kind, c.look, Bone::leftArm);
        const RigImage rightArm = FigureArt::MutantBone(c.kind, c.look, Bone::rightArm);
        EXPECT_EQ(AlphaAtJoint(leftArm, {0, 0}), 255);
        // The elbow is probed at nine tenths of its offset, which lets a tapered limb end slightly
        // short of the joint: an elbow at (0, -20) is read at (0, -18).
        EXPECT_EQ(AlphaAtJoint(leftArm, {j.leftForearm.x * 0.9f, j.leftForearm.y * 0.9f}), 255);
        EXPECT_EQ(AlphaAtJoint(rightArm, {j.rightForearm.x * 0.9f, j.rightForearm.y * 0.9f}), 255);
        const RigImage leftForearm = FigureArt::MutantBone(c.kind, c.look, Bone::leftForearm);
        EXPECT_EQ(AlphaAtJoint(leftForearm, {0, 0}), 255);
        EXPECT_EQ(AlphaAtJoint(leftForearm, j.nearHand), 255) << "a hand at the near hand point";
    }
}

TEST(FigureArt, KindsAndLooksAreDistinctAndTheBruteTowersOverTheRest)
{
    // All kinds and looks go into one set, so a soldier that matched a zombie would be caught as
    // well as two equal zombies.
    std::set<std::uint64_t> seen;
    for (int k = 0; k < FigureArt::kZombieLooks; ++k) seen.insert(HashImage(FigureArt::MutantBone(Mutant::commonZombie, k, Bone::body).image));
    for (Mutant m : {Mutant::fat, Mutant::screamer, Mutant::nightwalker, Mutant::brute})
        seen.insert(HashImage(FigureArt::MutantBone(m, 0, Bone::body).image));
    for (int k = 0; k < FigureArt::kSoldierLooks; ++k) seen.insert(HashImage(FigureArt::MutantBone(Mutant::soldier, k, Bone::body).image));
    // Fat, screamer, nightwalker and brute give four bodies; the zombie and soldier looks must
    // supply the other ten. Adding a look means raising this number.
    EXPECT_EQ(seen.size(), 14u);
    const Image brute = FigureArt::MutantBone(Mutant::brute, 0, Bone::body).image;
    const Image fat = FigureArt::MutantBone(Mutant::fat, 0, Bone::body).image;
    const Image zombie = FigureArt::MutantBone(Mutant::commonZombie, 0, Bone::body).image;
    // Canvas sizes are compared, not painted pixels: beside a zombie 100 pixels high the brute's
    // image must exceed 125.
    EXPECT_GT(brute.Height(), zombie.Height() * 1.25f);
    EXPECT_GT(fat.Width(), zombie.Width() * 1.2f) << "the fat mutant is wide";

    std::set<std::uint64_t> weapons;
    for (int i = 0; i < FigureArt::kFirearms; ++i) weapons.insert(HashImage(FigureArt::Firearm(i).image));
    for (int i = 0; i < FigureArt::kMeleeWeapons; ++i) weapons.insert(HashImage(FigureArt::MeleeWeapon(i).image));
    // Firearms and melee weapons share the set, so no picture may serve in both groups.
    EXPECT_EQ(weapons.size(), 25u);
}

TEST(FigureArt, DarkGrabHandsAreDarkerThanLightOnes)
{
    // Averages brightness over fully opaque pixels only, which keeps blended edge pixels out of
    // the mean. The comma puts the count under the same condition as the sum. An image with no
    // opaque pixel gives 0 / 0, which is not a number and makes the comparison below fail.
    auto luminance = [](const Image& img) {
        double sum = 0, n = 0;
        for (const Rgba8& p : img.Pixels())
            if (p.a == 255) sum += 0.3 * p.r + 0.59 * p.g + 0.11 * p.b, ++n;
        return sum / n;
    };
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        // The dark hand must be more than 40 levels darker on a scale of 0 to 255, not merely
        // different.
        EXPECT_LT(luminance(FigureArt::HandGrab(e, true).image) + 40, luminance(FigureArt::HandGrab(e, false).image));
    }
    EXPECT_NE(HashImage(FigureArt::HandGrab(0, false).image), HashImage(FigureArt::HandGrab(1, false).image));
}

TEST(FigureArt, RegistersBonesByCharacterIdWithTheirPivots)
{
    SpriteAtlas atlas;
    const FigureSprites s = FigureArt::RegisterAll(atlas);
    // The female list is indexed from 0 but named by character id, so entry 5 is survivor 25. In
    // the male list index and id agree.
    EXPECT_EQ(s.femaleSurvivor[5].body.sprite, atlas.Find("survivor_25_body"));
    EXPECT_EQ(s.maleSurvivor[11].rightForearm.sprite, atlas.Find("survivor_11_rightForearm"));
    EXPECT_EQ(s.meleeWeapons[10].sprite, atlas.Find("weapon_sword"));
    EXPECT_EQ(s.meleeWeapons[11].sprite, atlas.Find("weapon_shovel"));
    EXPECT_EQ(s.firearms[0].sprite, atlas.Find("weapon_handgun"));
    EXPECT_EQ(s.zombies[7].leftArm.sprite, atlas.Find("zombie_7_leftArm"));
    EXPECT_EQ(s.handGrabBlack[1].sprite, atlas.Find("hand_grab_black_1"));
    EXPECT_EQ(s.actionPoints[1], atlas.Find("action_points_1"));
    const RigImage painted = FigureArt::SurvivorBone(25, Bone::body);
    EXPECT_EQ(s.femaleSurvivor[5].body.pivot, painted.pivot);
    // Copies the region back out of its atlas page, which shows that the name leads to the right
    // pixels and not just to a valid id.
    EXPECT_EQ(HashImage(RegionImage(atlas, s.femaleSurvivor[5].body.sprite)), HashImage(painted.image));
    // The atlas must use the rig's own scale, or bones would be drawn at a size their joint
    // offsets do not match.
    EXPECT_FLOAT_EQ(atlas.WorldSize(s.maleSurvivor[0].body.sprite).y, painted.image.Height() / FigureRig::kRigPixelsPerUnit);
    const std::vector<RigSprite> marks = {s.spawner, s.base, s.selectionRing, s.selectionGlow, s.deathSkull, s.bruteWeapon};
    for (const RigSprite& m : marks) {
        EXPECT_NE(m.sprite, kNoSprite);
        // Pivots are fractions of the image, with both edges allowed.
        EXPECT_TRUE(m.pivot.x >= 0 && m.pivot.x <= 1 && m.pivot.y >= 0 && m.pivot.y <= 1);
    }
}
