// GameManager camp storage
//   StoreCharacterGroupResourcesOnStorage   a group entering the camp with automatic storing
//   DisplayScrapConfirmationPanel, SetMessageScrappedItem   the storage tab's scrap question
//                                           and its console lines (the item slots call them)
//
// Entry point of the walk; the camp stores come with the encampment work.

#include "startup/GameManager.h"

void GameManager::StoreCharacterGroupResourcesOnStorage(CharacterObject&) {}

void GameManager::DisplayScrapConfirmationPanel(bool, int) {}

void GameManager::SetMessageScrappedItem(const Item&) {}
