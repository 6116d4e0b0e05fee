// GameManager: the encampment manager's storage tab
//   RefreshStorageOnCampState      store counters, the group's items, the stacked storage
//   GetIndexContaining
//   PressSendResourceToInventory   one unit of a store into the group's bag
//   ChangeValueOfSortingStorageGroupItems / ...StorageItems   the two sort lists
//   IsBeenEditing, RenameEncampment                          the camp name field
//   PressScrapMode, PressConfirmScrapYes / No                scrap mode and its question
//
// The item slots (interface/ItemSlotScript.cpp) move and scrap what this tab lays out; a
// slot of the storage list stands for a whole stack and acts on its last item.

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/UiNode.h"
#include "world/MapGenerator.h"

#include <algorithm>

namespace {

// The four resource ids are consecutive, so PressSendResourceToInventory can turn a button number
// into an item id by adding it: button 2 gives 11 + 2 = 13, the tools item.
constexpr int kFirstResourceItemId = 11;   // 11 wood, 12 materials, 13 tools, 14 special
constexpr int kResourceKinds = 4;

}  // namespace

// Rebuilds the tab from the camp and the selected group. The slot lists are emptied before the
// camp check, so without a current camp the tab shows no slots, while the counters, the camp name
// and the fill label keep their last values.
void GameManager::RefreshStorageOnCampState()
{
    // A named local declared first, so it lives until the function ends on the early return below
    // as well as after a full rebuild.
    const BindAfter rebind{this, &GameManager::BindStorageTabPage};
    StorageTabState& s = storageTabState;
    s.groupSlots.clear();
    s.storageSlots.clear();
    // These two lists run parallel to storageSlots: position n holds the id and the count of stack
    // n. They are cleared and filled together so that an index from GetIndexContaining fits all of
    // them.
    auxItemFromStorageIDs.clear();
    auxItemFromStorageNumber.clear();
    s.scrapModeMarkerShown = isScrapMode;
    const Location* camp = auxCurrentLocation;
    if (!camp) return;
    s.stores = {std::to_string(camp->GetCurrentWood()), std::to_string(camp->GetCurrentMaterials()),
                std::to_string(camp->GetCurrentTools()), std::to_string(camp->GetCurrentSpecialMaterials())};
    s.sendButtonsShown = true;
    s.campName = camp->GetCampName();

    if (const CharacterObject* group = SelectedPlayerGroup()) {
        // A copy, so later changes to the group's inventory do not show in it until the next
        // refresh.
        aux_itemOnListOfSelectedCharsOnCamp.assign(group->inventory.begin(), group->inventory.end());
        // The limit comes from the whole list of characters. With a limit of 8 and 10 items
        // carried, the slots at index 8 and 9 get the over-capacity mark and the label reads 10/8.
        const int carry = GetMaxCarryValueFromListOfStats(group->listOfCharacters);
        for (std::size_t i = 0; i < group->inventory.size(); ++i) {
            const auto k = static_cast<int>(i);
            StorageSlotState& slot = s.groupSlots.emplace_back();
            slot.itemID = group->inventory[i].itemID;
            slot.indexInTheInventory = k;
            slot.icon = ItemIconOf(slot.itemID);
            slot.overCapacityMarkShown = k >= carry;
        }
        s.fillLabel = std::to_string(group->inventory.size()) + "/" + std::to_string(carry);
    } else {
        aux_itemOnListOfSelectedCharsOnCamp.clear();
        s.fillLabel.clear();
    }

    // Stacks are worked out afresh from the camp's inventory, because any sorting, scrapping or
    // moving shifts the indexes they hold.
    BuildStorageStacks(camp->inventory, storageStacks);
    for (const StorageStack& stack : storageStacks) {
        auxItemFromStorageIDs.push_back(stack.itemID);
        auxItemFromStorageNumber.push_back(stack.count);
        StorageSlotState& slot = s.storageSlots.emplace_back();
        slot.itemID = stack.itemID;
        // This is a position in the camp's inventory, not in the list of stacks.
        slot.indexInTheInventory = stack.lastIndex;
        slot.icon = ItemIconOf(stack.itemID);
        slot.countShown = true;
        // A stack of one keeps an empty count text, although countShown is set for it as well.
        if (stack.count > 1) slot.countText = "x " + std::to_string(stack.count);
    }
}

// Finds the position of an item id among the stacks laid out by the last refresh. An id that is
// not listed gives 0, the same answer as for the first stack, so the result has a meaning just for
// an id known to be there.
int GameManager::GetIndexContaining(int thisValue) const
{
    const auto found = std::find(auxItemFromStorageIDs.begin(), auxItemFromStorageIDs.end(), thisValue);
    return found == auxItemFromStorageIDs.end() ? 0 : static_cast<int>(found - auxItemFromStorageIDs.begin());
}

