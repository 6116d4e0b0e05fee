/*
 * Checks the damage rules of combat: mutants on survivors and their cars, survivors on hordes,
 * camp defences, ramming and hazards. Most tests call the rule directly and compare health, wear,
 * experience, rounds and the returned damage straight afterwards, without advancing the clock.
 * Results are made exact by queueing random rolls, so the order of the queued values documents the
 * order in which a rule draws them, and an added or moved draw shifts the later ones. Thresholds
 * are tested with the last value on one side and the first on the other.
 */
#include "CombatFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr HexPoint kHere{0, 0};
constexpr HexPoint kNext{1, 0};

// The rolls of one mutant attack chance on a one-member group: the member draw, then the
// hit roll (no armour, no dodge).
void QueueHits(ScriptedRandom& random, int chances)
{
    // A hit roll of 0 succeeds even at the lowest hit chance, which is 1.
    for (int i = 0; i < chances; ++i) random.QueueInts({0, 0});
}

}  // namespace

TEST(MutantAttackRule, ACommonHordeHasOneChancePerSeventeenHealthAndNoneWhenDead)
{
    struct Case { int hordeHealth; int expectedDamage; };
    // Whole division by 17 with a minimum of 1 while alive: 16 gives 0, raised to 1; 34 gives 2;
    // 50 gives 2, the rest dropped. At 0 health the minimum does not apply.
    for (Case c : {Case{16, 1}, Case{17, 1}, Case{34, 2}, Case{50, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.hordeHealth);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, 0, 100);
        horde.listOfCharacters[0].currentHealth = c.hordeHealth;
        CharacterObject& survivors = w.Survivors(kHere);
        // Three hits are queued though no row allows more than two, so a chance too many would
        // cost health and be noticed.
        QueueHits(w.random, 3);
        horde.SetZombieAttackSurvivor(survivors);
        EXPECT_EQ(10 - survivors.listOfCharacters[0].currentHealth, c.expectedDamage);
        EXPECT_EQ(survivors.listOfCharacters[0].totaDmgTaken, c.expectedDamage);
    }
}

TEST(MutantAttackRule, HitChanceFallsWithSpeedAndPerkSevenButNeverBelowOne)
{
    struct Case { int speed; bool hardToHit; int chance; };
    // At speed 5 the perk lowers the chance from 15 to 13. The last two rows are already at the
    // floor of 1, where neither more speed nor the perk lowers it further.
    for (Case c : {Case{5, false, 15}, Case{5, true, 13}, Case{12, false, 1}, Case{15, true, 1}}) {
        // A roll hits when it is below the chance: with 15, a 14 hits and a 15 misses.
        for (int roll : {c.chance - 1, c.chance}) {
            SCOPED_TRACE("speed " + std::to_string(c.speed) + " roll " + std::to_string(roll));
            CombatFixture w;
            // 16 health gives exactly one attack chance, so the two queued values cover the whole
            // attack.
            CharacterObject& horde = w.Horde(kNext, 0, 16);
            CharacterObject& survivors = w.Survivors(kHere);
            CharacterStats& member = survivors.listOfCharacters[0];
            member.BaseSpeed = c.speed;
            if (c.hardToHit) member.perks.push_back(7);
            // The expected chances hold only for this speed, so the test stops if the set-up, perk
            // 7 included, yields another one.
            ASSERT_EQ(member.GetSpeed(), c.speed);
            w.random.QueueInts({0, roll});
            horde.SetZombieAttackSurvivor(survivors);
            EXPECT_EQ(member.currentHealth, roll < c.chance ? 9 : 10);
        }
    }
}

TEST(MutantAttackRule, ADodgeOnAFifthOfTheChancesCannotBeHit)
{
    // Of the five possible rolls only 0 dodges; 1 is the first that does not.
    for (int dodgeRoll : {0, 1}) {
        SCOPED_TRACE(dodgeRoll);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, 0, 16);
        CharacterObject& survivors = w.Survivors(kHere);
        survivors.listOfCharacters[0].perks.push_back(114);
        // The dodge is drawn between the member and the hit roll. The hit roll of 0 would land
        // otherwise, so full health can only come from the dodge.
        w.random.QueueInts({0, dodgeRoll, 0});   // member, dodge, a hit roll of 0
        horde.SetZombieAttackSurvivor(survivors);
        EXPECT_EQ(survivors.listOfCharacters[0].currentHealth, dodgeRoll == 0 ? 10 : 9);
    }
}

