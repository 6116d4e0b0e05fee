// A whole new map of each size, for several seeds: the counts the map size sets (site
// ring, main roads, cities, every kind of site, radiation areas) and the invariants every
// map keeps (one location per cell, road ends on the border, cars on roads, tested sites
// spaced, one connected road network).

#include "WorldFixture.h"

#include "world/MapSizes.h"
#include "turn/EffectObject.h"

#include <map>
#include <queue>
#include <set>

namespace {

// Holds a complete generated map as soon as it is constructed. The random source and the services
// come first because manager and generator receive them in their own constructors.
struct NewGame {
    SeededRandom random;
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    // The links and options must be set before BuildGrid, which runs every generator while this
    // constructor is still working. A test that changed an option afterwards would still see a map
    // made with the old one.
    NewGame(int mapSize, std::uint64_t seed, int radiationAreas = 1) : random(seed)
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = mapSize;
        manager.radiationAreas = radiationAreas;
        manager.dayNightCycle = false;
        generator.BuildGrid();
    }
};

// Worked out by hand from the sizes: the ring holds the cells at hex distance r+1 .. w-r
// from the centre, 6d cells at distance d.
struct SizeCase {
    int mapSize;
    // On the standard map w = 30 and r = 7, so the ring spans distances 8 to 23. These add up to
    // 248, and 6*248 = 1488 cells.
    int ringCells;
    int mainRoads;          // standard: 1 or 2
    int cities;
    int towns, researchStations, militaryBases, nuclearPlants, prisons, airports, industrial;
    // An upper limit and not a count, since a try that finds no suitable spot leaves no station.
    int stationTriesPerRoad;
    int siteDistance;       // mimDistanceFromLocationsOnSpawn
    int radiationAreas;     // option 1 (standard)
};
// The single launch site has no column, because it is the same for the three sizes; the ring check
// adds it as the final 1.
constexpr SizeCase kSizes[] = {
//   size  ring  roads cities  town res mil plant pris air ind  tries dist  rad
    { 0,   1170,   1,    1,     2,   1,  1,   1,   1,   1,  1,    1,    3,   35 },
    { 1,   1488,   2,    2,     4,   2,  1,   2,   1,   1,  2,    2,    5,   38 },
    { 2,   2220,   3,    3,     6,   3,  1,   3,   2,   2,  3,    3,    6,   42 },
};
// Each test that loops over sizes and seeds builds 3*5 = 15 maps, and its trace text names the
// pair that failed.
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 17, 2024};

// A city is stored as one location per cell, so for that kind the result is a number of cells and
// not of cities.
int CountKind(const MapGenerator& g, LocationKind kind)
{
    int n = 0;
    for (const auto& l : g.listOfLocations) n += l->typeOfTile == static_cast<int>(kind) ? 1 : 0;
    return n;
}

// These kinds must keep the map size's distance from locations placed earlier. Gas stations have a
// wider distance of their own and are handled separately, and the remaining kinds have no spacing
// check here.
bool IsTestedKind(int kind)
{
    return kind == static_cast<int>(LocationKind::town) || kind == static_cast<int>(LocationKind::researchStation) ||
           kind == static_cast<int>(LocationKind::militaryBase) || kind == static_cast<int>(LocationKind::launchSite);
}

}  // namespace

