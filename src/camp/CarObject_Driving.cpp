// CarObject driving, fuel and pushing
//   MoveCarTo                           a driven step: facing, cell, cost, fuel, slide, engine
//   IsMoveLeftOrRight                   which way the car faces
//   ConsumeJerryCan                     a full tank and the points it gives back
//   MoveCarToByPush                     a push by a group on foot
//   GetPushBack / GetPushBackByForce    shoved aside by an armoured car
//   GetRandomPointPushedByCarToZombie   where the shove lands
//
// The car's cell, cell number and sorting order change at once; only the drawing slides.

#include "camp/CarObject.h"

#include "groups/CharacterObject.h"
#include "interface/InterfaceSound.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/PushTable.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kArmouredPersonnelCarrier = 7;
constexpr int kTank = 8;
// A driven step is drawn over the cell's row order (+2, so +12 on the sprite); a pushed or
// shoved car over the group figures (+10, so +20).
constexpr int kDrivenOrderOverRow = 2;
constexpr int kPushedOrderOverRow = 10;
constexpr int kRoadStepCost = 1;
constexpr int kOffRoadStepCost = 2;
constexpr int kFuelPerStep = 1;
// Each pilot in the group makes a step free of action points 5 times in 100.
constexpr int kPilotRollRange = 100;
constexpr int kFreeStepChancePerPilot = 5;

}  // namespace

GameManager* CarObject::Manager() const
{
    if (manager) return manager;
    return generator ? generator->manager : nullptr;
}

bool CarObject::IsMoveLeftOrRight(HexPoint from, HexPoint to) const
{
    if (!generator) return false;
    return generator->PositionOf(from).x >= generator->PositionOf(to).x;
}

void CarObject::MoveCarTo(HexPoint movePoint, int numberOfProfessionalPilots)
{
    if (!generator) return;
    MapGenerator& map = *generator;
    GameManager* gm = Manager();

    carSprite.flipX = IsMoveLeftOrRight(myPoint, movePoint);
    myPoint = movePoint;
    const WalkableCell* cell = map.CellAt(movePoint);
    if (cell) {
        numberInGrid = cell->numberInGrid;
        SetSortingOrder(cell->myLayerOrder + kDrivenOrderOverRow);
    }

    // The step is charged the same whatever the distance; only the kind of cell counts.
    const int stepCost = map.IsRoadPoint(movePoint) ? kRoadStepCost : kOffRoadStepCost;
    const bool freeStep = map.random.Range(0, kPilotRollRange) < kFreeStepChancePerPilot * numberOfProfessionalPilots;
    if (freeStep) {
        CharacterObject* driver = nullptr;
        if (map.HasPlayerCharacterIn(movePoint, driver) && driver) driver->SetProfessionalDriversDisplaying();
    } else {
        actionPoints -= stepCost;
    }
    fuelRemaining -= kFuelPerStep;
    fuelSpentThisTurn -= stepCost;

    if (gm) gm->ShowCarActionPoints(actionPoints);

    if (fuelRemaining <= 0) {
        fuelRemaining = 0;
        gotToNoFuelThisTurn = true;
        if (gm) {
            gm->SetMessageNoFuel(false);
            if (gm->playInterfaceSound) gm->playInterfaceSound(InterfaceSound::soundInventoryFull);
        }
    }

    map.tweens.Move(carSprite.transform, cell ? cell->position : map.PositionOf(movePoint), kSlideSeconds);

    if (gm) {
        SoundSource& engine = carID == kArmouredPersonnelCarrier ? gm->APCMovingSound
                              : carID == kTank                   ? gm->TankMovingSound
                                                                 : gm->carMovingSound;
        if (!engine.isPlaying) engine.Play();
    }
}

void CarObject::ConsumeJerryCan()
{
    fuelRemaining = GetCarMaxFuel();
    // A car that ran dry was not charged for the points it could not use: it keeps them.
    if (gotToNoFuelThisTurn) return;
    // Free steps saved points only until now: the refuel counts every step of the turn.
    actionPoints = std::max(0, GetModelMovePoints() + fuelSpentThisTurn);
}

void CarObject::MoveCarToByPush(HexPoint movePoint)
{
    if (!generator) return;
    const int hexes = MapGenerator::RealDistanceFromPoints(myPoint, movePoint);
    myPoint = movePoint;
    const WalkableCell* cell = generator->CellAt(movePoint);
    if (cell) {
        numberInGrid = cell->numberInGrid;
        SetSortingOrder(cell->myLayerOrder + kPushedOrderOverRow);
    }
    generator->tweens.Move(carSprite.transform, cell ? cell->position : generator->PositionOf(movePoint),
                           kSlideSeconds * hexes);
}

void CarObject::GetPushBack(int directionComing, CharacterObject&)
{
    if (!generator) return;
    generator->routines.Start(GetPushBackByForce(directionComing), this, "GetPushBackByForce");
}

Routine CarObject::GetPushBackByForce(int directionComming)
{
    if (generator) {
        const HexPoint target = GetRandomPointPushedByCarToZombie(myPoint, directionComming);
        // The fallback cell is taken untested: off the grid, the car stays where it is.
        if (const WalkableCell* cell = generator->CellAt(target)) {
            const int hexes = MapGenerator::RealDistanceFromPoints(myPoint, target);
            myPoint = target;
            numberInGrid = cell->numberInGrid;
            SetSortingOrder(cell->myLayerOrder + kPushedOrderOverRow);
            generator->tweens.Move(carSprite.transform, cell->position, kSlideSeconds * hexes);
        }
    }
    co_await WaitFrames{1};
}

HexPoint CarObject::GetRandomPointPushedByCarToZombie(HexPoint fromPoint, int direction) const
{
    if (!generator || !PushTable::HasRow(direction)) return fromPoint + PushTable::Fallback(direction);
    std::vector<HexPoint> free;
    for (HexPoint step : PushTable::kRows[static_cast<std::size_t>(direction)].candidates) {
        const HexPoint p = fromPoint + step;
        const WalkableCell* cell = generator->CellAt(p);
        if (cell && cell->IsWalkable && !generator->HasAnyCarPlace(p)) free.push_back(p);
    }
    if (free.empty()) return fromPoint + PushTable::Fallback(direction);
    return free[static_cast<std::size_t>(RandomIndex(generator->random, free.size()))];
}
