/*
 * Drives a survivor group's attacks, throws and placements on a scripted map and checks what the
 * player would see and when. A test builds its own CombatFixture, places groups, arms members,
 * queues the random rolls it depends on, calls one action on the group and then advances the
 * fixture's clock. State checked before the clock moves is what the call changes at once; the
 * checks after Step or Seconds cover the running sequence: animation, effect, damage number,
 * return of canAction. Rolls must be queued before the action that draws them, in drawing order.
 * Many timing checks come in pairs, just before and just after the expected moment.
 */
#include "CombatFixture.h"

#include <gtest/gtest.h>

namespace {

// The attackers stand on kHere and the target usually on kNext, its eastern neighbour, so a melee
// attack is in reach without moving.
constexpr HexPoint kHere{0, 0};
constexpr HexPoint kNext{1, 0};

}  // namespace

TEST(MeleeAttack, CostsOnePointAndGivesTheActionsBackOnlyAtItsEnd)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 4, 1000);   // a fat mutant: no strike back
    CharacterObject& survivors = w.Survivors(kHere);
    survivors.hasPointToGo = true;
    survivors.AttackNearCharacterGroupZombie(kNext);
    // These three hold before the clock moves: the call itself locks the group, takes the point
    // and clears hasPointToGo. A group starts with 2 points, so one attack leaves 1.
    EXPECT_FALSE(survivors.canAction);
    EXPECT_EQ(survivors.actionPoints, 1);
    EXPECT_FALSE(survivors.hasPointToGo);
    w.Seconds(0.5);
    EXPECT_FALSE(survivors.canAction);   // the strike still plays
    w.Seconds(1.0);
    EXPECT_TRUE(survivors.canAction);
    // No damage roll is queued, so only the fact of a loss is checked, not its size.
    EXPECT_LT(horde.listOfCharacters[0].currentHealth, 1000);
    EXPECT_FALSE(w.IsRunning(&survivors, "AttackAtNearCharacterGroupZombie"));
}

TEST(MeleeAttack, TheShownMembersWeaponPicksTheStrikeAndTheHitEffect)
{
    struct Case { int weaponId; bool ammo; const char* animation; int effect; };
    // The two 200 rows differ only in ammunition, which shows that rounds, not just the weapon,
    // pick both the animation and the effect.
    const Case cases[] = {
        {0, false, "UnnarmedAttackCharacter", 1},
        {312, false, "MeleeAttackCharacter", 2},
        {200, true, "FirearmAttackCharacter", 3},
        {200, false, "UnnarmedAttackCharacter", 1},   // a firearm without rounds strikes bare-handed
        {203, true, "FirearmAttackCharacter", 4},
        {205, true, "FirearmAttackCharacter", 5},
        {209, true, "FirearmAttackCharacter", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weaponId) + (c.ammo ? " with rounds" : ""));
        CombatFixture w;
        w.Horde(kNext, 4, 1000);
        CharacterObject& survivors = w.Survivors(kHere, 2);
        if (c.weaponId) CombatFixture::Arm(survivors.listOfCharacters[0], c.weaponId);
        // Were the member behind used by mistake, the unarmed and firearm rows would show the
        // melee animation and effect 2.
        CombatFixture::Arm(survivors.listOfCharacters[1], 312);   // behind: not shown
        if (c.ammo) CombatFixture::GiveAmmo(survivors, 10);
        survivors.AttackNearCharacterGroupZombie(kNext);
        // One frame starts the sequence before time is measured. The waits of 0.39 and then 0.02
        // seconds put the checks on both sides of 0.4 seconds.
        w.Step();
        EXPECT_TRUE(w.IsRunning(&survivors, c.animation));
        w.Seconds(0.39);
        EXPECT_EQ(w.ActiveEffects(c.effect, kNext), 0);
        w.Seconds(0.02);
        EXPECT_EQ(w.ActiveEffects(c.effect, kNext), 1);
    }
}

TEST(MeleeAttack, TheGrenadeLaunchersBurstComesAMomentLater)
{
    CombatFixture w;
    w.Horde(kNext, 4, 1000);
    CharacterObject& survivors = w.Survivors(kHere);
    CombatFixture::Arm(survivors.listOfCharacters[0], 208);
    CombatFixture::GiveAmmo(survivors, 10);
    survivors.AttackNearCharacterGroupZombie(kNext);
    w.Step();
    // At 0.45 seconds the other weapons' hit effects would already show. The launcher's must still
    // be absent here and present at 0.55.
    w.Seconds(0.45);
    EXPECT_EQ(w.ActiveEffects(8, kNext), 0);
    w.Seconds(0.1);
    EXPECT_EQ(w.ActiveEffects(8, kNext), 1);
}

