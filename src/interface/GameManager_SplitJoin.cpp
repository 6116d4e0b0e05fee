// GameManager: the split and join panel.
//   OpenSplitJoinGroupPanel   the dispatcher's split/join click
//   CloseSplitJoinGroupPanel
#include "startup/GameManager.h"

// The split/join work builds the panel; until then opening does nothing and its stand-in
// only closes.
void GameManager::OpenSplitJoinGroupPanel(HexPoint) {}
void GameManager::CloseSplitJoinGroupPanel() { SplitJoinGroupPanel.shown = false; }
