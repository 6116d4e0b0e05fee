// SuppliesScript: crate type, its picture and the sight tint, all on the owning effect.

#include "turn/SuppliesScript.h"

#include "turn/EffectObject.h"
#include "world/MapGenerator.h"

SuppliesScript::SuppliesScript(MapGenerator& generator_, EffectObject& effect_) : generator(generator_), effect(effect_) {}

void SuppliesScript::SetSupply(int typeOfSupply)
{
    typeOfSupplies = typeOfSupply;
    const SpriteId picture = MapGenerator::SpriteOf(generator.SupplieSprite, typeOfSupply);
    effect.picture.sprite = picture != kNoSprite ? picture : effect.look.sprite;
    effect.picture.visible = true;
}

void SuppliesScript::SetOutOfSight() { effect.transform.color = generator.outOfSightValue; }

void SuppliesScript::SetInSight() { effect.transform.color = Color::White(); }
