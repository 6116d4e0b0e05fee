// Mutant movement: where a mutant group goes this turn
//   IsCellAcessibleForZombie, FindMutantPath   the rule and the three searches
//   MoveZombieMigrationFunction   road path to the goal; on it a new goal; blocked step ->
//                                 side-step; no road path -> 1 in 5 toward a player group
//   MoveZombieExplorer            1 in 5 toward a player group, else a random step
//   MoveZombieToLocationPatrol    a random point around the centre, planned over free cells
//   MoveMutantBackToPatrolMainPoint, MoveZombieToHeardNoise
//   MoveZombieChaseSurvivor       a nightwalker leaps when it can; else the nearest free
//                                 cell beside the prey
//   MovieMutantAwayFromPlayer     the screamer's flight
//   helpers: GetClearRandomPointForZombie, NextPointOnTheRoadIsClear, GetPointNextToRoad,
//            GetRandomPlayerCharacter, GetPatrolLocationRandomPoint,
//            ZombieGetNearestPointFromTo, GetEmptyToJumpNear,
//            HasAPossibleDeSpawnLocationForNightwalker
//
// Each choice starts at most one hop or jump; the routine moves the group's cell in this
// frame, so the next group to decide sees it.

#include "world/MapGenerator.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "world/WalkableCell.h"

#include <algorithm>

namespace {

// A migrating horde off the roads, and an explorer, head for a player group 1 turn in 5.
constexpr int kTowardPlayerOneIn = 5;
// Fewer cells than this around a blocked noise do not draw the group.
constexpr int kMinNoiseCells = 2;

// Never more than the number of hops between two cells when each hop costs 1, as StepCostOne has
// it, so the estimate cannot overshoot the real path cost.
float MutantPathEstimate(HexPoint a, HexPoint b) { return static_cast<float>(HexDistance(a, b)); }
float StepCostOne(int, int) { return 1.0f; }

}  // namespace

// --- The rule and the searches ---

bool MapGenerator::IsCellAcessibleForZombie(HexPoint point) const
{
    const WalkableCell* cell = CellAt(point);
    if (!cell || !cell->IsWalkable || cell->IsOcupied) return false;
    // Walls matter only on a player encampment: one without walls is entered like open ground, and
    // one with any wall is closed to mutants.
    if (cell->HasLocation && IsPointPlayerEncampment(point)) {
        const Location* camp = GetLocationWithThePoint(point);
        if (camp && EncampmentHasAnyWall(*camp)) return false;
    }
    return true;
}

bool MapGenerator::FindMutantPath(HexPoint from, HexPoint to, MutantPathKind kind, std::vector<HexPoint>& path) const
{
    // Callers pass the same vector to several searches, so the previous result is dropped before
    // anything can return early.
    path.clear();
    if (!grid) return false;
    switch (kind) {
    case MutantPathKind::road: {
        // Tests IsRoad alone, so a road cell with a group on it stays in the path. The caller has
        // to check the next step for itself before moving.
        auto road = [this](int cell) { return cells[static_cast<std::size_t>(cell)]->IsRoad; };
        return grid->FindPath(from, to, MutantPathEstimate, road, StepCostOne, path);
    }
    case MutantPathKind::zombie: {
        auto open = [this](HexPoint p) { return IsCellAcessibleForZombie(p); };
        return grid->FindPath(from, to, MutantPathEstimate, open, StepCostOne, path);
    }
    case MutantPathKind::free: {
        // Looks at occupancy only. The path may cross walled or unwalkable cells, which is why the
        // patrol tests its first step again with IsCellAcessibleForZombie.
        auto freeCell = [this](int cell) { return !cells[static_cast<std::size_t>(cell)]->IsOcupied; };
        return grid->FindPath(from, to, MutantPathEstimate, freeCell, StepCostOne, path);
    }
    }
    return false;
}

// --- Target choices ---

