// CarObject driving and pushing
//   MoveCarTo         a driven step
//   MoveCarToByPush   a push by a group on foot
//   GetPushBack       shoved aside by an armoured car
//
// Entry points of the walk and the dispatcher. For now a step or a push only moves the
// car's cell; costs, fuel, facing, sorting and the slide come with the vehicle work.

#include "camp/CarObject.h"

#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

namespace {

void PlaceOn(CarObject& car, HexPoint movePoint)
{
    car.myPoint = movePoint;
    if (!car.generator) return;
    if (const WalkableCell* cell = car.generator->CellAt(movePoint)) {
        car.numberInGrid = cell->numberInGrid;
        car.carSprite.transform.position = cell->position;
    }
}

}  // namespace

void CarObject::MoveCarTo(HexPoint movePoint, int) { PlaceOn(*this, movePoint); }

void CarObject::MoveCarToByPush(HexPoint movePoint) { PlaceOn(*this, movePoint); }

void CarObject::GetPushBack(int, CharacterObject&) {}
