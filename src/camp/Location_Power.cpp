// Location: electricity
//   HasSolarPower, HasElectricity  solar panel by day, else a running generator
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

bool Location::HasSolarPower() const
{
    // Integer half: a panel works down to 100 of 200.
    const bool isNight = manager && manager->IsNightTime();
    const bool hasAshFog = generator && generator->turnsDurationFogOfAsh > 0;
    return GetHasThisBuilding(kSolarPanel) && !isNight && !hasAshFog &&
           GetCurrentBuildingCondition(kSolarPanel) >= GetBuildingCondition(kSolarPanel) / 2;
}

bool Location::HasElectricity() const
{
    if (HasSolarPower()) return true;
    // A generator works down to 50 of 100.
    return GetHasThisBuilding(kFuelGenerator) && isGeneratorOn &&
           GetCurrentBuildingCondition(kFuelGenerator) >= GetBuildingCondition(kFuelGenerator) / 2;
}

void Location::ConsumeGeneratorFuelIfOn()
{
    if (isGeneratorOn && currentGeneratorFuel > 0) --currentGeneratorFuel;
    if (isGeneratorOn && currentGeneratorFuel <= 0) isGeneratorOn = false;
}

void Location::RefreshElectricityStatus()
{
    if (!isGeneratorWorkAsBackup) return;   // the generator follows its own switch
    // Only the panel bound to this camp shows its knob.
    GameManager* panel = manager && manager->auxCurrentLocation == this ? manager : nullptr;
    if (HasSolarPower()) {
        isGeneratorOn = false;
        if (panel) panel->campManager.generatorPanel.onKnobX = GameManager::kKnobOffX;
        return;
    }
    if (currentGeneratorFuel >= 1) {
        isGeneratorOn = true;
        if (panel) panel->campManager.generatorPanel.onKnobX = GameManager::kKnobOnX;
    } else if (!isGeneratorOn && manager) {
        manager->SetMessageGeneratorRequiresFuelToRun();
    }
}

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
