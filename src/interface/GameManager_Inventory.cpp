// GameManager: the group inventory panel.
//   OpenGroupInventory, CloseGroupInventory, RefreshGroupInventoryPanel
#include "startup/GameManager.h"

// The inventory work builds the panel; until then its stand-in only opens and closes.
void GameManager::OpenGroupInventory()
{
    PlayClick();
    OpenPanelWithAnimationScale(GroupInventoryPanel);
}

void GameManager::CloseGroupInventory()
{
    PlayClick();
    GroupInventoryPanel.shown = false;
}

// Filled by the inventory work: the panel redrawn for the group.
void GameManager::RefreshGroupInventoryPanel(CharacterObject&) {}
