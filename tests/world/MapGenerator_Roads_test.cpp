// Main roads and their gas stations, spur roads, the nearest road, cities, tested and
// untested sites and the site ring, on small hand-made maps with scripted draws.

#include "WorldFixture.h"

#include <algorithm>
#include <set>

namespace {

int Num(MapGenerator& g, HexPoint p) { return g.CellAt(p)->numberInGrid; }

bool Listed(const std::vector<WalkableCell*>& list, const WalkableCell& cell)
{
    return std::find(list.begin(), list.end(), &cell) != list.end();
}

// Marks a cell road the way the generators do, without any location.
void LayRoad(WorldFixture& w, std::initializer_list<HexPoint> points)
{
    for (HexPoint p : points) {
        WalkableCell& cell = w.Cell(p);
        cell.IsRoad = true;
        cell.road.visible = true;
        w.generator.listOfRoads.push_back(&cell);
    }
}

// The index draw of the first gas-station try: the first integer draw of the road.
const ScriptedRandom::Draw* FirstIntDraw(const ScriptedRandom& random)
{
    for (const auto& d : random.draws)
        if (!d.isFloat) return &d;
    return nullptr;
}

}  // namespace

TEST(MainRoad, MarksItsCellsAndBothEndsInPathOrder)
{
    WorldFixture w(12);
    w.manager.mapSize = 0;
    w.generator.BuildRoadFromToAndInsertGasStation(Num(w.generator, {-3, 0}), Num(w.generator, {3, 0}));
    ASSERT_EQ(w.generator.listOfRoads.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.generator.listOfRoads[i]->myPoint, (HexPoint{i - 3, 0}));
        EXPECT_TRUE(w.generator.listOfRoads[i]->IsRoad);
        EXPECT_TRUE(w.generator.listOfRoads[i]->road.visible);
    }
    ASSERT_EQ(w.generator.listOfRoadsEnds.size(), 2u);
    EXPECT_EQ(w.generator.listOfRoadsEnds[0]->myPoint, (HexPoint{-3, 0}));
    EXPECT_EQ(w.generator.listOfRoadsEnds[1]->myPoint, (HexPoint{3, 0}));
    EXPECT_TRUE(w.Cell({-3, 0}).IsRoadEnd);
    EXPECT_TRUE(w.Cell({3, 0}).IsRoadEnd);
    EXPECT_FALSE(w.Cell({0, 0}).IsRoadEnd);
}

TEST(MainRoad, GasStationTriesDrawFromTheMiddleSevenths)
{
    // Path points n -> the first try's index range [n/7, 6 * (n/7)), or no try below 11.
    struct Case {
        int n;
        bool tries;
        int lo, hiExcluded;
    };
    const Case cases[] = {{10, false, 0, 0}, {11, true, 1, 6}, {20, true, 2, 12}, {50, true, 7, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        WorldFixture w(30);
        w.manager.mapSize = 0;
        w.random.draws.clear();
        // A straight road along the middle row has exactly n points.
        w.generator.BuildRoadFromToAndInsertGasStation(Num(w.generator, {-25, 0}), Num(w.generator, {c.n - 26, 0}));
        ASSERT_EQ(static_cast<int>(w.generator.listOfRoads.size()), c.n);
        const ScriptedRandom::Draw* first = FirstIntDraw(w.random);
        if (!c.tries) {
            EXPECT_EQ(first, nullptr);
            continue;
        }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->lo, c.lo);
        EXPECT_EQ(first->hi, c.hiExcluded);
    }
}

TEST(MainRoad, GasStationTriesPerSizeEachPlaceOrSkipWithoutRetry)
{
    for (int mapSize : {0, 1, 2}) {
        SCOPED_TRACE(mapSize);
        WorldFixture w(30);
        w.manager.mapSize = mapSize;
        w.generator.mimDistanceFromLocationsOnSpawn = 1;   // stations 3 apart are allowed
        // Every try: index 3 (+ the first seventh's offset), then the first free side.
        w.random.QueueInts({3, 0, 9, 0, 15, 0});
        w.generator.BuildRoadFromToAndInsertGasStation(Num(w.generator, {-10, 0}), Num(w.generator, {10, 0}));
        EXPECT_EQ(static_cast<int>(w.generator.listOfLocations.size()), mapSize + 1);
        for (const auto& station : w.generator.listOfLocations) {
            EXPECT_TRUE(station->IsGasStation());
            EXPECT_EQ(HexDistance(station->myPoint, {station->myPoint.X, 0}), 1);   // beside the road
            EXPECT_TRUE(w.Cell(station->myPoint).HasLocation);
            EXPECT_FALSE(Listed(w.generator.listOfRoads, w.Cell(station->myPoint)));
        }
    }
}

