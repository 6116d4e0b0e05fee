// Action points with their modifiers, carrying, food and medicine with their perks,
// healing (survivors and hordes) and the group queries.
//
// Survivors made by the fixture: every base stat 0, so a member carries 3 items (strength 0
// + 3) and its maximum health is 10 (endurance 0 + 10).

#include "GroupFixture.h"

#include <string>

namespace {

// The member index is not checked, so the group must already have that member. A perk given twice
// is stored twice.
void GivePerk(CharacterObject& group, std::size_t member, int perk) { group.listOfCharacters[member].perks.push_back(perk); }

// Clears first, so the group ends with exactly this many places taken, whatever it held before.
void FillInventory(CharacterObject& group, int items)
{
    group.inventory.clear();
    for (int i = 0; i < items; ++i) group.inventory.emplace_back(800);
}

}  // namespace

TEST(ActionPoints, StartOfTurnModifiers)
{
    struct Case {
        const char* what;
        int members;
        int perkOfAll;        // given to every member, 0 none
        bool raining;
        int items;            // carry limit: 3 per member
        int expected;
    };
    // The rows build on 2 points. Perk 109 adds 2 in rain, but only to a group of one: alone it
    // makes 4, with two members it stays 2. Perk 17 adds 1 for the group and not 1 per member, as
    // three athletes get 3. Both together, alone in rain, give 2 + 2 + 1 = 5. Load above the limit
    // takes 1 away: three athletes carry 9, so 10 items leave 2 + 1 - 1 = 2. Two members carry 6,
    // so 6 items cost nothing and the seventh brings 2 down to 1.
    const Case cases[] = {
    //   what                          members perk  rain   items  points
        {"plain",                      2,      0,    false, 0,     2},
        {"lone rain watcher, rain",    1,      109,  true,  0,     4},
        {"lone rain watcher, dry",     1,      109,  false, 0,     2},
        {"two rain watchers, rain",    2,      109,  true,  0,     2},
        {"three athletes",             3,      17,   false, 0,     3},
        {"lone athlete",               1,      17,   false, 0,     3},
        {"athletes overloaded",        3,      17,   false, 10,    2},
        {"exactly at the limit",       2,      0,    false, 6,     2},
        {"one item over the limit",    2,      0,    false, 7,     1},
        {"lone watcher athlete, rain", 1,      -1,   true,  0,     5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so no perk, item or rain is carried over from the row before.
        GroupWorld world;
        world.generator.rainTurnsLeft = c.raining ? 3 : 0;
        std::vector<int> ids;
        for (int i = 0; i < c.members; ++i) ids.push_back(i);
        CharacterObject& group = world.Survivors({0, 0}, ids);
        for (int i = 0; i < c.members; ++i) {
            if (c.perkOfAll > 0) GivePerk(group, static_cast<std::size_t>(i), c.perkOfAll);
            // A negative value stands for both perks at once, which the single number in the table
            // could not say otherwise.
            if (c.perkOfAll < 0) {
                GivePerk(group, static_cast<std::size_t>(i), 109);
                GivePerk(group, static_cast<std::size_t>(i), 17);
            }
        }
        FillInventory(group, c.items);
        // Both start from their spent values, so the results below can only come from the reset.
        group.actionPoints = 0;
        group.canAction = false;
        group.ResetActionPoints();
        EXPECT_EQ(group.actionPoints, c.expected);
        EXPECT_TRUE(group.canAction);
        // The label has to be up to date after the reset alone; no refresh is called here.
        EXPECT_EQ(group.DisplayActionPoints.text.text, std::to_string(c.expected));
    }
}

TEST(ActionPoints, AHordeAlwaysGetsTwo)
{
    GroupWorld world;
    world.generator.rainTurnsLeft = 5;
    CharacterObject& horde = world.Mutant(0, {0, 0});
    horde.ResetActionPoints();
    EXPECT_EQ(horde.actionPoints, 2);
}

TEST(Carrying, LimitIsTheMembersCarryingAndFullStartsAtIt)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2});
    group.listOfCharacters[0].BaseStrength = 2;                // 5
    group.listOfCharacters[1].perks.push_back(60);             // 7 + 0 = 7
    group.listOfCharacters[1].EquipmentAcessoryItem2.emplace(607);   // a small bag: + 3
    // The first member carries 2 + 3 = 5, the second 7 with perk 60, and the bag adds 3: 5 + 7 + 3
    // = 15.
    EXPECT_EQ(group.GetMaxCarryValue(), 15);
    // One place short of the limit of 15, so the next single entry decides between free and full.
    FillInventory(group, 14);
    EXPECT_FALSE(group.InventoryIsFull());
    group.inventory.emplace_back(100, 999);   // a stack counts one place
    EXPECT_TRUE(group.InventoryIsFull());

    GroupWorld empty;
    // A group without members has a limit of 0, which even an empty inventory has already reached,
    // so it counts as full.
    CharacterObject& none = empty.generator.CreateCharacterGroupOrReUseAndReturn();
    EXPECT_EQ(none.GetMaxCarryValue(), 0);
    EXPECT_TRUE(none.InventoryIsFull());
}

