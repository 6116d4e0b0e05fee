// GameManager: the pause and options panel of the game.
//   PressPauseSettings, CloseSettingsPanel, SetInitialSettings, SetScaleFactorAccordingToDevice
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

// Filled by the options work: vertical sync, full screen, the canvas scale, the grayscale
// strength, the three volumes and the auto-save label from the loaded settings.
void GameManager::SetInitialSettings() {}
// Filled by the options work: the interface scale for the screen width (written as "uiScale").
void GameManager::SetScaleFactorAccordingToDevice() {}
