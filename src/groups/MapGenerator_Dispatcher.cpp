// Hex dispatcher
//   DoPlayerActions                    a released click on a hex
//   HasSelectedPlayerCharacterGroup
//   DeselectAnyCharacterGroup

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"
#include "startup/GameManager.h"

// Filled by the group work: selection, moves, attacks and the targeting modes.
void MapGenerator::DoPlayerActions(HexPoint) {}

bool MapGenerator::HasSelectedPlayerCharacterGroup() const
{
    return selectedCharacterGroup && selectedCharacterGroup->IsPlayerGroup();
}

void MapGenerator::DeselectAnyCharacterGroup()
{
    for (auto& group : listOfCharacterGroups) group->DeselectCharacterGroup();
    selectedCharacterGroup = nullptr;
    if (manager) manager->SetHideCharacterGroupInfo();
}
