// Roads, cities and special sites of a new map
//   GenerateMainRoads()
//     BuildRoadFromToAndInsertGasStation(from, to)   path, road cells, ends, station tries
//       GetPointNeighbourPointNotRoad, GenerateGasStation
//   GenerateCities()                                 ring (first call), InsertCityAt, spur
//   GenerateTown() ... GenerateLaunchSite()          tested / untested draws, PlaceSiteAt
//     GetNearestRoadPointOf, PutRoadFromTo           the spur road to the network
//   RebuildSiteRing, SiteRingInnerRadius             the ring by hex distance
//
// Everything runs inside BuildGrid, before any group stands on the map, so every path
// search finds a path; the guards below only keep a broken map from crashing. A cell
// holds at most one location: a site or city drawn onto a cell that holds one is drawn
// again (up to 250 draws), and then left out.

#include "world/MapGenerator.h"

#include "world/MapSizes.h"

#include "camp/Location.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <iterator>

namespace {

// A main road shorter than this gets no gas station.
constexpr int kMinPathForGasStation = 11;
// Station tries pick a path index in [n/7, 6 * (n/7)): the middle of the road.
constexpr int kGasStationPathSevenths = 7;
constexpr int kGasStationLastSeventh = 6;
// A gas station keeps more than twice the site distance from every location.
constexpr int kGasStationDistanceFactor = 2;
// Draws of a tested site that may fail the distance test; and draws of any site or city
// that may land on a cell already holding a location.
constexpr int kTestedSiteTries = 250;
constexpr int kFreeCellTries = 250;
// The standard map builds a second road with chance 2 in 3, before the bottom-to-top one.
constexpr int kMainRoadChoices = 3;

}  // namespace

// --- Main roads ---

void MapGenerator::GenerateMainRoads()
{
    // Opposite border sides: the bottom and top rows, the upper right and lower left sides,
    // the upper left and lower right sides.
    auto road = [this](const std::vector<int>& from, const std::vector<int>& to) {
        if (from.empty() || to.empty()) {
            LogError("MapGenerator::GenerateMainRoads: a border side is empty");
            return;
        }
        const int start = from[static_cast<std::size_t>(RandomIndex(random, from.size()))];
        const int goal = to[static_cast<std::size_t>(RandomIndex(random, to.size()))];
        BuildRoadFromToAndInsertGasStation(start, goal);
    };
    auto bottomToTop = [&] { road(allEndPointsLocationNumbersPart1, allEndPointsLocationNumbersPart2); };
    auto rightToLeft = [&] { road(allEndPointsLocationNumbersPart5, allEndPointsLocationNumbersPart4); };
    auto leftToRight = [&] { road(allEndPointsLocationNumbersPart6, allEndPointsLocationNumbersPart3); };

    const int mapSize = MapSizeFor(manager ? manager->mapSize : kStandardMapSize).mapSize;
    if (mapSize == 0) {
        switch (random.Range(0, kMainRoadChoices)) {
        case 0: bottomToTop(); break;
        case 1: rightToLeft(); break;
        default: leftToRight(); break;
        }
    } else if (mapSize == 2) {
        bottomToTop();
        rightToLeft();
        leftToRight();
    } else {
        switch (random.Range(0, kMainRoadChoices)) {
        case 0: break;
        case 1: rightToLeft(); break;
        default: leftToRight(); break;
        }
        bottomToTop();
    }
}

std::vector<HexPoint> MapGenerator::FindRoadPath(HexPoint from, HexPoint to) const
{
    if (!grid) return {};
    auto estimate = [](HexPoint p, HexPoint goal) { return static_cast<float>(HexDistance(p, goal)); };
    auto accessible = [this](HexPoint p) { return IsCellAccessible(p); };
    return grid->FindPath(from, to, estimate, accessible, GetCostFromCellToCell);
}