TEST(MeleeAttack, ClawsAndShotsStrikeBackButFatMutantsAndScreamersDoNot)
{
    struct Case { int code; bool strikesBack; };
    for (Case c : {Case{0, true}, Case{12, true}, Case{16, true}, Case{20, true}, Case{4, false}, Case{8, false}}) {
        SCOPED_TRACE(c.code);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, c.code, 1000);
        CharacterObject& survivors = w.Survivors(kHere);
        // Health is raised from the usual 10 so that the member can take many hits from a
        // 1000-health horde and the group is still there to get its actions back.
        survivors.listOfCharacters[0].currentHealth = 100;
        // Every later draw hits: member 0, no armour, a hit roll of 0.
        for (int i = 0; i < 200; ++i) w.random.QueueInts({0});
        survivors.AttackNearCharacterGroupZombie(kNext);
        // Long enough for the strike, the strike back and the return of the actions in one wait.
        w.Seconds(2.5);
        // Compares two booleans: a loss of health is required when the mutant strikes back and
        // forbidden when it does not.
        EXPECT_EQ(survivors.listOfCharacters[0].currentHealth < 100, c.strikesBack);
        EXPECT_TRUE(survivors.canAction);
        EXPECT_TRUE(horde.isCharacterGroupActive);
    }
}

TEST(MeleeAttack, TheStrikeBackEffectLandsOnTheAttackersCell)
{
    for (int code : {0, 16}) {
        SCOPED_TRACE(code);
        CombatFixture w;
        w.Horde(kNext, code, 1000);
        CharacterObject& survivors = w.Survivors(kHere);
        survivors.listOfCharacters[0].currentHealth = 100;
        survivors.AttackNearCharacterGroupZombie(kNext);
        w.Step();
        w.Seconds(0.69);
        // Counting on kHere matters: the bare-handed attackers cause effect 1 themselves, but on
        // kNext. The strike back is expected at 0.7 seconds, after the attackers' own hit at 0.4.
        EXPECT_EQ(w.ActiveEffects(code == 16 ? 4 : 1, kHere), 0);
        w.Seconds(0.02);
        EXPECT_EQ(w.ActiveEffects(code == 16 ? 4 : 1, kHere), 1);
    }
}

TEST(MeleeAttack, InsideTheWalledCampTheDefencesTakeTheBlowAndStrikeBack)
{
    CombatFixture w;
    Location& camp = w.AddCamp(kHere, {BuildingKind::woodwall, BuildingKind::spikedwall});
    // The camp lies on the survivors' own cell and has defence points left, so its walls stand
    // between them and the horde.
    camp.currentDefensePoints = 50;
    CharacterObject& horde = w.Horde(kNext, 0, 1000);
    CharacterObject& survivors = w.Survivors(kHere);
    survivors.listOfCharacters[0].BaseStrength = 5;   // bare hands deal 5
    w.random.QueueInts({15});                         // the spiked wall
    // Zeros would make the horde's hit rolls succeed, so a member still at 10 health shows that
    // the blow went to the defences.
    for (int i = 0; i < 100; ++i) w.random.QueueInts({0});
    survivors.AttackNearCharacterGroupZombie(kNext);
    w.Step();
    w.Seconds(0.41);
    EXPECT_EQ(survivors.listOfCharacters[0].currentHealth, 10);
    // The bare-handed blow takes no roll, which is why the queued 15 reaches the spiked wall: 1000
    // - 5 - 15 = 980.
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 1000 - 5 - 15);
    // The two damages appear as separate numbers, the survivors' blow before the wall's, not as
    // one 20.
    EXPECT_EQ(w.HitNumbers(), (std::vector<std::string>{"5", "15"}));
}

