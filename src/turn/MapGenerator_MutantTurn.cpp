// Mutant turn
//   DoNPCTurn                 starts "CheckForNPCActions" and returns
//   CheckForNPCActions        the groups collected in its first frame, then per group:
//     canAction cleared, Mutant_SetBehaviour awaited (one frame each)
//   Mutant_SetBehaviour       ChooseMutantAction, ApplyMutantAction, one frame
//   ChooseMutantAction        by behaviour: nightwalker's day rule (patrol), adjacent ->
//                             close table, nothing seen -> noise or the behaviour's step,
//                             seen -> seen table (the brute throws on 1 in 2)
//   IsSurvivorGroupNextToThisZombieGroup, IsSurvivorGroupNextToThisPointGroup,
//   HasSurvivorInThisPoint, IsPlayerInLineOfSightOfZombie
//   PointIsNeighbour, HasMutantCharacterNextTo
//   SetGiveRadiationFromExplosionToNearbyPlayer   a fat mutant's death burst

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"
#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "world/WalkableCell.h"

#include <array>
#include <cstdint>

namespace {

using Action = MapGenerator::MutantAction;
using Behavior = CharacterObject::GroupBehavior;

// Radiation the neighbours of a bursting fat mutant take.
constexpr int kFatBurstRadiation = 5;
// A brute that sees a survivor group throws a rock on a roll of 0 in 0 to 1.
constexpr int kBruteRockOneIn = 2;

// The table rows: the mutant kinds that act in the turn.
enum class KindRow : int { common, fat, screamer, nightwalker, soldier, brute };
constexpr int kKindRows = 6;

// Close action against an adjacent survivor group, by kind and behaviour column; none
// goes on to the sight test.
constexpr std::array<std::array<Action, 3>, kKindRows> kCloseActions{{
//    patrol               explorer             migration
    {{Action::claw,        Action::claw,        Action::claw}},          // common horde
    {{Action::bile,        Action::bile,        Action::bile}},          // fat mutant
    {{Action::flee,        Action::flee,        Action::flee}},          // screamer
    {{Action::claw,        Action::none,        Action::none}},          // nightwalker
    {{Action::closeShot,   Action::none,        Action::none}},          // mutant soldier
    {{Action::bruteStrike, Action::bruteStrike, Action::bruteStrike}},   // super-mutant brute
}};

// Action against a seen survivor group, by kind: patrol, and explorer or migration. The
// brute's rock becomes a chase when its roll fails.
constexpr std::array<std::array<Action, 2>, kKindRows> kSeenActions{{
//    patrol               explorer / migration
    {{Action::chase,       Action::chase}},       // common horde
    {{Action::chase,       Action::chase}},       // fat mutant
    {{Action::scream,      Action::scream}},      // screamer
    {{Action::chase,       Action::chase}},       // nightwalker (a jump when possible)
    {{Action::shotAtRange, Action::chase}},       // mutant soldier
    {{Action::rockThrow,   Action::rockThrow}},   // super-mutant brute
}};

int KindRowOf(const CharacterObject& group)
{
    if (group.IsMutantCommon()) return static_cast<int>(KindRow::common);
    if (group.IsMutantFat()) return static_cast<int>(KindRow::fat);
    if (group.IsMutantScreamer()) return static_cast<int>(KindRow::screamer);
    if (group.IsMutantNightwalker()) return static_cast<int>(KindRow::nightwalker);
    if (group.IsMutantSoldier()) return static_cast<int>(KindRow::soldier);
    if (group.IsMutantSuperBrute()) return static_cast<int>(KindRow::brute);
    return -1;
}

// The behaviour column of the close table; -1 for the behaviours that do nothing.
int BehaviourColumnOf(Behavior behaviour)
{
    switch (behaviour) {
    case Behavior::patrol: return 0;
    case Behavior::explorer: return 1;
    case Behavior::migration: return 2;
    default: return -1;
    }
}

bool IsSurvivorSide(const CharacterObject& group)
{
    return group.typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor ||
           group.typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::npcSurvivor;
}

}  // namespace

void MapGenerator::DoNPCTurn()
{
    routines.Start(CheckForNPCActions(), this, "CheckForNPCActions");
}

