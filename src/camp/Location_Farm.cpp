// Location: the farm cycle and the searched share
//   IncrementFarm -> RefreshFarm     growth while watered, product kind drawn at 150
//   CatchFarmProduct(arrivedGroup)   the harvest goes to the group that arrived
//   IncreaseExploredArea             per kind and items-quantity option, capped at 100
//
// A farm cycles: growing (0 to 150 in steps of 2 while watered), ripe (product shown),
// harvested (back to 0). The product kind, kept in currentWoodStored, outlives a harvest:
// the next cycle shows the same product from growth 100.

#include "camp/Location.h"

#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr float kFarmGrowthPerTurn = 2.0f;
constexpr float kFarmFullGrowth = 150.0f;
constexpr float kFarmReadyGrowth = 100.0f;
constexpr int kFirstProductKind = 3;   // product kinds 3-6: the food items 703-706
constexpr int kLastProductKind = 6;
constexpr int kFoodIdOverKind = 700;
constexpr int kUnripeHarvestId = 703;
constexpr int kFarmerExtraChanceOneIn = 10;
// Stage k of the farm picture from growth 25k (stage 4 from 100).
constexpr float kGrowthPerStage = 25.0f;
constexpr int kFarmStageCount = 5;

constexpr float kMaxExplored = 100.0f;

// Share of the site searched per turn, by the itemsQuantity option (0 low, 1 standard,
// 2 high): more items to find means a slower search.
struct ExploreRate {
    LocationKind kind;
    float byItemsQuantity[3];
};
constexpr ExploreRate kExploreRates[] = {
//    kind                               low     standard  high
    { LocationKind::city,              { 0.02f,  0.005f,   0.003f } },
    { LocationKind::gasStation,        { 0.08f,  0.04f,    0.02f  } },
    { LocationKind::town,              { 0.04f,  0.02f,    0.01f  } },
    { LocationKind::researchStation,   { 0.06f,  0.03f,    0.02f  } },
    { LocationKind::militaryBase,      { 0.12f,  0.06f,    0.03f  } },
    { LocationKind::nuclearPlant,      { 0.07f,  0.03f,    0.01f  } },
    { LocationKind::prison,            { 0.07f,  0.03f,    0.01f  } },
    { LocationKind::airport,           { 0.05f,  0.02f,    0.01f  } },
    { LocationKind::industrialComplex, { 0.07f,  0.03f,    0.01f  } },
};
static_assert(std::size(kExploreRates) == 9);
consteval bool ExploreRatesFollowKindOrder()
{
    for (int i = 0; i < 9; ++i)
        if (static_cast<int>(kExploreRates[i].kind) != i + 1) return false;
    return true;
}
static_assert(ExploreRatesFollowKindOrder());

float ExploreRateOf(int kind, int itemsQuantity)
{
    if (kind < 1 || kind > static_cast<int>(std::size(kExploreRates))) return 0.0f;
    if (itemsQuantity < 0 || itemsQuantity > 2) return 0.0f;
    return kExploreRates[kind - 1].byItemsQuantity[itemsQuantity];
}

bool IsProductKind(int kind) { return kind >= kFirstProductKind && kind <= kLastProductKind; }

}  // namespace

bool Location::IsFarmWatered() const
{
    return generator && generator->HasAWaterTowerNotDamageInRangeForFarm(myPoint);
}

void Location::IncrementFarm()
{
    if (IsFarmWatered()) {
        if (locationActionPercentage < kFarmFullGrowth) locationActionPercentage += kFarmGrowthPerTurn;
        if (locationActionPercentage >= kFarmFullGrowth && !farmProduct.visible) {
            currentWoodStored = generator->random.Range(kFirstProductKind, kLastProductKind + 1);
            farmProduct.visible = true;
            farmProduct.sprite = manager ? MapGenerator::SpriteOf(manager->consumablesSprites, currentWoodStored) : kNoSprite;
        }
    }
    RefreshFarm();
}

void Location::RefreshFarm()
{
    const int stage = std::clamp(static_cast<int>(locationActionPercentage / kGrowthPerStage), 0, kFarmStageCount - 1);
    farm.sprite = generator ? MapGenerator::SpriteOf(generator->farmSprites, stage) : kNoSprite;
    if (locationActionPercentage >= kFarmReadyGrowth && IsProductKind(currentWoodStored)) {
        farmProduct.visible = true;
        farmProduct.sprite = manager ? MapGenerator::SpriteOf(manager->consumablesSprites, currentWoodStored) : kNoSprite;
    }
    farmNoWater.visible = !IsFarmWatered();
}

void Location::CatchFarmProduct(CharacterObject& arrivedGroup)
{
    const int foodId = IsProductKind(currentWoodStored) ? kFoodIdOverKind + currentWoodStored : kUnripeHarvestId;
    arrivedGroup.inventory.emplace_back(foodId);
    // The chance is rolled only for a group that could take the extra item.
    if (!arrivedGroup.InventoryIsFull() && arrivedGroup.HasFarmer() && generator &&
        generator->random.Range(0, kFarmerExtraChanceOneIn) == 0) {
        arrivedGroup.inventory.emplace_back(foodId);
        if (manager) manager->SetMessageFarmProducedFoodExtra();
    }
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(InterfaceSound::itemFoundSound);
    farmProduct.visible = false;
    locationActionPercentage = 0.0f;
    RefreshFarm();
}

float Location::GetLocationActionPercentage()
{
    locationActionPercentage = std::min(locationActionPercentage, kFarmReadyGrowth);
    return locationActionPercentage;
}

void Location::IncreaseExploredArea()
{
    const int itemsQuantity = manager ? manager->itemsQuantity : 1;
    locationAreaExplored = std::min(kMaxExplored, locationAreaExplored + ExploreRateOf(typeOfTile, itemsQuantity));
}
