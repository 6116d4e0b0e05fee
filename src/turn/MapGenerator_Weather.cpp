// Weather: rain, thunderstorms, fog of ash and the spawner's countdown
//   CheckForRain, StruckWithThunderbolt, UpdateSuperMutantSpawnerInfo

#include "world/MapGenerator.h"

// Filled by the weather work: the weather roll of a turn end.
void MapGenerator::CheckForRain() {}
// Filled by the weather work: one bolt on a random cell (groups, camps).
void MapGenerator::StruckWithThunderbolt() {}
// Filled by the weather work: the spawner icon and, when interacting, its countdown.
void MapGenerator::UpdateSuperMutantSpawnerInfo(bool) {}