TEST(Eating, FoodAndMedicineWithThePerksThatChangeThem)
{
    // Canned food 700-702 and beef 709 feed 200 and heal 1; broccoli 703 feeds 150 and
    // heals 1; the first-aid kit 710 heals 8; the pills 713 take 40 radiation.
    struct Case {
        const char* what;
        int item;
        int eaterPerk;        // 0 none
        int otherMemberPerk;  // 0 none
        int health, hunger, radiation;   // after, from 2 health, 10 hunger, 80 radiation
        GameSound sound;
    };
    // Each row can be traced from 2 health, 10 hunger and 80 radiation. A chef anywhere in the
    // group adds 1 to the healing of a meal: 2 + 1 + 1 = 4. Perk 108 turns canned food and beef
    // into a loss of 1 health with no feeding, while broccoli still works as usual. The kit heals
    // 8, and 16 when the eater has 111 and another member has 9: 2 + 16 = 18. A nurse raises what
    // the pills take from 40 to 50, so 80 drops to 30.
    const Case cases[] = {
    //   what                           item  eater  other  hp  hunger rad  sound
        {"canned food",                 700,  0,     0,     3,  210,   80,  GameSound::soundEatFoods},
        {"broccoli",                    703,  0,     0,     3,  160,   80,  GameSound::soundEatFoods},
        {"canned food with a chef",     701,  0,     2,     4,  210,   80,  GameSound::soundEatFoods},
        {"perk 108 and canned food",    702,  108,   0,     1,  10,    80,  GameSound::smallHitSound},
        {"perk 108 and beef",           709,  108,   0,     1,  10,    80,  GameSound::smallHitSound},
        {"perk 108 and broccoli",       703,  108,   0,     3,  160,   80,  GameSound::soundEatFoods},
        {"first-aid kit",               710,  0,     0,     10, 10,    80,  GameSound::soundMedkit},
        {"first-aid kit, medic, 111",   710,  111,   9,     18, 10,    80,  GameSound::soundMedkit},
        {"pills",                       713,  0,     0,     2,  10,    40,  GameSound::soundPills},
        {"pills with a nurse",          713,  0,     11,    2,  10,    30,  GameSound::soundPills},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GroupWorld world;
        CharacterObject& group = world.Survivors({0, 0}, {1, 2});
        CharacterStats& eater = group.listOfCharacters[0];
        eater.BaseEndurance = 20;   // room to see every point healed: maximum 30
        eater.currentHealth = 2;
        eater.currentHunger = 10;
        eater.currentRadiation = 80;
        if (c.eaterPerk) GivePerk(group, 0, c.eaterPerk);
        if (c.otherMemberPerk) GivePerk(group, 1, c.otherMemberPerk);
        group.ConsumeItem(0, c.item);
        EXPECT_EQ(eater.currentHealth, c.health);
        EXPECT_EQ(eater.currentHunger, c.hunger);
        EXPECT_EQ(eater.currentRadiation, c.radiation);
        // Exactly one sound per item; the size is asserted first because front() needs an element.
        ASSERT_EQ(world.sounds.size(), 1u);
        EXPECT_EQ(world.sounds.front(), c.sound);
    }
}

