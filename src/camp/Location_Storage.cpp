// Location: the four stores, the storage list and its sort, the crafting queues
//   stores     AddResourceToLocation, AddScrappedItem, SpendResources
//   storage    jerry cans, mods, schematics, SortInventoryBy
//   queues     SetNewItemBeingCrafted(AtLab), SetItemCrafted / SetItemLabCrafted
//   accessors  SetCurrentTimeToFinishCraftingMed

#include "camp/Location.h"

#include "platform/Log.h"
#include "records/ItemSort.h"

#include <algorithm>

namespace {

// Keeps a location's goods: four resource counters, an inventory list and two crafting queues. An
// item joins a queue at the back and leaves from the front into the inventory, which also resets
// that queue's progress to 0. Resources come in one by one or as scrap and are spent with a floor
// of 0.
constexpr int kWoodId = 11;
constexpr int kMaterialsId = 12;
constexpr int kToolsId = 13;
constexpr int kSpecialMaterialsId = 14;
constexpr int kJerryCanId = 106;
// Ammunition comes out of the workshop as one stack of 100 rounds.
constexpr int kAmmunitionId = 100;
constexpr int kCraftedAmmunitionRounds = 100;
// Mod index 1-6 names mods 81-86; every other index names 80.
constexpr int kFirstModId = 80;
constexpr int kLastModIndex = 6;

// Removes the first item with the id; false when there is none.
bool RemoveFirstWithId(std::vector<Item>& items, int id)
{
    // The first match wins, so with two jerry cans one call removes one can and the rest keep
    // their order.
    const auto it = std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.itemID == id; });
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

void AppendCrafted(std::vector<Item>& queue, Item item)
{
    // Overwrites whatever quantity the caller set: ammunition is queued as 100 rounds.
    if (item.itemID == kAmmunitionId) item.quantity = kCraftedAmmunitionRounds;
    queue.push_back(std::move(item));
}

// Moves the head of the queue into the storage and zeroes the progress.
void FinishHead(std::vector<Item>& queue, std::vector<Item>& storage, int& progress)
{
    // With nothing queued the progress is left as it was, not zeroed.
    if (queue.empty()) return;
    // The head is moved out before the erase, which shifts the next item into its place.
    Item head = std::move(queue.front());
    queue.erase(queue.begin());
    // Set again here, so ammunition leaves as 100 rounds however it came into the queue.
    if (head.itemID == kAmmunitionId) head.quantity = kCraftedAmmunitionRounds;
    storage.push_back(std::move(head));
    progress = 0;
}

}  // namespace

// --- Stores ---

void Location::AddResourceToLocation(const Item& itemToAdd)
{
    // Counts one unit per call and does not look at the item's quantity; other ids are ignored.
    switch (itemToAdd.itemID) {
    case kWoodId: ++currentWoodStored; break;
    case kMaterialsId: ++currentMaterialsStored; break;
    case kToolsId: ++currentToolsStored; break;
    case kSpecialMaterialsId: ++currentSpecialMaterialsStored; break;
    default: break;
    }
}

void Location::AddScrappedItem(const Item& item)
{
    // The reward array is read in the order wood, materials, tools, special materials.
    currentWoodStored += item.scrapReward[0];
    currentMaterialsStored += item.scrapReward[1];
    currentToolsStored += item.scrapReward[2];
    currentSpecialMaterialsStored += item.scrapReward[3];
}

void Location::SpendResources(int woodToTake, int materialsToTake, int toolsToTake, int specialMaterialsToTake)
{
    // A shortfall is not reported: 3 wood less a cost of 5 leaves 0. A caller that must refuse an
    // unaffordable cost has to compare before calling.
    currentWoodStored = std::max(0, currentWoodStored - woodToTake);
    currentMaterialsStored = std::max(0, currentMaterialsStored - materialsToTake);
    currentToolsStored = std::max(0, currentToolsStored - toolsToTake);
    currentSpecialMaterialsStored = std::max(0, currentSpecialMaterialsStored - specialMaterialsToTake);
}

// --- Storage ---

bool Location::HasAtLeast1JerryCan() const
{
    return std::any_of(inventory.begin(), inventory.end(), [](const Item& item) { return item.itemID == kJerryCanId; });
}

void Location::RemoveJerryCan() { RemoveFirstWithId(inventory, kJerryCanId); }

void Location::RemoveMod(int indexOfMOd)
{
    // Index 3 removes a mod with id 83, while 0 or 7 falls back to id 80.
    const bool named = indexOfMOd >= 1 && indexOfMOd <= kLastModIndex;
    RemoveFirstWithId(inventory, named ? kFirstModId + indexOfMOd : kFirstModId);
}

bool Location::HasSchematicsOnInventory() const
{
    return std::any_of(inventory.begin(), inventory.end(),
                       [](const Item& item) { return item.IsSchematic() || item.IsModSchematic(); });
}

bool Location::HasLabSchematicsOnInventory() const
{
    return std::any_of(inventory.begin(), inventory.end(), [](const Item& item) { return item.IsLabSchematic(); });
}

void Location::SortInventoryBy(int typeOfORder)
{
    if (!SortItemsBy(inventory, typeOfORder))
        LogWarning("Location::SortInventoryBy: no sort order " + std::to_string(typeOfORder));
}

// --- Crafting queues ---

void Location::SetNewItemBeingCrafted(Item newCraftItem) { AppendCrafted(itemsBeingCrafted, std::move(newCraftItem)); }

void Location::SetNewItemBeingCraftedAtLab(Item newCraftItem)
{
    AppendCrafted(itemsBeingCraftedAtLab, std::move(newCraftItem));
}

void Location::SetItemCrafted() { FinishHead(itemsBeingCrafted, inventory, currentTimeToFinishCrafting); }

void Location::SetItemLabCrafted() { FinishHead(itemsBeingCraftedAtLab, inventory, currentTimeToFinishCraftingAtLab); }

// --- Accessors ---

void Location::SetCurrentTimeToFinishCraftingMed(int toSubtract)
{
    // Subtracts the argument instead of storing it: 5 left less 8 gives 0.
    currentTimeToFinishMedCraft = std::max(0, currentTimeToFinishMedCraft - toSubtract);
}
