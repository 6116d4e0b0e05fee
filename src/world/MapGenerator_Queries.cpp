// MapGenerator point queries
//   locations     HasAnyLocation ... EncampmentHasAnyWall
//   cars, crates  HasAnyCarPlace ... GetSupplyWithThePoint
//   groups        HasAnyCharacterGroup ... IsPlayerCharacterSelected (active groups only)
//   cells         IsRoadPoint, IsCellRoad, IsAnEndPoint
//   group's cell  IsInLocation ... IsCurrentPositionForestThatCanBeChopped
//   searches      accessibility tests, step costs, distances, ranges
//
// Every scan walks its list from the front and stops at the first match: with two things
// on one point the earlier one in the list answers. No index by point is kept; the lists
// stay small (tens of locations and cars, a few dozen groups).

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <limits>

namespace {

using Side = CharacterObject::TypeOfCharacterObject;

// The same numbers as the two armoured models GenerateUsableCar places after the regular ones (0
// to 6); change them in both places together.
constexpr int kArmouredCarIdA = 7;
constexpr int kArmouredCarIdB = 8;
constexpr int kFarmReadyGrowth = 100;
constexpr int kFarmWaterRange = 2;

// Works on a list of owning pointers and hands back a plain pointer the caller does not own, or
// null for an empty list or no match. Constness of the list does not reach the pointed-to object,
// which is how the const queries below can return an object the caller may change. Entries are
// dereferenced untested, so a list must hold no null pointer.
template <typename List, typename Pred>
auto* FirstWhere(const List& list, Pred pred)
{
    using Object = typename List::value_type::element_type;
    // The null return needs its cast too: both returns must have the type Object*, or the auto*
    // return type cannot be deduced.
    for (const auto& object : list)
        if (pred(*object)) return static_cast<Object*>(object.get());
    return static_cast<Object*>(nullptr);
}

template <typename List, typename Pred>
bool AnyWhere(const List& list, Pred pred)
{
    return FirstWhere(list, pred) != nullptr;
}

}  // namespace

// --- Locations ---

bool MapGenerator::HasAnyLocation(HexPoint point) const { return GetLocationWithThePoint(point) != nullptr; }

Location* MapGenerator::GetLocationWithThePoint(HexPoint point) const
{
    return FirstWhere(listOfLocations, [point](const Location& l) { return l.myPoint == point; });
}

// The farm test is part of the scan, so a farm is found even when another kind of location stands
// earlier in the list on the same point.
bool MapGenerator::HasFarmLocation(HexPoint point) const
{
    return AnyWhere(listOfLocations, [point](const Location& l) { return l.myPoint == point && l.IsFarm(); });
}

bool MapGenerator::HasFarmLocationReady(HexPoint point) const
{
    // Growth of 100 or more is ready, 99 is not. Position, kind and growth must all hold for one
    // and the same location.
    return AnyWhere(listOfLocations, [point](const Location& l) {
        return l.myPoint == point && l.IsFarm() && l.locationActionPercentage >= kFarmReadyGrowth;
    });
}

bool MapGenerator::HasPlayerCampHere(HexPoint point) const
{
    // Asks the first location on the point and no other: a camp listed behind another location
    // there gives false. HasPlayerCampWithWaterTowerInConditions differs, as it looks past a first
    // location that does not fit.
    const Location* first = GetLocationWithThePoint(point);
    return first && first->IsPlayerEncampment();
}

bool MapGenerator::HasPlayerCampWithWaterTowerInConditions(HexPoint point) const
{
    return AnyWhere(listOfLocations, [point](const Location& l) {
        return l.myPoint == point && l.IsPlayerEncampment() && l.HasWaterTowerInConditions();
    });
}

bool MapGenerator::IsPointPlayerEncampment(HexPoint point) const
{
    // The cell flag and the location list must agree. A point off the map has no cell and gives
    // false, and a cell without the flag saves the scan of the list.
    const WalkableCell* cell = CellAt(point);
    return cell && cell->HasLocation && HasPlayerCampHere(point);
}

bool MapGenerator::EncampmentHasAnyWall(const Location& location) const
{
    // One of the three wall kinds is enough, but the wall counts only while defence points remain.
    // GenerateCamp sets the points to 0, so with 0 points the answer is false whatever has been
    // built.
    const bool hasWall = location.GetHasThisBuilding(static_cast<int>(BuildingKind::woodwall)) ||
                         location.GetHasThisBuilding(static_cast<int>(BuildingKind::spikedwall)) ||
                         location.GetHasThisBuilding(static_cast<int>(BuildingKind::wirefence));
    return hasWall && location.currentDefensePoints > 0;
}