Routine MapGenerator::CheckForNPCActions()
{
    // The list is fixed now: groups spawned later in the turn act from the next one on.
    struct Collected {
        CharacterObject* group;
        std::uint32_t life;
    };
    std::vector<Collected> collected;
    for (const auto& group : listOfCharacterGroups)
        if (group->isCharacterGroupActive && group->IsMutantGroup() && !group->listOfCharacters.empty())
            collected.push_back({group.get(), group->lifeGeneration});

    for (const Collected& entry : collected) {
        CharacterObject& group = *entry.group;
        // Counter-strikes and fire kill hordes mid-turn, and the pool may hand the object
        // out again: such a group has no turn left.
        if (!group.isCharacterGroupActive || group.lifeGeneration != entry.life || group.listOfCharacters.empty())
            continue;
        group.canAction = false;
        Routine decision = Mutant_SetBehaviour(&group);
        co_await decision;
    }
}

Routine MapGenerator::Mutant_SetBehaviour(CharacterObject* thisCharacterNPC)
{
    const MutantChoice choice = ChooseMutantAction(*thisCharacterNPC);
    ApplyMutantAction(*thisCharacterNPC, choice);
    co_await WaitFrames{1};
}

MapGenerator::MutantChoice MapGenerator::ChooseMutantAction(const CharacterObject& thisCharacterNPC)
{
    const int column = BehaviourColumnOf(thisCharacterNPC.CharacterGroupBehavior);
    if (column < 0) return {};
    const int kind = KindRowOf(thisCharacterNPC);
    const auto kindIndex = static_cast<std::size_t>(kind);

    if (thisCharacterNPC.CharacterGroupBehavior == Behavior::patrol && thisCharacterNPC.IsMutantNightwalker()) {
        const bool night = manager && manager->IsNightTime();
        if (!night && turnsDurationFogOfAsh < 1) return {Action::stepBackToPatrolCentre, nullptr};
    }

    CharacterObject* survivor = nullptr;
    if (IsSurvivorGroupNextToThisZombieGroup(thisCharacterNPC, survivor) && kind >= 0) {
        const Action close = kCloseActions[kindIndex][static_cast<std::size_t>(column)];
        if (close != Action::none) return {close, survivor};
    }

    if (!IsPlayerInLineOfSightOfZombie(thisCharacterNPC, survivor)) {
        if (thisCharacterNPC.hasHeardSound) return {Action::walkToNoise, nullptr};
        switch (thisCharacterNPC.CharacterGroupBehavior) {
        case Behavior::patrol: return {Action::patrolStep, nullptr};
        case Behavior::explorer: return {Action::explorerStep, nullptr};
        default: return {Action::migrationStep, nullptr};
        }
    }

    if (kind < 0) return {};
    Action seen = kSeenActions[kindIndex][column == 0 ? 0 : 1];
    if (seen == Action::rockThrow && random.Range(0, kBruteRockOneIn) != 0) seen = Action::chase;
    return {seen, survivor};
}

void MapGenerator::ApplyMutantAction(CharacterObject& thisCharacterNPC, const MutantChoice& choice)
{
    CharacterObject* s = choice.target;
    switch (choice.action) {
    case Action::none: return;
    case Action::stepBackToPatrolCentre: MoveMutantBackToPatrolMainPoint(thisCharacterNPC); return;
    case Action::walkToNoise: MoveZombieToHeardNoise(thisCharacterNPC); return;
    case Action::patrolStep: MoveZombieToLocationPatrol(thisCharacterNPC); return;
    case Action::explorerStep: MoveZombieExplorer(thisCharacterNPC); return;
    case Action::migrationStep: MoveZombieMigrationFunction(thisCharacterNPC); return;
    default: break;
    }
    if (!s) return;
    switch (choice.action) {
    case Action::claw: thisCharacterNPC.ZombieAttackCharacterSurvivorGroup(*s); break;
    case Action::bile: thisCharacterNPC.MutantFatAttackCharacterSurvivorGroup(*s); break;
    case Action::flee: MovieMutantAwayFromPlayer(thisCharacterNPC, *s); break;
    case Action::closeShot: thisCharacterNPC.MutantSoldierShootNear(*s); break;
    case Action::bruteStrike: thisCharacterNPC.SuperMutantAttackCharacterSurvivorGroup(*s); break;
    case Action::chase: MoveZombieChaseSurvivor(thisCharacterNPC, *s); break;
    case Action::scream: thisCharacterNPC.MutantScreamAbility(*s); break;
    case Action::shotAtRange: thisCharacterNPC.MutantSoldierShootAtRange(*s); break;
    case Action::rockThrow: thisCharacterNPC.SuperMutantAttackCharacterSurvivorGroupWithRock(*s); break;
    default: break;
    }
}

