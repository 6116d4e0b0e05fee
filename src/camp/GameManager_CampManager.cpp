// GameManager: the encampment manager.
//   PressOpenManageCamp, CloseManageCamp
#include "startup/GameManager.h"

#include "platform/UiNode.h"

#include "world/MapGenerator.h"

// The camp work builds the window; until then its stand-in only opens and closes.
void GameManager::PressOpenManageCamp()
{
    PlayClick();
    if (!generator || !generator->selectedCharacterGroup || !generator->IsInLocationPlayerEncampment(*generator->selectedCharacterGroup))
        return;
    OpenPanelWithAnimationScale(EncampmentManagerPanel);
}

void GameManager::CloseManageCamp()
{
    PlayClick();
    EncampmentManagerPanel.shown = false;
    TooltipItems->SetActive(false);
    isNameEditing = false;
}

// Filled by the camp manager work.
void GameManager::RefreshCampManagement() {}