TEST(MutantAttackRule, WornArmourAbsorbsAChanceOnItsRolls)
{
    struct Case { int code; int armourId; int roll; bool absorbed; };
    // The rows pair the highest roll that still absorbs with the first that does not: 2 and 3 for
    // the coat, 4 and 5, 6 and 7, 7 and 8 for the vests.
    const Case cases[] = {
        {0, 410, 2, true},  {0, 410, 3, false},    // armoured coat against a claw
        {16, 403, 4, true}, {16, 403, 5, false},   // the soldier's shots: cop vest
        {16, 408, 6, true}, {16, 408, 7, false},   // bulletproof vest
        {16, 412, 7, true}, {16, 412, 8, false},   // military vest
        {16, 410, 0, false},                       // the coat is no help against bullets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " wearing " + std::to_string(c.armourId) + " roll " + std::to_string(c.roll));
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, c.code, 16);
        CharacterObject& survivors = w.Survivors(kHere);
        CharacterStats& member = survivors.listOfCharacters[0];
        // With 1 health, a single hit that gets through shows as 0.
        member.currentHealth = 1;
        member.EquipmentClothItem = Item(c.armourId);
        member.EquipmentClothItem->condition = 100.0f;
        // The armour roll is drawn only where the armour works against this attack. Queueing one
        // for the coat against bullets would shift the hit roll after it.
        const bool rollsArmour = c.code == 0 ? c.armourId == 410 : c.armourId != 410;
        // The soldier's number of chances is itself a roll and comes before the rolls of the
        // chances.
        if (c.code == 16) w.random.QueueInts({10});   // the soldier's ten chances
        // One chance in drawing order: the member, the armour if it counts, then a hit roll of 0
        // that lands unless the armour held.
        w.random.QueueInts({0});
        if (rollsArmour) w.random.QueueInts({c.roll});
        w.random.QueueInts({0});
        // The soldier's other nine chances, however the draws fall: a 99 is member 0, a
        // vest roll of 9 (none holds) and a miss.
        for (int i = 0; i < 27; ++i) w.random.QueueInts({99});
        if (c.code == 0) horde.SetZombieAttackSurvivor(survivors);
        else horde.SetMutantSoldierAttackSurvivor(survivors);
        EXPECT_EQ(member.currentHealth, c.absorbed ? 1 : 0);
    }
}

TEST(MutantAttackRule, SurvivorsInACarLoseNothingAndTheCarTakesTheChancesOverTheDivisor)
{
    struct Case { int code; int hordeHealth; int soldierChances; int difficulty; int carDamage; };
    // Whole division drops the rest. The brute's 44 chances show the divisors by difficulty: 44 /
    // 9 = 4 on 0, 44 / 8 = 5 on 1 and 44 / 7 = 6 on 2. The soldier differs on 0, where he divides
    // by 10.
    const Case cases[] = {
        {0, 34, 0, 0, 0},      // 2 chances / 9: nothing, not even the car's minimum of 1
        {0, 170, 0, 0, 1},     // 10 / 9
        {0, 170, 0, 2, 1},     // 10 / 7
        {16, 100, 10, 0, 1},   // 10 / 10
        {16, 100, 19, 2, 2},   // 19 / 7
        {20, 300, 0, 0, 4},    // 44 / 9
        {20, 300, 0, 1, 5},
        {20, 300, 0, 2, 6},
        {20, 300, 0, 3, 5},    // a difficulty outside 0-2 divides by 8
        {20, 300, 0, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " on difficulty " + std::to_string(c.difficulty));
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, c.code, c.hordeHealth);
        CharacterObject& survivors = w.Survivors(kHere, 2);
        CarObject& car = w.AddCar(kHere);
        // Well above the largest damage in the table, 6, so the car survives and the group stays
        // inside.
        car.condition = 50;
        survivors.SetDrivingThisCar(0, true);
        w.manager.gameDifficulty = c.difficulty;
        // Only the soldier's chances come from a roll; for the other two they follow from the
        // horde's health.
        if (c.soldierChances) w.random.QueueInts({c.soldierChances});
        if (c.code == 0) horde.SetZombieAttackSurvivor(survivors);
        if (c.code == 16) horde.SetMutantSoldierAttackSurvivor(survivors);
        if (c.code == 20) horde.SetSuperMutantBruteAttackSurvivor(survivors);
        EXPECT_EQ(car.condition, 50 - c.carDamage);
        EXPECT_TRUE(survivors.isInsideCar);
        for (const CharacterStats& m : survivors.listOfCharacters) EXPECT_EQ(m.currentHealth, 10);
    }
}

