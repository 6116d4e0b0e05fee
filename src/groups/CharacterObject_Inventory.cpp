// CharacterObject: the group inventory
//   InventoryIsFull, SendEquipedItemsToInventory

#include "groups/CharacterObject.h"

// Filled by the group work: as many items as the members can carry.
bool CharacterObject::InventoryIsFull() const { return false; }
// Filled by the group work: a dying member's equipment into the inventory while it fits.
void CharacterObject::SendEquipedItemsToInventory(CharacterStats&) {}
