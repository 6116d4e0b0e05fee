#pragma once
// Where a shoved horde or car lands. For the direction of travel d (the direction codes of
// the walk: 0 (0,1), 1 (1,0), 2 (1,-1), 3 (0,-1), 4 (-1,0), 5 (-1,1)), the three cells on the
// far side from the pusher, in the order they are tried, and the cell one step back, taken
// untried when none of the three will do. A ram and a car shove share the rows; each
// applies its own test to the candidates.

#include "platform/HexPoint.h"

#include <array>

namespace PushTable {

struct Row {
    std::array<HexPoint, 3> candidates;   // offsets from the shoved one's cell
    HexPoint fallback;                    // offset, taken without a test
};

constexpr std::array<Row, 6> kRows = {{
//     candidates, in the order tried            fallback
    {{{{0, 1}, {-1, 1}, {1, 0}}},               {0, -1}},
    {{{{0, 1}, {1, -1}, {1, 0}}},               {-1, 0}},
    {{{{0, -1}, {1, -1}, {1, 0}}},              {-1, 1}},
    {{{{0, -1}, {1, -1}, {-1, 0}}},             {0, 1}},
    {{{{0, -1}, {-1, 1}, {-1, 0}}},             {1, 0}},
    {{{{0, 1}, {-1, 1}, {-1, 0}}},              {1, -1}},
}};

// True for a direction with a row; any other direction tries no candidate.
constexpr bool HasRow(int direction) { return direction >= 0 && direction < static_cast<int>(kRows.size()); }

// The untried fallback offset; (0,-1) for a direction without a row.
constexpr HexPoint Fallback(int direction) { return HasRow(direction) ? kRows[direction].fallback : HexPoint{0, -1}; }

}  // namespace PushTable
