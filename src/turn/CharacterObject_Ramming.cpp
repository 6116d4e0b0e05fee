// CharacterObject ramming and push-back
//   AttackedByCar -> GetsAttackedByCar      a driven car enters this mutant group's cell
//   GetPushBack   -> GetPushBackByForce     a propulsor blow throws it one cell on
//   GetRandomPointPushedByCarToZombie       the landing cell (world/PushTable.h rows)
//
// The group's new point is set before its figure moves, so whatever acts meanwhile (the
// dispatcher, a second push) already sees it on the new cell.

#include "groups/CharacterObject.h"

#include "camp/CarObject.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/UiNode.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/PushTable.h"
#include "world/WalkableCell.h"


namespace {

constexpr int kRamHitEffect = 2;
constexpr float kRamHitRaise = 60.0f;
constexpr int kRamDamagePerCarPoint = 10;
constexpr int kInfoPanelCarSection = 2;   // child of CharactersGroupInfoPanel

// Puts the group on `landing` at once (the cell occupied, the group sorted on it) and starts
// its figure's slide there from `from`, kPushSecondsPerStep a cell.
void StartPushSlide(CharacterObject& group, HexPoint from, HexPoint landing)
{
    MapGenerator& generator = group.generator;
    group.myPoint = landing;
    if (WalkableCell* cell = generator.CellAt(landing)) {
        cell->IsOcupied = true;
        group.SetSortingLayer(cell->myLayerOrder);
    }
    const int steps = MapGenerator::RealDistanceFromPoints(landing, from);
    generator.tweens.Move(group.figure, group.FigurePositionOn(landing),
                          static_cast<float>(steps) * CharacterObject::kPushSecondsPerStep);
}

}  // namespace

void CharacterObject::AttackedByCar(int directionComming, CharacterObject& characterAttacking)
{
    StartRoutine(GetsAttackedByCar(directionComming, &characterAttacking), "GetsAttackedByCar");
}

void CharacterObject::GetPushBack(int directionComing, CharacterObject&)
{
    StartRoutine(GetPushBackByForce(directionComing), "GetPushBackByForce");
}

HexPoint CharacterObject::GetRandomPointPushedByCarToZombie(HexPoint fromPoint, int direction)
{
    std::vector<HexPoint> qualifying;
    if (PushTable::HasRow(direction)) {
        for (HexPoint offset : PushTable::kRows[static_cast<std::size_t>(direction)].candidates) {
            const HexPoint candidate = fromPoint + offset;
            const WalkableCell* cell = generator.CellAt(candidate);
            if (cell && cell->IsWalkable && !generator.HasMutantCharacter(candidate)) qualifying.push_back(candidate);
        }
    }
    if (!qualifying.empty()) return qualifying[static_cast<std::size_t>(RandomIndex(generator.random, qualifying.size()))];
    // The fallback is taken untried, but never off the map.
    const HexPoint fallback = fromPoint + PushTable::Fallback(direction);
    return generator.CellAt(fallback) ? fallback : fromPoint;
}

Routine CharacterObject::GetsAttackedByCar(int directionComming, CharacterObject* characterAttacking)
{
    const std::uint32_t life = lifeGeneration;
    if (manager) manager->PlayGameSound(GameSound::carHitZombiesSound);
    RemovePositionToGo();
    const int ramDamage = ZombieGroupTakesDamageByCar(*characterAttacking);

    if (CarObject* car = characterAttacking->DrivenCar()) {
        if (ramDamage >= kRamDamagePerCarPoint) car->GetHit(ramDamage / kRamDamagePerCarPoint);
        if (car->condition <= 0) {
            characterAttacking->SetDrivingThisCar(-1, false);
            if (manager) {
                if (manager->CarPanel) manager->CarPanel->SetActive(false);
                if (manager->CharactersGroupInfoPanel)
                    if (UiNode* carSection = manager->CharactersGroupInfoPanel->Child(kInfoPanelCarSection))
                        carSection->SetActive(false);
                manager->ShowAndRefreshCharacterGroupInfo(*characterAttacking);
                manager->SetMessageCarTurnedWreck();
                manager->SetNotificationCarTurnedWreck(*characterAttacking);
            }
        }
    }
    ShowEffectOn(myPoint, kRamHitEffect, kRamHitRaise);

    if (!listOfCharacters.empty()) {
        // The old cell stays occupied: the car stands on it now.
        const HexPoint from = myPoint;
        StartPushSlide(*this, from, GetRandomPointPushedByCarToZombie(from, directionComming));
        auto landed = [this] { return !generator.tweens.IsTweening(figure); };
        co_await WaitUntil{landed};
        if (!IsCurrentLife(life)) co_return;
    }

    RefreshActionPointsUI();
    CheckAfterAction();
    // The number shows the whole ram, even past the horde's last health.
    if (ramDamage > 0) SetHitNumber(ramDamage);
    if (generator.currentSelectedCell) generator.currentSelectedCell->OnMouseEnterRefresh();
}

Routine CharacterObject::GetPushBackByForce(int directionComing)
{
    const std::uint32_t life = lifeGeneration;
    if (!listOfCharacters.empty()) {
        const HexPoint from = myPoint;
        const HexPoint landing = GetRandomPointPushedByCarToZombie(from, directionComing);
        if (landing != from) generator.ReleaseCellOf(*this, from);
        StartPushSlide(*this, from, landing);
        auto landed = [this] { return !generator.tweens.IsTweening(figure); };
        co_await WaitUntil{landed};
        if (!IsCurrentLife(life)) co_return;
    }
    RefreshActionPointsUI();
    CheckAfterAction();
}
