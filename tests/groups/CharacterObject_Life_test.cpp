// Group life: creation, mutant codes, the after-action check, death and retirement with the
// frame clock, pool reuse within the retirement second, leaving the map, cars.

#include "GroupFixture.h"

#include "platform/Log.h"

#include <set>
#include <string>

using Side = CharacterObject::TypeOfCharacterObject;
using Behavior = CharacterObject::GroupBehavior;

namespace {

// Counts matches that do not overlap, moving on by the length of the text found. That text must
// not be empty, or the search would never advance.
int Occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

// --- Creation ---

TEST(FirstPlayerGroup, SixSurvivorsOnEasyFiveOtherwiseWithTheStartKit)
{
    const std::pair<int, std::size_t> sizes[] = {{0, 6}, {1, 5}, {2, 5}};
    for (auto [difficulty, members] : sizes) {
        SCOPED_TRACE(difficulty);
        GroupWorld world;
        // Set before the group is generated, because the number of survivors is decided during
        // that call.
        world.manager.gameDifficulty = difficulty;
        CharacterObject& group = world.generator.CreateCharacterGroupOrReUseAndReturn();
        group.GenerateRandomListOfCharactersForFirstPlayerGroup();
        ASSERT_EQ(group.listOfCharacters.size(), members);
        // A set drops repeats, so its size equals the member count only when no id was given
        // twice. It is also sorted, which makes its first element the lowest id.
        std::set<int> ids;
        for (const CharacterStats& m : group.listOfCharacters) ids.insert(m.characterID);
        EXPECT_EQ(ids.size(), members) << "every survivor has an id of its own";
        EXPECT_GE(*ids.begin(), 0);
        EXPECT_EQ(group.actionPoints, 2);
        EXPECT_TRUE(group.IsControllable && group.canAction && group.isCharacterGroupActive);
        EXPECT_TRUE(group.SurvivorChar.active);

        // The kit is compared place by place, so a change in the order of the start items fails
        // here as much as a missing one.
        const int kit[] = {100, 200, 200, 300, 301, 302, 700, 701, 702, 701, 702, 700, 710, 710};
        ASSERT_EQ(group.inventory.size(), std::size(kit));
        for (std::size_t i = 0; i < std::size(kit); ++i) EXPECT_EQ(group.inventory[i].itemID, kit[i]) << i;
        EXPECT_EQ(group.inventory.front().quantity, 50);
    }
}

// Ids 0 to 37 are held by another group, which leaves 38 and 39. A first group would normally have
// five or six members; this one ends with two and does not repeat an id.
TEST(FirstPlayerGroup, TakesOnlyFreeIdsAndStopsWhenNoneIsLeft)
{
    GroupWorld world;
    std::vector<int> taken;
    for (int id = 0; id < 38; ++id) taken.push_back(id);
    world.Survivors({2, 0}, taken);
    // A mutant's horde record (id 0) does not hold an id.
    world.Mutant(0, {3, 0});
    CharacterObject& group = world.generator.CreateCharacterGroupOrReUseAndReturn();
    group.GenerateRandomListOfCharactersForFirstPlayerGroup();
    ASSERT_EQ(group.listOfCharacters.size(), 2u);
    std::set<int> ids{group.listOfCharacters[0].characterID, group.listOfCharacters[1].characterID};
    EXPECT_EQ(ids, (std::set<int>{38, 39}));
}

// A code from 0 to 23 holds two values: divided by 4 it gives the kind, and the remainder gives
// the behaviour, 0 migration, 1 explorer, 2 patrol, 3 attacker. Code 14 is 3 with remainder 2, a
// patrolling nightwalker; code 21 is 5 with remainder 1, an exploring super mutant.
TEST(MutantGroup, CodesGiveKindBehaviourAndOneHordeRecord)
{
    struct Case {
        int code;
        Behavior behavior;
        // The figure root that must be switched on for this kind. A wrong root would show the
        // group with another kind's body.
        CharacterObject::FigureNode CharacterObject::*root;
    };
    const Case cases[] = {
        {0, Behavior::migration, &CharacterObject::CommonMutantChar},
        {1, Behavior::explorer, &CharacterObject::CommonMutantChar},
        {2, Behavior::patrol, &CharacterObject::CommonMutantChar},
        {3, Behavior::attacker, &CharacterObject::CommonMutantChar},
        {4, Behavior::migration, &CharacterObject::MutantFatChar},
        {8, Behavior::migration, &CharacterObject::MutantScreamerChar},
        {14, Behavior::patrol, &CharacterObject::MutantOfNightChar},
        {18, Behavior::patrol, &CharacterObject::MutantSoldierChar},
        {21, Behavior::explorer, &CharacterObject::SuperMutantChar},
        {23, Behavior::attacker, &CharacterObject::SuperMutantChar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GroupWorld world;
        CharacterObject& group = world.Mutant(c.code, {0, 0});
        EXPECT_EQ(group.typeOfCharacterControl, Side::mutant);
        EXPECT_FALSE(group.IsControllable);
        EXPECT_EQ(group.CharacterGroupBehavior, c.behavior);
        // A horde is a single record whatever its kind; its health stands for the whole group and
        // starts at its maximum.
        ASSERT_EQ(group.listOfCharacters.size(), 1u);
        EXPECT_GT(group.listOfCharacters.front().currentHealth, 0);
        EXPECT_EQ(group.listOfCharacters.front().maxHealth, group.listOfCharacters.front().currentHealth);
        EXPECT_TRUE((group.*c.root).active);
        EXPECT_FALSE(group.SurvivorChar.active);
        EXPECT_TRUE(group.characterBase.visible);
        EXPECT_TRUE(world.IsRunning(&group, "StartZombieAnimation"));
    }
}

// Runs past the last valid code on purpose. From 24 on the expected kind is -1, which matches none
// of the six tests, and 30 alone is the spawner, which does not count as a brute.
TEST(MutantGroup, KindTestsLookAtTheCodeAlone)
{
    GroupWorld world;
    CharacterObject& group = world.generator.CreateCharacterGroupOrReUseAndReturn();
    for (int code = 0; code <= 31; ++code) {
        SCOPED_TRACE(code);
        // Written straight into the field without creating a mutant, so the answers cannot depend
        // on figures, members or health.
        group.typeOfZombieGroupValue = code;
        const int kind = code <= 23 ? code / 4 : -1;
        EXPECT_EQ(group.IsMutantCommon(), kind == 0);
        EXPECT_EQ(group.IsMutantFat(), kind == 1);
        EXPECT_EQ(group.IsMutantScreamer(), kind == 2);
        EXPECT_EQ(group.IsMutantNightwalker(), kind == 3);
        EXPECT_EQ(group.IsMutantSoldier(), kind == 4);
        EXPECT_EQ(group.IsMutantSuperBrute(), kind == 5);
        EXPECT_EQ(group.IsSuperMutantSpawner(), code == 30);
    }
}

// The spawner's code 30 lies outside the scheme of kind and behaviour: it guards its cell, starts
// a countdown of 40, 35 or 30 turns by difficulty, and does not run the idle animation the other
// kinds start. It still has one horde record like them.
TEST(MutantGroup, SpawnerGuardsAndCountsDownByDifficultyWithoutIdling)
{
    const int turns[] = {40, 35, 30};
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        GroupWorld world;
        world.manager.gameDifficulty = difficulty;
        CharacterObject& group = world.Mutant(30, {0, 0});
        EXPECT_EQ(group.CharacterGroupBehavior, Behavior::guard);
        EXPECT_EQ(group.timeSpawnerSpawns, turns[difficulty]);
        EXPECT_EQ(group.listOfCharacters.size(), 1u);
        EXPECT_FALSE(world.IsRunning(&group, "StartZombieAnimation"));
    }
}

// The second figure draws again until its look differs from the first. With 3, 3, 3, 5 queued, the
// first takes 3, two repeats are thrown away and the second takes 5. Body and forearm must use the
// same number, or one figure would mix two looks.
TEST(MutantGroup, CommonHordeFiguresNeverShareALook)
{
    GroupWorld world;
    // First look 3; the second draw repeats it twice before a 5 comes.
    world.random.QueueInts({3, 3, 3, 5});
    CharacterObject& group = world.Mutant(0, {0, 0});
    EXPECT_EQ(group.zombie1Body.sprite, GroupWorld::kZombieBody + 3);
    EXPECT_EQ(group.zombie1RightForearm.sprite, GroupWorld::kZombieRightForeArm + 3);
    EXPECT_EQ(group.zombie2Body.sprite, GroupWorld::kZombieBody + 5);
    EXPECT_EQ(group.zombie2RightForearm.sprite, GroupWorld::kZombieRightForeArm + 5);
}

TEST(MutantGroup, ACodeThatNamesNoKindMakesNoGroup)
{
    GroupWorld world;
    // Has to exist before the call below, as it collects only what is logged during its lifetime.
    ScopedLogCapture log;
    CharacterObject& group = world.generator.CreateCharacterGroupOrReUseAndReturn();
    // 26 lies above the last kind's codes, 20 to 23, and is not the spawner's 30. The refusal
    // leaves neither an active group nor a member behind.
    group.CreateZombieGroup(26);
    EXPECT_TRUE(log.Contains("no mutant code"));
    EXPECT_FALSE(group.isCharacterGroupActive);
    EXPECT_TRUE(group.listOfCharacters.empty());
    // The object is back in the pool.
    EXPECT_EQ(&world.generator.CreateCharacterGroupOrReUseAndReturn(), &group);
}

TEST(MutantGroup, SpawnerHatchesIntoAnExplorerBrute)
{
    GroupWorld world;
    CharacterObject& group = world.Mutant(30, {0, 0});
    // Lowered to 1 so that the new record can be told from the old one by its health.
    group.listOfCharacters.front().currentHealth = 1;
    group.TransformIntoSuperMutantBrute();
    // 21 is kind 5 with remainder 1: an exploring brute. The same object goes on under the new
    // code, so what belonged to the spawner, its countdown and its sprite, has to be cleared.
    EXPECT_EQ(group.typeOfZombieGroupValue, 21);
    EXPECT_EQ(group.CharacterGroupBehavior, Behavior::explorer);
    EXPECT_EQ(group.timeSpawnerSpawns, 0);
    ASSERT_EQ(group.listOfCharacters.size(), 1u);
    EXPECT_GT(group.listOfCharacters.front().currentHealth, 1) << "a new horde record";
    EXPECT_TRUE(group.SuperMutantChar.active);
    EXPECT_FALSE(group.superMutantBruteSpawner.visible);
    EXPECT_EQ(world.Played(GameSound::superMutantBruteGrowlSound), 1);
}

TEST(PlayerGroup, SplitOrJoinGroupIsShownAndDressedAsItsFirstMember)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {4, 25});
    EXPECT_EQ(group.actionPoints, 2);
    EXPECT_TRUE(group.IsControllable && group.canAction && group.isCharacterGroupActive);
    EXPECT_EQ(group.currentIndexOfCharDisplaying, 0);
    // The body sprite is the base number plus the character id of the first member, here 4; the
    // second member's 25 plays no part.
    EXPECT_EQ(group.characterBody.sprite, GroupWorld::kMaleBody + 4);
    EXPECT_TRUE(group.DisplayActionPoints.active);
}

