// Hex dispatcher
//   DoPlayerActions(point), first matching step wins:
//     1 split/join mode          a marked hex opens the panel; nothing else in this mode
//     2 car-push mode, marked    leave the modes, PushCarTo
//     3 throw mode, marked       AttackPointWithThrowable, leave the modes
//     4 place mode, marked       mine / booby trap / jerry can, leave the modes
//     5 drive-by mode, marked    leave the modes; shoot a visible mutant group from the car
//     6 a player group's hex     select it (a second click cancels its standing goal)
//     7 a free hex               MoveTo (on foot a free cell, in a car a car cell)
//     8 a visible mutant group   melee at 1, ranged within reach, else a refusal
//     9 no action points left    "notEnoughAP"
//   PushCarTo                    the one action the dispatcher charges (1 point)
//   the mode markers             pooled effect 0 per marked hex, listed in possiblePointsToUse
//   selection helpers
//
// Action points: only the push is paid here; moves pay per step and attacks in their own
// sequences, selecting and placing cost nothing.

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "groups/CharacterObject.h"
#include "interface/InterfaceSound.h"
#include "platform/Log.h"
#include "startup/GameManager.h"
#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

#include <algorithm>

namespace {

using Side = CharacterObject::TypeOfCharacterObject;

constexpr int kPlaceProximityMine = 0;
constexpr int kPlaceBobbyTrap = 1;
constexpr int kPlaceJerryCanFire = 2;
constexpr int kMarkerSpriteNear = 0;
constexpr int kMarkerSpriteAimed = 1;

void Play(GameManager& manager, InterfaceSound sound)
{
    if (manager.playInterfaceSound) manager.playInterfaceSound(sound);
}

}  // namespace

// --- The click ---

void MapGenerator::DoPlayerActions(HexPoint thisPoint)
{
    if (!manager) return;
    GameManager& gm = *manager;
    const bool tappable =
        std::find(possiblePointsToUse.begin(), possiblePointsToUse.end(), thisPoint) != possiblePointsToUse.end();
    CharacterObject* group = selectedCharacterGroup;
    const bool playerSelected = HasSelectedPlayerCharacterGroup();
    const WalkableCell* cell = CellAt(thisPoint);
    const bool inSight = cell && cell->IsInSight();

    // 1-5: the targeting modes act only on the hexes they marked.
    if (gm.isSplitJoinEnable) {
        if (tappable) gm.OpenSplitJoinGroupPanel(thisPoint);
        return;
    }
    if (gm.isPushingCarMode && tappable) {
        gm.DisableAnyExtraMode();
        if (group) PushCarTo(*group, thisPoint);
        return;
    }
    if (gm.isThrowableItem && tappable && playerSelected) {
        LogInfo("Launch grenade!");
        group->AttackPointWithThrowable(thisPoint);
        gm.DisableAnyExtraMode();
        return;
    }
    if (gm.isPlaceItems && tappable && playerSelected) {
        LogInfo("Place item!");
        switch (gm.currentPlaceSelected) {
        case kPlaceJerryCanFire: group->SetJerryCanFireHere(thisPoint); break;
        case kPlaceBobbyTrap: group->SetBobbyTrapHere(thisPoint); break;
        case kPlaceProximityMine: group->SetProximityMineHere(thisPoint); break;
        default: break;
        }
        gm.DisableAnyExtraMode();
        return;
    }
    if (gm.isDriveByShooting && tappable && playerSelected) {
        LogInfo("Drive-by Shooting!");
        gm.DisableAnyExtraMode();
        if (!HasMutantCharacter(thisPoint) || !inSight) return;
        if (group->actionPoints > 0 && group->canAction && group->isInsideCar) {
            if (group->HasAtLeast1FireArmCharacterEnable() && group->HasAtLeastOneAmmo()) {
                group->DriveByShootingAtZombie(thisPoint);
            } else if (group->HasAtLeast1FireArmCharacterEnable()) {
                gm.SetMessageNotEnoughAmmo();
                Play(gm, InterfaceSound::outOfAmmoSound);
            } else {
                gm.SetMessageNoCharsWithFirearms();
            }
            return;
        }
        if (group->actionPoints <= 0) gm.SetMessageNotEnoughActionPoints();
        return;
    }

    // 6: selection.
    CharacterObject* clickedPlayer = nullptr;
    if (HasPlayerCharacterIn(thisPoint, clickedPlayer) && !gm.IsNotSetToExtraAction()) {
        const bool wasSelected = clickedPlayer == selectedCharacterGroup;
        DeselectPreviousSelectedCharacter();
        selectedCharacterGroup = clickedPlayer;
        clickedPlayer->SelectCharacterGroup();
        if (wasSelected) clickedPlayer->RemovePositionToGo();
        return;
    }

    // 7: a move.
    // A car may so be driven onto a mutant group's hex, which rams it.
    if (group && !gm.IsNotSetToExtraAction() && group->IsPlayerGroup() && group->canAction &&
        (IsCellAccessible(thisPoint) || (group->isInsideCar && IsPointAccessibleForCar(thisPoint)))) {
        group->MoveTo(thisPoint);
        return;
    }

    // 8: an attack on a visible mutant group, whatever mode is on.
    if (HasMutantCharacter(thisPoint) && playerSelected && inSight) {
        if (group->actionPoints > 0 && group->canAction && !group->isInsideCar) {
            const int d = RealDistanceFromPoints(group->myPoint, thisPoint);
            if (d <= 1) {
                gm.DisableAnyExtraMode();
                group->AttackNearCharacterGroupZombie(thisPoint);
            } else if (d > group->GetMaxWeaponRangeInTheGroup()) {
                gm.SetMessageOutOfRange();
                Play(gm, InterfaceSound::soundInventoryFull);
            } else if (group->HasAtLeast1FireArmCharacterEnable() && group->HasAtLeastOneAmmo()) {
                gm.DisableAnyExtraMode();
                group->AttackRangedCharacterGroupZombie(thisPoint);
            } else if (group->HasAtLeast1FireArmCharacterEnable()) {
                gm.SetMessageNotEnoughAmmo();
                Play(gm, InterfaceSound::outOfAmmoSound);
            } else {
                gm.SetMessageNoCharsWithFirearms();
                Play(gm, InterfaceSound::soundInventoryFull);
            }
            return;
        }
        // 9
        if (group->actionPoints <= 0) gm.SetMessageNotEnoughActionPoints();
    }
}

