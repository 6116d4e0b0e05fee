// Speed of the hex-grid searches on the large map (side 36, 3781 cells).
//   BM_HexGridPath*       our A*, corner to corner, float costs, some walls: callables
//                         by point into a caller's buffer, by cell number, returning a
//                         new vector, through std::function
//   BM_BoostGraphAStar    Boost.Graph's astar_search on the same cells, edges and costs
//   BM_HexGridRange4      points within 4 steps of the centre
//   BM_HexGridLine30      a hex line of 31 cells
// Goals: ours at least 3x faster than Boost; range and line under 2 microseconds.

#include "platform/HexGrid.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <vector>

#ifdef HEXODUS_HAVE_BOOST_GRAPH
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <boost/property_map/property_map.hpp>
#endif

namespace {
constexpr int kSide = 36;
constexpr HexPoint kStart{-35, 0};   // west corner
constexpr HexPoint kGoal{35, 0};     // east corner

// A fixed map: about a third of the cells are road (cost 1 to enter), an eighth are walls,
// the rest cost 2. The two corners are open ground.
struct BenchMap {
    HexGrid grid{kSide};
    std::vector<float> enterCost;
    std::vector<char> wall;

    BenchMap()
    {
        SeededRandom random(20240611);
        enterCost.resize(grid.Count());
        wall.resize(grid.Count());
        for (int k = 0; k < grid.Count(); ++k) {
            const int roll = random.Range(0, 24);
            wall[k] = roll < 3;
            enterCost[k] = roll < 11 ? 1.0f : 2.0f;
        }
        for (HexPoint p : {kStart, kGoal})
            if (const int k = grid.IndexOf(p); k >= 0) wall[k] = 0;
    }
};

const BenchMap& Map()
{
    static const BenchMap map;
    return map;
}

// The game's estimate. A lambda rather than a function, so the search inlines it for sure.
constexpr auto HexEstimateOf = [](HexPoint a, HexPoint b) { return static_cast<float>(HexDistance(a, b)); };

void BM_HexGridPathIntoBuffer(benchmark::State& state)
{
    const BenchMap& map = Map();
    const auto open = [&](HexPoint p) { return map.wall[map.grid.IndexOf(p)] == 0; };
    const auto cost = [&](HexPoint, HexPoint to) { return map.enterCost[map.grid.IndexOf(to)]; };
    std::vector<HexPoint> path;
    for (auto _ : state) {
        map.grid.FindPath(kStart, kGoal, HexEstimateOf, open, cost, path);
        benchmark::DoNotOptimize(path.data());
    }
    if (path.empty()) state.SkipWithError("no path");
    state.counters["points"] = static_cast<double>(path.size());
}
BENCHMARK(BM_HexGridPathIntoBuffer);

void BM_HexGridPathByCellNumber(benchmark::State& state)
{
    // The game's cell data is indexed by cell number, so its callables can take numbers.
    const BenchMap& map = Map();
    const auto open = [&](int cell) { return map.wall[cell] == 0; };
    const auto cost = [&](int, int to) { return map.enterCost[to]; };
    std::vector<HexPoint> path;
    for (auto _ : state) {
        map.grid.FindPath(kStart, kGoal, HexEstimateOf, open, cost, path);
        benchmark::DoNotOptimize(path.data());
    }
    if (path.empty()) state.SkipWithError("no path");
}
BENCHMARK(BM_HexGridPathByCellNumber);

void BM_HexGridPathReturned(benchmark::State& state)
{
    const BenchMap& map = Map();
    const auto open = [&](HexPoint p) { return map.wall[map.grid.IndexOf(p)] == 0; };
    const auto cost = [&](HexPoint, HexPoint to) { return map.enterCost[map.grid.IndexOf(to)]; };
    for (auto _ : state) {
        std::vector<HexPoint> path = map.grid.FindPath(kStart, kGoal, HexEstimateOf, open, cost);
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_HexGridPathReturned);

void BM_HexGridPathStdFunction(benchmark::State& state)
{
    const BenchMap& map = Map();
    const HexEstimate estimate = HexEstimateOf;
    const HexAccessible open = [&](HexPoint p) { return map.wall[map.grid.IndexOf(p)] == 0; };
    const HexStepCost cost = [&](HexPoint, HexPoint to) { return map.enterCost[map.grid.IndexOf(to)]; };
    std::vector<HexPoint> path;
    for (auto _ : state) {
        map.grid.FindPath(kStart, kGoal, estimate, open, cost, path);
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_HexGridPathStdFunction);

#ifdef HEXODUS_HAVE_BOOST_GRAPH
using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using BoostVertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

struct BoostHexEstimate : boost::astar_heuristic<BoostGraph, float> {
    const HexGrid* grid;
    HexPoint goal;
    float operator()(BoostVertex v) const { return static_cast<float>(HexDistance(grid->Points()[v], goal)); }
};

struct BoostFoundGoal {};

struct BoostGoalVisitor : boost::default_astar_visitor {
    BoostVertex goal;
    void examine_vertex(BoostVertex u, const BoostGraph&) const
    {
        if (u == goal) throw BoostFoundGoal{};
    }
};

void BM_BoostGraphAStar(benchmark::State& state)
{
    const BenchMap& map = Map();
    const HexGrid& grid = map.grid;
    const int count = grid.Count();
    // The same search space as ours: an edge to every in-grid neighbour that is not a wall,
    // weighted by its entering cost.
    BoostGraph graph(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        for (int next : grid.NeighbourIndices(k))
            if (!map.wall[next]) boost::add_edge(k, next, map.enterCost[next], graph);

    // Every map preallocated, so Boost pays no allocation inside the timed loop either.
    std::vector<BoostVertex> predecessor(count);
    std::vector<float> distance(count);
    std::vector<float> rank(count);
    std::vector<boost::default_color_type> color(count);
    const auto index = boost::get(boost::vertex_index, graph);
    const BoostVertex start = static_cast<BoostVertex>(grid.IndexOf(kStart));
    const BoostVertex goal = static_cast<BoostVertex>(grid.IndexOf(kGoal));
    BoostHexEstimate estimate;
    estimate.grid = &grid;
    estimate.goal = kGoal;
    BoostGoalVisitor visitor;
    visitor.goal = goal;

    std::vector<HexPoint> path;
    for (auto _ : state) {
        try {
            boost::astar_search(graph, start, estimate,
                                boost::predecessor_map(boost::make_iterator_property_map(predecessor.begin(), index))
                                    .distance_map(boost::make_iterator_property_map(distance.begin(), index))
                                    .rank_map(boost::make_iterator_property_map(rank.begin(), index))
                                    .color_map(boost::make_iterator_property_map(color.begin(), index))
                                    .visitor(visitor));
        } catch (const BoostFoundGoal&) {
        }
        path.clear();
        for (BoostVertex v = goal;; v = predecessor[v]) {
            path.push_back(grid.Points()[v]);
            if (v == start || predecessor[v] == v) break;
        }
        std::reverse(path.begin(), path.end());
        benchmark::DoNotOptimize(path.data());
    }

    // Both searches must solve the same problem: same path cost.
    const auto open = [&](HexPoint p) { return map.wall[grid.IndexOf(p)] == 0; };
    const auto cost = [&](HexPoint, HexPoint to) { return map.enterCost[grid.IndexOf(to)]; };
    const std::vector<HexPoint> ours = grid.FindPath(kStart, kGoal, HexEstimateOf, open, cost);
    float oursCost = 0.0f;
    for (std::size_t i = 1; i < ours.size(); ++i) oursCost += cost(ours[i - 1], ours[i]);
    if (path.front() != kStart || oursCost != distance[goal]) state.SkipWithError("Boost and HexGrid disagree");
    state.counters["points"] = static_cast<double>(path.size());
    state.counters["cost"] = distance[goal];
}
BENCHMARK(BM_BoostGraphAStar);
#endif

void BM_HexGridRange4(benchmark::State& state)
{
    const BenchMap& map = Map();
    const auto open = [&](HexPoint p) { return map.wall[map.grid.IndexOf(p)] == 0; };
    const auto step = [](HexPoint, HexPoint) { return 1.0f; };
    std::vector<HexPoint> out;
    for (auto _ : state) {
        map.grid.PointsInRange({0, 0}, 4.0f, open, step, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["points"] = static_cast<double>(out.size());
}
BENCHMARK(BM_HexGridRange4);

void BM_HexGridRange4AllOpen(benchmark::State& state)
{
    const BenchMap& map = Map();
    const auto open = [](HexPoint) { return true; };
    const auto step = [](HexPoint, HexPoint) { return 1.0f; };
    std::vector<HexPoint> out;
    for (auto _ : state) {
        map.grid.PointsInRange({0, 0}, 4.0f, open, step, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["points"] = static_cast<double>(out.size());
}
BENCHMARK(BM_HexGridRange4AllOpen);

void BM_HexGridLine30(benchmark::State& state)
{
    const BenchMap& map = Map();
    std::vector<HexPoint> line;
    for (auto _ : state) {
        map.grid.Line({-10, -10}, {10, 0}, line);
        benchmark::DoNotOptimize(line.data());
    }
    state.counters["points"] = static_cast<double>(line.size());
}
BENCHMARK(BM_HexGridLine30);

void BM_HexGridLine30Returned(benchmark::State& state)
{
    const BenchMap& map = Map();
    for (auto _ : state) {
        std::vector<HexPoint> line = map.grid.Line({-10, -10}, {10, 0});
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_HexGridLine30Returned);
}
