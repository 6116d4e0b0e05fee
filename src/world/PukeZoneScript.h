#pragma once
// Tags a pooled vomit-zone effect with its cell; the zone's turns live in the cell.

#include "platform/HexPoint.h"

struct PukeZoneScript {
    HexPoint myPoint;
    int numberInGrid = 0;
};
