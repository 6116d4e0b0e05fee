// The small rules of the group display: warning colours, formats, cycling, the trap timer,
// the item choice of the throw and place buttons, which action buttons fit a hex, and who
// signals an attack.

#include "interface/HudRules.h"

#include "records/Item.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

TEST(CardWarnings, ThresholdsSitWhereTheCardsTurnRed)
{
    struct Case { int value; bool healthRed, postsLine, radiationRed, hungerRed; };
    // One number is fed to all four rules, so a row reads as four separate answers. Health is red
    // up to 3, but the console line needs 1 to 3, since 0 means dead. Radiation warns from 91,
    // hunger below 12.
    const Case cases[] = {
    //  value  health  line   radiation hunger
        {  0,  true,   false, false,    true  },
        {  1,  true,   true,  false,    true  },
        {  3,  true,   true,  false,    true  },
        {  4,  false,  false, false,    true  },
        { 11,  false,  false, false,    true  },
        { 12,  false,  false, false,    false },
        { 90,  false,  false, false,    false },
        { 91,  false,  false, true,     false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IsHealthWarning(c.value), c.healthRed);
        EXPECT_EQ(PostsLowHealthLine(c.value), c.postsLine);
        EXPECT_EQ(IsRadiationWarning(c.value), c.radiationRed);
        EXPECT_EQ(IsHungerWarning(c.value), c.hungerRed);
    }
}

