// A map cell: terrain changes, forest growth, the noise pulse, the fog cloud, and the
// pointer handling with its click gate and action panel.

#include "WorldFixture.h"

#include "platform/Clock.h"
#include "platform/UiNode.h"
#include "world/CellClickGate.h"

using Side = CharacterObject::TypeOfCharacterObject;

// Cut wood adds up on the cell from call to call: after 19 units the forest and its trees stand,
// and one more unit makes 20, which clears the terrain and hides both trees together.
TEST(Forest, TwentyWoodCutClearsAFreshForestNineteenDoNot)
{
    WorldFixture world;
    WalkableCell& cell = world.Cell({1, 1});
    cell.SetForest();
    EXPECT_EQ(cell.usefullValue, 40);
    cell.IncreaseWoodCuttingHere(19);
    EXPECT_TRUE(cell.IsForest());
    EXPECT_TRUE(cell.trees[0].visible);
    cell.IncreaseWoodCuttingHere(1);
    EXPECT_FALSE(cell.IsForest());
    EXPECT_FALSE(cell.trees[0].visible);
    EXPECT_FALSE(cell.trees[1].visible);
}

// The queued numbers fix each random draw of SetForest, so the exact tree layout can be checked.
// Three draws go to the first tree and three to the second; the height of each tree is not drawn.
TEST(Forest, SetForestPlacesTwoRandomTreesAboveTheRow)
{
    WorldFixture world;
    WalkableCell& cell = world.Cell({0, 1});
    cell.groundVegetation.visible = true;
    // Per tree: sprite 0-3, x -22..21, mirrored when the 1-in-2 roll is 0.
    world.random.QueueInts({2, 5, 0, 3, -22, 1});
    // The log may already hold draws made while the world was built, so the checks below index
    // from this point.
    const std::size_t before = world.random.draws.size();
    cell.SetForest();
    // Nothing left in the queue means that both trees took their sprite, x and mirror draws.
    EXPECT_EQ(world.random.IntsLeft(), 0u);
    EXPECT_FALSE(cell.groundVegetation.visible);
    EXPECT_EQ(cell.trees[0].order, cell.myLayerOrder + 3);
    EXPECT_EQ(cell.trees[1].order, cell.myLayerOrder + 4);
    // The drawn x of 5 is added to the cell's position, with a fixed height of 34.5. The second
    // tree uses its own -22 and stands at 0.6, lower down but with the higher order.
    EXPECT_EQ(cell.trees[0].transform.position, cell.position + Vec2(5.0f, 34.5f));
    EXPECT_EQ(cell.trees[1].transform.position, cell.position + Vec2(-22.0f, 0.6f));
    EXPECT_TRUE(cell.trees[0].flipX);
    EXPECT_FALSE(cell.trees[1].flipX);
    // Entry before + 0 is the first tree's sprite, so before + 1 is its x draw. The upper bound of
    // 22 is exclusive, which is why the largest offset is 21.
    EXPECT_EQ(world.random.draws[before + 1].lo, -22.0f);
    EXPECT_EQ(world.random.draws[before + 1].hi, 22.0f);
}