TEST(MainRoad, AStationTryNearALocationPlacesNothingEvenIfAnotherSideWouldPass)
{
    WorldFixture w(30);
    w.manager.mapSize = 0;
    w.generator.mimDistanceFromLocationsOnSpawn = 3;   // stations need more than 6
    // Path (-10,0)..(10,0), 21 points: the index draw is clamped into [3, 18); 7 is (-3,0).
    // Its non-road neighbours in order: NE (-3,1), NW (-4,1), SW (-3,-1), SE (-2,-1).
    w.AddSite({-3, 7}, LocationKind::town);            // 6 steps from (-3,1), 8 from (-3,-1)
    w.random.QueueInts({7, 0});
    w.generator.BuildRoadFromToAndInsertGasStation(Num(w.generator, {-10, 0}), Num(w.generator, {10, 0}));
    EXPECT_EQ(w.generator.listOfLocations.size(), 1u) << "no retry on the far side";

    WorldFixture far(30);
    far.manager.mapSize = 0;
    far.generator.mimDistanceFromLocationsOnSpawn = 3;
    far.AddSite({-3, 7}, LocationKind::town);
    far.random.QueueInts({7, 2});                      // SW (-3,-1): 8 steps away
    far.generator.BuildRoadFromToAndInsertGasStation(Num(far.generator, {-10, 0}), Num(far.generator, {10, 0}));
    ASSERT_EQ(far.generator.listOfLocations.size(), 2u);
    EXPECT_EQ(far.generator.listOfLocations.back()->myPoint, (HexPoint{-3, -1}));
}

TEST(MainRoad, CrossingAnEarlierGasStationLeavesItAsItWas)
{
    WorldFixture w(12);
    w.manager.mapSize = 0;
    w.generator.GenerateGasStation({0, 0});
    WalkableCell& station = w.Cell({0, 0});
    ASSERT_TRUE(station.HasLocation);
    w.generator.BuildRoadFromToAndInsertGasStation(Num(w.generator, {-4, 0}), Num(w.generator, {4, 0}));
    EXPECT_TRUE(station.HasLocation);
    EXPECT_TRUE(w.generator.GetLocationWithThePoint({0, 0})->IsGasStation());
    EXPECT_FALSE(Listed(w.generator.listOfRoads, station));
    EXPECT_EQ(w.generator.listOfRoads.size(), 8u);
}

TEST(MainRoad, ACellCrossedTwiceIsListedTwice)
{
    WorldFixture w(12);
    w.generator.BuildRoadFromToAndInsertGasStation(Num(w.generator, {-4, 0}), Num(w.generator, {4, 0}));
    w.generator.BuildRoadFromToAndInsertGasStation(Num(w.generator, {0, -4}), Num(w.generator, {0, 4}));
    EXPECT_EQ(std::count(w.generator.listOfRoads.begin(), w.generator.listOfRoads.end(), &w.Cell({0, 0})), 2);
    EXPECT_EQ(w.generator.listOfRoadsEnds.size(), 4u);
}

TEST(RoadSide, ANeighbourThatIsNotRoadOrThePointItself)
{
    WorldFixture w(6);
    LayRoad(w, {{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}});
    // Only SE (1,-1) is left.
    w.random.draws.clear();
    EXPECT_EQ(w.generator.GetPointNeighbourPointNotRoad({0, 0}), (HexPoint{1, -1}));
    LayRoad(w, {{1, -1}});
    w.random.draws.clear();
    EXPECT_EQ(w.generator.GetPointNeighbourPointNotRoad({0, 0}), (HexPoint{0, 0}));
    EXPECT_TRUE(w.random.draws.empty());
}

TEST(SpurRoad, FromASiteNextToARoadChangesNothing)
{
    WorldFixture w(8);
    LayRoad(w, {{0, 0}});
    w.AddSite({1, 0}, LocationKind::town);
    const std::size_t roads = w.generator.listOfRoads.size();
    w.generator.PutRoadFromTo({1, 0}, w.generator.GetNearestRoadPointOf({1, 0}));
    EXPECT_EQ(w.generator.listOfRoads.size(), roads);
    EXPECT_FALSE(w.Cell({1, 0}).IsRoad);
}

