// Driving a car a step at a time, refuelling it, pushing it and shoving it aside, and the
// garage's values of a car.

#include "interface/InterfaceSound.h"
#include "world/WorldFixture.h"

#include <algorithm>

namespace {

// Checks how a CarObject moves, refuels, is pushed and shoved, and what the garage asks or pays
// for it. Parked puts a car on a cell with known fuel and points, queued random draws settle the
// free steps and the shove picks, and the move then changes cell, points and fuel at once. The
// drawing follows only as Step advances time, so tests check the rules before stepping and the
// sprite after. Tests of values that depend on the car's own fields alone use a bare CarObject.
struct DriveWorld : WorldFixture {
    std::vector<InterfaceSound> sounds;
    DriveWorld()
    {
        // The hook holds a pointer to this fixture, so a DriveWorld has to stay where it was
        // built; a copy's hook would still write to the first one's list.
        manager.playInterfaceSound = [this](InterfaceSound s) { sounds.push_back(s); };
    }
    // Tests keep the returned reference while they park more cars, so adding a car must not move
    // the earlier ones in memory.
    CarObject& Parked(HexPoint p, int model = 0, int fuel = 50, int points = 7)
    {
        CarObject& car = AddCar(p, model);
        WalkableCell& cell = Cell(p);
        // Cell number and sprite position are taken from the cell, so that a move starts with the
        // rules and the drawing in agreement.
        car.numberInGrid = cell.numberInGrid;
        car.carSprite.transform.position = cell.position;
        car.condition = 50;
        car.fuelRemaining = fuel;
        car.actionPoints = points;
        car.maxCarryCapacity = 5;
        return car;
    }
    int Played(InterfaceSound s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }
};

}  // namespace

