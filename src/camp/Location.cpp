// Location: creation defaults, building array accessors, the two building tests the
// world map asks (water tower, sight bonus), sight tint and the information bar.

#include "camp/Location.h"

#include "world/MapGenerator.h"

#include <algorithm>

namespace {

bool IsBuildingIndex(int index) { return index >= 0 && index < kBuildingKindCount; }

constexpr int kWaterTowerWorkingCondition = 50;

}  // namespace

Location::Location()
{
    // A building is finished at full condition, so the current condition starts at the
    // maximum too.
    for (int i = 0; i < kBuildingKindCount; ++i) {
        buildingCondition[i] = BuildingRowOf(i).condition;
        buildingCurrentCondition[i] = BuildingRowOf(i).condition;
        timesToFinishBuilding[i] = BuildingRowOf(i).work;
    }
    tileObject.layer = SortingLayer::objects;
    rocket.layer = SortingLayer::objects;
    rocket.visible = false;
}

bool Location::GetHasThisBuilding(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) && hasThisBuilding[indexToGet];
}

void Location::SetHasThisBuilding(int indexToGet, bool value)
{
    if (IsBuildingIndex(indexToGet)) hasThisBuilding[indexToGet] = value;
}

int Location::GetCurrentBuildingCondition(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) ? buildingCurrentCondition[indexToGet] : 0;
}

int Location::GetBuildingCondition(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) ? buildingCondition[indexToGet] : 0;
}

void Location::SetCurrentBuildingCondition(int indexToGet, int damageToTake)
{
    if (!IsBuildingIndex(indexToGet)) return;
    const int value = buildingCurrentCondition[indexToGet] - damageToTake;
    buildingCurrentCondition[indexToGet] = std::clamp(value, 0, buildingCondition[indexToGet]);
}

bool Location::HasWaterTowerInConditions() const
{
    // The current condition decides: a damaged tower stops watering farms.
    const int tower = static_cast<int>(BuildingKind::watertower);
    return GetHasThisBuilding(tower) && GetCurrentBuildingCondition(tower) >= kWaterTowerWorkingCondition;
}

int Location::GetLineOfSightBonus()
{
    int bonus = 0;
    for (BuildingKind kind : {BuildingKind::canwire, BuildingKind::watchTower, BuildingKind::motionsensor})
        if (GetHasThisBuilding(static_cast<int>(kind))) ++bonus;
    currentLineOfSigh = bonus;
    return bonus;
}

void Location::SetInSight()
{
    tileObject.transform.color = Color::White();
    if (IsLaunchSite()) rocket.transform.color = Color::White();
}

void Location::SetOutOfSight()
{
    const Color tint = generator ? generator->outOfSightValue : MapGenerator::kDefaultOutOfSightValue;
    tileObject.transform.color = tint;
    if (IsLaunchSite()) rocket.transform.color = tint;
}

void Location::SetLocationUIinformation() { infoBarShown = true; }

void Location::SetLocationUIinformationOut() { infoBarShown = false; }
