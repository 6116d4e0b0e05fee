// Line of sight, fog and noise on small hand-made maps.

#include "WorldFixture.h"

#include "world/NoiseRings.h"

#include <algorithm>

using Side = CharacterObject::TypeOfCharacterObject;

namespace {

// Reads only the lit flag that the last sight pass left on the cell. Fog is separate: a cell can
// have its cloud lifted and still be out of sight, so the tests check the two apart.
bool InSight(WorldFixture& world, HexPoint p) { return world.Cell(p).IsInSight(); }

}  // namespace

// The line check skips the starting cell and counts the end cell. Forest on both {0, 0} and {2, 0}
// lets one row of cells show both halves of that rule.
TEST(LineTest, ForestOnTheLineAfterTheFirstCellBlocks)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    world.Forest({2, 0});
    world.Forest({0, 0});
    EXPECT_TRUE(g.IsLineClear({0, 0}, {1, 0}));    // the viewer's own forest does not count
    EXPECT_FALSE(g.IsLineClear({0, 0}, {2, 0}));   // the end cell counts
    EXPECT_FALSE(g.IsLineClear({0, 0}, {3, 0}));   // behind it
    EXPECT_FALSE(g.IsLineClear({1, 0}, {2, 0}));   // even next to it
    EXPECT_TRUE(g.IsLineClear({0, 0}, {0, 3}));
    // A cell to itself: the line is that cell alone, and clear, forest or not.
    EXPECT_TRUE(g.IsLineClear({2, 0}, {2, 0}));
    // The cell-based check has to agree with the point-based one in the two cases that are easy to
    // break: a cell aimed at itself, and a target behind forest.
    EXPECT_TRUE(g.CheckIfCellCanBeTargetUsingRaycast(world.Cell({2, 0}), world.Cell({2, 0})));
    EXPECT_FALSE(g.CheckIfCellCanBeTargetUsingRaycast(world.Cell({0, 0}), world.Cell({3, 0})));
    // Off the grid there is no line.
    EXPECT_FALSE(g.IsLineClear({0, 0}, {9, 0}));
}

TEST(SightPass, LiftsFogInTheRadiusAndLightsWhatTheGroupSees)
{
    WorldFixture world;
    world.AddPlayer({0, 0});
    // The pass is more generous than IsLineClear here. That check fails on a forest end cell even
    // next door, yet the pass still lights an adjacent forest. The exception covers only the
    // forest itself, so {2, 0} behind it stays dark.
    world.Forest({1, 0});    // adjacent forest: seen
    world.Forest({0, 2});    // forest two away: never seen
    CharacterObject& inForest = world.AddMutant({0, 2});
    CharacterObject& open = world.AddMutant({-2, 0});
    CharacterObject& behind = world.AddMutant({2, 0});   // behind the adjacent forest
    CharacterObject& far = world.AddMutant({0, -3});      // outside the radius
    world.generator.SetLineOfSightForPlayerGroups();

    // Fog depends on distance alone. The forest at {0, 2} and the hidden cell {2, 0} lose their
    // clouds although neither is in sight, while {0, -3}, three cells away, keeps its own.
    for (HexPoint p : world.generator.PointsWithinRange({0, 0}, 2)) {
        SCOPED_TRACE(ToString(p));
        EXPECT_TRUE(world.Cell(p).fogHex.IsRemovalStarted());
    }
    EXPECT_TRUE(world.Cell({0, -3}).fogHex.IsUnexplored());

    EXPECT_TRUE(InSight(world, {0, 0}));
    EXPECT_TRUE(InSight(world, {1, 0}));
    EXPECT_TRUE(InSight(world, {-2, 0}));
    EXPECT_FALSE(InSight(world, {0, 2}));
    EXPECT_FALSE(InSight(world, {2, 0}));
    EXPECT_FALSE(InSight(world, {0, -3}));
    // The tint has to follow the flag, since the sprite colour is set on the cell apart from what
    // IsInSight returns.
    EXPECT_EQ(world.Cell({2, 0}).groundSprite.transform.color.r, world.generator.outOfSightValue.r);

    // Figures follow the flag of the cell they stand on, not the fog: inForest and behind stay
    // hidden although their clouds have started to lift.
    EXPECT_TRUE(open.IsFigureShown());
    EXPECT_FALSE(inForest.IsFigureShown());
    EXPECT_FALSE(behind.IsFigureShown());
    EXPECT_FALSE(far.IsFigureShown());
}

