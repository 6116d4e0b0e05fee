// CarObject
//   model table     kCarModels, ModelRow, the Get... model values
//   set-up          SetCarNumber (a new car's state), SetCarInformation, RefreshCar
//   turn, damage    ResetActionPoints, GetHit
//   drawing         SetSortingOrder, sight tint

#include "camp/CarObject.h"

#include "platform/Random.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <iterator>

namespace {

// ModelRow uses the car id as the index, so a new model goes at the end with the next id, and the
// two checks below need the new count.
constexpr CarModelRow kCarModels[] = {
//   id  max condition  seats  move points  max fuel  ram min  ram max
    { 0,      100,         5,       7,         160,      30,      45 },
    { 1,      120,        12,       6,         170,      45,      50 },
    { 2,       90,         7,       7,         150,      36,      44 },
    { 3,      110,         5,       9,         160,      46,      55 },
    { 4,      140,         6,       8,         180,      50,      60 },
    { 5,      125,         8,       7,         120,      54,      65 },
    { 6,      180,         6,       6,         160,      60,      80 },
    { 7,      250,        14,       5,         100,      75,      90 },   // armoured personnel carrier
    { 8,      300,         4,       4,          80,     120,     150 },   // tank
};
static_assert(std::size(kCarModels) == 9);
consteval bool CarModelsFollowIdOrder()
{
    for (int i = 0; i < 9; ++i)
        if (kCarModels[i].carID != i) return false;
    return true;
}
static_assert(CarModelsFollowIdOrder());

constexpr Vec2 kCarPivot{0.5f, 0.35f};
// Models numbered above this start as wrecks in SetCarNumber, whatever the intact draw gives.
constexpr int kLastRegularModel = 6;
constexpr int kArmouredPersonnelCarrier = 7;
constexpr int kTank = 8;
constexpr int kApcArmour = 3;
constexpr int kTankArmour = 5;
constexpr int kArmourPlatesCondition = 100;
constexpr int kExtraFuelDepot = 50;
constexpr int kSpikedBumperDamage = 30;
constexpr int kSortingOverOrder = 10;
constexpr int kNewCarReadyToBeLooted = 200;

// A new regular car is intact when a draw in [0, 2) gives 1; its condition is drawn in
// [30, 60) and it has fuel, drawn in [20, 50), when a draw in [0, 3) gives 0.
constexpr int kIntactRollRange = 2;
constexpr int kIntactRoll = 1;
constexpr int kMinNewCondition = 30, kMaxNewConditionExcluded = 60;
constexpr int kFuelRollRange = 3;
constexpr int kMinNewFuel = 20, kMaxNewFuelExcluded = 50;
constexpr int kFacingRollRange = 2;

}  // namespace

CarObject::CarObject()
{
    carSprite.layer = SortingLayer::objects;
    // The wheels stand a little below the cell's centre, so the car fills its hex.
    carSprite.pivot = kCarPivot;
}

// Null marks an unknown id, and the getters below turn it into 0. The pointer refers to the
// constant table and must not be freed.
const CarModelRow* CarObject::ModelRow(int id)
{
    if (id < 0 || id >= static_cast<int>(std::size(kCarModels))) return nullptr;
    return &kCarModels[id];
}

int CarObject::GetCarMaxCondition() const
{
    const CarModelRow* row = ModelRow(carID);
    // The parentheses matter, since + binds tighter than ?: and the plates would otherwise count
    // only for an unknown model. Model 2 with plates has 90 + 100 = 190.
    return (row ? row->maxCondition : 0) + (hasArmoredPlates ? kArmourPlatesCondition : 0);
}

int CarObject::GetCarMaxSeatCapacity() const
{
    const CarModelRow* row = ModelRow(carID);
    return row ? row->seats : 0;
}

int CarObject::GetCarMaxFuel() const
{
    const CarModelRow* row = ModelRow(carID);
    return (row ? row->maxFuel : 0) + (hasExtraFuelDepot ? kExtraFuelDepot : 0);
}

int CarObject::GetCarMinDMG() const
{
    const CarModelRow* row = ModelRow(carID);
    return (row ? row->ramDamageMin : 0) + (hasBumperSpikes ? kSpikedBumperDamage : 0);
}

int CarObject::GetCarMaxDMG() const
{
    const CarModelRow* row = ModelRow(carID);
    return (row ? row->ramDamageMax : 0) + (hasBumperSpikes ? kSpikedBumperDamage : 0);
}

