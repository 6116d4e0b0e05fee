/*
 * Pins down the rules of CharacterStats: how a new survivor is rolled, how base values, worn
 * bonuses and perks combine into effective stats and damage, and how health, hunger, radiation and
 * experience move. Most tests fill a record's public fields directly, call one method and compare
 * the fields or the result, often from a table of cases. Where chance is involved, ScriptedRandom
 * supplies queued values and records the bounds of each draw, so both the order and the ranges of
 * draws are fixed; SeededRandom is used to check limits over many rolls. The upper bound of a draw
 * is exclusive throughout.
 */
#include "records/CharacterStats.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

namespace {
// A survivor with the given base stats and perks and nothing equipped.
CharacterStats Survivor(int strength, int speed, int focus, int endurance, int intelligence,
                        std::initializer_list<int> perks = {})
{
    // Only base values and perks are filled in. Health and the training countdowns keep their
    // record defaults, so a test that needs them must set them or call the method that does. The
    // argument order here, with focus before endurance, differs from the order in which a new
    // survivor's coins are tossed.
    CharacterStats s;
    s.BaseStrength = strength;
    s.BaseSpeed = speed;
    s.BaseFocus = focus;
    s.BaseEndurance = endurance;
    s.BaseIntelligence = intelligence;
    s.perks = perks;
    return s;
}

// Serves as the trace label that tells which table row failed.
std::string Perks(const std::vector<int>& perks)
{
    std::string s = "perks";
    for (int p : perks) s += " " + std::to_string(p);
    return s;
}

// Training countdown by base value as the balance sheet lists it.
int ExpectedCountdown(int base)
{
    // Base values outside 2 to 9 fall back to 200, which covers both the untrained value 1 and
    // anything from 10 up.
    static const std::map<int, int> table = {{2, 250}, {3, 380}, {4, 500}, {5, 720}, {6, 980}, {7, 1350}, {8, 1690}, {9, 2000}};
    auto it = table.find(base);
    return it == table.end() ? 200 : it->second;
}
}

// --- New survivors ---

TEST(NewSurvivor, DrawsStatCoinsInPassOrderThenTheProfession)
{
    // A coin of 0 wins a point and a 1 loses. Each stat starts at 1 and four points are handed
    // out, so the order of the queue decides which stat gets which value.
    ScriptedRandom random;
    // Pass 1: strength wins, endurance loses, speed loses, focus wins, intelligence wins.
    // Pass 2: strength loses, endurance wins (the 4th point: stop). Then the profession 7.
    random.QueueInts({0, 1, 1, 0, 0, 1, 0, 7});
    const CharacterStats s(3, random);
    EXPECT_EQ(s.BaseStrength, 2);
    EXPECT_EQ(s.BaseEndurance, 2);
    EXPECT_EQ(s.BaseSpeed, 1);
    EXPECT_EQ(s.BaseFocus, 2);
    EXPECT_EQ(s.BaseIntelligence, 2);
    EXPECT_EQ(s.perks, (std::vector<int>{7}));
    // Seven coins plus one profession draw. The assertion stops the test here on a mismatch,
    // because the checks below index into the recorded draws.
    ASSERT_EQ(random.draws.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(random.draws[i].lo, 0);
        EXPECT_EQ(random.draws[i].hi, 2);
    }
    EXPECT_EQ(random.draws[7].lo, 0);
    // The bound of 18 is exclusive, so professions run from 0 to 17.
    EXPECT_EQ(random.draws[7].hi, 18);
    // Endurance 2 plus 10. The countdowns below follow the final base values: 250 for a 2, 200 for
    // the 1 left in speed.
    EXPECT_EQ(s.currentHealth, 12);
    EXPECT_EQ(s.maxHealth, 12);
    EXPECT_EQ(s.strengthLevel, 250);
    EXPECT_EQ(s.speedLevel, 200);
    EXPECT_EQ(s.focusLevel, 250);
    EXPECT_EQ(s.enduranceLevel, 250);
    EXPECT_EQ(s.intelligenceLevel, 250);
}

// Four winning coins in a row spend all four points within the first pass. The next draw must then
// be the profession; one more coin toss would swallow the 17 and shift the sequence.
TEST(NewSurvivor, StopsMidPassWhenThePointsRunOut)
{
    ScriptedRandom random;
    random.QueueInts({0, 0, 0, 0, 17});   // strength, endurance, speed, focus; then profession
    const CharacterStats s(0, random);
    EXPECT_EQ(s.BaseStrength, 2);
    EXPECT_EQ(s.BaseEndurance, 2);
    EXPECT_EQ(s.BaseSpeed, 2);
    EXPECT_EQ(s.BaseFocus, 2);
    EXPECT_EQ(s.BaseIntelligence, 1);
    EXPECT_EQ(s.perks, (std::vector<int>{17}));
    EXPECT_EQ(random.draws.size(), 5u);   // intelligence's coin is never tossed
}

