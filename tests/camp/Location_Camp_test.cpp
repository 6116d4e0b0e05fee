// The encampment's own rules: power and the backup generator, the walls' damage by
// difficulty and its split, the defence sum and badge, the drawing, the brute's impact,
// lightning, the comm tower's story step and the raid marks.

#include "CampFixture.h"

#include "camp/CampPanelState.h"
#include "turn/DayNightCycle.h"

namespace {

// Plain int indices instead of kinds, because the condition array and the getters are addressed by
// int.
constexpr int kSolar = Building(BuildingKind::solarpanel);
constexpr int kGenerator = Building(BuildingKind::fuelGenerator);
constexpr int kWood = Building(BuildingKind::woodwall);
constexpr int kSpiked = Building(BuildingKind::spikedwall);
constexpr int kWire = Building(BuildingKind::wirefence);
constexpr int kElectric = Building(BuildingKind::electricfence);

// Writes the array entry directly and triggers nothing else. Use it after Build, which puts a
// building at its full condition and would undo an earlier value.
void SetCondition(Location& camp, int b, int value) { camp.buildingCurrentCondition[b] = value; }

// Searches upwards from turn 1 for the first turn of the wanted kind, so the tests need not fix
// the length of day and night. It ends only if such a turn exists.
int FirstTurnThatIs(bool night)
{
    int turn = 1;
    while (IsNightTurn(turn) != night) ++turn;
    return turn;
}

}  // namespace

