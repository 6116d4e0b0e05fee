// GameManager: the widgets of the encampment manager and the build panel
//   BindCampManagerWidgets, BindBuildPanelWidgets
#include "startup/GameManager.h"

void GameManager::BindCampManagerWidgets() {}
void GameManager::BindBuildPanelWidgets() {}