void CarObject::SetCarNumber(int carNumber, bool isNew)
{
    carID = carNumber;
    // Points at the map generator's own random source, so each draw here advances the sequence
    // that its other users share.
    RandomSource* random = generator ? &generator->random : nullptr;
    if (isNew) {
        // Drawn before the model is looked at, so models 7 and 8 use up a draw too. Reordering
        // would shift all later draws of the same seed.
        const int roll = random ? random->Range(0, kIntactRollRange) : 0;
        // Without a generator the roll is 0, which always leads into this branch; that is why the
        // other branch can use random without a null check.
        if (carNumber > kLastRegularModel || roll != kIntactRoll) {
            condition = 0;
            fuelRemaining = 0;
            readyToBeLooted = kNewCarReadyToBeLooted;
        } else {
            condition = random->Range(kMinNewCondition, kMaxNewConditionExcluded);
            fuelRemaining = random->Range(0, kFuelRollRange) == 0 ? random->Range(kMinNewFuel, kMaxNewFuelExcluded) : 0;
        }
    }
    // Must follow the condition set above, because the sprite is chosen from it. For a loaded car
    // it uses the condition and plates stored earlier by SetCarInformation.
    RefreshCar();
    const CarModelRow* row = ModelRow(carID);
    maxCarryCapacity = row ? row->seats : 0;
    // Granted whatever the fuel; the fuel test comes with ResetActionPoints.
    actionPoints = row ? row->movePoints : 0;
    // Drawn for loaded cars as well as new ones. Without a generator the car faces right.
    carSprite.flipX = random && random->Range(0, kFacingRollRange) == 0;
}

void CarObject::SetCarInformation(int carCurrentFuel, int carCurrentCondition, int currentReadyToBeLooted,
                                  bool isArmoured, bool isSpikedBumper, bool extraFuelDepot)
{
    // Only stores values: the sprite stays as it was until RefreshCar runs, which SetCarNumber
    // does.
    fuelRemaining = carCurrentFuel;
    condition = carCurrentCondition;
    readyToBeLooted = currentReadyToBeLooted;
    hasArmoredPlates = isArmoured;
    hasBumperSpikes = isSpikedBumper;
    hasExtraFuelDepot = extraFuelDepot;
}

void CarObject::RefreshCar()
{
    // Done before the generator check, so the condition is clamped even for a car that has no
    // sprites to choose from.
    if (condition <= 0) condition = 0;
    // Includes the plates and rounds down: model 5 has 125 / 2 = 62, so it looks damaged at 62 and
    // good at 63; with plates the limit is 112.
    const int halfCondition = GetCarMaxCondition() / 2;
    if (!generator) return;
    // Zero has to be tested first, as it would also pass the half-condition test and show a wreck
    // as merely damaged.
    const std::vector<SpriteId>& sprites = condition == 0              ? generator->carWreckedSprites
                                           : condition <= halfCondition ? generator->carDamagedSprites
                                                                        : generator->carGoodSprites;
    carSprite.sprite = MapGenerator::SpriteOf(sprites, carID);
}

void CarObject::ResetActionPoints()
{
    gotToNoFuelThisTurn = false;
    fuelSpentThisTurn = 0;
    const CarModelRow* row = ModelRow(carID);
    actionPoints = fuelRemaining >= 1 && row ? row->movePoints : 0;
}

void CarObject::GetHit(int dmgToDo)
{
    int damage = dmgToDo;
    if (carID == kArmouredPersonnelCarrier) damage -= kApcArmour;
    if (carID == kTank) damage -= kTankArmour;
    // The floor of 1 applies to every model: a hit of 4 on a tank gives 4 - 5 = -1 and still costs
    // 1 condition. The result may fall below 0 until RefreshCar clamps it.
    condition -= std::max(1, damage);
    RefreshCar();
}

// Sets the order from the argument instead of adding to the present one, so repeated calls do not
// build up the offset.
void CarObject::SetSortingOrder(int sortingOrder) { carSprite.order = sortingOrder + kSortingOverOrder; }

void CarObject::SetInSight() { carSprite.transform.color = Color::White(); }

void CarObject::SetOutOfSight()
{
    // Without a generator the tint falls back to MapGenerator's default colour.
    carSprite.transform.color = generator ? generator->outOfSightValue : MapGenerator::kDefaultOutOfSightValue;
}
