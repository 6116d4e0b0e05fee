#pragma once
// The hexagon-shaped map grid: every point closer than `side` steps to (0, 0), numbered
// row by row from the lowest Y up, each row by increasing X. Cell k is the k-th point of
// that list; save records and every cell-number list rely on this numbering.
//
// Queries: point <-> cell number, in-grid neighbours, a random point, the hex line between
// two cells, points in range (cheapest-cost flood) and A* paths.
//
// Not thread-safe: the searches share scratch buffers owned by the grid (hence the mutable
// members behind const queries). Use one grid from the main thread only, and do not start
// another search of the same grid from inside a predicate or cost callable (refused and
// logged).
//
// Callables are templates so they inline into the search loops; a std::function (see the
// aliases below) works as well, at the price of an indirect call per cell.
//   accessible(HexPoint cell) -> bool                  may a path enter `cell`
//   stepCost(HexPoint from, HexPoint to) -> float       cost of one step to a neighbour
//   estimate(HexPoint cell, HexPoint goal) -> float     A* remaining-cost estimate
// `accessible` and `stepCost` may take cell numbers (int) instead of points; hot callers
// whose data is indexed by cell number then skip a point-to-number lookup per call.
// A step whose cost is negative, NaN or infinite cannot be taken. For cheapest paths the
// estimate must be consistent (never above a step's cost plus the estimate from the next
// cell, and 0 at the goal); the hex distance is whenever every step costs at least 1.
// With any other estimate a path is still found when one exists, but it may cost more.

#include "platform/HexPoint.h"
#include "platform/Log.h"
#include "platform/RadixQueue.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

class RandomSource;

using HexAccessible = std::function<bool(HexPoint)>;
using HexStepCost = std::function<float(HexPoint, HexPoint)>;
using HexEstimate = std::function<float(HexPoint, HexPoint)>;

class HexGrid {
public:
    // Largest side accepted (195 841 cells); the game's maps use 25 to 36.
    static constexpr int kMaxSide = 256;

    // The hexagon of `side`, 3 * side * (side - 1) + 1 cells. A side below 1 logs and gives
    // an empty grid; a side above kMaxSide logs and is clamped to it.
    explicit HexGrid(int side);

    // --- Cells ---
    int Side() const { return side; }
    int Count() const { return static_cast<int>(points.size()); }
    // Cell number of `p`, -1 when `p` is off the grid. O(1), never logs.
    int IndexOf(HexPoint p) const;   // inline below: every point-keyed callable calls it
    bool Contains(HexPoint p) const { return IndexOf(p) >= 0; }
    // The point of cell `index`; an index out of range logs and gives (0, 0).
    HexPoint PointAt(int index) const;
    // Every point, by cell number.
    std::span<const HexPoint> Points() const { return points; }
    // A uniformly random point (one integer draw). An empty grid logs and gives (0, 0).
    HexPoint RandomPoint(RandomSource& random) const;

    // --- Neighbours (views into tables built once; valid while the grid lives) ---
    // The neighbours of `p` that lie in the grid, in the order E, NE, NW, W, SW, SE (fewer
    // on the border). Off-grid `p`: empty, one log line.
    std::span<const HexPoint> Neighbours(HexPoint p) const;
    // The same by cell number, for hot loops. Index out of range: empty, one log line.
    std::span<const int> NeighbourIndices(int index) const;

    // --- Hex line ---
    // The cells under a straight segment between the centres of `from` and `to`: with
    // n = HexDistance(from, to), the cell under the point at fraction i / n for i = 0 .. n
    // (n + 1 cells, `from` first, `to` last, each a neighbour of the one before). Exact
    // cell borders are broken the same way every time. A line from a cell to itself is
    // that cell. Either end off the grid: empty, one log line.
    std::vector<HexPoint> Line(HexPoint from, HexPoint to) const;
    // Same into `out` (cleared first), reusing its storage.
    void Line(HexPoint from, HexPoint to, std::vector<HexPoint>& out) const;

    // --- Points in range ---
    // Every point whose cheapest path cost from `start` is at most `range`, a path entering
    // only cells that pass `accessible`. `start` always comes first and is never tested.
    // Order: `start`, then by increasing path cost, equal costs by increasing cell number.
    // A negative or NaN range gives `start` alone. Off-grid `start`: empty, one log line.
    template <typename Accessible, typename StepCost>
    std::vector<HexPoint> PointsInRange(HexPoint start, float range, Accessible&& accessible, StepCost&& stepCost) const;
    // Same into `out` (cleared first), reusing its storage.
    template <typename Accessible, typename StepCost>
    void PointsInRange(HexPoint start, float range, Accessible&& accessible, StepCost&& stepCost,
                       std::vector<HexPoint>& out) const;

