// CharacterObject mutant steps and jumps
//   SetMoveZombieGroup    one mutant hop toward the target
//   JumpNearTargetPoint   the nightwalker's jump
//
// Started by MoveZombieGroup and JumpNearTheTargetCharacter; the steps come with the
// mutant work.

#include "groups/CharacterObject.h"

Routine CharacterObject::SetMoveZombieGroup(HexPoint) { co_return; }

Routine CharacterObject::JumpNearTargetPoint(HexPoint) { co_return; }
