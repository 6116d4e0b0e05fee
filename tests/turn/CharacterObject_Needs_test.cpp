// Survivors' needs: radiation doses with their protections, sickness or mutation above 90,
// hunger and starvation, camp rest, the two mutation perks and the lightning strike.

#include "turn/TurnFixture.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests compare how often each of these numbers was notified with an exact count, so a notice
// sent twice fails just as a missing one does.
constexpr int kHighRadiationNotification = 12;
constexpr int kStarvingNotification = 10;
constexpr int kLowHealthNotification = 11;
constexpr int kDeathNotification = 0;
constexpr int kMutationNotification = 7;

// GoogleTest builds a new object for each TEST_F, so group, the scripted draws and the
// notification counts start afresh per test but not per loop pass. Table tests that count notices
// or script draws therefore create their own TurnFixture inside the loop.
class Needs : public ::testing::Test, public TurnFixture {
protected:
    // Base classes are constructed before members, so AddPlayer can already use the fixture here.
    CharacterObject& group = AddPlayer({0, 0});
    // The reference points into the vector and dies when listOfCharacters is reassigned, so the
    // tests call Member() again after each assignment.
    CharacterStats& Member(int i = 0) { return group.listOfCharacters[static_cast<std::size_t>(i)]; }
};

// A healthy, fed survivor record.
CharacterStats Survivor(int health = 10, int radiation = 0)
{
    // The defaults stay clear of the warnings: hunger 250 is far above the 11 that warns of
    // starving, and health 10 is above the 1 to 3 that warns of low health. Any notice thus comes
    // from what a test changed.
    CharacterStats s;
    s.currentHealth = health;
    s.currentHunger = 250;
    s.currentRadiation = radiation;
    s.perks = {1};   // a profession that protects from nothing
    return s;
}

}  // namespace

