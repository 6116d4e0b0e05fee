// CharacterObject: the group inventory
//   InventoryIsFull
//   SortInventoryBy            SortItemsBy (records/ItemSort)
//   SendEquipedItemsToInventory
//   GetWoodInNumber, GetMaterialsNumber, GetToolsNumber, GetSpecialMaterials, SpendResources
//   RemoveItemsWithId
//   RemoveJerryCan             the first item 106
//
// Removals build the list of what stays, moving the items in their old order: nothing is
// copied (a copy would drop an ammunition stack's quantity).

#include "groups/CharacterObject.h"

#include "platform/Log.h"
#include "records/ItemSort.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kWood = 11;
constexpr int kMaterials = 12;
constexpr int kTools = 13;
constexpr int kSpecialMaterials = 14;

// Counts entries and ignores any quantity they carry: three separate items with id 11 count as 3
// wood.
int CountId(const std::vector<Item>& inventory, int itemId)
{
    return static_cast<int>(
        std::count_if(inventory.begin(), inventory.end(), [itemId](const Item& i) { return i.itemID == itemId; }));
}

}  // namespace

// Each entry takes one place, whatever its quantity. A group already over its limit also counts as
// full: 12 items against a limit of 10.
bool CharacterObject::InventoryIsFull() const { return static_cast<int>(inventory.size()) >= GetMaxCarryValue(); }

void CharacterObject::SortInventoryBy(int order)
{
    if (!SortItemsBy(inventory, order))
        LogWarning("CharacterObject::SortInventoryBy: no sort order " + std::to_string(order) + "; left as it is");
}

void CharacterObject::SendEquipedItemsToInventory(CharacterStats& thisCharacter)
{
    // The order of this list decides what is saved when room is short: with one free place and
    // both a weapon and a helmet worn, only the weapon gets in.
    for (std::optional<Item> CharacterStats::*slot :
         {&CharacterStats::EquipmentWeaponItem, &CharacterStats::EquipmentClothItem,
          &CharacterStats::EquipmentAcessoryItem1, &CharacterStats::EquipmentAcessoryItem2,
          &CharacterStats::EquipmentHelmetItem, &CharacterStats::EquipmentWeaponSecondaryItem}) {
        std::optional<Item>& item = thisCharacter.*slot;
        if (!item) continue;
        // Once full, the rest goes with the dead member.
        if (InventoryIsFull()) return;
        inventory.push_back(*item);
        // Emptied only after the push, because item refers to the slot itself.
        item.reset();
    }
}

int CharacterObject::GetWoodInNumber() const { return CountId(inventory, kWood); }
int CharacterObject::GetMaterialsNumber() const { return CountId(inventory, kMaterials); }
int CharacterObject::GetToolsNumber() const { return CountId(inventory, kTools); }
int CharacterObject::GetSpecialMaterials() const { return CountId(inventory, kSpecialMaterials); }

// The amounts are by-value copies that count down as matching items are dropped, earliest first. A
// shortage is not reported: asking for 5 wood with 3 held removes those 3, so callers that need
// the full price must compare the counts beforehand.
void CharacterObject::SpendResources(int wood, int materials, int tools, int specialMaterials)
{
    std::vector<Item> kept;
    kept.reserve(inventory.size());
    for (Item& item : inventory) {
        // Stays null for any other id, so such items are always kept.
        int* toTake = nullptr;
        switch (item.itemID) {
        case kWood: toTake = &wood; break;
        case kMaterials: toTake = &materials; break;
        case kTools: toTake = &tools; break;
        case kSpecialMaterials: toTake = &specialMaterials; break;
        default: break;
        }
        if (toTake && *toTake > 0) {
            --*toTake;
            continue;
        }
        kept.push_back(std::move(item));
    }
    inventory = std::move(kept);
}

// The numbers are places in the inventory, not item ids. All are marked before anything moves, so
// their order and repeats do not matter: {3, 1, 1} on five items keeps places 0, 2 and 4. Places
// out of range are ignored.
void CharacterObject::RemoveItemsWithId(const std::vector<int>& positions)
{
    std::vector<bool> removed(inventory.size(), false);
    for (int p : positions)
        if (p >= 0 && p < static_cast<int>(inventory.size())) removed[static_cast<std::size_t>(p)] = true;
    std::vector<Item> kept;
    kept.reserve(inventory.size());
    for (std::size_t i = 0; i < inventory.size(); ++i)
        if (!removed[i]) kept.push_back(std::move(inventory[i]));
    inventory = std::move(kept);
}

void CharacterObject::RemoveJerryCan()
{
    auto can = std::find_if(inventory.begin(), inventory.end(), [](const Item& item) { return item.itemID == kJerryCanItemId; });
    // Without a can the search yields end(), which erase must not be given.
    if (can != inventory.end()) inventory.erase(can);
}
