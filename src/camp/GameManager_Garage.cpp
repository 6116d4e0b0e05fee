// GameManager: the garage page of the encampment manager
//   RefreshGarageOnCamp
#include "startup/GameManager.h"

// Filled by the cars work: the cars at the bound camp.
void GameManager::RefreshGarageOnCamp() {}
