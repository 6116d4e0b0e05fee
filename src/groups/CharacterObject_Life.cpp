// CharacterObject: life, death and action points
//   CheckAfterAction, ResetActionPoints, RestoreHP (one member / all), HasPriest

#include "groups/CharacterObject.h"

// Filled by the group work: dead members out, equipment checks, an empty group out of
// play, the loss when no player group is left.
void CharacterObject::CheckAfterAction() {}
// Filled by the group work: the new turn's action points with every modifier.
void CharacterObject::ResetActionPoints() {}
// Filled by the group work: heals a living member, with the card's flash when selected.
void CharacterObject::RestoreHP(int, int) {}
// Filled by the group work: heals every living member.
void CharacterObject::RestoreHP(int) {}
// Filled by the group work: a member with perk 15.
bool CharacterObject::HasPriest() const { return false; }