TEST(CardTexts, NeedsAndSharesReadTheSameInEveryLocale)
{
    EXPECT_EQ(FormatNeed(3, 12), "3 / 12");
    // A locale with a decimal comma must not leak into the share.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The pointer from setlocale may be overwritten by the next call, so the name is copied before
    // the locale changes.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(FormatExploredShare(37.5f), "37.5%");
    EXPECT_EQ(FormatExploredShare(100.0f), "100.0%");
    // One decimal is kept, so 0.04 rounds down to 0.0, just as 100 gains a zero.
    EXPECT_EQ(FormatExploredShare(0.04f), "0.0%");
    // The locale is process-wide and would reach the other tests. The checks above are EXPECTs,
    // which do not leave the function, so this line runs even when one fails.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(CardTexts, EveryJobButNoneHasALabelNamedAfterIt)
{
    using Job = CharacterStats::Job;
    EXPECT_TRUE(JobLabelKey(Job::none).empty());
    EXPECT_EQ(JobLabelKey(Job::exploring), "exploring");
    EXPECT_EQ(JobLabelKey(Job::producing), "producing");
    EXPECT_EQ(JobLabelKey(Job::lumberer), "lumberer");
    EXPECT_EQ(JobLabelKey(Job::repairing), "repairing");
    // Jobs are cast from 1 to 13, so one added with a higher number is covered only after the
    // bound is raised.
    for (int j = 1; j <= 13; ++j) EXPECT_FALSE(JobLabelKey(static_cast<Job>(j)).empty()) << j;
}

TEST(SurvivorCycling, NextAndPreviousWrapWithinTheMembers)
{
    struct Case { int current, n, next, previous; };
    // The last row shows why wrapping is not a plain remainder: stepping back from 5 gives 4, and
    // 4 % 3 would be 1, while the rule asks for the last member, 2.
    const Case cases[] = {
        {-1, 4, 0, 3},   // nobody chosen yet: next is the first, previous the last
        { 0, 4, 1, 3},   // previous on the first member is the fourth
        { 3, 4, 0, 2},   // next on the last member is the first
        { 0, 1, 0, 0},
        { 5, 3, 0, 2},   // members left the group: counted from the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.n));
        EXPECT_EQ(NextSurvivorIndex(c.current, c.n), c.next);
        EXPECT_EQ(PreviousSurvivorIndex(c.current, c.n), c.previous);
    }
}

TEST(BobbyTrapTimer, StepsWrapBetweenOneAndSix)
{
    EXPECT_EQ(DecreasedBobbyTrapTimer(1), 6);
    EXPECT_EQ(DecreasedBobbyTrapTimer(4), 3);
    EXPECT_EQ(IncreasedBobbyTrapTimer(6), 1);
    EXPECT_EQ(IncreasedBobbyTrapTimer(2), 3);
    // 40 is first brought down to 6, the upper end, and the step up from there wraps to 1.
    EXPECT_EQ(IncreasedBobbyTrapTimer(40), 1);   // out of range comes back inside first
}

TEST(ItemChoice, TheButtonsSettleOnAnItemTheGroupHolds)
{
    EXPECT_EQ(NextThrowableKind(0), 1);
    EXPECT_EQ(NextThrowableKind(1), 0);
    EXPECT_EQ(NextPlaceableKind(2), 0);
    // Throwables: grenades, molotovs held.
    EXPECT_EQ(FitThrowableKind(1, {2, 1}), 1);
    EXPECT_EQ(FitThrowableKind(1, {2, 0}), 0);   // only grenades: back to grenades
    EXPECT_EQ(FitThrowableKind(1, {0, 0}), 1);   // nothing held: the choice stays
    // Placeables: mines, booby traps, jerry cans; the search goes on in the cycle.
    struct Case { int chosen; std::array<int, 3> held; int fitted; };
    // The counts are indexed by kind. A chosen kind that is held stays; otherwise the search steps
    // forward and wraps. With 2 chosen and {0, 1, 0} held it tries 2, then 0, then 1 and settles
    // there. With nothing held the choice does not change.
    const Case cases[] = {
        {0, {1, 1, 1}, 0},
        {0, {0, 0, 2}, 2},   // after a mine: trap, then jerry can
        {1, {3, 0, 2}, 2},   // after a trap: jerry can before mine
        {2, {3, 1, 0}, 0},   // after a jerry can: mine before trap
        {2, {0, 1, 0}, 1},
        {1, {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(FitPlaceableKind(c.chosen, c.held), c.fitted);
    }
}

namespace {

// A baseline in which just these two facts are set; the cases built on it add what makes their hex
// different, and the unset facts keep their defaults.
GroupHexFacts PlainGround()
{
    GroupHexFacts f;
    f.cellKnown = true;
    f.normalGround = true;
    return f;
}

}  // namespace

TEST(ActionButtons, TheButtonsThatFitEachHex)
{
    // The expected fit starts with no buttons and each case turns on the ones it wants, so a
    // button that should not show is checked as well.
    struct Case { const char* what; GroupHexFacts hex; StoryFacts story; ActionButtonsFit fit; };
    std::vector<Case> cases;
    {
        Case c{"plain ground inside the map", PlainGround(), {}, {}};
        c.fit.build = true;
        cases.push_back(c);
    }
    {
        Case c{"plain ground on the border", PlainGround(), {}, {}};
        c.hex.borderCell = true;
        cases.push_back(c);
    }
    {
        // Forest starts from empty facts, not PlainGround, because the cell is forest instead of
        // normal ground.
        Case c{"forest", {}, {}, {}};
        c.hex.cellKnown = true;
        c.hex.forest = true;
        c.fit.collectWood = true;
        cases.push_back(c);
    }
    {
        // The ground is still normal, but a location on the cell rules out building. At stage 7
        // the city also offers its rocket part search.
        Case c{"a city, its parts searched", PlainGround(), {}, {}};
        c.hex.cellHasLocation = true;
        c.hex.inLootableLocation = true;
        c.hex.inCity = true;
        c.story.currentStoryStage = 7;
        c.fit.explore = true;
        c.fit.searchRocketLifeSupport = true;
        cases.push_back(c);
    }
    {
        // Same stage as the city, but the part is already held, so its search button goes and
        // exploring stays.
        Case c{"a research station whose part was found", PlainGround(), {}, {}};
        c.hex.cellHasLocation = true;
        c.hex.inLootableLocation = true;
        c.hex.inResearchStation = true;
        c.story.currentStoryStage = 7;
        c.story.hasComputerStabilizer = true;
        c.fit.explore = true;
        cases.push_back(c);
    }
    {
        Case c{"the launch site at the last stage", PlainGround(), {}, {}};
        c.hex.cellHasLocation = true;
        c.hex.inLaunchSite = true;
        c.story.currentStoryStage = 15;
        c.fit.launchRocket = true;
        cases.push_back(c);
    }
    {
        Case c{"the player's camp", PlainGround(), {}, {}};
        c.hex.cellHasLocation = true;
        c.hex.inPlayerEncampment = true;
        c.fit.manageCamp = true;
        cases.push_back(c);
    }
    {
        Case c{"on foot beside a car, carrying a grenade and a mine", PlainGround(), {}, {}};
        c.hex.borderCell = true;
        c.hex.carHere = true;
        c.hex.hasThrowableItem = true;
        c.hex.hasPlaceableItem = true;
        c.fit.pushCar = c.fit.enterCar = c.fit.throwItems = c.fit.place = true;
        cases.push_back(c);
    }
    {
        Case c{"beside a wreck", PlainGround(), {}, {}};
        c.hex.borderCell = true;
        c.hex.carHere = true;
        c.hex.carHereIsWreck = true;
        c.fit.pushCar = true;
        cases.push_back(c);
    }
    {
        // Not on the border this time, yet no build button is expected, since the group sits in a
        // car.
        Case c{"in a car with a firearm, alone on the hex", PlainGround(), {}, {}};
        c.hex.insideCar = true;
        c.hex.carHere = true;
        c.hex.firearmReady = true;
        c.fit.inCarSection = c.fit.shootDriveBy = c.fit.exitCar = true;
        cases.push_back(c);
    }
    {
        // With a second car on the hex the exit button is withheld, and without a firearm there is
        // no drive-by.
        Case c{"in a car where two cars stand, no firearm", PlainGround(), {}, {}};
        c.hex.insideCar = true;
        c.hex.carHere = true;
        c.hex.moreThanOneCarHere = true;
        c.fit.inCarSection = true;
        cases.push_back(c);
    }
    {
        // Exploring is left to groups on foot, so a lootable city adds no button here.
        Case c{"in a city in a car", PlainGround(), {}, {}};
        c.hex.insideCar = true;
        c.hex.carHere = true;
        c.hex.cellHasLocation = true;
        c.hex.inLootableLocation = true;
        c.fit.inCarSection = c.fit.exitCar = true;
        cases.push_back(c);
    }
    {
        Case c{"dogs only, with a car, items and a firearm", PlainGround(), {}, {}};
        c.hex.onlyDogs = true;
        c.hex.borderCell = true;
        c.hex.carHere = true;
        c.hex.hasThrowableItem = c.hex.hasPlaceableItem = c.hex.firearmReady = true;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ActionButtonsFit fit = FitActionButtons(c.hex, c.story);
        EXPECT_EQ(fit.build, c.fit.build);
        EXPECT_EQ(fit.collectWood, c.fit.collectWood);
        EXPECT_EQ(fit.explore, c.fit.explore);
        EXPECT_EQ(fit.manageCamp, c.fit.manageCamp);
        EXPECT_EQ(fit.pushCar, c.fit.pushCar);
        EXPECT_EQ(fit.enterCar, c.fit.enterCar);
        EXPECT_EQ(fit.exitCar, c.fit.exitCar);
        EXPECT_EQ(fit.inCarSection, c.fit.inCarSection);
        EXPECT_EQ(fit.shootDriveBy, c.fit.shootDriveBy);
        EXPECT_EQ(fit.throwItems, c.fit.throwItems);
        EXPECT_EQ(fit.place, c.fit.place);
        EXPECT_EQ(fit.searchComputerStabilizer, c.fit.searchComputerStabilizer);
        EXPECT_EQ(fit.searchRocketLifeSupport, c.fit.searchRocketLifeSupport);
        EXPECT_EQ(fit.launchRocket, c.fit.launchRocket);
        // The checks above name the button that differs; this one compares the whole fit and so
        // also covers the ignition codes, guidance board and propellant searches, which have no
        // line of their own.
        EXPECT_EQ(fit, c.fit);
    }
}

TEST(ActionButtons, StoryButtonsShowOnlyAtTheirStage)
{
    GroupHexFacts hex = PlainGround();
    hex.cellHasLocation = hex.inMilitaryBase = hex.inNuclearPlant = hex.inIndustrialComplex = true;
    hex.inLaunchSite = true;   // not a real cell, but every kind at once shows the stages
    // The stages sit on both sides of the two that matter: 6 and 8 around 7, and 14 just before
    // 15.
    for (int stage : {0, 6, 7, 8, 14, 15}) {
        SCOPED_TRACE(stage);
        StoryFacts story;
        story.currentStoryStage = stage;
        const ActionButtonsFit fit = FitActionButtons(hex, story);
        EXPECT_EQ(fit.searchIgnitionCodes, stage == 7);
        EXPECT_EQ(fit.searchRocketGuidanceBoard, stage == 7);
        EXPECT_EQ(fit.searchPropellant, stage == 7);
        EXPECT_EQ(fit.launchRocket, stage == 15);
    }
}

TEST(AttackSignals, AdjacentEnemiesAnyWeaponFartherOnlyFirearmsThatReach)
{
    CharacterStats handgun;
    // Ranges are fixed by hand so the results follow from the numbers below: 2 reaches two steps
    // but not three, and 1 does not reach two.
    handgun.EquipmentWeaponItem = Item(200);
    handgun.EquipmentWeaponItem->range = 2;
    CharacterStats shotgun;
    shotgun.EquipmentWeaponItem = Item(206);
    shotgun.EquipmentWeaponItem->range = 1;
    CharacterStats knife;
    knife.EquipmentWeaponItem = Item(301);
    CharacterStats unarmed;
    for (const CharacterStats* m : {&handgun, &shotgun, &knife, &unarmed}) EXPECT_TRUE(SignalsAttack(*m, true, 1));
    EXPECT_TRUE(SignalsAttack(handgun, false, 2));
    EXPECT_FALSE(SignalsAttack(handgun, false, 3));
    EXPECT_FALSE(SignalsAttack(shotgun, false, 2));
    // Neither a knife nor bare hands count as a firearm, so two steps are already too far.
    EXPECT_FALSE(SignalsAttack(knife, false, 2));
    EXPECT_FALSE(SignalsAttack(unarmed, false, 2));
}
