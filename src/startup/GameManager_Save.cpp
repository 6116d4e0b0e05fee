// GameManager: saving
//   SaveGame, SaveLateGame

#include "startup/GameManager.h"

// Filled by the save work: deletes the slot file and writes the whole game. Until then
// only the saving display goes away again.
void GameManager::SaveGame() { SavingTextDisplay.shown = false; }

// Filled by the save work: waits, then saves.
Routine GameManager::SaveLateGame() { co_return; }