TEST(NewSurvivor, ObeysTheSumsAndRanges)
{
    std::set<int> professions;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeededRandom random(seed);
        // Cycles through ids 0 to 39, so the rolled values are checked for both genders.
        const int id = static_cast<int>(seed % 40);
        const CharacterStats s(id, random);
        const int stats[] = {s.BaseStrength, s.BaseSpeed, s.BaseFocus, s.BaseEndurance, s.BaseIntelligence};
        int sum = 0;
        for (int v : stats) {
            EXPECT_GE(v, 1);
            // A stat can gain at most the four available points on top of its starting 1.
            EXPECT_LE(v, 5);
            sum += v;
        }
        // Five stats starting at 1 plus four points, however the coins fall.
        EXPECT_EQ(sum, 9);
        ASSERT_EQ(s.perks.size(), 1u);
        EXPECT_GE(s.perks[0], 0);
        EXPECT_LE(s.perks[0], 17);
        professions.insert(s.perks[0]);
        EXPECT_EQ(s.characterID, id);
        EXPECT_EQ(s.currentHealth, s.BaseEndurance + 10);
        EXPECT_EQ(s.maxHealth, s.BaseEndurance + 10);
        EXPECT_EQ(s.currentHunger, 250);
        EXPECT_EQ(s.maxHunger, 250);
        EXPECT_EQ(s.currentRadiation, 0);
        EXPECT_EQ(s.maxRadiation, 100);
        EXPECT_EQ(s.currentLevel, 1);
        EXPECT_EQ(s.xp, 0);
        EXPECT_EQ(s.unspendedLevelPoint, 0);
        EXPECT_EQ(s.recoveringLevel, 12);
        EXPECT_EQ(s.XPFactor, 200);
        EXPECT_TRUE(s.isEnableToAttack);
        EXPECT_FALSE(s.hasAutoFeed);
        EXPECT_EQ(s.currentJob, CharacterStats::Job::none);
        EXPECT_EQ(s.typeOfLocationExploring, -1);
        EXPECT_EQ(s.indexOfCurrentLocation, -1);
        EXPECT_EQ(s.currentLocationZoneExploring, -1);
        EXPECT_EQ(s.currentBuildingWorking, -1);
        EXPECT_FALSE(s.EquipmentWeaponItem.has_value());
        EXPECT_EQ(s.strengthLevel, ExpectedCountdown(s.BaseStrength));
        EXPECT_EQ(s.speedLevel, ExpectedCountdown(s.BaseSpeed));
        EXPECT_EQ(s.focusLevel, ExpectedCountdown(s.BaseFocus));
        EXPECT_EQ(s.enduranceLevel, ExpectedCountdown(s.BaseEndurance));
        EXPECT_EQ(s.intelligenceLevel, ExpectedCountdown(s.BaseIntelligence));
    }
    // All 18 professions have to turn up across the 300 seeds. The seeds are fixed, so this does
    // not vary from run to run, but a change in the number or order of draws may change which
    // professions appear.
    EXPECT_EQ(professions.size(), 18u);
}

TEST(NewSurvivor, NameAndGenderComeFromTheId)
{
    struct Case { int id; const char* name; bool female; };
    // The rows for 19 and 20 mark the switch from male to female. Ids without a name still get a
    // gender: 40 is female and -1 is male, both with an empty name.
    const Case cases[] = {
        {0, "Stewart", false}, {8, "Keylon", false}, {19, "Bob", false},     {20, "Cora", true},
        {25, "Katherine", true}, {34, "Lonnie", true}, {39, "Gretchen", true}, {40, "", true},
        {-1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        SeededRandom random(5);
        const CharacterStats s(c.id, random);
        EXPECT_EQ(s.CharacterName, c.name);
        EXPECT_EQ(s.GetIsFemale(), c.female);
    }
}

TEST(TrainingCountdown, FollowsTheBaseValueTable)
{
    for (int base : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14}) {
        SCOPED_TRACE("base " + std::to_string(base));
        // Survivor leaves the countdowns alone, hence the explicit SetExperienceOnStats call. The
        // bases 0, 1, 10 and 14 lie outside the table and must give 200.
        CharacterStats s = Survivor(base, base, base, base, base);
        s.SetExperienceOnStats();
        EXPECT_EQ(s.strengthLevel, ExpectedCountdown(base));
        EXPECT_EQ(s.intelligenceLevel, ExpectedCountdown(base));
    }
}

// A record made without an id and a random source rolls nothing: no name, no perks and health 0,
// unlike a new survivor. Location and building indexes start at -1 because 0 could be a real
// index.
TEST(BareRecord, HasTheRecordDefaults)
{
    const CharacterStats s;
    EXPECT_TRUE(s.isEnableToAttack);
    EXPECT_TRUE(s.perks.empty());
    EXPECT_EQ(s.currentHealth, 0);
    EXPECT_EQ(s.recoveringLevel, 12);
    EXPECT_EQ(s.XPFactor, 200);
    EXPECT_EQ(s.currentBuildingWorking, -1);
    EXPECT_EQ(s.typeOfLocationExploring, -1);
    EXPECT_EQ(s.currentJob, CharacterStats::Job::none);
    EXPECT_TRUE(s.CharacterName.empty());
}

// --- Effective stats ---

