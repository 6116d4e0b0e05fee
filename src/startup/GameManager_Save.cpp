// GameManager: saving
//   SaveGame

#include "startup/GameManager.h"

// Filled by the save work: deletes the slot file and writes the whole game. Until then
// only the saving display goes away again.
void GameManager::SaveGame() { SavingTextDisplay.shown = false; }
