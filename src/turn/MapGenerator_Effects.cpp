// Pooled effects and hit numbers
//   ReturnOrCreateEffect / PlayEffect      idle one of the kind, else a new copy
//     HasAnEffectInactive, ReturnEffectInactive, InstantiateNewEffect
//   ReturnHitValueEffect, HasAnInactiveHitValue
//   EffectTemplateOf, EffectListOf         kind number -> template field, pool list
//   UpdateEffects, AppendEffectSprites, AppendHitNumbers   the looks per frame
//
// An object is busy only once its caller activates it, and every caller does so in the
// frame it took the object, so two requests never get the same one. Lookup is a scan of
// one short list per request.

#include "world/MapGenerator.h"

#include "interface/TextOnCharacterScript.h"
#include "platform/Log.h"
#include "turn/EffectObject.h"
#include "turn/SuppliesScript.h"
#include "world/WalkableCell.h"

#include <string>

namespace {

// Each kind's template field and pool list, by effect number.
struct EffectSlots {
    EffectTemplate MapGenerator::* prefab;
    MapGenerator::EffectList MapGenerator::* list;
};

const EffectSlots kEffectSlots[kEffectKindCount] = {
    {&MapGenerator::possibleCellsForActionPrefab, &MapGenerator::possibleCellsForActionList},
    {&MapGenerator::unnarmedHitEffectPrefab, &MapGenerator::unnarmedHitEffectList},
    {&MapGenerator::MeleeHitEffectPrefab, &MapGenerator::meleeHitEffectList},
    {&MapGenerator::GunShotHitEffectPrefab, &MapGenerator::gunShotHitEffectList},
    {&MapGenerator::MultipleGunShotHitEffectPrefab, &MapGenerator::MultipleGunShotHitEffectList},
    {&MapGenerator::SniperGunShotHitEffectPrefab, &MapGenerator::SniperGunShotHitEffectList},
    {&MapGenerator::ShotgunShotHitEffectPrefab, &MapGenerator::ShotgunShotHitEffectList},
    {&MapGenerator::AutoShotgunShotHitEffectPrefab, &MapGenerator::AutoShotgunShotHitEffectList},
    {&MapGenerator::GrenadeExplosionEffectPrefab, &MapGenerator::GrenadeExplosionEffectList},
    {&MapGenerator::MultipleGunShotHitFromMinigunEffectPrefab, &MapGenerator::MultipleGunShotHitFromMinigunEffectList},
    {&MapGenerator::BloodPuddleAfterDeathPrefab, &MapGenerator::BloodPuddleAfterDeathList},
    {&MapGenerator::ConstructionSmokePrefab, &MapGenerator::ConstructionSmokeList},
    {&MapGenerator::EmergencyEffectPrefab, &MapGenerator::EmergencyEffectList},
    {&MapGenerator::radiationPrefab, &MapGenerator::RadiatedAreaEffectsList},
    {&MapGenerator::thunderboltPrefab, &MapGenerator::thunderboltEffectsList},
    {&MapGenerator::fatBileOnCharacterEffectPrefab, &MapGenerator::fatBileOnCharacterEffectList},
    {&MapGenerator::fatMutantExplosionDiePrefab, &MapGenerator::fatMutantExplosionDieList},
    {&MapGenerator::screamEffectPrefab, &MapGenerator::screamEffectList},
    {&MapGenerator::molotovExplosionPrefab, &MapGenerator::molotovExplosionList},
    {&MapGenerator::fireBurningEffectPrefab, &MapGenerator::fireBurningEffectList},
    {&MapGenerator::pukeOnGroundPrefab, &MapGenerator::pukeOnGroundEffectList},
    {&MapGenerator::suppliesPrefab, &MapGenerator::SuppliesList},
    {&MapGenerator::bruteHitPrefab, &MapGenerator::bruteHitEffectList},
};

bool IsKnownEffect(int effectNumber) { return effectNumber >= 0 && effectNumber < kEffectKindCount; }

}  // namespace

EffectTemplate* MapGenerator::EffectTemplateOf(int effectNumber)
{
    if (!IsKnownEffect(effectNumber)) return nullptr;
    return &(this->*kEffectSlots[effectNumber].prefab);
}

const MapGenerator::EffectList* MapGenerator::EffectListOf(int effectNumber) const
{
    if (!IsKnownEffect(effectNumber)) return nullptr;
    return &(this->*kEffectSlots[effectNumber].list);
}

MapGenerator::EffectList* MapGenerator::MutableEffectListOf(int effectNumber)
{
    if (!IsKnownEffect(effectNumber)) return nullptr;
    return &(this->*kEffectSlots[effectNumber].list);
}

Vec2 MapGenerator::EffectPlace(HexPoint thisPoint, float height) const
{
    // Off the grid the point's map position still places the effect (nothing is there).
    const WalkableCell* cell = CellAt(thisPoint);
    const Vec2 base = cell ? cell->position : PositionOf(thisPoint);
    return base + Vec2{0.0f, height};
}