TEST(EffectiveStats, PerksShiftThemAndStrengthSpeedFocusStayAtLeastOne)
{
    struct Case {
        std::array<int, 5> base;    // strength speed focus endurance intelligence
        std::array<int, 5> bonus;
        std::vector<int> perks;
        std::array<int, 5> effective;
    };
    // The rows fit these shifts: 100 takes 2 from strength, speed and focus; 103 takes 2 from
    // speed and 5 from focus; 105 adds 1 to focus; 110 adds 3 to strength and takes 5 from
    // intelligence. They add up before the floor: focus 9 with 100, 103 and 105 is 9 - 2 - 5 + 1 =
    // 3.
    const Case cases[] = {
        {{3, 3, 3, 3, 3}, {0, 0, 0, 0, 0}, {},              {3, 3, 3, 3, 3}},
        {{3, 2, 4, 2, 1}, {1, 2, 0, 3, 1}, {},              {4, 4, 4, 5, 2}},
        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {100},           {1, 1, 1, 1, 1}},   // floors, not -1
        {{4, 4, 4, 4, 4}, {0, 0, 0, 0, 0}, {100},           {2, 2, 2, 4, 4}},
        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}, {110},           {4, 1, 1, 1, -3}},
        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {110},           {4, 1, 1, 1, -4}},  // no floor on intelligence
        {{5, 5, 6, 3, 3}, {0, 0, 0, 0, 0}, {103},           {5, 3, 1, 3, 3}},
        {{5, 5, 7, 3, 3}, {0, 0, 0, 0, 0}, {103, 105},      {5, 3, 3, 3, 3}},
        {{5, 5, 9, 3, 3}, {0, 0, 0, 0, 0}, {100, 103, 105}, {3, 1, 3, 3, 3}},
        {{2, 3, 2, 5, 5}, {0, 0, 0, 0, 0}, {105},           {2, 3, 3, 5, 5}},
        {{3, 3, 3, 3, 3}, {0, 0, 0, 0, 0}, {3, 56, 107},    {3, 3, 3, 3, 3}},   // unrelated perks
    };
    for (const Case& c : cases) {
        CharacterStats s = Survivor(c.base[0], c.base[1], c.base[2], c.base[3], c.base[4]);
        s.BonusStrength = c.bonus[0];
        s.BonusSpeed = c.bonus[1];
        s.BonusFocus = c.bonus[2];
        s.BonusEndurance = c.bonus[3];
        s.BonusIntelligence = c.bonus[4];
        s.perks = c.perks;
        SCOPED_TRACE(Perks(c.perks));
        EXPECT_EQ(s.GetStrengh(), c.effective[0]);
        EXPECT_EQ(s.GetSpeed(), c.effective[1]);
        EXPECT_EQ(s.GetFocus(), c.effective[2]);
        EXPECT_EQ(s.GetEndurance(), c.effective[3]);
        EXPECT_EQ(s.GetIntelligence(), c.effective[4]);
        // The base getter must ignore both the bonus and the perks that the getters above include.
        EXPECT_EQ(s.GetBaseStrength(), c.base[0]);
    }
}

// --- Damage ---

