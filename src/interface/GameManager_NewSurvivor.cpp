// GameManager new survivor panel
//   SetNewFoundSurvivorPanel   a search found a survivor instead of loot
//
// Entry point of the loot search; the panel comes with the new-survivor work.

#include "startup/GameManager.h"

void GameManager::SetNewFoundSurvivorPanel(CharacterObject&) {}
