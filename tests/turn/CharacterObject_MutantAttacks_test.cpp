#include "CombatFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr HexPoint kHere{0, 0};
constexpr HexPoint kNext{1, 0};

enum class Where { open, walls, car };

struct MutantFight : CombatFixture {
    CharacterObject* horde = nullptr;
    CharacterObject* survivors = nullptr;
    CarObject* car = nullptr;

    MutantFight(int code, Where where, HexPoint mutantAt = kNext)
    {
        if (where == Where::walls) {
            Location& camp = AddCamp(kHere, {BuildingKind::woodwall, BuildingKind::spikedwall});
            camp.currentDefensePoints = 50;
        }
        horde = &Horde(mutantAt, code, 1000);
        survivors = &Survivors(kHere);
        survivors->listOfCharacters[0].currentHealth = 100;
        survivors->listOfCharacters[0].BaseStrength = 5;   // bare hands deal 5 back
        if (where == Where::car) {
            car = &AddCar(kHere);
            car->condition = 100;
            survivors->SetDrivingThisCar(0, true);
        }
    }
    int SurvivorHealth() const { return survivors->listOfCharacters[0].currentHealth; }
    // The survivors as a pair: the first member at 1 health, a healthy second.
    void OneWeakMember()
    {
        survivors->listOfCharacters[0].currentHealth = 1;
        CharacterStats healthy = survivors->listOfCharacters[0];
        healthy.currentHealth = 100;
        survivors->listOfCharacters.push_back(healthy);
    }
    // Steps until the turn and any attack of the survivors are over, failing whenever the
    // next-turn button shows beside a dead member; `struck`: the weak member fell to 0.
    void PlayTheTurnOut(bool& struck)
    {
        for (int i = 0; i < 2000 && (generator.IsTurnRunning() || survivors->IsSurvivorAttackRunning()); ++i) {
            Step();
            struck = struck || SurvivorHealth() <= 0;
            if (!manager.ButtonNextTurn.shown) continue;
            for (const CharacterStats& member : survivors->listOfCharacters) {
                ASSERT_GT(member.currentHealth, 0) << "the next turn button is back beside a dead member";
            }
        }
    }
    int HordeHealth() const { return horde->listOfCharacters.empty() ? 0 : horde->listOfCharacters[0].currentHealth; }
};

}  // namespace

TEST(MutantAttack, EachKindHitsInTheOpenTheWallsBehindWallsAndTheCarInACar)
{
    struct Case { int code; Where where; bool survivorsHurt; bool carHurt; bool struckBack; };
    const Case cases[] = {
        {0, Where::open, true, false, true},
        {0, Where::walls, false, false, false},
        {0, Where::car, false, true, false},
        {12, Where::open, true, false, true},
        {16, Where::open, true, false, true},
        {16, Where::walls, false, false, false},
        {16, Where::car, false, true, false},
        {20, Where::open, true, false, true},
        {20, Where::car, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " where " + std::to_string(static_cast<int>(c.where)));
        MutantFight w(c.code, c.where);
        w.random.QueueInts({15});   // the soldier's chances, or the spiked wall
        for (int i = 0; i < 200; ++i) w.random.QueueInts({0});
        if (c.code == 16) w.horde->MutantSoldierShootNear(*w.survivors);
        else if (c.code == 20) w.horde->SuperMutantAttackCharacterSurvivorGroup(*w.survivors);
        else w.horde->ZombieAttackCharacterSurvivorGroup(*w.survivors);
        EXPECT_FALSE(w.horde->canAction);
        w.Seconds(3.0);
        EXPECT_EQ(w.SurvivorHealth() < 100, c.survivorsHurt);
        EXPECT_EQ(w.car && w.car->condition < 100, c.carHurt);
        const bool wallsStruck = c.where == Where::walls && c.code != 16;
        EXPECT_EQ(w.HordeHealth(), 1000 - (c.struckBack ? 5 : 0) - (wallsStruck ? 15 : 0));
        EXPECT_TRUE(w.horde->canAction);
        EXPECT_FALSE(w.horde->hasHeardSound && c.code != 16);
    }
}

