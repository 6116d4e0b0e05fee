// The walk: path request, timing and costs per hop, stops, the cells reached and what
// waits on them, facing and the hop's curve.

#include "MovesFixture.h"

#include "turn/EffectObject.h"

namespace {

using Side = CharacterObject::TypeOfCharacterObject;

// A hop itself lasts 22 frames (0.22 s) and the next step follows one frame later. Stepping
// kStepFrames - 1 therefore stops with the figure landed but the next hop not begun, which is the
// border several tests check.
constexpr int kStepFrames = 23;   // 0.23 s at 10 ms a frame

// MovesFixture stays separate from ::testing::Test so that table tests can also build it as a
// plain local, giving a case its own fresh map, groups and console.
struct WalkTest : MovesFixture, ::testing::Test {};

}  // namespace

// Three hops on three points: the model moves at frames 0, 23 and 46, the last wait ends at frame
// 69, and control comes back at frame 70. The checks stop on both sides of those borders, so a
// change of one frame in the walk's timing fails here.
TEST_F(WalkTest, EachHopMovesTheGroupAndPaysOnePointThenWaitsBeforeTheNext)
{
    CharacterObject& group = Walker({0, 0}, 1, 3);
    // MoveTo answers 1 when the walk was started and 0 when it was refused.
    ASSERT_EQ(group.MoveTo({3, 0}), 1);
    // The first step is taken in the frame of the click: the model moves at once.
    EXPECT_EQ(group.myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(group.actionPoints, 2);
    // canAction stays false for the whole walk, which also blocks a second MoveTo until the group
    // is idle again.
    EXPECT_FALSE(group.canAction);
    EXPECT_TRUE(Cell({1, 0}).IsOcupied);
    EXPECT_FALSE(Cell({0, 0}).IsOcupied);

    Step(kStepFrames - 1);
    EXPECT_EQ(group.myPoint, (HexPoint{1, 0})) << "still waiting after the first hop";
    Step(1);
    EXPECT_EQ(group.myPoint, (HexPoint{2, 0}));
    EXPECT_EQ(group.actionPoints, 1);
    Step(kStepFrames);
    EXPECT_EQ(group.myPoint, (HexPoint{3, 0}));
    EXPECT_EQ(group.actionPoints, 0);
    Step(kStepFrames);
    EXPECT_FALSE(group.canAction) << "one frame after the last arrival";
    Step(1);
    EXPECT_TRUE(group.canAction);
    EXPECT_FALSE(group.hasPointToGo);
    EXPECT_EQ(group.figure.position, group.FigurePositionOn({3, 0}));
}

// The model jumps to the new cell at once while the figure takes 22 frames to follow. Halfway it
// must be more than 1 unit higher than at the start, and at the end it must match the cell's
// figure position exactly, with no rounding left over from the curve.
TEST_F(WalkTest, HopArcsAboveTheStraightLineAndLandsOnTheCell)
{
    CharacterObject& group = Walker({0, 0});
    const Vec2 start = group.figure.position;
    group.MoveTo({1, 0});
    Step(11);   // half of the 0.22 s hop
    EXPECT_GT(group.figure.position.y, start.y + 1.0f);
    EXPECT_GT(group.figure.position.x, start.x);
    Step(11);
    EXPECT_EQ(group.figure.position, group.FigurePositionOn({1, 0}));
}

// Two points carry the group two of the five cells. Running out is not a refusal: the goal stays
// stored, and passing it to MoveTo again with 3 new points covers the remaining three cells and
// clears it.
TEST_F(WalkTest, OutOfPointsTheGroupStopsKeepsItsGoalAndGoesOnLater)
{
    CharacterObject& group = Walker({0, 0}, 1, 2);
    group.MoveTo({5, 0});
    StepUntilIdle(group);
    EXPECT_EQ(group.myPoint, (HexPoint{2, 0}));
    EXPECT_EQ(group.actionPoints, 0);
    EXPECT_TRUE(group.hasPointToGo);
    EXPECT_EQ(group.currentPositionToGo, (HexPoint{5, 0}));

    group.actionPoints = 3;   // the next turn
    ASSERT_EQ(group.MoveTo(group.currentPositionToGo), 1);
    StepUntilIdle(group);
    EXPECT_EQ(group.myPoint, (HexPoint{5, 0}));
    EXPECT_FALSE(group.hasPointToGo);
}

// The refusal has to come before any change of state: position, points and goal stay as they were
// and the MoveCharacter routine is not started.
TEST_F(WalkTest, MoveToRefusesWithoutChangingAnything)
{
    struct Case {
        const char* name;
        int points;
        bool canAction;
        HexPoint goal;
    };
    // A row breaks one condition and leaves the others valid, so a refusal can be put down to that
    // condition. The mutant on (0, 1) stands in each world but matters only to the row that has it
    // as goal.
    const Case cases[] = {
        {"no action points", 0, true, {2, 0}},
        {"an action running", 3, false, {2, 0}},
        {"goal occupied", 3, true, {0, 1}},
        {"goal off the map", 3, true, {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovesFixture world;
        CharacterObject& group = world.Walker({0, 0}, 1, c.points);
        world.AddMutant({0, 1});
        group.canAction = c.canAction;
        EXPECT_EQ(group.MoveTo(c.goal), 0);
        EXPECT_EQ(group.myPoint, (HexPoint{0, 0}));
        EXPECT_EQ(group.actionPoints, c.points);
        EXPECT_FALSE(group.hasPointToGo);
        EXPECT_FALSE(world.IsRunning(&group, "MoveCharacter"));
    }
}

// The next cell is checked again at the time of the hop, not just when the path is made. The
// blocked hop costs nothing: 4 points less the one for (1, 0) leaves 3, and the group gets control
// back with its goal kept.
TEST_F(WalkTest, CellTakenOnTheWayEndsTheWalkBeforeItAndKeepsTheGoal)
{
    CharacterObject& group = Walker({0, 0}, 1, 4);
    group.MoveTo({4, 0});
    // This has to follow MoveTo, so that the cell is still free when the walk is requested and
    // taken before the second hop.
    AddMutant({2, 0});   // walks in while the group hops to (1, 0)
    StepUntilIdle(group);
    EXPECT_EQ(group.myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(group.actionPoints, 3);
    EXPECT_TRUE(group.hasPointToGo);
    EXPECT_EQ(group.currentPositionToGo, (HexPoint{4, 0}));
    EXPECT_TRUE(group.canAction);
}

// Alpha 0.5 is the faded state while a group is among the trees, and 1.0 is the normal one. The
// forest lies in the middle of the path so that one walk covers both the change and its reversal.
TEST_F(WalkTest, LeavingAForestClearsItsTreesAndEnteringOneFadesThem)
{
    Forest({1, 0});
    CharacterObject& group = Walker({0, 0}, 1, 3);
    group.MoveTo({2, 0});
    Step(kStepFrames);
    EXPECT_FLOAT_EQ(Cell({1, 0}).trees[0].transform.color.a, 0.5f);
    Step(kStepFrames);
    EXPECT_FLOAT_EQ(Cell({1, 0}).trees[0].transform.color.a, 1.0f);
}

TEST_F(WalkTest, FacesTheWayItWalks)
{
    CharacterObject& group = Walker({0, 0}, 1, 3);
    group.MoveTo({-1, 0});
    EXPECT_TRUE(group.IsFacingLeft());
    // The first walk must be over before the second request. MoveTo refuses while an action runs,
    // and the group would then go on facing left.
    StepUntilIdle(group);
    group.MoveTo({0, 0});
    EXPECT_FALSE(group.IsFacingLeft());
}

// Arrival effects share one table: prepare sets up the cell after the group is placed but before
// it moves, and check looks at the result once the walk is idle. In between, the loop makes sure
// that radiation and health are untouched during the 22 frames of the hop.
TEST_F(WalkTest, ArrivalOnAHazardOrAPickUpActsAfterTheHop)
{
    struct Case {
        const char* name;
        // Plain function pointers are enough because the lambdas capture nothing. The world comes
        // in as a parameter, since it is built anew for each case.
        void (*prepare)(MovesFixture&, HexPoint);
        void (*check)(MovesFixture&, CharacterObject&);
    };
    const Case cases[] = {
        {"radiation area: 4 radiation",
         [](MovesFixture& w, HexPoint p) { w.Cell(p).HasRadiationArea = true; },
         [](MovesFixture&, CharacterObject& g) { EXPECT_EQ(g.listOfCharacters[0].currentRadiation, 4); }},
        {"puke zone: 1 radiation",
         [](MovesFixture& w, HexPoint p) {
             // The zone is set up in two places that must agree: the turn counter on the cell and
             // an active effect object whose myPoint is the same cell.
             w.Cell(p).pukeZoneTurns = 2;
             EffectObject& puke = w.generator.ReturnOrCreateEffect(p, static_cast<int>(EffectKind::pukeOnGround));
             puke.myPoint = p;
             puke.SetActive(true);
         },
         [](MovesFixture&, CharacterObject& g) { EXPECT_EQ(g.listOfCharacters[0].currentRadiation, 1); }},
        {"fire: 1 damage to every member",
         [](MovesFixture& w, HexPoint p) { w.Cell(p).fireBurningTurns = 3; },
         [](MovesFixture& w, CharacterObject& g) {
             EXPECT_EQ(g.listOfCharacters[0].currentHealth, 9);
             EXPECT_TRUE(w.Heard(InterfaceSound::fireHitSound));
         }},
        {"civilian crate: its set added, the crate gone",
         [](MovesFixture& w, HexPoint p) {
             w.generator.SetSupplies(p, 0);
             w.random.QueueInts({2});   // the third set: four first-aid kits
         },
         [](MovesFixture& w, CharacterObject& g) {
             // The size is asserted first because the loop below would pass without a single check
             // on an empty inventory.
             ASSERT_EQ(g.inventory.size(), 4u);
             for (const Item& item : g.inventory) EXPECT_EQ(item.itemID, 710);
             // The cell is written out here because check gets no point; it must stay the same as
             // the one the loop hands to prepare.
             EXPECT_FALSE(w.Cell({1, 0}).hasSupply);
             EXPECT_FALSE(w.generator.SuppliesList.front()->IsActive());
             EXPECT_TRUE(w.Heard(InterfaceSound::itemFoundSound));
             EXPECT_TRUE(w.ConsoleHas("suppliesCivilianFound"));
         }},
        {"ready farm: harvested into the arriving group",
         [](MovesFixture& w, HexPoint p) {
             Location& farm = w.AddSite(p, LocationKind::farm);
             // 100 percent makes the farm ready, and the harvest on arrival sets it back to 0.
             farm.locationActionPercentage = 100.0f;
         },
         [](MovesFixture& w, CharacterObject& g) {
             ASSERT_EQ(g.inventory.size(), 1u);
             EXPECT_EQ(g.inventory[0].itemID, 703);
             EXPECT_FLOAT_EQ(w.generator.listOfLocations.front()->locationActionPercentage, 0.0f);
             EXPECT_TRUE(w.ConsoleHas("farmCollected"));
         }},
        {"launch site at stage 13: the story moves to 14",
         [](MovesFixture& w, HexPoint p) {
             w.AddSite(p, LocationKind::launchSite);
             w.manager.currentStoryStage = 13;
         },
         [](MovesFixture& w, CharacterObject&) {
             // Arrival changes the stage and also sets the flag, and it is the flag that
             // LaunchSiteMovesTheStoryOnlyOnce relies on.
             EXPECT_EQ(w.manager.currentStoryStage, 14);
             EXPECT_TRUE(w.manager.hasReachedTheLaunchSiteFinal);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovesFixture world;
        CharacterObject& group = world.Walker({0, 0}, 1, 3);
        c.prepare(world, {1, 0});
        group.MoveTo({1, 0});
        world.Step(kStepFrames - 1);
        EXPECT_EQ(group.listOfCharacters[0].currentRadiation, 0) << "nothing before the hop is over";
        EXPECT_EQ(group.listOfCharacters[0].currentHealth, 10);
        world.StepUntilIdle(group);
        c.check(world, group);
    }
}

// The three points pay for exactly three hops: onto the site, off it and back. With fewer the last
// request would be refused and the test would pass without a second arrival.
TEST_F(WalkTest, LaunchSiteMovesTheStoryOnlyOnce)
{
    AddSite({1, 0}, LocationKind::launchSite);
    manager.currentStoryStage = 13;
    CharacterObject& group = Walker({0, 0}, 1, 3);
    group.MoveTo({1, 0});
    StepUntilIdle(group);
    manager.currentStoryStage = 13;   // as if set back; the flag keeps it from firing again
    group.MoveTo({2, 0});
    StepUntilIdle(group);
    group.MoveTo({1, 0});
    StepUntilIdle(group);
    EXPECT_EQ(manager.currentStoryStage, 13);
}

// One health against 1 fire damage kills the group at the end of its first hop. It still has
// points and path left, so its death is what stops the walk.
TEST_F(WalkTest, GroupKilledOnArrivalEndsItsWalkThere)
{
    Cell({1, 0}).fireBurningTurns = 2;
    manager.canPassTurnByAutoTurn = true;
    CharacterObject& group = Walker({0, 0}, 1, 4);
    group.listOfCharacters[0].currentHealth = 1;
    group.MoveTo({3, 0});
    Step(kStepFrames);
    EXPECT_FALSE(group.isCharacterGroupActive);
    // Another 69 frames would be enough to finish the path to (3, 0), so a walk that went on after
    // the death would show up in the position and cell checks.
    Step(3 * kStepFrames);
    EXPECT_EQ(group.myPoint, (HexPoint{1, 0}));
    EXPECT_FALSE(Cell({1, 0}).IsOcupied);
    EXPECT_FALSE(Cell({2, 0}).IsOcupied);
    EXPECT_FALSE(IsRunning(&group, "MoveCharacter"));
    EXPECT_FALSE(group.canAction) << "no end-of-walk hand-back for a group out of play";
}

// No frame is stepped after MoveTo, so the flags and the collect sign must be cleared within the
// call itself.
TEST_F(WalkTest, WalkingStopsChoppingAndSearching)
{
    CharacterObject& group = Walker({0, 0});
    group.SetCollectWoodFromLoad();
    group.SetSearchingForLoot();
    group.isSearchingPropellant = true;
    group.MoveTo({1, 0});
    EXPECT_FALSE(group.isChoppingWood);
    EXPECT_FALSE(group.isSearchingLoot);
    EXPECT_FALSE(group.isSearchingPropellant);
    EXPECT_FALSE(group.characterActionCollectVisible.visible);
}

// The search begins in the MoveTo call, as soon as the model is on the site's cell and before the
// figure lands. The flag and the console line must agree for each kind; farm and launch site start
// no search either.
TEST_F(WalkTest, AutomaticExploringStartsASearchInASiteButNotInACamp)
{
    struct Case {
        LocationKind kind;
        bool searches;
    };
    for (const Case c : {Case{LocationKind::city, true}, Case{LocationKind::prison, true},
                         Case{LocationKind::playerEncampment, false}, Case{LocationKind::farm, false},
                         Case{LocationKind::launchSite, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        MovesFixture world;
        world.AddSite({1, 0}, c.kind);
        CharacterObject& group = world.Walker({0, 0});
        group.isAutoSearchLoot = true;
        group.MoveTo({1, 0});
        EXPECT_EQ(group.isSearchingLoot, c.searches);
        EXPECT_EQ(world.ConsoleHas("survivorsSearchingLoot"), c.searches);
    }
}

// The path runs over a town, through the camp and out again, one cell per step, so the figure
// passes through three looks: faint base, hidden, and fully shown.
TEST_F(WalkTest, FigureOverSitesAndInsideTheCamp)
{
    AddSite({1, 0}, LocationKind::town);
    AddSite({2, 0}, LocationKind::playerEncampment);
    CharacterObject& group = Walker({0, 0}, 1, 3);
    manager.hexPointToGo.visible = true;
    generator.selectedCharacterGroup = &group;
    group.MoveTo({3, 0});
    EXPECT_FLOAT_EQ(group.characterBase.transform.color.a, CharacterObject::kBaseAlphaOverSite);
    EXPECT_TRUE(group.SurvivorChar.active);
    Step(kStepFrames);
    EXPECT_FALSE(group.SurvivorChar.active) << "hidden inside the camp";
    EXPECT_FALSE(group.characterBase.visible);
    // Clearing the goal does not cut the walk short: the remaining path is still taken, and after
    // the next step the figure is visible again outside the camp.
    EXPECT_FALSE(group.hasPointToGo) << "entering the camp ends the walk's goal";
    Step(kStepFrames);
    EXPECT_TRUE(group.SurvivorChar.active);
    EXPECT_TRUE(group.characterBase.visible);
    EXPECT_FLOAT_EQ(group.characterBase.transform.color.a, 1.0f);
}

// The first walk ends one cell along with the marker still on (3, 0). The 2 new points cover the
// other two cells, and reaching the goal hides it.
TEST_F(WalkTest, DestinationMarkerShowsTheSelectedGroupsGoalUntilReached)
{
    CharacterObject& group = Walker({0, 0}, 1, 1);
    generator.selectedCharacterGroup = &group;
    group.MoveTo({3, 0});
    StepUntilIdle(group);
    EXPECT_TRUE(manager.hexPointToGo.visible);
    EXPECT_EQ(manager.hexPointToGo.transform.position, generator.PositionOf({3, 0}));
    group.actionPoints = 2;
    group.MoveTo({3, 0});
    StepUntilIdle(group);
    EXPECT_FALSE(manager.hexPointToGo.visible);
}

// --- Driving ---

namespace {

// Like MovesFixture, this is kept free of ::testing::Test so that a table test can create one per
// case.
struct DriveWorld : MovesFixture {
    CharacterObject& Driver(HexPoint p, int carPoints, int fuel)
    {
        CharacterObject& group = Walker(p, 1, 2);
        CarObject& car = AddCar(p);
        car.actionPoints = carPoints;
        car.fuelRemaining = fuel;
        group.isInsideCar = true;
        // Index 0 is right as long as this car is the first one added to the world, so call Driver
        // once per world and add no car before it.
        group.currentIndexOfCarDriving = 0;
        return group;
    }
    void Road(std::initializer_list<HexPoint> points)
    {
        for (HexPoint p : points) Cell(p).IsRoad = true;
    }
};

struct DriveTest : DriveWorld, ::testing::Test {};

}  // namespace

// The car's points and fuel pay for the drive, so the group keeps its 2 points. The goal flag
// drops at the first step, yet the drive still goes on to (2, 0) and takes the car object along.
TEST_F(DriveTest, CarStepsSpendNoneOfTheGroupsPointsAndClearTheGoalAtOnce)
{
    Road({{1, 0}, {2, 0}});
    CharacterObject& group = Driver({0, 0}, 5, 10);
    ASSERT_EQ(group.MoveTo({2, 0}), 1);
    EXPECT_FALSE(group.hasPointToGo) << "a car's goal is cleared at its first step";
    StepUntilIdle(group);
    EXPECT_EQ(group.myPoint, (HexPoint{2, 0}));
    EXPECT_EQ(group.actionPoints, 2);
    EXPECT_EQ(generator.listOfUsableCars[0]->myPoint, (HexPoint{2, 0}));
    EXPECT_FALSE(group.hasPointToGo);
}

// One car point reaches the road cell (1, 0) but not the grass on (2, 0), and the road on (3, 0)
// stays out of reach behind it. Unlike a group on foot, a car that stops short keeps no goal.
TEST_F(DriveTest, OnePointTakesARoadCellButNotAnOffRoadOneAndNothingBeyond)
{
    // Road, then grass, then road again: the car must not jump over the grass cell.
    Road({{1, 0}, {3, 0}});
    CharacterObject& group = Driver({0, 0}, 1, 10);
    group.MoveTo({3, 0});
    StepUntilIdle(group);
    EXPECT_EQ(group.myPoint, (HexPoint{1, 0}));
    EXPECT_FALSE(group.hasPointToGo);
}

// Driving spends none of the group's points but still needs them to be above 0. Each row leaves
// the car its 5 points and takes away one other requirement.
TEST_F(DriveTest, NoFuelOrNoGroupPointsMeansNoStep)
{
    struct Case {
        const char* name;
        int fuel;
        int groupPoints;
    };
    for (const Case c : {Case{"fuel 0", 0, 2}, Case{"group points 0", 10, 0}}) {
        SCOPED_TRACE(c.name);
        DriveWorld world;
        world.Road({{1, 0}});
        CharacterObject& group = world.Driver({0, 0}, 5, c.fuel);
        group.actionPoints = c.groupPoints;
        group.MoveTo({1, 0});
        world.StepUntilIdle(group);
        EXPECT_EQ(group.myPoint, (HexPoint{0, 0}));
        EXPECT_EQ(group.actionPoints, c.groupPoints);
    }
}

// --- Geometry ---

TEST(WalkGeometry, DirectionCodesOfTheSixNeighboursAndOfAnythingElse)
{
    // Offsets from the start cell with the expected code. Code 0 is shared by the neighbour (0, 1)
    // and by whatever is no neighbour, so a caller cannot tell them apart by the result.
    const struct {
        HexPoint to;
        int code;
    } cases[] = {{{0, 1}, 0}, {{1, 0}, 1}, {{1, -1}, 2}, {{0, -1}, 3}, {{-1, 0}, 4}, {{-1, 1}, 5},
                 {{2, 0}, 0}, {{0, 0}, 0}, {{1, 1}, 0}};
    // A second start away from the origin shows that only the difference counts: (-3, 2) to (-2,
    // 1) is the offset (1, -1) and gives 2.
    for (HexPoint from : {HexPoint{0, 0}, HexPoint{-3, 2}}) {
        for (const auto& c : cases) {
            const HexPoint to{from.X + c.to.X, from.Y + c.to.Y};
            SCOPED_TRACE(ToString(from) + " -> " + ToString(to));
            EXPECT_EQ(CharacterObject::GetDirectionOfTheMovementBetweenTwoPoins(from, to), c.code);
        }
    }
}

TEST(WalkGeometry, HopControlPointsStandAboveEachEndByTheDistanceOverTheFactor)
{
    // Distance 50 over 8: both control points 6.25 above their end.
    const Vec2 from{0.0f, 0.0f};
    const Vec2 to{30.0f, 40.0f};
    // Mind the order: the first point stands over the end of the hop (40 + 6.25 = 46.25) and the
    // second over its start (0 + 6.25).
    EXPECT_EQ(CharacterObject::GetFirstBezierPoint(from, to, 8), (Vec2{30.0f, 46.25f}));
    EXPECT_EQ(CharacterObject::GetSecondBezierPoint(from, to, 8), (Vec2{0.0f, 6.25f}));
    EXPECT_EQ(CharacterObject::GetFirstBezierPoint(from, to, 0), to) << "a zero factor never divides";
}

// The first argument is the start and the second the target. A tie counts as left, and level is
// judged by place on the map, not by X alone: a step in Y shifts a cell by half a width, so (0, 2)
// lies as far right as (1, 0).
TEST_F(WalkTest, FacingLeftIsRightOfOrLevelWithTheTarget)
{
    CharacterObject& group = Walker({0, 0});
    EXPECT_TRUE(group.IsMoveLeftOrRight({1, 0}, {0, 0}));
    EXPECT_FALSE(group.IsMoveLeftOrRight({0, 0}, {1, 0}));
    EXPECT_TRUE(group.IsMoveLeftOrRight({0, 0}, {0, 0}));
    EXPECT_TRUE(group.IsMoveLeftOrRight({1, 0}, {0, 2})) << "(0, 2) lies level with (1, 0)";
}
