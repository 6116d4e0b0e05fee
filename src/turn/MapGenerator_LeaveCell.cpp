// Leaving a cell
//   ReleaseCellOf   IsOcupied cleared only when nobody else stands there

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"
#include "world/WalkableCell.h"

#include <algorithm>

// Clears a cell's occupied mark when a group leaves it, unless another active group in the list
// has the same point. The leaving group is skipped by address, so the answer is the same whether
// or not its own myPoint has already changed.
void MapGenerator::ReleaseCellOf(const CharacterObject& leaving, HexPoint point)
{
    WalkableCell* cell = CellAt(point);
    if (!cell) return;
    const bool someoneStays = std::any_of(listOfCharacterGroups.begin(), listOfCharacterGroups.end(),
                                          [&](const std::unique_ptr<CharacterObject>& group) {
                                              return group.get() != &leaving && group->isCharacterGroupActive &&
                                                     group->myPoint == point;
                                          });
    if (!someoneStays) cell->IsOcupied = false;
}
