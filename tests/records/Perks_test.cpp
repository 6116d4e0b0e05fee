/*
 * Checks the perk rules that work on a CharacterStats: ids map to a family, text keys and a
 * prerequisite, level points buy tree perks or stat raises, and high radiation can end in a
 * mutation. The shared state is `perks` and `unspendedLevelPoint`. Button states follow from the
 * perks held, and an accepted perk changes both fields, which hides its button and may open
 * another. The length of `perks` also limits what can still be gained. Mutation rolls use scripted
 * draws, so each outcome is fixed.
 */
#include "records/CharacterStats.h"
#include "records/PerkRules.h"
#include "records/Perks.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The perks are stored as given, without any rule applied, so a test can start from states that
// play would reach only slowly. All base stats are 3, far enough below the limit of 10 not to
// interfere.
CharacterStats WithPerks(std::vector<int> perks, int levelPoints = 1)
{
    CharacterStats s;
    s.BaseStrength = s.BaseSpeed = s.BaseFocus = s.BaseEndurance = s.BaseIntelligence = 3;
    s.perks = std::move(perks);
    s.unspendedLevelPoint = levelPoints;
    return s;
}
}

TEST(PerkCatalogue, KeysFamiliesAndLocks)
{
    // `needs` is the id of the prerequisite perk, or -1 for none.
    struct Case { int id; PerkFamily family; const char* name; const char* desc; int needs; };
    // The rows pin three id ranges, 0-17, 50-67 and 100-117, with unknown ids right beside them.
    // Text numbers do not simply follow the ids: 50 to 60 use id - 49 (60 is "perk11"), 61 is
    // "perk18", and 62 to 67 use id - 50 (67 is "perk17"). A single formula for the family would
    // show wrong texts.
    const Case cases[] = {
        {  0, PerkFamily::profession, "profession0",    "professionDesc0",    -1},
        {  8, PerkFamily::profession, "profession8",    "professionDesc8",    -1},
        { 17, PerkFamily::profession, "profession17",   "professionDesc17",   -1},
        { 50, PerkFamily::levelUp,    "perk1",          "perkDesc1",          -1},
        { 51, PerkFamily::levelUp,    "perk2",          "perkDesc2",          50},
        { 52, PerkFamily::levelUp,    "perk3",          "perkDesc3",          51},
        { 53, PerkFamily::levelUp,    "perk4",          "perkDesc4",          -1},
        { 54, PerkFamily::levelUp,    "perk5",          "perkDesc5",          53},
        { 55, PerkFamily::levelUp,    "perk6",          "perkDesc6",          54},
        { 56, PerkFamily::levelUp,    "perk7",          "perkDesc7",          -1},
        { 57, PerkFamily::levelUp,    "perk8",          "perkDesc8",          -1},
        { 58, PerkFamily::levelUp,    "perk9",          "perkDesc9",          -1},
        { 59, PerkFamily::levelUp,    "perk10",         "perkDesc10",         -1},
        { 60, PerkFamily::levelUp,    "perk11",         "perkDesc11",         -1},
        { 61, PerkFamily::levelUp,    "perk18",         "perkDesc18",         -1},
        { 62, PerkFamily::levelUp,    "perk12",         "perkDesc12",         -1},
        { 63, PerkFamily::levelUp,    "perk13",         "perkDesc13",         62},
        { 64, PerkFamily::levelUp,    "perk14",         "perkDesc14",         -1},
        { 65, PerkFamily::levelUp,    "perk15",         "perkDesc15",         64},
        { 66, PerkFamily::levelUp,    "perk16",         "perkDesc16",         -1},
        { 67, PerkFamily::levelUp,    "perk17",         "perkDesc17",         66},
        {100, PerkFamily::mutation,   "mutationPerk1",  "mutationPerkDesc1",  -1},
        {114, PerkFamily::mutation,   "mutationPerk15", "mutationPerkDesc15", -1},
        {117, PerkFamily::mutation,   "mutationPerk18", "mutationPerkDesc18", -1},
        { -1, PerkFamily::none,       "",               "",                   -1},
        { 18, PerkFamily::none,       "",               "",                   -1},
        { 49, PerkFamily::none,       "",               "",                   -1},
        { 68, PerkFamily::none,       "",               "",                   -1},
        { 99, PerkFamily::none,       "",               "",                   -1},
        {118, PerkFamily::none,       "",               "",                   -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("perk " + std::to_string(c.id));
        EXPECT_EQ(GetPerkFamily(c.id), c.family);
        EXPECT_EQ(PerkNameKey(c.id), c.name);
        EXPECT_EQ(PerkDescKey(c.id), c.desc);
        EXPECT_EQ(LevelUpPerkPrerequisite(c.id), c.needs);
    }
}

TEST(PerkTree, LockedUntilThePrerequisiteThenHiddenOnceTaken)
{
    // Two points pay for exactly 50 and 51, so the last attempt below is refused for lack of
    // points, although its prerequisite 51 is held by then.
    CharacterStats s = WithPerks({4}, 2);
    EXPECT_EQ(GetPerkButtonState(s, 51), PerkButtonState::locked);
    EXPECT_FALSE(AcceptLevelUpPerk(s, 51));   // a locked button cannot be pressed
    // A refused perk must leave both the list and the points untouched.
    EXPECT_EQ(s.perks, (std::vector<int>{4}));
    EXPECT_EQ(s.unspendedLevelPoint, 2);

    // ASSERT stops the test here, since each later check builds on this purchase.
    ASSERT_TRUE(AcceptLevelUpPerk(s, 50));
    EXPECT_EQ(GetPerkButtonState(s, 50), PerkButtonState::hidden);
    EXPECT_EQ(GetPerkButtonState(s, 51), PerkButtonState::open);
    ASSERT_TRUE(AcceptLevelUpPerk(s, 51));
    EXPECT_EQ(GetPerkButtonState(s, 51), PerkButtonState::hidden);
    // New perks go to the end, so the list keeps the order in which they were gained.
    EXPECT_EQ(s.perks, (std::vector<int>{4, 50, 51}));
    EXPECT_EQ(s.unspendedLevelPoint, 0);
    EXPECT_FALSE(AcceptLevelUpPerk(s, 52));   // no point left
}

TEST(PerkTree, ShowsEveryButtonByItsLock)
{
    using S = PerkButtonState;
    // 53 and 62 are held without anything else from the tree. The profession 2 and the mutation
    // 104 must not affect any button.
    const CharacterStats s = WithPerks({2, 53, 62, 104});
    // Slot i stands for perk 50 + i, so the fourth entry is 53. Each held perk hides its own
    // button and opens the one that needs it.
    const std::array<S, 18> expected = {
        S::open,   S::locked, S::locked,   // 50, 51 needs 50, 52 needs 51
        S::hidden, S::open,   S::locked,   // 53 held, 54 needs 53, 55 needs 54
        S::open,   S::open,   S::open,   S::open, S::open, S::open,   // 56-61
        S::hidden, S::open,                // 62 held, 63 needs 62
        S::open,   S::locked,              // 64, 65 needs 64
        S::open,   S::locked,              // 66, 67 needs 66
    };
    EXPECT_EQ(GetPerkButtonStates(s), expected);
    EXPECT_EQ(GetPerkButtonState(s, 3), PerkButtonState::hidden);   // not a tree perk
    CharacterStats other = WithPerks({2});
    // A point is available, so the refusal comes from 104 being a mutation, which cannot be
    // bought.
    EXPECT_FALSE(AcceptLevelUpPerk(other, 104));
}

TEST(PerkTree, OfferedUpToSeventeenPerksThenOnlyStatRaises)
{
    // Every entry counts towards the limit, not just tree perks: 1 profession, 15 level-up perks
    // and 1 mutation make 17, the last length at which a choice is offered.
    std::vector<int> perks = {5};
    for (int id = 50; id <= 64; ++id) perks.push_back(id);   // 15 level-up perks
    perks.push_back(110);
    CharacterStats s = WithPerks(perks, 2);
    ASSERT_EQ(s.perks.size(), 17u);
    EXPECT_TRUE(IsPerkChoiceOffered(s));
    // 66 has no prerequisite, so this purchase depends only on the length and the points. It
    // leaves 18 perks and 1 point.
    ASSERT_TRUE(AcceptLevelUpPerk(s, 66));
    EXPECT_EQ(s.perks.size(), 18u);
    EXPECT_FALSE(IsPerkChoiceOffered(s));
    // The prerequisite 64 is held and a point is left, so only the limit can refuse 65.
    EXPECT_FALSE(AcceptLevelUpPerk(s, 65));
    // The remaining point is not lost: stat raises ignore the number of perks.
    EXPECT_TRUE(IsStatRaiseOffered(s, BaseStat::strength));
    EXPECT_TRUE(RaiseStatWithLevelPoint(s, BaseStat::strength));
    EXPECT_EQ(s.BaseStrength, 4);
    EXPECT_EQ(s.unspendedLevelPoint, 0);
    EXPECT_FALSE(IsPerkChoiceOffered(WithPerks({1}, 0)));
}

TEST(StatRaise, OfferedBelowTenAndNeverFocusOrIntelligenceOfADog)
{
    struct Case { int base; bool dog; int points; BaseStat stat; bool offered; };
    // A base of 9 can still be raised and 10 cannot. The dog rows use base 3 with a point
    // available, so only the dog rule can refuse them, and the last row shows the same stat
    // allowed without it.
    const Case cases[] = {
        {9,  false, 1, BaseStat::strength,     true},
        {10, false, 1, BaseStat::strength,     false},
        {9,  false, 0, BaseStat::speed,        false},
        {3,  true,  1, BaseStat::focus,        false},
        {3,  true,  1, BaseStat::intelligence, false},
        {3,  true,  1, BaseStat::endurance,    true},
        {3,  false, 1, BaseStat::intelligence, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(StatNameKey(c.stat)) + " base " + std::to_string(c.base));
        CharacterStats s = WithPerks({1}, c.points);
        s.BaseStrength = s.BaseSpeed = s.BaseFocus = s.BaseEndurance = s.BaseIntelligence = c.base;
        s.isDog = c.dog;
        // The offer is read before the raise, because a raise from 9 to 10 would itself end the
        // offer.
        EXPECT_EQ(IsStatRaiseOffered(s, c.stat), c.offered);
        EXPECT_EQ(RaiseStatWithLevelPoint(s, c.stat), c.offered);
        // A refused raise costs no point.
        EXPECT_EQ(s.unspendedLevelPoint, c.offered ? c.points - 1 : c.points);
    }
}

TEST(MutationGain, OneInTwentyAboveNinetyRadiation)
{
    struct Case {
        const char* what;
        int radiation;
        int perkCount;   // profession + filler level-up perks
        bool option;
        std::vector<int> script;
        MutationOutcome outcome;
        std::size_t draws;
    };
    // The first draw decides hit (0) or miss, the second picks the mutation, so `draws` shows how
    // far the roll got. At 90 nothing is drawn. With the option off or 19 perks held the first
    // draw still happens, and a hit then counts as sickness.
    const Case cases[] = {
        {"at 90 nothing happens",         90, 1, true,  {0, 0},  MutationOutcome::notSick,  0},
        {"a miss is sickness",            91, 1, true,  {1},     MutationOutcome::sickness, 1},
        {"a hit mutates",                 95, 1, true,  {0, 0},  MutationOutcome::mutated,  2},
        {"option off is sickness",        95, 1, false, {0},     MutationOutcome::sickness, 1},
        {"18 perks may still mutate",     95, 18, true, {0, 0},  MutationOutcome::mutated,  2},
        {"19 perks never mutate",         95, 19, true, {0},     MutationOutcome::sickness, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> perks = {3};
        // Fills up from id 50 behind the profession. A count of 19 ends exactly at 67, the last
        // level-up id, so a larger count would leave the family.
        for (int id = 50; static_cast<int>(perks.size()) < c.perkCount; ++id) perks.push_back(id);
        CharacterStats s = WithPerks(perks, 0);
        s.currentRadiation = c.radiation;
        ScriptedRandom random;
        for (int v : c.script) random.QueueInts({v});
        const MutationGain gain = RollMutationGain(s, c.option, random);
        EXPECT_EQ(gain.outcome, c.outcome);
        EXPECT_EQ(random.draws.size(), c.draws);
        // No draw is recorded in the case at 90, so index 0 exists only when a draw is expected.
        if (c.draws > 0) {
            EXPECT_EQ(random.draws[0].hi, 20);
        }
        if (c.outcome == MutationOutcome::mutated) {
            EXPECT_EQ(gain.perkId, 100);   // first free mutation
            EXPECT_EQ(s.perks.back(), 100);
            EXPECT_EQ(s.perks.size(), perks.size() + 1);
            EXPECT_EQ(s.currentRadiation, 0);
        } else {
            // Without a mutation the roll leaves perks and radiation as they were and reports the
            // result through the outcome alone.
            EXPECT_EQ(gain.perkId, -1);
            EXPECT_EQ(s.perks, perks);
            EXPECT_EQ(s.currentRadiation, c.radiation);
        }
    }
}

TEST(MutationGain, ClearsRadiationEvenWithHalvedRemoval)
{
    // Holding 106 takes it out of the pool, so index 6 lands on 107. Counting held mutations as
    // well would give 106 a second time.
    CharacterStats s = WithPerks({3, 106}, 0);
    s.currentRadiation = 100;
    ScriptedRandom random;
    random.QueueInts({0, 6});   // hit; free mutations 100 101 102 103 104 105 107 ...: index 6
    const MutationGain gain = RollMutationGain(s, true, random);
    EXPECT_EQ(gain.outcome, MutationOutcome::mutated);
    EXPECT_EQ(gain.perkId, 107);
    // The drop has to be complete: halving the removal would leave 50 of the 100.
    EXPECT_EQ(s.currentRadiation, 0);
}

TEST(MutationGain, EveryMutationHeldIsSicknessNotAHang)
{
    std::vector<int> perks;
    for (int id = 100; id <= 117; ++id) perks.push_back(id);   // 18 ids, all mutations
    CharacterStats s = WithPerks(perks, 0);
    // 99 is above the threshold and 18 perks may still mutate, as the table above shows, so only
    // the empty pool can turn this hit into sickness.
    s.currentRadiation = 99;
    ScriptedRandom random;
    random.QueueInts({0});
    const MutationGain gain = RollMutationGain(s, true, random);
    EXPECT_EQ(gain.outcome, MutationOutcome::sickness);
    EXPECT_EQ(s.perks.size(), 18u);
    EXPECT_EQ(s.currentRadiation, 99);
}
