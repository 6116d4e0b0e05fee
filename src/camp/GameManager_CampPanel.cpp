// GameManager: the camp management panel's refreshes
//   RefreshCampStatsWhilePanelOpen, RefreshBuildingsListOnCampState, PressBuildingOnCamp,
//   RefreshFuelGeneratorPanel (the storage tab and the workshop are in their own files)

#include "startup/GameManager.h"

// Filled by the camp panel work; each redraws one part of the open panel.
void GameManager::RefreshCampStatsWhilePanelOpen() {}
void GameManager::RefreshBuildingsListOnCampState() {}
void GameManager::PressBuildingOnCamp(int) {}
void GameManager::RefreshFuelGeneratorPanel(int) {}