TEST(MutantAttackRule, AWreckedCarPutsTheGroupOnFootAndOnlyClawsAndBrutesEndTheTargetingModes)
{
    for (int code : {0, 16, 20}) {
        SCOPED_TRACE(code);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, code, 300);
        CharacterObject& survivors = w.Survivors(kHere);
        CarObject& car = w.AddCar(kHere);
        // Any damage wrecks this car. On difficulty 2 the claws do 300 / 17 = 17 chances, 17 / 7 =
        // 2; the soldier 19 / 7 = 2; the brute 44 / 7 = 6.
        car.condition = 1;
        survivors.SetDrivingThisCar(0, true);
        // Stands for a targeting mode the player has open when the car is lost.
        w.manager.isThrowableItem = true;
        w.manager.gameDifficulty = 2;
        if (code == 16) w.random.QueueInts({19});
        if (code == 0) horde.SetZombieAttackSurvivor(survivors);
        if (code == 16) horde.SetMutantSoldierAttackSurvivor(survivors);
        if (code == 20) horde.SetSuperMutantBruteAttackSurvivor(survivors);
        EXPECT_FALSE(survivors.isInsideCar);
        EXPECT_EQ(survivors.myPoint, kHere);
        // Damage beyond the car's last point is not passed on to the people in it.
        EXPECT_EQ(survivors.listOfCharacters[0].currentHealth, 10);
        // Only the soldier's attack leaves the mode open; after the other two it must be off.
        EXPECT_EQ(w.manager.isThrowableItem, code == 16);
    }
}

TEST(MutantAttackRule, AKilledSurvivorIsReportedAndDropsItsGear)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 16);
    // A second member keeps the group alive after the first one dies.
    CharacterObject& survivors = w.Survivors(kHere, 2);
    CharacterStats& member = survivors.listOfCharacters[0];
    member.currentHealth = 1;
    CombatFixture::Arm(member, 312);
    w.random.QueueInts({0, 0});
    horde.SetZombieAttackSurvivor(survivors);
    // The dead member is read through the earlier reference, which relies on the attack leaving
    // the entry in the list when it returns.
    EXPECT_EQ(member.currentHealth, 0);
    EXPECT_FALSE(member.EquipmentWeaponItem);
    // The weapon moves from the dead member's hand into the group's bag, so it is not lost to the
    // others.
    ASSERT_EQ(survivors.inventory.size(), 1u);
    EXPECT_EQ(survivors.inventory[0].itemID, 312);
}

// --- Survivors on a horde ---