TEST(NewMap, EachSizeGetsItsRingRoadsCitiesAndSites)
{
    for (const SizeCase& size : kSizes)
        for (std::uint64_t seed : kSeeds) {
            SCOPED_TRACE("size " + std::to_string(size.mapSize) + " seed " + std::to_string(seed));
            NewGame game(size.mapSize, seed);
            MapGenerator& g = game.generator;
            EXPECT_EQ(g.mimDistanceFromLocationsOnSpawn, size.siteDistance);

            // Every special site took its cell out of the ring; nothing else did.
            const int specialSites = size.towns + size.researchStations + size.militaryBases + size.nuclearPlants +
                                     size.prisons + size.airports + size.industrial + 1;
            // The standard map has 4+2+1+2+1+1+2 = 13 sites from the table plus the launch site,
            // so 1488-14 = 1474 cells must remain. City cells and gas stations do not reduce the
            // ring.
            EXPECT_EQ(static_cast<int>(g.possiblePointsToSpawnCity.size()), size.ringCells - specialSites);
            // The count alone could hide a repeated cell that makes up for a missing one, so the
            // list is also compared with its set.
            std::set<int> ring(g.possiblePointsToSpawnCity.begin(), g.possiblePointsToSpawnCity.end());
            EXPECT_EQ(ring.size(), g.possiblePointsToSpawnCity.size()) << "a ring cell listed twice";

            // Each main road records two ends, so half this number is the number of roads really
            // built. Only the standard map may have either one or two roads; the small map has 2
            // ends and the large one 6.
            const int ends = static_cast<int>(g.listOfRoadsEnds.size());
            if (size.mapSize == 1) EXPECT_TRUE(ends == 2 || ends == 4) << ends;
            else EXPECT_EQ(ends, 2 * size.mainRoads);

            const int cityCells = CountKind(g, LocationKind::city);
            // Each city takes 2 to 7 cells, so three cities on the large map give 6 to 21.
            EXPECT_GE(cityCells, 2 * size.cities);
            EXPECT_LE(cityCells, 7 * size.cities);
            EXPECT_EQ(CountKind(g, LocationKind::town), size.towns);
            EXPECT_EQ(CountKind(g, LocationKind::researchStation), size.researchStations);
            EXPECT_EQ(CountKind(g, LocationKind::militaryBase), size.militaryBases);
            EXPECT_EQ(CountKind(g, LocationKind::nuclearPlant), size.nuclearPlants);
            EXPECT_EQ(CountKind(g, LocationKind::prison), size.prisons);
            EXPECT_EQ(CountKind(g, LocationKind::airport), size.airports);
            EXPECT_EQ(CountKind(g, LocationKind::industrialComplex), size.industrial);
            EXPECT_EQ(CountKind(g, LocationKind::launchSite), 1);
            // The limit follows the roads found on this map: a standard map with 4 ends has 2
            // roads, and 2 tries on each allow at most 4 stations.
            EXPECT_LE(CountKind(g, LocationKind::gasStation), size.stationTriesPerRoad * (ends / 2));

            // The launch site hands its rocket to the map.
            EXPECT_NE(g.Rocket, nullptr);
        }
}

TEST(NewMap, TheStandardMapAlwaysBuildsBottomToTopAndBuildsItLast)
{
    for (std::uint64_t seed : kSeeds) {
        SCOPED_TRACE(seed);
        NewGame game(1, seed);
        const MapGenerator& g = game.generator;
        // Two entries are needed before indexing with size() - 2, which is unsigned and would wrap
        // round on a shorter list.
        ASSERT_GE(g.listOfRoadsEnds.size(), 2u);
        const auto& bottom = g.allEndPointsLocationNumbersPart1;
        const auto& top = g.allEndPointsLocationNumbersPart2;
        // A road appends its start and then its goal, so the last two entries belong to the road
        // built last. When there are two roads, the first one may join other sides and is not
        // checked here.
        const int start = g.listOfRoadsEnds[g.listOfRoadsEnds.size() - 2]->numberInGrid;
        const int goal = g.listOfRoadsEnds.back()->numberInGrid;
        EXPECT_NE(std::find(bottom.begin(), bottom.end(), start), bottom.end());
        EXPECT_NE(std::find(top.begin(), top.end(), goal), top.end());
    }
}

