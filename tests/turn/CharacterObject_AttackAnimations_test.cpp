/*
 * Drives the attack and jump animations of survivors and mutants through a stepped fixture clock
 * and checks poses, sounds, effects and running times. A test builds a CombatFixture, places a
 * group, arms it where the case needs a weapon, and starts an animation, in most cases by its
 * name. Seconds and Step then move time forward, so sprites, sound counts and isRunningAnimation
 * are read at chosen moments within the animation. Time adds up across those calls, which makes
 * their order and lengths part of what is expected.
 */
#include "CombatFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr HexPoint kHere{0, 0};

// Compares the part's own transform with a key pose. The angle is compared as a plain number with
// no wrap at 360, so 350 and -10 would count as different.
void ExpectAt(const Sprite& part, Vec2 position, float angle)
{
    EXPECT_NEAR(part.transform.position.x, position.x, 1e-3f);
    EXPECT_NEAR(part.transform.position.y, position.y, 1e-3f);
    EXPECT_NEAR(part.transform.rotationDegrees, angle, 1e-3f);
}

// Steps until the flag drops; the seconds it took, -1 when it never did.
double SecondsUntilStill(CombatFixture& w, const CharacterObject& group)
{
    // Time is counted from this call, not from the start of the animation, so a caller that has
    // already stepped must add what it used. The flag is read after a step, so the shortest
    // possible answer is one frame. The cap of 500 frames keeps a flag that never drops from
    // hanging the test.
    for (int frame = 1; frame <= 500; ++frame) {
        w.Step();
        if (!group.isRunningAnimation) return frame * CombatFixture::kFrameMicros / 1e6;
    }
    // A negative time lies far from every expected length, even after a caller adds its earlier
    // steps: 0.3 - 1.0 gives -0.7, which fails against 0.77.
    return -1.0;
}

}  // namespace

TEST(SurvivorStrike, AKatanaWindsUpStrikesWithItsSoundAndRestsAfterAboutThreeQuarters)
{
    CombatFixture w;
    CharacterObject& survivors = w.Survivors(kHere);
    CombatFixture::Arm(survivors.listOfCharacters[0], 312);
    survivors.StartAttackAnimation("MeleeAttackCharacter");
    // The flag is up and the body's animator is off as soon as the start call returns, before any
    // step; the animator must be back on by the time the flag drops.
    EXPECT_TRUE(survivors.isRunningAnimation);
    EXPECT_FALSE(survivors.characterBodyAnimator.enabled);
    w.Seconds(0.1);
    ExpectAt(survivors.characterBody, {0.0f, 12.0f}, 0.0f);
    ExpectAt(survivors.characterWeapon, {47.0f, -3.3f}, -27.9f);
    ExpectAt(survivors.characterRightArm, {20.9f, 15.1f}, 166.7f);
    // The sound belongs to the strike, not the wind-up: none has played at 0.1 s, and exactly one
    // has by 0.3 s.
    EXPECT_EQ(w.SoundCount(GameSound::katanaSound), 0);
    w.Seconds(0.15 + 0.05);
    EXPECT_EQ(w.SoundCount(GameSound::katanaSound), 1);
    ExpectAt(survivors.characterBody, {24.4f, 12.5f}, -15.1f);
    ExpectAt(survivors.characterWeapon, {51.2f, -10.7f}, -42.9f);
    // The 0.3 is the time already stepped, 0.1 + 0.15 + 0.05, so the loop should add about 0.47 s
    // to reach 0.77.
    const double rest = 0.3 + SecondsUntilStill(w, survivors);
    EXPECT_NEAR(rest, 0.77, 0.015);
    EXPECT_TRUE(survivors.characterBodyAnimator.enabled);
    w.Seconds(0.1);   // the body's way back outlasts the flag
    ExpectAt(survivors.characterBody, {0.0f, 12.0f}, 0.0f);
}

TEST(SurvivorStrike, EachMeleeWeaponPlaysItsOwnSound)
{
    struct Case { int weaponId; GameSound sound; };
    const Case cases[] = {{310, GameSound::shovelSound}, {311, GameSound::swordSound}, {301, GameSound::knifeSound},
                          {314, GameSound::chainsawSound}, {300, GameSound::knucledusterSounds}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponId);
        // A fresh fixture for each weapon keeps sounds from an earlier case out of the counts.
        CombatFixture w;
        CharacterObject& survivors = w.Survivors(kHere);
        CombatFixture::Arm(survivors.listOfCharacters[0], c.weaponId);
        survivors.StartAttackAnimation("MeleeAttackCharacter");
        w.Seconds(1.0);
        EXPECT_EQ(w.SoundCount(c.sound), 1);
        // The total is checked as well as the weapon's own count, so an extra sound of another
        // kind also fails.
        EXPECT_EQ(w.sounds.size(), 1u);
    }
}

