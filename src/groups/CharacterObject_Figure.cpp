// CharacterObject figure
//   RefreshActionPointsUI, RefreshCharacterPieceDisplaying

#include "groups/CharacterObject.h"

// Filled by the group work: the map labels (action points, or a horde's health).
void CharacterObject::RefreshActionPointsUI() {}
// Filled by the group work: the figure dressed as the displayed member.
void CharacterObject::RefreshCharacterPieceDisplaying() {}