TEST(NewMap, KeepsOneLocationPerCellRoadEndsOnTheBorderAndCarsOnRoads)
{
    for (const SizeCase& size : kSizes)
        for (std::uint64_t seed : kSeeds) {
            SCOPED_TRACE("size " + std::to_string(size.mapSize) + " seed " + std::to_string(seed));
            NewGame game(size.mapSize, seed);
            const MapGenerator& g = game.generator;

            std::set<int> locationCells;
            for (const auto& l : g.listOfLocations) {
                // insert reports false when the cell number is already in the set, which is how a
                // second location on the same cell shows up.
                EXPECT_TRUE(locationCells.insert(l->numberInGrid).second) << "two locations on " << ToString(l->myPoint);
                const WalkableCell* cell = g.CellAt(l->myPoint);
                // This has to stop the test, because the pointer is dereferenced on the next
                // lines.
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->numberInGrid, l->numberInGrid);
                EXPECT_TRUE(cell->HasLocation);
                EXPECT_TRUE(cell->IsRoad);   // every generated site stands on a road patch
                EXPECT_EQ(cell->road.sprite, MapGenerator::SpriteOf(g.roadSprites, 0));
            }

            for (const WalkableCell* end : g.listOfRoadsEnds) {
                EXPECT_TRUE(g.IsAnEndPoint(end->myPoint)) << ToString(end->myPoint);
                EXPECT_TRUE(end->IsRoadEnd);
                EXPECT_TRUE(end->IsRoad);
            }
            // The list and the cell flag record the same fact separately, and other code may read
            // either, so they must agree.
            for (const WalkableCell* road : g.listOfRoads) EXPECT_TRUE(road->IsRoad) << ToString(road->myPoint);

            const std::vector<HexPoint> ends = g.GetListOfEndRoadPoints();
            // The two armoured vehicles are placed whenever there is a road, even if no regular
            // car finds a spot.
            ASSERT_GE(g.listOfUsableCars.size(), 2u);
            std::set<int> carCells;
            for (std::size_t i = 0; i < g.listOfUsableCars.size(); ++i) {
                const CarObject& car = *g.listOfUsableCars[i];
                const WalkableCell* cell = g.CellAt(car.myPoint);
                ASSERT_NE(cell, nullptr);
                EXPECT_TRUE(cell->IsRoad) << "car " << i << " at " << ToString(car.myPoint);
                EXPECT_EQ(cell->numberInGrid, car.numberInGrid);
                // The armoured pair closes the list: with 12 cars, index 10 has carID 7 and index
                // 11 has carID 8. Adding 2 to i avoids subtracting from an unsigned size.
                const bool armoured = i + 2 >= g.listOfUsableCars.size();
                if (armoured) {
                    EXPECT_EQ(car.carID, i + 1 == g.listOfUsableCars.size() ? 8 : 7);
                    // Armoured vehicles stay where they were drawn, which may be a road end, a
                    // site or an occupied cell, so the rules below apply to regular cars only.
                    continue;
                }
                EXPECT_LE(car.carID, 6);
                EXPECT_FALSE(g.HasAnyLocation(car.myPoint));
                EXPECT_FALSE(cell->IsForest());
                EXPECT_EQ(std::find(ends.begin(), ends.end(), car.myPoint), ends.end());
                EXPECT_TRUE(carCells.insert(car.numberInGrid).second) << "two regular cars on one cell";
            }

            for (const auto& marker : g.RadiatedAreaEffectsList) {
                EXPECT_TRUE(marker->IsActive());
                EXPECT_TRUE(g.CellNumber(marker->numberInGrid)->HasRadiationArea);
            }
            // Each area start leaves a marker, even on a cell that already has one, and the spread
            // can only add more. The number started is therefore a lower bound.
            EXPECT_GE(static_cast<int>(g.RadiatedAreaEffectsList.size()), size.radiationAreas);
        }
}

TEST(NewMap, TestedSitesAndGasStationsKeepTheirDistanceFromEarlierLocations)
{
    for (const SizeCase& size : kSizes)
        for (std::uint64_t seed : kSeeds) {
            SCOPED_TRACE("size " + std::to_string(size.mapSize) + " seed " + std::to_string(seed));
            NewGame game(size.mapSize, seed);
            const auto& list = game.generator.listOfLocations;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const int kind = list[i]->typeOfTile;
                // A negative value means that this kind has no spacing rule, and the location is
                // skipped as a subject. It still counts as an earlier neighbour for those that
                // follow it.
                int needed = -1;
                if (IsTestedKind(kind)) needed = size.siteDistance;
                // On the standard map the distance is 5, so a tested site stands at least 6 steps
                // from earlier locations and a gas station at least 11.
                if (kind == static_cast<int>(LocationKind::gasStation)) needed = 2 * size.siteDistance;
                if (needed < 0) continue;
                // Only lower indices are compared, because a spot is tested against what already
                // stands when it is chosen. A later location of an untested kind may still come
                // closer.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_GT(HexDistance(list[i]->myPoint, list[j]->myPoint), needed)
                        << "location " << i << " of kind " << kind << " near " << j;
            }
        }
}