TEST(Eating, MeatThatKillsAMemberWithPerk108TakesItOutOfTheGroupAtOnce)
{
    // Found by a whole-game run: the member stayed in the group at 0 health, and the group
    // acted on with it, until some later check.
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2});
    group.listOfCharacters[0].currentHealth = 1;
    GivePerk(group, 0, 108);
    // Kept by id because the index will not do: once member 0 is removed, the other one moves down
    // to index 0.
    const int survivorId = group.listOfCharacters[1].characterID;
    group.ConsumeItem(0, 700);
    // Removal has to happen inside ConsumeItem, as nothing else is called in between. One member
    // is left, so the group stays in play.
    ASSERT_EQ(group.listOfCharacters.size(), 1u);
    EXPECT_EQ(group.listOfCharacters[0].characterID, survivorId);
    EXPECT_TRUE(group.isCharacterGroupActive);
    EXPECT_EQ(world.sounds.front(), GameSound::smallHitSound);

    // The last member's death takes the group out of play.
    group.listOfCharacters[0].currentHealth = 1;
    // The first perk went away with its owner, so the remaining member needs one of its own to be
    // hurt by the beef.
    GivePerk(group, 0, 108);
    group.ConsumeItem(0, 709);
    EXPECT_TRUE(group.listOfCharacters.empty());
    EXPECT_FALSE(group.isCharacterGroupActive);
}

TEST(Eating, AdrenalineGivesAPointAndADogEatsLikeADog)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2});
    // The shot raises the group's points, not a value of the member: 2 becomes 3, and the label
    // follows in the same call.
    group.ConsumeItem(1, 714);
    EXPECT_EQ(group.actionPoints, 3);
    EXPECT_EQ(group.DisplayActionPoints.text.text, "3");
    EXPECT_EQ(world.sounds.back(), GameSound::soundAdrenalineShot);

    group.listOfCharacters[1].isDog = true;
    // The sound depends on who eats, so the flag has to be set before the meal. The shot's sound
    // is still in the list, hence back().
    group.ConsumeItem(1, 705);
    EXPECT_EQ(world.sounds.back(), GameSound::soundDogEatFood);
}

TEST(Eating, NothingForOtherItemsABadMemberIndexOrTheDead)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    CharacterStats& member = group.listOfCharacters[0];
    member.currentHunger = 10;
    // 699 and 715 lie directly beside 700 to 714, the item numbers that have an effect in these
    // tests.
    group.ConsumeItem(0, 699);
    group.ConsumeItem(0, 715);
    // The group has one member, so 3 is past the end and -1 before the start. Both calls must
    // return without touching the member.
    group.ConsumeItem(3, 700);
    group.ConsumeItem(-1, 710);
    EXPECT_EQ(member.currentHunger, 10);
    EXPECT_EQ(member.currentHealth, 10);
    member.currentHealth = 0;
    group.ConsumeItem(0, 710);
    group.ConsumeItem(0, 700);
    EXPECT_EQ(member.currentHealth, 0) << "no first-aid kit or meal wakes the dead";
    EXPECT_EQ(member.currentHunger, 10);
    // The list covers all six calls above: refused items, bad indexes and a dead eater are silent
    // as well as without effect.
    EXPECT_TRUE(world.sounds.empty());
}

TEST(Healing, LivingMembersOnlyAndAHordeUpToItsOwnMaximum)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2, 3});
    group.listOfCharacters[0].currentHealth = 4;
    group.listOfCharacters[1].currentHealth = 0;
    group.listOfCharacters[2].currentHealth = 9;
    // One argument heals the whole group: 4 becomes 7, the dead member stays at 0, and 9 + 3 = 12
    // is cut to 10.
    group.RestoreHP(3);
    EXPECT_EQ(group.listOfCharacters[0].currentHealth, 7);
    EXPECT_EQ(group.listOfCharacters[1].currentHealth, 0);
    EXPECT_EQ(group.listOfCharacters[2].currentHealth, 10);   // capped at 10
    // With two arguments the first is the member's index and the second the amount. Member 1 is
    // dead and gains nothing; member 0 goes from 7 to 9.
    group.RestoreHP(1, 5);
    group.RestoreHP(0, 2);
    group.RestoreHP(7, 2);   // no such member: nothing
    EXPECT_EQ(group.listOfCharacters[1].currentHealth, 0);
    EXPECT_EQ(group.listOfCharacters[0].currentHealth, 9);

    CharacterObject& horde = world.Mutant(20, {2, 0});
    CharacterStats& record = horde.listOfCharacters.front();
    // The maximum is raised by hand to 40, well above a survivor's 10, so the cap used can be told
    // from the result: 25, 35, then 45 cut to 40.
    record.maxHealth = 40;
    record.currentHealth = 25;
    horde.RestoreMutantHP(10);
    EXPECT_EQ(record.currentHealth, 35);
    EXPECT_EQ(horde.DisplayHealth.text.text, "35");
    horde.RestoreMutantHP(10);
    EXPECT_EQ(record.currentHealth, 40) << "the horde's maximum, not a survivor's 10";
}