    // --- A* path ---
    // A cheapest path from `start` to `goal`, both included; empty when there is none.
    // `start` is exempt from `accessible`; a `goal` that fails it is unreachable;
    // start == goal gives {start}. Among equally cheap paths the choice is fixed but
    // unspecified. Either end off the grid: empty, one log line.
    template <typename Estimate, typename Accessible, typename StepCost>
    std::vector<HexPoint> FindPath(HexPoint start, HexPoint goal, Estimate&& estimate, Accessible&& accessible,
                                   StepCost&& stepCost) const;
    // Same into `path` (cleared first), reusing its storage; true when a path was found.
    template <typename Estimate, typename Accessible, typename StepCost>
    bool FindPath(HexPoint start, HexPoint goal, Estimate&& estimate, Accessible&& accessible, StepCost&& stepCost,
                  std::vector<HexPoint>& path) const;

private:
    // Per-cell search state in one word: the search's stamp in the high half, the cost
    // code in the low half. A node belongs to the running search only when its stamp is
    // the search's, so a new search bumps the stamp instead of clearing the array.
    // Cost code = the bit pattern of the non-negative float cost, plus 1; code 0 marks a
    // settled (closed) or refused (blocked) cell. Codes order like the costs, so with
    // base = stamp << 32 the one unsigned test `node - base <= code(g)` skips a settled,
    // refused or already-as-cheap cell, and `node - base >= 2^32` means "not reached in
    // this search" (an older stamp wraps the difference around).
    using SearchNode = std::uint64_t;
    static constexpr std::uint32_t kSettledCode = 0;
    static std::uint32_t CostCode(float cost) { return std::bit_cast<std::uint32_t>(cost) + 1; }
    static float CostOfCode(std::uint32_t code) { return std::bit_cast<float>(code - 1); }
    static constexpr float kUnreached = std::numeric_limits<float>::infinity();

    // A settled cell of PointsInRange with its path cost, kept for the output order.
    struct SettledCell {
        float cost;
        int cell;
    };

    // Marks the grid busy for one search and hands it a fresh stamp and an empty queue.
    class SearchScope {
    public:
        SearchScope(const HexGrid& grid, std::string_view query);
        ~SearchScope();
        SearchScope(const SearchScope&) = delete;
        SearchScope& operator=(const SearchScope&) = delete;
        bool IsRefused() const { return refused; }
        // The high half of every node this search touches.
        std::uint64_t Base() const { return static_cast<std::uint64_t>(grid.currentStamp) << 32; }

    private:
        const HexGrid& grid;
        bool refused = false;
    };

    // Queue key of a non-negative float: its bit pattern orders like the value.
    static std::uint32_t QueueKey(float cost) { return std::bit_cast<std::uint32_t>(cost); }
    // True for a cost a step may have: not negative, not NaN, not infinite. Adding +0 turns
    // -0 into +0; then exactly the usable costs have bit patterns below +infinity's (a set
    // sign bit or a NaN pattern lies above it), one integer compare.
    static bool IsUsableStepCost(float cost)
    {
        return std::bit_cast<std::uint32_t>(cost + 0.0f) < std::bit_cast<std::uint32_t>(kUnreached);
    }
    // Calls a callable with the point, or with the cell number when that is what it takes.
    template <typename Accessible>
    static bool CallAccessible(Accessible& accessible, HexPoint p, int cell);
    template <typename StepCost>
    static float CallStepCost(StepCost& stepCost, HexPoint from, int fromCell, HexPoint to, int toCell);
    // Sorts each run of equal cost in `cells` (already by nondecreasing cost) by cell
    // number, leaving the first entry, the start, where it is.
    static void SortEqualCostRuns(std::vector<SettledCell>& cells);
    void LogOffGrid(std::string_view query, HexPoint p) const;

    struct Row {
        int firstCellMinusMinX;   // cell number of (X, Y) is this + X
        int minX;
        unsigned length;
    };

    int side = 0;
    std::vector<HexPoint> points;            // by cell number
    std::vector<Row> rows;                   // row r holds Y = r - (side - 1)
    unsigned rowCount = 0;                   // rows.size(), kept apart for IndexOf
    std::vector<int> neighbourCells;         // 6 slots per cell, the first neighbourCount used
    std::vector<HexPoint> neighbourPoints;   // same layout, the points of those cells
    std::vector<std::uint8_t> neighbourCount;
    // The search loops' table: slot 6k + d is the cell in direction d of cell k, so the
    // neighbour's point is a constant offset and needs no load. Directions off the grid
    // lead to the extra node Count(), which every search marks settled up front: the loop
    // skips it like any settled cell, without a test of its own for the border.
    std::vector<int> cellInDirection;