TEST(DamageBounds, FollowWeaponKindStatsAndPerks)
{
    // Mods are given as a small code instead of an Item, so that each case stays on one row; the
    // loop below turns the code into the matching mod slot.
    struct Case {
        const char* what;
        int weapon;          // -1: unarmed
        int mods;            // 1: firearm stabilizer, 2: melee high-voltage cap
        int strength, bonusStrength, focus, bonusFocus;
        std::vector<int> perks;
        int min, max;
    };
    // The minimum uses the effective stat but the maximum uses base plus bonus, which is how
    // ranges become inverted. The knife contributes 2-3: with perk 110 strength counts as 6 for
    // the minimum, 2 + 6 = 8, and as 3 for the maximum, 3 + 3 = 6. The shotgun contributes 6-14
    // and uses focus: perk 103 drops focus 4 to the floor of 1, so the minimum is 7 while the
    // maximum stays 18. Melee perks add up: 5 + 3 + 8 = 16 and 6 + 4 + 3 + 7 + 8 + 5 = 33.
    const Case cases[] = {
        {"unarmed",                       -1, 0, 3, 0, 2, 0, {},      3,  3},
        {"unarmed with bonus",            -1, 0, 3, 2, 2, 0, {},      5,  5},
        {"unarmed strength perk",         -1, 0, 3, 0, 2, 0, {110},   6,  3},   // inverted
        {"unarmed weak at the floor",     -1, 0, 1, 0, 2, 0, {100},   1,  1},
        {"unarmed brawler mutation",      -1, 0, 4, 0, 2, 0, {104},  16, 16},
        {"unarmed ignores melee perks",   -1, 0, 3, 0, 2, 0, {50, 51, 52, 16}, 3, 3},
        {"knife",                        301, 0, 3, 0, 2, 0, {},      5,  6},
        {"knife with bonus",             301, 0, 3, 2, 2, 0, {},      7,  8},
        {"knife perk 50",                301, 0, 3, 0, 2, 0, {50},    5, 10},
        {"knife perk 51",                301, 0, 3, 0, 2, 0, {51},    8,  9},
        {"knife perk 52",                301, 0, 3, 0, 2, 0, {52},    5, 13},
        {"knife mutation 104",           301, 0, 3, 0, 2, 0, {104},  13, 14},
        {"knife profession 16",          301, 0, 3, 0, 2, 0, {16},    5, 11},
        {"knife every melee perk",       301, 0, 3, 0, 2, 0, {50, 51, 52, 104, 16}, 16, 33},
        {"knife high-voltage cap",       301, 2, 3, 0, 2, 0, {},     10, 11},
        {"knife ignores firearm perks",  301, 0, 3, 0, 2, 0, {53, 54, 5, 115}, 5, 6},
        {"knife strength perk",          301, 0, 3, 0, 2, 0, {110},   8,  6},   // inverted
        {"row-less id wields as melee",  999, 0, 3, 0, 2, 0, {},      3,  3},
        {"shotgun",                      206, 0, 9, 0, 4, 0, {},     10, 18},
        {"shotgun with focus bonus",     206, 0, 9, 0, 4, 1, {},     11, 19},
        {"shotgun profession 13",        206, 0, 9, 0, 4, 0, {13},   17, 25},
        {"handgun profession 13",        200, 0, 3, 0, 4, 0, {13},   16, 19},
        {"auto shotgun profession 13",   207, 0, 3, 0, 4, 0, {13},   25, 34},
        {"uzi profession 13 no gain",    201, 0, 3, 0, 4, 0, {13},    9, 15},
        {"tactical rifle profession 10", 204, 0, 3, 0, 4, 0, {10},   22, 24},
        {"sub gun profession 10",        202, 0, 3, 0, 4, 0, {10},   16, 23},
        {"sniper profession 10 no gain", 205, 0, 3, 0, 4, 0, {10},   18, 24},
        {"sniper stabilizer",            205, 1, 3, 0, 4, 0, {},     18, 30},
        {"shotgun perk 53",              206, 0, 3, 0, 4, 0, {53},   10, 21},
        {"shotgun perk 54",              206, 0, 3, 0, 4, 0, {54},   14, 22},
        {"shotgun farmer 5",             206, 0, 3, 0, 4, 0, {5},    10, 22},
        {"shotgun mutation 115",         206, 0, 3, 0, 4, 0, {115},  16, 24},
        {"shotgun blind",                206, 0, 3, 0, 4, 0, {103},   7, 18},   // focus floor 1
        {"shotgun ignores melee perks",  206, 0, 3, 0, 4, 0, {50, 51, 104, 16}, 10, 18},
        {"food in hand",                 700, 0, 3, 0, 4, 0, {104},   0,  0},
        {"armour in hand",               408, 0, 3, 0, 4, 0, {},      0,  0},
        {"grenade in hand",              102, 0, 3, 0, 4, 0, {},      0,  0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterStats s = Survivor(c.strength, 2, c.focus, 2, 2);
        s.BonusStrength = c.bonusStrength;
        s.BonusFocus = c.bonusFocus;
        s.perks = c.perks;
        // With -1 the slot stays empty, which is the unarmed case. That differs from holding an
        // item that is no weapon: food, armour and grenades give 0-0 instead of falling back to
        // strength.
        if (c.weapon >= 0) {
            Item weapon(c.weapon);
            if (c.mods == 1) weapon.firearmMods[0] = 1;
            if (c.mods == 2) weapon.meleeMods[3] = 1;
            s.EquipmentWeaponItem = weapon;
        }
        EXPECT_EQ(s.GetMinDamage(), c.min);
        EXPECT_EQ(s.GetMaxDamage(), c.max);
    }
}

// A minigun in the second slot leaves the survivor unarmed for damage purposes, so both bounds are
// the plain strength of 3.
TEST(DamageBounds, SecondWeaponNeverCounts)
{
    CharacterStats s = Survivor(3, 2, 4, 2, 2);
    s.EquipmentWeaponSecondaryItem = Item(209);
    EXPECT_EQ(s.GetMinDamage(), 3);
    EXPECT_EQ(s.GetMaxDamage(), 3);
}

TEST(RandomAttackDamage, DrawsFromMinimumToMaximumInclusive)
{
    CharacterStats s = Survivor(3, 2, 2, 2, 2);
    s.EquipmentWeaponItem = Item(301);   // 5-6
    ScriptedRandom random;
    random.QueueInts({6});
    EXPECT_EQ(s.GetRandomAttackDamage(random), 6);
    ASSERT_EQ(random.draws.size(), 1u);
    EXPECT_EQ(random.draws[0].lo, 5);
    // The maximum of 6 is passed as 7, because the upper bound of a draw is exclusive.
    EXPECT_EQ(random.draws[0].hi, 7);

    SeededRandom seeded(11);
    s.EquipmentWeaponItem = Item(209);   // minigun: focus 2 -> 12-42
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int d = s.GetRandomAttackDamage(seeded);
        ASSERT_GE(d, 12);
        ASSERT_LE(d, 42);
        seen.insert(d);
    }
    // 12 to 42 inclusive is 31 values, so each must appear at least once in the 3000 draws. This
    // catches an end of the range that can never be rolled, which the two bounds checks would
    // miss.
    EXPECT_EQ(seen.size(), 31u);
}

