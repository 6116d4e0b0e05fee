// Cars and radiation areas of a new map
//   GenerateUsableCar(n)        n regular cars on free road cells, then models 7 and 8
//     GetRandomRoadPoint / GetListOfEndRoadPoints, PlaceCarAt
//   GenerateRadiationAreas()    count by option and size, each seeded on the site ring
//     SetRadiationZonePoint, ExpandRadiationArea (explicit stack, same draw order as the
//     recursive rule)

#include "world/MapGenerator.h"

#include "world/MapSizes.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/BranchingSpread.h"
#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kCarTestsPerCar = 200;
constexpr int kRegularCarModels = 7;    // models 0-6
constexpr int kArmouredPersonnelCarrier = 7;
constexpr int kTank = 8;
constexpr int kCarOrderOverRow = 5;

// Radiation areas for a radiationAreas option outside 0-2 (the map sizes give the rest).
constexpr int kRadiationAreasOtherOption = 20;
constexpr int kRadiationRamifications = 2;
// The spread visits a neighbour with 1 in 4 and makes it a zone with 1 in 3.
constexpr int kRadiationVisitChanceOneIn = 4;
constexpr int kRadiationZoneChanceOneIn = 3;
// As with the forests, the spread dies out on its own; the cap only bounds a broken
// random source that says yes to everything.
constexpr int kMaxRadiationSpreadBranches = 65536;
constexpr int kRadiationMarkerOverRow = 11;

int RadiationAreaCount(int option, int mapSize)
{
    if (option < 0 || option > 2) return kRadiationAreasOtherOption;
    return MapSizeFor(mapSize).radiationAreas[option];
}

}  // namespace

// --- Cars ---

std::vector<HexPoint> MapGenerator::GetRandomRoadPoint() const
{
    std::vector<HexPoint> points;
    points.reserve(listOfRoads.size());
    for (const WalkableCell* cell : listOfRoads) points.push_back(cell->myPoint);
    return points;
}

std::vector<HexPoint> MapGenerator::GetListOfEndRoadPoints() const
{
    std::vector<HexPoint> points;
    points.reserve(listOfRoadsEnds.size());
    for (const WalkableCell* cell : listOfRoadsEnds) points.push_back(cell->myPoint);
    return points;
}

HexPoint MapGenerator::DrawRoadPoint()
{
    // One draw of a list index: a random element of GetRandomRoadPoint() without building
    // the list each time.
    return listOfRoads[static_cast<std::size_t>(RandomIndex(random, listOfRoads.size()))]->myPoint;
}

void MapGenerator::PlaceCarAt(HexPoint point, int model)
{
    const WalkableCell* cell = CellAt(point);
    if (!cell) return;
    CarObject& car = AddCar();
    car.carSprite.transform.position = cell->position;
    car.myPoint = point;
    car.numberInGrid = cell->numberInGrid;
    car.SetCarNumber(model, true);
    car.SetSortingOrder(cell->myLayerOrder + kCarOrderOverRow);
}

void MapGenerator::GenerateUsableCar(int numberOfCarsToGenerate)
{
    if (listOfRoads.empty()) {
        LogError("MapGenerator::GenerateUsableCar: there is no road to put cars on");
        return;
    }
    const std::vector<HexPoint> ends = GetListOfEndRoadPoints();
    auto isFree = [&](HexPoint p) {
        const WalkableCell* cell = CellAt(p);
        return cell && !HasAnyLocation(p) && !cell->IsForest() && !HasAnyCarPlace(p) &&
               std::find(ends.begin(), ends.end(), p) == ends.end();
    };
    HexPoint p = DrawRoadPoint();
    for (int car = 0; car < numberOfCarsToGenerate; ++car) {
        for (int test = 0; test < kCarTestsPerCar; ++test) {
            if (isFree(p)) {
                PlaceCarAt(p, random.Range(0, kRegularCarModels));
                break;
            }
            // The draw after the last failed test is not tested: that car is left out.
            p = DrawRoadPoint();
        }
        p = DrawRoadPoint();
    }
    // The armoured vehicles take their cells untested (they push parked cars aside).
    PlaceCarAt(p, kArmouredPersonnelCarrier);
    PlaceCarAt(DrawRoadPoint(), kTank);
}

// --- Radiation areas ---

void MapGenerator::SetRadiationZonePoint(HexPoint radPoint)
{
    WalkableCell* cell = CellAt(radPoint);
    if (!cell) {
        LogError("MapGenerator::SetRadiationZonePoint: " + ToString(radPoint) + " is off the map");
        return;
    }
    // The pool places it at the kind's height over the cell.
    EffectObject& marker = ReturnOrCreateEffect(radPoint, static_cast<int>(EffectKind::radiation));
    marker.myPoint = radPoint;
    marker.numberInGrid = cell->numberInGrid;
    marker.picture.layer = SortingLayer::objects;
    marker.picture.order = cell->myLayerOrder + kRadiationMarkerOverRow;
    marker.SetActive(true);
    cell->HasRadiationArea = true;
}

void MapGenerator::GenerateRadiationAreas()
{
    if (possiblePointsToSpawnCity.empty()) {
        LogError("MapGenerator::GenerateRadiationAreas: no site ring to seed radiation on");
        return;
    }
    const int count = RadiationAreaCount(manager ? manager->radiationAreas : 1, manager ? manager->mapSize : kStandardMapSize);
    for (int i = 0; i < count; ++i) {
        const int entry = RandomIndex(random, possiblePointsToSpawnCity.size());
        const WalkableCell* cell = CellNumber(possiblePointsToSpawnCity[static_cast<std::size_t>(entry)]);
        if (!cell) continue;
        SetRadiationZonePoint(cell->myPoint);   // a zone drawn twice gets a second marker
        ExpandRadiationArea(cell->myPoint, kRadiationRamifications, false);
    }
}

void MapGenerator::ExpandRadiationArea(HexPoint expandFromThisPoint, int numberOfRamifications, bool)
{
    // Depth first on an explicit stack, drawing exactly as the recursive rule: for each
    // in-grid neighbour, 1 in 4 to visit; a visited neighbour becomes a zone with 1 in 3
    // (never a second marker) and spreads on with this branch's current count, which then
    // drops by 1. A count of 0 still rolls its remaining neighbours, whose spreads stop
    // at once.
    if (!grid) return;
    const bool finished = BranchingSpread(*grid, expandFromThisPoint, numberOfRamifications,
                                          kMaxRadiationSpreadBranches, [this](HexPoint next) {
        if (random.Range(0, kRadiationVisitChanceOneIn) != 0) return false;
        if (random.Range(0, kRadiationZoneChanceOneIn) == 0) {
            const WalkableCell* cell = CellAt(next);
            if (cell && !cell->HasRadiationArea) SetRadiationZonePoint(next);
        }
        return true;
    });
    if (!finished) LogWarning("MapGenerator::ExpandRadiationArea: spread stopped at its branch cap");
}
