// Mutant turn
//   DoNPCTurn
//   PointIsNeighbour, HasMutantCharacterNextTo
//   SetGiveRadiationFromExplosionToNearbyPlayer   (entry point)

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"

// Filled by the mutant work: starts "CheckForNPCActions" (one mutant group per frame).
void MapGenerator::DoNPCTurn() {}

bool MapGenerator::PointIsNeighbour(const CharacterObject& thisCharacter, HexPoint thisPoint) const
{
    for (HexPoint direction : kHexDirections)
        if (thisCharacter.myPoint + direction == thisPoint) return true;
    return false;
}

bool MapGenerator::HasMutantCharacterNextTo(const CharacterObject& thisCharacter, HexPoint thisPoint) const
{
    return PointIsNeighbour(thisCharacter, thisPoint) && HasMutantCharacter(thisPoint);
}

// Filled by the mutant work, on the survivors' radiation rule: for each neighbour of the
// point in direction order, the player group standing there takes GiveRadiationDamage(5).
void MapGenerator::SetGiveRadiationFromExplosionToNearbyPlayer(HexPoint) {}