TEST(CarStep, CostsByCellAndPilotsAndRunningDryIsReported)
{
    struct Case {
        const char* name;
        bool road;
        int pilots;
        int roll;                 // the pilot draw in [0, 100)
        int fuel;
        int pointsAfter, fuelAfter, spentAfter;
        bool ranDry;
    };
    // A road step costs 1 point and an off-road step 2; fuel drops by 1 on either. With two pilots
    // a draw of 9 is free and 10 is paid. A free step leaves the points at 7 but still burns fuel
    // and still records -2 as spent, which the refuel relies on later.
    const Case cases[] = {
        {"road, no pilot", true, 0, 0, 10, 6, 9, -1, false},
        {"off road, no pilot", false, 0, 0, 10, 5, 9, -2, false},
        {"two pilots, draw 9: free", false, 2, 9, 10, 7, 9, -2, false},
        {"two pilots, draw 10: paid", true, 2, 10, 10, 6, 9, -1, false},
        {"last unit of fuel", true, 0, 50, 1, 6, 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveWorld w;
        CarObject& car = w.Parked({0, 0}, 0, c.fuel, 7);
        w.Cell({1, 0}).IsRoad = c.road;
        // The draw has to be queued before the move, because the step is settled inside MoveCarTo.
        w.random.QueueInts({c.roll});
        car.MoveCarTo({1, 0}, c.pilots);
        EXPECT_EQ(car.actionPoints, c.pointsAfter);
        EXPECT_EQ(car.fuelRemaining, c.fuelAfter);
        EXPECT_EQ(car.fuelSpentThisTurn, c.spentAfter);
        EXPECT_EQ(car.gotToNoFuelThisTurn, c.ranDry);
        // Running dry is announced in the same step that uses the last unit, by one sound and a
        // console line containing "outOf"; otherwise neither appears.
        EXPECT_EQ(w.Played(InterfaceSound::soundInventoryFull), c.ranDry ? 1 : 0);
        EXPECT_EQ(w.manager.ConsoleText().find("outOf") != std::string::npos, c.ranDry);
        EXPECT_EQ(w.manager.GetCarPanelState().actionPointsText, std::to_string(c.pointsAfter));
    }
}

TEST(CarStep, TheCellChangesAtOnceAndOnlyTheDrawingSlides)
{
    DriveWorld w;
    CarObject& car = w.Parked({1, 0});
    const Vec2 start = car.carSprite.transform.position;
    car.MoveCarTo({0, 0}, 0);
    EXPECT_EQ(car.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(car.numberInGrid, w.Cell({0, 0}).numberInGrid);
    // A driven car is drawn 12 above its cell's layer, a pushed or shoved one 20 above.
    EXPECT_EQ(car.carSprite.order, w.Cell({0, 0}).myLayerOrder + 12);
    EXPECT_TRUE(car.carSprite.flipX) << "driving left faces left";
    EXPECT_EQ(car.carSprite.transform.position, start);
    // One hex takes 18 steps; the push test below shows two hexes taking 36.
    w.Step(18);
    EXPECT_EQ(car.carSprite.transform.position, w.Cell({0, 0}).position);
    car.MoveCarTo({1, 0}, 0);
    EXPECT_FALSE(car.carSprite.flipX);
}

TEST(CarStep, EachModelPlaysItsEngineOnlyWhenItIsNotPlaying)
{
    struct Case {
        int model;
        // A pointer to member, so each case can name the one engine sound it expects the manager
        // to play.
        SoundSource GameManager::*engine;
    };
    for (const Case c : {Case{0, &GameManager::carMovingSound}, Case{6, &GameManager::carMovingSound},
                         Case{7, &GameManager::APCMovingSound}, Case{8, &GameManager::TankMovingSound}}) {
        SCOPED_TRACE(c.model);
        DriveWorld w;
        CarObject& car = w.Parked({0, 0}, c.model);
        car.MoveCarTo({1, 0}, 0);
        // No time passes between the two moves, so the engine is still playing and must not be
        // started again.
        car.MoveCarTo({2, 0}, 0);
        const SoundSource& engine = w.manager.*c.engine;
        EXPECT_EQ(engine.timesPlayed, 1);
        EXPECT_TRUE(engine.isPlaying);
        const int others = w.manager.carMovingSound.timesPlayed + w.manager.APCMovingSound.timesPlayed +
                           w.manager.TankMovingSound.timesPlayed;
        // With the expected engine played once, a total of 1 proves that the other two stayed
        // silent.
        EXPECT_EQ(others, 1);
    }
}

TEST(CarRefuel, FreeStepsSaveOnlyUntilTheRefuelAndDryCarsKeepTheirPoints)
{
    DriveWorld w;
    // Three road steps, one of them free, and one off road on model 0 (7 move points).
    CarObject& car = w.Parked({0, 0}, 0, 50, 7);
    for (HexPoint p : {HexPoint{1, 0}, HexPoint{2, 0}, HexPoint{3, 0}}) w.Cell(p).IsRoad = true;
    // With one pilot the draw of 0 makes the first step free and each 99 is paid, so the points go
    // 7, 7, 6, 5, 3.
    w.random.QueueInts({0, 99, 99, 99});
    car.MoveCarTo({1, 0}, 1);
    car.MoveCarTo({2, 0}, 1);
    car.MoveCarTo({3, 0}, 1);
    car.MoveCarTo({3, 1}, 1);
    // The full price is recorded for the free step too: 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(car.fuelSpentThisTurn, -5);
    EXPECT_EQ(car.actionPoints, 3);
    car.ConsumeJerryCan();
    // Refuelling works the points out again as the model's full 7 less the 5 recorded, so the
    // point saved by the free step is lost and 3 becomes 2.
    EXPECT_EQ(car.actionPoints, 2);
    // The tank is set to 160, not topped up by a fixed amount: four steps had left 46 of the 50.
    EXPECT_EQ(car.fuelRemaining, 160);

    struct Case {
        const char* name;
        int points, spent;
        bool ranDry;
        int model;
        bool depot;
        int pointsAfter, fuelAfter;
    };
    // A car that ran dry keeps the points it has. Otherwise they are the model's full points less
    // those spent, so model 3 with nothing spent gets all 9, and model 8 with 9 spent stops at 0.
    // Model 8 with the depot is filled to 130, the others to 160.
    const Case cases[] = {
        {"ran dry: keeps its points", 4, -3, true, 0, false, 4, 160},
        {"began the turn empty: full points", 0, 0, false, 3, false, 9, 160},
        {"free steps beyond the points: not below 0", 0, -9, false, 8, true, 0, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarObject other;
        other.carID = c.model;
        other.hasExtraFuelDepot = c.depot;
        other.actionPoints = c.points;
        other.fuelSpentThisTurn = c.spent;
        other.gotToNoFuelThisTurn = c.ranDry;
        other.ConsumeJerryCan();
        EXPECT_EQ(other.actionPoints, c.pointsAfter);
        EXPECT_EQ(other.fuelRemaining, c.fuelAfter);
    }
}

TEST(CarPush, APushedCarTakesTheCellAtOnceAndSlidesPerHex)
{
    DriveWorld w;
    CarObject& car = w.Parked({0, 0});
    car.MoveCarToByPush({0, 2});
    EXPECT_EQ(car.myPoint, (HexPoint{0, 2}));
    EXPECT_EQ(car.numberInGrid, w.Cell({0, 2}).numberInGrid);
    EXPECT_EQ(car.carSprite.order, w.Cell({0, 2}).myLayerOrder + 20);
    // Checking one step before the end and then the end pins the duration from both sides; a slide
    // that ignored the distance would already have arrived.
    w.Step(35);
    EXPECT_NE(car.carSprite.transform.position, w.Cell({0, 2}).position) << "two hexes take 0.36 s";
    w.Step(1);
    EXPECT_EQ(car.carSprite.transform.position, w.Cell({0, 2}).position);
}

TEST(CarShove, ThePickIsOneOfTheFreeFarSideCells)
{
    // Per direction: the three far-side cells, each picked by its place in the free list.
    const HexPoint candidates[6][3] = {{{0, 1}, {-1, 1}, {1, 0}},  {{0, 1}, {1, -1}, {1, 0}},
                                       {{0, -1}, {1, -1}, {1, 0}}, {{0, -1}, {1, -1}, {-1, 0}},
                                       {{0, -1}, {-1, 1}, {-1, 0}}, {{0, 1}, {-1, 1}, {-1, 0}}};
    for (int direction = 0; direction < 6; ++direction) {
        for (int pick = 0; pick < 3; ++pick) {
            SCOPED_TRACE("direction " + std::to_string(direction) + " pick " + std::to_string(pick));
            DriveWorld w;
            CarObject& car = w.Parked({0, 0});
            // The draw is an index into the list of free cells, so the order in which the
            // candidates are tried matters: direction 1 with pick 1 must give (1,-1).
            w.random.QueueInts({pick});
            EXPECT_EQ(car.GetRandomPointPushedByCarToZombie({0, 0}, direction), candidates[direction][pick]);
        }
    }
}

TEST(CarShove, BlockedCandidatesAreSkippedAndNoneLeftGivesTheCellBehind)
{
    struct Case {
        const char* name;
        int direction;
        HexPoint from;
        std::vector<HexPoint> carsOn, unwalkable;
        std::vector<HexPoint> allowed;
    };
    // A parked car blocks a cell just as unwalkable ground does. In the first case (0,1) and (1,0)
    // drop out and leave (1,-1). In the third, all three candidates from (0,-5) lie off the grid,
    // which leaves the cell behind, (0,-4). An unknown direction falls back to (0,-1).
    const Case cases[] = {
        {"one left free", 1, {0, 0}, {{0, 1}}, {{1, 0}}, {{1, -1}}},
        {"all blocked", 1, {0, 0}, {{0, 1}, {1, -1}}, {{1, 0}}, {{-1, 0}}},
        {"off the grid ahead", 3, {0, -5}, {}, {}, {{0, -4}}},
        {"no such direction", 9, {0, 0}, {}, {}, {{0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveWorld w;
        CarObject& car = w.Parked(c.from);
        for (HexPoint p : c.carsOn) w.Parked(p);
        for (HexPoint p : c.unwalkable) w.Cell(p).IsWalkable = false;
        // Each case allows a single cell, so both draws must lead to it, even when the list has
        // shrunk to one entry or none.
        for (int pick = 0; pick < 2; ++pick) {
            w.random.QueueInts({pick});
            const HexPoint got = car.GetRandomPointPushedByCarToZombie(c.from, c.direction);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end()) << ToString(got);
        }
    }
}

TEST(CarShove, TheShovedCarMovesAtOnceAndStaysWhenTheCellBehindIsOffTheGrid)
{
    DriveWorld w;
    // The ram stands on the very cell the car is sent back to, so a character there does not stop
    // the fallback.
    CharacterObject& ram = w.AddPlayer({-1, 0});
    // Direction 1 (east) into (0,0): the far side all blocked, so back to (-1,0).
    CarObject& car = w.Parked({0, 0});
    for (HexPoint p : {HexPoint{0, 1}, HexPoint{1, -1}, HexPoint{1, 0}}) w.Cell(p).IsWalkable = false;
    car.GetPushBack(1, ram);
    EXPECT_EQ(car.myPoint, (HexPoint{-1, 0}));
    EXPECT_EQ(car.carSprite.order, w.Cell({-1, 0}).myLayerOrder + 20);
    // The cell has already changed by now; the routine still running does not decide where the car
    // ends up, and one step finishes it.
    EXPECT_TRUE(w.IsRunning(&car, "GetPushBackByForce"));
    w.Step(1);
    EXPECT_FALSE(w.IsRunning(&car, "GetPushBackByForce"));

    // On the edge, shoved in direction 3 with the far side blocked: the cell behind, (0,6),
    // is off the grid.
    CarObject& edge = w.Parked({0, 5});
    // These are the direction 3 candidates seen from (0,5): the offsets (0,-1), (1,-1) and (-1,0).
    for (HexPoint p : {HexPoint{0, 4}, HexPoint{1, 4}, HexPoint{-1, 5}}) w.Cell(p).IsWalkable = false;
    edge.GetPushBack(3, ram);
    EXPECT_EQ(edge.myPoint, (HexPoint{0, 5})) << "(0,6) is off the grid";
    EXPECT_EQ(edge.numberInGrid, w.Cell({0, 5}).numberInGrid);
}

TEST(CarGarageValues, RepairTiersFollowTheStateAndOnlyArmourNeedsSpecialMaterials)
{
    struct Case {
        int model, condition;
        bool plates;
        int materials, tools, special;
    };
    // Condition picks one of three price tiers. For model 0, 60 is in the cheapest, 50 down to 1
    // in the middle and 0 in the dearest. Plates shift the limits: 100 with plates is still the
    // middle tier. Models 7 and 8 add 4, 8 or 12 special materials by tier; plates on model 0 add
    // none.
    const Case cases[] = {
        {0, 60, false, 25, 15, 0}, {0, 50, false, 35, 19, 0}, {0, 1, false, 35, 19, 0},
        {0, 0, false, 60, 24, 0},  {0, 100, true, 35, 19, 0}, {7, 200, false, 25, 15, 4},
        {8, 150, false, 35, 19, 8}, {8, 0, false, 60, 24, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " at " + std::to_string(c.condition));
        CarObject car;
        car.carID = c.model;
        car.condition = c.condition;
        car.hasArmoredPlates = c.plates;
        EXPECT_EQ(car.GetRepairCostMaterials(), c.materials);
        EXPECT_EQ(car.GetRepairCostToosl(), c.tools);
        EXPECT_EQ(car.GetRepairCostSpecialMaterials(), c.special);
    }
}

TEST(CarGarageValues, ScrapYieldsByModelAndNothingForAnUnknownOne)
{
    const int yields[9][3] = {{20, 10, 6}, {25, 12, 5}, {22, 11, 4}, {15, 8, 7}, {35, 16, 8},
                              {22, 12, 4}, {35, 20, 10}, {60, 25, 15}, {80, 30, 20}};
    CarObject car;
    // Runs one past the last model, so that 9 stands for an unknown one.
    for (int model = 0; model < 10; ++model) {
        SCOPED_TRACE(model);
        car.carID = model;
        // The null row keeps the unknown model from reading past the table and makes 0 the
        // expected yield.
        const int* row = model < 9 ? yields[model] : nullptr;
        EXPECT_EQ(car.GetScrapMaterials(), row ? row[0] : 0);
        EXPECT_EQ(car.GetScrapTools(), row ? row[1] : 0);
        EXPECT_EQ(car.GetScrapSpecialMaterials(), row ? row[2] : 0);
    }
    // The car still carries model 9 from the last pass, so this checks that an unknown model has
    // no move points either.
    EXPECT_EQ(car.GetModelMovePoints(), 0);
}