// A range of 6-3 would ask for a draw from 6 up to but excluding 4, which holds no value. The
// minimum is returned instead, and the random source must stay untouched so that later draws do
// not shift.
TEST(RandomAttackDamage, InvertedOrSingleRangeGivesTheMinimumWithoutDrawing)
{
    CharacterStats strong = Survivor(3, 2, 2, 2, 2, {110});   // 6-3
    ScriptedRandom random;
    EXPECT_EQ(strong.GetRandomAttackDamage(random), 6);
    CharacterStats plain = Survivor(3, 2, 2, 2, 2);   // 3-3
    EXPECT_EQ(plain.GetRandomAttackDamage(random), 3);
    EXPECT_TRUE(random.draws.empty());
}

TEST(UnarmedFallbackDamage, IsBaseAndBonusStrengthPlusThreeForProfession13)
{
    // Strength 3 plus bonus 1 gives 4, although perks 110 and 100 would change the effective
    // strength. Profession 13 then brings it to 7.
    CharacterStats s = Survivor(3, 2, 2, 2, 2, {110, 100});   // effective-stat perks do not count
    s.BonusStrength = 1;
    EXPECT_EQ(s.GetRandomUnnamerdAttackDamage(), 4);
    s.perks.push_back(13);
    EXPECT_EQ(s.GetRandomUnnamerdAttackDamage(), 7);
}

// --- Health, capacity, needs ---

TEST(MaxHealth, IsEnduranceAndBonusPlusTenLessFourForMutation107AndIsStored)
{
    CharacterStats s = Survivor(1, 1, 1, 4, 1);
    s.BonusEndurance = 2;
    // The getter also writes its result to maxHealth, so calling it changes the record: 4 + 2 + 10
    // = 16, then 12 once the mutation takes 4 away.
    EXPECT_EQ(s.GetMaxHealth(), 16);
    EXPECT_EQ(s.maxHealth, 16);
    s.perks = {107};
    EXPECT_EQ(s.GetMaxHealth(), 12);
    EXPECT_EQ(s.maxHealth, 12);
}

TEST(RefreshStats, SumsWornBonusesAndClampsHealth)
{
    CharacterStats s = Survivor(2, 2, 2, 3, 2);
    s.currentHealth = 13;
    s.EquipmentHelmetItem = Item(500);   // endurance +2
    // Bonuses are worked out afresh from what is worn, not added to the old ones; that is why
    // taking the helmet off brings the endurance bonus back to 0 below.
    s.RefreshStats();
    EXPECT_EQ(s.BonusEndurance, 2);
    EXPECT_EQ(s.maxHealth, 15);
    EXPECT_EQ(s.currentHealth, 13);   // a bigger maximum does not heal
    s.currentHealth = 15;
    s.EquipmentHelmetItem.reset();
    s.RefreshStats();
    EXPECT_EQ(s.BonusEndurance, 0);
    EXPECT_EQ(s.currentHealth, 13);   // clamped to the new maximum

    // The figures beside the items are strength, speed, focus, endurance and intelligence.
    // Endurance sums to 3 + 1 + 1 + 1 = 6, which with base 3 and the fixed 10 gives a maximum
    // health of 19.
    s.EquipmentClothItem = Item(410);        // 2 0 0 3 0
    s.EquipmentAcessoryItem1 = Item(605);    // 1 1 1 1 0
    s.EquipmentAcessoryItem2 = Item(603);    // 0 0 0 1 1
    s.EquipmentHelmetItem = Item(513);       // 0 0 1 1 2
    s.EquipmentWeaponItem = Item(609);       // an accessory held as weapon: never counts
    s.EquipmentWeaponSecondaryItem = Item(412);
    s.RefreshStats();
    EXPECT_EQ(s.BonusStrength, 3);
    EXPECT_EQ(s.BonusSpeed, 1);
    EXPECT_EQ(s.BonusFocus, 2);
    EXPECT_EQ(s.BonusEndurance, 6);
    EXPECT_EQ(s.BonusIntelligence, 3);
    EXPECT_EQ(s.maxHealth, 19);
}

TEST(CarryValue, BaseStrengthPlusThreeOrSevenAndOneBag)
{
    struct Case { std::vector<int> perks; int acc1, acc2, weapon; int expected; };
    // Base strength 3 gives 3 + 3 = 6, or 3 + 7 = 10 with perk 60. A bag, item 607, adds 3 in
    // either accessory slot, so perk 60 with one bag comes to 13.
    const Case cases[] = {
        {{},   -1,  -1,  -1,  6},
        {{60}, -1,  -1,  -1, 10},
        {{},  607,  -1,  -1,  9},
        {{},   -1, 607,  -1,  9},
        {{},  607, 607,  -1,  9},   // two bags count once
        {{60}, 607, 600, -1, 13},
        {{},   -1,  -1, 607,  6},   // a bag in the hand carries nothing
    };
    for (const Case& c : cases) {
        CharacterStats s = Survivor(3, 1, 1, 1, 1);
        s.BonusStrength = 4;   // bonus strength never counts
        s.perks = c.perks;
        if (c.acc1 >= 0) s.EquipmentAcessoryItem1 = Item(c.acc1);
        if (c.acc2 >= 0) s.EquipmentAcessoryItem2 = Item(c.acc2);
        if (c.weapon >= 0) s.EquipmentWeaponItem = Item(c.weapon);
        SCOPED_TRACE(Perks(c.perks) + " acc " + std::to_string(c.acc1) + "," + std::to_string(c.acc2));
        EXPECT_EQ(s.GetCarryValueOfCharacter(), c.expected);
    }
}