TEST(SightPass, EveryPassStartsDarkAndDeadOrPooledGroupsSeeNothing)
{
    WorldFixture world;
    CharacterObject& group = world.AddPlayer({0, 0});
    world.generator.SetLineOfSightForPlayerGroups();
    ASSERT_TRUE(InSight(world, {1, 0}));

    // No light may carry over from the pass before. With the group dead, even its own cell goes
    // dark.
    group.listOfCharacters.front().currentHealth = 0;
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_FALSE(InSight(world, {1, 0}));
    EXPECT_FALSE(InSight(world, {0, 0}));

    group.listOfCharacters.front().currentHealth = 5;
    // From {3, 0} with a radius of two, {1, 0} is exactly at the edge and lit, while {0, 0} is
    // three away and dark.
    group.myPoint = {3, 0};
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_FALSE(InSight(world, {0, 0}));
    EXPECT_TRUE(InSight(world, {1, 0}));
}

TEST(SightPass, ANewDarkReachesEveryCellAndLitCellsGoDarkAgain)
{
    WorldFixture world;
    CharacterObject& group = world.AddPlayer({0, 0});
    world.generator.SetLineOfSightForPlayerGroups();
    // This is a copy, so it still holds the first dark colour after outOfSightValue is replaced
    // below.
    const Color oldDark = world.generator.outOfSightValue;
    ASSERT_EQ(world.Cell({3, 0}).groundSprite.transform.color.r, oldDark.r);
    // A darker night: cells that never left the dark take it too.
    world.generator.outOfSightValue = {0.2f, 0.2f, 0.25f, 1.0f};
    // From {-3, 0} the three cells checked are six, three and four away, so all are dark. {3, 0}
    // was dark in the first pass too, so a pass that repaints only cells whose flag changed would
    // leave it in the old colour. {0, 0} and {1, 0} go from lit to dark.
    group.myPoint = {-3, 0};
    world.generator.SetLineOfSightForPlayerGroups();
    for (HexPoint p : {HexPoint{3, 0}, HexPoint{0, 0}, HexPoint{1, 0}}) {
        SCOPED_TRACE(ToString(p));
        EXPECT_EQ(world.Cell(p).groundSprite.transform.color.r, 0.2f);
        // Trees carry their own tint and must be repainted with the ground. Blue is compared here
        // because 0.25 differs from the red and green values.
        EXPECT_EQ(world.Cell(p).trees[0].transform.color.b, 0.25f);
    }
    EXPECT_TRUE(InSight(world, {-3, 0}));
    // And back: the cells lit a pass ago are dark again, the new view is lit.
    group.myPoint = {3, 0};
    world.generator.SetLineOfSightForPlayerGroups();
    // {-3, 0} was the centre of the last view and is now six cells away, so it must take the new
    // dark colour, not the one from the first pass.
    EXPECT_EQ(world.Cell({-3, 0}).groundSprite.transform.color.r, 0.2f);
    EXPECT_TRUE(InSight(world, {3, 0}));
}

// Each kind of object is placed once inside the radius and once three cells out. {1, 1} counts as
// two away, because both steps go the same way round the hex grid and add up.
TEST(SightPass, SitesCarsAndCratesFollowTheirCell)
{
    WorldFixture world;
    world.AddPlayer({0, 0});
    Location& seen = world.AddSite({1, 1}, LocationKind::city);
    Location& unseen = world.AddSite({3, 0}, LocationKind::town);
    CarObject& car = world.AddCar({-1, 0});
    CarObject& farCar = world.AddCar({-3, 0});
    // The second argument is the slot in SuppliesList, which is how the two crates are read back
    // below.
    world.generator.SetSupplies({0, -1}, 0);
    world.generator.SetSupplies({0, -3}, 1);
    const EffectObject& crate = *world.generator.SuppliesList[0];
    const EffectObject& farCrate = *world.generator.SuppliesList[1];
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_EQ(seen.tileObject.transform.color, Color::White());
    EXPECT_EQ(unseen.tileObject.transform.color, world.generator.outOfSightValue);
    EXPECT_EQ(car.carSprite.transform.color, Color::White());
    EXPECT_EQ(farCar.carSprite.transform.color, world.generator.outOfSightValue);
    EXPECT_EQ(crate.transform.color, Color::White());
    EXPECT_EQ(farCrate.transform.color, world.generator.outOfSightValue);
}