TEST(GroupQueries, PerksEquipmentAndItems)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2, 3});
    EXPECT_EQ(group.GetMaxWeaponRangeInTheGroup(), 0);
    EXPECT_FALSE(group.HasAtLeast1FireArmCharacterEnable());
    EXPECT_FALSE(group.GroupOnlyHasDogs());

    // The perks are spread so that the totals differ: perk 8 is held by two members and counts 2,
    // the others are held by one member each.
    GivePerk(group, 0, 8);
    GivePerk(group, 2, 8);
    GivePerk(group, 1, 62);
    GivePerk(group, 1, 117);
    GivePerk(group, 2, 15);
    EXPECT_EQ(group.GetNumberOfProfessionalPilots(), 2);
    EXPECT_EQ(group.GetNumberOfPersonWithCraftmanshipLevel1(), 1);
    EXPECT_EQ(group.GetNumberOfPersonWithCraftmanshipLevel2(), 0);
    EXPECT_EQ(group.GetNumberOfXRaysEyes(), 1);
    EXPECT_TRUE(group.HasPriest());
    EXPECT_FALSE(group.HasChef());

    group.listOfCharacters[1].EquipmentWeaponItem.emplace(205);
    group.listOfCharacters[2].EquipmentWeaponItem.emplace(301);
    // Taken from the item itself and not written as a number, so the test holds if the weapon's
    // range is retuned. The other armed member does not reach further.
    EXPECT_EQ(group.GetMaxWeaponRangeInTheGroup(), Item(205).GetRange());
    EXPECT_TRUE(group.HasAtLeast1FireArmCharacterEnable());
    // This member holds the group's only firearm. Once it cannot attack, the answer is no,
    // although the weapon is still equipped.
    group.listOfCharacters[1].isEnableToAttack = false;
    EXPECT_FALSE(group.HasAtLeast1FireArmCharacterEnable());

    group.inventory.clear();
    // Two of 102, one of 104 and three of 106: the counts all differ, so a query that looked at
    // the wrong id would give a wrong total.
    for (int id : {102, 102, 104, 106, 106, 106}) group.inventory.emplace_back(id);
    EXPECT_EQ(group.GetNumberOfGrenades(), 2);
    EXPECT_EQ(group.GetNumberOfMolotov(), 0);
    EXPECT_EQ(group.GetNumberOfMines(), 1);
    EXPECT_EQ(group.GetNumberOfJerryCans(), 3);
    EXPECT_TRUE(group.HasAnyThrowableItem());
    EXPECT_TRUE(group.HasAnyPlacebleItem());
    EXPECT_FALSE(group.HasBoobyTrap());

    for (CharacterStats& m : group.listOfCharacters) m.isDog = true;
    EXPECT_TRUE(group.GroupOnlyHasDogs());
}

TEST(GroupQueries, AttackPowerCountsForPlayerGroupsOnly)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1, 2});
    for (CharacterStats& m : group.listOfCharacters) m.BaseStrength = 3;
    group.listOfCharacters[1].EquipmentWeaponItem.emplace(301);
    // The sum is built from each member's own maximum damage, so no weapon value is fixed here.
    // The check below it rules out that both sides agree only because they are 0.
    EXPECT_EQ(group.GetPowerAttack(),
              group.listOfCharacters[0].GetMaxDamage() + group.listOfCharacters[1].GetMaxDamage());
    EXPECT_GT(group.GetPowerAttack(), 0);
    CharacterObject& horde = world.Mutant(0, {2, 0});
    EXPECT_EQ(horde.GetPowerAttack(), 0);
}