TEST(HealthChanges, HitsFloorAtZeroAndHealingCapsAtMaximum)
{
    CharacterStats s = Survivor(1, 1, 1, 4, 1);   // max 14
    s.currentHealth = 10;
    s.GetHit(4);
    EXPECT_EQ(s.currentHealth, 6);
    s.GetHit(100);
    EXPECT_EQ(s.currentHealth, 0);
    s.RestoreHP(5);
    EXPECT_EQ(s.currentHealth, 5);
    // The cap is endurance 4 plus 10. This test never sets maxHealth itself, so the 14 read from
    // it below was stored by the calls made here.
    s.RestoreHP(50);
    EXPECT_EQ(s.currentHealth, 14);
    EXPECT_EQ(s.maxHealth, 14);
    // A negative amount goes straight through: 14 - 20 = -6. The floor at zero belongs to GetHit,
    // not to this method.
    s.RestoreHP(-20);   // no lower bound
    EXPECT_EQ(s.currentHealth, -6);
}

TEST(RestoreHunger, PerksChangeTheGainThenItCaps)
{
    struct Case { std::vector<int> perks; int start; int food; int expected; };
    // Perk 57 adds 40 percent with the extra truncated, and 101 halves the gain. For food 7 that
    // is 7 + 2 = 9 with 57 alone, and 9 halved to 4 with both.
    const Case cases[] = {
        {{},          0, 200, 200},
        {{57},        0, 200, 280},
        {{57, 101},   0, 200, 140},
        {{101},       0, 200, 100},
        {{101},       0, 7,     3},   // halving truncates
        {{57},        0, 7,     9},   // 7 x 0.4 = 2.8 truncates to 2
        {{57, 101},   0, 7,     4},
        {{},        900, 200, 1000},  // capped at maxHunger
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Perks(c.perks) + " food " + std::to_string(c.food));
        CharacterStats s = Survivor(1, 1, 1, 1, 1);
        s.perks = c.perks;
        // The maximum is raised from the default of 250 so that the larger gains, such as 280, are
        // not cut off before they can be compared.
        s.maxHunger = 1000;
        s.currentHunger = c.start;
        s.RestoreHunger(c.food);
        EXPECT_EQ(s.currentHunger, c.expected);
    }
    // The same call against the default maximum: 240 + 200 would be 440 and is held at 250.
    CharacterStats s = Survivor(1, 1, 1, 1, 1);
    s.currentHunger = 240;
    s.RestoreHunger(200);
    EXPECT_EQ(s.currentHunger, 250);
}

TEST(IncreaseHunger, StarvesAtTwoOrLessAndEasyNeverKills)
{
    struct Case { int difficulty, hunger, health, hungerAfter, healthAfter; };
    // Despite the method's name, currentHunger goes down by 2 per call and stops at 0. One health
    // is lost when the value was 2 or less beforehand: 3 drops to 1 without harm, while 2 drops to
    // 0 and costs a point. On difficulty 0 the loss stops at health 1, but a health that is
    // already 0 is not raised.
    const Case cases[] = {
        {1, 250, 5, 248, 5},
        {1,   3, 5,   1, 5},
        {1,   2, 5,   0, 4},
        {2,   0, 1,   0, 0},
        {1,   0, 0,   0, 0},
        {0,   2, 2,   0, 1},
        {0,   1, 1,   0, 1},   // easy: health 1 is kept
        {0,   0, 0,   0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " hunger " + std::to_string(c.hunger) +
                     " health " + std::to_string(c.health));
        CharacterStats s;
        s.currentHunger = c.hunger;
        s.currentHealth = c.health;
        s.IncreaseHunger(c.difficulty);
        EXPECT_EQ(s.currentHunger, c.hungerAfter);
        EXPECT_EQ(s.currentHealth, c.healthAfter);
    }
}

// Giving is capped at 100 and removal at 0. Mutation 106 halves what is removed, so 3 takes away
// only 1 and 47 becomes 46.
TEST(Radiation, CapsAtHundredAndRemovalStaysInRange)
{
    CharacterStats s;
    s.currentRadiation = 95;
    s.GiveRadiation(10);
    EXPECT_EQ(s.currentRadiation, 100);
    s.RestoreRadiation(1000);
    EXPECT_EQ(s.currentRadiation, 0);

    s.currentRadiation = 50;
    s.RestoreRadiation(3);
    EXPECT_EQ(s.currentRadiation, 47);
    s.perks = {106};
    s.RestoreRadiation(3);   // halved: 1
    EXPECT_EQ(s.currentRadiation, 46);
    s.RestoreRadiation(1000);
    EXPECT_EQ(s.currentRadiation, 0);

    s.SetCurrentRadiation(150);   // setters store anything
    EXPECT_EQ(s.currentRadiation, 150);
    // Mutation 106 is still held, so 20 removes 10. The 140 left is above the range and is brought
    // down to 100.
    s.RestoreRadiation(20);       // 150 - 10, kept within 0-100
    EXPECT_EQ(s.currentRadiation, 100);
}

