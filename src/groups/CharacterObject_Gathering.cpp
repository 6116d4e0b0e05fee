// CharacterObject: gathering, one turn at a time
//   CollectWoodAccordingToNumberOfCharacters, SetSearchingForLoot,
//   IncrementSearchingComputerStabilizer ... IncrementSearchingLifeSupport

#include "groups/CharacterObject.h"

// Filled by the gathering work: one turn of chopping the forest under the group.
void CharacterObject::CollectWoodAccordingToNumberOfCharacters() {}
// Filled by the gathering work: one turn of searching the location (the loot roll).
void CharacterObject::SetSearchingForLoot(Location&) {}
// Filled by the gathering work: one turn of each rocket-part search.
void CharacterObject::IncrementSearchingComputerStabilizer() {}
void CharacterObject::IncrementSearchingIgnitionCodes() {}
void CharacterObject::IncrementSearchingPropellant() {}
void CharacterObject::IncrementSearchingGuidanceBoard() {}
void CharacterObject::IncrementSearchingLifeSupport() {}
