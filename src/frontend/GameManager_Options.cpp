// GameManager: the pause and options panel of the game.
//   PressPauseSettings, CloseSettingsPanel
#include "startup/GameManager.h"

// The options work builds the panel; until then its stand-in only opens and closes.
void GameManager::PressPauseSettings()
{
    PlayClick();
    OpenPanelWithAnimationScale(PauseAndSettingsPanel);
}

void GameManager::CloseSettingsPanel()
{
    PlayClick();
    PauseAndSettingsPanel.shown = false;
}
