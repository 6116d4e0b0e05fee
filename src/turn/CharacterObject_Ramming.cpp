// CharacterObject ramming and push-back
//   AttackedByCar   a driven car enters this mutant group's cell
//
// Entry point of the walk; the ram (damage, the horde thrown onward) comes with the
// ramming work.

#include "groups/CharacterObject.h"

void CharacterObject::AttackedByCar(int, CharacterObject&) {}
