// GameManager: the build panel.
//   PressBuildAction, CloseBuildAction
#include "startup/GameManager.h"

// The camp work builds the panel; until then its stand-in only opens and closes.
void GameManager::PressBuildAction()
{
    PlayClick();
    OpenPanelWithAnimationScale(BuildPanel);
}

void GameManager::CloseBuildAction()
{
    PlayClick();
    BuildPanel.shown = false;
}