TEST(MutantAttack, TheCounterStrikeNumberShowsAtOnceForClawsAndAfterTheEffectForTheSoldier)
{
    for (int code : {0, 16}) {
        SCOPED_TRACE(code);
        MutantFight w(code, Where::open);
        for (int i = 0; i < 200; ++i) w.random.QueueInts({99});   // every mutant chance misses
        if (code == 16) w.horde->MutantSoldierShootNear(*w.survivors);
        else w.horde->ZombieAttackCharacterSurvivorGroup(*w.survivors);
        w.Step();          // the hit
        w.Seconds(0.1);    // the first wait: the counter-strike
        EXPECT_EQ(w.HitNumbers().size(), code == 16 ? 0u : 1u);
        EXPECT_EQ(w.ActiveEffects(1, kNext), 0);
        w.Seconds(0.4);
        EXPECT_EQ(w.ActiveEffects(1, kNext), 1);
        EXPECT_EQ(w.HitNumbers(), std::vector<std::string>{"5"});
    }
}

TEST(MutantAttack, ASoldiersShotAtRangeMakesNoiseAndEndsWithoutACounterStrike)
{
    MutantFight w(16, Where::open, {3, 0});
    CharacterObject& listener = w.Horde({5, 0}, 0, 100);
    for (int i = 0; i < 200; ++i) w.random.QueueInts({99});
    w.horde->MutantSoldierShootAtRange(*w.survivors);
    w.Seconds(2.0);
    EXPECT_EQ(w.HordeHealth(), 1000);
    EXPECT_TRUE(listener.hasHeardSound);
    EXPECT_FALSE(w.horde->canAction);           // until its next turn
    EXPECT_FALSE(w.IsRunning(w.horde, "MutantSoldierAttackThisAtRange"));
}

TEST(MutantAttack, BileLeavesPukeAndRadiationEvenBehindWallsAndResetsAZoneToThreeTurns)
{
    for (bool zoneThere : {false, true}) {
        SCOPED_TRACE(zoneThere);
        MutantFight w(4, Where::walls);
        if (zoneThere) w.generator.SetPukeZone(kHere, 1);
        w.horde->MutantFatAttackCharacterSurvivorGroup(*w.survivors);
        w.Seconds(0.05);
        EXPECT_EQ(w.Cell(kHere).pukeZoneTurns, 3);
        EXPECT_EQ(w.ActiveEffects(20), 1);
        EXPECT_EQ(w.SoundCount(GameSound::pukeFatMutantSound), 0);
        w.Seconds(0.1);
        EXPECT_EQ(w.SoundCount(GameSound::pukeFatMutantSound), 1);
        w.Seconds(0.2);
        EXPECT_EQ(w.survivors->listOfCharacters[0].currentRadiation, 2);
        EXPECT_EQ(w.HordeHealth(), 1000);
        EXPECT_TRUE(w.horde->canAction);
        EXPECT_EQ(w.horde->FatMutant_AttackEffect_left.playCount + w.horde->FatMutant_AttackEffect_right.playCount, 1);
    }
}

TEST(MutantAttack, ABruteKilledByTheWallsLeavesTheMapAtTheEndOfItsAttack)
{
    // One point of health left: whatever the walls strike back with kills it (the camp's
    // impact on its buildings draws first, so the strike's own draw is not scripted here).
    MutantFight w(20, Where::walls);
    w.horde->listOfCharacters[0].currentHealth = 1;
    w.horde->SuperMutantAttackCharacterSurvivorGroup(*w.survivors);
    w.Step();
    EXPECT_TRUE(w.horde->listOfCharacters.empty());
    EXPECT_TRUE(w.horde->isCharacterGroupActive);
    w.Seconds(0.1);
    EXPECT_FALSE(w.horde->isCharacterGroupActive);
    EXPECT_EQ(w.HitNumbers().size(), 1u);
}

TEST(MutantAttack, TheRockHitsAsTheThrowBeginsAndTheDeathShowsAfterItLanded)
{
    MutantFight w(20, Where::open, {2, 0});
    w.survivors->listOfCharacters[0].currentHealth = 1;
    w.manager.throwableWeaponSprites = {10, 11, 12};
    for (int i = 0; i < 200; ++i) w.random.QueueInts({0});
    w.horde->SuperMutantAttackCharacterSurvivorGroupWithRock(*w.survivors);
    w.Step();
    EXPECT_EQ(w.SurvivorHealth(), 0);
    EXPECT_TRUE(w.survivors->isCharacterGroupActive);
    w.Seconds(0.21);
    EXPECT_FALSE(w.horde->mutantSuperWeapon.visible);
    EXPECT_TRUE(w.horde->characterTrowableItem.visible);
    EXPECT_EQ(w.horde->characterTrowableItem.sprite, 12);
    w.Seconds(0.45);   // two cells at 0.22 s
    EXPECT_FALSE(w.horde->characterTrowableItem.visible);
    EXPECT_EQ(w.ActiveEffects(11, kHere), 1);
    EXPECT_TRUE(w.survivors->isCharacterGroupActive);
    w.Seconds(1.0);
    EXPECT_TRUE(w.horde->mutantSuperWeapon.visible);
    EXPECT_TRUE(w.survivors->isCharacterGroupActive);
    w.Seconds(0.15);
    EXPECT_FALSE(w.survivors->isCharacterGroupActive);
    EXPECT_TRUE(w.horde->canAction);
}