// Either source is enough for power. The panel needs daylight, no ash fog and at least half of its
// 200; the generator needs to be switched on and to have a condition of at least 50, and it does
// not depend on the time of day.
TEST(CampPower, SolarPanelByDayAndGeneratorInCondition)
{
    struct Case {
        const char* name;
        int solarCondition;      // -1: no panel
        bool night;
        int ashFogTurns;
        int generatorCondition;  // -1: no generator
        bool generatorOn;
        bool expected;
    };
    // The pairs 99 and 100, and 49 and 50, sit on both sides of the limits, which are inclusive.
    // The last row has a panel in full condition that night puts out of use, so its power can come
    // from the generator alone.
    const Case cases[] = {
        {"nothing built", -1, false, 0, -1, false, false},
        {"panel at 99 of 200", 99, false, 0, -1, false, false},
        {"panel at 100 of 200", 100, false, 0, -1, false, true},
        {"panel at night", 200, true, 0, -1, false, false},
        {"panel in ash fog", 200, false, 3, -1, false, false},
        {"generator off", -1, false, 0, 100, false, false},
        {"running generator at 49", -1, false, 0, 49, true, false},
        {"running generator at 50", -1, false, 0, 50, true, true},
        {"night, the generator carries it", 200, true, 0, 100, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CampWorld w;
        // The cycle has to be on for the turn counter to decide between day and night. The
        // assertion below stops the case if the setup did not give the wanted time, as its result
        // would then mean nothing.
        w.manager.dayNightCycle = true;
        w.generator.turnCounter = FirstTurnThatIs(c.night);
        ASSERT_EQ(w.manager.IsNightTime(), c.night);
        w.generator.turnsDurationFogOfAsh = c.ashFogTurns;
        // A condition of -1 skips the building altogether, which is a different case from a
        // building at condition 0.
        if (c.solarCondition >= 0) {
            w.Build(BuildingKind::solarpanel);
            SetCondition(*w.camp, kSolar, c.solarCondition);
        }
        if (c.generatorCondition >= 0) {
            w.Build(BuildingKind::fuelGenerator);
            SetCondition(*w.camp, kGenerator, c.generatorCondition);
        }
        w.camp->SetGeneratorOn(c.generatorOn);
        EXPECT_EQ(w.camp->HasElectricity(), c.expected);
    }
}

// With no solar panel the generator is the sole source. Using up the last unit also flips the
// switch, so power ends in that same call and not one turn later with an empty generator still
// marked as on.
TEST(CampPower, TheLastFuelUnitStopsTheGenerator)
{
    CampWorld w;
    w.Build(BuildingKind::fuelGenerator);
    w.camp->SetGeneratorOn(true);
    w.camp->SetGeneratorFuel(1);
    EXPECT_TRUE(w.camp->HasElectricity());
    w.camp->ConsumeGeneratorFuelIfOn();
    EXPECT_EQ(w.camp->GetCurrentGeneratorFuel(), 0);
    EXPECT_FALSE(w.camp->GetIsGeneratorOn());
    EXPECT_FALSE(w.camp->HasElectricity());
}

TEST(CampPower, BackupGeneratorFollowsTheSolarPanel)
{
    struct Case {
        const char* name;
        bool backup, solarWorks, on;
        int fuel;
        bool expectOn;
        bool expectLine;
    };
    // In backup mode the switch follows the panel: off while the panel works, on when it fails and
    // there is fuel, where one unit is enough. With no fuel the generator stays off and the player
    // is told so. Outside backup mode the switch stays as the player left it, even if that means
    // no power or running beside a working panel.
    const Case cases[] = {
        {"panel works: generator off", true, true, true, 50, false, false},
        {"panel down with fuel: generator on", true, false, false, 1, true, false},
        {"panel down, dry and off: the line", true, false, false, 0, false, true},
        {"not backup: nothing changes", false, false, false, 50, false, false},
        {"not backup, running: keeps running", false, true, true, 50, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CampWorld w;
        w.Build(BuildingKind::fuelGenerator);
        // A missing panel stands for one that is down; a newly built one is at full condition and
        // counts as working.
        if (c.solarWorks) w.Build(BuildingKind::solarpanel);
        w.camp->SetGeneratorWorkAsBackup(c.backup);
        w.camp->SetGeneratorOn(c.on);
        w.camp->SetGeneratorFuel(c.fuel);
        w.camp->RefreshElectricityStatus();
        EXPECT_EQ(w.camp->GetIsGeneratorOn(), c.expectOn);
        EXPECT_EQ(w.ConsoleHas("requiresFuelToRun"), c.expectLine);
    }
}

TEST(CampPower, BackupSwitchingMovesTheKnobOnlyForTheBoundCamp)
{
    CampWorld w;
    w.Build(BuildingKind::fuelGenerator);
    w.camp->SetGeneratorWorkAsBackup(true);
    w.camp->SetGeneratorFuel(10);
    // The knob starts at the off position, so a move made by the refresh is visible and a missing
    // one is too.
    w.manager.campManager.generatorPanel.onKnobX = GameManager::kKnobOffX;
    w.camp->RefreshElectricityStatus();   // not bound: the knob stays
    EXPECT_EQ(w.manager.campManager.generatorPanel.onKnobX, GameManager::kKnobOffX);
    // This pointer is what binds the panel to the camp. The first refresh has already switched the
    // generator on, so the second one must set the knob from the current state, not just at the
    // moment of switching.
    w.manager.auxCurrentLocation = w.camp;
    w.camp->RefreshElectricityStatus();
    EXPECT_EQ(w.manager.campManager.generatorPanel.onKnobX, GameManager::kKnobOnX);
}

TEST(CampDefence, StrengthByDifficulty)
{
    struct Case {
        int strength, difficulty, damage;
    };
    // Fractions are dropped and the result is then held at 3 or more. On easy 7 / 2 = 3.5 gives 3,
    // and 3 / 2 would give 1 but becomes 3. On normal 10 / 1.5 = 6.67 gives 6, 83 / 1.5 = 55.33
    // gives 55, and 4 / 1.5 = 2.67 drops to 2 and is raised to 3.
    const Case cases[] = {
        {7, 0, 3}, {10, 0, 5}, {2, 0, 3}, {3, 0, 3},    // easy halves from 3
        {10, 1, 6}, {3, 1, 3}, {4, 1, 3}, {83, 1, 55},  // normal divides by 1.5 from 4
        {2, 2, 3}, {10, 2, 10}, {83, 2, 83},            // hard keeps it, at least 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strength) + " at " + std::to_string(c.difficulty));
        EXPECT_EQ(WallDamageForDifficulty(c.strength, c.difficulty), c.damage);
    }
}

TEST(CampDefence, DamageIsSplitOverTheStandingWallsAndAWallCanGoBelowZero)
{
    CampWorld w;
    // Difficulty 2 keeps the strength as it is, so the 10 passed in below is the damage that gets
    // split.
    w.manager.gameDifficulty = 2;
    for (BuildingKind k : {BuildingKind::woodwall, BuildingKind::spikedwall, BuildingKind::wirefence, BuildingKind::electricfence})
        w.Build(k);
    // Less than the share of 3 this wall will take, so that it ends below zero: 2 - 3 = -1. The
    // wall damage is not stopped at 0, unlike the brute's impact on buildings.
    SetCondition(*w.camp, kWood, 2);
    w.camp->DamageDefences(10);   // D = 10 over three walls: 3 each
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWood), -1);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kSpiked), 97);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWire), 347);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kElectric), 147);   // a share, not counted as a wall
    // The broken wall pulls the sum down by 1: -1 + 97 + 347.
    EXPECT_EQ(w.camp->GetDefensePoints(), 443);
    // The wooden wall is drawn in two halves, the part and its first child, and both must change
    // to the broken picture. DamageDefences does this itself, with no separate refresh.
    EXPECT_EQ(w.camp->campObject.parts[1].sprite, CampWorld::kWallBroken);
    EXPECT_EQ(w.camp->campObject.firstChild[1].sprite, CampWorld::kWallHalfBroken);

    // The broken wall is skipped from now on: two walls share the next hit.
    w.camp->DamageDefences(10);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWood), -1);
    // 10 over the two walls still standing is 5 each: 97 - 5 = 92.
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kSpiked), 92);
}