// Moves one unit from a camp counter into the group's bag as an item. With an empty store the
// press clicks and refreshes, but nothing moves.
void GameManager::PressSendResourceToInventory(int resourceNumber)
{
    Location* camp = auxCurrentLocation;
    CharacterObject* group = SelectedPlayerGroup();
    if (!camp || !group || resourceNumber < 0 || resourceNumber >= kResourceKinds) return;
    // Tested before the store is looked at, so a full bag gives its message even when the store is
    // empty too.
    if (group->InventoryIsFull()) {
        SetMessageInventoryIsFull();
        return;
    }
    PlayClick();
    // The order of this array, of the switch below and of the item ids must agree. Button 1 reads
    // the materials counter, adds item 12 and subtracts materials.
    const int stored[] = {camp->GetCurrentWood(), camp->GetCurrentMaterials(), camp->GetCurrentTools(),
                          camp->GetCurrentSpecialMaterials()};
    if (stored[resourceNumber] > 0) {
        // The item is added and the unit subtracted under the same check, so the sum of stored and
        // carried units stays the same.
        group->inventory.emplace_back(kFirstResourceItemId + resourceNumber);
        switch (resourceNumber) {
        case 0: camp->SubtractWood(); break;
        case 1: camp->SubtractMaterials(); break;
        case 2: camp->SubtractTools(); break;
        default: camp->SubtractSpecialMaterials(); break;
        }
    }
    RefreshCampStatsWhilePanelOpen();
    RefreshStorageOnCampState();
}

void GameManager::ChangeValueOfSortingStorageGroupItems(int order)
{
    // The slots keep indexes into this list, so the refresh must follow the sort; old slots would
    // point at other items.
    if (CharacterObject* group = SelectedPlayerGroup()) group->SortInventoryBy(order);
    RefreshStorageOnCampState();
}

void GameManager::ChangeValueOfSortingStorageItems(int order)
{
    if (auxCurrentLocation) auxCurrentLocation->SortInventoryBy(order);
    RefreshStorageOnCampState();
}

// The flag stays set until RenameEncampment takes the typed name and clears it.
void GameManager::IsBeenEditing() { isNameEditing = true; }

void GameManager::RenameEncampment(std::string_view typedName)
{
    if (auxCurrentLocation) auxCurrentLocation->SetCampName(CleanCampName(typedName));
    isNameEditing = false;
    // Read back from the camp instead of taken from the typed text, so the field shows the name as
    // CleanCampName left it.
    storageTabState.campName = auxCurrentLocation ? auxCurrentLocation->GetCampName() : std::string();
    RefreshCampStatsWhilePanelOpen();
}

// Switching the mode changes no item, so binding the page is enough and the slots need no rebuild.
void GameManager::PressScrapMode()
{
    PlayClick();
    isScrapMode = !isScrapMode;
    storageTabState.scrapModeMarkerShown = isScrapMode;
    BindStorageTabPage();
}

// Closes the question first, then checks again that the item asked about is still in place. If it
// is not, the tab is rebuilt and nothing is scrapped.
void GameManager::PressConfirmScrapYes()
{
    ClosePanelWithAnimationScale(EncampmentStorageScrapConfirmationPanel);
    storageTabState.scrapConfirmationShown = false;
    Location* camp = auxCurrentLocation;
    CharacterObject* group = SelectedPlayerGroup();
    // The list is chosen by the flag stored with the question. A camp is needed for a group's item
    // as well, since the camp receives what the scrapping yields.
    std::vector<Item>* list = auxIsToScrapStorageItem ? (camp ? &camp->inventory : nullptr) : (group ? &group->inventory : nullptr);
    const int i = auxIndexOnTheStorageToAction;
    // The question named one item: when the lists changed under it (a turn, a move), the
    // item at that index is another one and stays.
    const bool stillThere = camp && list && i >= 0 && i < static_cast<int>(list->size()) &&
                            (*list)[static_cast<std::size_t>(i)].itemID == auxScrapItemID &&
                            (*list)[static_cast<std::size_t>(i)].IsScrappable();
    // Cleared after the comparison and before the branch, so one question is answered once,
    // whichever way it ends.
    auxScrapItemID = -1;
    if (!stillThere) {
        RefreshStorageOnCampState();
        return;
    }
    // This is a reference into the list. The reward and the message must read it before the erase,
    // after which it no longer stands for the scrapped item.
    const Item& item = (*list)[static_cast<std::size_t>(i)];
    camp->AddScrappedItem(item);
    SetMessageScrappedItem(item);
    list->erase(list->begin() + i);
    RefreshStorageOnCampState();
    RefreshCampStatsWhilePanelOpen();
    // The tooltip may still describe the item that has just gone.
    if (TooltipItems) TooltipItems->SetActive(false);
    PlayGameSound(GameSound::ScrapItemSounds, RandomIndex(random, static_cast<std::size_t>(ScrapItemSoundsCount)));
    // Started after the item is erased and the reward handed to the camp, so the save begins from
    // the finished state.
    if (routineRunner) routineRunner->Start(SaveLateGame(), this, "SaveLateGame");
}

// Forgets the item asked about and leaves both lists as they are, so no rebuild is needed.
void GameManager::PressConfirmScrapNo()
{
    PlayClick();
    ClosePanelWithAnimationScale(EncampmentStorageScrapConfirmationPanel);
    storageTabState.scrapConfirmationShown = false;
    auxScrapItemID = -1;
    BindStorageTabPage();
}

// Builds a coloured title line and adds a line for each reward above zero. Rewards of 2, 0, 1, 0
// give two further lines, one for wood and one for tools.
std::string GameManager::ScrappedItemMessage(const Item& itemScrapped) const
{
    // The position of a key is also the index into scrapReward, so the two orders must match.
    static constexpr const char* kRewardKeys[] = {"wood", "materials", "tools", "xmaterials"};
    std::string text = "<color=#ffdb00>" + Localized(itemScrapped.name) + " " + Localized("scrapfor") + "</color>";
    for (std::size_t r = 0; r < std::size(kRewardKeys); ++r)
        if (itemScrapped.scrapReward[r] > 0)
            text += "\n" + std::to_string(itemScrapped.scrapReward[r]) + " " + Localized(kRewardKeys[r]);
    return text;
}
