// GameManager camp storage
//   StoreCharacterGroupResourcesOnStorage   a group entering the camp with automatic storing
//   DisplayScrapConfirmationPanel, SetMessageScrappedItem   the storage tab's scrap question
//                                           and its console lines (the item slots call them)
//
// Entry point of the walk; the camp stores come with the encampment work.

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"

void GameManager::StoreCharacterGroupResourcesOnStorage(CharacterObject&) {}

void GameManager::DisplayScrapConfirmationPanel(bool isStorageItem, int indexOfItem)
{
    auxIsToScrapStorageItem = isStorageItem;
    auxIndexOnTheStorageToAction = indexOfItem;
    // The id goes with the index, so Yes can tell the item is still the one asked about.
    const CharacterObject* group = SelectedPlayerGroup();
    const std::vector<Item>* list = isStorageItem ? (auxCurrentLocation ? &auxCurrentLocation->inventory : nullptr)
                                                  : (group ? &group->inventory : nullptr);
    auxScrapItemID = list && indexOfItem >= 0 && indexOfItem < static_cast<int>(list->size())
                         ? (*list)[static_cast<std::size_t>(indexOfItem)].itemID
                         : -1;
    OpenPanelWithAnimationScale(EncampmentStorageScrapConfirmationPanel);
    storageTabState.scrapConfirmationShown = true;
    BindStorageTabPage();
}

void GameManager::SetMessageScrappedItem(const Item& item) { SetUITextConsoleScrollCorrect(ScrappedItemMessage(item)); }