TEST(CampDefence, WithAllWallsDownTheElectricFenceTakesTheWholeHit)
{
    CampWorld w;
    w.manager.gameDifficulty = 2;
    for (BuildingKind k : {BuildingKind::woodwall, BuildingKind::wirefence, BuildingKind::electricfence}) w.Build(k);
    // One wall at exactly 0 and one below it: both count as down, take no share and keep their
    // values.
    SetCondition(*w.camp, kWood, 0);
    SetCondition(*w.camp, kWire, -4);
    w.camp->DamageDefences(10);
    // With no wall to share the hit, the fence takes all 10 of it: 150 - 10 = 140.
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kElectric), 140);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWood), 0);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWire), -4);
    EXPECT_EQ(w.camp->GetDefensePoints(), 0);   // a negative sum counts 0
    // The badge depends on a wall having been built, not on its condition, so it stays visible and
    // reads 0.
    EXPECT_TRUE(w.camp->InfoDefenseBar.visible);
    EXPECT_EQ(w.camp->InfoDefenseText.text, "0");
}

TEST(CampDefence, BadgeShowsOnlyWithAWallAndCampWithoutBuildingsIsBare)
{
    CampWorld w;
    w.camp->RefreshEncampmentBuildings();
    EXPECT_EQ(w.camp->GetLineOfSightBonus(), 0);
    EXPECT_EQ(w.camp->GetDefensePoints(), 0);
    EXPECT_FALSE(w.camp->InfoDefenseBar.visible);
    EXPECT_FALSE(w.camp->InfoDefenseText.active);
    EXPECT_FALSE(w.camp->HasElectricity());
    w.Build(BuildingKind::spikedwall);
    w.camp->RefreshEncampmentBuildings();
    EXPECT_TRUE(w.camp->InfoDefenseBar.visible);
    EXPECT_TRUE(w.camp->InfoDefenseIcon.visible);
    EXPECT_EQ(w.camp->InfoDefenseText.text, "100");
}