TEST(SightPass, ACellShowsWhatTheQueriesFindThere)
{
    // Per cell, the pass lights what the point queries return: the first car, and the first
    // active group (a pooled one before it on the cell does not count).
    WorldFixture world;
    world.AddPlayer({0, 0});
    // The inactive group is added first on purpose: a lookup that took the first group on the cell
    // without checking the active flag would return this one.
    CharacterObject& pooled = world.AddMutant({-1, 0});
    pooled.isCharacterGroupActive = false;
    CharacterObject& active = world.AddMutant({-1, 0});
    CarObject& first = world.AddCar({1, 0});
    CarObject& second = world.AddCar({1, 0});
    world.generator.SetLineOfSightForPlayerGroups();
    ASSERT_EQ(world.generator.ReturnCharacterGroupIn({-1, 0}), &active);
    EXPECT_TRUE(active.IsFigureShown());
    ASSERT_EQ(world.generator.GetCarPlaceWithThePoint({1, 0}), &first);
    EXPECT_EQ(first.carSprite.transform.color, Color::White());
    // The second car stays dark although its cell is lit, because the pass lights one car per
    // cell, the one GetCarPlaceWithThePoint returns.
    EXPECT_EQ(second.carSprite.transform.color, world.generator.outOfSightValue);
    // The next pass finds them where they are now.
    active.myPoint = {-2, 0};
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_TRUE(active.IsFigureShown());
}

TEST(SightPass, NewSiteIsReportedOnceEvenWithTwoPassesInOneFrame)
{
    WorldFixture world;
    world.AddPlayer({0, 0});
    world.AddSite({2, 0}, LocationKind::town);
    world.generator.SetLineOfSightForPlayerGroups();
    world.generator.SetLineOfSightForPlayerGroups();   // the fade has not moved yet
    // ASSERT, not EXPECT, because front() on an empty list is undefined.
    ASSERT_EQ(world.manager.ActiveNotifications().size(), 1u);
    const NotificationPool::EntryState entry = world.manager.ActiveNotifications().front();
    EXPECT_EQ(entry.type, 2);
    EXPECT_EQ(entry.textOfTooltip, "<color=#FFFFFF>newLocationFound</color>");
    EXPECT_TRUE(world.manager.TutorialLocationFound.shown);

    // The hundred steps give the fade time to run. A third pass then still adds nothing, so the
    // single report does not depend on the passes falling in one frame.
    world.Step(100);
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_EQ(world.manager.ActiveNotifications().size(), 1u);
}

