// Hazards: fires, puke zones, radiation zones, supply crates, booby traps
//   RefreshBurningAreas    per lit fire effect: count down, forest gone, a horde there burns,
//                          out at 0
//   RefreshPukeZoneAreas   per lit puke effect: count down, a player group there takes 2
//                          radiation, dry at 0
//   RefreshCells           booby-trap timers: at 0 the trap goes off (under a horde, or on
//                          its own: explosion and a loud noise)
//   SetOutFireBurning, SetOutPukeZone, HasPukeZoneHere, IsLitHazard
//   SetOutAllRadiationAreas, SetSupplies, GetPointToSpawnCivilianSupply
//
// The fire and puke effects are the zones' registry. An effect counts while it is lit
// (active with looping particles); putting it out stops the looping at once, so a fire
// relit on the cell before the old particles have faded is not counted twice, and the
// effect switches itself off once its particles are gone.

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "groups/CharacterObject.h"
#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "startup/GameSound.h"
#include "turn/EffectObject.h"
#include "turn/SuppliesScript.h"
#include "world/WalkableCell.h"

#include <algorithm>

namespace {

constexpr int kFireEffect = 19;
constexpr int kPukeEffect = 20;
constexpr int kSupplyEffect = 21;
constexpr int kExplosionEffect = 8;
constexpr int kPukeZoneRadiation = 2;
// Crates land within this many steps of a car.
constexpr int kSupplyRangeFromCar = 4;
constexpr int kCrateOverRow = 5;

// A put-out effect waits for its last particles, then goes back to its pool. Owned by the
// effect, so handing it out again (SetActive) stops the wait.
Routine SwitchOffWhenFaded(EffectObject* effect)
{
    auto faded = [effect] { return !effect->particles || !effect->particles->IsAlive(); };
    co_await WaitUntil{faded};
    effect->SetActive(false);
}

}  // namespace

bool MapGenerator::IsLitHazard(const EffectObject& effect)
{
    return effect.IsActive() && (!effect.particles || effect.particles->IsLooping());
}

void MapGenerator::RefreshBurningAreas()
{
    // By index: a horde burning to death may leave effects behind in other pools only, but
    // an index loop stays valid whatever grows.
    for (std::size_t i = 0; i < fireBurningEffectList.size(); ++i) {
        EffectObject& fire = *fireBurningEffectList[i];
        if (!IsLitHazard(fire)) continue;
        const HexPoint point = fire.myPoint;
        WalkableCell* cell = CellAt(point);
        if (!cell || cell->fireBurningTurns <= 0) continue;
        cell->fireBurningTurns -= 1;
        if (cell->IsForest()) cell->SetForestOut();
        if (CharacterObject* horde = ReturnMutantGroupIn(point)) horde->SetHitByFire();
        if (cell->fireBurningTurns < 1) SetOutFireBurning(point);
    }
}

void MapGenerator::SetOutFireBurning(HexPoint firePointToExtinguish)
{
    for (auto& fire : fireBurningEffectList) {
        if (!fire->IsActive() || fire->myPoint != firePointToExtinguish) continue;
        if (WalkableCell* cell = CellAt(firePointToExtinguish)) cell->fireBurningTurns = 0;
        if (!IsLitHazard(*fire)) continue;   // already fading
        if (!fire->particles) {
            fire->SetActive(false);
            continue;
        }
        fire->particles->SetLooping(false);
        routines.Start(SwitchOffWhenFaded(fire.get()), fire.get(), "SwitchOffWhenFaded");
    }
}

void MapGenerator::RefreshPukeZoneAreas()
{
    for (std::size_t i = 0; i < pukeOnGroundEffectList.size(); ++i) {
        EffectObject& puke = *pukeOnGroundEffectList[i];
        if (!IsLitHazard(puke)) continue;
        const HexPoint point = puke.myPoint;
        WalkableCell* cell = CellAt(point);
        if (!cell || cell->pukeZoneTurns <= 0) continue;
        cell->pukeZoneTurns -= 1;
        CharacterObject* player = nullptr;
        if (HasPlayerCharacterIn(point, player) && player) player->GiveRadiationDamage(kPukeZoneRadiation);
        if (cell->pukeZoneTurns < 1) SetOutPukeZone(point);
    }
}