void MapGenerator::MoveZombieMigrationFunction(CharacterObject& thisCharacterNPC)
{
    const HexPoint own = thisCharacterNPC.myPoint;
    const HexPoint goal = thisCharacterNPC.currentPositionToGo;
    std::vector<HexPoint> path;
    if (FindMutantPath(own, goal, MutantPathKind::road, path)) {
        // The path includes the starting cell at index 0, so a size of 1 means own is the goal and
        // path[1] is the first real step.
        if (path.size() == 1) {
            // On the goal: a new one, and no move this turn.
            thisCharacterNPC.currentPositionToGo = GetRandomRoadEndPointExcluding(goal);
            return;
        }
        const HexPoint step = path[1];
        if (NextPointOnTheRoadIsClear(step)) {
            // A step can be free of groups and still be closed by walls. Then a random open
            // neighbour is taken, or own itself when none is open.
            const HexPoint next = IsCellAcessibleForZombie(step) ? step : GetClearRandomPointForZombie(own);
            thisCharacterNPC.MoveZombieGroup(next);
            return;
        }
        // The next road cell is occupied: go round it through a cell that touches both own and
        // that step. With no such cell the horde stays where it is.
        HexPoint side;
        if (GetPointNextToRoad(own, step, side)) thisCharacterNPC.MoveZombieGroup(side);
        return;
    }
    // Off the road network: roam until a road path to the goal exists again.
    if (random.Range(0, kTowardPlayerOneIn) == 0) {
        if (const CharacterObject* player = GetRandomPlayerCharacter()) {
            const HexPoint target = GetClearRandomPointForZombie(player->myPoint);
            if (IsCellAcessibleForZombie(target) && FindMutantPath(own, target, MutantPathKind::zombie, path)) {
                const HexPoint next = path.size() >= 2 ? path[1] : GetClearRandomPointForZombie(own);
                thisCharacterNPC.MoveZombieGroup(next);
                return;
            }
        }
    }
    thisCharacterNPC.MoveZombieGroup(GetClearRandomPointForZombie(own));
}

void MapGenerator::MoveZombieExplorer(CharacterObject& thisCharacterNPC)
{
    const HexPoint own = thisCharacterNPC.myPoint;
    if (random.Range(0, kTowardPlayerOneIn) == 0) {
        if (const CharacterObject* player = GetRandomPlayerCharacter()) {
            const HexPoint target = GetClearRandomPointForZombie(player->myPoint);
            // The player group has no free neighbour: the explorer waits this turn.
            if (!IsCellAcessibleForZombie(target)) return;
            std::vector<HexPoint> path;
            // Unlike a closed target, which ends the turn above, a failed search falls through to
            // the random step below.
            if (FindMutantPath(own, target, MutantPathKind::zombie, path)) {
                const HexPoint next = path.size() >= 2 ? path[1] : GetClearRandomPointForZombie(own);
                thisCharacterNPC.MoveZombieGroup(next);
                return;
            }
        }
    }
    thisCharacterNPC.MoveZombieGroup(GetClearRandomPointForZombie(own));
}

void MapGenerator::MoveZombieToLocationPatrol(CharacterObject& thisCharacterNPC)
{
    const HexPoint own = thisCharacterNPC.myPoint;
    const HexPoint target = GetPatrolLocationRandomPoint(thisCharacterNPC.currentPositionToGo, patrolMaxRange);
    // Planned over free cells, walls or not; the step itself must be open to mutants.
    std::vector<HexPoint> path;
    // A path shorter than 2 means the random point was the group's own cell; the patrol then
    // stands still for this turn.
    if (!FindMutantPath(own, target, MutantPathKind::free, path) || path.size() < 2) return;
    const HexPoint step = path[1];
    thisCharacterNPC.MoveZombieGroup(IsCellAcessibleForZombie(step) ? step : GetClearRandomPointForZombie(own));
}

void MapGenerator::MoveMutantBackToPatrolMainPoint(CharacterObject& thisCharacterNPC)
{
    const HexPoint centre = thisCharacterNPC.currentPositionToGo;
    // A centre that is occupied, possibly by this very group, cannot be a target, so a random open
    // point in patrol range replaces it.
    const HexPoint target =
        IsCellAcessibleForZombie(centre) ? centre : GetPatrolLocationRandomPoint(centre, patrolMaxRange);
    std::vector<HexPoint> path;
    if (FindMutantPath(thisCharacterNPC.myPoint, target, MutantPathKind::zombie, path) && path.size() >= 2)
        thisCharacterNPC.MoveZombieGroup(path[1]);
}