void MapGenerator::BuildRoadFromToAndInsertGasStation(int fromPointValue, int toEndPointValue)
{
    WalkableCell* startCell = CellNumber(fromPointValue);
    WalkableCell* goalCell = CellNumber(toEndPointValue);
    if (!startCell || !goalCell) {
        LogError("MapGenerator::BuildRoadFromToAndInsertGasStation: no cell " + std::to_string(fromPointValue) +
                 " or " + std::to_string(toEndPointValue));
        return;
    }
    const std::vector<HexPoint> path = FindRoadPath(startCell->myPoint, goalCell->myPoint);
    if (path.empty()) {
        LogError("MapGenerator::BuildRoadFromToAndInsertGasStation: no path from " + ToString(startCell->myPoint) +
                 " to " + ToString(goalCell->myPoint));
        return;
    }
    for (HexPoint p : path) {
        WalkableCell* cell = CellAt(p);
        // A gas station of an earlier road keeps its cell as it is.
        if (!cell || cell->HasLocation) continue;
        cell->ResetValues();
        cell->road.visible = true;
        cell->IsRoad = true;
        listOfRoads.push_back(cell);
    }
    startCell->IsRoadEnd = true;
    goalCell->IsRoadEnd = true;
    listOfRoadsEnds.push_back(startCell);
    listOfRoadsEnds.push_back(goalCell);

    const int n = static_cast<int>(path.size());
    if (n < kMinPathForGasStation) return;
    const int tries = MapSizeFor(manager ? manager->mapSize : kStandardMapSize).gasStationTries;
    const int seventh = n / kGasStationPathSevenths;
    for (int t = 0; t < tries; ++t) {
        // The upper bound is six floored sevenths, not six sevenths of n.
        const int i = random.Range(seventh, kGasStationLastSeventh * seventh);
        const HexPoint side = GetPointNeighbourPointNotRoad(path[static_cast<std::size_t>(i)]);
        if (!HasAnyLocation(side) &&
            !IsPointInDistanceFromOtherLocation(side, kGasStationDistanceFactor * mimDistanceFromLocationsOnSpawn))
            GenerateGasStation(side);
    }
}

HexPoint MapGenerator::GetPointNeighbourPointNotRoad(HexPoint fromPoint)
{
    if (!grid || !grid->Contains(fromPoint)) return fromPoint;
    HexPoint candidates[6];
    int count = 0;
    for (HexPoint n : grid->Neighbours(fromPoint)) {
        const WalkableCell* cell = CellAt(n);
        if (cell && !cell->IsRoad) candidates[count++] = n;
    }
    if (count == 0) return fromPoint;
    return candidates[random.Range(0, count)];
}

void MapGenerator::GenerateGasStation(HexPoint thisPoint)
{
    WalkableCell* cell = CellAt(thisPoint);
    if (!cell) {
        LogError("MapGenerator::GenerateGasStation: " + ToString(thisPoint) + " is off the map");
        return;
    }
    PutLocationOnCell(*cell, &Location::SetGasStation);
}

// --- Location cells ---

Location& MapGenerator::PutLocationOnCell(WalkableCell& cell, LocationKindSetter setKind)
{
    // The location stands on a road patch (piece 0) but the cell is not added to the road
    // list: it stays in it only when it was a road before.
    cell.ResetValues();
    cell.HasLocation = true;
    cell.road.visible = true;
    cell.IsRoad = true;
    cell.road.sprite = SpriteOf(roadSprites, 0);
    Location& location = AddLocation();
    location.myPoint = cell.myPoint;
    location.numberInGrid = cell.numberInGrid;
    location.PlaceOnCell(cell.position, cell.myLayerOrder);
    (location.*setKind)();
    return location;
}

std::optional<HexPoint> MapGenerator::DrawFreeRingPoint()
{
    if (possiblePointsToSpawnCity.empty()) return std::nullopt;
    for (int draw = 0; draw < kFreeCellTries; ++draw) {
        const int entry = RandomIndex(random, possiblePointsToSpawnCity.size());
        const WalkableCell* cell = CellNumber(possiblePointsToSpawnCity[static_cast<std::size_t>(entry)]);
        if (cell && !HasAnyLocation(cell->myPoint)) return cell->myPoint;
    }
    return std::nullopt;
}

