// Spawns and supply crates
//   SpawnZombieMigrationHorde ... SpawnMutantScreamerMigration   one spawn attempt each
//   CheckForZombieSpawn, CheckForSuppliesSpawn                   the turn end's wave and crate timer
//   HasAnySupply

#include "world/MapGenerator.h"

#include "world/SuppliesScript.h"

// Filled by the spawn work: a common migration horde at a road end.
void MapGenerator::SpawnZombieMigrationHorde() {}
// Filled by the spawn work: a common explorer horde on the border.
void MapGenerator::SpawnZombieExplorerHorde() {}
// Filled by the spawn work: a common patrol horde around a location.
void MapGenerator::SpawnZombiePatrolHorde() {}
// Filled by the spawn work: a fat mutant migrating from a road end.
void MapGenerator::SpawnMutantFatMigration() {}
// Filled by the spawn work: a screamer migrating from a road end.
void MapGenerator::SpawnMutantScreamerMigration() {}

// Filled by the spawn work: the spawn wave of a turn end.
void MapGenerator::CheckForZombieSpawn() {}
// Filled by the spawn work: the supply-crate timer of a turn end.
void MapGenerator::CheckForSuppliesSpawn() {}

bool MapGenerator::HasAnySupply(HexPoint thisPoint) const
{
    for (const auto& crate : SuppliesList)
        if (crate->isActive && crate->myPoint == thisPoint) return true;
    return false;
}
