// CharacterObject: hazard damage
//   SetPlayerHitByFire

#include "groups/CharacterObject.h"

// Filled by the combat work: fire burns every member, then the after-action check.
void CharacterObject::SetPlayerHitByFire() {}