// --- After-action check ---

TEST(AfterActionCheck, DeadMembersLeaveAndTheFrontMemberIsDressedAgain)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2, 3});
    // Health of exactly 0 and below 0 both count as dead. The first and the last member go, and
    // the one between moves to the front.
    group.listOfCharacters[0].currentHealth = 0;
    group.listOfCharacters[2].currentHealth = -3;
    group.CheckAfterAction();
    ASSERT_EQ(group.listOfCharacters.size(), 1u);
    EXPECT_EQ(group.listOfCharacters.front().characterID, 2);
    // The figure had shown member 1. With the front member gone it must be dressed again as member
    // 2, or the map would go on showing a dead survivor.
    EXPECT_EQ(group.characterBody.sprite, GroupWorld::kMaleBody + 2);
    EXPECT_TRUE(group.isCharacterGroupActive);
}

// An item breaks at a condition of 0 or less and warns only strictly between 0 and 10. So 10 is
// silent, 9.5 and 0.5 warn, and a broken item reports its break without a warning on top.
TEST(AfterActionCheck, WornEquipmentBreaksAtZeroAndWarnsBelowTen)
{
    struct Case {
        const char* what;
        float condition;
        bool breaks;
        bool warns;
    };
    const Case cases[] = {
        {"exactly 10", 10.0f, false, false},
        {"just below 10", 9.5f, false, true},
        {"just above 0", 0.5f, false, true},
        {"exactly 0", 0.0f, true, false},
        {"below 0", -4.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupWorld world;
        CharacterObject& group = world.Survivors({0, 0}, {1});
        CharacterStats& member = group.listOfCharacters.front();
        member.EquipmentWeaponItem.emplace(301);
        member.EquipmentWeaponItem->condition = c.condition;
        member.EquipmentWeaponSecondaryItem.emplace(200);
        member.EquipmentWeaponSecondaryItem->condition = 0.0f;   // carried, never worn out here
        group.CheckAfterAction();
        const std::string console = world.manager.ConsoleText();
        EXPECT_EQ(member.EquipmentWeaponItem.has_value(), !c.breaks);
        EXPECT_EQ(Occurrences(console, "equippedWeaponBroke"), c.breaks ? 1 : 0);
        EXPECT_EQ(Occurrences(console, "itemabouttobreak"), c.warns ? 1 : 0);
        EXPECT_TRUE(member.EquipmentWeaponSecondaryItem.has_value());
    }
}

// Breaks are reported per slot, warnings per member. The first member loses three items: both
// accessories share one message, hence the count of 2, and the armour has its own. The second
// loses a helmet and has two worn items left, at 3 and 5, which together give one warning.
TEST(AfterActionCheck, EachBrokenSlotHasItsMessageAndOneWarningPerMember)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2});
    CharacterStats& first = group.listOfCharacters[0];
    first.EquipmentAcessoryItem1.emplace(600);
    first.EquipmentAcessoryItem2.emplace(602);
    first.EquipmentAcessoryItem1->condition = 0;
    first.EquipmentAcessoryItem2->condition = 0;
    first.EquipmentClothItem.emplace(403);
    first.EquipmentClothItem->condition = -1;
    CharacterStats& second = group.listOfCharacters[1];
    second.EquipmentHelmetItem.emplace(500);
    second.EquipmentHelmetItem->condition = 0;
    second.EquipmentClothItem.emplace(403);
    second.EquipmentClothItem->condition = 3;
    second.EquipmentWeaponItem.emplace(301);
    second.EquipmentWeaponItem->condition = 5;
    group.CheckAfterAction();
    const std::string console = world.manager.ConsoleText();
    EXPECT_EQ(Occurrences(console, "equippedAcessoryBroke"), 2);
    EXPECT_EQ(Occurrences(console, "equippedClothBroke"), 1);
    EXPECT_EQ(Occurrences(console, "equippedHelmetBroke"), 1);
    EXPECT_EQ(Occurrences(console, "itemabouttobreak"), 1) << "two worn items, one warning";
    EXPECT_FALSE(first.EquipmentAcessoryItem1 || first.EquipmentAcessoryItem2 || first.EquipmentClothItem);
    EXPECT_FALSE(second.EquipmentHelmetItem);
}

