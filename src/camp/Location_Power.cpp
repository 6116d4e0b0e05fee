// Location: electricity
//   HasElectricity                 solar panel by day, else a running generator
//   ConsumeGeneratorFuelIfOn       one turn of fuel
//   RefreshElectricityStatus       the backup generator
//   CheckIfWasAWorkshopCapableOfWork, CheckIfWasALabCapableOfWork

#include "camp/Location.h"

#include "startup/GameManager.h"
#include "world/MapGenerator.h"

namespace {

constexpr int kSolarPanel = static_cast<int>(BuildingKind::solarpanel);
constexpr int kFuelGenerator = static_cast<int>(BuildingKind::fuelGenerator);
constexpr int kWorkshop = static_cast<int>(BuildingKind::workshop);
constexpr int kLab = static_cast<int>(BuildingKind::lab);

}  // namespace

bool Location::HasElectricity() const
{
    // Integer halves: a panel works down to 100 of 200, a generator down to 50 of 100.
    const bool isNight = manager && manager->IsNightTime();
    const bool hasAshFog = generator && generator->turnsDurationFogOfAsh > 0;
    if (GetHasThisBuilding(kSolarPanel) && !isNight && !hasAshFog &&
        GetCurrentBuildingCondition(kSolarPanel) >= GetBuildingCondition(kSolarPanel) / 2)
        return true;
    return GetHasThisBuilding(kFuelGenerator) && isGeneratorOn &&
           GetCurrentBuildingCondition(kFuelGenerator) >= GetBuildingCondition(kFuelGenerator) / 2;
}

void Location::ConsumeGeneratorFuelIfOn()
{
    if (isGeneratorOn && currentGeneratorFuel > 0) --currentGeneratorFuel;
    if (isGeneratorOn && currentGeneratorFuel <= 0) isGeneratorOn = false;
}

// Filled by the camp work: in backup mode the generator runs only while the panel cannot.
void Location::RefreshElectricityStatus() {}

bool Location::CheckIfWasAWorkshopCapableOfWork() const
{
    return GetHasThisBuilding(kWorkshop) && GetCurrentBuildingCondition(kWorkshop) > GetBuildingCondition(kWorkshop) / 2 &&
           HasElectricity();
}

bool Location::CheckIfWasALabCapableOfWork() const
{
    return GetHasThisBuilding(kLab) && GetCurrentBuildingCondition(kLab) > GetBuildingCondition(kLab) / 2 &&
           HasElectricity();
}