// --- Cities ---

void MapGenerator::GenerateCities()
{
    if (possiblePointsToSpawnCity.empty()) RebuildSiteRing();
    const std::optional<HexPoint> centre = DrawFreeRingPoint();
    if (!centre) {
        LogWarning("MapGenerator::GenerateCities: no free ring cell for a city");
        return;
    }
    InsertCityAt(*centre);
    PutRoadFromTo(*centre, GetNearestRoadPointOf(*centre));
}

void MapGenerator::InsertCityAt(HexPoint cityPoint)
{
    WalkableCell* centre = CellAt(cityPoint);
    if (!centre || !grid) {
        LogError("MapGenerator::InsertCityAt: " + ToString(cityPoint) + " is off the map");
        return;
    }
    PutLocationOnCell(*centre, &Location::SetCity);
    const std::span<const HexPoint> around = grid->Neighbours(cityPoint);
    std::vector<HexPoint> neighbours(around.begin(), around.end());
    Shuffle(random, neighbours);
    bool tookOne = false;
    for (HexPoint n : neighbours) {
        const bool take = random.Range(0, 2) == 0 || !tookOne;
        WalkableCell* cell = CellAt(n);
        // A neighbour that already holds a location stays as it is; the next one may
        // still be the city's guaranteed second cell.
        if (!take || !cell || HasAnyLocation(n)) continue;
        PutLocationOnCell(*cell, &Location::SetCity);
        tookOne = true;
    }
}

// --- Special sites ---

void MapGenerator::GenerateTown() { GenerateTestedSite(&Location::SetTown, "town"); }
void MapGenerator::GenerateResearchCenter() { GenerateTestedSite(&Location::SetResearchCenter, "research station"); }
void MapGenerator::GenerateMilitaryBase() { GenerateTestedSite(&Location::SetMilitaryBase, "military base"); }
void MapGenerator::GenerateLaunchSite() { GenerateTestedSite(&Location::SetLaunchSite, "launch site"); }
void MapGenerator::GeneratePowerPlant() { GenerateUntestedSite(&Location::SetNuclearPowerPlant, "nuclear plant"); }
void MapGenerator::GeneratePrison() { GenerateUntestedSite(&Location::SetPrison, "prison"); }
void MapGenerator::GenerateAiport() { GenerateUntestedSite(&Location::SetAirport, "airport"); }
void MapGenerator::GenerateIndustrialFactory()
{
    GenerateUntestedSite(&Location::SetIndustrialComplex, "industrial complex");
}

void MapGenerator::GenerateTestedSite(LocationKindSetter setKind, const char* what)
{
    if (possiblePointsToSpawnCity.empty()) {
        LogError(std::string("MapGenerator: no site ring for the ") + what);
        return;
    }
    auto ringPoint = [this] {
        const int entry = RandomIndex(random, possiblePointsToSpawnCity.size());
        const WalkableCell* cell = CellNumber(possiblePointsToSpawnCity[static_cast<std::size_t>(entry)]);
        return cell ? cell->myPoint : HexPoint{};
    };
    HexPoint p = ringPoint();
    int tries = 0;
    while (tries < kTestedSiteTries && IsPointInDistanceFromOtherLocation(p, mimDistanceFromLocationsOnSpawn)) {
        p = ringPoint();
        ++tries;
    }
    // After 250 failed draws the spacing gives way, but never to a second location on a
    // cell: a draw that lands on one is drawn again.
    if (HasAnyLocation(p)) {
        const std::optional<HexPoint> free = DrawFreeRingPoint();
        if (!free) {
            LogWarning(std::string("MapGenerator: no free ring cell for the ") + what);
            return;
        }
        p = *free;
    }
    PlaceSiteAt(p, setKind);
}

void MapGenerator::GenerateUntestedSite(LocationKindSetter setKind, const char* what)
{
    const std::optional<HexPoint> p = DrawFreeRingPoint();
    if (!p) {
        LogWarning(std::string("MapGenerator: no free ring cell for the ") + what);
        return;
    }
    PlaceSiteAt(*p, setKind);
}