TEST(AfterActionCheck, FrontWeaponThatBreaksLeavesTheFigure)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.listOfCharacters.front().EquipmentWeaponItem.emplace(203);
    // The weapon was put on behind the figure's back, so the figure is refreshed first. The ASSERT
    // below makes sure it was visible, otherwise its absence at the end would prove nothing.
    group.RefreshCharacterPieceDisplaying();
    ASSERT_TRUE(group.characterWeapon.visible);
    group.listOfCharacters.front().EquipmentWeaponItem->condition = 0;
    group.CheckAfterAction();
    EXPECT_FALSE(group.characterWeapon.visible);
    // Hiding the sprite is not enough: the animator must also change to the unarmed state.
    EXPECT_EQ(group.characterBodyAnimator.CurrentState(), "Survivor_NoWeapon");
}

// Death of the last group, step by step on the frame clock (frames of 10 ms).
TEST(AfterActionCheck, LastSurvivorDiesFadesOutAndEndsTheGameOnce)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    // Selection and a standing goal are set by hand so that the check has something to clear.
    world.generator.selectedCharacterGroup = &group;
    group.hasPointToGo = true;
    group.listOfCharacters.front().currentHealth = 0;

    // Does the game's part of the death at once: the group becomes inactive, its cell is freed,
    // the selection is dropped and the loss is declared. The skull and the fade are only started
    // here and need the clock to advance.
    group.CheckAfterAction();
    EXPECT_FALSE(group.isCharacterGroupActive);
    EXPECT_FALSE(group.hasPointToGo);
    EXPECT_FALSE(world.Cell({0, 0}).IsOcupied);
    EXPECT_EQ(world.generator.selectedCharacterGroup, nullptr);
    EXPECT_FALSE(group.DisplayActionPoints.active || group.DisplayCarActionPoints.active || group.DisplayHealth.active);
    EXPECT_TRUE(world.manager.isLose);
    EXPECT_EQ(world.Played(GameSound::defeatSound), 1);
    EXPECT_TRUE(world.IsRunning(&group, "SetDeathSkullAnimation"));
    EXPECT_TRUE(world.IsRunning(&group, "SetCharacterOut"));
    EXPECT_TRUE(group.DeathSkullImage.visible);

    // A second check in the same sequence changes nothing.
    group.CheckAfterAction();
    EXPECT_EQ(world.Played(GameSound::defeatSound), 1);

    world.Seconds(0.5);   // half way to black, still opaque
    // The figure darkens evenly over the whole second and turns transparent in its second half:
    // red is 0.5 at 0.5 s, alpha is 0.5 at 0.75 s. One frame of 10 ms is a fiftieth of that half
    // second, so the tolerance of 0.02 allows for one frame.
    const Color half = group.characterBody.transform.color;
    EXPECT_NEAR(half.r, 0.5f, 0.02f);
    EXPECT_NEAR(half.a, 1.0f, 0.02f);
    EXPECT_NEAR(group.DeathSkullImage.transform.scale.x, 1.0f, 1e-4f);
    world.Seconds(0.25);  // fading
    EXPECT_NEAR(group.characterWeapon.transform.color.a, 0.5f, 0.02f);
    // Two flags with different lifetimes: isCharacterGroupActive goes off in the check itself,
    // isObjectActive only when the fade has ended.
    EXPECT_TRUE(group.isObjectActive);
    EXPECT_EQ(group.listOfCharacters.size(), 0u) << "the dead member left at once";
    world.Seconds(0.25);  // 1 s: black, transparent, retired
    EXPECT_EQ(group.characterBody.transform.color, (Color{0, 0, 0, 0}));
    EXPECT_FALSE(group.isObjectActive);
    EXPECT_FALSE(group.DeathSkullImage.visible);
    // Retirement empties the object for its next use; -1 stands for driving no car.
    EXPECT_TRUE(group.inventory.empty());
    EXPECT_EQ(group.currentIndexOfCarDriving, -1);
}

