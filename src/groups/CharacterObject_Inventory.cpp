// CharacterObject inventory
//   InventoryIsFull, the throwable and placeable counts

#include "groups/CharacterObject.h"

// Filled by the group work; until then nothing is full and nothing is carried.
bool CharacterObject::InventoryIsFull() const { return false; }
bool CharacterObject::HasAnyThrowableItem() const { return false; }
bool CharacterObject::HasAnyPlacebleItem() const { return false; }
int CharacterObject::GetNumberOfGrenades() const { return 0; }
int CharacterObject::GetNumberOfMolotov() const { return 0; }
int CharacterObject::GetNumberOfMines() const { return 0; }
int CharacterObject::GetNumberOfBoobyTraps() const { return 0; }
int CharacterObject::GetNumberOfJerryCans() const { return 0; }