TEST(SurvivorAttackRule, AHordeKilledByTheFirstBlowCostsTheOthersNothingButWear)
{
    CombatFixture w;
    // 5 health is less than the weakest katana blow, so the first strike always kills.
    CharacterObject& horde = w.Horde(kNext, 0, 5);
    CharacterObject& survivors = w.Survivors(kHere, 3);
    for (CharacterStats& m : survivors.listOfCharacters) CombatFixture::Arm(m, 312);   // katana 10-15
    survivors.listOfCharacters[2].perks.push_back(58);
    w.random.QueueInts({12, 11, 14});
    // The return value is the rolled 12, not the 5 health that was left, and the other two blows
    // add nothing.
    EXPECT_EQ(survivors.SetSurvivorAttackZombie(horde, false), 12);
    EXPECT_TRUE(horde.listOfCharacters.empty());
    // Only the member whose blow landed earns experience.
    const int xp[] = {2, 0, 0};
    // A strike costs 2 condition, with perk 58 only 1. The last two members pay this wear although
    // the horde was already dead.
    const float condition[] = {98.0f, 98.0f, 99.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(survivors.listOfCharacters[i].xp, xp[i]);
        EXPECT_FLOAT_EQ(survivors.listOfCharacters[i].EquipmentWeaponItem->condition, condition[i]);
    }
}

TEST(SurvivorAttackRule, TheThirdShooterStrikesBareHandedOnceTheSecondSpentTheLastRound)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde({2, 0}, 0, 1000);
    CharacterObject& survivors = w.Survivors(kHere, 3);
    for (CharacterStats& m : survivors.listOfCharacters) {
        CombatFixture::Arm(m, 200);   // handgun, range 2
        // A known strength makes the bare-handed blow exactly 4, apart from the rolled 6 and 7.
        m.BaseStrength = 4;
    }
    CombatFixture::GiveAmmo(survivors, 2);
    // Two rolls for three members, since the bare-handed third draws no damage.
    w.random.QueueInts({6, 7});
    EXPECT_EQ(survivors.SetSurvivorAttackZombie(horde, true), 6 + 7 + 4);
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 1000 - 17);
    EXPECT_FALSE(survivors.HasAtLeastOneAmmo());
    // The stack is removed with its last round, not kept with a quantity of 0.
    EXPECT_TRUE(survivors.inventory.empty());
    EXPECT_FLOAT_EQ(survivors.listOfCharacters[1].EquipmentWeaponItem->condition, 98.0f);
    // A handgun that was not fired does not wear, yet its owner still earns experience for the
    // bare-handed hit.
    EXPECT_FLOAT_EQ(survivors.listOfCharacters[2].EquipmentWeaponItem->condition, 100.0f);
    EXPECT_EQ(survivors.listOfCharacters[2].xp, 2);
}

TEST(SurvivorAttackRule, AWatcherInTheCampShootsHarderAndACriticalTriples)
{
    struct Case { int weaponId; CharacterStats::Job job; bool critical; int rolled; int expected; };
    // The critical multiplies what the watcher's bonus has already raised: 16 * 1.5 = 24, then 24
    // * 3 = 72. For the handgun 6 * 1.2 = 7.2 becomes 7. The guard on the same cell gets no bonus.
    const Case cases[] = {
        {205, CharacterStats::Job::watching, false, 16, 24},   // +50 % for the sniper rifle
        {205, CharacterStats::Job::watching, true, 16, 72},
        {200, CharacterStats::Job::watching, false, 6, 7},      // +20 %, truncated
        {205, CharacterStats::Job::guarding, false, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weaponId) + (c.critical ? " critical" : ""));
        CombatFixture w;
        w.AddCamp(kHere);
        CharacterObject& horde = w.Horde(kNext, 0, 1000);
        CharacterObject& survivors = w.Survivors(kHere);
        CharacterStats& m = survivors.listOfCharacters[0];
        CombatFixture::Arm(m, c.weaponId);
        m.currentJob = c.job;
        CombatFixture::GiveAmmo(survivors, 5);
        if (c.critical) m.perks.push_back(59);
        w.random.QueueInts({c.rolled});
        // The critical roll follows the damage roll, and only a member with perk 59 needs one; 0
        // is a critical.
        if (c.critical) w.random.QueueInts({0});
        EXPECT_EQ(survivors.SetSurvivorAttackZombie(horde, true), c.expected);
    }
}