TEST(SpurRoad, RunsToItsTargetSkippingLocationCellsAndStopsWhereItTouchesARoad)
{
    WorldFixture w(12);
    LayRoad(w, {{-5, 0}});
    w.AddSite({2, 0}, LocationKind::town);
    w.AddSite({-1, 0}, LocationKind::city);   // on the way
    w.generator.PutRoadFromTo({2, 0}, {-5, 0});
    // (2,0) is the site, (1,0) (0,0) new, (-1,0) the city skipped, (-2,0) .. (-4,0) new;
    // (-4,0) touches the target and is the last.
    std::vector<HexPoint> made;
    for (std::size_t i = 1; i < w.generator.listOfRoads.size(); ++i) made.push_back(w.generator.listOfRoads[i]->myPoint);
    EXPECT_EQ(made, (std::vector<HexPoint>{{1, 0}, {0, 0}, {-2, 0}, {-3, 0}, {-4, 0}}));
    EXPECT_FALSE(w.Cell({-1, 0}).IsRoad);

    // A road met on the way ends the spur at its first new cell touching it.
    WorldFixture m(12);
    LayRoad(m, {{-5, 0}, {-1, 1}});
    m.AddSite({2, 0}, LocationKind::town);
    m.generator.PutRoadFromTo({2, 0}, {-5, 0});
    ASSERT_EQ(m.generator.listOfRoads.size(), 4u);
    EXPECT_EQ(m.generator.listOfRoads.back()->myPoint, (HexPoint{0, 0}));   // (0,0) touches (-1,1)
}

TEST(SpurRoad, ASiteOrStationIsNoRoadForTheStopTest)
{
    WorldFixture w(12);
    LayRoad(w, {{-5, 0}});
    w.generator.GenerateGasStation({0, 1});   // a road patch with a location, beside (0,0)
    w.AddSite({3, 0}, LocationKind::town);
    w.generator.PutRoadFromTo({3, 0}, {-5, 0});
    EXPECT_TRUE(w.Cell({-4, 0}).IsRoad) << "the spur went on past the station";
}

TEST(NearestRoad, ShortestDistanceAndTheEarliestEntryOnATie)
{
    WorldFixture w(10);
    EXPECT_EQ(w.generator.GetNearestRoadPointOf({2, 2}), (HexPoint{2, 2})) << "no road: the point itself";
    LayRoad(w, {{5, 0}, {-3, 0}, {3, 0}, {0, -3}});
    EXPECT_EQ(w.generator.GetNearestRoadPointOf({0, 0}), (HexPoint{-3, 0}));   // -3,0 / 3,0 / 0,-3 tie at 3
    EXPECT_EQ(w.generator.GetNearestRoadPointOf({4, 0}), (HexPoint{5, 0}));
    EXPECT_EQ(w.generator.GetNearestRoadPointOf({3, 0}), (HexPoint{3, 0}));
}

TEST(LocationDistance, CountsTheSiteOnThePointAndUpToTheDistance)
{
    WorldFixture w(8);
    EXPECT_FALSE(w.generator.IsPointInDistanceFromOtherLocation({0, 0}, 5));
    w.AddSite({3, 0}, LocationKind::town);
    EXPECT_TRUE(w.generator.IsPointInDistanceFromOtherLocation({3, 0}, 0));
    EXPECT_TRUE(w.generator.IsPointInDistanceFromOtherLocation({0, 0}, 3));
    EXPECT_FALSE(w.generator.IsPointInDistanceFromOtherLocation({0, 0}, 2));
}

TEST(SiteRing, HoldsEachCellBetweenTheCentreAndTheBorderBandOnceInRangeOrder)
{
    struct Case {
        int mapSize, side, cells, firstDistance, lastDistance;
    };
    const Case cases[] = {{0, 25, 1170, 6, 20}, {1, 30, 1488, 8, 23}, {2, 36, 2220, 9, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapSize);
        WorldFixture w(c.side);
        w.manager.mapSize = c.mapSize;
        w.generator.RebuildSiteRing();
        const auto& ring = w.generator.possiblePointsToSpawnCity;
        ASSERT_EQ(static_cast<int>(ring.size()), c.cells);
        EXPECT_EQ(std::set<int>(ring.begin(), ring.end()).size(), ring.size());
        int lastDistance = 0, lastCell = -1;
        for (int n : ring) {
            const int d = HexDistance(w.generator.CellNumber(n)->myPoint, {0, 0});
            ASSERT_GE(d, c.firstDistance);
            ASSERT_LE(d, c.lastDistance);
            ASSERT_TRUE(d > lastDistance || (d == lastDistance && n > lastCell)) << "out of order at cell " << n;
            lastDistance = d;
            lastCell = n;
        }
        // Rebuilding (as a loaded world does) gives the same ring, sites or not.
        w.AddSite(w.generator.CellNumber(ring[5])->myPoint, LocationKind::town);
        const std::vector<int> before = ring;
        w.generator.RebuildSiteRing();
        EXPECT_EQ(w.generator.possiblePointsToSpawnCity, before);
    }
}

