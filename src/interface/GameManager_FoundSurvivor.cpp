// GameManager: the found-survivor panel
//   SetNewFoundSurvivorPanel

#include "startup/GameManager.h"

// Filled by the new-survivor panel work: opens the panel with a new random survivor.
void GameManager::SetNewFoundSurvivorPanel(CharacterObject&) {}