bool MapGenerator::IsSurvivorGroupNextToThisZombieGroup(const CharacterObject& thisCharacterNPC,
                                                        CharacterObject*& survivorInThePoint) const
{
    return IsSurvivorGroupNextToThisPointGroup(thisCharacterNPC.myPoint, survivorInThePoint);
}

bool MapGenerator::IsSurvivorGroupNextToThisPointGroup(HexPoint pointToLookFor, CharacterObject*& survivorInThePoint) const
{
    survivorInThePoint = nullptr;
    if (!grid || !grid->Contains(pointToLookFor)) return false;
    for (HexPoint n : grid->Neighbours(pointToLookFor))
        if (HasSurvivorInThisPoint(n, survivorInThePoint)) return true;
    return false;
}

bool MapGenerator::HasSurvivorInThisPoint(HexPoint thisPoint, CharacterObject*& survivorInThePoint) const
{
    for (const auto& group : listOfCharacterGroups)
        if (group->myPoint == thisPoint && group->isCharacterGroupActive && IsSurvivorSide(*group)) {
            survivorInThePoint = group.get();
            return true;
        }
    survivorInThePoint = nullptr;
    return false;
}

bool MapGenerator::IsPlayerInLineOfSightOfZombie(const CharacterObject& thisCharacter,
                                                 CharacterObject*& survivorInZombieSight) const
{
    // The points within the radius come in the grid's range order (by distance, then cell
    // number), and on one point the first group of the list counts. Walking the groups and
    // keeping the earliest in that order finds the same group without a test per cell.
    survivorInZombieSight = nullptr;
    const WalkableCell* from = CellAt(thisCharacter.myPoint);
    if (!from) return false;
    const int radius = thisCharacter.IsMutantNightwalker() ? kNightwalkerSightRadius : kMutantSightRadius;
    int bestDistance = radius + 1;
    int bestCell = 0;
    for (const auto& group : listOfCharacterGroups) {
        if (!group->isCharacterGroupActive || !IsSurvivorSide(*group)) continue;
        const int distance = HexDistance(thisCharacter.myPoint, group->myPoint);
        if (distance > bestDistance) continue;
        const WalkableCell* to = CellAt(group->myPoint);
        if (!to) continue;
        // On one cell the earlier group of the list is the one found.
        if (distance == bestDistance && to->numberInGrid >= bestCell) continue;
        if (!CheckIfCellCanBeTargetUsingRaycast(*from, *to)) continue;
        bestDistance = distance;
        bestCell = to->numberInGrid;
        survivorInZombieSight = group.get();
    }
    return survivorInZombieSight != nullptr;
}

bool MapGenerator::PointIsNeighbour(const CharacterObject& thisCharacter, HexPoint thisPoint) const
{
    for (HexPoint direction : kHexDirections)
        if (thisCharacter.myPoint + direction == thisPoint) return true;
    return false;
}

bool MapGenerator::HasMutantCharacterNextTo(const CharacterObject& thisCharacter, HexPoint thisPoint) const
{
    return PointIsNeighbour(thisCharacter, thisPoint) && HasMutantCharacter(thisPoint);
}

void MapGenerator::SetGiveRadiationFromExplosionToNearbyPlayer(HexPoint thisPoint)
{
    if (!grid) return;
    for (HexPoint n : grid->Neighbours(thisPoint)) {
        if (!HasPlayerCharacterIn(n)) continue;
        if (CharacterObject* group = ReturnCharacterGroupIn(n)) group->GiveRadiationDamage(kFatBurstRadiation);
    }
}