TEST(IncreaseXP, RaisesOneLevelAtTheThresholdAndDropsTheOvershoot)
{
    CharacterStats s;
    s.currentLevel = 1;
    // Level 1 needs 210 and level 2 needs 220, so 500 points would pay for both. Only one level is
    // gained per call and the rest is discarded, leaving xp at 0.
    s.IncreaseXP(500);
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_EQ(s.unspendedLevelPoint, 1);
    EXPECT_EQ(s.xp, 0);

    s.IncreaseXP(219);   // level 2 needs 220
    EXPECT_EQ(s.currentLevel, 2);
    EXPECT_EQ(s.xp, 219);
    EXPECT_EQ(s.GetXPThreshold(), 220);
    s.IncreaseXP(1);
    EXPECT_EQ(s.currentLevel, 3);
    EXPECT_EQ(s.unspendedLevelPoint, 2);
    EXPECT_EQ(s.xp, 0);

    // Checks the level 1 threshold from both sides: 209 is not enough, and the 210th point raises
    // the level.
    CharacterStats fresh;
    fresh.currentLevel = 1;
    fresh.IncreaseXP(209);
    EXPECT_EQ(fresh.currentLevel, 1);
    fresh.IncreaseXP(1);
    EXPECT_EQ(fresh.currentLevel, 2);
}

TEST(ArmourWear, WearsWornArmourByTwoOrOneWithPerk58)
{
    for (bool careful : {false, true}) {
        SCOPED_TRACE(careful ? "perk 58" : "no perk");
        CharacterStats s;
        if (careful) s.perks = {58};
        s.EquipmentClothItem = Item(400);
        s.EquipmentHelmetItem = Item(500);
        s.EquipmentAcessoryItem2 = Item(600);
        s.EquipmentWeaponItem = Item(301);
        s.EquipmentWeaponSecondaryItem = Item(200);
        // The first accessory slot is left empty on purpose: the call has to skip it and must not
        // fill it. Both weapons start at condition 200 and keep it, as only the cloth, helmet and
        // accessory slots wear.
        s.DegradeEquippedArmorsItems();
        const float worn = careful ? 199.0f : 198.0f;
        EXPECT_FLOAT_EQ(s.EquipmentClothItem->condition, worn);
        EXPECT_FLOAT_EQ(s.EquipmentHelmetItem->condition, worn);
        EXPECT_FLOAT_EQ(s.EquipmentAcessoryItem2->condition, worn);
        EXPECT_FALSE(s.EquipmentAcessoryItem1.has_value());
        EXPECT_FLOAT_EQ(s.EquipmentWeaponItem->condition, 200.0f);
        EXPECT_FLOAT_EQ(s.EquipmentWeaponSecondaryItem->condition, 200.0f);
    }
}

TEST(LootingShare, IsHalfTheEffectiveStatSum)
{
    CharacterStats s = Survivor(3, 2, 2, 1, 1);
    // Halving truncates, so one point more may change nothing. With perk 110 the sum is 6 + 2 + 2
    // + 1 - 4 = 7, giving 3; the endurance bonus lifts it to 8, giving 4.
    EXPECT_EQ(s.TotalLootingOdd(), 4);   // 9 / 2
    s.perks = {110};                     // strength 6, intelligence -4
    EXPECT_EQ(s.TotalLootingOdd(), 3);   // 7 / 2
    s.BonusEndurance = 1;
    EXPECT_EQ(s.TotalLootingOdd(), 4);
}

// --- Hordes ---

TEST(HordeHealth, DrawsDifficultyThenKind)
{
    struct Case {
        int value, difficulty;
        std::vector<int> script;
        std::vector<std::pair<int, int>> ranges;   // expected [lo, hi) draws in order
        int health;                                // -1: unchanged
    };
    // Difficulty 1 draws a bonus from 100-149 and difficulty 2 from 200-249, before the kind's own
    // health; difficulty 0 draws no bonus. Some kinds have a fixed health and need no second draw:
    // value 20 on difficulty 2 is 249 + 1500 = 1749. A value that matches no kind draws nothing at
    // all, not even the bonus.
    const std::vector<Case> cases = {
        {0,  0, {80},       {{80, 200}},               80},
        {3,  1, {149, 199}, {{100, 150}, {80, 200}},   348},
        {5,  2, {200, 379}, {{200, 250}, {300, 380}},  579},
        {9,  0, {50},       {{50, 100}},               50},
        {13, 1, {120, 349}, {{100, 150}, {300, 350}},  469},
        {16, 0, {},         {},                        350},
        {19, 1, {100},      {{100, 150}},              450},
        {20, 2, {249},      {{200, 250}},              1749},
        {23, 0, {},         {},                        1500},
        {30, 0, {},         {},                        1000},
        {30, 2, {210},      {{200, 250}},              1210},
        {25, 1, {},         {},                        -1},
        {24, 2, {},         {},                        -1},
        {31, 0, {},         {},                        -1},
        {-4, 2, {},         {},                        -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value) + " difficulty " + std::to_string(c.difficulty));
        ScriptedRandom random;
        for (int v : c.script) random.QueueInts({v});
        CharacterStats horde;
        horde.SetTypeOfZombie(c.value, c.difficulty, random);
        // Stops before the loop indexes the recorded draws if there are fewer of them than
        // expected ranges.
        ASSERT_EQ(random.draws.size(), c.ranges.size());
        for (std::size_t i = 0; i < c.ranges.size(); ++i) {
            EXPECT_EQ(random.draws[i].lo, c.ranges[i].first);
            EXPECT_EQ(random.draws[i].hi, c.ranges[i].second);
        }
        // An unknown kind leaves the record as it was, and a bare one has health 0.
        const int expected = c.health < 0 ? 0 : c.health;
        EXPECT_EQ(horde.currentHealth, expected);
        EXPECT_EQ(horde.maxHealth, expected);
    }
}