// --- Cars and crates ---

bool MapGenerator::HasAnyCarPlace(HexPoint point) const { return GetCarPlaceWithThePoint(point) != nullptr; }

CarObject* MapGenerator::GetCarPlaceWithThePoint(HexPoint point) const
{
    return FirstWhere(listOfUsableCars, [point](const CarObject& c) { return c.myPoint == point; });
}

// The index is a position in listOfUsableCars, good until the list is changed; -1 means no car on
// the point, so test for it before indexing.
int MapGenerator::GetIndexOfCarAt(HexPoint point) const
{
    for (std::size_t i = 0; i < listOfUsableCars.size(); ++i)
        if (listOfUsableCars[i]->myPoint == point) return static_cast<int>(i);
    return -1;
}

bool MapGenerator::HasMoreThanOneCarPlace(HexPoint point) const
{
    int found = 0;
    // The count goes up only on a match, because && skips the increment for cars elsewhere. The
    // second match ends the scan, so three cars on a point cost no more than two.
    for (const auto& car : listOfUsableCars)
        if (car->myPoint == point && ++found >= 2) return true;
    return false;
}

EffectObject* MapGenerator::GetSupplyWithThePoint(HexPoint point) const
{
    return FirstWhere(SuppliesList, [point](const EffectObject& crate) { return crate.myPoint == point; });
}

// --- Groups ---

bool MapGenerator::HasAnyCharacterGroup(HexPoint point) const { return ReturnCharacterGroupIn(point) != nullptr; }

CharacterObject* MapGenerator::ReturnCharacterGroupIn(HexPoint point) const
{
    // Inactive groups stay in the list and can keep an old point, so the active flag has to be
    // tested along with the position.
    return FirstWhere(listOfCharacterGroups,
                      [point](const CharacterObject& g) { return g.isCharacterGroupActive && g.myPoint == point; });
}

bool MapGenerator::HasPlayerCharacterIn(HexPoint point) const
{
    // The other overload needs somewhere to write the group it finds; this caller wants just the
    // yes or no.
    CharacterObject* ignored = nullptr;
    return HasPlayerCharacterIn(point, ignored);
}

// The caller's pointer is overwritten in either case: it is null after a false result, never left
// at its earlier value.
bool MapGenerator::HasPlayerCharacterIn(HexPoint point, CharacterObject*& group) const
{
    group = FirstWhere(listOfCharacterGroups, [point](const CharacterObject& g) {
        return g.isCharacterGroupActive && g.IsPlayerGroup() && g.myPoint == point;
    });
    return group != nullptr;
}

bool MapGenerator::HasMutantCharacter(HexPoint point) const { return ReturnMutantGroupIn(point) != nullptr; }

CharacterObject* MapGenerator::ReturnMutantGroupIn(HexPoint point) const
{
    // The side is tested inside the scan, so a mutant group is found even behind a player group on
    // the same point. Taking the result of ReturnCharacterGroupIn and then testing its side would
    // miss it.
    return FirstWhere(listOfCharacterGroups, [point](const CharacterObject& g) {
        return g.isCharacterGroupActive && g.IsMutantGroup() && g.myPoint == point;
    });
}

bool MapGenerator::HasCharacterOtherThanPlayerIn(HexPoint point) const
{
    return AnyWhere(listOfCharacterGroups, [point](const CharacterObject& g) {
        return g.isCharacterGroupActive && !g.IsPlayerGroup() && g.myPoint == point;
    });
}

int MapGenerator::GetTotalNumberOfPlayerGroups() const
{
    return static_cast<int>(ReturnListOfPlayerCharacterGroups().size());
}

std::vector<CharacterObject*> MapGenerator::ReturnListOfPlayerCharacterGroups() const
{
    std::vector<CharacterObject*> groups;
    // A group without characters is left out, and so is not counted by
    // GetTotalNumberOfPlayerGroups either. The pointers are borrowed from listOfCharacterGroups,
    // in list order.
    for (const auto& g : listOfCharacterGroups)
        if (g->isCharacterGroupActive && g->IsPlayerGroup() && !g->listOfCharacters.empty()) groups.push_back(g.get());
    return groups;
}

int MapGenerator::GetTotalNumberOfPlayerSurvivors() const
{
    // Adds up group sizes: active player groups of 3, 0 and 2 characters give 5.
    int survivors = 0;
    for (const auto& g : listOfCharacterGroups)
        if (g->isCharacterGroupActive && g->IsPlayerGroup()) survivors += static_cast<int>(g->listOfCharacters.size());
    return survivors;
}

