#pragma once
// A supply crate on the map: a pooled marker object tagged with its cell and its kind.
// The crate's presence on the cell lives in the cell (hasSupply, supplyType).

#include "platform/HexPoint.h"
#include "platform/Sprite.h"

class MapGenerator;

class SuppliesScript {
public:
    explicit SuppliesScript(MapGenerator& generator);

    MapGenerator& generator;
    bool isActive = false;               // pooled: an inactive crate waits for reuse
    HexPoint myPoint;
    int numberInGrid = 0;
    int typeOfSupplies = 0;              // 0 civilian, 1 military
    Sprite crate;

    // Stores the kind and shows its crate picture.
    void SetSupply(int typeOfSupply);
    // Tints the crate with the map's out-of-sight colour / white.
    void SetOutOfSight();
    void SetInSight();
};