TEST(SurvivorStrike, AHandgunWithoutRoundsIsAnimatedBareHanded)
{
    CombatFixture w;
    CharacterObject& survivors = w.Survivors(kHere);
    CombatFixture::Arm(survivors.listOfCharacters[0], 200);
    // No ammunition is given, and the test itself passes the bare-handed animation's name;
    // choosing it from the empty weapon is not exercised here.
    survivors.StartAttackAnimation("UnnarmedAttackCharacter");
    w.Seconds(0.1);
    ExpectAt(survivors.characterleftArm, {-28.1f, 1.8f}, 58.03f);
    ExpectAt(survivors.characterHandGrab, {15.3f, -12.1f}, 0.0f);
    w.Seconds(0.2);
    ExpectAt(survivors.characterBody, {13.3f, 11.7f}, -10.6f);
    ExpectAt(survivors.characterRightArm, {20.9f, 15.1f}, 71.6f);
    EXPECT_EQ(w.SoundCount(GameSound::UnnarmedHitSound), 1);
}

TEST(SurvivorStrike, AnIdWithoutARowKeepsThePoseAndPlaysNoSound)
{
    CombatFixture w;
    CharacterObject& survivors = w.Survivors(kHere);
    CombatFixture::Arm(survivors.listOfCharacters[0], 312);
    // Arming with a known weapon first gives the group a real item to change; only its id is then
    // replaced.
    survivors.listOfCharacters[0].EquipmentWeaponItem->itemID = 399;   // a melee item the tables do not know
    // Recognisable values set before the start, so that any write to the weapon's pose shows up
    // afterwards.
    survivors.weaponValue = {1.0f, 2.0f};
    survivors.weaponAngle = 3.0f;
    survivors.StartAttackAnimation("MeleeAttackCharacter");
    w.Seconds(1.0);
    EXPECT_EQ(survivors.weaponValue, (Vec2{1.0f, 2.0f}));
    EXPECT_FLOAT_EQ(survivors.weaponAngle, 3.0f);
    EXPECT_TRUE(w.sounds.empty());
    // An unknown id must still let the animation finish, or the group would stay marked as
    // running.
    EXPECT_FALSE(survivors.isRunningAnimation);
}

TEST(SurvivorShot, ASuppressedUziRecoilsTenTimesAndEndsAfterItsWait)
{
    for (bool facingLeft : {false, true}) {
        SCOPED_TRACE(facingLeft);
        CombatFixture w;
        CharacterObject& survivors = w.Survivors(kHere);
        CombatFixture::Arm(survivors.listOfCharacters[0], 201);
        // This one slot decides which sound is expected: with it set, the suppressed sound plays
        // and the plain one must stay silent.
        survivors.listOfCharacters[0].EquipmentWeaponItem->firearmMods[2] = 1;
        CombatFixture::GiveAmmo(survivors, 1);
        survivors.isMoveLeftOrRight = facingLeft;
        survivors.StartAttackAnimation("FirearmAttackCharacter");
        w.Seconds(0.1);
        ExpectAt(survivors.characterWeapon, {19.1f, -19.4f}, -58.7f);
        EXPECT_EQ(w.SoundCount(GameSound::uziSupressorSound), 1);
        EXPECT_EQ(w.SoundCount(GameSound::uziSound), 0);
        w.Seconds(0.16);
        EXPECT_EQ(survivors.firearmEffect2_uzi.playCount, 1);
        // The flash follows the facing in both passes of the loop, while the smoke stays
        // unmirrored in both.
        EXPECT_EQ(survivors.firearmEffect2_uzi.mirroredX, facingLeft);
        EXPECT_EQ(survivors.firearmEffect2_uziSmoke.playCount, 1);
        EXPECT_FALSE(survivors.firearmEffect2_uziSmoke.mirroredX);
        // 0.1 + 0.16 s have been stepped, so about 1.51 s should remain of the 1.77.
        const double rest = 0.26 + SecondsUntilStill(w, survivors);
        EXPECT_NEAR(rest, 1.77, 0.015);
    }
}

TEST(SurvivorShot, AShotThatSpentTheLastRoundStillWindsUpTheFirearm)
{
    CombatFixture w;
    CharacterObject& survivors = w.Survivors(kHere);
    CombatFixture::Arm(survivors.listOfCharacters[0], 205);
    // The start call has to pick the firearm pose from the weapon, not from the rounds left,
    // because the last round may already be spent when the animation begins.
    survivors.StartAttackAnimation("FirearmAttackCharacter");   // no rounds left in the bag
    w.Seconds(0.1);
    ExpectAt(survivors.characterWeapon, {19.3f, -18.1f}, -89.36f);
    EXPECT_EQ(w.SoundCount(GameSound::sniperSound), 1);
}