void MapGenerator::MoveZombieToHeardNoise(CharacterObject& thisCharacterNPC)
{
    const HexPoint noise = thisCharacterNPC.pointWithSound;
    HexPoint target = noise;
    if (!IsCellAcessibleForZombie(noise)) {
        if (!grid || !grid->Contains(noise)) return;
        std::vector<HexPoint> around;
        for (HexPoint n : grid->Neighbours(noise))
            if (IsCellAcessibleForZombie(n)) around.push_back(n);
        // The second ring is tried only when the first has no open cell. One open neighbour gives
        // a size of 1 and the group stays put, while a single second-ring cell reached through two
        // neighbours counts as 2 and draws it.
        if (around.empty())
            for (HexPoint n : grid->Neighbours(noise))
                for (HexPoint m : grid->Neighbours(n))
                    if (IsCellAcessibleForZombie(m)) around.push_back(m);   // a cell may come twice
        if (static_cast<int>(around.size()) < kMinNoiseCells) return;
        target = around[static_cast<std::size_t>(RandomIndex(random, around.size()))];
    }
    std::vector<HexPoint> path;
    if (FindMutantPath(thisCharacterNPC.myPoint, target, MutantPathKind::zombie, path) && path.size() >= 2)
        thisCharacterNPC.MoveZombieGroup(path[1]);
}

void MapGenerator::MoveZombieChaseSurvivor(CharacterObject& thisCharacterNPC, CharacterObject& survivorInZombieSight)
{
    const HexPoint own = thisCharacterNPC.myPoint;
    const HexPoint prey = survivorInZombieSight.myPoint;
    if (thisCharacterNPC.IsMutantNightwalker()) {
        const HexPoint landing = GetEmptyToJumpNear(own, prey);
        // GetEmptyToJumpNear hands back the prey's own point when there is no landing cell; the
        // nightwalker then goes on foot like the others.
        if (landing != prey) {
            thisCharacterNPC.JumpNearTheTargetCharacter(landing);
            return;
        }
    }
    const HexPoint target = ZombieGetNearestPointFromTo(own, prey);
    std::vector<HexPoint> path;
    // ZombieGetNearestPointFromTo returns own when no cell beside the prey can be reached, so own
    // != target keeps that answer from becoming a move.
    if (FindMutantPath(own, target, MutantPathKind::zombie, path) && path.size() >= 2 && own != target) {
        thisCharacterNPC.MoveZombieGroup(path[1]);
        // Forgotten only once a step toward the prey has been ordered; if the chase finds no way,
        // the noise can still draw the group later.
        thisCharacterNPC.hasHeardSound = false;
    }
}

void MapGenerator::MovieMutantAwayFromPlayer(CharacterObject& thisCharacterNPC, CharacterObject& survivorInZombieSight)
{
    if (!grid || !grid->Contains(thisCharacterNPC.myPoint) || !grid->Contains(survivorInZombieSight.myPoint)) return;
    const auto besideSurvivor = grid->Neighbours(survivorInZombieSight.myPoint);
    std::vector<HexPoint> away;
    // Keeps the open neighbours that do not touch the survivor. With the survivor adjacent, one of
    // the six cells is its own, dropped as occupied, and two touch both groups, so at most three
    // are left.
    for (HexPoint n : grid->Neighbours(thisCharacterNPC.myPoint))
        if (IsCellAcessibleForZombie(n) && std::find(besideSurvivor.begin(), besideSurvivor.end(), n) == besideSurvivor.end())
            away.push_back(n);
    if (away.empty()) return;
    const HexPoint target = away[static_cast<std::size_t>(RandomIndex(random, away.size()))];
    std::vector<HexPoint> path;
    if (FindMutantPath(thisCharacterNPC.myPoint, target, MutantPathKind::zombie, path) && path.size() >= 2)
        thisCharacterNPC.MoveZombieGroup(path[1]);
}

// --- Helpers ---

HexPoint MapGenerator::GetClearRandomPointForZombie(HexPoint fromPoint)
{
    if (!grid || !grid->Contains(fromPoint)) return fromPoint;
    // A hex has at most six neighbours, so a fixed array is enough.
    HexPoint open[6];
    std::size_t count = 0;
    for (HexPoint n : grid->Neighbours(fromPoint))
        if (IsCellAcessibleForZombie(n)) open[count++] = n;
    // Returning the start point means nothing is open. Callers that pass a player group's cell
    // therefore test the result with IsCellAcessibleForZombie before planning a path to it.
    if (count == 0) return fromPoint;
    return open[static_cast<std::size_t>(RandomIndex(random, count))];
}

