// CharacterObject mutant steps and jumps
//   SetMoveZombieGroup    first frame: facing, cells, heard noise, sorting, the 0.22 s arc
//                         landed: a nightwalker by day leaves on a site; fire; mine
//   JumpNearTargetPoint   first frame: goal and noise cleared, prey beside the landing,
//                         take-off pose and sound, facing, cells, the 0.5 s arc
//                         next frame: the strike (the camp's walls, or the prey)
//                         landed: the prey checked again, landing pose, fire, mine
//   FaceMutantFigure, MoveMutantOnto
//
// Started by MoveZombieGroup and JumpNearTheTargetCharacter. The cells change in the
// frame the decision starts the move; the arcs only move the figure. Every wait is
// followed by a check that the group is still this life in play: fire, a mine or the
// camp's walls can kill it on the way.

#include "groups/CharacterObject.h"

#include "camp/Location.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "turn/EffectObject.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <cmath>

namespace {

constexpr int kClawHitEffect = 1;

void Mirror(CharacterObject::FigureNode& rig, bool left)
{
    const float size = std::fabs(rig.transform.scale.x);
    rig.transform.scale.x = left ? -size : size;
}

bool IsSurvivorSide(const CharacterObject& group)
{
    return group.typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor ||
           group.typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::npcSurvivor;
}

bool IsNight(const GameManager* manager) { return manager && manager->IsNightTime(); }

}  // namespace

void CharacterObject::FaceMutantFigure(bool left)
{
    if (IsMutantCommon()) Mirror(CommonMutantChar, left);
    else if (IsMutantFat()) Mirror(MutantFatChar, left);
    else if (IsMutantScreamer()) Mirror(MutantScreamerChar, left);
    else if (IsMutantNightwalker()) Mirror(MutantOfNightChar, left);
    else if (IsMutantSoldier()) Mirror(MutantSoldierChar, left);
    else if (IsMutantSuperBrute()) Mirror(SuperMutantChar, left);
}

void CharacterObject::MoveMutantOnto(HexPoint point)
{
    const HexPoint oldPoint = myPoint;
    myPoint = point;
    // Another group may share the old cell (a spawn, a loaded game): it keeps it occupied.
    generator.ReleaseCellOf(*this, oldPoint);
    if (WalkableCell* newCell = generator.CellAt(point)) {
        newCell->IsOcupied = true;
        SetSortingLayer(newCell->myLayerOrder);
    }
}

Routine CharacterObject::SetMoveZombieGroup(HexPoint thisPoint)
{
    const std::uint32_t life = lifeGeneration;
    FaceMutantFigure(IsMoveLeftOrRight(myPoint, thisPoint));
    MoveMutantOnto(thisPoint);
    if (myPoint == currentPositionToGo || myPoint == pointWithSound) hasHeardSound = false;

    const Vec2 start = figure.position;
    const Vec2 target = FigurePositionOn(thisPoint);
    generator.tweens.CancelAll(figure);   // a leap still in the air lands where this hop starts
    generator.tweens.MoveBezier(figure, start, GetSecondBezierPoint(start, target, kHopDivisionFactor),
                                GetFirstBezierPoint(start, target, kHopDivisionFactor), target, kHopSeconds, false);
    auto landed = [this] { return HasZombieHopEnded(); };
    co_await WaitUntil{landed};
    // Gone, or a newer move of this group took over: its own routine runs the cell's tests.
    if (!isCharacterGroupActive || lifeGeneration != life || myPoint != thisPoint) co_return;

    // The day test of the hop ignores the fog of ash.
    if (IsMutantNightwalker() && !IsNight(manager) && generator.HasAPossibleDeSpawnLocationForNightwalker(myPoint)) {
        DeSpawnCharacter();
        co_return;
    }
    const WalkableCell* cell = generator.CellAt(myPoint);
    if (!cell) co_return;
    if (cell->fireBurningTurns > 0) SetHitByFire();
    // A horde the fire killed sets off no mine.
    if (!isCharacterGroupActive || lifeGeneration != life) co_return;
    if (cell->hasProxiMine) SetHitByProxMine();
}

Routine CharacterObject::JumpNearTargetPoint(HexPoint attackPoint)
{
    const std::uint32_t life = lifeGeneration;
    hasPointToGo = false;
    if (manager) manager->hexPointToGo.visible = false;
    hasHeardSound = false;

    CharacterObject* prey = nullptr;
    generator.IsSurvivorGroupNextToThisPointGroup(attackPoint, prey);
    const std::uint32_t preyLife = prey ? prey->lifeGeneration : 0;
    generator.routines.Start(MutantJumpAnimation(prey != nullptr), this, "MutantJumpAnimation");
    if (prey && manager) manager->PlayGameSound(GameSound::jumpSound);

    FaceMutantFigure(IsMoveLeftOrRight(myPoint, attackPoint));
    MoveMutantOnto(attackPoint);
    const Vec2 start = figure.position;
    const Vec2 target = FigurePositionOn(attackPoint);
    generator.tweens.CancelAll(figure);
    generator.tweens.MoveBezier(figure, start, GetSecondBezierPoint(start, target, kJumpDivisionFactor),
                                GetFirstBezierPoint(start, target, kJumpDivisionFactor), target, kJumpSeconds, false);
    co_await WaitFrames{1};
    if (!isCharacterGroupActive || lifeGeneration != life) co_return;

    const bool preyInPlay = prey && prey->lifeGeneration == preyLife && prey->isCharacterGroupActive;
    if (preyInPlay) {
        int struckBack = 0;
        Location* camp =
            generator.IsInLocationPlayerEncampment(*prey) ? generator.GetLocationWithThePoint(prey->myPoint) : nullptr;
        if (camp && prey->IsControllable && IsSurvivorSide(*prey) && camp->currentDefensePoints > 0) {
            SetZombieAttackDefenses(*camp);
            struckBack = ZombieGroupTakeDamageFromDefences(*camp, *prey);
        } else {
            SetZombieAttackSurvivor(*prey);
        }
        EffectObject& hit = generator.ReturnOrCreateEffect(prey->myPoint, kClawHitEffect);
        hit.transform.position.y += EffectRaise::kHit;
        hit.SetActive(true);
        prey->RefreshActionPointsUI();
        prey->CheckAfterAction();
        RefreshActionPointsUI();
        if (struckBack > 0) SetHitNumber(struckBack);
        // The walls' strike back may have killed the nightwalker in the air.
        CheckAfterAction();
        if (!isCharacterGroupActive || lifeGeneration != life) co_return;
    }

    auto landed = [this] { return HasZombieJumpEnded(); };
    co_await WaitUntil{landed};
    if (!isCharacterGroupActive || lifeGeneration != life || myPoint != attackPoint) co_return;
    if (prey && prey->lifeGeneration == preyLife) prey->CheckAfterAction();
    generator.routines.Start(MutantLandAnimation(), this, "MutantLandAnimation");

    const WalkableCell* cell = generator.CellAt(myPoint);
    if (!cell) co_return;
    if (cell->fireBurningTurns > 0) SetHitByFire();
    if (!isCharacterGroupActive || lifeGeneration != life) co_return;
    if (cell->hasProxiMine) SetHitByProxMine();
}
