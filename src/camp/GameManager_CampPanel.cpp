// GameManager: the camp management panel's refreshes
//   RefreshCampStatsWhilePanelOpen, RefreshBuildingsListOnCampState, PressBuildingOnCamp,
//   RefreshStorageOnCampState, RefreshWorkshop, RefreshFuelGeneratorPanel

#include "startup/GameManager.h"

// Filled by the camp panel work; each redraws one part of the open panel.
void GameManager::RefreshCampStatsWhilePanelOpen() {}
void GameManager::RefreshBuildingsListOnCampState() {}
void GameManager::PressBuildingOnCamp(int) {}
void GameManager::RefreshStorageOnCampState() {}
void GameManager::RefreshWorkshop() {}
void GameManager::RefreshFuelGeneratorPanel(int) {}