TEST(AfterActionCheck, GroupDyingWhileAnotherPlayerGroupLivesIsNoLoss)
{
    GroupWorld world;
    // This second group is what makes the difference: the game is lost only when no player group
    // is left.
    world.Survivors({2, 0}, {5});
    CharacterObject& dying = world.Survivors({0, 0}, {1});
    dying.listOfCharacters.front().currentHealth = 0;
    dying.CheckAfterAction();
    EXPECT_FALSE(dying.isCharacterGroupActive);
    EXPECT_FALSE(world.manager.isLose);
}

TEST(AfterActionCheck, LivingHordeIsLeftAloneAndAHordeAtZeroDies)
{
    GroupWorld world;
    CharacterObject& horde = world.Mutant(0, {1, 0});
    // A check on a healthy horde must change nothing, since being checked is not the same as
    // having been hit.
    horde.CheckAfterAction();
    EXPECT_TRUE(horde.isCharacterGroupActive);
    horde.listOfCharacters.front().currentHealth = 0;
    horde.CheckAfterAction();
    EXPECT_FALSE(horde.isCharacterGroupActive);
    EXPECT_FALSE(world.Cell({1, 0}).IsOcupied);
    EXPECT_FALSE(horde.DisplayHealth.active);
    EXPECT_EQ(horde.listOfCharacters.size(), 1u) << "the record stays until the retirement";
    EXPECT_FALSE(world.manager.isLose) << "mutant deaths never end the game";
    // The darkening runs on the same clock as a survivor's: half black at 0.5 s and retired at 1
    // s, when the record goes as well.
    world.Seconds(0.5);
    EXPECT_NEAR(horde.zombie2Body.transform.color.g, 0.5f, 0.02f) << "a common horde turns black";
    world.Seconds(0.5);
    EXPECT_FALSE(horde.isObjectActive);
    EXPECT_TRUE(horde.listOfCharacters.empty());
}

