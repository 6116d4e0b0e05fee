// Cars and radiation areas of a new map
//   GenerateUsableCar, GenerateRadiationAreas

#include "world/MapGenerator.h"

// Filled by the cars and radiation work: regular cars on free road cells, then the two
// armoured vehicles.
void MapGenerator::GenerateUsableCar(int) {}
// Filled by the cars and radiation work: radiation areas spread from the site ring.
void MapGenerator::GenerateRadiationAreas() {}
