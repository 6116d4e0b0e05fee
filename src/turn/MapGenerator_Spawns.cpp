// Spawns and supply crates
//   pickers     GetRandomRoadEndAndNeighbourPoint, GetRandomRoadEndPointExcluding,
//               GetRandomEndPoint, GetRandomLocationForZombiePatrol, GetMilitaryBasePoint,
//               GetRandomLocationForNightwalker, GetJumpLocationRandomPoint
//   spawns      SpawnZombieMigrationHorde ... SpawnSuperMutantSpawner
//                 start cell (occupied: nothing happens), PlaceSpawnedMutant, goal
//   counters    GetNumberOfMutants...   active mutant groups with a member
//   CheckForZombieSpawn    the wave of the turn's band (kWaveBands), counters read once
//   CheckForSuppliesSpawn  a civilian and a military crate every 100 turns
//   HasAnySupply, GetSuppliesNumber
//
// Draw order (a scripted random source follows it): the start; for a patrol its centre
// first; then the group's own draws (looks, strength, idle wait); then the goal.

#include "world/MapGenerator.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "startup/GameSound.h"
#include "turn/EffectObject.h"
#include "turn/SuppliesScript.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kMigrationCode = 0;
constexpr int kExplorerCode = 1;
constexpr int kPatrolCode = 2;
constexpr int kFatMigrationCode = 4;
constexpr int kScreamerMigrationCode = 8;
constexpr int kNightwalkerPatrolCode = 14;
constexpr int kSoldierPatrolCode = 18;
constexpr int kBruteMigrationCode = 20;
constexpr int kSpawnerCode = 30;
// A new nightwalker leaps this far from the site it appears on.
constexpr int kNightwalkerSpawnLeap = 2;
// Crates come every this many turns.
constexpr int kCrateEveryTurns = 100;
// The waves start after this turn.
constexpr int kLastTurnWithoutWaves = 100;

using Behavior = CharacterObject::GroupBehavior;

// One cell of the wave table: attempt the column's spawn when its counter passes the test
// (against cap, plus the spawn-rate base when plusRate), then, with oneIn above 0, only on
// a roll of 0 in 0 to oneIn - 1. The roll is made only when the count passes.
enum class WaveTest : int { never, atMost, below, isZero };
struct WaveRule {
    WaveTest test;
    int cap;
    bool plusRate;
    int oneIn;
};
constexpr WaveRule kNoWave{WaveTest::never, 0, false, 0};

// Columns, in the order they are tried.
enum WaveColumn : int { migration, explorer, patrol, fat, screamer, soldier, nightwalker, soldierToCrate };
constexpr int kWaveColumns = 8;

struct WaveBand {
    int firstTurn;
    int lastTurn;
    std::array<WaveRule, kWaveColumns> rules;
};

constexpr WaveRule AtMost(int cap, bool plusRate, int oneIn = 0) { return {WaveTest::atMost, cap, plusRate, oneIn}; }
constexpr WaveRule Below(int cap, int oneIn) { return {WaveTest::below, cap, true, oneIn}; }

constexpr WaveBand kWaveBands[] = {
//   turns          migration         explorer      patrol        fat           screamer      soldier                          nightwalker         soldier to a crate
    {101, 199,   {{AtMost(3, true),  Below(3, 6), Below(3, 9), kNoWave,     kNoWave,      kNoWave,                         kNoWave,            kNoWave}}},
    {200, 200,   {{kNoWave,          kNoWave,      kNoWave,      kNoWave,      kNoWave,      kNoWave,                         kNoWave,            kNoWave}}},
    {201, 249,   {{AtMost(5, true),  Below(3, 8),  Below(3, 12), Below(2, 12), Below(2, 12), kNoWave,                         kNoWave,            kNoWave}}},
    {250, 250,   {{kNoWave,          kNoWave,      kNoWave,      kNoWave,      kNoWave,      kNoWave,                         kNoWave,            kNoWave}}},
    {251, 499,   {{AtMost(7, true),  Below(4, 8),  Below(5, 7),  Below(3, 12), Below(3, 12), {WaveTest::isZero, 0, false, 10}, AtMost(2, false, 5), kNoWave}}},
    {500, 999,   {{AtMost(10, true), Below(8, 10), Below(8, 10), Below(4, 12), Below(3, 12), AtMost(3, false, 10),            Below(5, 5),        AtMost(1, false, 10)}}},
    {1000, 1 << 30, {{AtMost(10, true), Below(8, 10), Below(8, 10), Below(4, 12), Below(3, 12), Below(6, 10),                 Below(6, 5),        AtMost(5, false, 10)}}},
};

