// SuppliesScript: crate kind and sight tint.

#include "world/SuppliesScript.h"

#include "world/MapGenerator.h"

// Dresses a crate marker: SetSupply picks its picture by kind and shows it, while the two sight
// methods only recolour the sprite and leave its visibility alone.
SuppliesScript::SuppliesScript(MapGenerator& generator_) : generator(generator_)
{
    crate.layer = SortingLayer::objects;
}

void SuppliesScript::SetSupply(int typeOfSupply)
{
    typeOfSupplies = typeOfSupply;
    crate.sprite = MapGenerator::SpriteOf(generator.SupplieSprite, typeOfSupply);
    crate.visible = true;
}

void SuppliesScript::SetOutOfSight() { crate.transform.color = generator.outOfSightValue; }

void SuppliesScript::SetInSight() { crate.transform.color = Color::White(); }
