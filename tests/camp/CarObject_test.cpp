// A car's model values, the state a new car starts in, its sprite for its condition, the
// turn reset and damage.

#include "world/WorldFixture.h"

namespace {

// Checks how a car's numbers and sprite follow from its model, condition, upgrades and queued
// random draws. The world fills three sprite lists, good from 100, damaged from 200 and wrecked
// from 300, so a sprite number tells both the condition class and the model: 203 is model 3,
// damaged. Tests add a car to the generator, set its state directly or through SetCarNumber, and
// read the public fields back. A new world for each table row keeps draws and changes from leaking
// into the next.
struct CarWorld : WorldFixture {
    CarWorld()
    {
        for (int id = 0; id < 9; ++id) {
            generator.carGoodSprites.push_back(100 + id);
            generator.carDamagedSprites.push_back(200 + id);
            generator.carWreckedSprites.push_back(300 + id);
        }
    }
    CarObject& NewCar()
    {
        CarObject& car = generator.AddCar();
        return car;
    }
};

}  // namespace

TEST(NewCar, TheStateFollowsTheModelAndTheDraws)
{
    struct Case {
        int model;
        std::initializer_list<int> draws;   // intact roll, condition, fuel roll, fuel, facing
        int condition, fuel;
        SpriteId sprite;
        bool facesLeft;
    };
    // A draw is taken only when its branch is reached: a wreck uses two, an intact car without
    // fuel four, one with fuel five. The last draw is the facing, where 0 means left.
    const Case cases[] = {
        {7, {1, 0}, 0, 0, 307, true},              // armoured: always a wreck
        {8, {1, 1}, 0, 0, 308, false},
        {3, {0, 1}, 0, 0, 303, false},             // a regular wreck
        {3, {1, 45, 0, 33, 0}, 45, 33, 203, true}, // intact, fuel one time in three; 45 <= 55: damaged
        {0, {1, 59, 2, 1}, 59, 0, 100, false},     // 59 > 50: good; fuel roll 2: empty
        {1, {1, 30, 1, 0}, 30, 0, 201, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        CarWorld w;
        CarObject& car = w.NewCar();
        // Queued after the car is added, so the first queued number is the first one SetCarNumber
        // reads.
        w.random.QueueInts(c.draws);
        car.SetCarNumber(c.model, true);
        EXPECT_EQ(car.carID, c.model);
        EXPECT_EQ(car.condition, c.condition);
        EXPECT_EQ(car.fuelRemaining, c.fuel);
        EXPECT_EQ(car.carSprite.sprite, c.sprite);
        EXPECT_EQ(car.carSprite.flipX, c.facesLeft);
        EXPECT_EQ(car.IsCarWreck(), c.condition == 0);
        // Leftover draws would mean a branch was skipped, even if the resulting fields happened to
        // match.
        EXPECT_EQ(w.random.IntsLeft(), 0u);
    }
}

TEST(NewCar, SeatsAndMovePointsComeFromTheModelWhateverTheFuel)
{
    const int seats[] = {5, 12, 7, 5, 6, 8, 6, 14, 4};
    const int movePoints[] = {7, 6, 7, 9, 8, 7, 6, 5, 4};
    for (int model = 0; model < 9; ++model) {
        SCOPED_TRACE(model);
        CarWorld w;
        CarObject& car = w.NewCar();
        car.SetCarNumber(model, true);
        EXPECT_EQ(car.maxCarryCapacity, seats[model]);
        EXPECT_EQ(car.GetCarMaxSeatCapacity(), seats[model]);
        // Models 7 and 8 come out as wrecks with no fuel and still show 5 and 4 points here; the
        // fuel rule first bites in ResetActionPoints.
        EXPECT_EQ(car.actionPoints, movePoints[model]);
        car.fuelRemaining = 0;
        car.ResetActionPoints();
        EXPECT_EQ(car.actionPoints, 0);
        car.fuelRemaining = 1;
        // Stale values from a previous turn, which the reset has to clear along with refilling the
        // points.
        car.fuelSpentThisTurn = -4;
        car.gotToNoFuelThisTurn = true;
        car.ResetActionPoints();
        EXPECT_EQ(car.actionPoints, movePoints[model]);
        EXPECT_EQ(car.fuelSpentThisTurn, 0);
        EXPECT_FALSE(car.gotToNoFuelThisTurn);
    }
}

TEST(CarModel, UpgradesRaiseTheirValuesAndUnknownModelsAnswerZero)
{
    CarObject car;
    car.carID = 0;
    EXPECT_EQ(car.GetCarMaxCondition(), 100);
    EXPECT_EQ(car.GetCarMaxFuel(), 160);
    EXPECT_EQ(car.GetCarMinDMG(), 30);
    EXPECT_EQ(car.GetCarMaxDMG(), 45);
    // Each upgrade adds a flat amount: 100 condition, 50 fuel, and 30 at both ends of the damage
    // range.
    car.hasArmoredPlates = car.hasExtraFuelDepot = car.hasBumperSpikes = true;
    EXPECT_EQ(car.GetCarMaxCondition(), 200);
    EXPECT_EQ(car.GetCarMaxFuel(), 210);
    EXPECT_EQ(car.GetCarMinDMG(), 60);
    EXPECT_EQ(car.GetCarMaxDMG(), 75);
    // Models run from 0 to 8, so 9 is the first unknown one. Its base damage is 0, which leaves
    // just the 30 of the bumper.
    car.carID = 9;
    EXPECT_EQ(car.GetCarMaxSeatCapacity(), 0);
    EXPECT_EQ(car.GetCarMinDMG(), 30) << "the bumper still counts";
    car.hasBumperSpikes = false;
    EXPECT_EQ(car.GetCarMaxDMG(), 0);
}

TEST(CarDamage, ArmourSoaksButEveryHitCostsAtLeastOne)
{
    struct Case {
        int model, condition, hit, after;
    };
    // Model 8 takes 5 off a hit: 10 costs 5, while 6 would cost 1. Model 7 loses 1 from a hit of
    // 4, and model 0 takes the full 10. The last row stops at 0 instead of going to -15.
    const Case cases[] = {{7, 100, 4, 99}, {8, 100, 6, 99}, {8, 100, 10, 95}, {0, 100, 10, 90}, {0, 5, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " hit " + std::to_string(c.hit));
        CarWorld w;
        CarObject& car = w.NewCar();
        car.carID = c.model;
        car.condition = c.condition;
        car.GetHit(c.hit);
        EXPECT_EQ(car.condition, c.after);
        EXPECT_EQ(car.carSprite.sprite, c.after == 0 ? 300 + c.model : car.carSprite.sprite);
    }
}

TEST(CarLook, ArmourPlatesMoveTheDamagedThreshold)
{
    CarWorld w;
    CarObject& car = w.NewCar();
    car.carID = 0;
    car.condition = 100;
    car.RefreshCar();
    EXPECT_EQ(car.carSprite.sprite, 100);
    // The limit is half the maximum condition. Plates raise the maximum from 100 to 200 and the
    // limit from 50 to 100, so an untouched condition of 100 now sits on the limit and counts as
    // damaged.
    car.hasArmoredPlates = true;
    car.RefreshCar();
    EXPECT_EQ(car.carSprite.sprite, 200);
}
