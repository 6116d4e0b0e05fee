// Spawns and supply crates
//   pickers     GetRandomRoadEndAndNeighbourPoint, GetRandomRoadEndPointExcluding,
//               GetRandomEndPoint, GetRandomLocationForZombiePatrol
//   spawns      SpawnZombieMigrationHorde ... SpawnMutantScreamerMigration
//                 start cell (occupied: nothing happens), PlaceSpawnedMutant, goal
//   CheckForZombieSpawn, CheckForSuppliesSpawn   the turn end's wave and crate timer
//   HasAnySupply
//
// Draw order (a scripted random source follows it): the start; for a patrol its centre
// first; then the group's own draws (looks, strength, idle wait); then the goal.

#include "world/MapGenerator.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/SuppliesScript.h"
#include "world/WalkableCell.h"

#include <algorithm>

namespace {

constexpr int kMigrationCode = 0;
constexpr int kExplorerCode = 1;
constexpr int kPatrolCode = 2;
constexpr int kFatMigrationCode = 4;
constexpr int kScreamerMigrationCode = 8;

// The player's camps and farms are goals only now and then: 1 in 10, rolled per location.
constexpr int kPlayerPlaceChanceOneIn = 10;
// A redraw hits a point other than the excluded one within a few tries whenever one exists;
// the cap only bounds a broken random source.
constexpr int kMaxExcludingRedraws = 1000;

bool IsPlayerCampOrFarm(const Location& location)
{
    return location.IsPlayerEncampment() || location.IsFarm();
}

}  // namespace

// --- Pickers ---

std::optional<HexPoint> MapGenerator::GetRandomRoadEndAndNeighbourPoint()
{
    std::vector<HexPoint> candidates;
    for (const WalkableCell* end : listOfRoadsEnds) {
        candidates.push_back(end->myPoint);
        if (grid)
            for (HexPoint n : grid->Neighbours(end->myPoint)) candidates.push_back(n);
    }
    const int pick = RandomIndex(random, candidates.size());
    if (pick < 0) return std::nullopt;
    return candidates[static_cast<std::size_t>(pick)];
}

HexPoint MapGenerator::GetRandomRoadEndPointExcluding(HexPoint pointToExclude)
{
    std::vector<HexPoint> candidates;
    for (const WalkableCell* end : listOfRoadsEnds) candidates.push_back(end->myPoint);
    for (const auto& location : listOfLocations) {
        if (IsPlayerCampOrFarm(*location) && random.Range(0, kPlayerPlaceChanceOneIn) != 0) continue;
        candidates.push_back(location->myPoint);
    }
    const bool hasOther = std::any_of(candidates.begin(), candidates.end(),
                                      [pointToExclude](HexPoint p) { return p != pointToExclude; });
    if (!hasOther) return pointToExclude;   // nowhere else to go: the group stays put
    for (int tries = 0; tries < kMaxExcludingRedraws; ++tries) {
        const HexPoint p = candidates[static_cast<std::size_t>(RandomIndex(random, candidates.size()))];
        if (p != pointToExclude) return p;
    }
    return *std::find_if(candidates.begin(), candidates.end(), [pointToExclude](HexPoint p) { return p != pointToExclude; });
}

std::optional<HexPoint> MapGenerator::GetRandomEndPoint()
{
    const int pick = RandomIndex(random, allEndPointsLocationNumbers.size());
    if (pick < 0) return std::nullopt;
    const WalkableCell* cell = CellNumber(allEndPointsLocationNumbers[static_cast<std::size_t>(pick)]);
    if (!cell) return std::nullopt;
    return cell->myPoint;
}

std::optional<HexPoint> MapGenerator::GetRandomLocationForZombiePatrol()
{
    std::vector<HexPoint> candidates;
    for (const auto& location : listOfLocations) {
        if (IsPlayerCampOrFarm(*location) && random.Range(0, kPlayerPlaceChanceOneIn) != 0) continue;
        candidates.push_back(location->myPoint);
    }
    const int pick = RandomIndex(random, candidates.size());
    if (pick < 0) return std::nullopt;
    return candidates[static_cast<std::size_t>(pick)];
}

// --- Spawns ---

CharacterObject& MapGenerator::PlaceSpawnedMutant(int code, HexPoint start)
{
    CharacterObject& group = CreateCharacterGroupOrReUseAndReturn();
    group.CreateZombieGroup(code);
    group.figure.rotationDegrees = 0.0f;
    group.myPoint = start;
    if (WalkableCell* cell = CellAt(start)) {
        group.figure.position = cell->position + characterVecCompensator;
        group.SetSortingLayer(cell->myLayerOrder);
        // An active group keeps its cell occupied from the first frame, so a second spawn
        // of the same turn cannot pick the same cell.
        cell->IsOcupied = true;
    }
    return group;
}

void MapGenerator::SpawnZombieMigrationHorde()
{
    const std::optional<HexPoint> start = GetRandomRoadEndAndNeighbourPoint();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kMigrationCode, *start);
    group.currentPositionToGo = GetRandomRoadEndPointExcluding(*start);
}

void MapGenerator::SpawnZombieExplorerHorde()
{
    const std::optional<HexPoint> start = GetRandomEndPoint();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kExplorerCode, *start);
    group.currentPositionToGo = GetRandomRoadEndPointExcluding(*start);
}

void MapGenerator::SpawnZombiePatrolHorde()
{
    const std::optional<HexPoint> centre = GetRandomLocationForZombiePatrol();
    const std::optional<HexPoint> start = GetRandomEndPoint();
    if (!centre || !start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kPatrolCode, *start);
    group.currentPositionToGo = *centre;
}

void MapGenerator::SpawnMutantFatMigration()
{
    const std::optional<HexPoint> start = GetRandomRoadEndAndNeighbourPoint();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kFatMigrationCode, *start);
    group.currentPositionToGo = GetRandomRoadEndPointExcluding(*start);
}

void MapGenerator::SpawnMutantScreamerMigration()
{
    const std::optional<HexPoint> start = GetRandomRoadEndAndNeighbourPoint();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kScreamerMigrationCode, *start);
    group.currentPositionToGo = GetRandomRoadEndPointExcluding(*start);
}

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

// Filled by the mutant spawns work.
void MapGenerator::SpawnMutantNightWalkerPatrol() {}