TEST(MutantAttack, AScreamMakesNoiseTheScreamerHearsAndHurtsNobody)
{
    CombatFixture w;
    CharacterObject& screamer = w.Horde(kNext, 8, 100);
    CharacterObject& survivors = w.Survivors(kHere);
    screamer.canAction = true;
    screamer.MutantScreamAbility(survivors);
    EXPECT_EQ(w.ActiveEffects(17, kNext), 1);
    EXPECT_EQ(w.SoundCount(GameSound::mutantScreamSound), 1);
    EXPECT_TRUE(screamer.hasHeardSound);
    EXPECT_EQ(screamer.pointWithSound, kNext);
    EXPECT_EQ(survivors.listOfCharacters[0].currentHealth, 10);
    EXPECT_TRUE(screamer.canAction);
}

TEST(MutantAttack, TheAttackerDropsItsOwnGoalButNotThePlayersMarker)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 100);
    CharacterObject& survivors = w.Survivors(kHere);
    w.generator.selectedCharacterGroup = &survivors;
    w.manager.hexPointToGo.visible = true;
    horde.hasPointToGo = true;
    horde.hasHeardSound = true;
    horde.ZombieAttackCharacterSurvivorGroup(survivors);
    EXPECT_FALSE(horde.hasPointToGo);
    EXPECT_FALSE(horde.hasHeardSound);
    EXPECT_TRUE(w.manager.hexPointToGo.visible);
    EXPECT_TRUE(horde.isMoveLeftOrRight);                // (1,0) lies right of (0,0): it faces left
    EXPECT_LT(horde.CommonMutantChar.transform.scale.x, 0.0f);
    EXPECT_GT(survivors.SurvivorChar.transform.scale.x, 0.0f);
}

TEST(MutantAttack, TheSurvivorsGetTheirTurnBackOnlyOnceTheLastAttackHasClosed)
{
    // The mutants' attacks are not awaited by their turn; a rock thrown by the last group
    // lands, and its victim dies, long after the turn's own waits are over. The next turn
    // button must not come back before: the group could act beside a dead member.
    MutantFight w(20, Where::open, {2, 0});
    w.OneWeakMember();
    w.manager.throwableWeaponSprites = {10, 11, 12};
    w.manager.autoSave = 0;
    for (int i = 0; i < 400; ++i) w.random.QueueInts({0});
    w.generator.ClickOn_NextTurn();
    bool thrown = false;
    w.PlayTheTurnOut(thrown);
    EXPECT_TRUE(thrown) << "the brute threw its rock";
    EXPECT_FALSE(w.generator.IsTurnRunning());
    EXPECT_TRUE(w.manager.ButtonNextTurn.shown);
    EXPECT_EQ(w.survivors->listOfCharacters.size(), 1u);
}

TEST(MutantAttack, ATurnEndedMidAttackWaitsForTheCounterStrikeToClose)
{
    // The player may end the turn while the survivors' own attack still plays; the horde's
    // blow back may kill a member after the turn's waits. The turn comes back only after.
    MutantFight w(0, Where::open);
    w.OneWeakMember();
    w.manager.autoSave = 0;
    // A horde that holds still in its own turn: only the blow back can kill.
    w.horde->CharacterGroupBehavior = CharacterObject::GroupBehavior::guard;
    for (int i = 0; i < 400; ++i) w.random.QueueInts({0});
    w.survivors->AttackNearCharacterGroupZombie(kNext);
    w.generator.ClickOn_NextTurn();
    bool hit = false;
    w.PlayTheTurnOut(hit);
    EXPECT_TRUE(hit) << "the horde struck back";
    EXPECT_FALSE(w.generator.IsTurnRunning());
}