TEST(SurvivorAttackRule, AFailedAttackKeepsTheWearButSpendsNoRound)
{
    // Rolls below 3 fail the attack, so 2 is the last failure and 3 the first success.
    for (int failRoll : {2, 3}) {
        SCOPED_TRACE(failRoll);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, 0, 1000);
        CharacterObject& survivors = w.Survivors(kHere);
        CharacterStats& m = survivors.listOfCharacters[0];
        CombatFixture::Arm(m, 200);
        m.perks.push_back(116);
        CombatFixture::GiveAmmo(survivors, 5);
        // Damage is drawn before the failure roll, so a failed attack has still used up its 6.
        w.random.QueueInts({6, failRoll});
        const int damage = survivors.SetSurvivorAttackZombie(horde, true);
        EXPECT_EQ(damage, failRoll < 3 ? 0 : 6);
        // The round is spent only on success, while the weapon loses its 2 condition either way.
        EXPECT_EQ(survivors.inventory[0].quantity, failRoll < 3 ? 5 : 4);
        EXPECT_FLOAT_EQ(m.EquipmentWeaponItem->condition, 98.0f);
    }
}

TEST(SurvivorAttackRule, ABlowOfNothingStillTakesOneButAGrenadeIsNeverFloored)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 1000);
    CharacterObject& survivors = w.Survivors(kHere);
    // A handgun without rounds strikes with bare hands: strength 0 deals 0.
    CombatFixture::Arm(survivors.listOfCharacters[0], 200);
    // The computed 0 is raised to 1, both in the return value and in the health taken.
    EXPECT_EQ(survivors.SetSurvivorAttackZombie(horde, false), 1);
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 999);

    w.manager.currentThrowableSelected = 0;
    w.random.QueueInts({0});   // clamped into the grenade's 222-280
    EXPECT_EQ(survivors.SetSurvivorAttackZombieWithTrowable(horde), 222);
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 999 - 222);
    w.manager.currentThrowableSelected = 1;
    w.random.QueueInts({1000});
    // The queued 1000 is cut to the top of the second throwable's range, 120.
    EXPECT_EQ(survivors.SetSurvivorAttackZombieWithTrowable(horde), 120);
}

TEST(SurvivorAttackRule, TheNoiseIsQuietOnlyWhenEveryShooterIsSuppressed)
{
    // A listener three cells off hears the loud shot (range 4 on easy), not the quiet one (2).
    struct Case { bool firstSuppressed, secondSuppressed, heard; };
    // The two mixed rows matter most: one loud shot is enough, whether it comes first or last, so
    // neither the first nor the last shooter may decide alone.
    for (Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.firstSuppressed) + std::to_string(c.secondSuppressed));
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, 0, 1000);
        CharacterObject& listener = w.Horde({-3, 0}, 0, 1000);
        CharacterObject& survivors = w.Survivors(kHere, 2);
        CombatFixture::Arm(survivors.listOfCharacters[0], 200);
        CombatFixture::Arm(survivors.listOfCharacters[1], 200);
        survivors.listOfCharacters[0].EquipmentWeaponItem->firearmMods[2] = c.firstSuppressed;
        survivors.listOfCharacters[1].EquipmentWeaponItem->firearmMods[2] = c.secondSuppressed;
        // Rounds for both members; without them they would strike bare-handed and no shot would be
        // tested.
        CombatFixture::GiveAmmo(survivors, 5);
        survivors.SetSurvivorAttackZombie(horde, true);
        EXPECT_EQ(listener.hasHeardSound, c.heard);
        // The flag is already cleared when the attack returns, so a later action does not inherit
        // this noise.
        EXPECT_FALSE(survivors.hasMadeNoise);
    }
}