TEST_F(Needs, RadiationDoseIsReducedByEachProtection)
{
    struct Case {
        const char* what;
        bool perk0, perk56, gasMask, labCoat;
        int dose, startRadiation, expected;
    };
    // The protections add up: profession 0, perk 56 and the gas mask take 1 each, the lab coat 2,
    // together 5. A dose of 50 becomes 45, and doses of 3 or 4 stop at 0 instead of lowering
    // radiation. The cap applies to the sum: 98 + 4 gives 100.
    const Case cases[] = {
        {"no protection", false, false, false, false, 3, 0, 3},
        {"profession 0", true, false, false, false, 3, 0, 2},
        {"perk 56", false, true, false, false, 3, 0, 2},
        {"gas mask", false, false, true, false, 4, 0, 3},
        {"lab coat", false, false, false, true, 4, 0, 2},
        {"all four stop rain", true, true, true, true, 3, 0, 0},
        {"all four stop a radiation area", true, true, true, true, 4, 0, 0},
        {"all four against lightning", true, true, true, true, 50, 0, 45},
        {"capped at 100", false, false, false, false, 4, 98, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterStats s = Survivor(10, c.startRadiation);
        // Starting from an empty perk list leaves only the protections named by the case.
        s.perks.clear();
        if (c.perk0) s.perks.push_back(0);
        if (c.perk56) s.perks.push_back(56);
        if (c.gasMask) s.EquipmentHelmetItem = Item(505);
        if (c.labCoat) s.EquipmentClothItem = Item(407);
        group.listOfCharacters = {s};
        group.GiveRadiationDamage(c.dose);
        EXPECT_EQ(Member().currentRadiation, c.expected);
    }
}

TEST_F(Needs, RadiationWarnsAboveNinetyAndSoundsOncePerDose)
{
    CharacterStats shielded = Survivor(10, 95);
    shielded.perks = {0, 56};
    shielded.EquipmentClothItem = Item(407);   // protection 4: a dose of 3 is stopped
    // The last record has health 0, to show that the dead are passed over while the living members
    // of the same group take their dose.
    group.listOfCharacters = {Survivor(10, 0), Survivor(10, 0), shielded, Survivor(0, 0)};

    group.GiveRadiationDamage(3);
    EXPECT_EQ(Member(0).currentRadiation, 3);
    EXPECT_EQ(Member(1).currentRadiation, 3);
    EXPECT_EQ(Member(2).currentRadiation, 95);
    EXPECT_EQ(Member(3).currentRadiation, 0) << "a dead member takes no dose";
    // Two members took 3 each, yet the sound played once: it belongs to the group's dose, not to
    // the member.
    EXPECT_EQ(SoundCount(GameSound::radiationEnterSound), 1);
    EXPECT_EQ(Notifications(kHighRadiationNotification), 1) << "above 90 warns even when the dose was stopped";

    group.listOfCharacters = {shielded};
    group.GiveRadiationDamage(3);
    // Sound counts carry over from the first dose, so an unchanged 1 means that the second dose
    // was silent.
    EXPECT_EQ(SoundCount(GameSound::radiationEnterSound), 1) << "nobody took radiation: no sound";
}

TEST_F(Needs, RadiationAboveNinetyBringsSicknessOrOneMutationInTwenty)
{
    struct Case {
        const char* what;
        int radiation, perkCount, roll, difficulty, health;
        bool mutations, perk106;
        int expectedHealth, expectedRadiation;
        bool mutates;
    };
    // Above 90 a turn costs 1 health unless the roll is 0, mutations are on and the member has
    // fewer than 19 perks. A mutation replaces the sickness: health stays at 10 and radiation
    // drops to 0. On difficulty 0 sickness stops at 1 health; on 1 it can kill.
    const Case cases[] = {
        {"90 is still well", 90, 1, 0, 1, 10, true, false, 10, 90, false},
        {"91, roll 1: sick", 91, 1, 1, 1, 10, true, false, 9, 91, false},
        {"91, roll 0: mutates", 91, 1, 0, 1, 10, true, false, 10, 0, true},
        {"95 with perk 106 still clears", 95, 1, 0, 1, 10, true, true, 10, 0, true},
        {"19 perks never mutate", 91, 19, 0, 1, 10, true, false, 9, 91, false},
        {"18 perks still mutate", 91, 18, 0, 1, 10, true, false, 10, 0, true},
        {"mutations off", 91, 1, 0, 1, 10, false, false, 9, 91, false},
        {"easy spares 1 health", 95, 1, 1, 0, 1, true, false, 1, 95, false},
        {"normal kills at 1 health", 95, 1, 1, 1, 1, true, false, 0, 95, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({0, 0});
        CharacterStats s = Survivor(c.health, c.radiation);
        s.perks.clear();
        for (int i = 0; i < c.perkCount; ++i) s.perks.push_back(i);
        // Overwriting the last perk instead of adding one keeps the size at perkCount, which the
        // size check below relies on.
        if (c.perk106) s.perks.back() = 106;
        g.listOfCharacters = {s};
        world.manager.mutations = c.mutations;
        world.manager.gameDifficulty = c.difficulty;
        world.random.QueueInts({c.roll});
        // Clearing the record after the setup leaves in it just the draws made by the turn itself,
        // which the check for an empty record needs.
        world.random.draws.clear();

        g.PassTurnForCharacter(0, false);
        const CharacterStats& m = g.listOfCharacters[0];
        EXPECT_EQ(m.currentHealth, c.expectedHealth);
        EXPECT_EQ(m.currentRadiation, c.expectedRadiation);
        EXPECT_EQ(static_cast<int>(m.perks.size()), c.perkCount + (c.mutates ? 1 : 0));
        if (c.mutates) {
            // Only the mutation roll is scripted, not the choice of the new perk, so the test
            // accepts the whole range from 100 to 117.
            EXPECT_GE(m.perks.back(), 100);
            EXPECT_LE(m.perks.back(), 117);
        }
        EXPECT_EQ(world.Notifications(kMutationNotification), c.mutates ? 1 : 0);
        EXPECT_EQ(world.Notifications(kDeathNotification), c.expectedHealth == 0 ? 1 : 0);
        if (c.radiation <= 90) {
            EXPECT_TRUE(world.random.draws.empty()) << "no roll at 90 or below";
        }
    }
}

TEST_F(Needs, HungerFallsTwoATurnAndStarvationCostsHealth)
{
    struct Case {
        int difficulty, hunger, health;
        int expectedHunger, expectedHealth;
        bool starvingWarning;
    };
    // Hunger is tested before the 2 points are taken: 3 falls to 1 without harm, while 2 falls to
    // 0 and costs 1 health. Hunger never goes below 0.
    const Case cases[] = {
        {1, 250, 10, 248, 10, false},
        {1, 13, 10, 11, 10, true},    // 11 and below warns
        {1, 3, 10, 1, 10, true},      // falls to 1 without starving
        {1, 2, 10, 0, 9, true},       // 2 or less before: starves
        {1, 0, 10, 0, 9, true},
        {1, 0, 1, 0, 0, true},        // dies of hunger
        {2, 1, 5, 0, 4, true},
        {0, 0, 2, 0, 1, true},        // easy starves down to 1 ...
        {0, 0, 1, 0, 1, true},        // ... and never further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " hunger " + std::to_string(c.hunger) +
                     " health " + std::to_string(c.health));
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({0, 0});
        CharacterStats s = Survivor(c.health);
        s.currentHunger = c.hunger;
        g.listOfCharacters = {s};
        world.manager.gameDifficulty = c.difficulty;

        g.IncreaseHungerFromTime(0);
        EXPECT_EQ(g.listOfCharacters[0].currentHunger, c.expectedHunger);
        EXPECT_EQ(g.listOfCharacters[0].currentHealth, c.expectedHealth);
        EXPECT_EQ(world.Notifications(kStarvingNotification), c.starvingWarning ? 1 : 0);
        // A death is reported instead of low health, not as well: falling from 1 to 0 gives the
        // death notice alone. On easy, a member held at 1 is still warned.
        const bool lowHealth = c.expectedHealth >= 1 && c.expectedHealth <= 3;
        EXPECT_EQ(world.Notifications(kLowHealthNotification), lowHealth ? 1 : 0);
        EXPECT_EQ(world.Notifications(kDeathNotification), c.expectedHealth == 0 ? 1 : 0);
    }
}

TEST_F(Needs, AFullStomachLasts124TurnsBeforeStarvationBegins)
{
    manager.gameDifficulty = 1;
    group.listOfCharacters = {Survivor(10)};
    // 250 - 2 * 124 leaves 2. The next turn starts at 2, which already counts as starving, so turn
    // 125 takes the first health point.
    for (int turn = 1; turn <= 124; ++turn) group.PassTurnForCharacter(0, false);
    EXPECT_EQ(Member().currentHunger, 2);
    EXPECT_EQ(Member().currentHealth, 10);
    group.PassTurnForCharacter(0, false);
    EXPECT_EQ(Member().currentHunger, 0);
    EXPECT_EQ(Member().currentHealth, 9);
}

TEST_F(Needs, DeadMembersAreSkippedAndNeverReportedTwice)
{
    CharacterStats dead = Survivor(0, 95);
    dead.currentHunger = 0;
    // This record would trigger each effect if the dead were not skipped: hunger 0 starves,
    // radiation 95 sickens or mutates, and perks 112 and 113 recover on a roll of 0.
    dead.perks = {1, 112, 113};
    group.listOfCharacters = {dead};
    random.QueueInts({0, 0, 0});
    random.draws.clear();

    group.PassTurnForCharacter(0, true);
    group.GetHitByRadiationDMG(Member(), 1);
    group.GetLightningStruke();
    EXPECT_EQ(Member().currentHealth, 0) << "no perk, rest or lightning brings a dead member back";
    EXPECT_EQ(Member().currentHunger, 0);
    EXPECT_EQ(Member().currentRadiation, 95);
    EXPECT_EQ(Member().GetRecoveringLevel(), 12);
    EXPECT_EQ(Notifications(kDeathNotification), 0);
    // No draw at all means that the member is skipped before any roll. Even an unused roll would
    // shift the random sequence for the others.
    EXPECT_TRUE(random.draws.empty());
}

// Hunger must be settled before the perk, and the perk must look at health again afterwards. The
// scripted 0 would otherwise lift the member from 0 back to 1. Radiation is 0, so no sickness roll
// uses up that value.
TEST_F(Needs, AMemberStarvedToDeathThisTurnIsNotHealedByPerk112)
{
    manager.gameDifficulty = 1;
    CharacterStats s = Survivor(1);
    s.currentHunger = 0;
    s.perks = {1, 112};
    group.listOfCharacters = {s};
    random.QueueInts({0});
    group.PassTurnForCharacter(0, false);
    EXPECT_EQ(Member().currentHealth, 0);
    EXPECT_EQ(Notifications(kDeathNotification), 1);
}

TEST_F(Needs, CampRestCountsDownTwelveTurnsThenStartsAgain)
{
    group.listOfCharacters = {Survivor(5)};
    // The second argument stands for resting in a camp with a wood house. The count starts at 12
    // and loses one per such turn, so eleven turns leave 1.
    for (int turn = 1; turn <= 11; ++turn) group.PassTurnForCharacter(0, true);
    EXPECT_EQ(Member().GetRecoveringLevel(), 1);
    group.PassTurnForCharacter(0, true);
    EXPECT_EQ(Member().GetRecoveringLevel(), 12) << "the twelfth turn heals and restarts the count";
    group.PassTurnForCharacter(0, false);
    EXPECT_EQ(Member().GetRecoveringLevel(), 12) << "outside a camp with a wood house nothing counts";
}

TEST_F(Needs, MutationPerksGiveSmallRecoveriesOnOneRollInTwenty)
{
    struct Case {
        const char* what;
        std::vector<int> perks;
        int roll;
        int expectedHealth, expectedRadiation;
    };
    // Radiation 50 is below the sickness limit, so the one scripted value goes to the perk's own
    // roll. Perk 106 cuts the radiation removed by perk 113 from 2 to 1.
    const Case cases[] = {
        {"112, roll 0: +1 health", {1, 112}, 0, 6, 50},
        {"112, roll 3: nothing", {1, 112}, 3, 5, 50},
        {"113, roll 0: -2 radiation", {1, 113}, 0, 5, 48},
        {"113 with 106: -1 radiation", {1, 113, 106}, 0, 5, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({0, 0});
        CharacterStats s = Survivor(5, 50);
        s.perks = c.perks;
        g.listOfCharacters = {s};
        world.random.QueueInts({c.roll});
        g.PassTurnForCharacter(0, false);
        EXPECT_EQ(g.listOfCharacters[0].currentHealth, c.expectedHealth);
        EXPECT_EQ(g.listOfCharacters[0].currentRadiation, c.expectedRadiation);
    }
}

TEST_F(Needs, LightningBurnsByDifficultyButNeverKills)
{
    struct Case {
        int difficulty, health, expectedHealth;
    };
    // The burn is limited so that 1 health remains: 10 on 5 health takes 4, and a member already
    // at 1 loses nothing.
    const Case cases[] = {
        {0, 20, 14}, {1, 20, 12}, {2, 20, 10}, {5, 20, 13},   // 6, 8, 10, and 7 for any other value
        {2, 5, 1},                                            // 10 on 5 health leaves 1
        {1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " health " + std::to_string(c.health));
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({0, 0});
        g.listOfCharacters = {Survivor(c.health, 10)};
        world.manager.gameDifficulty = c.difficulty;
        g.GetLightningStruke();
        EXPECT_EQ(g.listOfCharacters[0].currentHealth, c.expectedHealth);
        // Lightning also gives a dose of 50, and perk 1 protects from nothing: 10 + 50 = 60,
        // whatever the difficulty.
        EXPECT_EQ(g.listOfCharacters[0].currentRadiation, 60);
        EXPECT_EQ(world.Notifications(kDeathNotification), 0);
    }
}

TEST_F(Needs, BadMemberIndicesAreIgnored)
{
    group.listOfCharacters = {Survivor(10)};
    // The capture must exist before the bad calls, since their log lines are counted below.
    ScopedLogCapture log;
    group.IncreaseHungerFromTime(1);
    group.IncreaseHungerFromTime(-1);
    group.PassTurnForCharacter(3, true);
    EXPECT_EQ(Member().currentHunger, 250);
    EXPECT_EQ(Member().GetRecoveringLevel(), 12);
    // One line per bad call. PassTurnForCharacter has to stop at its own index check: handing the
    // index on to IncreaseHungerFromTime would log a second line.
    EXPECT_EQ(log.lines.size(), 3u);
}