bool MapGenerator::HasAnEffectInactive(int effectNumber) const
{
    const EffectList* list = EffectListOf(effectNumber);
    if (!list) return false;
    for (const auto& effect : *list)
        if (!effect->IsActive()) return true;
    return false;
}

EffectObject* MapGenerator::ReturnEffectInactive(HexPoint thisPoint, int effectNumber)
{
    EffectList* list = MutableEffectListOf(effectNumber);
    if (!list) return nullptr;
    for (auto& effect : *list) {
        if (effect->IsActive()) continue;
        // Only the position changes: tilt, scale and whatever the last user set stay.
        effect->transform.position = EffectPlace(thisPoint, FindEffectKind(effectNumber)->heightReused);
        return effect.get();
    }
    return nullptr;
}

EffectObject* MapGenerator::InstantiateNewEffect(HexPoint thisPoint, int effectNumber)
{
    EffectList* list = MutableEffectListOf(effectNumber);
    if (!list) return nullptr;
    const EffectKindRow& row = *FindEffectKind(effectNumber);
    auto effect = std::make_unique<EffectObject>(effectNumber, *EffectTemplateOf(effectNumber), routines, effectLookSeconds);
    effect->transform.position = EffectPlace(thisPoint, row.heightNew);
    effect->tiltDegrees = row.tiltDegrees;
    // A crate carries its marker from the start, so every object of the pool has one.
    if (effectNumber == static_cast<int>(EffectKind::supplies))
        effect->supplies = std::make_unique<SuppliesScript>(*this, *effect);
    list->push_back(std::move(effect));
    return list->back().get();
}

EffectObject& MapGenerator::ReturnOrCreateEffect(HexPoint thisPoint, int effectNumber)
{
    if (!IsKnownEffect(effectNumber)) {
        LogError("MapGenerator::ReturnOrCreateEffect: no effect kind " + std::to_string(effectNumber) +
                 "; handing out a stand-in that is never drawn");
        if (!unknownEffect) unknownEffect = std::make_unique<EffectObject>(-1, EffectTemplate{}, routines, effectLookSeconds);
        unknownEffect->SetActive(false);
        unknownEffect->transform = Transform(EffectPlace(thisPoint, 0.0f));
        return *unknownEffect;
    }
    EffectObject* effect = HasAnEffectInactive(effectNumber) ? ReturnEffectInactive(thisPoint, effectNumber)
                                                             : InstantiateNewEffect(thisPoint, effectNumber);
    return *effect;
}

EffectObject& MapGenerator::PlayEffect(HexPoint thisPoint, int effectNumber)
{
    EffectObject& effect = ReturnOrCreateEffect(thisPoint, effectNumber);
    // The stand-in of an unknown kind stays idle: it is in no pool and never drawn.
    if (effect.effectKind >= 0) effect.SetActive(true);
    return effect;
}

EffectObject& MapGenerator::PlayEffect(HexPoint thisPoint, int effectNumber, float raise)
{
    EffectObject& effect = ReturnOrCreateEffect(thisPoint, effectNumber);
    effect.transform.position.y += raise;
    if (effect.effectKind >= 0) effect.SetActive(true);
    return effect;
}

bool MapGenerator::HasAnInactiveHitValue() const
{
    for (const auto& number : hitValuesList)
        if (!number->IsShown()) return true;
    return false;
}

TextOnCharacterScript& MapGenerator::ReturnHitValueEffect(HexPoint thisPoint)
{
    for (auto& number : hitValuesList)
        if (!number->IsShown()) return *number;   // SetTextAnimation places it
    if (!frameClock) LogWarning("MapGenerator: hit numbers made without the scene's clock; they will not fade");
    auto number = std::make_unique<TextOnCharacterScript>(tweens, routines, effectsRandom,
                                                          frameClock ? *frameClock : stillClock);
    number->textMesh = hitValuePrefab;
    number->textMesh.active = false;
    number->textMesh.transform = Transform(EffectPlace(thisPoint, 0.0f));
    hitValuesList.push_back(std::move(number));
    return *hitValuesList.back();
}

void MapGenerator::UpdateEffects(float deltaSeconds)
{
    if (deltaSeconds > 0.0f) effectLookSeconds += deltaSeconds;
    // Only particles need stepping; a kind's objects have them when its template does.
    for (const EffectSlots& slots : kEffectSlots)
        if ((this->*slots.prefab).particles)
            for (auto& effect : this->*slots.list) effect->Update(deltaSeconds, effectsRandom);
}

void MapGenerator::AppendEffectSprites(std::vector<Sprite>& out) const
{
    for (const EffectSlots& slots : kEffectSlots)
        for (const auto& effect : this->*slots.list) effect->AppendSprites(out);
}

void MapGenerator::AppendHitNumbers(std::vector<const WorldText*>& out) const
{
    for (const auto& number : hitValuesList)
        if (number->IsShown()) out.push_back(&number->textMesh);
}
