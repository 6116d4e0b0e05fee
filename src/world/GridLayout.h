#pragma once
// The drawing order of every row and the six border sides of the hexagon map, computed
// the way the map walks its cells (row by row, counting each row's length). Pure: the
// map applies it to its cells, tests read it directly.

#include <array>
#include <vector>

struct GridLayout {
    std::vector<int> rowOrderOfCell;        // by cell number: 20w - 20 * row
    std::vector<int> allEndPoints;          // every border cell once, in the order found
    std::array<std::vector<int>, 6> sides;  // Part1 .. Part6 of the map: the six sides
};

// Row r of the hexagon of side w draws at 20w - 20r (later rows draw behind: they are
// farther up the screen). A side below 1 gives an empty layout.
GridLayout ComputeGridLayout(int side);

constexpr int kRowOrderStep = 20;
