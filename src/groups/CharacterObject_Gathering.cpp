// CharacterObject gathering
//   SetSearchingForLoot, SetCollectingWood

#include "groups/CharacterObject.h"

// Filled by the gathering work: the search flag and its icon (no action points).
void CharacterObject::SetSearchingForLoot() {}
// Filled by the gathering work: the chopping flag, its icon and 1 action point.
void CharacterObject::SetCollectingWood() {}