TEST(MeleeAttack, EveryPropulsorPushesAndTheSecondPushStartsWhereTheFirstLeft)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 4, 1000);
    CharacterObject& survivors = w.Survivors(kHere, 2);
    for (CharacterStats& m : survivors.listOfCharacters) {
        CombatFixture::Arm(m, 313);
        // Both members carry the mod, so one attack must give two pushes.
        m.EquipmentWeaponItem->meleeMods[2] = 1;
    }
    // Pushed east, the first pick of (1,1), (2,-1), (2,0); from (1,1), two steps from the
    // attackers, the direction is 0 (north-east): the first pick of (1,2), (0,2), (2,1).
    w.random.QueueInts({10, 10, 0, 0});   // both blows' damage, then each push's pick
    survivors.AttackNearCharacterGroupZombie(kNext);
    w.Step();
    w.Seconds(0.41);
    // One push alone would end on (1,1). Reaching (1,2) needs the second to start from there.
    EXPECT_EQ(horde.myPoint, (HexPoint{1, 2}));
    // Occupancy must follow the horde: the start cell and the cell passed through are both freed,
    // and only the final one is taken. The attackers' cell stays occupied.
    EXPECT_FALSE(w.Cell(kNext).IsOcupied);
    EXPECT_FALSE(w.Cell({1, 1}).IsOcupied);
    EXPECT_TRUE(w.Cell({1, 2}).IsOcupied);
    EXPECT_TRUE(w.Cell(kHere).IsOcupied);
}

TEST(RangedAttack, ShowsAShooterInReachAndItsImpactThenTheNumber)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde({3, 0}, 0, 1000);
    CharacterObject& survivors = w.Survivors(kHere, 3);
    CombatFixture::Arm(survivors.listOfCharacters[1], 200);   // range 2: out of reach
    CombatFixture::Arm(survivors.listOfCharacters[2], 205);   // range 4
    CombatFixture::GiveAmmo(survivors, 10);
    // One roll is enough, because the target is three cells away and only the member with range 4
    // fires.
    w.random.QueueInts({17});
    survivors.AttackRangedCharacterGroupZombie({3, 0});
    EXPECT_EQ(survivors.actionPoints, 1);
    w.Step();
    // The shown member switches to index 2, the one who can reach the target, rather than staying
    // on the unarmed first member.
    EXPECT_EQ(survivors.currentIndexOfCharDisplaying, 2);
    // Damage and the spent round are settled within the first frame. The impact effect and the
    // number follow later, so health must not be read as a sign of what is on screen.
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 1000 - 17);
    EXPECT_EQ(survivors.inventory[0].quantity, 9);
    w.Seconds(0.41);
    EXPECT_EQ(w.ActiveEffects(5, {3, 0}), 1);
    // The number lags behind the impact: absent at 0.41 seconds, shown by 0.71.
    EXPECT_TRUE(w.HitNumbers().empty());
    w.Seconds(0.3);
    EXPECT_EQ(w.HitNumbers(), std::vector<std::string>{"17"});
    EXPECT_TRUE(horde.hasHeardSound);
    w.Seconds(1.5);
    EXPECT_TRUE(survivors.canAction);
}

TEST(DriveByShooting, GivesTheActionsBackAFrameBeforeTheAutomaticTurnIsTested)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde({2, 0}, 0, 1000);
    CharacterObject& survivors = w.Survivors(kHere, 2);
    CarObject& car = w.AddCar(kHere);
    car.condition = 50;
    car.actionPoints = 3;
    survivors.SetDrivingThisCar(0, true);
    CombatFixture::Arm(survivors.listOfCharacters[1], 200);
    CombatFixture::GiveAmmo(survivors, 10);
    survivors.DriveByShootingAtZombie({2, 0});
    w.Step();
    EXPECT_EQ(survivors.currentIndexOfCharDisplaying, 1);
    // The shot is paid from the group's points; the car keeps its 3.
    EXPECT_EQ(survivors.actionPoints, 1);
    EXPECT_EQ(car.actionPoints, 3);
    EXPECT_LT(horde.listOfCharacters[0].currentHealth, 1000);
    int frames = 0;
    // The frame limit turns a group that never gets its actions back into a failed check instead
    // of an endless loop.
    while (!survivors.canAction && frames < 500) {
        w.Step();
        ++frames;
    }
    EXPECT_TRUE(survivors.canAction);
    // In the frame where canAction returns the sequence must still be running, and it ends one
    // frame later. Ending both together would break the order this test guards.
    EXPECT_TRUE(w.IsRunning(&survivors, "DriveByShootingAttackZombie"));
    w.Step();
    EXPECT_FALSE(w.IsRunning(&survivors, "DriveByShootingAttackZombie"));
}

// --- Throws ---

