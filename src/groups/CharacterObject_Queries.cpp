// CharacterObject queries
//   GetPowerAttack, GroupOnlyHasDogs, HasAtLeast1FireArmCharacterEnable, IsSuperMutantSpawner

#include "groups/CharacterObject.h"

// Filled by the group work; until then the display shows the neutral answers.
int CharacterObject::GetPowerAttack() const { return 0; }
bool CharacterObject::GroupOnlyHasDogs() const { return false; }
bool CharacterObject::HasAtLeast1FireArmCharacterEnable() const { return false; }
bool CharacterObject::IsSuperMutantSpawner() const { return false; }