// The spawn-rate base of the waves by the enemy-spawn-rate option 0-2; 0 for other values.
int SpawnRateBase(int enemySpawnRate)
{
    switch (enemySpawnRate) {
    case 0: return 2;
    case 1: return 4;
    case 2: return 8;
    default: return 0;
    }
}

bool PassesCount(const WaveRule& rule, int count, int rateBase)
{
    const int cap = rule.cap + (rule.plusRate ? rateBase : 0);
    switch (rule.test) {
    case WaveTest::never: return false;
    case WaveTest::atMost: return count <= cap;
    case WaveTest::below: return count < cap;
    case WaveTest::isZero: return count == 0;
    }
    return false;
}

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

void MapGenerator::SpawnMutantSoldier()
{
    const std::optional<HexPoint> start = GetRandomEndPoint();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kSoldierPatrolCode, *start);
    // With no site to head for, the soldiers patrol where they came in.
    group.currentPositionToGo = GetMilitaryBasePoint().value_or(*start);
}

void MapGenerator::SpawnMutantSoldierOnSupplies()
{
    if (SuppliesList.empty()) return;
    const std::optional<HexPoint> start = GetRandomEndPoint();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kSoldierPatrolCode, *start);
    // Any crate of the list, a picked-up one's last point included.
    group.currentPositionToGo = SuppliesList[static_cast<std::size_t>(RandomIndex(random, SuppliesList.size()))]->myPoint;
}

void MapGenerator::SpawnMutantNightWalkerPatrol()
{
    const std::optional<HexPoint> start = GetRandomLocationForNightwalker();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kNightwalkerPatrolCode, *start);
    group.currentPositionToGo = *start;
    // The spawn leap; with no free cell around, the nightwalker stays on the site.
    if (const std::optional<HexPoint> landing = GetJumpLocationRandomPoint(*start, kNightwalkerSpawnLeap))
        group.JumpNearTheTargetCharacter(*landing);
}

void MapGenerator::SpawnSuperMutantBrute()
{
    const std::optional<HexPoint> start = GetRandomRoadEndAndNeighbourPoint();
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kBruteMigrationCode, *start);
    group.currentPositionToGo = GetRandomRoadEndPointExcluding(*start);
}

void MapGenerator::SpawnSuperMutantSpawner()
{
    const std::optional<HexPoint> start = GetPointToSpawnCivilianSupply();
    // A spawner never shares a cell: with no free cell near a car, none this time.
    if (!start || !IsCellAccessible(*start)) return;
    CharacterObject& group = PlaceSpawnedMutant(kSpawnerCode, *start);
    group.currentPositionToGo = GetRandomRoadEndPointExcluding(*start);
    if (manager) {
        const int clap = random.Range(0, std::max(manager->thunderSoundsCount, 1));
        manager->PlayGameSound(GameSound::thunderSounds, clap);
    }
}

std::optional<HexPoint> MapGenerator::GetMilitaryBasePoint()
{
    std::optional<HexPoint> point = GetRandomLocationForZombiePatrol();
    for (const auto& location : listOfLocations)
        if (location->IsMilitaryBase()) point = location->myPoint;   // the last one wins
    return point;
}

std::optional<HexPoint> MapGenerator::GetRandomLocationForNightwalker()
{
    std::vector<HexPoint> candidates;
    for (const auto& location : listOfLocations)
        if (!location->IsPlayerEncampment() && !location->IsFarm() && !location->IsNPCSurvivorEncampment() &&
            !location->wasFortifiedByPlayer)
            candidates.push_back(location->myPoint);
    const int pick = RandomIndex(random, candidates.size());
    if (pick < 0) return std::nullopt;
    return candidates[static_cast<std::size_t>(pick)];
}

std::optional<HexPoint> MapGenerator::GetJumpLocationRandomPoint(HexPoint fromPoint, int patrolRange)
{
    if (!grid || !grid->Contains(fromPoint)) return std::nullopt;
    auto open = [this](HexPoint p) { return IsCellAcessibleForZombie(p); };
    std::vector<HexPoint> points = grid->PointsInRange(fromPoint, static_cast<float>(patrolRange), open, GetCostFromCellToCell);
    points.erase(points.begin());   // the start itself
    const int pick = RandomIndex(random, points.size());
    if (pick < 0) return std::nullopt;
    return points[static_cast<std::size_t>(pick)];
}

// --- Counters ---

namespace {

int CountMutants(const MapGenerator& generator, Behavior behaviour, int code, bool onCrate)
{
    int count = 0;
    for (const auto& group : generator.listOfCharacterGroups)
        if (group->isCharacterGroupActive && group->IsMutantGroup() && !group->listOfCharacters.empty() &&
            group->CharacterGroupBehavior == behaviour && group->typeOfZombieGroupValue == code &&
            (!onCrate || generator.HasAnySupply(group->currentPositionToGo)))
            ++count;
    return count;
}

}  // namespace