TEST(Throw, DealsItsDamageAtOnceShowsTheNumberAfterAFifthAndBurstsOnLanding)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde({2, 0}, 0, 1000);
    CharacterObject& survivors = w.Survivors(kHere);
    survivors.inventory.push_back(Item(102));
    // Selection 0 wants item 102 and selection 1 wants item 103; the throw takes the matching item
    // from the bag.
    w.manager.currentThrowableSelected = 0;
    w.random.QueueInts({250});
    survivors.AttackPointWithThrowable({2, 0});
    // No time has passed yet: damage, item, point, flying object and throw sound are all settled
    // inside the call.
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 750);
    EXPECT_TRUE(survivors.inventory.empty());
    EXPECT_EQ(survivors.actionPoints, 1);
    EXPECT_TRUE(survivors.characterTrowableItem.visible);
    EXPECT_EQ(w.SoundCount(GameSound::grenadeThrowSound), 1);
    w.Seconds(0.19);
    EXPECT_TRUE(w.HitNumbers().empty());
    w.Seconds(0.02);
    EXPECT_EQ(w.HitNumbers(), std::vector<std::string>{"250"});
    // At 0.21 seconds the number is up while the grenade still flies. The next wait reaches 0.26,
    // past the landing.
    EXPECT_EQ(w.ActiveEffects(8, {2, 0}), 0);   // two cells: 0.24 s in the air
    w.Seconds(0.05);
    EXPECT_EQ(w.ActiveEffects(8, {2, 0}), 1);
    EXPECT_EQ(w.SoundCount(GameSound::grenadeExplosionSound), 1);
    EXPECT_FALSE(survivors.characterTrowableItem.visible);
    w.Step();
    EXPECT_TRUE(survivors.canAction);
}

TEST(Throw, AMolotovOnTheThrowersOwnCellBurnsItsMembersAndTheCell)
{
    CombatFixture w;
    CharacterObject& survivors = w.Survivors(kHere, 2);
    survivors.inventory.push_back(Item(103));
    w.manager.currentThrowableSelected = 1;
    survivors.AttackPointWithThrowable(kHere);
    // Each member loses 1 of 10 health inside the call, before the bottle lands and the cell
    // catches fire.
    for (const CharacterStats& m : survivors.listOfCharacters) EXPECT_EQ(m.currentHealth, 9);
    w.Seconds(0.3);
    EXPECT_EQ(w.Cell(kHere).fireBurningTurns, 2);
    EXPECT_EQ(w.ActiveEffects(19), 1);
    EXPECT_EQ(w.ActiveEffects(18, kHere), 1);
    EXPECT_TRUE(survivors.canAction);
}

TEST(Throw, AGrenadeOnAnEmptyCellBurstsWithoutNoise)
{
    CombatFixture w;
    // The listener is three cells from the target, a distance at which a mine's blast is heard in
    // the damage tests, so silence here is not due to range.
    CharacterObject& listener = w.Horde({-1, 0}, 0, 100);
    CharacterObject& survivors = w.Survivors(kHere);
    survivors.inventory.push_back(Item(102));
    survivors.AttackPointWithThrowable({2, 0});
    w.Seconds(0.5);
    EXPECT_EQ(w.ActiveEffects(8, {2, 0}), 1);
    EXPECT_FALSE(listener.hasHeardSound);
}

TEST(Throw, IsRefusedWithoutTheChosenItemOrWhileTheGroupActs)
{
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy);
        CombatFixture w;
        CharacterObject& survivors = w.Survivors(kHere);
        // Each pass has one reason to refuse: the idle group holds a 103 while 102 is selected,
        // and the busy one holds the right item but cannot act.
        survivors.inventory.push_back(Item(busy ? 102 : 103));
        w.manager.currentThrowableSelected = 0;   // the grenade
        survivors.canAction = !busy;
        survivors.AttackPointWithThrowable({2, 0});
        EXPECT_EQ(survivors.actionPoints, 2);
        EXPECT_EQ(survivors.inventory.size(), 1u);
        // A refusal leaves canAction as it was, so it neither locks an idle group nor frees a busy
        // one.
        EXPECT_EQ(survivors.canAction, !busy);
        EXPECT_FALSE(w.IsRunning(&survivors, "ThrowItemAt"));
    }
}

// --- Placements ---

