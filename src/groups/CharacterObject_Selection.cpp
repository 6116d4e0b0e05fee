// CharacterObject selection
//   SelectCharacterGroup

#include "groups/CharacterObject.h"

#include "startup/GameManager.h"

// The group work adds the selection ring and the destination marker.
void CharacterObject::SelectCharacterGroup()
{
    if (!manager) return;
    manager->ShowAndRefreshCharacterGroupInfo(*this);
    if (manager->CharacterStatsPanel.shown) manager->RefreshCharacterStats();
}
