// Hazards: fires, puke zones, booby traps and their turn-end steps
//   RefreshBurningAreas, RefreshPukeZoneAreas, RefreshCells
//   HasPukeZoneHere   the puke effects are the zones' registry

#include "world/MapGenerator.h"

#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

// Filled by the hazards work: each fire's turn end (damage, spread, burning out).
void MapGenerator::RefreshBurningAreas() {}
// Filled by the hazards work: each puke zone's turn end (dose, drying up).
void MapGenerator::RefreshPukeZoneAreas() {}
// Filled by the hazards work: the booby traps' countdowns.
void MapGenerator::RefreshCells() {}

bool MapGenerator::HasPukeZoneHere(HexPoint thisPoint) const
{
    const WalkableCell* cell = CellAt(thisPoint);
    if (!cell || cell->pukeZoneTurns <= 0) return false;
    for (const auto& effect : pukeOnGroundEffectList)
        if (effect->IsActive() && effect->myPoint == thisPoint) return true;
    return false;
}