TEST(CampDrawing, BuiltBuildingsShowTheirPartsAndHousesReplaceTheTents)
{
    CampWorld w;
    // A reference, so the checks after the refresh see the new drawing without fetching it again.
    const Location::CampDrawing& d = w.camp->campObject;
    EXPECT_EQ(d.parts[0].sprite, CampWorld::kTents);
    for (int p = 1; p < 8; ++p) EXPECT_FALSE(d.parts[p].visible) << p;
    // All buildings are marked first and drawn by a single refresh, which has to turn part 0 from
    // tents into houses and show the seven parts hidden until now.
    for (int b = 0; b < kBuildingKindCount; ++b) w.camp->SetHasThisBuilding(b, true);
    w.camp->RefreshEncampmentBuildings();
    EXPECT_EQ(d.parts[0].sprite, CampWorld::kHouses);
    EXPECT_EQ(d.parts[1].sprite, CampWorld::kWallIntact);
    EXPECT_EQ(d.firstChild[1].sprite, CampWorld::kWallHalfIntact);
    // part: spiked wall 2, wire fence 3, watch tower 4, water tower 5, solar 6, comm tower 7
    for (int p = 1; p < 8; ++p) EXPECT_TRUE(d.parts[p].visible) << p;
    for (int p = 2; p < 8; ++p) EXPECT_EQ(d.parts[p].sprite, CampWorld::kPartBase + p) << p;
    for (int p : {1, 2, 3}) EXPECT_TRUE(d.firstChild[p].visible) << p;
    // The second half belongs to the three walls; the towers and the panel are drawn as one piece.
    for (int p : {4, 5, 6, 7}) EXPECT_FALSE(d.firstChild[p].visible) << p;
    // Wooden wall, spiked wall and wire fence at full condition. The electric fence is built too
    // but adds nothing to the sum.
    EXPECT_EQ(w.camp->GetDefensePoints(), 200 + 100 + 350);
}

TEST(CampDrawing, CommTowerIsNewsOnlyOnce)
{
    CampWorld w;
    w.Build(BuildingKind::commtower);
    w.camp->RefreshEncampmentBuildings();
    // The flag on the manager marks the news as given. Later redraws, including the one
    // DamageDefences makes, find it set and must stay silent, while the tower itself remains
    // drawn.
    EXPECT_TRUE(w.manager.hasBuildACommTOwer);
    EXPECT_EQ(w.Played(InterfaceSound::notificationSound), 1);
    w.camp->RefreshEncampmentBuildings();
    w.camp->DamageDefences(5);
    EXPECT_EQ(w.Played(InterfaceSound::notificationSound), 1);
    EXPECT_TRUE(w.camp->campObject.parts[7].visible);
}

TEST(CampDamage, BruteImpactHitsKShuffledBuildingsFlooredAtZero)
{
    CampWorld w;
    for (BuildingKind k : {BuildingKind::canwire, BuildingKind::watchTower, BuildingKind::lab}) w.Build(k);
    // K = 2; the shuffle of [0, 4, 13]: i=2 swaps with 0 -> [13, 4, 0], i=1 keeps -> [13, 4, 0];
    // then the damages 79 (lab 150 -> 71) and 79 (watch tower 80 -> 1).
    w.random.QueueInts({2, 0, 1, 79, 79});
    // The order of the draws is part of what is tested: first the number of buildings, then one
    // swap for each position from the end down to 1, then one damage for each building hit, in
    // shuffled order. That makes five numbers here, and the building left in last place is spared.
    w.camp->DamageOtherBuildingsImpact();
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(Building(BuildingKind::lab)), 71);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(Building(BuildingKind::watchTower)), 1);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(Building(BuildingKind::canwire)), 100);
    // A second hit leaves the watch tower below 1, which counts as 0.
    w.random.QueueInts({2, 2, 0, 40, 40});   // [0, 4, 13] -> i=2 stays -> i=1 with 0: [4, 0, 13]
    w.camp->DamageOtherBuildingsImpact();
    // 1 - 40 would be -39 and is stored as 0.
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(Building(BuildingKind::watchTower)), 0);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(Building(BuildingKind::canwire)), 60);
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(Building(BuildingKind::lab)), 71);
    // An empty queue shows that the two impacts drew no fewer numbers than were queued, so the
    // traces above stay in step with the code.
    EXPECT_EQ(w.random.IntsLeft(), 0u);
}