TEST(HordeHealth, StaysInsideItsBand)
{
    // The limits are sums of the extremes of both parts. Values 0 to 3 on difficulty 2 run from
    // 200 + 80 = 280 to 249 + 199 = 448, and values 16 to 19 on difficulty 1 from 100 + 350 = 450
    // to 149 + 350 = 499.
    SeededRandom random(99);
    for (int i = 0; i < 500; ++i) {
        CharacterStats common, soldier;
        common.SetTypeOfZombie(i % 4, 2, random);
        ASSERT_GE(common.currentHealth, 280);
        ASSERT_LE(common.currentHealth, 448);
        soldier.SetTypeOfZombie(16 + i % 4, 1, random);
        ASSERT_GE(soldier.currentHealth, 450);
        ASSERT_LE(soldier.currentHealth, 499);
    }
}

// --- Mutation draw ---

TEST(MutationDraw, PicksUniformlyAmongTheMutationsNotHeld)
{
    CharacterStats s;
    // Mutations are the ids 100 to 117, so holding 100 and 105 leaves 16 of the 18 to draw from.
    // Perk 3 is not a mutation and does not reduce the count.
    s.perks = {3, 100, 105};
    ScriptedRandom random;
    random.QueueInts({4});   // free: 101 102 103 104 106 ... -> the fifth is 106
    EXPECT_EQ(s.RandomMutationPerkNotRepeatable(random), 106);
    ASSERT_EQ(random.draws.size(), 1u);
    EXPECT_EQ(random.draws[0].hi, 16);
    EXPECT_EQ(s.perks.size(), 3u);   // not added

    // This adds 100 and 105 a second time; duplicates must not upset the search for the one id
    // still free.
    for (int id = 100; id <= 116; ++id) s.perks.push_back(id);   // only 117 left
    EXPECT_EQ(s.RandomMutationPerkNotRepeatable(random), 117);
}

// With all 18 mutations held there is nothing to index, so -1 is returned and the random source is
// left alone.
TEST(MutationDraw, NoneLeftGivesMinusOneWithoutDrawing)
{
    CharacterStats s;
    for (int id = 100; id <= 117; ++id) s.perks.push_back(id);
    ScriptedRandom random;
    EXPECT_EQ(s.RandomMutationPerkNotRepeatable(random), -1);
    EXPECT_TRUE(random.draws.empty());
}

// --- Equipment questions ---

TEST(EquipmentQuestions, LookAtTheirSlots)
{
    CharacterStats s;
    EXPECT_FALSE(s.HasBinoculars());
    // Item 600 goes into the second accessory slot and 602 into the first, so both slots have to
    // be searched for the two answers to be true.
    s.EquipmentAcessoryItem2 = Item(600);
    s.EquipmentAcessoryItem1 = Item(602);
    s.EquipmentClothItem = Item(403);
    s.EquipmentHelmetItem = Item(505);
    EXPECT_TRUE(s.HasBinoculars());
    EXPECT_TRUE(s.HasNightVisionGoggles());
    EXPECT_FALSE(s.HasMilitaryBoots());
    EXPECT_TRUE(s.HasCopVest());
    EXPECT_FALSE(s.HasLabCoat());
    EXPECT_TRUE(s.HasGasMask());
    EXPECT_FALSE(s.HasMilitaryHelmet());
    s.EquipmentWeaponItem = Item(612);   // boots in the hand are not worn
    EXPECT_FALSE(s.HasMilitaryBoots());
    // The boots replace item 602 in this slot; now that they are worn, the answer changes although
    // the same item was already in the hand.
    s.EquipmentAcessoryItem1 = Item(612);
    EXPECT_TRUE(s.HasMilitaryBoots());

    const std::pair<int, bool (CharacterStats::*)() const> armour[] = {
        {407, &CharacterStats::HasLabCoat},       {408, &CharacterStats::HasBulletProofVest},
        {410, &CharacterStats::HasArmouredCoat},  {412, &CharacterStats::HasMilitaryVest},
    };
    // Each pass replaces the armour of the one before. The cop vest check shows that a question
    // looks for its own item and not just for any armour in the slot.
    for (auto [id, question] : armour) {
        SCOPED_TRACE("armour " + std::to_string(id));
        s.EquipmentClothItem = Item(id);
        // The inner parentheses are required, because a call binds tighter than the member pointer
        // operator.
        EXPECT_TRUE((s.*question)());
        EXPECT_FALSE(s.HasCopVest());
    }
    s.EquipmentHelmetItem = Item(500);
    EXPECT_TRUE(s.HasMilitaryHelmet());
    EXPECT_FALSE(s.HasPoliceEquipmentEquipped());
    EXPECT_FALSE(s.HasMilitaryEquipmentEquipped());
}
