// GameManager: the lab page of the encampment manager
//   RefreshLabOnCamp
#include "startup/GameManager.h"

// Filled by the crafting work: the lab's queue and products for the bound camp.
void GameManager::RefreshLabOnCamp() {}