TEST(Placement, MinesTrapsAndJerryCansGoDownFreeAndOnlyFromTheBag)
{
    struct Case { int itemId; };
    for (Case c : {Case{104}, Case{105}, Case{106}}) {
        SCOPED_TRACE(c.itemId);
        CombatFixture w;
        CharacterObject& survivors = w.Survivors(kHere);
        w.manager.selectedBobbyTrapTimer = 6;
        auto place = [&] {
            if (c.itemId == 104) survivors.SetProximityMineHere(kNext);
            if (c.itemId == 105) survivors.SetBobbyTrapHere(kNext);
            if (c.itemId == 106) survivors.SetJerryCanFireHere(kNext);
        };
        place();   // nothing in the bag: nothing happens
        EXPECT_FALSE(w.Cell(kNext).hasProxiMine || w.Cell(kNext).hasBobbyTrap || w.Cell(kNext).fireBurningTurns > 0);
        survivors.inventory.push_back(Item(c.itemId));
        // Two copies, so that one left over proves a placement uses up exactly one.
        survivors.inventory.push_back(Item(c.itemId));
        place();
        EXPECT_EQ(survivors.inventory.size(), 1u);
        EXPECT_EQ(survivors.actionPoints, 2);
        EXPECT_TRUE(survivors.canAction);
        const WalkableCell& cell = w.Cell(kNext);
        // Comparing with the item's id also checks the other two kinds: placing a mine must leave
        // no trap and no fire, and so on.
        EXPECT_EQ(cell.hasProxiMine && cell.proxMine.visible, c.itemId == 104);
        EXPECT_EQ(cell.hasBobbyTrap && cell.bobbyTrap.visible && cell.bobbyTrapTimer == 6, c.itemId == 105);
        EXPECT_EQ(cell.fireBurningTurns, c.itemId == 106 ? 5 : 0);
        EXPECT_EQ(w.SoundCount(GameSound::putExplosiveGroundSound), c.itemId == 106 ? 0 : 1);
    }
}

TEST(DelayedFire, ResetsAFireThatBurnsAndLightsOneThatDoesNot)
{
    for (bool burning : {false, true}) {
        SCOPED_TRACE(burning);
        CombatFixture w;
        CharacterObject& horde = w.Horde(kNext, 0, 1000);
        CharacterObject& survivors = w.Survivors(kHere);
        CombatFixture::Arm(survivors.listOfCharacters[0], 312);
        survivors.listOfCharacters[0].EquipmentWeaponItem->meleeMods[0] = 1;   // the igniter
        // The starting 4 differs from the 2 expected later, so a fire left untouched would be
        // noticed.
        if (burning) w.generator.SetFireBurning(kNext, 4);
        w.random.QueueInts({10, 0});   // damage, then the igniter's 1 in 20
        survivors.SetSurvivorAttackZombie(horde, false);
        // The igniter acts half a second after the blow: at 0.49 seconds the cell is unchanged, at
        // 0.51 it burns for 2 turns.
        w.Seconds(0.49);
        EXPECT_EQ(w.Cell(kNext).fireBurningTurns, burning ? 4 : 0);
        w.Seconds(0.02);
        EXPECT_EQ(w.Cell(kNext).fireBurningTurns, 2);
        // One effect in both passes: a burning cell only has its turns set back, without a second
        // fire on top.
        EXPECT_EQ(w.ActiveEffects(19), 1);
    }
}

TEST(HazardSetters, ARelitCellGetsASecondFireAndPukeResetsOnlyWhereItLies)
{
    CombatFixture w;
    w.generator.SetFireBurning(kNext, 2);
    w.generator.SetFireBurning(kNext, 3);
    // Calling the setter directly on a burning cell does add another effect and another sound, but
    // the turns are replaced, 3 and not 2 + 3.
    EXPECT_EQ(w.ActiveEffects(19), 2);
    EXPECT_EQ(w.Cell(kNext).fireBurningTurns, 3);
    EXPECT_EQ(w.SoundCount(GameSound::firestartSound), 2);

    w.generator.ResetPukeZoneToValue(kNext, 3);
    // Resetting a cell without puke leaves it at 0, so the reset cannot create a zone. Once one
    // lies there, its 1 turn becomes 3.
    EXPECT_EQ(w.Cell(kNext).pukeZoneTurns, 0);
    w.generator.SetPukeZone(kNext, 1);
    EXPECT_TRUE(w.generator.HasPukeZoneHere(kNext));
    w.generator.ResetPukeZoneToValue(kNext, 3);
    EXPECT_EQ(w.Cell(kNext).pukeZoneTurns, 3);
}