TEST(NewMap, RoadsAndSitesFormOneConnectedNetwork)
{
    for (const SizeCase& size : kSizes)
        for (std::uint64_t seed : kSeeds) {
            SCOPED_TRACE("size " + std::to_string(size.mapSize) + " seed " + std::to_string(seed));
            NewGame game(size.mapSize, seed);
            const MapGenerator& g = game.generator;
            ASSERT_FALSE(g.listOfRoads.empty());
            // A breadth-first search from the first road cell. The set doubles as the visited
            // mark, so each cell enters the queue at most once and the loop ends.
            std::set<int> reached{g.listOfRoads.front()->numberInGrid};
            std::queue<HexPoint> open;
            open.push(g.listOfRoads.front()->myPoint);
            while (!open.empty()) {
                const HexPoint p = open.front();
                open.pop();
                for (HexPoint n : g.grid->Neighbours(p)) {
                    const WalkableCell* cell = g.CellAt(n);
                    if (cell->IsRoad && reached.insert(cell->numberInGrid).second) open.push(n);
                }
            }
            // Every listed road cell must be reached, so two main roads that never touch would
            // fail here. The locations are checked too, which catches a site whose road patch was
            // not linked up.
            for (const WalkableCell* road : g.listOfRoads) EXPECT_TRUE(reached.count(road->numberInGrid));
            for (const auto& l : g.listOfLocations)
                EXPECT_TRUE(reached.count(l->numberInGrid)) << "location off the network at " << ToString(l->myPoint);
        }
}

TEST(NewMap, RadiationAreasStartedFollowTheOptionAndSize)
{
    struct Case {
        int option, mapSize, started;
    };
    // Options 0, 1 and 2 start 20, 35 and 55 areas, and sizes 0, 1 and 2 add 0, 3 and 7, so option
    // 2 on the large map gives 55+7 = 62. An unknown option gives a flat 20 without the size's
    // share, as {3, 2, 20} shows.
    const Case cases[] = {
        {0, 0, 20}, {0, 1, 23}, {0, 2, 27}, {1, 0, 35}, {1, 1, 38}, {1, 2, 42},
        {2, 0, 55}, {2, 1, 58}, {2, 2, 62}, {3, 2, 20}, {-1, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option) + " size " + std::to_string(c.mapSize));
        ScriptedRandom random{5};
        TweenService tweens;
        RoutineRunner routines;
        GameManager manager{tweens, random};
        MapGenerator generator{random, routines, tweens};
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = c.mapSize;
        manager.radiationAreas = c.option;
        // Only the steps the areas depend on are run, cells first, since the other two work on
        // them. No site is placed, so the ring keeps its full size.
        generator.CreateCells(MapSizeFor(c.mapSize).mapWidth);
        generator.SetLayerOrder();
        generator.RebuildSiteRing();
        // Draws made while setting up are dropped, so the record holds those of the area generator
        // alone.
        random.draws.clear();
        generator.GenerateRadiationAreas();
        // Each area starts with one draw over the whole ring; the spread draws 0-3 and 0-2.
        const float ringSize = static_cast<float>(generator.possiblePointsToSpawnCity.size());
        int starts = 0;
        // The upper bound of a draw tells the two uses apart: a start has 1170, 1488 or 2220, far
        // above the small bounds of the spread. Whole numbers of this size are exact in a float,
        // so the equality is reliable.
        for (const auto& d : random.draws) starts += (!d.isFloat && d.hi == ringSize) ? 1 : 0;
        EXPECT_EQ(starts, c.started);
    }
}