TEST(SurvivorShot, InsideTheCampTheFigureShowsForTheShotAndHidesAfter)
{
    CombatFixture w;
    w.AddCamp(kHere);
    CharacterObject& survivors = w.Survivors(kHere);
    // Hidden before the shot, so the check right after the start proves that the call itself shows
    // the figure.
    survivors.SurvivorChar.active = false;
    CombatFixture::Arm(survivors.listOfCharacters[0], 200);
    CombatFixture::GiveAmmo(survivors, 1);
    survivors.StartAttackAnimation("FirearmAttackCharacter");
    EXPECT_TRUE(survivors.SurvivorChar.active);
    w.Seconds(1.0);
    EXPECT_FALSE(survivors.SurvivorChar.active);
    EXPECT_FALSE(survivors.characterBase.visible);
}

TEST(MutantStrike, AHordeStrikesWithTheZombieItDrewAtTheWindUp)
{
    for (int zombie : {0, 1}) {
        SCOPED_TRACE(zombie);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kHere, 0, 100);
        // A copy taken before the strike, since the reference read later follows the live sprite.
        // It holds the arm of the zombie that was not drawn, which must keep this rotation.
        const Sprite restOther = zombie == 0 ? horde.zombie2RightArm : horde.zombie1RightArm;
        // The queue order must match the order in which the strike draws. A second value of 0
        // moves zombie1's arm and 1 moves zombie2's.
        w.random.QueueInts({0, zombie});   // the clip, then the zombie
        horde.ZombieAttackAnimation();
        EXPECT_EQ(horde.zombieNumberAnimating, zombie);
        w.Seconds(0.1);
        ExpectAt(zombie == 0 ? horde.zombie1RightArm : horde.zombie2RightArm, {16.5f, 14.1f}, 129.6f);
        w.Seconds(0.2);
        ExpectAt(zombie == 0 ? horde.zombie1RightArm : horde.zombie2RightArm, {16.5f, 14.1f}, 38.7f);
        const Sprite& other = zombie == 0 ? horde.zombie2RightArm : horde.zombie1RightArm;
        EXPECT_FLOAT_EQ(other.transform.rotationDegrees, restOther.transform.rotationDegrees);
        EXPECT_EQ(w.SoundCount(GameSound::mutantCommonAttackSounds), 1);
    }
}

TEST(MutantStrike, TheLengthsOfTheMutantAnimations)
{
    // Code 20 appears twice because both of its attacks must last the same 1.1 s.
    struct Case { int code; const char* name; double seconds; };
    const Case cases[] = {
        {12, "MutantNightwalkerUnnamerdAttack", 0.87},
        {16, "FirearmMutantSoldierAttackCharacter", 0.75},
        {20, "SuperMutantBruteAttack", 1.1},
        {20, "SuperMutantBruteAttackThrowRock", 1.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kHere, c.code, 100);
        horde.StartAttackAnimation(c.name);
        EXPECT_TRUE(horde.isRunningAnimation);
        EXPECT_NEAR(SecondsUntilStill(w, horde), c.seconds, 0.015);
    }
}

TEST(MutantStrike, TheSoldiersFlashMirrorsWithItsFacingAndItsSmokeDoesNot)
{
    CombatFixture w;
    CharacterObject& soldier = w.Horde(kHere, 16, 100);
    // Set before the start so the flash has a facing to mirror; the smoke must ignore it.
    soldier.isMoveLeftOrRight = true;
    soldier.StartAttackAnimation("FirearmMutantSoldierAttackCharacter");
    w.Seconds(0.3);
    EXPECT_TRUE(soldier.MutantSoldierFirearmEffect.mirroredX);
    EXPECT_EQ(soldier.MutantSoldierFirearmEffect_assaultSmoke.playCount, 1);
    EXPECT_FALSE(soldier.MutantSoldierFirearmEffect_assaultSmoke.mirroredX);
    EXPECT_EQ(w.SoundCount(GameSound::assaultRifleSound), 1);
}

TEST(MutantJump, TheFlagHoldsFromTakeOffUntilTheLandingHasPlayed)
{
    for (bool target : {false, true}) {
        SCOPED_TRACE(target);
        CombatFixture w;
        CharacterObject& walker = w.Horde(kHere, 12, 100);
        walker.StartMutantJumpAnimation(target);
        w.Seconds(0.1);
        ExpectAt(walker.mutantNightwalkerBody, {9.6f, 34.5f}, 4.02f);
        // The attack sound at take-off depends on the argument: one with a target, none without,
        // while the pose is the same.
        EXPECT_EQ(w.SoundCount(GameSound::nightlyMutantAttackSounds), target ? 1 : 0);
        w.Seconds(1.0);
        // At 1.1 s the jump still holds the flag; without the landing animation started next,
        // nothing here would release it.
        EXPECT_TRUE(walker.isRunningAnimation);
        walker.StartAttackAnimation("MutantLandAnimation");
        // The two steps bracket the landing's length: still running after 0.19 s, finished by 0.21
        // s.
        w.Seconds(0.19);
        EXPECT_TRUE(walker.isRunningAnimation);
        w.Seconds(0.02);
        EXPECT_FALSE(walker.isRunningAnimation);
        EXPECT_TRUE(walker.mutantNightwalkerBodyAnimator.enabled);
    }
}