void MapGenerator::PushCarTo(CharacterObject& thisCharacter, HexPoint moveCarTo)
{
    // Without a selected player group, or without a car on the group's hex, nothing
    // happens and nothing is paid.
    if (!HasSelectedPlayerCharacterGroup()) return;
    CarObject* car = GetCarPlaceWithThePoint(thisCharacter.myPoint);
    if (!car) return;
    // The mode was entered with a point to spend, but the group may have spent it since
    // (or another group be selected now): no push on credit.
    if (thisCharacter.actionPoints < 1) {
        if (manager) manager->SetMessageNotEnoughActionPoints();
        return;
    }
    car->MoveCarToByPush(moveCarTo);
    --thisCharacter.actionPoints;
    thisCharacter.RefreshActionPointsUI();
    if (manager && selectedCharacterGroup == &thisCharacter) manager->ShowAndRefreshCharacterGroupInfo(thisCharacter);
    thisCharacter.CheckForAutoTurn();
}

// --- Mode markers ---

void MapGenerator::MarkPossiblePoint(HexPoint point, int spriteIndex, Color color)
{
    const WalkableCell* cell = CellAt(point);
    if (!cell) return;
    EffectObject& marker = ReturnOrCreateEffect(point, static_cast<int>(EffectKind::possibleCellsForAction));
    marker.picture.sprite = SpriteOf(possiblePointsSprites, spriteIndex);
    marker.picture.transform.color = color;
    marker.transform.position.y += kMarkRaise;
    marker.picture.order = cell->myLayerOrder + kMarkOverRow;
    marker.SetActive(true);
    possiblePointsToUse.push_back(point);
}

void MapGenerator::SetPossibleSplitJoinHexLocations()
{
    if (!HasSelectedPlayerCharacterGroup() || !grid) return;
    for (HexPoint p : grid->Neighbours(selectedCharacterGroup->myPoint)) {
        // A player group there may be joined; mutants and others block the hex.
        if (HasCharacterOtherThanPlayerIn(p)) continue;
        MarkPossiblePoint(p, kMarkerSpriteNear, kSplitJoinMarkColor);
    }
}

void MapGenerator::SetPossibleCarPushPoints()
{
    if (!HasSelectedPlayerCharacterGroup() || !grid) return;
    for (HexPoint p : grid->Neighbours(selectedCharacterGroup->myPoint)) {
        if (HasMutantCharacter(p) || HasCharacterOtherThanPlayerIn(p) || !IsPointAccessibleForCar(p)) continue;
        MarkPossiblePoint(p, kMarkerSpriteNear, kCarPushMarkColor);
    }
}

void MapGenerator::MarkPointsInRange(int range)
{
    if (!HasSelectedPlayerCharacterGroup()) return;
    for (HexPoint p : PointsWithinRange(selectedCharacterGroup->myPoint, range))
        MarkPossiblePoint(p, kMarkerSpriteAimed, kTargetMarkColor);
}

void MapGenerator::SetPossibleTargetsForDriveByShooting() { MarkPointsInRange(kDriveByRange); }
void MapGenerator::SetPossibleThrowItemPoints() { MarkPointsInRange(kThrowRange); }
void MapGenerator::SetPossiblePlaceItemPoints() { MarkPointsInRange(kPlaceRange); }

void MapGenerator::DisablePossibleSplitJoinHexLocations()
{
    for (auto& marker : possibleCellsForActionList) marker->SetActive(false);
    possiblePointsToUse.clear();
}

void MapGenerator::HideAllAvailableMovePoints() {}

// --- Selection ---

bool MapGenerator::HasSelectedPlayerCharacterGroup() const
{
    return selectedCharacterGroup && selectedCharacterGroup->IsPlayerGroup();
}

void MapGenerator::DeselectPreviousSelectedCharacter()
{
    if (selectedCharacterGroup) selectedCharacterGroup->DeselectCharacterGroup();
}

void MapGenerator::DeselectAnyCharacterGroup()
{
    for (auto& group : listOfCharacterGroups) group->DeselectCharacterGroup();
    selectedCharacterGroup = nullptr;
    if (manager) manager->SetHideCharacterGroupInfo();
}
