#pragma once
// The crate marker on a supply-crate effect (kind 21 of the effect pool): the crate's type
// and the picture that shows it. Every object of the kind carries one from its creation.
// The effect object holds the rest: its cell (myPoint, numberInGrid), whether the crate
// is on the map (IsActive) and the picture. The cell holds hasSupply and supplyType, which
// is what a save keeps.

class EffectObject;
class MapGenerator;

class SuppliesScript {
public:
    // Both must outlive the marker; `effect` owns it.
    SuppliesScript(MapGenerator& generator, EffectObject& effect);

    MapGenerator& generator;
    EffectObject& effect;
    int typeOfSupplies = 0;              // 0 civilian, 1 military

    // Stores the type and shows its crate picture (the generator's SupplieSprite) on the
    // effect's own picture; with no picture wired for it, the kind's template picture.
    void SetSupply(int typeOfSupply);
    // Tints the whole effect with the map's out-of-sight colour / white.
    void SetOutOfSight();
    void SetInSight();
};
