// Lighting fires and laying puke zones
//   SetFireBurning         pooled effect 19, the cell's fireBurningTurns
//   SetPukeZone            pooled effect 20, the cell's pukeZoneTurns
//   ResetPukeZoneToValue
//
// The effects are the hazards' registry: each keeps the point and cell number it marks.

#include "world/MapGenerator.h"

#include "startup/GameManager.h"
#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

namespace {
constexpr int kFireEffect = 19;
constexpr int kPukeEffect = 20;

void MarkHazard(EffectObject& effect, HexPoint point, const WalkableCell& cell)
{
    if (effect.particles) effect.particles->SetLooping(true);
    effect.myPoint = point;
    effect.numberInGrid = cell.numberInGrid;
}
}  // namespace

void MapGenerator::SetFireBurning(HexPoint firePoint, int burnTime)
{
    WalkableCell* cell = CellAt(firePoint);
    if (!cell) return;
    if (manager) manager->PlayGameSound(GameSound::firestartSound);
    EffectObject& fire = ReturnOrCreateEffect(firePoint, kFireEffect);
    MarkHazard(fire, firePoint, *cell);
    cell->fireBurningTurns = burnTime;
    fire.SetActive(true);
}

void MapGenerator::SetPukeZone(HexPoint firePoint, int pukeTime)
{
    WalkableCell* cell = CellAt(firePoint);
    if (!cell) return;
    if (manager) manager->PlayGameSound(GameSound::firestartSound);
    EffectObject& puke = ReturnOrCreateEffect(firePoint, kPukeEffect);
    MarkHazard(puke, firePoint, *cell);
    cell->pukeZoneTurns = pukeTime;
    puke.SetActive(true);
}

void MapGenerator::ResetPukeZoneToValue(HexPoint thisPoint, int toValue)
{
    WalkableCell* cell = CellAt(thisPoint);
    if (!cell) return;
    for (const auto& effect : pukeOnGroundEffectList)
        if (effect->IsActive() && effect->myPoint == thisPoint) {
            cell->pukeZoneTurns = toValue;
            return;
        }
}