bool MapGenerator::HasAnyPlayerCharacterLeft() const
{
    return AnyWhere(listOfCharacterGroups,
                    [](const CharacterObject& g) { return g.isCharacterGroupActive && g.IsPlayerGroup(); });
}

bool MapGenerator::IsPlayerCharacterSelected() const
{
    return selectedCharacterGroup && selectedCharacterGroup->IsPlayerGroup();
}

// --- Cells ---

bool MapGenerator::IsRoadPoint(HexPoint point) const
{
    const WalkableCell* cell = CellAt(point);
    return cell && cell->IsRoad;
}

bool MapGenerator::IsCellRoad(const WalkableCell& cell) const { return cell.IsRoad; }

bool MapGenerator::IsAnEndPoint(HexPoint point) const
{
    // The border list holds cell numbers, not points, so the point is first turned into its cell.
    // SetLayerOrder fills that list, so it must have run before this answer means anything.
    const WalkableCell* cell = CellAt(point);
    if (!cell) return false;
    return std::find(allEndPointsLocationNumbers.begin(), allEndPointsLocationNumbers.end(), cell->numberInGrid) !=
           allEndPointsLocationNumbers.end();
}

// --- A group's own cell ---

namespace {

// The first location on the group's cell, when the cell carries the location flag.
const Location* LocationUnder(const MapGenerator& generator, const CharacterObject& group)
{
    const WalkableCell* cell = generator.CellAt(group.myPoint);
    // A location in the list is ignored while its cell lacks the flag, so code that adds or
    // removes one must keep both in step, as FoundLocationUnderSelectedGroup does by setting the
    // flag and adding the entry.
    if (!cell || !cell->HasLocation) return nullptr;
    return generator.GetLocationWithThePoint(group.myPoint);
}

}  // namespace

bool MapGenerator::IsInLocation(const CharacterObject& group) const
{
    // Reads the flag alone, whereas the tests by kind below also need an entry in the location
    // list.
    const WalkableCell* cell = CellAt(group.myPoint);
    return cell && cell->HasLocation;
}

bool MapGenerator::IsInLocationPlayerEncampment(const CharacterObject& group) const
{
    // No location and a location of another kind both give false, here and in the tests by kind
    // that follow, so false does not mean the group stands in the open.
    const Location* l = LocationUnder(*this, group);
    return l && l->IsPlayerEncampment();
}

bool MapGenerator::IsInLocationResearchCenter(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    return l && l->IsResearchStation();
}

bool MapGenerator::IsInLocationMilitaryBase(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    return l && l->IsMilitaryBase();
}

bool MapGenerator::IsInLocationNuclearPlant(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    return l && l->IsNuclearPowerPlant();
}

bool MapGenerator::IsInLocationIndustrialComplex(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    return l && l->IsIndustrialComplex();
}

bool MapGenerator::IsInLocationCity(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    return l && l->IsCity();
}

bool MapGenerator::IsInLocationLaunchSite(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    return l && l->IsLaunchSite();
}

bool MapGenerator::IsCharacterInLocationButNotAnyEncampment(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    // Cities, research stations and military bases are among the kinds that pass; either side's
    // camp, farms and launch sites do not.
    return l && !l->IsPlayerEncampment() && !l->IsNPCSurvivorEncampment() && !l->IsFarm() && !l->IsLaunchSite();
}

bool MapGenerator::IsCharacterInLocationButNotPlayerEncampment(const CharacterObject& group) const
{
    // Only a survivors' camp of someone else counts as "an encampment" here: the player's
    // own camp passes.
    const Location* l = LocationUnder(*this, group);
    // Farms and launch sites pass as well, unlike in the test above. A group on no location gives
    // false.
    return l && !l->IsNPCSurvivorEncampment();
}

bool MapGenerator::IsCharacterInLocationButNotCoverableFromRain(const CharacterObject& group) const
{
    const Location* l = LocationUnder(*this, group);
    // A farm is the one kind refused, so camps and launch sites pass; open ground gives false.
    return l && !l->IsFarm();
}

bool MapGenerator::IsCurrentPositionForestThatCanBeChopped(const CharacterObject& group) const
{
    const WalkableCell* cell = CellAt(group.myPoint);
    return cell && cell->IsForest();
}

// --- Searches ---

bool MapGenerator::IsCellAccessible(HexPoint point) const
{
    const WalkableCell* cell = CellAt(point);
    // Occupancy is the sole bar: IsWalkable and forest are not looked at here, though the car and
    // supply tests below refuse on both.
    return cell && !cell->IsOcupied;
}