TEST(CampDamage, ABruteOnACampWithOneBuildingDamagesOnlyThatOne)
{
    CampWorld w;
    w.Build(BuildingKind::woodwall);
    // The drawn count of 4 is more than the camp has, so it is limited to the one building. A list
    // of one needs no swap, which is why the damage comes right after the count: 200 - 50 = 150.
    w.random.QueueInts({4, 50});
    w.camp->DamageOtherBuildingsImpact();
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWood), 150);
    EXPECT_EQ(w.camp->GetDefensePoints(), 150);   // recomputed after the impact
}

TEST(CampDamage, LightningWrecksKBuildingsAndTheWallsStopCounting)
{
    CampWorld w;
    for (BuildingKind k : {BuildingKind::woodwall, BuildingKind::solarpanel, BuildingKind::garage}) w.Build(k);
    w.camp->RefreshEncampmentBuildings();
    // Confirms the starting sum, since a 0 after the strike would prove nothing if it had been 0
    // before.
    ASSERT_EQ(w.camp->GetDefensePoints(), 200);
    // K = 3 (all three); the shuffle order does not matter then.
    w.random.QueueInts({3});
    // Lightning takes no damage numbers: the buildings it picks drop straight to 0. The defence
    // sum and the wall's picture must follow within the same call.
    w.camp->GetLightningStruke();
    for (int b : {kWood, kSolar, Building(BuildingKind::garage)}) EXPECT_EQ(w.camp->GetCurrentBuildingCondition(b), 0) << b;
    EXPECT_EQ(w.camp->GetDefensePoints(), 0);
    EXPECT_EQ(w.camp->campObject.parts[1].sprite, CampWorld::kWallBroken);
}

TEST(CampRaids, MarksHideAndOnlyThePlayerCampPostsTheNotice)
{
    for (LocationKind kind : {LocationKind::playerEncampment, LocationKind::launchSite}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CampWorld w;
        // Uses the fixture's own camp for the first kind and adds a site next to it for the other,
        // so the same steps run on both.
        Location& site = kind == LocationKind::playerEncampment ? *w.camp : w.AddSite({1, 0}, kind);
        site.RaidedEffects.resize(2);
        // One visible mark among hidden ones is enough to count as a raid. It is cleared on either
        // kind of site; the console line and the notification are for the player's camp.
        site.RaidedEffects[0].visible = false;
        site.RaidedEffects[1].visible = true;
        site.CheckIfItWasRaided();
        EXPECT_FALSE(site.RaidedEffects[1].visible);
        const bool posted = w.manager.ConsoleText().find(w.Text("campRaided")) != std::string::npos;
        EXPECT_EQ(posted, kind == LocationKind::playerEncampment);
        EXPECT_EQ(w.manager.ActiveNotifications().size(), kind == LocationKind::playerEncampment ? 1u : 0u);
    }
}

TEST(CampRaids, NoMarksShowingMeansNothingHappens)
{
    CampWorld w;
    w.camp->RaidedEffects.resize(3);
    // Hidden explicitly, so the test does not rest on how a new Sprite starts out. With nothing
    // visible the check must leave no trace in console or notifications.
    for (Sprite& s : w.camp->RaidedEffects) s.visible = false;
    w.camp->CheckIfItWasRaided();
    EXPECT_TRUE(w.manager.ActiveNotifications().empty());
    EXPECT_TRUE(w.manager.ConsoleText().empty());
}
