// CarObject: what the garage reads
//   kCarScrap          scrap yield per model
//   kRepairTiers       repair cost by the car's state
//   kUpgradeCosts      the three upgrades
//   the Get... values over them, GetModelMovePoints

#include "camp/CarObject.h"

#include <iterator>

namespace {

// One row of scrap yields for a car model. carID repeats the row's own position so that the
// compile-time check below can prove the table is in id order.
struct CarScrapRow {
    int carID, materials, tools, specialMaterials;
};

constexpr CarScrapRow kCarScrap[] = {
//   id  materials  tools  special materials
    { 0,     20,      10,      6 },
    { 1,     25,      12,      5 },
    { 2,     22,      11,      4 },
    { 3,     15,       8,      7 },
    { 4,     35,      16,      8 },
    { 5,     22,      12,      4 },
    { 6,     35,      20,     10 },
    { 7,     60,      25,     15 },
    { 8,     80,      30,     20 },
};
// Pins the row count to the literal 9 used as the loop bound below, so adding a model without
// updating both stops the build.
static_assert(std::size(kCarScrap) == 9);
// Runs only at compile time. ScrapRow indexes the table directly by car id, so a row out of place
// would silently give one model another model's yields.
consteval bool ScrapRowsFollowIdOrder()
{
    for (int i = 0; i < 9; ++i)
        if (kCarScrap[i].carID != i) return false;
    return true;
}
static_assert(ScrapRowsFollowIdOrder());

// The repair of one state, the same for every model; only the armoured vehicles (7 and 8)
// need special materials.
struct RepairTier {
    int materials, tools, armouredSpecialMaterials;
};
// The three tiers grow dearer as the car gets worse, and TierOf picks between them.
constexpr RepairTier kAboveHalfCondition{25, 15, 4};
constexpr RepairTier kUpToHalfCondition{35, 19, 8};
constexpr RepairTier kWreck{60, 24, 12};
constexpr int kFirstArmouredModel = 7;
constexpr int kLastArmouredModel = 8;

struct UpgradeCost {
    int materials, tools;
};
constexpr UpgradeCost kArmorPlating{50, 24};
constexpr UpgradeCost kSpikedBumper{45, 35};
constexpr UpgradeCost kExtraFuelDepot{40, 12};

// Returns a pointer into the static table, or null for an id outside 0 to 8. The three scrap
// getters turn that null into a yield of 0.
const CarScrapRow* ScrapRow(int carID)
{
    if (carID < 0 || carID >= static_cast<int>(std::size(kCarScrap))) return nullptr;
    return &kCarScrap[carID];
}

}  // namespace

int CarObject::GetScrapMaterials() const
{
    const CarScrapRow* row = ScrapRow(carID);
    return row ? row->materials : 0;
}

int CarObject::GetScrapTools() const
{
    const CarScrapRow* row = ScrapRow(carID);
    return row ? row->tools : 0;
}

int CarObject::GetScrapSpecialMaterials() const
{
    const CarScrapRow* row = ScrapRow(carID);
    return row ? row->specialMaterials : 0;
}

namespace {

// The wreck test must come first, because a condition of 0 also passes the half test and would
// cost 35 materials instead of 60. Exactly half counts as the lower tier: 50 out of 100 gives
// kUpToHalfCondition. The reference stays valid because the tiers are static constants.
const RepairTier& TierOf(const CarObject& car)
{
    if (car.condition <= 0) return kWreck;
    return car.condition <= car.GetCarMaxCondition() / 2 ? kUpToHalfCondition : kAboveHalfCondition;
}

}  // namespace

int CarObject::GetRepairCostMaterials() const { return TierOf(*this).materials; }

int CarObject::GetRepairCostToosl() const { return TierOf(*this).tools; }

// The state still sets the amount for an armoured model: model 8 at a quarter of its maximum costs
// 8, while model 3 in the same state costs 0.
int CarObject::GetRepairCostSpecialMaterials() const
{
    const bool armoured = carID >= kFirstArmouredModel && carID <= kLastArmouredModel;
    return armoured ? TierOf(*this).armouredSpecialMaterials : 0;
}

// The upgrade prices are fixed and do not depend on the car's model or state.
int CarObject::GetArmorPlatingMaterialsCost() const { return kArmorPlating.materials; }
int CarObject::GetArmorPlatingToolsCost() const { return kArmorPlating.tools; }
int CarObject::GetSpikedBumperMaterialsCost() const { return kSpikedBumper.materials; }
int CarObject::GetSpikedBumperToolsCost() const { return kSpikedBumper.tools; }
int CarObject::GetExtraFuelDepotMaterialsCost() const { return kExtraFuelDepot.materials; }
int CarObject::GetExtraFuelDepotToolsCost() const { return kExtraFuelDepot.tools; }

// An unknown model has 0 points. ConsumeJerryCan adds the negative fuelSpentThisTurn to this base,
// so a base of 10 with -4 spent leaves 6.
int CarObject::GetModelMovePoints() const
{
    const CarModelRow* row = ModelRow(carID);
    return row ? row->movePoints : 0;
}
