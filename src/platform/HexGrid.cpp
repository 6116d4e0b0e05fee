#include "platform/HexGrid.h"

#include "platform/Random.h"

#include <cmath>
#include <string>

// HexGrid(side)          rows, points, neighbour tables, search scratch
// PointAt, RandomPoint   checked lookups
// Neighbours             views into the neighbour tables
// Line                   cube-space lerp and rounding
// SortEqualCostRuns      cell-number order inside PointsInRange's equal-cost runs
// SearchScope            busy flag and stamps shared by the search templates

namespace {
constexpr int kNoNeighbour = -1;

// Rounds with a bias that keeps the truncating conversion on the positive side, so it is
// floor(x + 0.5) for every coordinate a grid can hold, without a libm call.
int RoundHalfUp(double x)
{
    constexpr int kBias = 1 << 22;
    return static_cast<int>(x + (0.5 + kBias)) - kBias;
}
}

HexGrid::HexGrid(int requestedSide)
{
    if (requestedSide < 1) {
        LogWarning("HexGrid: side " + std::to_string(requestedSide) + " is below 1; the grid is empty");
        return;
    }
    if (requestedSide > kMaxSide) {
        LogWarning("HexGrid: side " + std::to_string(requestedSide) + " is above " + std::to_string(kMaxSide) +
                   "; using " + std::to_string(kMaxSide));
        requestedSide = kMaxSide;
    }
    side = requestedSide;
    const int m = side - 1;
    const int count = 3 * side * m + 1;

    // Row of Y holds every X with |X| <= m and |X + Y| <= m.
    rows.reserve(static_cast<std::size_t>(2 * m + 1));
    points.reserve(static_cast<std::size_t>(count));
    for (int y = -m; y <= m; ++y) {
        const int minX = y < 0 ? -m - y : -m;
        const int maxX = y < 0 ? m : m - y;
        rows.push_back({static_cast<int>(points.size()) - minX, minX, static_cast<unsigned>(maxX - minX + 1)});
        for (int x = minX; x <= maxX; ++x) points.push_back({x, y});
    }
    rowCount = static_cast<unsigned>(rows.size());

    neighbourCells.assign(static_cast<std::size_t>(count) * 6, kNoNeighbour);
    neighbourPoints.assign(static_cast<std::size_t>(count) * 6, HexPoint{});
    neighbourCount.assign(static_cast<std::size_t>(count), 0);
    cellInDirection.assign(static_cast<std::size_t>(count) * 6, count);
    for (int cell = 0; cell < count; ++cell) {
        const std::size_t first = static_cast<std::size_t>(cell) * 6;
        int used = 0;
        for (int d = 0; d < 6; ++d) {
            const HexPoint neighbour = points[cell] + kHexDirections[d];
            const int index = IndexOf(neighbour);
            if (index < 0) continue;
            cellInDirection[first + d] = index;
            neighbourCells[first + used] = index;
            neighbourPoints[first + used] = neighbour;
            ++used;
        }
        neighbourCount[cell] = static_cast<std::uint8_t>(used);
    }

    nodes.assign(static_cast<std::size_t>(count) + 1, SearchNode{0});   // + the off-grid node
    parents.assign(static_cast<std::size_t>(count), -1);
    settledCells.reserve(static_cast<std::size_t>(count));
}

HexPoint HexGrid::PointAt(int index) const
{
    if (index < 0 || index >= Count()) {
        LogWarning("HexGrid::PointAt: cell " + std::to_string(index) + " is not in a grid of " +
                   std::to_string(Count()) + " cells");
        return {};
    }
    return points[index];
}

HexPoint HexGrid::RandomPoint(RandomSource& random) const
{
    if (points.empty()) {
        LogWarning("HexGrid::RandomPoint: the grid is empty");
        return {};
    }
    return PointAt(RandomIndex(random, points.size()));
}

std::span<const HexPoint> HexGrid::Neighbours(HexPoint p) const
{
    const int cell = IndexOf(p);
    if (cell < 0) {
        LogOffGrid("Neighbours", p);
        return {};
    }
    return {neighbourPoints.data() + static_cast<std::size_t>(cell) * 6, neighbourCount[cell]};
}

