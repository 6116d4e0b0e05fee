// CharacterObject movement
//   MoveTo                       A* path (car cells and costs, or free cells at 1 a step)
//   MoveCharacter                the walk, per point:
//     StepIsPossible / stalled     can this step be paid; once a step cannot, none can
//     the step                     facing, cells, costs, sight, the hop, gathering stops,
//                                  footstep, automatic search
//     wait 0.23 s, then ArriveOn   ram, radiation, puke, fire, crate, farm, launch site
//   then one frame, panels, CheckAfterAction, canAction, CheckForAutoTurn
//   UpdateCharacterAfterMove     base, figure in camps, storing, raid marks
//   RemovePositionToGo, IsMoveLeftOrRight, direction codes, hop control points
//   MoveZombieGroup, JumpNearTheTargetCharacter and their waits
//   (CheckForAutoTurn lives with the automatic turn)
//
// The model changes at named points between waits; the hop tween only moves the figure.
// A walk that loses its group (a fire or radiation on arrival can kill it) ends at once,
// without the end-of-walk check or the automatic turn.

#include "groups/CharacterObject.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "interface/InterfaceSound.h"
#include "platform/Log.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "turn/EffectObject.h"
#include "turn/SuppliesScript.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <cmath>

namespace {

constexpr int kArmouredCarIdA = 7;
constexpr int kArmouredCarIdB = 8;
constexpr int kRadiationAreaDose = 4;
constexpr int kPukeZoneDose = 1;
constexpr int kLaunchSiteArrivalStage = 13;
constexpr int kLaunchSiteReachedStage = 14;
constexpr int kComponentsNotInstalled = 100;

// The step offsets of the direction codes 0-5.
constexpr HexPoint kDirectionOffsets[] = {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};

float DistanceEstimate(HexPoint p, HexPoint goal) { return static_cast<float>(HexDistance(p, goal)); }

void Play(GameManager* manager, InterfaceSound sound)
{
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(sound);
}

// Turning to face left mirrors the rig's root; its size stays.
void FaceLeft(CharacterObject::FigureNode& rig, bool left)
{
    const float size = std::fabs(rig.transform.scale.x);
    rig.transform.scale.x = left ? -size : size;
}

// The active crate standing on the point, if any (pooled crates keep their last point).
EffectObject* ActiveCrateAt(MapGenerator& generator, HexPoint point)
{
    for (auto& crate : generator.SuppliesList)
        if (crate->IsActive() && crate->myPoint == point) return crate.get();
    return nullptr;
}

}  // namespace

// --- Path request ---

int CharacterObject::MoveTo(HexPoint goal)
{
    // A running walk or attack keeps canAction false; a second walk would move the same
    // group twice, so the car is refused here too.
    if (!canAction || (!isInsideCar && actionPoints <= 0)) return 0;
    std::vector<HexPoint> path;
    if (!FindPathTo(goal, path)) return 0;
    generator.routines.Start(MoveCharacter(std::move(path)), this, "MoveCharacter");
    return 1;
}

bool CharacterObject::FindPathTo(HexPoint goal, std::vector<HexPoint>& path) const
{
    path.clear();
    if (!generator.grid) return false;
    if (isInsideCar) {
        auto accessible = [this](HexPoint p) { return generator.IsPointAccessibleForCar(p); };
        auto cost = [this](HexPoint from, HexPoint to) { return generator.GetMovementCostCar(from, to); };
        return generator.grid->FindPath(myPoint, goal, DistanceEstimate, accessible, cost, path);
    }
    auto accessible = [this](HexPoint p) { return generator.IsCellAccessible(p); };
    return generator.grid->FindPath(myPoint, goal, DistanceEstimate, accessible, MapGenerator::GetCostFromCellToCell,
                                    path);
}

// --- The walk ---

