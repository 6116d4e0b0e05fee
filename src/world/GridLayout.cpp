// ComputeGridLayout: one walk over the cells in number order, tracking the row, its length
// and whether the rows still grow (rows 0 .. w-1) or shrink (rows w .. 2w-2).
//
// Sides: 1 the bottom row; 2 the top row but its first cell; 3 / 4 the last / first cell
// of the lower rows up to the middle (4 also takes the first cell of row w); 5 / 6 the
// last / first cell of the upper rows. Every border cell lands in exactly one side.

#include "world/GridLayout.h"

GridLayout ComputeGridLayout(int side)
{
    GridLayout layout;
    if (side < 1) return layout;
    const int w = side;
    const int count = 3 * w * (w - 1) + 1;
    const int lastRow = 2 * w - 2;
    layout.rowOrderOfCell.resize(static_cast<std::size_t>(count));

    auto add = [&layout](int sideIndex, int cell) {
        layout.allEndPoints.push_back(cell);
        layout.sides[static_cast<std::size_t>(sideIndex)].push_back(cell);
    };

    int row = 0;
    int rowLength = w;
    int seenInRow = 0;
    int rowOrder = kRowOrderStep * w;
    bool growing = true;
    for (int k = 0; k < count; ++k) {
        layout.rowOrderOfCell[static_cast<std::size_t>(k)] = rowOrder;
        if (k < w) add(0, k);
        else if (k > count - w && k < count) add(1, k);

        if (++seenInRow < rowLength) continue;
        // The row ends at cell k.
        if (growing) {
            if (row > 0) add(2, k);
            if (k + 1 < count) add(3, k + 1);   // the next row's first cell (row 1 .. w)
            if (rowLength < 2 * w - 1) {
                ++rowLength;
            } else {
                --rowLength;
                growing = false;
            }
        } else {
            if (row < lastRow) {
                add(4, k);
                add(5, k + 1);
            }
            --rowLength;
        }
        ++row;
        seenInRow = 0;
        rowOrder -= kRowOrderStep;
    }
    return layout;
}
