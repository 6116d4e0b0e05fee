// Hazards on the map
//   HasPukeZoneHere   the puke effects are the zones' registry
//
// Lighting and putting out fires, laying puke zones, radiation areas, crates and the
// booby-trap timers come with the hazard work.

#include "world/MapGenerator.h"

#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

bool MapGenerator::HasPukeZoneHere(HexPoint thisPoint) const
{
    const WalkableCell* cell = CellAt(thisPoint);
    if (!cell || cell->pukeZoneTurns <= 0) return false;
    for (const auto& effect : pukeOnGroundEffectList)
        if (effect->IsActive() && effect->myPoint == thisPoint) return true;
    return false;
}