Routine CharacterObject::MoveCharacter(std::vector<HexPoint> path)
{
    canAction = false;
    if (path.empty()) {
        canAction = true;
        co_return;
    }
    const HexPoint goal = path.back();
    int stepCounter = 0;
    // Once a step cannot be paid, the rest of the path is passed over: a car that cannot
    // afford an off-road cell must not jump to a road cell further on.
    bool stalled = false;
    bool carClearedGoal = false;
    for (const HexPoint point : path) {
        if (!isCharacterGroupActive) co_return;
        if (!isInsideCar || !carClearedGoal) {
            currentPositionToGo = goal;
            hasPointToGo = true;
            if (generator.selectedCharacterGroup == this && manager) {
                if (const WalkableCell* goalCell = generator.CellAt(goal)) {
                    manager->hexPointToGo.transform.position = goalCell->position;
                    manager->hexPointToGo.visible = true;
                }
            }
        }

        CarObject* car = isInsideCar ? DrivenCar() : nullptr;
        if (stalled || stepCounter == 0 || !StepIsPossible(point, car)) {
            if (stepCounter != 0) stalled = true;
            ++stepCounter;
            continue;
        }
        // The way may have closed since the path was found: stop before the cell, keep the goal.
        const bool stillOpen = car ? generator.IsPointAccessibleForCar(point) : generator.IsCellAccessible(point);
        WalkableCell* nextCell = generator.CellAt(point);
        WalkableCell* leftCell = generator.CellAt(myPoint);
        if (!stillOpen || !nextCell) break;

        FaceLeft(SurvivorChar, IsMoveLeftOrRight(myPoint, point));
        const HexPoint cellJustLeft = myPoint;
        if (leftCell) {
            generator.ReleaseCellOf(*this, myPoint);
            if (leftCell->IsForest()) leftCell->SetForestTransparency(1.0f);
        }
        myPoint = point;
        if (point == goal || car) {
            RemovePositionToGo();
            carClearedGoal = car != nullptr;
        }
        nextCell->IsOcupied = true;
        SetSortingLayer(nextCell->myLayerOrder);

        if (car) {
            if (car->carID == kArmouredCarIdA || car->carID == kArmouredCarIdB) {
                for (auto& parked : generator.listOfUsableCars) {
                    if (parked.get() == car || parked->myPoint != point) continue;
                    parked->GetPushBack(GetDirectionOfTheMovementBetweenTwoPoins(cellJustLeft, point), *this);
                    break;
                }
            }
            car->MoveCarTo(point, GetNumberOfProfessionalPilots());
            RefreshActionPointsUI();
        } else {
            --actionPoints;
            if (generator.selectedCharacterGroup == this && manager) manager->RefreshActionPointsText(*this);
            RefreshActionPointsUI();
        }

        generator.SetLineOfSightForPlayerGroups();

        const Vec2 start = figure.position;
        const Vec2 target = FigurePositionOn(point);
        generator.tweens.MoveBezier(figure, start, GetSecondBezierPoint(start, target, kHopDivisionFactor),
                                    GetFirstBezierPoint(start, target, kHopDivisionFactor), target, kHopSeconds,
                                    false);
        if (nextCell->IsForest()) nextCell->SetForestTransparency(0.5f);
        UpdateCharacterAfterMove();

        isChoppingWood = false;
        characterActionCollectVisible.visible = false;
        StopSearchForLoot();
        if (!car) Play(manager, InterfaceSound::moveSounds);
        if (isAutoSearchLoot && !car && generator.IsCharacterInLocationButNotAnyEncampment(*this)) {
            SetSearchingForLoot();
            if (manager) manager->SetMessageSurvivorsSeatchForLoot();
        }

        co_await WaitSeconds{kStepWaitSeconds};
        if (!isCharacterGroupActive) co_return;
        ArriveOn(point, cellJustLeft);
        if (!isCharacterGroupActive) co_return;
        ++stepCounter;
    }

    co_await WaitFrames{1};
    if (!isCharacterGroupActive) co_return;
    if (generator.selectedCharacterGroup == this && manager) manager->ShowAndRefreshCharacterGroupInfo(*this);
    CheckAfterAction();
    canAction = true;
    if (!isCharacterGroupActive) co_return;
    CheckForAutoTurn();
}

CarObject* CharacterObject::DrivenCar() const
{
    if (currentIndexOfCarDriving < 0 || currentIndexOfCarDriving >= static_cast<int>(generator.listOfUsableCars.size()))
        return nullptr;
    return generator.listOfUsableCars[static_cast<std::size_t>(currentIndexOfCarDriving)].get();
}

bool CharacterObject::StepIsPossible(HexPoint point, const CarObject* car) const
{
    // The group's own points must not be used up, also in a car where they are not spent.
    if (actionPoints <= 0) return false;
    if (!isInsideCar) return true;
    if (!car) return false;   // in a car without a car to drive: nothing moves
    if (car->actionPoints < 1 || car->fuelRemaining <= 0) return false;
    return generator.IsRoadPoint(point) || car->actionPoints > 1;
}

void CharacterObject::ArriveOn(HexPoint point, HexPoint cellJustLeft)
{
    WalkableCell* cell = generator.CellAt(point);
    if (!cell) return;
    if (isInsideCar) {
        if (CharacterObject* mutant = generator.ReturnMutantGroupIn(point)) {
            mutant->AttackedByCar(GetDirectionOfTheMovementBetweenTwoPoins(cellJustLeft, point), *this);
            generator.SetLineOfSightForPlayerGroups();
        }
    }
    if (cell->HasRadiationArea) {
        GiveRadiationDamage(kRadiationAreaDose);
        CheckAfterAction();
        if (!isCharacterGroupActive) return;
    }
    if (generator.HasPukeZoneHere(point)) GiveRadiationDamage(kPukeZoneDose);
    if (cell->fireBurningTurns > 0) {
        SetPlayerHitByFire();
        if (!isCharacterGroupActive) return;
    }
    if (generator.HasAnySupply(point)) PickUpCrate(*cell);
    if (generator.HasFarmLocationReady(point)) {
        if (!InventoryIsFull()) {
            for (auto& location : generator.listOfLocations) {
                if (location->myPoint != point || !location->IsFarm()) continue;
                location->CatchFarmProduct(*this);
                break;
            }
            if (manager) manager->SetMessageFarmProducedFood();
        } else if (manager) {
            manager->SetMessageInventoryIsFull();
        }
    }
    if (manager && generator.IsInLocationLaunchSite(*this) && manager->currentStoryStage == kLaunchSiteArrivalStage &&
        manager->turnsUntilComponentsInstalled == kComponentsNotInstalled && !manager->hasReachedTheLaunchSiteFinal) {
        manager->hasReachedTheLaunchSiteFinal = true;
        manager->currentStoryStage = kLaunchSiteReachedStage;
        manager->RefreshObjectivesPanel();
    }
}

