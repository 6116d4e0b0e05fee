// Pooled effects
//   PlayEffect

#include "world/MapGenerator.h"

// Filled by the effects work: takes an idle effect of that kind (or a new one) and shows it.
void MapGenerator::PlayEffect(HexPoint, int) {}