void MapGenerator::SetOutPukeZone(HexPoint thisPukePoint)
{
    for (auto& puke : pukeOnGroundEffectList) {
        if (!puke->IsActive() || puke->myPoint != thisPukePoint) continue;
        if (WalkableCell* cell = CellAt(thisPukePoint)) cell->pukeZoneTurns = 0;
        if (!IsLitHazard(*puke)) continue;
        if (!puke->particles) {
            puke->SetActive(false);
            continue;
        }
        puke->particles->SetLooping(false);
        routines.Start(SwitchOffWhenFaded(puke.get()), puke.get(), "SwitchOffWhenFaded");
    }
}

bool MapGenerator::HasPukeZoneHere(HexPoint thisPoint) const
{
    const WalkableCell* cell = CellAt(thisPoint);
    if (!cell || cell->pukeZoneTurns <= 0) return false;
    for (const auto& effect : pukeOnGroundEffectList)
        if (IsLitHazard(*effect) && effect->myPoint == thisPoint) return true;
    return false;
}

void MapGenerator::RefreshCells()
{
    for (auto& cellPointer : cells) {
        WalkableCell& cell = *cellPointer;
        if (cell.bobbyTrapTimer <= 0) continue;
        cell.bobbyTrapTimer -= 1;
        if (cell.bobbyTrapTimer > 0) continue;
        cell.bobbyTrapTimer = -1;
        cell.hasBobbyTrap = false;
        cell.bobbyTrap.visible = false;
        if (CharacterObject* horde = ReturnMutantGroupIn(cell.myPoint)) {
            horde->SetHitByBobbyTrap();
            continue;
        }
        // Nobody to catch: it blows on its own (a player group there takes nothing).
        if (manager) manager->PlayGameSound(GameSound::grenadeExplosionSound);
        EffectObject& blast = ReturnOrCreateEffect(cell.myPoint, kExplosionEffect);
        blast.transform.position.y += EffectRaise::kThrownExplosion;
        blast.SetActive(true);
        SetZombiesHeardNoiseTo(cell.myPoint, false);
    }
}

void MapGenerator::SetOutAllRadiationAreas()
{
    for (auto& zone : RadiatedAreaEffectsList) {
        if (!zone->IsActive()) continue;
        if (WalkableCell* cell = CellAt(zone->myPoint)) cell->HasRadiationArea = false;
        zone->SetActive(false);
    }
}

void MapGenerator::SetSupplies(HexPoint supplyPoint, int typeoOfSupply)
{
    WalkableCell* cell = CellAt(supplyPoint);
    if (!cell) return;
    // A cell holds one crate, as its save fields do: a second crate on it takes the place
    // of the first instead of hiding under it.
    EffectObject* crate = nullptr;
    for (auto& pooled : SuppliesList)
        if (pooled->IsActive() && pooled->myPoint == supplyPoint) {
            crate = pooled.get();
            break;
        }
    if (!crate) {
        crate = &ReturnOrCreateEffect(supplyPoint, kSupplyEffect);
        crate->SetActive(true);
    }
    crate->myPoint = supplyPoint;
    crate->numberInGrid = cell->numberInGrid;
    crate->picture.layer = SortingLayer::objects;
    crate->picture.order = cell->myLayerOrder + kCrateOverRow;
    crate->supplies->SetSupply(typeoOfSupply);
    cell->hasSupply = true;
    cell->supplyType = typeoOfSupply;
}

std::optional<HexPoint> MapGenerator::GetPointToSpawnCivilianSupply()
{
    const int carIndex = RandomIndex(random, listOfUsableCars.size());
    if (carIndex < 0 || !grid) return std::nullopt;
    const HexPoint carPoint = listOfUsableCars[static_cast<std::size_t>(carIndex)]->myPoint;
    if (!grid->Contains(carPoint)) return std::nullopt;
    std::vector<HexPoint> candidates;
    for (HexPoint p : PointsWithinRange(carPoint, kSupplyRangeFromCar))
        if (IsPointAccessibleForSupply(p) && !HasAnySupply(p)) candidates.push_back(p);
    const int pick = RandomIndex(random, candidates.size());
    if (pick < 0) return std::nullopt;
    return candidates[static_cast<std::size_t>(pick)];
}
