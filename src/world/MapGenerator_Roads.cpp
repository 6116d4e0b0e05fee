// Roads, cities and special sites of a new map
//   GenerateMainRoads, GenerateCities, GenerateTown ... GenerateLaunchSite

#include "world/MapGenerator.h"

// Filled by the roads and sites work: main roads with their gas stations.
void MapGenerator::GenerateMainRoads() {}
// Filled by the roads and sites work: one city on the site ring.
void MapGenerator::GenerateCities() {}
// Filled by the roads and sites work: one town.
void MapGenerator::GenerateTown() {}
// Filled by the roads and sites work: one research station.
void MapGenerator::GenerateResearchCenter() {}
// Filled by the roads and sites work: one military base.
void MapGenerator::GenerateMilitaryBase() {}
// Filled by the roads and sites work: one nuclear power plant.
void MapGenerator::GeneratePowerPlant() {}
// Filled by the roads and sites work: one prison.
void MapGenerator::GeneratePrison() {}
// Filled by the roads and sites work: one airport.
void MapGenerator::GenerateAiport() {}
// Filled by the roads and sites work: one industrial complex.
void MapGenerator::GenerateIndustrialFactory() {}
// Filled by the roads and sites work: the launch site.
void MapGenerator::GenerateLaunchSite() {}