TEST(SurvivorAttackRule, RangedShootersAreTheFirearmsInReachAndNoneWithoutAmmunition)
{
    CombatFixture w;
    CharacterObject& survivors = w.Survivors(kHere, 4);
    CombatFixture::Arm(survivors.listOfCharacters[0], 200);   // range 2
    CombatFixture::Arm(survivors.listOfCharacters[1], 312);   // melee
    CombatFixture::Arm(survivors.listOfCharacters[2], 205);   // range 4
    // The sniper rifle could reach this cell, so the empty list is due to the missing ammunition
    // alone.
    EXPECT_TRUE(survivors.GetListOfCharactersWithFirearmsEquipedAndInRangeOfTarget({3, 0}).empty());
    CombatFixture::GiveAmmo(survivors, 1);
    auto shooters = survivors.GetListOfCharactersWithFirearmsEquipedAndInRangeOfTarget({3, 0});
    ASSERT_EQ(shooters.size(), 1u);
    // The list points at the group's own members rather than at copies, so changes made through it
    // reach the group.
    EXPECT_EQ(shooters[0], &survivors.listOfCharacters[2]);
    // One round is enough to list both firearms. The list does not share out rounds; that happens
    // during the attack.
    EXPECT_EQ(survivors.GetListOfCharactersWithFirearmsEquipedAndInRangeOfTarget({2, 0}).size(), 2u);
}

TEST(SurvivorAttackRule, OneRoundComesOffTheFirstStackAndTheFirstEmptyStackGoes)
{
    CombatFixture w;
    CharacterObject& survivors = w.Survivors(kHere);
    survivors.inventory.push_back(Item(100, 1));
    // Another item between the two stacks checks that the search skips it and that indexes still
    // fit once the first stack is gone.
    survivors.inventory.push_back(Item(312));
    survivors.inventory.push_back(Item(100, 3));
    survivors.Remove1Ammo();
    ASSERT_EQ(survivors.inventory.size(), 2u);
    // The first call empties and removes the stack of 1, which moves the stack of 3 from index 2
    // to index 1 untouched. The second call then takes from it.
    EXPECT_EQ(survivors.inventory[1].quantity, 3);
    survivors.Remove1Ammo();
    EXPECT_EQ(survivors.inventory[1].quantity, 2);
    survivors.inventory.clear();
    survivors.Remove1Ammo();   // nothing to take
    EXPECT_TRUE(survivors.inventory.empty());
}

// --- Camps ---

TEST(DefenceRule, TheSpikedWallStrikesFirstAndAKillKeepsTheFenceQuiet)
{
    struct Case { int hordeHealth; bool electrician; int spikes, fence; int expected; bool dead; };
    // The total is spikes plus fence: 8 + 18 = 26, and with an electrician 19 + 2 * 24 = 67. In
    // the third row 12 spikes exceed 10 health, so the fence adds nothing.
    const Case cases[] = {
        {100, false, 8, 18, 26, false},
        {100, true, 19, 24, 19 + 48, false},   // an electrician doubles the fence
        {10, false, 12, 18, 12, true},         // the spikes kill: no fence draw
        {0, false, 12, 18, 0, false},          // a dead horde takes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hordeHealth);
        CombatFixture w;
        Location& camp = w.AddCamp(kHere, {BuildingKind::spikedwall, BuildingKind::wirefence,
                                           BuildingKind::electricfence, BuildingKind::solarpanel});
        camp.isEletricFenceOn = true;
        // The fence strikes only with power. Without this check a camp lacking it would fail the
        // rows below for a reason unrelated to the damage rule.
        ASSERT_TRUE(camp.HasElectricity());
        CharacterObject& horde = w.Horde(kNext, 0, 100);
        // Set after the horde is built, so that the last row can have a group still in place with
        // no health.
        horde.listOfCharacters[0].currentHealth = c.hordeHealth;
        CharacterObject& survivors = w.Survivors(kHere);
        if (c.electrician) survivors.listOfCharacters[0].perks.push_back(3);
        w.random.QueueInts({c.spikes, c.fence});
        EXPECT_EQ(horde.ZombieGroupTakeDamageFromDefences(camp, survivors), c.expected);
        // Tells a kill made by this call from a horde that was at 0 before: in the last row
        // nothing is dealt and the entry stays in the list.
        EXPECT_EQ(horde.listOfCharacters.empty(), c.dead);
        if (c.dead) {
            // Of the two queued rolls the spikes took one. The fence's must still be waiting.
            EXPECT_EQ(w.random.IntsLeft(), 1u);
        }
    }
}

