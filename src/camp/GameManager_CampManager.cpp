// GameManager: the encampment manager's window
//   GroupAtCamp, CampUnderSelectedGroup       who the window may act for
//   PressOpenManageCamp, CloseManageCamp      open (bound to the camp) and close
//   PressBuildingsManageOnCamp, PressStorageOnCamp   the tabs
//   RefreshCampManagement                     bind, header, hide, then the tab
//     OnlyRefreshCampStats / RefreshCampStatsWhilePanelOpen   the header
//   SetConstructionCosts                      the cost tables
//
// The window acts only while the selected player group stands on a player encampment:
// after a death in the mutant turn or a switch of group (key X) any refresh or button
// closes it and does nothing else.
#include "startup/GameManager.h"

#include "platform/UiNode.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "world/MapGenerator.h"

#include <string>

// Gives the selected group only while it is active, belongs to the player and stands in a player
// encampment, and null in any other case. PressBuildBuilding and PressRepairBuilding use the
// result without a null check, which holds because KeepCampManagerBound, called just before,
// passes through this same test.
CharacterObject* GameManager::GroupAtCamp() const
{
    if (!generator) return nullptr;
    CharacterObject* group = generator->selectedCharacterGroup;
    if (!group || !group->isCharacterGroupActive || !group->IsPlayerGroup()) return nullptr;
    return generator->IsInLocationPlayerEncampment(*group) ? group : nullptr;
}

// Finds the camp by the group's point and checks the location's own kind as well, so a failed
// lookup and a location of another kind both come out as null.
Location* GameManager::CampUnderSelectedGroup() const
{
    const CharacterObject* group = GroupAtCamp();
    if (!group) return nullptr;
    Location* camp = generator->GetLocationWithThePoint(group->myPoint);
    return camp && camp->IsPlayerEncampment() ? camp : nullptr;
}

namespace {

// Clears the mode and its marker together, so that the marker cannot stay lit with the mode off.
// Opening the window and pressing either tab both call this.
void LeaveScrapMode(GameManager& m)
{
    m.isScrapMode = false;
    m.scrapModeMarkerShown = false;
}

}  // namespace

void GameManager::PressOpenManageCamp()
{
    PlayClick();
    LeaveScrapMode(*this);
    // A refusal here comes after the click and after scrap mode is left, but before any panel
    // changes.
    if (!CampUnderSelectedGroup()) return;
    OpenPanelWithAnimationScale(EncampmentManagerPanel);
    // Must be set before the refresh, which chooses the tab to fill by this number; the window
    // thus opens on the buildings tab.
    currentCampManagePanelOpen = 0;
    RefreshCampManagement();
    if (GroupInventoryPanel->IsActiveSelf()) ShrinkAwayGroupInventory();
    if (IsPanelOpen(CharacterStatsPanel)) ClosePanelWithAnimationScale(CharacterStatsPanel);
    BindCampManagerWidgets();
}

void GameManager::CloseManageCamp()
{
    PlayClick();
    ClosePanelWithAnimationScale(EncampmentManagerPanel);
    TooltipItems->SetActive(false);
    isNameEditing = false;
    BindCampManagerWidgets();
}

void GameManager::PressBuildingsManageOnCamp()
{
    PlayClick();
    currentCampManagePanelOpen = 0;
    RefreshCampManagement();
    LeaveScrapMode(*this);
    // When the refresh finds no camp it only clears the window's flag and returns without binding,
    // so this call is what hides the widgets at once.
    BindCampManagerWidgets();
}

void GameManager::PressStorageOnCamp()
{
    PlayClick();
    currentCampManagePanelOpen = 1;
    RefreshCampManagement();
    LeaveScrapMode(*this);
    BindCampManagerWidgets();
}

// The guard in front of the camp buttons and refreshes. It needs a camp under the group now and a
// camp bound earlier; it binds none itself, as RefreshCampManagement does that. On failure it only
// clears the flag, and the widgets follow at the next bind or in CampPanelsFollow.
bool GameManager::KeepCampManagerBound()
{
    if (CampUnderSelectedGroup() && auxCurrentLocation) return true;
    EncampmentManagerPanel.shown = false;
    return false;
}

void GameManager::RefreshCampManagement()
{
    Location* camp = CampUnderSelectedGroup();
    if (!camp) {
        EncampmentManagerPanel.shown = false;
        return;
    }
    // Bound before the header is written, since OnlyRefreshCampStats returns early while this
    // pointer is null.
    auxCurrentLocation = camp;
    OnlyRefreshCampStats();

    // Everything goes dark first and the branch below lights its own tab. This also hides an open
    // building detail, which is why the build and repair buttons call PressBuildingOnCamp again
    // after this refresh.
    for (InterfaceObject* panel : {&EncampmentManagerBuildingsPanel, &EncampmentManagerBuildingsDescriptionPanel,
                                   &EncampmentManagerHousesPanel, &EncampmentManagerEmergencyPanel,
                                   &EncampmentManagerWorkshopPanel, &EncampmentManagerGaragePanel, &EncampmentManagerLabPanel,
                                   &EncampmentManagerCommTowerPanel, &EncampmentManagerStorageSurvivorsInventory,
                                   &EncampmentManagerStorageStorageInventory, &EncampmentStorageScrapConfirmationPanel})
        panel->shown = false;
    for (CampBuildingRowState& row : campManager.rows) row.highlight = false;

    // 1 is the storage tab and 0 the buildings tab. Any other number leaves the panels hidden and
    // both tab markers as they were.
    if (currentCampManagePanelOpen == 1) {
        campManager.buildingsMarker = false;
        campManager.storageMarker = true;
        EncampmentManagerStorageSurvivorsInventory.shown = true;
        EncampmentManagerStorageStorageInventory.shown = true;
        RefreshStorageOnCampState();
    } else if (currentCampManagePanelOpen == 0) {
        campManager.buildingsMarker = true;
        campManager.storageMarker = false;
        EncampmentManagerBuildingsPanel.shown = true;
        RefreshBuildingsListOnCampState();
    }
}

// Writes the header's texts into campManager only; a caller must bind to show them. Using
// generator unchecked is fine past the guard, which fails without one.
void GameManager::OnlyRefreshCampStats()
{
    if (!KeepCampManagerBound()) return;
    const Location& camp = *auxCurrentLocation;
    CampHeaderState& header = campManager.header;
    header.stores = {std::to_string(camp.GetCurrentWood()), std::to_string(camp.GetCurrentMaterials()),
                     std::to_string(camp.GetCurrentTools()), std::to_string(camp.GetCurrentSpecialMaterials())};
    header.campName = camp.GetCampName();
    header.production = std::to_string(generator->GetTotalProductionInThisLocation());
    header.defense = std::to_string(camp.GetDefensePoints());
}

// Binds even when the guard has refused, and that bind then hides the window.
void GameManager::RefreshCampStatsWhilePanelOpen()
{
    OnlyRefreshCampStats();
    BindCampManagerWidgets();
}

// Fills the two tables that are indexed by building number. It has to run before a price is shown
// or paid, because the readers check the number but not the table.
void GameManager::SetConstructionCosts()
{
    buildingsConstructionCost = DefaultConstructionCosts();
    buildingsRepairCost = DefaultRepairCosts();
}