TEST(SightPass, FoundSiteTutorialOpensOnlyForExplorableSitesWhileWanted)
{
    struct Case {
        const char* what;
        LocationKind kind;
        bool tutorialShownBefore, tooltipsOn, opens;
    };
    // The three flags are: tutorial already shown, tooltips on, and whether the tutorial should
    // open. The first three rows vary the flags on a town; the rest keep the flags that open it
    // and vary the kind of site.
    const Case cases[] = {
        {"town", LocationKind::town, false, true, true},
        {"tutorial seen", LocationKind::town, true, true, false},
        {"tooltips off", LocationKind::town, false, false, false},
        {"launch site", LocationKind::launchSite, false, true, false},
        {"own camp", LocationKind::playerEncampment, false, true, false},
        {"farm", LocationKind::farm, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world per case, so that notifications and the tutorial state from one row cannot
        // reach the next.
        WorldFixture world;
        world.manager.HasShowLocationTut = c.tutorialShownBefore;
        world.manager.hasTutorialTooltips = c.tooltipsOn;
        world.AddPlayer({0, 0});
        world.AddSite({0, 1}, c.kind);
        world.generator.SetLineOfSightForPlayerGroups();
        // The notification comes in every row; only the tutorial depends on the flags and the kind
        // of site.
        EXPECT_EQ(world.manager.ActiveNotifications().size(), 1u);
        EXPECT_EQ(world.manager.TutorialLocationFound.shown, c.opens);
    }
}

TEST(SightPass, SiteBehindForestIsNotReportedAndLaterPassesDoNotReportIt)
{
    WorldFixture world;
    CharacterObject& group = world.AddPlayer({0, 0});
    world.Forest({1, 0});
    world.AddSite({2, 0}, LocationKind::town);
    // {2, 0} is within the radius, so its cloud goes, but the forest keeps it out of sight. A
    // report needs both in the same pass: a cloud still there and a cell in sight.
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_TRUE(world.manager.ActiveNotifications().empty());
    // Its cloud went with the first pass: walking up to it later reports nothing.
    world.Cell({0, 0}).IsOcupied = false;
    // {2, -1} is next to the site, so the forest no longer matters and only the missing cloud can
    // explain the silence.
    group.myPoint = {2, -1};
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_TRUE(InSight(world, {2, 0}));
    EXPECT_TRUE(world.manager.ActiveNotifications().empty());
}

TEST(SightPass, CampSightBonusWidensTheGroupsView)
{
    WorldFixture world;
    CharacterObject& group = world.AddPlayer({0, 0});
    Location& camp = world.AddSite({0, 0}, LocationKind::playerEncampment);
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_TRUE(InSight(world, {2, 0}));
    EXPECT_FALSE(InSight(world, {3, 0}));
    // The camp shares the group's cell. The tower adds one to the base view of two, which brings
    // {3, 0} into sight. GetPlayerLineOfSight gives three before the next pass has run, but the
    // cells change only with that pass.
    camp.SetHasThisBuilding(static_cast<int>(BuildingKind::watchTower), true);
    EXPECT_EQ(group.GetPlayerLineOfSight(), 3);
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_TRUE(InSight(world, {3, 0}));
    EXPECT_EQ(camp.currentLineOfSigh, 1);
}

TEST(SightPass, NightShortensTheViewToOne)
{
    WorldFixture world;
    world.manager.dayNightCycle = true;
    world.generator.turnCounter = 43;
    world.AddPlayer({0, 0});
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_TRUE(InSight(world, {1, 0}));
    EXPECT_FALSE(InSight(world, {2, 0}));
    // The shorter view limits the fog as well as the light: {2, 0} would lose its cloud by day.
    EXPECT_TRUE(world.Cell({2, 0}).fogHex.IsUnexplored());
}

// The first call lights the group's view and the first sensor camp, then the coroutine waits a
// frame. The next step lights the second camp, and the one after that hides unseen figures and
// ends the routine. Code that reads figures straight after the call sees the old state.
TEST(SightPass, MotionSensorCampLightsItsSurroundingsOneFrameEach)
{
    WorldFixture world;
    world.AddPlayer({-4, 0});
    Location& camp = world.AddSite({2, 0}, LocationKind::playerEncampment);
    camp.SetHasThisBuilding(static_cast<int>(BuildingKind::motionsensor), true);
    Location& second = world.AddSite({-2, 3}, LocationKind::playerEncampment);
    second.SetHasThisBuilding(static_cast<int>(BuildingKind::motionsensor), true);
    // The tower adds to the sensor's bonus, so this camp reaches 2 + 2 = 4 cells, against three
    // for the first.
    second.SetHasThisBuilding(static_cast<int>(BuildingKind::watchTower), true);
    world.AddSite({0, -2}, LocationKind::playerEncampment);   // no sensor: no wait
    CharacterObject& hidden = world.AddMutant({0, -4});
    // Shown beforehand so that the later hiding can be seen. No group or sensor camp reaches {0,
    // -4}, and the camp at {0, -2} has no sensor to light it.
    hidden.ShowCharacter();

    world.generator.SetLineOfSightForPlayerGroups();
    // Sensor radius: 2 + the camp's bonus (1 for the sensor itself).
    EXPECT_TRUE(InSight(world, {2, 0}));
    EXPECT_TRUE(InSight(world, {-1, 0}));             // three from the first camp
    EXPECT_TRUE(world.Cell({-1, 0}).fogHex.IsRemovalStarted());
    EXPECT_FALSE(InSight(world, {-2, 4}));            // the second camp waits a frame
    EXPECT_FALSE(InSight(world, {-5, 3}));
    EXPECT_TRUE(hidden.IsFigureShown());                // hiding comes at the end
    EXPECT_TRUE(world.IsRunning(&world.generator, "LineOfSightCoroutine"));
    world.Step();
    EXPECT_TRUE(InSight(world, {-2, 4}));
    EXPECT_TRUE(InSight(world, {-5, 3}));             // four from the second camp (bonus 2)
    EXPECT_TRUE(world.IsRunning(&world.generator, "LineOfSightCoroutine"));
    world.Step();
    EXPECT_FALSE(world.IsRunning(&world.generator, "LineOfSightCoroutine"));
    EXPECT_FALSE(hidden.IsFigureShown());
    // Camps report no found sites.
    EXPECT_TRUE(world.manager.ActiveNotifications().empty());
}

TEST(SightPass, SeeAllMutantsKeepsEnemiesShownUntilSwitchedOff)
{
    WorldFixture world;
    world.AddPlayer({0, 0});
    CharacterObject& far = world.AddMutant({4, 0});
    far.HideCharacter();
    // The call is a toggle. Switching on shows the figures at once, and while it is on a pass does
    // not hide those out of sight.
    world.generator.AllowSeeAllMutants();
    EXPECT_TRUE(world.generator.allowToSeeAllMutants);
    EXPECT_TRUE(far.IsFigureShown());
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_TRUE(far.IsFigureShown());
    world.generator.AllowSeeAllMutants();
    EXPECT_TRUE(far.IsFigureShown());   // switching off hides nothing by itself
    world.generator.SetLineOfSightForPlayerGroups();
    EXPECT_FALSE(far.IsFigureShown());
}

TEST(SightPass, SetAllExploredHidesEveryCloudAndLeavesTheTints)
{
    WorldFixture world;
    world.AddPlayer({0, 0});
    world.generator.SetLineOfSightForPlayerGroups();
    world.generator.SetAllExplored();
    for (auto& cell : world.generator.cells) EXPECT_FALSE(cell->fogHex.IsShown());
    // Removing the clouds does not light anything: {4, 0} stays out of sight, and {1, 0} keeps the
    // light of the earlier pass.
    EXPECT_FALSE(InSight(world, {4, 0}));
    EXPECT_TRUE(InSight(world, {1, 0}));
}

TEST(NoiseRings, SourceAndNeighboursShareTheFirstRingAndFarCellsAreDropped)
{
    const std::vector<HexPoint> points = {{0, 0}, {1, 0}, {2, 0}, {0, -1}, {11, 0}, {10, 0}, {-3, 1}};
    // A point at distance d goes to ring d - 1, and the source joins its neighbours in ring 0.
    // {-3, 1} is three away, so it lands in rings[2]; {10, 0} takes the last index, 9, and {11, 0}
    // has no ring. Points keep their input order within a ring.
    const NoiseRings rings = SortIntoNoiseRings({0, 0}, points);
    EXPECT_EQ(rings[0], (std::vector<HexPoint>{{0, 0}, {1, 0}, {0, -1}}));
    EXPECT_EQ(rings[1], (std::vector<HexPoint>{{2, 0}}));
    EXPECT_EQ(rings[2], (std::vector<HexPoint>{{-3, 1}}));
    EXPECT_EQ(rings[9], (std::vector<HexPoint>{{10, 0}}));
    std::size_t total = 0;
    for (const auto& ring : rings) total += ring.size();
    // Seven points go in and six come out: only {11, 0} is lost, and none is filed twice.
    EXPECT_EQ(total, 6u);
}

TEST(NoiseRing, RingsPulseFifteenHundredthsOfASecondApartAndEmptyRingsStillWait)
{
    // The larger map is needed because {9, 0} is off the default one, and the test reads cells out
    // to distance ten.
    WorldFixture world(12);
    world.manager.gameDifficulty = 2;            // a scream on hard: range 9
    world.generator.SetAllExplored();
    world.generator.SetMutantScreamerNoiseFrom({0, 0});
    auto pulsed = [&world](int distance) { return world.Cell({distance, 0}).noisePulsesStarted; };
    EXPECT_EQ(pulsed(0), 1);
    EXPECT_EQ(pulsed(1), 1);
    EXPECT_EQ(pulsed(2), 0);
    // A step is 0.01 s, so 15 steps make one ring delay. The first ring pulses within the call
    // itself; distance d then follows after 15 * (d - 1) steps, which puts distance nine at step
    // 120. Stepping 14 and then 1 pins the delay from both sides.
    for (int ring = 2; ring <= 9; ++ring) {
        SCOPED_TRACE(ring);
        world.Step(14);
        EXPECT_EQ(pulsed(ring), 0);
        world.Step(1);
        EXPECT_EQ(pulsed(ring), 1);
    }
    // Ring 10 (empty at range 9) still takes its 0.15 s before the routine ends.
    EXPECT_TRUE(world.IsRunning(&world.generator, "SetTilesWithNoiseHearded"));
    world.Step(15);
    EXPECT_FALSE(world.IsRunning(&world.generator, "SetTilesWithNoiseHearded"));
    EXPECT_EQ(pulsed(10), 0);
}

TEST(NoiseRing, OnlyCellsWithAClearLineToTheSourcePulse)
{
    WorldFixture world;
    world.Forest({1, 0});
    world.generator.SetZombiesHeardNoiseTo({0, 0}, false);   // easy: range 4
    // Distance four pulses at step 45. Waiting until 60 also covers the moment when distance five
    // would pulse, so the zero at {5, -5} shows the range limit and not a wait that was too short.
    world.Step(60);
    EXPECT_EQ(world.Cell({1, 0}).noisePulsesStarted, 0);     // a forest fails its own line
    EXPECT_EQ(world.Cell({2, 0}).noisePulsesStarted, 0);
    EXPECT_EQ(world.Cell({0, 2}).noisePulsesStarted, 1);
    EXPECT_EQ(world.Cell({4, -4}).noisePulsesStarted, 1);
    EXPECT_EQ(world.Cell({5, -5}).noisePulsesStarted, 0);
}

TEST(Hearing, RangesByDifficultyAndSource)
{
    struct Case {
        const char* what;
        int difficulty;
        int source;   // 0 scream, 1 soldier shot, 2 survivor shot, 3 silenced shot
        int ringRange, hearingRange;
    };
    // The two ranges are listed apart because they can differ: a soldier's shot pulses tiles out
    // to four cells but is heard at eight.
    const Case cases[] = {
        {"scream on easy", 0, 0, 7, 7},
        {"scream on hard", 2, 0, 9, 9},
        {"soldier shot on normal", 1, 1, 4, 8},
        {"loud survivor shot on normal", 1, 2, 5, 5},
        {"silenced shot on easy", 0, 3, 2, 2},
        {"silenced shot on hard", 2, 3, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldFixture world(12);
        world.generator.SetAllExplored();
        world.manager.gameDifficulty = c.difficulty;
        CharacterObject& atRange = world.AddMutant({c.hearingRange, 0});
        // One cell past the range and on another axis, so that the two mutants bracket the limit.
        // For a scream on hard they stand at nine and ten.
        CharacterObject& beyond = world.AddMutant({0, c.hearingRange + 1});
        CharacterObject& player = world.AddPlayer({-1, 0});
        const HexPoint source{0, 0};
        switch (c.source) {
        case 0: world.generator.SetMutantScreamerNoiseFrom(source); break;
        case 1: world.generator.SetMutantSoldierGunNoiseFrom(source); break;
        case 2: world.generator.SetZombiesHeardNoiseTo(source, false); break;
        default: world.generator.SetZombiesHeardNoiseTo(source, true); break;
        }
        // Hearing is marked within the call, before any step; only the tile pulses are spread over
        // time.
        EXPECT_TRUE(atRange.hasHeardSound);
        EXPECT_EQ(atRange.pointWithSound, source);
        EXPECT_FALSE(beyond.hasHeardSound);
        EXPECT_FALSE(player.hasHeardSound);   // player groups never hear
        // Long enough for the longest case, a scream on hard, whose routine ends after 135 steps.
        world.Step(200);
        EXPECT_EQ(world.Cell({0, c.ringRange}).noisePulsesStarted, 1);
        EXPECT_EQ(world.Cell({0, c.ringRange + 1}).noisePulsesStarted, 0);
    }
}

TEST(Hearing, ForestBetweenStopsTheNoiseAndTheSirenReachesEveryone)
{
    WorldFixture world;
    world.Forest({1, 0});
    CharacterObject& behind = world.AddMutant({2, 0});
    CharacterObject& inForest = world.AddMutant({1, 0});
    CharacterObject& player = world.AddPlayer({4, 0});
    CharacterObject& pooled = world.AddMutant({0, 1});
    pooled.isCharacterGroupActive = false;
    world.generator.SetZombiesHeardNoiseTo({0, 0}, false);
    // The same line rule as for the pulses: forest stops the noise for those behind it and for
    // those standing in it.
    EXPECT_FALSE(behind.hasHeardSound);
    EXPECT_FALSE(inForest.hasHeardSound);
    EXPECT_TRUE(pooled.hasHeardSound);   // pooled objects are marked; reuse clears it

    // The siren checks neither range, forest, side nor the active flag. It reaches the player's
    // group nine cells away, and it replaces the point the pooled group kept from the shot.
    world.generator.SetEmergencySirenNoiseFrom({-5, 0});
    for (CharacterObject* g : {&behind, &inForest, &player, &pooled}) {
        EXPECT_TRUE(g->hasHeardSound);
        EXPECT_EQ(g->pointWithSound, (HexPoint{-5, 0}));
    }
}
