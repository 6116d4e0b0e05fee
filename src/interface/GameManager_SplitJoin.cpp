// GameManager split and join panel
//   OpenSplitJoinGroupPanel   the dispatcher's split/join click
//
// Entry point of the dispatcher; the panel comes with the split/join work.

#include "startup/GameManager.h"

void GameManager::OpenSplitJoinGroupPanel(HexPoint) {}
