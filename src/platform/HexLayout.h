#pragma once
// Point-to-position map of the pointy-top hex map: world units, Y up, each point mapped to
// its cell's centre, (0, 0) at the origin. Rows of constant Y are cellHeight * 0.75 apart
// and each row up is shifted half a cell to the east.

#include "platform/HexPoint.h"
#include "platform/Math.h"

struct HexLayout {
    float cellWidth = 1.0f;    // world units between the centres of E and W neighbours
    float cellHeight = 1.0f;   // world units from the top corner to the bottom corner

    // Centre of the cell at `p`: x = cellWidth * (X + Y / 2), y = cellHeight * 0.75 * Y.
    Vec2 PointToPosition(HexPoint p) const;
    // The point whose cell covers `position` (the nearest centre in hex terms), on or off
    // any grid. A position exactly on a border goes to the same side every time. A cell
    // size that is not positive, or a position that is not finite, logs one line and
    // gives kFarOffGrid; finite positions beyond it are clamped to it.
    HexPoint PositionToPoint(Vec2 position) const;

    // Lies outside every grid, yet HexDistance on it cannot overflow.
    static constexpr int kFarOffGrid = 1 << 24;
};
