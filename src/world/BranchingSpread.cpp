#include "world/BranchingSpread.h"

#include <cstddef>
#include <span>
#include <vector>

bool BranchingSpread(const HexGrid& grid, HexPoint from, int ramifications, int maxBranches,
                     const SpreadStep& step)
{
    // An explicit stack instead of recursion, so a long spread cannot run out of call
    // stack; each frame remembers which neighbour it asks next.
    if (ramifications <= 0 || !grid.Contains(from)) return true;
    struct Branch {
        HexPoint point;
        int ramifications;
        std::size_t nextNeighbour;
    };
    std::vector<Branch> stack;
    stack.push_back({from, ramifications, 0});
    int branchesStarted = 1;
    while (!stack.empty()) {
        const std::span<const HexPoint> neighbours = grid.Neighbours(stack.back().point);
        if (stack.back().nextNeighbour >= neighbours.size()) {
            stack.pop_back();
            continue;
        }
        const HexPoint next = neighbours[stack.back().nextNeighbour++];
        if (!step(next)) continue;
        const int childRamifications = stack.back().ramifications--;
        if (childRamifications <= 0) continue;
        if (++branchesStarted > maxBranches) return false;
        stack.push_back({next, childRamifications, 0});
    }
    return true;
}
