// GameManager: the encampment manager's buildings tab
//   RefreshBuildingsListOnCampState   the sixteen rows
//   PressBuildingOnCamp               the detail panel, and the building's own panel
//     RefreshBuildCosts / RefreshRepairCosts   the cost block
//     RefreshWoodHousesRecoverPanel, RefreshFuelGeneratorPanel
//   GetTurnsUntilContructionComplete, GetBuildingNameByIndex, GetBuildingDescByIndex
//
// Each refresh writes campManager (plain data) from the bound camp and then lets the
// binder copy it onto the widgets.

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "world/MapGenerator.h"

#include <string>

namespace {

// Valid numbers run from 0 to kBuildingKindCount - 1. The cost tables and the row mapping are
// indexed without a further check, so the test has to come before them.
bool IsBuildingNumber(int b) { return b >= 0 && b < kBuildingKindCount; }

}  // namespace

void GameManager::RefreshBuildingsListOnCampState()
{
    if (!KeepCampManagerBound()) return;
    // Cleared before the bind because the binder copies this flag onto the hand-over buttons while
    // the buildings tab is open.
    campManager.sendButtonsShown = false;
    for (int b = 0; b < kBuildingKindCount; ++b) {
        // The loop counts building numbers but the rows are kept in display order, so each number
        // is mapped to its row first.
        CampBuildingRowState& row = campManager.rows[GetIndexAccordingToBuildingNumber(b)];
        // The row is replaced whole by one computed from the camp and the number, and neither
        // knows which row was chosen. The highlight is therefore saved and put back.
        const bool highlight = row.highlight;
        row = BuildBuildingRowState(*auxCurrentLocation, b);
        row.highlight = highlight;
    }
    BindCampManagerWidgets();
}

