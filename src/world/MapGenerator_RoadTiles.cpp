// Road auto-tiler
//   SetRoadTiles

#include "world/MapGenerator.h"

// Filled by the road auto-tiler work: road pieces, roadside clearing and cracks.
void MapGenerator::SetRoadTiles(bool) {}
