// Location: damage to the camp's buildings
//   DamageDefences               a horde's strength split over the standing walls
//   DamageOtherBuildingsImpact   a brute's impact on 2-4 random built buildings
//   GetLightningStruke           a bolt wrecks 2-4 random built buildings
// All three end by redrawing the camp, so a wall beaten to 0 looks broken and stops
// counting as defence at once.

#include "camp/Location.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int Kind(BuildingKind k) { return static_cast<int>(k); }
constexpr int kWoodWall = Kind(BuildingKind::woodwall);
constexpr int kSpikedWall = Kind(BuildingKind::spikedwall);
constexpr int kWireFence = Kind(BuildingKind::wirefence);
constexpr int kElectricFence = Kind(BuildingKind::electricfence);

constexpr int kMinimumWallDamage = 3;
// Buildings a brute or a bolt hits: uniform from 2 to 4 (upper bound exclusive).
constexpr int kHitBuildingsMin = 2, kHitBuildingsEnd = 5;
// Condition a brute's impact takes from each: uniform 40-79.
constexpr int kImpactDamageMin = 40, kImpactDamageEnd = 80;

// The built buildings in a random order, as the grid service shuffles them.
std::vector<int> ShuffledBuiltBuildings(const Location& camp, RandomSource& random)
{
    std::vector<int> built;
    for (int b = 0; b < kBuildingKindCount; ++b)
        if (camp.GetHasThisBuilding(b)) built.push_back(b);
    Shuffle(random, built);
    return built;
}

}  // namespace

int WallDamageForDifficulty(int strength, int gameDifficulty)
{
    int damage = strength;
    if (gameDifficulty == 0 && strength >= 3) damage = strength / 2;
    else if (gameDifficulty == 1 && strength >= 4) damage = static_cast<int>(strength / 1.5);
    return std::max(damage, kMinimumWallDamage);
}

void Location::DamageDefences(int zombieAttackOportunities)
{
    const int damage = WallDamageForDifficulty(zombieAttackOportunities, manager ? manager->gameDifficulty : 0);
    auto standing = [this](int wall) { return GetHasThisBuilding(wall) && GetCurrentBuildingCondition(wall) >= 1; };
    const bool electricFenceTakesDamage =
        GetHasThisBuilding(kWireFence) && GetHasThisBuilding(kElectricFence) && GetCurrentBuildingCondition(kElectricFence) >= 1;

    int walls = 0;
    for (int wall : {kWoodWall, kSpikedWall, kWireFence})
        if (standing(wall)) ++walls;

    if (walls >= 1) {
        const int share = damage / walls;
        // A wall may end below 0 here; that is what makes it read as broken.
        for (int wall : {kWoodWall, kSpikedWall, kWireFence})
            if (standing(wall)) buildingCurrentCondition[wall] -= share;
        if (electricFenceTakesDamage) SetCurrentBuildingCondition(kElectricFence, share);
    } else if (electricFenceTakesDamage) {
        SetCurrentBuildingCondition(kElectricFence, damage);
    }
    RefreshEncampmentBuildings();
}

void Location::DamageOtherBuildingsImpact()
{
    if (!generator) {
        LogError("Location::DamageOtherBuildingsImpact: no map to draw from");
        return;
    }
    RandomSource& random = generator->random;
    const int count = random.Range(kHitBuildingsMin, kHitBuildingsEnd);
    const std::vector<int> built = ShuffledBuiltBuildings(*this, random);
    const int hits = std::min(count, static_cast<int>(built.size()));
    for (int k = 0; k < hits; ++k) {
        const int b = built[k];
        const int left = buildingCurrentCondition[b] - random.Range(kImpactDamageMin, kImpactDamageEnd);
        buildingCurrentCondition[b] = left < 1 ? 0 : left;
    }
    RefreshEncampmentBuildings();
}

void Location::GetLightningStruke()
{
    if (!generator) {
        LogError("Location::GetLightningStruke: no map to draw from");
        return;
    }
    RandomSource& random = generator->random;
    const int count = random.Range(kHitBuildingsMin, kHitBuildingsEnd);
    const std::vector<int> built = ShuffledBuiltBuildings(*this, random);
    const int hits = std::min(count, static_cast<int>(built.size()));
    for (int k = 0; k < hits; ++k) buildingCurrentCondition[built[k]] = 0;
    RefreshEncampmentBuildings();
}
