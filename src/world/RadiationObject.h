#pragma once
// A pooled radiation-area marker tagged with its cell; the area flag lives in the cell.

#include "platform/HexPoint.h"
#include "platform/Sprite.h"

struct RadiationObject {
    bool isActive = false;
    HexPoint myPoint;
    int numberInGrid = 0;
    Sprite marker;
};
