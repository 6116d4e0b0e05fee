// GameManager camp storage
//   StoreCharacterGroupResourcesOnStorage   a group entering its camp with automatic storing

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "world/MapGenerator.h"

#include <utility>
#include <vector>

void GameManager::StoreCharacterGroupResourcesOnStorage(CharacterObject& characterGroup)
{
    // Only the player's own camp takes the resources: the launch site's stores can never
    // be reached again, so a group arriving there keeps what it carries.
    Location* camp = generator ? generator->GetLocationWithThePoint(characterGroup.myPoint) : nullptr;
    if (!camp || !camp->IsPlayerEncampment()) return;
    std::vector<Item> kept;
    kept.reserve(characterGroup.inventory.size());
    bool stored = false;
    for (Item& item : characterGroup.inventory) {
        if (item.isUseResource()) {
            camp->AddResourceToLocation(item);
            stored = true;
        } else {
            kept.push_back(std::move(item));
        }
    }
    characterGroup.inventory = std::move(kept);
    if (stored) SetMessageResourcesWereStorage();
}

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
