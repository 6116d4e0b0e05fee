// Mutant turn
//   DoNPCTurn
//   PointIsNeighbour, HasMutantCharacterNextTo
//   SetGiveRadiationFromExplosionToNearbyPlayer   a fat mutant's death burst

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"

namespace {

// Radiation the neighbours of a bursting fat mutant take.
constexpr int kFatBurstRadiation = 5;

}  // namespace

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

void MapGenerator::SetGiveRadiationFromExplosionToNearbyPlayer(HexPoint thisPoint)
{
    if (!grid) return;
    for (HexPoint n : grid->Neighbours(thisPoint)) {
        if (!HasPlayerCharacterIn(n)) continue;
        if (CharacterObject* group = ReturnCharacterGroupIn(n)) group->GiveRadiationDamage(kFatBurstRadiation);
    }
}
