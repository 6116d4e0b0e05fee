// EquipmentSlot, EquipmentSlotAccepts   the index table
// PutInventoryItemIntoSlot              the slot rule (take or trade places)
// PutAccessoryIntoSlots                 accessory 1, accessory 2, else trade with 1
// TakeItemOutOfSlot                     unequip to the end of the inventory
#include "interface/EquipmentSlots.h"

#include "records/CharacterStats.h"

namespace {

using Type = Item::TypeOfItem;

// The size is cast to int so that a negative position compares as a negative number; against the
// unsigned size, -1 would turn into a huge value.
bool InRange(const std::vector<Item>& inventory, int position)
{
    return position >= 0 && position < static_cast<int>(inventory.size());
}

}  // namespace

// The pointer leads into `member` itself, so writing through it changes the survivor's equipment.
// It stays usable only as long as that CharacterStats object stays where it is.
std::optional<Item>* EquipmentSlot(CharacterStats& member, int index)
{
    switch (static_cast<EquipmentSlotIndex>(index)) {
    case EquipmentSlotIndex::weapon: return &member.EquipmentWeaponItem;
    case EquipmentSlotIndex::cloth: return &member.EquipmentClothItem;
    case EquipmentSlotIndex::accessory1: return &member.EquipmentAcessoryItem1;
    case EquipmentSlotIndex::accessory2: return &member.EquipmentAcessoryItem2;
    case EquipmentSlotIndex::helmet: return &member.EquipmentHelmetItem;
    case EquipmentSlotIndex::secondaryWeapon: return &member.EquipmentWeaponSecondaryItem;
    }
    // Reached for an index such as -1 or 6: the cast to the enum accepts any int, and no case
    // matches.
    return nullptr;
}

const std::optional<Item>* EquipmentSlot(const CharacterStats& member, int index)
{
    // Dropping const lets both overloads share one table. The other overload only takes an
    // address, and the result becomes a pointer to const again on return.
    return EquipmentSlot(const_cast<CharacterStats&>(member), index);
}

bool EquipmentSlotAccepts(int index, Item::TypeOfItem type)
{
    switch (static_cast<EquipmentSlotIndex>(index)) {
    case EquipmentSlotIndex::weapon:
    case EquipmentSlotIndex::secondaryWeapon: return type == Type::isMelee || type == Type::isFireArm;
    case EquipmentSlotIndex::cloth: return type == Type::isArmor;
    case EquipmentSlotIndex::accessory1:
    case EquipmentSlotIndex::accessory2: return type == Type::isAccessory;
    case EquipmentSlotIndex::helmet: return type == Type::isHelmet;
    }
    return false;
}

// Does not look at the item's type, so the caller has to ask EquipmentSlotAccepts first where the
// slot matters.
void PutInventoryItemIntoSlot(std::vector<Item>& inventory, int position, std::optional<Item>& slot)
{
    if (!InRange(inventory, position)) return;
    Item& item = inventory[static_cast<std::size_t>(position)];
    // A moved-from optional still counts as filled, so the later test has to read `old`, not
    // `slot`.
    std::optional<Item> old = std::move(slot);
    // The copy has to come before the lines below, because `item` refers to the inventory element
    // they overwrite or erase. Erasing position 2 of 5 moves items 3 and 4 down to 2 and 3.
    slot.emplace(item);   // a copy: id, condition, mods
    if (old)
        item = Item(*old);
    else
        inventory.erase(inventory.begin() + position);
}

void PutAccessoryIntoSlots(std::vector<Item>& inventory, int position, CharacterStats& member)
{
    if (!member.EquipmentAcessoryItem1)
        PutInventoryItemIntoSlot(inventory, position, member.EquipmentAcessoryItem1);
    else if (!member.EquipmentAcessoryItem2)
        PutInventoryItemIntoSlot(inventory, position, member.EquipmentAcessoryItem2);
    else
        PutInventoryItemIntoSlot(inventory, position, member.EquipmentAcessoryItem1);
}

bool TakeItemOutOfSlot(std::optional<Item>& slot, std::vector<Item>& inventory)
{
    if (!slot) return false;
    inventory.push_back(Item(*slot));
    slot.reset();
    return true;
}