TEST(Cities, TheFirstShuffledNeighbourAlwaysJoinsAndLaterOnesOnAZero)
{
    WorldFixture w(10);
    // The centre's picture; the shuffle of the six neighbours keeping each in place
    // (j = i); then per neighbour a join draw (the first joins on 1 anyway, the rest only
    // on 0) and the picture of each one that joins.
    w.random.QueueInts({0, 5, 4, 3, 2, 1, /*E*/ 1, 0, /*NE*/ 1, /*NW*/ 0, 0, /*W*/ 1, /*SW*/ 0, 0, /*SE*/ 1});
    w.generator.InsertCityAt({0, 0});
    std::vector<HexPoint> cityCells;
    for (const auto& l : w.generator.listOfLocations) {
        EXPECT_TRUE(l->IsCity());
        cityCells.push_back(l->myPoint);
    }
    // Neighbour order E, NE, NW, W, SW, SE: E (first), NW and SW joined.
    EXPECT_EQ(cityCells, (std::vector<HexPoint>{{0, 0}, {1, 0}, {-1, 1}, {0, -1}}));
    for (HexPoint p : cityCells) {
        EXPECT_TRUE(w.Cell(p).HasLocation);
        EXPECT_TRUE(w.Cell(p).IsRoad);
    }
}

TEST(Cities, ANeighbourHoldingALocationIsLeftAndTheNextTakesItsPlace)
{
    WorldFixture w(10);
    w.AddSite({1, 0}, LocationKind::gasStation);
    w.random.QueueInts({0, 5, 4, 3, 2, 1, /*E, taken*/ 1, /*NE*/ 1, 0, /*the rest*/ 1, 1, 1, 1});
    w.generator.InsertCityAt({0, 0});
    ASSERT_EQ(w.generator.listOfLocations.size(), 3u);   // the station, the centre, NE
    EXPECT_TRUE(w.generator.listOfLocations[0]->IsGasStation());
    EXPECT_EQ(w.generator.listOfLocations[2]->myPoint, (HexPoint{0, 1}));
}

TEST(Cities, EveryCityHasTwoToSevenCellsAndItsCentreStaysInTheRing)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        WorldFixture w(25);
        for (std::uint64_t k = 0; k < seed; ++k) w.random.Range(0, 1000);   // a different map each time
        w.manager.mapSize = 0;
        LayRoad(w, {{0, -24}});
        w.generator.GenerateCities();
        const int cells = static_cast<int>(w.generator.listOfLocations.size());
        EXPECT_GE(cells, 2);
        EXPECT_LE(cells, 7);
        const auto& ring = w.generator.possiblePointsToSpawnCity;
        EXPECT_EQ(ring.size(), 1170u);
        const int centre = w.generator.listOfLocations.front()->numberInGrid;
        EXPECT_NE(std::find(ring.begin(), ring.end(), centre), ring.end());
    }
}

TEST(TestedSites, DrawAgainWhileTooCloseToALocation)
{
    WorldFixture w(25);
    w.manager.mapSize = 0;
    w.generator.mimDistanceFromLocationsOnSpawn = 3;
    w.generator.RebuildSiteRing();
    const auto& ring = w.generator.possiblePointsToSpawnCity;
    // Ring entries 0 and 1 are neighbours at distance 6 from the centre: a site on entry 0
    // rules out entry 1; entry 600 lies far away.
    const HexPoint first = w.generator.CellNumber(ring[0])->myPoint;
    ASSERT_EQ(HexDistance(first, w.generator.CellNumber(ring[1])->myPoint), 1);
    const int farCell = ring[600];   // 15 steps from the centre, so at least 9 from `first`
    w.AddSite(first, LocationKind::city);
    LayRoad(w, {{0, -24}});
    w.random.QueueInts({0, 1, 600});
    w.generator.GenerateTown();
    const Location& town = *w.generator.listOfLocations.back();
    EXPECT_TRUE(town.IsTown());
    EXPECT_EQ(town.numberInGrid, farCell);
    EXPECT_EQ(ring.size(), 1169u) << "the town's cell left the ring";
    EXPECT_EQ(std::find(ring.begin(), ring.end(), town.numberInGrid), ring.end());
}

