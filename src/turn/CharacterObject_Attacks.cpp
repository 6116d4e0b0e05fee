// CharacterObject survivor attacks, throws and traps
//   AttackNearCharacterGroupZombie     melee on a neighbouring mutant group
//   AttackRangedCharacterGroupZombie   firearms within reach
//   DriveByShootingAtZombie            firearms from a car
//   AttackPointWithThrowable           grenade or molotov
//   SetJerryCanFireHere, SetBobbyTrapHere, SetProximityMineHere
//
// Entry points of the dispatcher; the attacks come with the combat work.

#include "groups/CharacterObject.h"

void CharacterObject::AttackNearCharacterGroupZombie(HexPoint) {}
void CharacterObject::AttackRangedCharacterGroupZombie(HexPoint) {}
void CharacterObject::DriveByShootingAtZombie(HexPoint) {}
void CharacterObject::AttackPointWithThrowable(HexPoint) {}
void CharacterObject::SetJerryCanFireHere(HexPoint) {}
void CharacterObject::SetBobbyTrapHere(HexPoint) {}
void CharacterObject::SetProximityMineHere(HexPoint) {}
