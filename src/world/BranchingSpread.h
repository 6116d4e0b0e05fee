#pragma once

// The branching spread shared by forest growth and radiation zones: a depth-first walk
// on an explicit stack that draws in exactly the order of the recursive rule it replaces.

#include "platform/HexGrid.h"

#include <functional>

// Decides one in-grid neighbour of a spreading branch: makes the neighbour's own draws
// (visit chance, then convert chance) and returns true when the spread goes on from it.
using SpreadStep = std::function<bool(HexPoint next)>;

// Walks the spread from `from` with `ramifications`, asking `step` about every neighbour
// in order; a neighbour that goes on spreads with its branch's current count, which then
// drops by 1 (a count of 0 still asks its remaining neighbours but pushes nothing).
// Returns false when a branch past `maxBranches` would start (the walk stops there).
// Does nothing and returns true when `ramifications` <= 0 or `from` is off the grid.
bool BranchingSpread(const HexGrid& grid, HexPoint from, int ramifications, int maxBranches,
                     const SpreadStep& step);