void CharacterObject::PickUpCrate(WalkableCell& cell)
{
    EffectObject* crate = ActiveCrateAt(generator, cell.myPoint);
    const int typeOfSupplies = crate ? crate->supplies->typeOfSupplies : cell.supplyType;
    Play(manager, InterfaceSound::itemFoundSound);
    if (typeOfSupplies != 0) GiveCrateSupplyMilitary();
    else GiveCrateSupplyCivilian();
    // Back to the pool: the next crate anywhere reuses it.
    if (crate) crate->SetActive(false);
    if (manager) {
        manager->SetNotificationSuppliesFound(cell.position, typeOfSupplies);
        manager->SetMessageSuppliesFound(typeOfSupplies);
    }
    cell.hasSupply = false;
}

// --- After a change of cell ---

void CharacterObject::UpdateCharacterAfterMove()
{
    const bool overSite = generator.HasAnyLocation(myPoint) || generator.HasAnyCarPlace(myPoint);
    characterBase.transform.color = {1.0f, 1.0f, 1.0f, overSite ? kBaseAlphaOverSite : 1.0f};
    const bool inCamp = generator.IsInLocationPlayerEncampment(*this);
    if (!inCamp && (!generator.IsCharacterInLocationButNotPlayerEncampment(*this) || generator.HasFarmLocation(myPoint))) {
        if (!isInsideCar) {
            characterBase.visible = true;
            SurvivorChar.active = true;
        }
        return;
    }
    if (!inCamp && !generator.IsInLocationLaunchSite(*this)) return;   // other sites: the figure stays as it was
    RemovePositionToGo();
    if (manager && manager->hasAutoStoreResources) manager->StoreCharacterGroupResourcesOnStorage(*this);
    SurvivorChar.active = false;
    characterBase.visible = false;
    if (Location* location = generator.GetLocationWithThePoint(myPoint)) location->CheckIfItWasRaided();
}

void CharacterObject::RemovePositionToGo()
{
    hasPointToGo = false;
    // The marker shows the selected group's goal only: another group's arrival leaves it.
    if (manager && generator.selectedCharacterGroup == this) manager->hexPointToGo.visible = false;
}

// --- Geometry ---

bool CharacterObject::IsMoveLeftOrRight(HexPoint from, HexPoint to) const
{
    return generator.PositionOf(from).x >= generator.PositionOf(to).x;
}

int CharacterObject::GetDirectionOfTheMovementBetweenTwoPoins(HexPoint from, HexPoint to)
{
    const HexPoint offset{to.X - from.X, to.Y - from.Y};
    for (int code = 0; code < 6; ++code)
        if (kDirectionOffsets[code] == offset) return code;
    return 0;
}

Vec2 CharacterObject::GetFirstBezierPoint(Vec2 vector1, Vec2 vector2, int divisionFactor)
{
    if (divisionFactor <= 0) return vector2;
    return {vector2.x, vector2.y + Distance(vector1, vector2) / static_cast<float>(divisionFactor)};
}

Vec2 CharacterObject::GetSecondBezierPoint(Vec2 vector1, Vec2 vector2, int divisionFactor)
{
    if (divisionFactor <= 0) return vector1;
    return {vector1.x, vector1.y + Distance(vector1, vector2) / static_cast<float>(divisionFactor)};
}

Vec2 CharacterObject::FigurePositionOn(HexPoint point) const
{
    const WalkableCell* cell = generator.CellAt(point);
    const Vec2 base = cell ? cell->position : generator.PositionOf(point);
    return base + generator.characterVecCompensator;
}

// --- Mutant moves ---

void CharacterObject::MoveZombieGroup(HexPoint target)
{
    generator.routines.Start(SetMoveZombieGroup(target), this, "SetMoveZombieGroup");
}

void CharacterObject::JumpNearTheTargetCharacter(HexPoint target)
{
    generator.routines.Start(JumpNearTargetPoint(target), this, "JumpNearTargetPoint");
}

bool CharacterObject::IsFacingLeft() const { return SurvivorChar.transform.scale.x < 0.0f; }

bool CharacterObject::HasZombieHopEnded() const { return !generator.tweens.IsTweening(figure); }

bool CharacterObject::HasZombieJumpEnded() const { return !generator.tweens.IsTweening(figure); }