// Rebuilds the whole detail from the camp's present state, for a row press as well as after a
// build or repair order. The building is either standing, under construction or not started, and
// each case decides which of price, buttons and progress show. It plays no click itself, so the
// callers do.
void GameManager::PressBuildingOnCamp(int buildingNumber)
{
    if (!KeepCampManagerBound()) return;
    Location& camp = *auxCurrentLocation;
    const int b = buildingNumber;

    EncampmentManagerBuildingsPanel.shown = true;
    EncampmentManagerBuildingsDescriptionPanel.shown = true;
    // With all of these hidden first, the switch below can leave at most one of the buildings' own
    // panels showing.
    for (InterfaceObject* panel : {&EncampmentManagerHousesPanel, &EncampmentManagerEmergencyPanel,
                                   &EncampmentManagerWorkshopPanel, &EncampmentManagerGaragePanel, &EncampmentManagerLabPanel,
                                   &EncampmentManagerCommTowerPanel, &EncampmentManagerGeneratorPanel,
                                   &EncampmentManagerStorageSurvivorsInventory, &EncampmentManagerStorageStorageInventory,
                                   &EncampmentStorageScrapConfirmationPanel})
        panel->shown = false;
    for (CampBuildingRowState& row : campManager.rows) row.highlight = false;
    // A row press does not go through OnlyRefreshCampStats, so the four stores are read again
    // here. Name, production and defence keep their last values.
    campManager.header.stores = {std::to_string(camp.GetCurrentWood()), std::to_string(camp.GetCurrentMaterials()),
                                 std::to_string(camp.GetCurrentTools()), std::to_string(camp.GetCurrentSpecialMaterials())};

    CampDetailState& detail = campManager.detail;
    detail.building = b;
    detail.openPanel = CampBuildingPanel::none;
    // The build and repair buttons act on this number, and RefreshWoodHousesRecoverPanel reads it
    // for its text, so it has to be set before the panels below are filled.
    currentEncampmentBuildingOpen = b;
    if (!IsBuildingNumber(b)) {
        // No such building: the panel shows empty and reads no table.
        detail.description.clear();
        detail.costShown = detail.buildShown = detail.repairShown = detail.powerLabelShown = detail.progressShown = false;
        BindCampManagerWidgets();
        return;
    }
    // Loads the construction price for every building. The damaged case below overwrites it with
    // the repair price, and costShown decides whether the block is seen at all.
    RefreshBuildCosts(b);
    campManager.rows[GetIndexAccordingToBuildingNumber(b)].highlight = true;
    detail.description = GetBuildingDescByIndex(b);
    detail.powerLabelShown = Location::ThisBuildingRequiresElectricity(b);
    // The colour depends on whether the camp has a solar panel, not on the building being looked
    // at.
    detail.powerLabelColor = camp.GetHasThisBuilding(static_cast<int>(BuildingKind::solarpanel))
                                 ? camp_colors::kPowerWithSolar
                                 : camp_colors::kPowerWithoutSolar;

    if (camp.GetHasThisBuilding(b)) {
        detail.costShown = detail.buildShown = detail.repairShown = detail.progressShown = false;
        // A building that needs attention does not open its own panel. Repair is offered only
        // while the current condition is below GetBuildingCondition: at 60 against 100 the price
        // and button show, at 100 against 100 neither does.
        const bool needsAttention = BuildingNeedsAttention(camp, b);
        if (needsAttention && camp.GetCurrentBuildingCondition(b) < camp.GetBuildingCondition(b)) {
            detail.costShown = true;
            detail.repairShown = true;
            RefreshRepairCosts(b);
        } else if (!needsAttention) {
            detail.openPanel = BuildingPanelOf(b);
            switch (detail.openPanel) {
            case CampBuildingPanel::houses:
                // The flag goes up before the refresh, because the refresh ends in a bind that
                // already copies it to the widgets.
                EncampmentManagerHousesPanel.shown = true;
                RefreshWoodHousesRecoverPanel();
                break;
            case CampBuildingPanel::emergency: EncampmentManagerEmergencyPanel.shown = true; break;
            case CampBuildingPanel::workshop:
                EncampmentManagerWorkshopPanel.shown = true;
                RefreshWorkshop();
                break;
            case CampBuildingPanel::garage:
                EncampmentManagerGaragePanel.shown = true;
                RefreshGarageOnCamp();
                break;
            case CampBuildingPanel::lab:
                EncampmentManagerLabPanel.shown = true;
                RefreshLabOnCamp();
                break;
            case CampBuildingPanel::commTower: EncampmentManagerCommTowerPanel.shown = true; break;
            case CampBuildingPanel::generator:
                EncampmentManagerGeneratorPanel.shown = true;
                RefreshFuelGeneratorPanel(0);
                break;
            // The building has no panel of its own, so the description stands alone.
            case CampBuildingPanel::none: break;
            }
        }
    } else if (camp.GetIsBuildingThisBuilding(b) == 1) {
        detail.costShown = detail.buildShown = detail.repairShown = false;
        detail.progressShown = true;
        // Three lines: the caption, the work done over the work needed, and the turns left. With 2
        // of 6 done the middle line reads "2/6".
        detail.progressText = Localized("building") + "...\n" + std::to_string(camp.GetCurrentTimesBuildings(b)) + "/" +
                              std::to_string(camp.GetTimesToFinishBuilding(b)) + "\n" +
                              std::to_string(GetTurnsUntilContructionComplete(b)) + " " + Localized("turns");
    } else {
        detail.costShown = true;
        detail.buildShown = true;
        detail.repairShown = false;
        detail.progressShown = false;
    }
    BindCampManagerWidgets();
}

// Returns without touching the old cost block when the number is out of range or no group stands
// at the camp. The architect is looked for in the group standing there now, as PressBuildBuilding
// does when it charges.
void GameManager::RefreshBuildCosts(int buildingNumber)
{
    const CharacterObject* group = GroupAtCamp();
    if (!IsBuildingNumber(buildingNumber) || !group || !auxCurrentLocation) return;
    campManager.detail.costs =
        BuildCostBlockState(buildingsConstructionCost[buildingNumber], group->HasArchitect(), *auxCurrentLocation, Lookup());
}

