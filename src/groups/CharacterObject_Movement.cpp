// CharacterObject: movement
//   MoveTo

#include "groups/CharacterObject.h"

// Filled by the movement work: the path, then the walk routine hop by hop.
void CharacterObject::MoveTo(HexPoint) {}