bool MapGenerator::IsPointAccessibleForCar(HexPoint point) const
{
    const WalkableCell* cell = CellAt(point);
    // A player group blocks the cell even for the armoured vehicles, whose exemption below covers
    // parked cars alone. Mutant groups do not block it.
    if (!cell || !cell->IsWalkable || cell->IsForest() || HasPlayerCharacterIn(point)) return false;
    // The armoured vehicles push parked cars out of their way.
    return !HasAnyCarPlace(point) || IsSelectedCharacterDrivingAAPCOrTank();
}

bool MapGenerator::IsPointAccessibleForSupply(HexPoint point) const
{
    const WalkableCell* cell = CellAt(point);
    // The cheap cell flags come first, so the list scans run only for cells that pass them. A
    // parked car rules the cell out whatever the selected group drives.
    return cell && cell->IsWalkable && !cell->IsForest() && !HasPlayerCharacterIn(point) && !HasAnyCarPlace(point) &&
           !HasAnyLocation(point) && !IsAnEndPoint(point);
}

float MapGenerator::GetMovementCostCar(HexPoint from, HexPoint to) const
{
    const WalkableCell* a = CellAt(from);
    const WalkableCell* b = CellAt(to);
    if (!a || !b) return std::numeric_limits<float>::infinity();   // a step the searches refuse
    // Half of each cell's cost, so a step costs the same in both directions: cells costing 1 and 2
    // give 1.5 either way.
    return (a->GetCostForCar() + b->GetCostForCar()) / 2.0f;
}

bool MapGenerator::IsSelectedCharacterDrivingAAPCOrTank() const
{
    if (!selectedCharacterGroup || !selectedCharacterGroup->isInsideCar) return false;
    // Goes by the current selection, which makes IsPointAccessibleForCar depend on it too. The car
    // is looked up by the group's point, so with two cars there the earlier one in the list
    // decides.
    const CarObject* car = GetCarPlaceWithThePoint(selectedCharacterGroup->myPoint);
    return car && (car->carID == kArmouredCarIdA || car->carID == kArmouredCarIdB);
}

int MapGenerator::GetDistanceFromPoints(HexPoint a, HexPoint b) const
{
    if (!grid) return kNoPathDistance;
    auto estimate = [](HexPoint p, HexPoint goal) { return static_cast<float>(HexDistance(p, goal)); };
    auto accessible = [this](HexPoint p) { return IsCellAccessible(p); };
    const std::vector<HexPoint> path = grid->FindPath(a, b, estimate, accessible, GetCostFromCellToCell);
    // The result is the number of points in the path, not the sum of its step costs. No route and
    // no grid both come back as kNoPathDistance, so compare with that before using the number as a
    // length.
    return path.empty() ? kNoPathDistance : static_cast<int>(path.size());
}

HexPoint MapGenerator::ReturnPointWithLessDistance(HexPoint fromPoint, const std::vector<HexPoint>& listOfPoints)
{
    // With an empty list the start point itself comes back, so a caller that must tell the cases
    // apart checks the list first. Distances of 4, 2 and 2 give the second point. HexDistance
    // ignores obstacles, unlike GetDistanceFromPoints.
    HexPoint best = fromPoint;
    int bestDistance = std::numeric_limits<int>::max();
    for (HexPoint p : listOfPoints) {
        const int d = HexDistance(fromPoint, p);
        if (d < bestDistance) {   // strictly less: the first of equals stays
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<HexPoint> MapGenerator::PointsWithinRange(HexPoint center, int range) const
{
    if (!grid || !grid->Contains(center)) return {};
    // GetDistanceFromPoints passes IsCellAccessible to its search; this one does not, so occupied
    // cells are not filtered out. That matters to the callers below, which look for groups and
    // camps standing on those cells.
    return grid->PointsInRange(center, static_cast<float>(range), GiveAlwaysTrue, GetCostFromCellToCell);
}

bool MapGenerator::HasAnyMutantCharOnSight(int range, const CharacterObject& group) const
{
    // Scans the group list once for each point in range until a mutant group turns up, so the cost
    // grows with both. Nothing standing between the two groups is considered.
    for (HexPoint p : PointsWithinRange(group.myPoint, range))
        if (HasMutantCharacter(p)) return true;
    return false;
}

bool MapGenerator::HasAWaterTowerNotDamageInRangeForFarm(HexPoint point) const
{
    // One camp with a working tower within range 2 is enough. A point off the map yields no points
    // to try, and so false.
    for (HexPoint p : PointsWithinRange(point, kFarmWaterRange))
        if (HasPlayerCampWithWaterTowerInConditions(p)) return true;
    return false;
}