// Each special kind has its own death sound or none, and keeps its colours while it fades. Here
// none stands for no sound at all.
TEST(AfterActionCheck, MutantKindsDieWithTheirSoundAndFade)
{
    struct Case {
        int code;
        GameSound sound;
        Sprite CharacterObject::*body;
    };
    const Case cases[] = {
        {4, GameSound::fatMutantExplosionSound, &CharacterObject::mutantFatBody},
        {21, GameSound::superMutantBruteDeathSound, &CharacterObject::mutantSuperBody},
        {8, GameSound::none, &CharacterObject::mutantScreamerBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GroupWorld world;
        CharacterObject& group = world.Mutant(c.code, {0, 0});
        group.listOfCharacters.front().currentHealth = -2;
        group.CheckAfterAction();
        if (c.sound != GameSound::none) {
            EXPECT_EQ(world.Played(c.sound), 1);
        }
        // Counts all sounds, not just the expected one, so a second sound or one from a silent
        // kind would be noticed.
        EXPECT_EQ(world.sounds.size(), c.sound == GameSound::none ? 0u : 1u);
        world.Seconds(0.75);
        const Color body = (group.*c.body).transform.color;
        EXPECT_EQ(body.r, 1.0f) << "only the common horde turns black";
        EXPECT_NEAR(body.a, 0.5f, 0.02f);
    }
}

TEST(AfterActionCheck, DyingFatMutantLeavesOneRadiationZoneOnItsCell)
{
    GroupWorld world;
    // Stands next to the cell (1, 1) where the fat mutant dies; the other group is one cell
    // further and must get nothing.
    CharacterObject& near = world.Survivors({2, 1}, {1});   // a neighbour
    CharacterObject& far = world.Survivors({3, 1}, {2});
    CharacterObject& fat = world.Mutant(5, {1, 1});
    fat.listOfCharacters.front().currentHealth = 0;
    fat.CheckAfterAction();
    EXPECT_TRUE(world.Cell({1, 1}).HasRadiationArea);
    // Each burst gives the neighbour 5, so the two deaths below bring it to 10.
    EXPECT_EQ(near.listOfCharacters.front().currentRadiation, 5);
    EXPECT_EQ(far.listOfCharacters.front().currentRadiation, 0);
    ASSERT_EQ(world.generator.RadiatedAreaEffectsList.size(), 1u);

    // Code 6 is a fat mutant too, kind 1 with another behaviour. It shows that the zone and the
    // dose are handled apart: the zone is made once per cell, the dose is given at every burst.
    CharacterObject& second = world.Mutant(6, {1, 0});
    second.myPoint = {1, 1};   // dies on the same cell, which already is a zone
    second.listOfCharacters.front().currentHealth = 0;
    second.CheckAfterAction();
    EXPECT_EQ(world.generator.RadiatedAreaEffectsList.size(), 1u) << "no second zone";
    EXPECT_EQ(near.listOfCharacters.front().currentRadiation, 10) << "but the neighbours take their dose again";
    EXPECT_EQ(world.Played(GameSound::fatMutantExplosionSound), 2);
}

TEST(AfterActionCheck, DyingSpawnerBurstsAndHidesItsSpriteAndCountdown)
{
    GroupWorld world;
    CharacterObject& spawner = world.Mutant(30, {0, 0});
    // Switched on by hand, so that its being hidden must come from the spawner's death.
    world.manager.SuperMutantSpawnTimeInfoIcon.shown = true;
    ASSERT_TRUE(spawner.superMutantBruteSpawner.visible);
    spawner.listOfCharacters.front().currentHealth = 0;
    spawner.CheckAfterAction();
    EXPECT_EQ(world.Played(GameSound::fatMutantExplosionSound), 1);
    EXPECT_FALSE(world.manager.SuperMutantSpawnTimeInfoIcon.shown);
    EXPECT_FALSE(spawner.superMutantBruteSpawner.visible);
}

// --- Pool reuse within the retirement second ---

TEST(PoolReuse, NewGroupInTheDeadGroupsObjectIsNotRetiredNorFaded)
{
    // A dying group's object can be handed out again before its second is over. The new group then
    // shares it with routines started for the old one, which must be stopped, and with leftover
    // colours, flags and members, which must be reset.
    GroupWorld world;
    world.Survivors({3, 0}, {7});   // keeps the game going
    CharacterObject& dying = world.Survivors({0, 0}, {1});
    // A setting of the old group that the new one must not inherit.
    dying.isAutoSearchLoot = true;
    dying.listOfCharacters.front().currentHealth = 0;
    dying.CheckAfterAction();
    // Leaves 0.4 s of the old fade. The object has not been retired yet, but the pool already
    // treats it as free.
    world.Seconds(0.6);   // skull fading, figure half black

    CharacterObject& reused = world.Mutant(1, {2, 0});
    ASSERT_EQ(&reused, &dying) << "the pool hands out the free object";
    EXPECT_FALSE(reused.isAutoSearchLoot);
    EXPECT_FALSE(reused.DeathSkullImage.visible);
    EXPECT_EQ(reused.DeathSkullImage.transform.color.a, 1.0f);
    EXPECT_EQ(reused.characterBase.transform.color, Color::White());
    EXPECT_EQ(reused.listOfCharacters.size(), 1u) << "the horde record alone, not the dead survivor";
    // If this routine went on, it would fade the new group and at the end of its second empty its
    // member list.
    EXPECT_FALSE(world.IsRunning(&reused, "SetCharacterOut"));

    // Brings the clock to 1.6 s after the old death, well past the 1 s at which the old group
    // would have been retired.
    world.Seconds(1.0);   // past the old retirement time
    EXPECT_TRUE(reused.isCharacterGroupActive);
    EXPECT_TRUE(reused.isObjectActive);
    EXPECT_EQ(reused.listOfCharacters.size(), 1u);
    EXPECT_EQ(reused.characterBase.transform.color, Color::White());
    EXPECT_EQ(reused.zombie1Body.transform.color, Color::White());

    // Its own death later retires it as usual.
    reused.listOfCharacters.front().currentHealth = 0;
    reused.CheckAfterAction();
    world.Seconds(1.0);
    EXPECT_FALSE(reused.isObjectActive);
}

// --- Leaving without death ---

TEST(LeavingTheMap, NightwalkerVanishesWithoutSkullOrBloodAndOnlyOnce)
{
    // Leaving without death shares the fade with dying but not the skull. The list is emptied at
    // once, whereas a horde that dies keeps its record until the retirement.
    GroupWorld world;
    CharacterObject& group = world.Mutant(14, {1, 1});
    world.generator.selectedCharacterGroup = &group;
    group.DeSpawnCharacter();
    EXPECT_TRUE(group.listOfCharacters.empty());
    EXPECT_FALSE(group.isCharacterGroupActive);
    EXPECT_FALSE(world.Cell({1, 1}).IsOcupied);
    EXPECT_EQ(world.generator.selectedCharacterGroup, nullptr);
    EXPECT_FALSE(group.DeathSkullImage.visible);
    EXPECT_FALSE(world.IsRunning(&group, "SetDeathSkullAnimation"));
    EXPECT_TRUE(world.IsRunning(&group, "SetCharacterOut"));
    // Same timing as in a death: half transparent at 0.75 s, retired at 1 s.
    world.Seconds(0.75);
    EXPECT_NEAR(group.mutantNightwalkerBody.transform.color.a, 0.5f, 0.02f);
    world.Seconds(0.25);
    EXPECT_FALSE(group.isObjectActive);
}

TEST(LeavingTheMap, SplitOrJoinRetiresTheOldGroupAtOnce)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2});
    world.generator.selectedCharacterGroup = &group;
    group.characterSelection.visible = true;
    // One job, one part search and a goal are switched on together to show that all of them are
    // dropped.
    group.isChoppingWood = group.isSearchingPropellant = group.hasPointToGo = true;
    // No time passes in this test: the cell, the selection, the lists and the object itself must
    // be released within the call, without a fade.
    group.DisableCharacterGroup();
    EXPECT_FALSE(world.Cell({0, 0}).IsOcupied);
    EXPECT_EQ(world.generator.selectedCharacterGroup, nullptr);
    EXPECT_FALSE(group.characterSelection.visible);
    EXPECT_FALSE(group.isCharacterGroupActive || group.IsControllable || group.canAction);
    EXPECT_FALSE(group.isChoppingWood || group.isSearchingPropellant || group.hasPointToGo);
    EXPECT_TRUE(group.listOfCharacters.empty() && group.inventory.empty());
    EXPECT_FALSE(group.isObjectActive);
    EXPECT_FALSE(world.manager.isLose) << "no after-action check: the new group follows";
}