bool MapGenerator::NextPointOnTheRoadIsClear(HexPoint checkThisPoint) const
{
    const WalkableCell* cell = CellAt(checkThisPoint);
    return cell && !cell->IsOcupied;
}

bool MapGenerator::GetPointNextToRoad(HexPoint fromThisPoint, HexPoint thisRoadPoint, HexPoint& pointToReturn) const
{
    if (!grid || !grid->Contains(fromThisPoint)) return false;
    for (HexPoint n : grid->Neighbours(fromThisPoint)) {
        // Two adjacent cells share at most two neighbours, so there are at most two candidates and
        // the first free one in grid order wins. On failure pointToReturn is left untouched.
        if (HexDistance(n, thisRoadPoint) != 1 || !NextPointOnTheRoadIsClear(n)) continue;
        pointToReturn = n;
        return true;
    }
    return false;
}

CharacterObject* MapGenerator::GetRandomPlayerCharacter()
{
    std::vector<CharacterObject*> players;
    for (const auto& group : listOfCharacterGroups)
        if (group->isCharacterGroupActive && group->IsPlayerGroup()) players.push_back(group.get());
    const int pick = RandomIndex(random, players.size());
    // RandomIndex gives a negative number for an empty list, which becomes null here; callers must
    // check for it.
    return pick < 0 ? nullptr : players[static_cast<std::size_t>(pick)];
}

HexPoint MapGenerator::GetPatrolLocationRandomPoint(HexPoint fromPoint, int patrolRange)
{
    if (!grid || !grid->Contains(fromPoint)) return fromPoint;
    auto open = [this](HexPoint p) { return IsCellAcessibleForZombie(p); };
    // rangeScratch is refilled by each call, so the pick is copied out before another range query
    // can overwrite it.
    grid->PointsInRange(fromPoint, static_cast<float>(patrolRange), open, StepCostOne, rangeScratch);
    if (rangeScratch.empty()) return fromPoint;
    return rangeScratch[static_cast<std::size_t>(RandomIndex(random, rangeScratch.size()))];
}

HexPoint MapGenerator::ZombieGetNearestPointFromTo(HexPoint fromPoint, HexPoint ToPoint)
{
    if (!grid || !grid->Contains(ToPoint)) return fromPoint;
    std::vector<HexPoint> reachable;
    std::vector<HexPoint> path;
    // Runs up to six path searches, because an open cell beside the prey may still be cut off from
    // the group.
    for (HexPoint n : grid->Neighbours(ToPoint))
        if (IsCellAcessibleForZombie(n) && FindMutantPath(fromPoint, n, MutantPathKind::zombie, path))
            reachable.push_back(n);
    if (reachable.empty()) return fromPoint;
    // Only the points are passed on, so path lengths play no part in the choice. Shuffling keeps
    // the grid's neighbour order from deciding between equally near cells.
    Shuffle(random, reachable);
    return ReturnPointWithLessDistance(fromPoint, reachable);
}

HexPoint MapGenerator::GetEmptyToJumpNear(HexPoint characterPoint, HexPoint thisPoint) const
{
    if (!grid || !grid->Contains(thisPoint)) return thisPoint;
    auto freeCell = [this](int cell) { return !cells[static_cast<std::size_t>(cell)]->IsOcupied; };
    HexPoint best = thisPoint;
    // Only a cell farther from the jumper than the prey is accepted, so the leap lands beyond it.
    // With the prey 3 cells away in a straight line, the free cell behind it at 4 wins, while free
    // cells at 2 alone leave best on the prey, meaning no leap.
    for (HexPoint q : grid->PointsInRange(thisPoint, 1.0f, freeCell, StepCostOne))
        if (RealDistanceFromPoints(characterPoint, q) > RealDistanceFromPoints(characterPoint, best)) best = q;
    return best;
}

bool MapGenerator::HasAPossibleDeSpawnLocationForNightwalker(HexPoint thisPoint) const
{
    // A point without a location gives false, and a location that fails the test does not end the
    // search, since a later entry may share the point.
    for (const auto& location : listOfLocations)
        if (location->myPoint == thisPoint && !location->IsPlayerEncampment() && !location->IsNPCSurvivorEncampment() &&
            !location->IsFarm() && !location->wasFortifiedByPlayer)
            return true;
    return false;
}