int MapGenerator::GetNumberOfMutantsMigrationGroups() const { return CountMutants(*this, Behavior::migration, kMigrationCode, false); }
int MapGenerator::GetNumberOfMutantsExplorersGroups() const { return CountMutants(*this, Behavior::explorer, kExplorerCode, false); }
int MapGenerator::GetNumberOfMutantsPatrolGroups() const { return CountMutants(*this, Behavior::patrol, kPatrolCode, false); }
int MapGenerator::GetNumberOfMutantsFatMigration() const { return CountMutants(*this, Behavior::migration, kFatMigrationCode, false); }
int MapGenerator::GetNumberOfMutantsScreamerMigration() const
{
    return CountMutants(*this, Behavior::migration, kScreamerMigrationCode, false);
}
int MapGenerator::GetNumberOfMutantsNightwalkerPatrol() const
{
    return CountMutants(*this, Behavior::patrol, kNightwalkerPatrolCode, false);
}
int MapGenerator::GetNumberOfMutantsSoldierPatrol() const { return CountMutants(*this, Behavior::patrol, kSoldierPatrolCode, false); }
int MapGenerator::GetNumberOfMutantsSoldierPatrollingSupplies() const
{
    return CountMutants(*this, Behavior::patrol, kSoldierPatrolCode, true);
}

// --- Turn end ---

void MapGenerator::CheckForZombieSpawn()
{
    if (!manager || manager->gameDifficulty < 0 || manager->gameDifficulty > 2) return;
    if (turnCounter <= kLastTurnWithoutWaves) return;
    const WaveBand* band = nullptr;
    for (const WaveBand& b : kWaveBands)
        if (turnCounter >= b.firstTurn && turnCounter <= b.lastTurn) band = &b;
    if (!band) return;

    // Every counter once, before any spawn of this turn.
    const std::array<int, kWaveColumns> counts{
        GetNumberOfMutantsMigrationGroups(),   GetNumberOfMutantsExplorersGroups(),
        GetNumberOfMutantsPatrolGroups(),      GetNumberOfMutantsFatMigration(),
        GetNumberOfMutantsScreamerMigration(), GetNumberOfMutantsSoldierPatrol(),
        GetNumberOfMutantsNightwalkerPatrol(), GetNumberOfMutantsSoldierPatrollingSupplies(),
    };
    using Spawn = void (MapGenerator::*)();
    static constexpr std::array<Spawn, kWaveColumns> kSpawns{
        &MapGenerator::SpawnZombieMigrationHorde, &MapGenerator::SpawnZombieExplorerHorde,
        &MapGenerator::SpawnZombiePatrolHorde,    &MapGenerator::SpawnMutantFatMigration,
        &MapGenerator::SpawnMutantScreamerMigration, &MapGenerator::SpawnMutantSoldier,
        &MapGenerator::SpawnMutantNightWalkerPatrol, &MapGenerator::SpawnMutantSoldierOnSupplies,
    };
    const int rateBase = SpawnRateBase(manager->enemySpawnRate);
    const bool nightwalkersOut = manager->IsNightTime() || turnsDurationFogOfAsh >= 1;
    for (int column = 0; column < kWaveColumns; ++column) {
        const WaveRule& rule = band->rules[static_cast<std::size_t>(column)];
        if (column == nightwalker && !nightwalkersOut) continue;
        if (!PassesCount(rule, counts[static_cast<std::size_t>(column)], rateBase)) continue;
        if (rule.oneIn > 0 && random.Range(0, rule.oneIn) != 0) continue;
        (this->*kSpawns[static_cast<std::size_t>(column)])();
    }
}

void MapGenerator::CheckForSuppliesSpawn()
{
    if (!manager || !manager->supplyCrate) return;
    const int civilian = GetSuppliesNumber(0);
    const int military = GetSuppliesNumber(1);
    if (turnCounter % kCrateEveryTurns != 0) return;
    const int cap = manager->mapSize + 2;
    if (civilian < cap)
        if (const std::optional<HexPoint> p = GetPointToSpawnCivilianSupply()) SetSupplies(*p, 0);
    if (military < cap)
        if (const std::optional<HexPoint> p = GetPointToSpawnCivilianSupply()) SetSupplies(*p, 1);
}

int MapGenerator::GetSuppliesNumber(int typeOfSupply) const
{
    int count = 0;
    for (const auto& crate : SuppliesList)
        if (crate->IsActive() && crate->supplies->typeOfSupplies == typeOfSupply) ++count;
    return count;
}

bool MapGenerator::HasAnySupply(HexPoint thisPoint) const
{
    for (const auto& crate : SuppliesList)
        if (crate->IsActive() && crate->myPoint == thisPoint) return true;
    return false;
}
