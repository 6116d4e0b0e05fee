// GameManager: the player's hands on the encampment
//   world-map build panel   PressBuildAction, CloseBuildAction, PressBuildPanelBuilding,
//                           PressAcceptBuildBuilding, HasResources
//   camp buildings          PressBuildBuilding, PressRepairBuilding
//   siren                   PressEmergencySiren
//   generator               PressActivateFueGenerator, PressActivateFueGeneratorasAsBackup,
//                           PressRefuelGenerator
//
// Every camp button re-checks the camp under the selected group first (a stale window
// closes and changes nothing), then checks before it changes anything, so a refusal
// leaves no trace. A short store on build or repair posts nothing: the red cost cells
// already say it.
#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/HudRules.h"
#include "platform/UiNode.h"
#include "turn/EffectKinds.h"
#include "turn/EffectObject.h"
#include "world/MapGenerator.h"

#include <array>
#include <string_view>

namespace {

constexpr int kElectricFence = static_cast<int>(BuildingKind::electricfence);
constexpr int kWireFence = static_cast<int>(BuildingKind::wirefence);
constexpr int kFullRepair = -1000;
constexpr int kFullTank = 300;
constexpr int kSirenStoryStage = 11;

// The world-map build options: description key and the carried cost.
struct FoundingOption {
    std::string_view descriptionKey;
    ResourceCost cost;
};
constexpr std::array<FoundingOption, 4> kFoundingOptions{{
//    description       wood mat tools special
    { "baseCampDesc",  { 8,  0,  0,  0} },
    { "farmDesc",      { 4,  4,  4,  0} },
    { "roadDesc",      { 0, 15,  5,  0} },
    { "soundTrapDesc", { 0,  0,  0,  0} },   // offered, builds nothing
}};
constexpr int kBaseCampOption = 0, kFarmOption = 1, kRoadOption = 2;

bool StoresCover(const Location& camp, const ResourceCost& cost)
{
    return camp.GetCurrentWood() >= cost[0] && camp.GetCurrentMaterials() >= cost[1] &&
           camp.GetCurrentTools() >= cost[2] && camp.GetCurrentSpecialMaterials() >= cost[3];
}

bool IsBuildingNumber(int b) { return b >= 0 && b < kBuildingKindCount; }

}  // namespace

// --- World-map build panel ---

void GameManager::PressBuildAction()
{
    currentBuildPanelSelected = -1;
    PlayClick();
    OpenPanelWithAnimationScale(BuildPanel);
    buildPanel.infoShown = false;
    buildPanel.markers = {};
    BindBuildPanelWidgets();
}

void GameManager::CloseBuildAction()
{
    PlayClick();
    ClosePanelWithAnimationScale(BuildPanel);
    BindBuildPanelWidgets();
}

void GameManager::PressBuildPanelBuilding(int value)
{
    PlayClick();
    currentBuildPanelSelected = value;
    buildPanel.infoShown = true;
    buildPanel.markers = {};
    if (value >= 0 && value < static_cast<int>(kFoundingOptions.size())) {
        buildPanel.markers[value] = true;
        buildPanel.description = Localized(kFoundingOptions[value].descriptionKey);
    }
    BindBuildPanelWidgets();
}

bool GameManager::HasResources(int woodtoCheck, int materialsToCheck, int toolsToCheck, int specialMaterialsToCheck) const
{
    const CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group) return false;
    return group->GetWoodInNumber() >= woodtoCheck && group->GetMaterialsNumber() >= materialsToCheck &&
           group->GetToolsNumber() >= toolsToCheck && group->GetSpecialMaterials() >= specialMaterialsToCheck;
}

void GameManager::PressAcceptBuildBuilding()
{
    const int option = currentBuildPanelSelected;
    if (option != kBaseCampOption && option != kFarmOption && option != kRoadOption) return;
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || !group->isCharacterGroupActive || !group->IsPlayerGroup()) return;
    // The panel may have stayed open while the group moved into a car or onto a site.
    if (!FitActionButtons(GatherHexFacts(*group), StoryFacts{}).build) return;

    const ResourceCost& cost = kFoundingOptions[option].cost;
    if (!HasResources(cost[0], cost[1], cost[2], cost[3])) {
        SetMessageNotEnoughResources();
        return;
    }
    if (group->actionPoints <= 0) {
        SetMessageNotEnoughActionPoints();
        return;
    }
    --group->actionPoints;
    group->RefreshActionPointsUI();
    group->SpendResources(cost[0], cost[1], cost[2], cost[3]);
    // The bag changed under an open inventory: its throw-away marks named the old slots.
    if (GroupInventoryPanel && GroupInventoryPanel->IsActiveInHierarchy()) RefreshGroupInventoryPanel(*group);
    if (option == kBaseCampOption) generator->GenerateCamp();
    else if (option == kFarmOption) generator->GenerateFarm();
    else generator->SetBuildRoad();
    ClosePanelWithAnimationScale(BuildPanel);
    BindBuildPanelWidgets();
    ShowAndRefreshCharacterGroupInfo(*group);
    if (option == kBaseCampOption && !HasShowBuildCampTut && hasTutorialTooltips) OpenPanelWithAnimationScale(TutorialBuildCamp);
}