std::span<const int> HexGrid::NeighbourIndices(int index) const
{
    if (index < 0 || index >= Count()) {
        LogWarning("HexGrid::NeighbourIndices: cell " + std::to_string(index) + " is not in a grid of " +
                   std::to_string(Count()) + " cells");
        return {};
    }
    return {neighbourCells.data() + static_cast<std::size_t>(index) * 6, neighbourCount[index]};
}

std::vector<HexPoint> HexGrid::Line(HexPoint from, HexPoint to) const
{
    std::vector<HexPoint> out;
    Line(from, to, out);
    return out;
}

void HexGrid::Line(HexPoint from, HexPoint to, std::vector<HexPoint>& out) const
{
    out.clear();
    if (!Contains(from) || !Contains(to)) {
        LogOffGrid("Line", Contains(from) ? to : from);
        return;
    }
    const int n = HexDistance(from, to);
    out.reserve(static_cast<std::size_t>(n) + 1);
    if (n == 0) {
        out.push_back(from);
        return;
    }
    // Lerp in cube space (q = X, r = Y, s = -X-Y): the map to world positions is linear,
    // so this is the lerp of the cell centres. Both ends are nudged by the same tiny
    // offset, which moves a point that lies exactly on a cell border or corner off it,
    // always to the same side. The offset (1, 2, -3) * 1e-6 is parallel to no cell edge;
    // a nudge parallel to an edge would leave points on that edge tied.
    const double q0 = from.X + 1e-6;
    const double r0 = from.Y + 2e-6;
    const double s0 = -from.X - from.Y - 3e-6;
    const double dq = to.X - from.X;
    const double dr = to.Y - from.Y;
    const double ds = -dq - dr;
    const double stepFraction = 1.0 / n;
    for (int i = 0; i <= n; ++i) {
        const double t = i * stepFraction;
        const double q = q0 + dq * t;
        const double r = r0 + dr * t;
        const double s = s0 + ds * t;
        int rq = RoundHalfUp(q);
        int rr = RoundHalfUp(r);
        const int rs = RoundHalfUp(s);
        // The coordinate that moved most is rebuilt from the other two (they must sum to 0).
        const double eq = std::abs(rq - q);
        const double er = std::abs(rr - r);
        const double es = std::abs(rs - s);
        if (eq > er && eq > es) rq = -rr - rs;
        else if (er > es) rr = -rq - rs;
        out.push_back({rq, rr});
    }
}

void HexGrid::SortEqualCostRuns(std::vector<SettledCell>& cells)
{
    const auto byCell = [](const SettledCell& a, const SettledCell& b) { return a.cell < b.cell; };
    std::size_t runStart = 1;
    while (runStart < cells.size()) {
        std::size_t runEnd = runStart + 1;
        while (runEnd < cells.size() && cells[runEnd].cost == cells[runStart].cost) ++runEnd;
        if (runEnd - runStart > 1)
            std::sort(cells.begin() + static_cast<std::ptrdiff_t>(runStart), cells.begin() + static_cast<std::ptrdiff_t>(runEnd), byCell);
        runStart = runEnd;
    }
}

void HexGrid::LogOffGrid(std::string_view query, HexPoint p) const
{
    LogWarning("HexGrid::" + std::string(query) + ": point " + ToString(p) + " is off the grid of side " +
               std::to_string(side));
}

HexGrid::SearchScope::SearchScope(const HexGrid& grid_, std::string_view query) : grid(grid_)
{
    if (grid.searching) {
        refused = true;
        LogWarning("HexGrid::" + std::string(query) + ": refused, called from inside another search's callable");
        return;
    }
    grid.searching = true;
    grid.queue.Clear();
    // After 2^32 searches the stamp wraps: every node is reset once so that none left by
    // an old search looks current.
    if (++grid.currentStamp == 0) {
        for (SearchNode& node : grid.nodes) node = 0;
        grid.currentStamp = 1;
    }
}

HexGrid::SearchScope::~SearchScope()
{
    if (!refused) grid.searching = false;
}
