// GameManager: what the item slots ask of the controller.
//   SelectedPlayerGroup, SelectedMember       the selection, checked against the group
//   IsInventoryItemDragged...                 the dragged item's kind
//   SelectedCharacter...SlotEmpty             the chosen member's equipment slots
//   IsCharacterInventoryFull                  count == carry value
//   RefreshAfterItemMove                      "refresh all"
#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "interface/EquipmentSlots.h"
#include "world/MapGenerator.h"

namespace {

using Type = Item::TypeOfItem;

}  // namespace

// Gives null without a generator or a selected player group, so the callers below need just one
// null check for both cases.
CharacterObject* GameManager::SelectedPlayerGroup() const
{
    return generator && generator->HasSelectedPlayerCharacterGroup() ? generator->selectedCharacterGroup : nullptr;
}

CharacterStats* GameManager::SelectedMember() const
{
    CharacterObject* group = SelectedPlayerGroup();
    // The stored index can outlast a change of group or members, so it is checked on each call:
    // index 3 in a group of three gives null.
    if (!group || currentSelectedCharacterIndex < 0 ||
        currentSelectedCharacterIndex >= static_cast<int>(group->listOfCharacters.size()))
        return nullptr;
    // Points into the group's own list, so don't keep it across a change to that list.
    return &group->listOfCharacters[static_cast<std::size_t>(currentSelectedCharacterIndex)];
}

namespace {

// Looks the index up in the selected group's inventory and compares the item's type. No group, or
// an index outside the inventory, gives false, so the type queries below are safe to call when
// nothing is dragged.
bool DraggedIs(const CharacterObject* group, int index, std::initializer_list<Type> types)
{
    if (!group || index < 0 || index >= static_cast<int>(group->inventory.size())) return false;
    const Type type = group->inventory[static_cast<std::size_t>(index)].GetTypeOfItem();
    for (Type t : types)
        if (t == type) return true;
    return false;
}

// A missing member or an index without a slot also counts as empty. True therefore doesn't prove
// that there is someone to equip; a caller that needs a member has to check SelectedMember.
bool SlotEmpty(const CharacterStats* member, EquipmentSlotIndex index)
{
    if (!member) return true;
    const std::optional<Item>* slot = EquipmentSlot(*member, static_cast<int>(index));
    return !slot || !slot->has_value();
}

}  // namespace

bool GameManager::IsInventoryItemDraggedWeapon() const
{
    // Melee weapons and firearms both count as weapons here, while the other queries each accept a
    // single type.
    return DraggedIs(SelectedPlayerGroup(), currentSlotIndexBeingDragged, {Type::isMelee, Type::isFireArm});
}
bool GameManager::IsInventoryItemDraggedCloth() const
{
    return DraggedIs(SelectedPlayerGroup(), currentSlotIndexBeingDragged, {Type::isArmor});
}
bool GameManager::IsInventoryItemDraggedHelmet() const
{
    return DraggedIs(SelectedPlayerGroup(), currentSlotIndexBeingDragged, {Type::isHelmet});
}
bool GameManager::IsInventoryItemDraggedAcessory() const
{
    return DraggedIs(SelectedPlayerGroup(), currentSlotIndexBeingDragged, {Type::isAccessory});
}

bool GameManager::SelectedCharacterWeaponSlotEmpty() const { return SlotEmpty(SelectedMember(), EquipmentSlotIndex::weapon); }
bool GameManager::SelectedCharacterClothSlotEmpty() const { return SlotEmpty(SelectedMember(), EquipmentSlotIndex::cloth); }
bool GameManager::SelectedCharacterUtilitySlot1Empty() const { return SlotEmpty(SelectedMember(), EquipmentSlotIndex::accessory1); }
bool GameManager::SelectedCharacterUtilitySlot2Empty() const { return SlotEmpty(SelectedMember(), EquipmentSlotIndex::accessory2); }
bool GameManager::SelectedCharacterHelmetSlotEmpty() const { return SlotEmpty(SelectedMember(), EquipmentSlotIndex::helmet); }
bool GameManager::SelectedCharacterWeaponSecondarySlotEmpty() const
{
    return SlotEmpty(SelectedMember(), EquipmentSlotIndex::secondaryWeapon);
}

bool GameManager::IsCharacterInventoryFull() const
{
    const CharacterObject* group = SelectedPlayerGroup();
    // An exact match: 10 items with a carry value of 10 give true, 11 give false, so this doesn't
    // answer whether the group is over capacity. Without a selected group the result is false.
    return group && static_cast<int>(group->inventory.size()) == group->GetMaxCarryValue();
}

// Call it after the item lists have changed, since it redraws from the group's current state.
// Without a selected player group it does nothing.
void GameManager::RefreshAfterItemMove()
{
    CharacterObject* group = SelectedPlayerGroup();
    if (!group) return;
    RefreshGroupInventoryPanel(*group);
    RefreshCharacterStats();
    ShowAndRefreshCharacterGroupInfo(*group);
    // Needs no null check of its own, because a group from SelectedPlayerGroup implies a
    // generator.
    generator->SetLineOfSightForPlayerGroups();
}