// Writes the same cost block as RefreshBuildCosts, so it must run after it for the repair price to
// be the one shown.
void GameManager::RefreshRepairCosts(int buildingNumber)
{
    const CharacterObject* group = GroupAtCamp();
    if (!IsBuildingNumber(buildingNumber) || !group || !auxCurrentLocation) return;
    campManager.detail.costs =
        BuildCostBlockState(buildingsRepairCost[buildingNumber], group->HasArchitect(), *auxCurrentLocation, Lookup());
}

void GameManager::RefreshWoodHousesRecoverPanel()
{
    const CharacterObject* group = GroupAtCamp();
    if (!group || !KeepCampManagerBound()) return;
    WoodHousesPanelState& panel = campManager.woodHouses;
    panel.text = GetBuildingDescByIndex(currentEncampmentBuildingOpen);
    // Hides every entry before the loop shows those in use. If a group shrinks from six members to
    // four, entries 4 and 5 stay in the list but remain hidden.
    for (WoodHousesEntryState& entry : panel.entries) entry.shown = false;
    // Entries are made as groups grow; they are never dropped.
    if (panel.entries.size() < group->listOfCharacters.size()) panel.entries.resize(group->listOfCharacters.size());
    const std::string turns = Localized("turns");
    for (std::size_t k = 0; k < group->listOfCharacters.size(); ++k) {
        const CharacterStats& member = group->listOfCharacters[k];
        WoodHousesEntryState& entry = panel.entries[k];
        entry.shown = true;
        entry.characterID = member.characterID;
        entry.portrait = GetCorrectPortraitSurvivorAccordingToID(member.characterID);
        entry.text = std::to_string(member.GetRecoveringLevel()) + " " + turns;
    }
    BindCampManagerWidgets();
}

// The argument is ignored. Besides filling the panel this can change the camp: a generator stays
// on only if it is on and has fuel. It never switches one on, so after a refuel an idle generator
// still waits for its switch.
void GameManager::RefreshFuelGeneratorPanel(int)
{
    if (!KeepCampManagerBound()) return;
    Location& camp = *auxCurrentLocation;
    // A generator shown as off is off: a dry one is switched off here too.
    if (!(camp.GetIsGeneratorOn() && camp.GetCurrentGeneratorFuel() > 0)) camp.SetGeneratorOn(false);
    campManager.generatorPanel = BuildFuelGeneratorPanelState(camp, Lookup());
    BindCampManagerWidgets();
}

// Answers 1 when the number is out of range or when no camp or generator is bound. Otherwise it
// passes the camp's total production, the work needed and the work done, such as 6 and 2 for a
// building shown as "2/6".
int GameManager::GetTurnsUntilContructionComplete(int indexOfBuilding) const
{
    if (!IsBuildingNumber(indexOfBuilding) || !auxCurrentLocation || !generator) return 1;
    return TurnsUntilComplete(generator->GetTotalProductionInThisLocation(),
                              auxCurrentLocation->GetTimesToFinishBuilding(indexOfBuilding),
                              auxCurrentLocation->GetCurrentTimesBuildings(indexOfBuilding));
}

// An invalid number gives an empty name and leaves the building table unread.
std::string GameManager::GetBuildingNameByIndex(int buildingNumber) const
{
    return IsBuildingNumber(buildingNumber) ? Localized(BuildingRowOf(buildingNumber).key) : std::string();
}

// The description's key is the name's key with "Desc" added, so a building with the key "lab"
// needs a text under "labDesc" too.
std::string GameManager::GetBuildingDescByIndex(int buildingNumber) const
{
    if (!IsBuildingNumber(buildingNumber)) return {};
    return Localized(std::string(BuildingRowOf(buildingNumber).key) + "Desc");
}

