// Hazards: fires, puke zones, booby traps and their turn-end steps
//   RefreshBurningAreas, RefreshPukeZoneAreas, RefreshCells, HasPukeZoneHere

#include "world/MapGenerator.h"

// Filled by the hazards work: each fire's turn end (damage, spread, burning out).
void MapGenerator::RefreshBurningAreas() {}
// Filled by the hazards work: each puke zone's turn end (dose, drying up).
void MapGenerator::RefreshPukeZoneAreas() {}
// Filled by the hazards work: the booby traps' countdowns.
void MapGenerator::RefreshCells() {}
// Filled by the hazards work: an active puke effect on the point with turns left.
bool MapGenerator::HasPukeZoneHere(HexPoint) const { return false; }
