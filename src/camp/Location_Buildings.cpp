// Location: construction progress and the camp's state under attack
//   GetIsBuildingThisBuilding, SetIsBuildingThisBuilding, GetTimesToFinishBuilding,
//   GetCurrentTimesBuildings, SetCurrentTimesBuildings   plain array accessors
//   isUnderAttack

#include "camp/Location.h"

#include "platform/HexPoint.h"
#include "world/MapGenerator.h"

namespace {

// Keeps the construction numbers held per building kind behind a range check: outside 0 to
// kBuildingKindCount - 1 a getter returns 0 and a setter changes nothing. Also reports whether a
// mutant stands around the location, which needs the map generator.
bool IsBuildingIndex(int index) { return index >= 0 && index < kBuildingKindCount; }

}  // namespace

int Location::GetIsBuildingThisBuilding(int index) const
{
    return IsBuildingIndex(index) ? isBuildingThisBuilding[index] : 0;
}

void Location::SetIsBuildingThisBuilding(int indexToGet, int newValue)
{
    if (IsBuildingIndex(indexToGet)) isBuildingThisBuilding[indexToGet] = newValue;
}

int Location::GetTimesToFinishBuilding(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) ? timesToFinishBuilding[indexToGet] : 0;
}

int Location::GetCurrentTimesBuildings(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) ? currentTimesBuildings[indexToGet] : 0;
}

void Location::SetCurrentTimesBuildings(int indexToGet, int newValue)
{
    if (IsBuildingIndex(indexToGet)) currentTimesBuildings[indexToGet] = newValue;
}

bool Location::isUnderAttack() const
{
    if (!generator) return false;
    // Looks at myPoint plus one direction at a time and stops at the first mutant. Without a
    // generator there is no map to ask, so the answer above is false.
    for (HexPoint direction : kHexDirections)
        if (generator->HasMutantCharacter(myPoint + direction)) return true;
    return false;
}
