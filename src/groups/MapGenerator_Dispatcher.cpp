// Hex dispatcher
//   DoPlayerActions                    a released click on a hex
//   HasSelectedPlayerCharacterGroup

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"

// Filled by the group work: selection, moves, attacks and the targeting modes.
void MapGenerator::DoPlayerActions(HexPoint) {}

bool MapGenerator::HasSelectedPlayerCharacterGroup() const
{
    return selectedCharacterGroup && selectedCharacterGroup->IsPlayerGroup();
}
