// GameManager camp storage
//   StoreCharacterGroupResourcesOnStorage   a group entering the camp with automatic storing
//
// Entry point of the walk; the camp stores come with the encampment work.

#include "startup/GameManager.h"

void GameManager::StoreCharacterGroupResourcesOnStorage(CharacterObject&) {}