// --- Selection ---

TEST(Selection, RingAndDestinationMarkFollowTheStandingGoal)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.hasPointToGo = true;
    // The mark is placed by looking up this cell's position on the map, so it lands on the goal
    // and not on the group.
    group.currentPositionToGo = {2, -1};
    group.SelectCharacterGroup();
    EXPECT_TRUE(group.characterSelection.visible && group.characterSelectionGlow.visible);
    EXPECT_TRUE(world.manager.hexPointToGo.visible);
    EXPECT_EQ(world.manager.hexPointToGo.transform.position, world.Cell({2, -1}).position);

    // Selecting again without a goal has to hide the mark, which would otherwise keep showing the
    // earlier destination.
    group.hasPointToGo = false;
    group.SelectCharacterGroup();
    EXPECT_FALSE(world.manager.hexPointToGo.visible);

    // Deselecting works on the generator's selected group, so that pointer is set here before the
    // call and must be empty after it.
    world.generator.selectedCharacterGroup = &group;
    world.generator.DeselectAnyCharacterGroup();
    EXPECT_FALSE(group.characterSelection.visible);
    EXPECT_EQ(world.generator.selectedCharacterGroup, nullptr);
}

// --- Cars ---

TEST(Cars, GettingInHidesTheRigAndShowsTheCarsPoints)
{
    GroupWorld world;
    CarObject& car = world.AddCar({1, 0});
    // A number of its own, so the text in the display can only have come from the car and not from
    // the group.
    car.actionPoints = 7;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    // The index counts the cars on the map from 0. While driving, the figure and its base are
    // hidden and the car's points take the place of the group's.
    group.SetDrivingThisCar(0, true);
    EXPECT_TRUE(group.isInsideCar);
    EXPECT_EQ(group.currentIndexOfCarDriving, 0);
    EXPECT_FALSE(group.SurvivorChar.active || group.characterBase.visible);
    EXPECT_TRUE(group.DisplayCarActionPoints.active);
    EXPECT_FALSE(group.DisplayActionPoints.active);
    EXPECT_EQ(group.DisplayCarActionPoints.text.text, "7");

    // -1 with false means getting out: figure, base and the group's own points come back, and the
    // index returns to driving no car.
    group.SetDrivingThisCar(-1, false);
    EXPECT_FALSE(group.isInsideCar);
    EXPECT_EQ(group.currentIndexOfCarDriving, -1);
    EXPECT_TRUE(group.SurvivorChar.active && group.characterBase.visible);
    EXPECT_TRUE(group.DisplayActionPoints.active);
}

// The map has a single car, index 0, so 3 names none. The refusal must come before anything is
// changed: the figure stays on show, the index stays -1 and the log names the number.
TEST(Cars, ACarIndexThatDoesNotExistIsRefused)
{
    GroupWorld world;
    world.AddCar({1, 0});
    CharacterObject& group = world.Survivors({0, 0}, {1});
    ScopedLogCapture log;
    group.SetDrivingThisCar(3, true);
    EXPECT_FALSE(group.isInsideCar);
    EXPECT_EQ(group.currentIndexOfCarDriving, -1);
    EXPECT_TRUE(group.SurvivorChar.active);
    EXPECT_TRUE(log.Contains("no car number 3"));
}
