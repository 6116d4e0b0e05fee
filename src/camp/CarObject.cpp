// CarObject: sorting and sight tint.

#include "camp/CarObject.h"

#include "world/MapGenerator.h"

CarObject::CarObject() { carSprite.layer = SortingLayer::objects; }

void CarObject::SetSortingOrder(int sortingOrder) { carSprite.order = sortingOrder + 10; }

void CarObject::SetInSight() { carSprite.transform.color = Color::White(); }

void CarObject::SetOutOfSight()
{
    carSprite.transform.color = generator ? generator->outOfSightValue : MapGenerator::kDefaultOutOfSightValue;
}