// --- Camp buildings ---

void GameManager::PressBuildBuilding()
{
    PlayClick();
    if (!KeepCampManagerBound()) return;
    Location& camp = *auxCurrentLocation;
    const int b = currentEncampmentBuildingOpen;
    // Only a building not yet started can be started (the button shows for no other).
    if (!IsBuildingNumber(b) || camp.GetHasThisBuilding(b) || camp.GetIsBuildingThisBuilding(b) != 0) return;
    if (camp.HasABuildingUnderConstruction()) {
        SetMessageItsAlreadyBuildingABuilding();
        return;
    }
    const ResourceCost cost = WithArchitectDiscount(buildingsConstructionCost[b], GroupAtCamp()->HasArchitect());
    if (StoresCover(camp, cost) || isTestMode) {
        if (b == kElectricFence && !camp.GetHasThisBuilding(kWireFence)) {
            SetMessageFenceRequireWire();
        } else {
            camp.SetIsBuildingThisBuilding(b, 1);
            camp.SpendResources(cost[0], cost[1], cost[2], cost[3]);
        }
    }
    RefreshCampManagement();
    PressBuildingOnCamp(b);
}

void GameManager::PressRepairBuilding()
{
    PlayClick();
    if (!KeepCampManagerBound()) return;
    Location& camp = *auxCurrentLocation;
    const int b = currentEncampmentBuildingOpen;
    if (!IsBuildingNumber(b) || !camp.GetHasThisBuilding(b)) return;
    const ResourceCost cost = WithArchitectDiscount(buildingsRepairCost[b], GroupAtCamp()->HasArchitect());
    if (camp.isUnderAttack()) {
        SetMessageCantRepairBuildingUnderAttack();
    } else if (StoresCover(camp, cost) || isTestMode) {
        camp.SetCurrentBuildingCondition(b, kFullRepair);
        camp.RefreshEncampmentBuildings();
        camp.SpendResources(cost[0], cost[1], cost[2], cost[3]);
        if (playInterfaceSound) playInterfaceSound(InterfaceSound::buildingCompleteSound);
    }
    RefreshCampManagement();
    PressBuildingOnCamp(b);
}

// --- Siren ---

void GameManager::PressEmergencySiren()
{
    if (!KeepCampManagerBound()) return;
    const Location& camp = *auxCurrentLocation;
    EffectObject& smoke = generator->ReturnOrCreateEffect(camp.myPoint, static_cast<int>(EffectKind::emergency));
    smoke.transform.position.y += EffectRaise::kSiren;
    if (smoke.effectKind >= 0) smoke.SetActive(true);
    // The siren also calls a super-mutant brute to a road end.
    generator->SpawnSuperMutantBrute();
    generator->SetEmergencySirenNoiseFrom(camp.myPoint);
    if (currentStoryStage == kSirenStoryStage) {
        usedTheEmergencySiren = true;
        RefreshObjectivesPanel();
    }
    PlayGameSound(GameSound::emergencySirenSound);
}

// --- Generator ---

void GameManager::PressActivateFueGenerator()
{
    if (!KeepCampManagerBound()) return;
    Location& camp = *auxCurrentLocation;
    if (!camp.GetIsGeneratorOn()) {
        if (camp.GetCurrentGeneratorFuel() > 0) {
            campManager.generatorPanel.onKnobX = kKnobOnX;
            camp.SetGeneratorOn(true);
            PlayClick();
        } else {
            SetMessageGeneratorRequiresFuelToRun();
            if (playInterfaceSound) playInterfaceSound(InterfaceSound::soundInventoryFull);
        }
    } else {
        campManager.generatorPanel.onKnobX = kKnobOffX;
        camp.SetGeneratorOn(false);
    }
    BindCampManagerWidgets();
}

void GameManager::PressActivateFueGeneratorasAsBackup()
{
    PlayClick();
    if (!KeepCampManagerBound()) return;
    Location& camp = *auxCurrentLocation;
    camp.SetGeneratorWorkAsBackup(!camp.GetIsGeneratorWorkAsBackup());
    campManager.generatorPanel.backupKnobX = camp.GetIsGeneratorWorkAsBackup() ? kKnobOnX : kKnobOffX;
    BindCampManagerWidgets();
}

void GameManager::PressRefuelGenerator()
{
    PlayClick();
    if (!KeepCampManagerBound()) return;
    Location& camp = *auxCurrentLocation;
    // The button greys out without a jerry can, but a stale panel may still be pressed.
    if (!camp.HasAtLeast1JerryCan()) return;
    PlayGameSound(GameSound::fillGasSound);
    camp.RemoveJerryCan();
    camp.SetGeneratorFuel(kFullTank);
    RefreshFuelGeneratorPanel(0);
}