TEST(RamRule, TheCarDealsItsMinimumUpToButNotItsMaximum)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 1000);
    CharacterObject& driver = w.Survivors(kHere);
    CarObject& car = w.AddCar(kHere, 0);
    car.condition = 50;
    driver.SetDrivingThisCar(0, true);
    // Far above any car's damage, so the roll is cut to the highest value the range allows, one
    // below the maximum.
    w.random.QueueInts({10000});
    const int r = horde.ZombieGroupTakesDamageByCar(driver);
    EXPECT_EQ(r, car.GetCarMaxDMG() - 1);
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 1000 - r);
    ASSERT_FALSE(w.random.draws.empty());
    // The recorded draw shows the lower bound, which the capped result alone cannot prove. Bounds
    // are stored as floats, hence the cast.
    EXPECT_FLOAT_EQ(w.random.draws.back().lo, static_cast<float>(car.GetCarMinDMG()));
}

// --- Hazards ---

TEST(HazardRule, AMineBlastsTheHordeMakesNoiseAndIsGone)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 1000);
    // Three cells from the mine, so the blast has to carry beyond the neighbouring cells.
    CharacterObject& listener = w.Horde({-2, 0}, 0, 100);
    // The mine is put straight on the horde's cell, flag and visible object both, without a
    // survivor placing it. The blast has to clear the two together.
    w.Cell(kNext).hasProxiMine = true;
    w.Cell(kNext).proxMine.visible = true;
    w.random.QueueInts({450});
    horde.SetHitByProxMine();
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 550);
    EXPECT_TRUE(listener.hasHeardSound);
    EXPECT_FALSE(w.Cell(kNext).hasProxiMine);
    EXPECT_FALSE(w.Cell(kNext).proxMine.visible);
    EXPECT_EQ(w.ActiveEffects(8, kNext), 1);
    EXPECT_EQ(w.SoundCount(GameSound::grenadeExplosionSound), 1);
    EXPECT_EQ(w.HitNumbers(), std::vector<std::string>{"450"});
}

TEST(HazardRule, FireOnAHordeIsSilentAndCanKillIt)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 70);
    CharacterObject& listener = w.Horde({-1, 0}, 0, 100);
    // 79 on 70 health is a kill, and the number shown is the full 79, not the 70 that were left.
    w.random.QueueInts({79});
    horde.SetHitByFire();
    EXPECT_FALSE(horde.isCharacterGroupActive);
    // The listener is only two cells away, closer than the one that hears the mine.
    EXPECT_FALSE(listener.hasHeardSound);
    EXPECT_EQ(w.HitNumbers(), std::vector<std::string>{"79"});
}

TEST(HazardRule, FireAndGrenadeDeathsAreReportedWithTheGearKept)
{
    for (bool grenade : {false, true}) {
        SCOPED_TRACE(grenade);
        CombatFixture w;
        CharacterObject& survivors = w.Survivors(kHere, 2);
        // Just low enough to die: the fire takes 1 from each member, the grenade's first roll
        // takes 6 from 5.
        survivors.listOfCharacters[0].currentHealth = grenade ? 5 : 1;
        CombatFixture::Arm(survivors.listOfCharacters[0], 312);
        // The grenade draws one damage per member in list order; the fire's loss is fixed and
        // needs no roll.
        if (grenade) w.random.QueueInts({6, 4});
        if (grenade) survivors.SetPlayerHitByGrenade();
        else survivors.SetPlayerHitByFire();
        ASSERT_EQ(survivors.listOfCharacters.size(), 1u);   // the dead one left the group
        // Index 0 is now the former second member: 10 - 4 = 6 after the grenade, 10 - 1 = 9 after
        // the fire.
        EXPECT_EQ(survivors.listOfCharacters[0].currentHealth, grenade ? 6 : 9);
        // The dead member has left the list, but the weapon was moved to the bag and stays with
        // the group.
        ASSERT_EQ(survivors.inventory.size(), 1u);
        EXPECT_EQ(survivors.inventory[0].itemID, 312);
    }
}
