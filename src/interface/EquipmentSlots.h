#pragma once
// The six equipment slots of a survivor as the item slots address them, and the rules
// that put an item into one and take it out again. Equipment holds copies (id, condition,
// mod flags); the inventory item itself leaves its place.
//
//   index  slot               field                          accepts
//   0      weapon             EquipmentWeaponItem            melee, firearm
//   1      cloth              EquipmentClothItem             body armour
//   2      accessory 1        EquipmentAcessoryItem1         accessory
//   3      accessory 2        EquipmentAcessoryItem2         accessory
//   4      helmet             EquipmentHelmetItem            helmet
//   5      secondary weapon   EquipmentWeaponSecondaryItem   melee, firearm

#include "records/Item.h"

#include <optional>
#include <vector>

class CharacterStats;

enum class EquipmentSlotIndex : int {
    weapon = 0,
    cloth = 1,
    accessory1 = 2,
    accessory2 = 3,
    helmet = 4,
    secondaryWeapon = 5,
};
constexpr int kEquipmentSlotCount = 6;

// The slot at `index` (0-5), or null for any other index.
std::optional<Item>* EquipmentSlot(CharacterStats& member, int index);
const std::optional<Item>* EquipmentSlot(const CharacterStats& member, int index);
// True when an item of `type` fits the slot at `index`; false outside 0-5.
bool EquipmentSlotAccepts(int index, Item::TypeOfItem type);

// The slot rule of clicks and drops: the slot receives a copy of inventory item
// `position`; an empty slot takes it out of the inventory, a filled one trades places
// (the position gets a copy of the old item, the inventory keeps its length). Nothing for
// a position outside the inventory.
void PutInventoryItemIntoSlot(std::vector<Item>& inventory, int position, std::optional<Item>& slot);
// The accessory click: accessory 1 when empty, else accessory 2 when empty, else traded
// with accessory 1.
void PutAccessoryIntoSlots(std::vector<Item>& inventory, int position, CharacterStats& member);
// Unequips: a copy of the slot's item goes to the end of the inventory and the slot
// empties. False (nothing changes) for an empty slot.
bool TakeItemOutOfSlot(std::optional<Item>& slot, std::vector<Item>& inventory);