void MapGenerator::PlaceSiteAt(HexPoint point, LocationKindSetter setKind)
{
    WalkableCell* cell = CellAt(point);
    if (!cell) return;
    PutLocationOnCell(*cell, setKind);
    const auto entry = std::find(possiblePointsToSpawnCity.begin(), possiblePointsToSpawnCity.end(), cell->numberInGrid);
    if (entry != possiblePointsToSpawnCity.end()) possiblePointsToSpawnCity.erase(entry);
    PutRoadFromTo(point, GetNearestRoadPointOf(point));
}

bool MapGenerator::IsPointInDistanceFromOtherLocation(HexPoint thisPoint, int distance) const
{
    return std::any_of(listOfLocations.begin(), listOfLocations.end(),
                       [&](const auto& l) { return HexDistance(l->myPoint, thisPoint) <= distance; });
}

// --- Spur roads ---

HexPoint MapGenerator::GetNearestRoadPointOf(HexPoint fromThisPoint) const
{
    // With nothing occupied yet the shortest path between two cells has hex distance + 1
    // points, so the hex distance picks the same road cell as path lengths would, the
    // earliest entry winning a tie, without a path search per road cell.
    if (listOfRoads.empty()) {
        LogWarning("MapGenerator::GetNearestRoadPointOf: there is no road yet");
        return fromThisPoint;
    }
    const WalkableCell* best = listOfRoads.front();
    int bestDistance = HexDistance(fromThisPoint, best->myPoint);
    for (const WalkableCell* road : listOfRoads) {
        const int d = HexDistance(fromThisPoint, road->myPoint);
        if (d < bestDistance) {
            best = road;
            bestDistance = d;
        }
    }
    return best->myPoint;
}

void MapGenerator::PutRoadFromTo(HexPoint fromPoint, HexPoint toPoint)
{
    const std::vector<HexPoint> path = FindRoadPath(fromPoint, toPoint);
    if (path.empty()) {
        LogWarning("MapGenerator::PutRoadFromTo: no path from " + ToString(fromPoint) + " to " + ToString(toPoint));
        return;
    }
    // The last point is the road cell aimed at and is never changed.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        WalkableCell* cell = CellAt(path[i]);
        if (!cell || cell->HasLocation) continue;   // a site or city cell: on to the next
        cell->ResetValues();
        cell->road.visible = true;
        cell->IsRoad = true;
        listOfRoads.push_back(cell);
        if (i >= 1 && thisPointHaveNeighboursRoadsOtherThanThePreviousPath(path[i], path[i - 1])) return;
    }
}

bool MapGenerator::thisPointHaveNeighboursRoadsOtherThanThePreviousPath(HexPoint thisPoint, HexPoint previousPoint) const
{
    if (!grid || !grid->Contains(thisPoint)) return false;
    for (HexPoint n : grid->Neighbours(thisPoint)) {
        if (n == previousPoint) continue;
        const WalkableCell* cell = CellAt(n);
        if (cell && cell->IsRoad && !cell->HasLocation) return true;
    }
    return false;
}

// --- Site ring ---

int MapGenerator::SiteRingInnerRadius() const
{
    return MapSizeFor(manager ? manager->mapSize : kStandardMapSize).siteRingInnerRadius;
}

void MapGenerator::RebuildSiteRing()
{
    // The cells the range query from the centre reaches within w - r steps but not within
    // r, in the query's order: by distance, then by cell number.
    possiblePointsToSpawnCity.clear();
    if (cells.empty()) return;
    const HexPoint centre = CellNumber(CellCount() / 2)->myPoint;
    const int inner = SiteRingInnerRadius();
    const int outer = mapWidth - inner;
    for (int d = inner + 1; d <= outer; ++d)
        for (const auto& cell : cells)
            if (HexDistance(centre, cell->myPoint) == d) possiblePointsToSpawnCity.push_back(cell->numberInGrid);
}