// The order of the draws is part of what is tested. The walk finishes E's whole branch before it
// turns to NE, and the ramification count is shared along the way, so the branch at E uses up what
// NE would have had.
TEST(Forest, SpreadDrawsNeighbourByNeighbourAndHandsTheCountDown)
{
    WorldFixture world(3);
    MapGenerator& g = world.generator;
    // From the centre with 1 ramification, neighbours E, NE, NW, W, SW, SE:
    //   E grows (0), is not planted (1), spreads with 1: its six neighbours all fail (1).
    //   The count is now 0. NE grows (0) and is planted (0: six tree draws); its spread
    //   stops at once. NW, W, SW, SE fail.
    world.random.QueueInts({0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
    const std::size_t drawsBefore = world.random.draws.size();
    g.ExpandTerrainForest({0, 0}, 1, false);
    EXPECT_EQ(world.random.IntsLeft(), 0u);
    // An empty queue alone would not show draws made after it ran out. Comparing the log's growth
    // with the 20 queued values does: 8 for E, 8 for NE and 4 for the remaining neighbours.
    EXPECT_EQ(world.random.draws.size() - drawsBefore, 20u);
    EXPECT_FALSE(world.Cell({1, 0}).IsForest());
    EXPECT_TRUE(world.Cell({0, 1}).IsForest());
    int forests = 0;
    for (auto& cell : g.cells) forests += cell->IsForest() ? 1 : 0;
    // The single forest is NE. The walk does not plant its starting cell, and E passed its growth
    // roll but failed the planting roll, so a cell can pass the spread on without becoming forest.
    EXPECT_EQ(forests, 1);
}

TEST(Forest, SeedWhoseNeighboursAllFailStaysAlone)
{
    WorldFixture world(4);
    world.Forest({1, 1});
    // Queued after the seed is planted, since planting makes tree draws of its own that would eat
    // these values. One failing roll for each of the six neighbours ends the walk, although 3
    // ramifications were allowed.
    world.random.QueueInts({1, 1, 1, 1, 1, 1});
    world.generator.ExpandTerrainForest({1, 1}, 3, false);
    EXPECT_EQ(world.random.IntsLeft(), 0u);
    int forests = 0;
    for (auto& cell : world.generator.cells) forests += cell->IsForest() ? 1 : 0;
    EXPECT_EQ(forests, 1);
    // No ramifications: nothing is drawn at all.
    world.generator.ExpandTerrainForest({1, 1}, 0, false);
    world.generator.ExpandTerrainForest({40, 40}, 3, false);   // off the grid
    EXPECT_EQ(world.random.IntsLeft(), 0u);
}

TEST(Forest, SpreadAlwaysEndsEvenWhenEveryRollSucceeds)
{
    // A source that only ever says "yes" would grow a branch of count 3 forever under the
    // recursive rule; the walk stops at its branch cap instead of running out of stack.
    struct AlwaysZero final : RandomSource {
        // A negative lower bound is returned unchanged so that a tree's x stays in its range
        // (-22); a range from 0 gives 0, which the spread's rolls take as success.
        int Range(int lo, int) override { return lo < 0 ? lo : 0; }
        float Range(float lo, float) override { return lo; }
    };
    AlwaysZero zeros;
    FrameClock clock;
    TweenService tweens;
    RoutineRunner routines;
    // Built by hand rather than through WorldFixture, whose generator is tied to its scripted
    // random source.
    MapGenerator g(zeros, routines, tweens);
    g.CreateCells(3);
    g.SetLayerOrder();
    // The capture has to exist before the spread runs, or the message about the cap would be
    // missed.
    ScopedLogCapture log;
    g.ExpandTerrainForest({0, 0}, 3, false);
    EXPECT_TRUE(log.Contains("branch cap"));
}

// SetRoad replaces what the cell held: forest, trees and location mark go, and the car cost is 1.
// ResetValues then takes the road away too, which brings the cost to 2.
TEST(CellTerrain, RoadAndResetValues)
{
    WorldFixture world;
    WalkableCell& cell = world.Cell({2, -1});
    cell.SetForest();
    // Both flags are set by hand, with no site or road work behind them, to tell apart what
    // SetRoad clears (HasLocation) from what it and ResetValues leave alone (IsRoadEnd).
    cell.HasLocation = true;
    cell.IsRoadEnd = true;
    cell.SetRoad();
    EXPECT_TRUE(cell.IsRoad);
    EXPECT_TRUE(cell.road.visible);
    EXPECT_FALSE(cell.IsForest());
    EXPECT_FALSE(cell.HasLocation);
    EXPECT_FALSE(cell.trees[0].visible);
    EXPECT_FLOAT_EQ(cell.GetCostForCar(), 1.0f);
    cell.ResetValues();
    EXPECT_FALSE(cell.IsRoad);
    EXPECT_FALSE(cell.road.visible);
    EXPECT_TRUE(cell.IsRoadEnd);   // road ends are the road work's to clear
    EXPECT_FLOAT_EQ(cell.GetCostForCar(), 2.0f);
}

// The alpha goes from 0 to 0.3 in the first half second and back to 0 in the second. Frames are 10
// ms, so the peak falls on frame 50 and the end on frame 100.
TEST(NoisePulse, RisesToAThirdRedAndFadesOverOneSecond)
{
    WorldFixture world;
    WalkableCell& cell = world.Cell({0, 0});
    cell.SetWasHeardFromNoise();
    EXPECT_TRUE(cell.noiseGroundEffect.visible);
    EXPECT_EQ(cell.noiseGroundEffect.transform.color, (Color{1, 0, 0, 0}));
    world.Step(50);   // 0.5 s
    EXPECT_NEAR(cell.noiseGroundEffect.transform.color.a, 0.3f, 1e-5f);
    EXPECT_TRUE(cell.noiseGroundEffect.visible);
    // Frame 99, or 0.99 s: the effect must still be shown one frame before its end.
    world.Step(49);
    EXPECT_TRUE(cell.noiseGroundEffect.visible);
    world.Step(1);
    EXPECT_FALSE(cell.noiseGroundEffect.visible);
    EXPECT_EQ(cell.noiseGroundEffect.transform.color, (Color{1, 0, 0, 0}));
    // The routine is registered under the generator, not the cell, so it has to be looked up with
    // the generator as owner.
    EXPECT_FALSE(world.IsRunning(&world.generator, "NoiseOnCell"));
}

TEST(FogCloud, FadesThenHidesAfterSixTenthsOfARealSecondAndNeverComesBack)
{
    WorldFixture world;
    CloudScript& cloud = world.Cell({1, 0}).fogHex;
    ASSERT_TRUE(cloud.IsShown());
    EXPECT_TRUE(cloud.IsUnexplored());
    cloud.RemoveMe();
    EXPECT_TRUE(cloud.IsShown());
    EXPECT_TRUE(cloud.IsRemovalStarted());
    EXPECT_TRUE(cloud.IsFading());
    // The cell counts as explored as soon as the removal starts, while the cloud is still drawn
    // and fading.
    EXPECT_FALSE(cloud.IsUnexplored());
    world.Step(50);
    EXPECT_NEAR(cloud.cloud.transform.color.a, 0.0f, 1e-5f);
    EXPECT_TRUE(cloud.IsShown());
    // The fade ends at 0.5 s but the cloud is hidden later: at 59 frames, 0.59 s, it is fully
    // transparent and still shown.
    world.Step(9);
    EXPECT_TRUE(cloud.IsShown());
    world.Step(1);   // 0.6 s
    EXPECT_FALSE(cloud.IsShown());
    // Removing a hidden cloud does nothing.
    cloud.RemoveMe();
    EXPECT_FALSE(cloud.IsFading());
    EXPECT_FALSE(cloud.IsShown());
}

TEST(FogCloud, EnabledCloudTakesARandomSpriteAndMayBreathe)
{
    WorldFixture world;
    // The fixture leaves this clock unset. Breathing is timed by real time, so it is connected
    // before the cloud is enabled.
    world.generator.frameClock = &world.clock;
    world.generator.fogSprites = {10, 11, 12, 13};
    CloudScript& cloud = world.Cell({0, 2}).fogHex;
    cloud.OnDisable();
    EXPECT_FALSE(cloud.IsShown());
    // Moves the clock on by 0.1 s before enabling, so the breath times below count from the moment
    // of enabling and not from the clock's start.
    world.Step(10);
    const std::int64_t enabledAt = world.clock.RealMicros();
    world.random.QueueInts({2, 0});             // sprite 2, then the 1-in-3 roll passes
    world.random.QueueFloats({0.5f, 3.0f});     // starts after 0.5 s, 3 s each way
    cloud.OnEnable();
    EXPECT_EQ(cloud.cloud.sprite, 12);
    EXPECT_TRUE(cloud.IsBreathing());
    // No tween per cloud: the scale follows the real time of the frame drawn.
    EXPECT_FALSE(world.tweens.IsTweening(cloud.cloud.transform));
    // ScaleAt works out the scale for a given time without touching the transform. With a wait of
    // 0.5 s and 3 s each way, the peak of 1.1 comes at 3.5 s, rest at 6.5 s and the next peak at
    // 9.5 s; 2.0 s is 1.5 s into the first way out, hence 1.05.
    auto at = [&](double seconds) { return cloud.ScaleAt(enabledAt + SecondsToMicros(seconds)).x; };
    EXPECT_FLOAT_EQ(at(0.4), 1.0f);             // still waiting for its first breath
    EXPECT_NEAR(at(2.0), 1.05f, 1e-4f);         // halfway out
    EXPECT_NEAR(at(3.5), 1.1f, 1e-4f);          // fully breathed out
    EXPECT_NEAR(at(6.5), 1.0f, 1e-4f);          // back in, and again
    EXPECT_NEAR(at(9.5), 1.1f, 1e-4f);
    // Breathe is the step that writes the scale for that time into the cloud's transform.
    cloud.Breathe(enabledAt + SecondsToMicros(3.5));
    EXPECT_NEAR(cloud.cloud.transform.scale.x, 1.1f, 1e-4f);
    // Hidden: the breathing stops and the cloud is back at rest for its next showing.
    cloud.OnDisable();
    EXPECT_FALSE(cloud.IsBreathing());
    EXPECT_EQ(cloud.cloud.transform.scale, (Vec2{1.0f, 1.0f}));

    world.random.QueueInts({1, 1});             // sprite 1; the roll fails: no breathing
    cloud.OnEnable();
    EXPECT_EQ(cloud.cloud.sprite, 11);
    EXPECT_FALSE(cloud.IsBreathing());
    // At this time a breathing cloud would stand at 1.1; one whose roll failed must stay at its
    // rest scale.
    cloud.Breathe(enabledAt + SecondsToMicros(3.5));
    EXPECT_EQ(cloud.cloud.transform.scale, (Vec2{1.0f, 1.0f}));
}

// The gate is tested as a plain function of one pointer frame and the game state. An interface
// widget, widget focus or a camera swipe each block hover and click together, while a running turn
// or an important panel leaves hover on. The main button acts on its release and the other button
// opens the panel on its press; swapping the main button swaps both roles.
TEST(CellClickGate, TableOfConditions)
{
    struct Case {
        const char* what;
        CellPointerFrame frame;
        CellClickContext context;
        bool hover, dispatch, panel;
    };
    // The flags in order: the left button is the main one, no turn is running, an important panel
    // is open.
    const CellClickContext normal{true, true, false};
    const CellClickContext rightMain{false, true, false};
    const CellClickContext turnRunning{true, false, false};
    const CellClickContext panelOpen{true, true, true};
    CellPointerFrame leftUp;
    leftUp.leftReleased = true;
    CellPointerFrame rightUp;
    rightUp.rightReleased = true;
    CellPointerFrame rightDown;
    rightDown.rightPressed = true;
    CellPointerFrame leftDown;
    leftDown.leftPressed = true;
    // Takes the frame by value, so leftUp itself stays unchanged for the other rows.
    auto with = [](CellPointerFrame f, bool overUi, bool focus, bool swipe) {
        f.pointerOverInterface = overUi;
        f.interfaceHasFocus = focus;
        f.cameraSwiping = swipe;
        return f;
    };
    const Case cases[] = {
    //   what                                  frame                          context      hover  disp   panel
        {"left release acts",                  leftUp,                         normal,      true,  true,  false},
        {"right release does not act",         rightUp,                        normal,      true,  false, false},
        {"right press opens the panel",        rightDown,                      normal,      true,  false, true},
        {"over a widget: nothing",             with(leftUp, true, false, false),   normal,  false, false, false},
        {"widget focused: nothing",            with(leftUp, false, true, false),   normal,  false, false, false},
        {"camera swiping: nothing",            with(leftUp, false, false, true),   normal,  false, false, false},
        {"turn running: hover only",           leftUp,                         turnRunning, true,  false, false},
        {"important panel: hover only",        leftUp,                         panelOpen,   true,  false, false},
        {"panel press during a turn",          rightDown,                      turnRunning, true,  false, false},
        {"main off: left release ignored",     leftUp,                         rightMain,   true,  false, false},
        {"main off: right release acts",       rightUp,                        rightMain,   true,  true,  false},
        {"main off: left press opens panel",   leftDown,                       rightMain,   true,  false, true},
        {"main off: right press ignored",      rightDown,                      rightMain,   true,  false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CellClickGate gate = GateCellPointer(c.frame, c.context);
        EXPECT_EQ(gate.hover, c.hover);
        EXPECT_EQ(gate.dispatchClick, c.dispatch);
        EXPECT_EQ(gate.openActionPanel, c.panel);
    }
}

namespace {

// Adds a selected player group at the centre, with the 2 action points AddGroup gives. The tests
// keep using this reference after adding more groups, so the generator must not move its groups in
// memory when it creates another.
struct PanelWorld : WorldFixture {
    CharacterObject& selected = AddPlayer({0, 0});
    PanelWorld() { generator.selectedCharacterGroup = &selected; }
    // Hovers the cell at `p` for one frame with the panel button going down.
    void PressPanelButtonOver(HexPoint p)
    {
        // Starts from an empty frame so that nothing a test set earlier mixes with the press.
        manager.pointerFrame = {};
        manager.pointerFrame.rightPressed = true;
        WalkableCell& cell = Cell(p);
        // Entering comes before hovering, as with a real pointer: entering makes this the
        // generator's current cell, and the hover call then reads the pressed button.
        cell.OnPointerEnter();
        cell.OnPointerOver();
        // Drops the press again, so a later hover call does not take it for a new one.
        manager.pointerFrame = {};
    }
};

}  // namespace

TEST(ActionPanel, OpensOnlyOverANeighbouringPlayerGroupOutsideACar)
{
    struct Case {
        const char* what;
        HexPoint target;
        bool selectedInCar;
        bool opens;
    };
    const Case cases[] = {
        {"neighbour group", {1, 0}, false, true},
        {"own cell", {0, 0}, false, false},
        {"two cells away", {2, 0}, false, false},
        {"selected group in a car", {1, 0}, true, false},
        {"empty neighbour", {0, 1}, false, false},
        {"mutant neighbour", {-1, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, since a panel opened by one row would still be open in the
        // next.
        PanelWorld world;
        world.AddPlayer({1, 0});
        world.AddPlayer({2, 0});
        world.AddMutant({-1, 0});
        // The groups are the same in each row; what changes is the target cell and whether the
        // selected group sits in a car.
        world.selected.isInsideCar = c.selectedInCar;
        world.PressPanelButtonOver(c.target);
        EXPECT_EQ(world.manager.ActionsPanel->IsActiveSelf(), c.opens);
        if (c.opens) {
            EXPECT_EQ(world.manager.aux_pointClicked, c.target);
        }
    }
}

// The target here would open the panel, so the missing action points alone decide the result. No
// text tables are loaded, and the console therefore shows the message key itself.
TEST(ActionPanel, WithoutActionPointsPostsTheMessageInstead)
{
    PanelWorld world;
    world.AddPlayer({1, 0});
    world.selected.actionPoints = 0;
    world.PressPanelButtonOver({1, 0});
    EXPECT_FALSE(world.manager.ActionsPanel->IsActiveSelf());
    EXPECT_EQ(world.manager.ConsoleText(), "\nnotEnoughAP");   // the console's empty first line, then the post
}

TEST(ActionPanel, ButtonsFollowTheCampAndTheOtherGroupsCar)
{
    PanelWorld world;
    CharacterObject& other = world.AddPlayer({1, 0});
    world.PressPanelButtonOver({1, 0});
    // Held by reference, so the checks after the second press see the updated buttons.
    const auto& buttons = world.manager.actionsPanelButtons;
    // Button 4 depends on a player camp at the target cell, and there is none yet. A disabled
    // button also stops taking pointer hits and gets dark colours; button 3 shows the enabled
    // look, since the other group is on foot.
    EXPECT_FALSE(buttons[4].interactable);
    EXPECT_FALSE(buttons[4].raycastTarget);
    EXPECT_EQ(buttons[4].color, Color::Rgb8(10, 10, 10));
    EXPECT_EQ(buttons[4].labelColor, Color::Rgb8(32, 32, 32));
    EXPECT_TRUE(buttons[3].interactable);
    EXPECT_EQ(buttons[3].color, Color::Rgb8(181, 248, 183));
    EXPECT_EQ(buttons[3].labelColor, Color::White());
    // The panel opens with a scale animation.
    EXPECT_EQ(world.manager.ActionsPanel->transform.scale, (Vec2{0.0f, 0.0f}));
    // 20 frames are 0.2 s, by which time the opening animation must have brought the panel from
    // scale 0 to full size.
    world.Step(20);
    EXPECT_NEAR(world.manager.ActionsPanel->transform.scale.x, 1.0f, 1e-5f);

    // The camp and the car change opposite buttons: the camp enables button 4 and the other
    // group's car disables button 3. The panel is still open, so the second press must set the
    // buttons afresh.
    world.AddSite({1, 0}, LocationKind::playerEncampment);
    other.isInsideCar = true;
    world.PressPanelButtonOver({1, 0});
    EXPECT_TRUE(buttons[4].interactable);
    EXPECT_FALSE(buttons[3].interactable);
}

TEST(ActionPanel, HoldingThePanelButtonActsOnlyOnItsPress)
{
    PanelWorld world;
    world.AddPlayer({1, 0});
    // With no action points each accepted press posts one message, which makes the console text a
    // count of presses.
    world.selected.actionPoints = 0;
    WalkableCell& cell = world.Cell({1, 0});
    cell.OnPointerEnter();
    world.manager.pointerFrame.rightPressed = true;
    cell.OnPointerOver();
    // rightPressed marks the frame in which the button goes down, not the time it is held. Reading
    // it as held would post the message again in each of the five hover calls below.
    world.manager.pointerFrame.rightPressed = false;   // still held: no new press
    for (int i = 0; i < 5; ++i) cell.OnPointerOver();
    EXPECT_EQ(world.manager.ConsoleText(), "\nnotEnoughAP");   // the console's empty first line, then the post
}

TEST(CellHover, MarksAttackersOnlyForAMutantInSight)
{
    PanelWorld world;
    CharacterObject& near = world.AddMutant({1, 0});
    world.AddMutant({0, 2});
    WalkableCell& nearCell = world.Cell({1, 0});
    // The tint doubles as the sight state: a cell whose tint is outOfSightValue is treated as out
    // of sight, while white puts this mutant in sight.
    nearCell.SetSightTint(Color::White());
    nearCell.OnPointerEnter();
    nearCell.OnPointerOver();
    EXPECT_TRUE(world.manager.attackSignals.shown);
    EXPECT_TRUE(world.manager.attackSignals.hasEnemyNear);
    EXPECT_EQ(world.manager.attackSignals.target, &near);
    EXPECT_FALSE(world.manager.mouseCursorShown);
    EXPECT_TRUE(world.manager.hexSelection.visible);
    EXPECT_EQ(world.manager.hexSelection.transform.position, nearCell.grid.transform.position);

    // Out of sight: no marks, cursor back.
    WalkableCell& farCell = world.Cell({0, 2});
    farCell.SetSightTint(world.generator.outOfSightValue);
    // The old cell is left before the new one is entered, so its hover marks are cleared first.
    nearCell.OnPointerExit();
    farCell.OnPointerEnter();
    farCell.OnPointerOver();
    EXPECT_FALSE(world.manager.attackSignals.shown);
    EXPECT_TRUE(world.manager.mouseCursorShown);

    // In sight but a blocking panel open: no marks either.
    farCell.SetSightTint(Color::White());
    // Sight now allows the marks, so the open build panel is the one thing that holds them back.
    // It is read in the hover call itself, with no need to enter the cell again.
    world.manager.BuildPanel.shown = true;
    farCell.OnPointerOver();
    EXPECT_FALSE(world.manager.attackSignals.shown);
    farCell.OnPointerExit();
    EXPECT_FALSE(world.manager.hexSelection.visible);
}

// Entering a cell checks its occupied flag against the groups that really stand there. The site's
// information depends on the fog and is decided on each hover call, then taken down on leaving.
TEST(CellHover, EnteringRepairsAStaleOccupationAndShowsRevealedSitesOnly)
{
    WorldFixture world;
    WalkableCell& cell = world.Cell({2, 0});
    cell.IsOcupied = true;   // no group stands here
    Location& town = world.AddSite({2, 0}, LocationKind::town);
    cell.OnPointerEnter();
    EXPECT_FALSE(cell.IsOcupied);
    EXPECT_EQ(world.generator.currentSelectedCell, &cell);
    cell.OnPointerOver();
    EXPECT_FALSE(town.IsLocationUIinformationShown());   // still under fog
    // Hides the cloud at once, without the fade, so the next hover call already finds the site
    // revealed.
    cell.fogHex.OnDisable();
    cell.OnPointerOver();
    EXPECT_TRUE(town.IsLocationUIinformationShown());
    cell.OnPointerExit();
    EXPECT_FALSE(town.IsLocationUIinformationShown());

    // AddPlayer sets the flag and places a group, so here entering must leave the flag as it is.
    world.AddPlayer({1, 1});
    WalkableCell& taken = world.Cell({1, 1});
    taken.OnPointerEnter();
    EXPECT_TRUE(taken.IsOcupied);
}

// The pulse and the fade are routines owned by the generator that work on single cells. Making the
// cells again replaces those cells, so CreateCells has to stop both routines first, or their next
// tick would reach cells that are gone.
TEST(CellRebuild, PulsesAndFadesUnderWayStopWhenTheCellsAreMadeAgain)
{
    WorldFixture world;
    world.Cell({0, 0}).SetWasHeardFromNoise();
    world.Cell({1, 0}).fogHex.RemoveMe();
    world.generator.CreateCells(4);
    EXPECT_FALSE(world.IsRunning(&world.generator, "NoiseOnCell"));
    EXPECT_FALSE(world.IsRunning(&world.generator, "RemoveCloud"));
    // One second of frames covers the full length of both the pulse (1 s) and the fade (0.6 s), so
    // a routine left behind would run here.
    world.Step(100);
    // Side 4 gives the centre and three rings: 1 + 6 + 12 + 18 = 37.
    EXPECT_EQ(world.generator.CellCount(), 37);
    EXPECT_EQ(world.generator.currentSelectedCell, nullptr);
}