    mutable std::vector<SearchNode> nodes;    // by cell number, then the off-grid node
    mutable std::vector<int> parents;         // cell a path came from, valid for reached cells
    mutable std::vector<SettledCell> settledCells;   // PointsInRange's output
    mutable RadixQueue queue;
    mutable std::uint32_t currentStamp = 0;
    mutable bool searching = false;
};

// ---------------------------------------------------------------------------------------
// Inline members and the search templates. Kept here so the callables and the queue
// steps inline into the loops; nothing below allocates once the scratch buffers have
// grown, except the returned vectors of the by-value overloads.

inline int HexGrid::IndexOf(HexPoint p) const
{
    // Unsigned differences turn "below the first" into "too big" and cannot overflow.
    const unsigned row = static_cast<unsigned>(p.Y) + static_cast<unsigned>(side - 1);
    if (row >= rowCount) return -1;
    const Row& r = rows[row];
    if (static_cast<unsigned>(p.X) - static_cast<unsigned>(r.minX) >= r.length) return -1;
    return r.firstCellMinusMinX + p.X;
}

template <typename Accessible>
bool HexGrid::CallAccessible(Accessible& accessible, HexPoint p, int cell)
{
    if constexpr (std::is_invocable_v<Accessible&, HexPoint>) {
        (void)cell;
        return static_cast<bool>(accessible(p));
    } else {
        static_assert(std::is_invocable_v<Accessible&, int>, "accessible takes a HexPoint or a cell number");
        (void)p;
        return static_cast<bool>(accessible(cell));
    }
}

template <typename StepCost>
float HexGrid::CallStepCost(StepCost& stepCost, HexPoint from, int fromCell, HexPoint to, int toCell)
{
    if constexpr (std::is_invocable_v<StepCost&, HexPoint, HexPoint>) {
        (void)fromCell;
        (void)toCell;
        return static_cast<float>(stepCost(from, to));
    } else {
        static_assert(std::is_invocable_v<StepCost&, int, int>, "stepCost takes two HexPoints or two cell numbers");
        (void)from;
        (void)to;
        return static_cast<float>(stepCost(fromCell, toCell));
    }
}

template <typename Accessible, typename StepCost>
std::vector<HexPoint> HexGrid::PointsInRange(HexPoint start, float range, Accessible&& accessible,
                                             StepCost&& stepCost) const
{
    std::vector<HexPoint> out;
    PointsInRange(start, range, accessible, stepCost, out);
    return out;
}

template <typename Accessible, typename StepCost>
void HexGrid::PointsInRange(HexPoint start, float range, Accessible&& accessible, StepCost&& stepCost,
                            std::vector<HexPoint>& out) const
{
    // Dijkstra bounded by `range`. Cells settle by nondecreasing cost (a zero-cost step
    // queues under the key being popped, so it settles in the same run); the runs of equal
    // cost are then put in cell-number order. Lazy deletion: a cell may sit in the queue
    // several times and only its first pop counts.
    out.clear();
    const int startCell = IndexOf(start);
    if (startCell < 0) {
        LogOffGrid("PointsInRange", start);
        return;
    }
    if (!(range >= 0.0f)) {
        out.push_back(start);
        return;
    }
    SearchScope scope(*this, "PointsInRange");
    if (scope.IsRefused()) return;
    const std::uint64_t base = scope.Base();
    // Raw pointers in locals: the members would be reloaded after every store the compiler
    // cannot rule out as aliasing them.
    SearchNode* const nodeAt = nodes.data();
    const HexPoint* const pointAt = points.data();
    const int* const directionTable = cellInDirection.data();
    nodeAt[Count()] = base | kSettledCode;
    settledCells.clear();
    nodeAt[startCell] = base | CostCode(0.0f);
    queue.Push(QueueKey(0.0f), startCell);
    for (int cell = queue.Pop(); cell >= 0; cell = queue.Pop()) {
        const std::uint32_t code = static_cast<std::uint32_t>(nodeAt[cell]);
        if (code == kSettledCode) continue;   // a stale copy of a cell settled earlier
        nodeAt[cell] = base | kSettledCode;
        const float cost = CostOfCode(code);
        settledCells.push_back({cost, cell});
        const HexPoint from = pointAt[cell];
        const int* next = directionTable + static_cast<std::size_t>(cell) * 6;
#pragma GCC unroll 6
        for (int d = 0; d < 6; ++d) {
            const int to = next[d];
            const std::uint64_t state = nodeAt[to] - base;
            if (state <= code) continue;   // settled, refused, or as cheap: steps never cost less than 0
            const HexPoint toPoint = from + kHexDirections[d];
            if (state >> 32 != 0) {
                // First reach: test the cell once per search.
                if (!CallAccessible(accessible, toPoint, to)) {
                    nodeAt[to] = base | kSettledCode;
                    continue;
                }
                nodeAt[to] = base | CostCode(kUnreached);
            }
            const float step = CallStepCost(stepCost, from, cell, toPoint, to);
            const float toCost = cost + step;
            if (!IsUsableStepCost(step) || toCost > range) continue;
            const std::uint32_t toCode = CostCode(toCost);
            if (toCode >= static_cast<std::uint32_t>(nodeAt[to])) continue;
            nodeAt[to] = base | toCode;
            queue.Push(QueueKey(toCost), to);
        }
    }
    SortEqualCostRuns(settledCells);
    out.reserve(settledCells.size());
    for (const SettledCell& settled : settledCells) out.push_back(pointAt[settled.cell]);
}

