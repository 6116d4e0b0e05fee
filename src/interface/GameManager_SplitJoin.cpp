// GameManager: the split and join panel.
//   CloseSplitJoinGroupPanel
#include "startup/GameManager.h"

// The split/join work builds the panel; until then its stand-in only closes.
void GameManager::CloseSplitJoinGroupPanel() { SplitJoinGroupPanel.shown = false; }
