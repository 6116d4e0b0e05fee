// CharacterObject: the hit flash of a member's card on the group display.
//   GetHitCharacterCard

#include "groups/CharacterObject.h"

#include "startup/GameManager.h"

Routine CharacterObject::GetHitCharacterCard(int indexOfCharacterInTheList)
{
    // The card belongs to the display, which times the flash.
    if (!manager) return Routine();
    return manager->CharacterCardHitFlash(indexOfCharacterInTheList);
}