TEST(TestedSites, After250FailedDrawsTheSpacingGivesWayButNeverToASecondLocationOnACell)
{
    // A ring of two cells side by side, both within the spacing of a site on the first.
    WorldFixture w(12);
    w.generator.mimDistanceFromLocationsOnSpawn = 5;
    LayRoad(w, {{0, -11}});
    w.generator.possiblePointsToSpawnCity = {Num(w.generator, {4, 0}), Num(w.generator, {5, 0})};
    w.AddSite({4, 0}, LocationKind::town);
    std::initializer_list<int> zeros = {0};
    for (int i = 0; i < 251; ++i) w.random.QueueInts(zeros);   // 251 draws of the taken cell
    w.random.QueueInts({0, 0, 1});                              // then drawn again until free
    w.generator.GenerateMilitaryBase();
    ASSERT_EQ(w.generator.listOfLocations.size(), 2u);
    EXPECT_EQ(w.generator.listOfLocations.back()->myPoint, (HexPoint{5, 0}));
    EXPECT_TRUE(w.generator.listOfLocations.back()->IsMilitaryBase());
}

TEST(UntestedSites, TakeAnyRingCellWithoutALocationAndLeaveTheRing)
{
    WorldFixture w(12);
    LayRoad(w, {{0, -11}});
    w.generator.possiblePointsToSpawnCity = {Num(w.generator, {4, 0}), Num(w.generator, {5, 0}), Num(w.generator, {6, 0})};
    w.AddSite({4, 0}, LocationKind::city);
    w.random.QueueInts({0, 0, 1});   // the city's cell twice, then (5,0): right beside it
    w.generator.GeneratePrison();
    ASSERT_EQ(w.generator.listOfLocations.size(), 2u);
    EXPECT_EQ(w.generator.listOfLocations.back()->myPoint, (HexPoint{5, 0}));
    EXPECT_EQ(w.generator.possiblePointsToSpawnCity,
              (std::vector<int>{Num(w.generator, {4, 0}), Num(w.generator, {6, 0})}));

    // With every ring cell taken the site is left out.
    w.AddSite({6, 0}, LocationKind::city);
    w.generator.GenerateAiport();
    EXPECT_EQ(w.generator.listOfLocations.size(), 3u);
}

TEST(Sites, EachKindGetsItsSetterAndASpurRoad)
{
    struct Case {
        void (MapGenerator::*generate)();
        LocationKind kind;
        const char* name;   // as the player reads it
    };
    const Case cases[] = {
        {&MapGenerator::GenerateTown, LocationKind::town, "Town"},
        {&MapGenerator::GenerateResearchCenter, LocationKind::researchStation, "Research station"},
        {&MapGenerator::GenerateMilitaryBase, LocationKind::militaryBase, "Military base"},
        {&MapGenerator::GeneratePowerPlant, LocationKind::nuclearPlant, "Nuclear power plant"},
        {&MapGenerator::GeneratePrison, LocationKind::prison, "Prison"},
        {&MapGenerator::GenerateAiport, LocationKind::airport, "Airport"},
        {&MapGenerator::GenerateIndustrialFactory, LocationKind::industrialComplex, "Industrial complex"},
        {&MapGenerator::GenerateLaunchSite, LocationKind::launchSite, "Launch site"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        WorldFixture w(12);
        w.UseEnglishTexts();
        LayRoad(w, {{0, -11}});
        w.generator.possiblePointsToSpawnCity = {Num(w.generator, {0, 3})};
        (w.generator.*c.generate)();
        ASSERT_EQ(w.generator.listOfLocations.size(), 1u);
        const Location& site = *w.generator.listOfLocations.front();
        EXPECT_EQ(site.typeOfTile, static_cast<int>(c.kind));
        EXPECT_EQ(site.myPoint, (HexPoint{0, 3}));
        EXPECT_EQ(site.tileObject.order, w.Cell({0, 3}).myLayerOrder + 5);
        EXPECT_EQ(site.locationName, c.name);
        EXPECT_TRUE(w.Cell({0, 2}).IsRoad) << "the spur leaves the site";
        EXPECT_TRUE(w.generator.possiblePointsToSpawnCity.empty());
    }
}