template <typename Estimate, typename Accessible, typename StepCost>
std::vector<HexPoint> HexGrid::FindPath(HexPoint start, HexPoint goal, Estimate&& estimate, Accessible&& accessible,
                                        StepCost&& stepCost) const
{
    std::vector<HexPoint> path;
    FindPath(start, goal, estimate, accessible, stepCost, path);
    return path;
}

template <typename Estimate, typename Accessible, typename StepCost>
bool HexGrid::FindPath(HexPoint start, HexPoint goal, Estimate&& estimate, Accessible&& accessible,
                       StepCost&& stepCost, std::vector<HexPoint>& path) const
{
    // A* with a closed set and lazy deletion, keyed by f = cost + estimate. Equal keys pop
    // last-in first-out, which follows the newest, goal-ward cells first when many share
    // one f on open ground, and cuts the expansions there. Every cell is tested by
    // `accessible` at most once per search, when first reached.
    path.clear();
    const int startCell = IndexOf(start);
    const int goalCell = IndexOf(goal);
    if (startCell < 0 || goalCell < 0) {
        LogOffGrid("FindPath", startCell < 0 ? start : goal);
        return false;
    }
    if (startCell == goalCell) {
        path.push_back(start);
        return true;
    }
    if (!CallAccessible(accessible, goal, goalCell)) return false;
    SearchScope scope(*this, "FindPath");
    if (scope.IsRefused()) return false;
    const std::uint64_t base = scope.Base();
    // Raw pointers in locals: the members would be reloaded after every store the compiler
    // cannot rule out as aliasing them.
    SearchNode* const nodeAt = nodes.data();
    int* const parentOf = parents.data();
    const HexPoint* const pointAt = points.data();
    const int* const directionTable = cellInDirection.data();
    nodeAt[Count()] = base | kSettledCode;
    nodeAt[startCell] = base | CostCode(0.0f);
    parentOf[startCell] = -1;
    // The goal passed `accessible` above: mark it reached but not yet priced, so the loop
    // never tests it again and needs no goal check of its own.
    nodeAt[goalCell] = base | CostCode(kUnreached);
    queue.Push(QueueKey(0.0f), startCell);
    for (int cell = queue.Pop(); cell >= 0; cell = queue.Pop()) {
        const std::uint32_t code = static_cast<std::uint32_t>(nodeAt[cell]);
        if (code == kSettledCode) continue;   // a stale copy of a cell settled earlier
        nodeAt[cell] = base | kSettledCode;
        if (cell == goalCell) {
            for (int at = goalCell; at >= 0; at = parentOf[at]) path.push_back(pointAt[at]);
            std::reverse(path.begin(), path.end());
            return true;
        }
        const float cost = CostOfCode(code);
        const HexPoint from = pointAt[cell];
        const int* next = directionTable + static_cast<std::size_t>(cell) * 6;
#pragma GCC unroll 6
        for (int d = 0; d < 6; ++d) {
            const int to = next[d];
            const std::uint64_t state = nodeAt[to] - base;
            if (state <= code) continue;   // settled, refused, or as cheap: steps never cost less than 0
            const HexPoint toPoint = from + kHexDirections[d];
            if (state >> 32 != 0) {
                // First reach: test the cell once per search.
                if (!CallAccessible(accessible, toPoint, to)) {
                    nodeAt[to] = base | kSettledCode;
                    continue;
                }
                nodeAt[to] = base | CostCode(kUnreached);
            }
            const float step = CallStepCost(stepCost, from, cell, toPoint, to);
            if (!IsUsableStepCost(step)) continue;
            const float toCost = cost + step;
            const std::uint32_t toCode = CostCode(toCost);
            if (toCode >= static_cast<std::uint32_t>(nodeAt[to])) continue;
            nodeAt[to] = base | toCode;
            parentOf[to] = cell;
            float remaining = static_cast<float>(estimate(toPoint, goal));
            if (!(remaining > 0.0f)) remaining = 0.0f;   // also turns NaN and -0 into +0
            queue.Push(QueueKey(toCost + remaining), to);
        }
    }
    return false;
}
