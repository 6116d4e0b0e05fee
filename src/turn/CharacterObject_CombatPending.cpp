// PENDING COMBAT BODIES: empty stand-ins for the mutant attacks, hazard damage and jump
// poses that the mutant turn calls. Their real bodies come with the combat work (mutant
// attacks, damage rules, attack animations); when they land, delete this file.
//
//   ZombieAttackCharacterSurvivorGroup, MutantFatAttackCharacterSurvivorGroup,
//   MutantSoldierShootNear, MutantSoldierShootAtRange,
//   SuperMutantAttackCharacterSurvivorGroup, SuperMutantAttackCharacterSurvivorGroupWithRock,
//   MutantScreamAbility
//   SetHitByFire, SetHitByProxMine, SetHitByBobbyTrap
//   SetZombieAttackSurvivor, SetZombieAttackDefenses, ZombieGroupTakeDamageFromDefences
//   MutantJumpAnimation, MutantLandAnimation

#include "groups/CharacterObject.h"

void CharacterObject::ZombieAttackCharacterSurvivorGroup(CharacterObject&) {}
void CharacterObject::MutantFatAttackCharacterSurvivorGroup(CharacterObject&) {}
void CharacterObject::MutantSoldierShootNear(CharacterObject&) {}
void CharacterObject::MutantSoldierShootAtRange(CharacterObject&) {}
void CharacterObject::SuperMutantAttackCharacterSurvivorGroup(CharacterObject&) {}
void CharacterObject::SuperMutantAttackCharacterSurvivorGroupWithRock(CharacterObject&) {}
void CharacterObject::MutantScreamAbility(CharacterObject&) {}
void CharacterObject::SetHitByFire() {}
void CharacterObject::SetHitByProxMine() {}
void CharacterObject::SetHitByBobbyTrap() {}
void CharacterObject::SetZombieAttackSurvivor(CharacterObject&) {}
void CharacterObject::SetZombieAttackDefenses(Location&) {}
int CharacterObject::ZombieGroupTakeDamageFromDefences(Location&, CharacterObject&) { return 0; }
Routine CharacterObject::MutantJumpAnimation(bool) { co_return; }
Routine CharacterObject::MutantLandAnimation() { co_return; }
