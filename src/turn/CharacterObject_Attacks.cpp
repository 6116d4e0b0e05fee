// CharacterObject survivor attacks, throws and traps
//   AttackNearCharacterGroupZombie  -> AttackAtNearCharacterGroupZombie   melee on a neighbour
//   AttackRangedCharacterGroupZombie -> AttackAtRangeCharacterGroupZombie firearms within reach
//   DriveByShootingAtZombie         -> DriveByShootingAttackZombie        firearms from a car
//   AttackPointWithThrowable        -> ThrowItemAt -> ThrowHEat           grenade or molotov
//   SetProximityMineHere, SetBobbyTrapHere, SetJerryCanFireHere           placements, free
//   LateFireBurningAfterHit                                               the igniter's fire
//   helpers: GetThrowableItemBeingUsed, RemoveThrowableItem, SetThrowableItemWeapon,
//            Remove1ProxMine, Remove1BobbyTrap, GetFirstCharWithAFirearm,
//            IsCurrentSelectedCharacterInRangeForAttack, GetFirstCharWithAFirearmAndInRangeOf,
//            HandBackAfterAction, RigOfMyKind
//
// A melee attack, frame by frame:
//   frame 1        goal cancelled, both sides face each other, 1 action point
//   frame 2        the strike animation starts and the damage is dealt
//   +0.4 s         the hit effect, the strike back, its animation, the hit numbers, pushes
//   +0.3 s         the strike-back effect, the target's death check
//   animation end  the brute's effect, the hand-back
// The sequences keep their target for their whole run: a target that died on the way
// still gets the remaining effects, and its refreshes do nothing.

#include "groups/CharacterObject.h"

#include "camp/Location.h"
#include "platform/RoutineRunner.h"
#include "platform/UiNode.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <cmath>

namespace {

// Impact effect of a shot by the shown member's weapon id; the grenade launcher's shows
// a little later.
struct ShotImpact {
    // Effect number handed to ShowEffectOn.
    int effect;
    // When true, the attack routines wait kGrenadeLauncherImpactDelay more before showing the
    // effect.
    bool delayed;
};
// Callers pass 0 when the shown member has no weapon, which lands in the default case and gives
// effect 3.
ShotImpact ShotImpactOf(int weaponId)
{
    switch (weaponId) {
    case 201: case 202: case 203: case 204: return {4, false};
    case 205: return {5, false};
    case 206: return {6, false};
    case 207: return {7, false};
    case 208: return {8, true};
    case 209: return {9, false};
    default: return {3, false};   // the handgun, and any id outside the firearms
    }
}
constexpr float kGrenadeLauncherImpactDelay = 0.12f;

constexpr int kUnarmedHitEffect = 1;
constexpr int kMeleeHitEffect = 2;
constexpr int kSoldierStrikeBackEffect = 4;
constexpr int kExplosionEffect = 8;
constexpr int kMolotovEffect = 18;
constexpr int kBruteHitEffect = 22;
// Index into a weapon's meleeMods; a value of 1 in that slot makes the holder push the target
// after a melee attack.
constexpr int kPropulsorSlot = 2;      // meleeMods
// Given to both Bezier helpers in ThrowHEat, so the two control points of the arc are worked out
// with the same divisor.
constexpr int kThrowBezierDivisor = 3;
constexpr float kThrowRaise = 10.0f;   // the thrown item lands this far above the cell
// Turn counts for SetFireBurning. The igniter's value is also written straight into a cell that
// already burns.
constexpr int kMolotovFireTurns = 2;
constexpr int kJerryCanFireTurns = 5;
constexpr int kIgniterFireTurns = 2;
constexpr float kIgniterDelaySeconds = 0.5f;

// Chosen once in the melee routine, then used for the animation, the effect and its height.
enum class Strike { unarmed, melee, shot };

// Works from the absolute scale, so calling it twice with the same side changes nothing. A scale
// of -1.5 with left false becomes 1.5, and with left true stays -1.5.
void FaceLeft(CharacterObject::FigureNode& rig, bool left)
{
    const float size = std::fabs(rig.transform.scale.x);
    rig.transform.scale.x = left ? -size : size;
}

// Returns null for a negative or too large index and for a member without a weapon, so callers
// need no range test first. The pointer looks into listOfCharacters: copy what you need from it
// before a co_await, since the list may change while the routine is suspended.
const Item* WeaponOf(const CharacterObject& group, int index)
{
    if (index < 0 || index >= static_cast<int>(group.listOfCharacters.size())) return nullptr;
    const auto& weapon = group.listOfCharacters[static_cast<std::size_t>(index)].EquipmentWeaponItem;
    return weapon ? &*weapon : nullptr;
}

// Pulls the shown index back after the group has shrunk: index 4 with three members left becomes
// 2. An empty group gives 0, which WeaponOf then answers with null.
void ClampShownMember(CharacterObject& group)
{
    const int last = static_cast<int>(group.listOfCharacters.size()) - 1;
    if (group.currentIndexOfCharDisplaying > last) group.currentIndexOfCharDisplaying = std::max(0, last);
}

bool HoldsItem(const CharacterObject& group, int itemId)
{
    return std::any_of(group.inventory.begin(), group.inventory.end(),
                       [itemId](const Item& item) { return item.itemID == itemId; });
}

// Takes out a single item per call, so further copies with the same id stay in the inventory. An
// id that is not held leaves it untouched.
void RemoveFirst(std::vector<Item>& inventory, int itemId)
{
    auto it = std::find_if(inventory.begin(), inventory.end(), [itemId](const Item& item) { return item.itemID == itemId; });
    if (it != inventory.end()) inventory.erase(it);
}

// The routines' names, as the runner knows them (the turn waits for them to close).
constexpr const char* kNearAttackRoutine = "AttackAtNearCharacterGroupZombie";
// The same constant must serve StartRoutine and IsRunning, because the runner finds a routine by
// its object and name.
constexpr const char* kRangedAttackRoutine = "AttackAtRangeCharacterGroupZombie";
constexpr const char* kDriveByRoutine = "DriveByShootingAttackZombie";
constexpr const char* kThrowRoutine = "ThrowItemAt";
constexpr const char* kThrowFlightRoutine = "ThrowHEat";
// IsSurvivorAttackRunning looks at these names alone, so a new attack routine has to be added here
// to be noticed. The flight has its own entry because it runs beside ThrowItemAt and can still be
// going when that one has finished.
constexpr const char* kSurvivorAttackRoutines[] = {kNearAttackRoutine, kRangedAttackRoutine, kDriveByRoutine,
                                                   kThrowRoutine, kThrowFlightRoutine};

}  // namespace

// --- Entry points ---

bool CharacterObject::IsSurvivorAttackRunning() const
{
    for (const char* name : kSurvivorAttackRoutines)
        if (generator.routines.IsRunning(this, name)) return true;
    return false;
}

// Actions are locked before the routine starts, so no second order can slip in during its first
// frame. The routine unlocks them itself through HandBackAfterAction.
void CharacterObject::AttackNearCharacterGroupZombie(HexPoint thisPoint)
{
    canAction = false;
    StartRoutine(AttackAtNearCharacterGroupZombie(thisPoint), kNearAttackRoutine);
}

void CharacterObject::AttackRangedCharacterGroupZombie(HexPoint thisPoint)
{
    canAction = false;
    StartRoutine(AttackAtRangeCharacterGroupZombie(thisPoint), kRangedAttackRoutine);
}

// Locks the actions like the other entries, but its routine unlocks them itself instead of going
// through HandBackAfterAction.
void CharacterObject::DriveByShootingAtZombie(HexPoint thisPoint)
{
    canAction = false;
    StartRoutine(DriveByShootingAttackZombie(thisPoint), kDriveByRoutine);
}

void CharacterObject::AttackPointWithThrowable(HexPoint thisPoint)
{
    // Mid-walk, the throw's hand-back would give the actions back too early; and without
    // the chosen item there is nothing to throw.
    if (!canAction || !HoldsItem(*this, GetThrowableItemBeingUsed().itemID)) return;
    canAction = false;
    StartRoutine(ThrowItemAt(thisPoint), kThrowRoutine);
}

// --- Melee ---

Routine CharacterObject::AttackAtNearCharacterGroupZombie(HexPoint thisTarget)
{
    // Remembers which life of this object began the attack. The check after a wait ends the
    // routine if that life is over, so nothing more is done in the name of a group that has since
    // changed.
    const std::uint32_t life = lifeGeneration;
    RemovePositionToGo();
    // Looked up once, before any wait. The cell may hold no group, so each later use of the target
    // is guarded.
    CharacterObject* target = generator.ReturnCharacterGroupIn(thisTarget);
    isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, thisTarget);
    FaceLeft(SurvivorChar, isMoveLeftOrRight);
    if (target) {
        target->isMoveLeftOrRight = IsMoveLeftOrRight(thisTarget, myPoint);
        FaceLeft(target->RigOfMyKind(), target->isMoveLeftOrRight);
    }
    // Spent whether or not a target was found.
    --actionPoints;
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    // A frame has passed since the order, so the shown index is brought back into the list before
    // it is used.
    ClampShownMember(*this);
    const Item* shown = WeaponOf(*this, currentIndexOfCharDisplaying);
    Strike strike = Strike::unarmed;
    // A firearm counts here only while the group has ammunition. With weapon 205 shown and no
    // ammunition left, the strike stays unarmed and shows effect 1 instead of 5.
    if (shown && shown->IsMelee()) strike = Strike::melee;
    else if (shown && shown->IsFirearm() && HasAtLeastOneAmmo()) strike = Strike::shot;
    // The id is copied because it is needed after the waits, when the shown pointer may no longer
    // be valid.
    const int shownWeaponId = shown ? shown->itemID : 0;
    if (strike == Strike::melee) StartAttackAnimation("MeleeAttackCharacter");
    else if (strike == Strike::shot) StartAttackAnimation("FirearmAttackCharacter");
    else StartAttackAnimation("UnnarmedAttackCharacter");
    // Damage is dealt now, but the number is kept and shown later, together with the strike back.
    // The false marks the melee call; both firearm routines pass true.
    const int damage = target ? SetSurvivorAttackZombie(*target, false) : 0;
    RefreshActionPointsUI();
    // The two waits add up to 0.4 seconds. One life check after the second is enough, as nothing
    // is touched between them.
    co_await WaitSeconds{0.1};
    co_await WaitSeconds{0.3};
    if (!IsCurrentLife(life)) co_return;

    // Read after the wait, so the effect follows a target that has changed cell in the meantime.
    // Without a target the ordered cell is used.
    const HexPoint targetCell = target ? target->myPoint : thisTarget;
    if (strike == Strike::shot) {
        const ShotImpact impact = ShotImpactOf(shownWeaponId);
        // With weapon 208 the effect appears 0.4 + 0.12 = 0.52 seconds after the strike. This
        // extra wait needs its own life check.
        if (impact.delayed) co_await WaitSeconds{kGrenadeLauncherImpactDelay};
        if (!IsCurrentLife(life)) co_return;
        ShowEffectOn(targetCell, impact.effect, kShotHitRaise);
    } else {
        ShowEffectOn(targetCell, strike == Strike::melee ? kMeleeHitEffect : kUnarmedHitEffect, kMeleeHitRaise);
    }

    // Stays 0 unless the defences hit the attacker back, which happens below for claws and brutes
    // but not for soldiers.
    int defenceDamage = 0;
    // These three flags decide who strikes back; a target matching none of them only takes the
    // hit. They are kept in locals because the effects after the next waits depend on them too.
    const bool clawBack = target && (target->IsMutantCommon() || target->IsMutantNightwalker());
    const bool soldierBack = target && target->IsMutantSoldier();
    const bool bruteBack = target && target->IsMutantSuperBrute();
    if (clawBack || soldierBack || bruteBack) {
        Location* camp = generator.GetLocationWithThePoint(myPoint);
        const bool survivorSide = typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor ||
                                  typeOfCharacterControl == TypeOfCharacterObject::npcSurvivor;
        // The strike back goes against the camp's defences only if all of these hold. With 3
        // defence points left the walls take it; with 0 the same blow goes to the survivors. The
        // null test on camp must come before its points are read.
        const bool behindWalls = generator.IsInLocationPlayerEncampment(*this) && IsControllable &&
                                 isCharacterGroupActive && survivorSide && camp && camp->currentDefensePoints > 0;
        if (behindWalls) {
            if (clawBack) {
                target->SetZombieAttackDefenses(*camp);
                defenceDamage = target->ZombieGroupTakeDamageFromDefences(*camp, *this);
            } else if (soldierBack) {
                target->SetMutantSoldierAttackDefenses(*camp);
            } else {
                target->SetSuperMutantBriteAttackDefences(*camp);
                defenceDamage = target->ZombieGroupTakeDamageFromDefences(*camp, *this);
            }
        } else if (clawBack) {
            target->SetZombieAttackSurvivor(*this);
        } else if (soldierBack) {
            target->SetMutantSoldierAttackSurvivor(*this);
        } else {
            target->SetSuperMutantBruteAttackSurvivor(*this);
        }
        // Common mutants and nightwalkers share the claw rules above but have separate animations.
        // The last branch is left for the soldier, since the other kinds that strike back are
        // handled before it.
        if (target->IsMutantCommon()) target->ZombieAttackAnimation();
        else if (target->IsMutantNightwalker()) target->MutantNightWalkerAttackAnimation();
        else if (bruteBack) target->SuperMutantAttackAnimation();
        else target->StartAttackAnimation("FirearmMutantSoldierAttackCharacter");
    }
    if (target) {
        // Dealt by the attacking group and by the camp's defences respectively, so one attack can
        // show two numbers on the target.
        if (damage > 0) target->SetHitNumber(damage);
        if (defenceDamage > 0) target->SetHitNumber(defenceDamage);
        // Every propulsor pushes; each push starts from where the previous one put it.
        for (const CharacterStats& member : listOfCharacters) {
            const auto& weapon = member.EquipmentWeaponItem;
            if (weapon && weapon->meleeMods[kPropulsorSlot] == 1)
                target->GetPushBack(GetDirectionOfTheMovementBetweenTwoPoins(myPoint, target->myPoint), *this);
        }
    }
    co_await WaitSeconds{0.3};
    if (!IsCurrentLife(life)) co_return;

    // The brute is left out here because its effect waits for the end of the animation.
    if (clawBack) ShowEffectOn(myPoint, kUnarmedHitEffect, kMeleeHitRaise);
    else if (soldierBack) ShowEffectOn(myPoint, kSoldierStrikeBackEffect, kShotHitRaise);
    if (target) {
        target->RefreshActionPointsUI();
        target->CheckAfterAction();
    }
    // Waits for this group's own animation, not for the target's strike-back animation.
    auto animationOver = [this] { return !isRunningAnimation; };
    co_await WaitUntil{animationOver};
    if (!IsCurrentLife(life)) co_return;

    // The brute's blow lands where the pool puts its effect.
    if (bruteBack) ShowEffectOn(myPoint, kBruteHitEffect, 0.0f);
    frontCharacterDidNotHadAmmo = false;
    // False limits the panel refresh to the case where this very group is selected.
    HandBackAfterAction(false);
}

// --- Firearms ---

Routine CharacterObject::AttackAtRangeCharacterGroupZombie(HexPoint thisTarget)
{
    // Same frame as the melee attack, but the target is not turned round and does not strike back.
    const std::uint32_t life = lifeGeneration;
    RemovePositionToGo();
    CharacterObject* target = generator.ReturnCharacterGroupIn(thisTarget);
    isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, thisTarget);
    FaceLeft(SurvivorChar, isMoveLeftOrRight);
    --actionPoints;
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    // The damage is settled before the shown member is replaced below, so that change only bears
    // on what is displayed afterwards.
    const int damage = target ? SetSurvivorAttackZombie(*target, true) : 0;
    RefreshActionPointsUI();
    ClampShownMember(*this);
    // Keeps the shown member if that one can reach the target, otherwise switches to the first who
    // can. At distance 3, with member 0 holding a firearm of range 2 and member 1 one of range 4,
    // a shown member 0 gives way to member 1.
    if (!WeaponOf(*this, currentIndexOfCharDisplaying) ||
        !IsCurrentSelectedCharacterInRangeForAttack(currentIndexOfCharDisplaying, thisTarget))
        currentIndexOfCharDisplaying = GetFirstCharWithAFirearmAndInRangeOf(thisTarget);
    if (generator.HasSelectedPlayerCharacterGroup() && manager) manager->ShowAndRefreshCharacterGroupInfo(*this);
    const Item* shown = WeaponOf(*this, currentIndexOfCharDisplaying);
    // Worked out before the waits, so the effect still fits the weapon that fired even if the list
    // changes later.
    const ShotImpact impact = ShotImpactOf(shown ? shown->itemID : 0);
    StartAttackAnimation("FirearmAttackCharacter");
    co_await WaitSeconds{0.1};
    co_await WaitSeconds{0.3};
    if (!IsCurrentLife(life)) co_return;

    if (impact.delayed) co_await WaitSeconds{kGrenadeLauncherImpactDelay};
    if (!IsCurrentLife(life)) co_return;
    ShowEffectOn(target ? target->myPoint : thisTarget, impact.effect, kShotHitRaise);
    co_await WaitSeconds{0.3};
    if (!IsCurrentLife(life)) co_return;

    if (target) {
        target->RefreshActionPointsUI();
        target->CheckAfterAction();
        if (damage > 0) target->SetHitNumber(damage);
    }
    auto animationOver = [this] { return !isRunningAnimation; };
    co_await WaitUntil{animationOver};
    if (!IsCurrentLife(life)) co_return;
    HandBackAfterAction(true);
}

Routine CharacterObject::DriveByShootingAttackZombie(HexPoint thisTarget)
{
    const std::uint32_t life = lifeGeneration;
    RemovePositionToGo();
    CharacterObject* target = generator.ReturnCharacterGroupIn(thisTarget);
    isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, thisTarget);
    FaceLeft(SurvivorChar, isMoveLeftOrRight);
    --actionPoints;   // the group's own point, not the car's
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    const int damage = target ? SetSurvivorAttackZombie(*target, true) : 0;
    RefreshActionPointsUI();
    ClampShownMember(*this);
    // Only asks for a firearm, without a distance test: a shown member holding one stays in front
    // however far the target is. The panel is refreshed only when the front member is replaced.
    const Item* front = WeaponOf(*this, currentIndexOfCharDisplaying);
    if (!front || !front->IsFirearm()) {
        currentIndexOfCharDisplaying = GetFirstCharWithAFirearm();
        if (generator.HasSelectedPlayerCharacterGroup() && manager) manager->ShowAndRefreshCharacterGroupInfo(*this);
    }
    const Item* shown = WeaponOf(*this, currentIndexOfCharDisplaying);
    const ShotImpact impact = ShotImpactOf(shown ? shown->itemID : 0);
    StartAttackAnimation("FirearmAttackCharacter");
    co_await WaitSeconds{0.1};
    co_await WaitSeconds{0.3};
    if (!IsCurrentLife(life)) co_return;

    if (impact.delayed) co_await WaitSeconds{kGrenadeLauncherImpactDelay};
    if (!IsCurrentLife(life)) co_return;
    ShowEffectOn(target ? target->myPoint : thisTarget, impact.effect, kShotHitRaise);
    co_await WaitSeconds{0.3};
    if (!IsCurrentLife(life)) co_return;

    if (target) {
        target->RefreshActionPointsUI();
        target->CheckAfterAction();
        if (damage > 0) target->SetHitNumber(damage);
    }
    auto animationOver = [this] { return !isRunningAnimation; };
    co_await WaitUntil{animationOver};
    if (!IsCurrentLife(life)) co_return;

    // From a car the actions come back a frame before the automatic turn is tested.
    CheckAfterAction();
    if (generator.HasSelectedPlayerCharacterGroup() && manager && isCharacterGroupActive)
        manager->ShowAndRefreshCharacterGroupInfo(*this);
    canAction = true;
    // The group may be gone or inactive after this frame, so both are tested again before the
    // automatic turn.
    co_await WaitFrames{1};
    if (!IsCurrentLife(life) || !isCharacterGroupActive) co_return;
    CheckForAutoTurn();
    if (generator.currentSelectedCell) generator.currentSelectedCell->OnMouseEnterRefresh();
}

// Common ending of the melee, ranged and throw routines. With panelAlways the panel is refreshed
// whenever some group is selected, otherwise only when this one is. An inactive group gets its
// actions back too, but skips the panel, the automatic turn and the cell refresh.
void CharacterObject::HandBackAfterAction(bool panelAlways)
{
    CheckAfterAction();
    const bool refresh = panelAlways ? generator.HasSelectedPlayerCharacterGroup() : IsSelected();
    if (refresh && manager && isCharacterGroupActive) manager->ShowAndRefreshCharacterGroupInfo(*this);
    // Set before CheckForAutoTurn, which therefore already finds the group free to act.
    canAction = true;
    if (!isCharacterGroupActive) return;
    CheckForAutoTurn();
    if (generator.currentSelectedCell) generator.currentSelectedCell->OnMouseEnterRefresh();
}

// --- Throws ---

Routine CharacterObject::ThrowItemAt(HexPoint thisTarget)
{
    const std::uint32_t life = lifeGeneration;
    RemovePositionToGo();
    CharacterObject* target = generator.ReturnCharacterGroupIn(thisTarget);
    // The target's life is kept as well, because the target is used again after the wait and may
    // have changed by then.
    const std::uint32_t targetLife = target ? target->lifeGeneration : 0;
    // Fixed here and passed along by value, so choosing another throwable during the flight does
    // not alter what lands.
    const int itemId = GetThrowableItemBeingUsed().itemID;
    RemoveThrowableItem();
    isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, thisTarget);
    FaceLeft(SurvivorChar, isMoveLeftOrRight);
    --actionPoints;

    // The damage lands before the flight is seen.
    int damage = 0;
    if (target) {
        // Survivors standing in the cell are hurt too, the player's included. Any other kind of
        // group takes no damage here.
        if (target->IsMutantGroup()) {
            damage = SetSurvivorAttackZombieWithTrowable(*target);
        } else if (target->typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor ||
                   target->typeOfCharacterControl == TypeOfCharacterObject::npcSurvivor) {
            if (itemId == kMolotovItemId) target->SetPlayerHitByFire();
            else target->SetPlayerHitByGrenade();
        }
        RefreshActionPointsUI();
    }
    // Starts the flight as a second routine and returns at once, so the 0.2 seconds below run
    // while the item is still on its way or already down.
    SetThrowableItemWeapon(itemId, thisTarget);
    co_await WaitSeconds{0.2};
    if (!IsCurrentLife(life)) co_return;

    // If the target's life went from 7 to 8 during the wait, the refresh, the death check and the
    // number are skipped, since they belong to life 7.
    if (target && target->lifeGeneration == targetLife) {
        target->RefreshActionPointsUI();
        target->CheckAfterAction();
        if (damage > 0) target->SetHitNumber(damage);
    }
    // Waits for the animation, not for the flight. A caller that must wait for the landing should
    // ask IsSurvivorAttackRunning, which covers the flight as well.
    auto animationOver = [this] { return !isRunningAnimation; };
    co_await WaitUntil{animationOver};
    if (!IsCurrentLife(life)) co_return;
    HandBackAfterAction(true);
}

// Picks the picture before the flight makes it visible: 1 for the molotov, 0 for anything else. If
// the list is too short, the previous sprite stays.
void CharacterObject::SetThrowableItemWeapon(int weaponID, HexPoint thisPoint)
{
    if (manager) {
        const int picture = weaponID == kMolotovItemId ? 1 : 0;
        if (picture < static_cast<int>(manager->throwableWeaponSprites.size()))
            characterTrowableItem.sprite = manager->throwableWeaponSprites[static_cast<std::size_t>(picture)];
    }
    const Vec2 landing = generator.PositionOf(thisPoint) + Vec2{0.0f, kThrowRaise};
    StartRoutine(ThrowHEat(landing, thisPoint, weaponID), kThrowFlightRoutine);
}

// Shows the flight and what happens on landing. Damage to a group in the cell has already been
// dealt by ThrowItemAt, so only the sound, the effect and a molotov's fire are left for here.
Routine CharacterObject::ThrowHEat(Vec2 targetPosition, HexPoint targetPoint, int itemId)
{
    const std::uint32_t life = lifeGeneration;
    // The thrown sprite flies in map units from the group's origin.
    characterTrowableItem.transform.position = figure.position;
    characterTrowableItem.transform.rotationDegrees = 0.0f;
    // Counted in cells, not map units, and used only for the flight time.
    const int distance = MapGenerator::RealDistanceFromPoints(myPoint, targetPoint);
    if (manager) manager->PlayGameSound(itemId == kMolotovItemId ? GameSound::molotovThrowSound : GameSound::grenadeThrowSound);
    characterTrowableItem.visible = true;
    // Copied because the tween moves the transform itself, while the curve needs a fixed starting
    // point.
    const Vec2 start = characterTrowableItem.transform.position;
    // The duration grows with the distance: a throw over 4 cells takes twice as long as one over
    // 2.
    generator.tweens.MoveBezier(characterTrowableItem.transform, start,
                                GetFirstBezierPoint(start, targetPosition, kThrowBezierDivisor),
                                GetSecondBezierPoint(start, targetPosition, kThrowBezierDivisor), targetPosition,
                                static_cast<float>(distance) * kThrowSecondsPerStep, true);
    // The tween is recognised by the transform it moves, so this must be the same one given to
    // MoveBezier.
    auto landed = [this] { return !generator.tweens.IsTweening(characterTrowableItem.transform); };
    co_await WaitUntil{landed};
    if (!IsCurrentLife(life)) co_return;

    if (itemId == kMolotovItemId) {
        if (manager) manager->PlayGameSound(GameSound::molotovExplosionSound);
        ShowEffectOn(targetPoint, kMolotovEffect, kThrowBurstRaise);
        // Lit on landing, so the cell does not burn while the bottle is still in the air.
        generator.SetFireBurning(targetPoint, kMolotovFireTurns);
    } else {
        if (manager) manager->PlayGameSound(GameSound::grenadeExplosionSound);
        ShowEffectOn(targetPoint, kExplosionEffect, kThrowBurstRaise);
    }
    characterTrowableItem.visible = false;
}

// Selection 1 means the molotov; any other value, or having no manager, gives the grenade.
Item CharacterObject::GetThrowableItemBeingUsed() const
{
    return Item(manager && manager->currentThrowableSelected == 1 ? kMolotovItemId : kGrenadeItemId);
}

void CharacterObject::RemoveThrowableItem()
{
    if (!manager) return;
    if (manager->currentThrowableSelected == 0) RemoveFirst(inventory, kGrenadeItemId);
    else if (manager->currentThrowableSelected == 1) RemoveFirst(inventory, kMolotovItemId);
}

// --- Placements: no action point, no wait ---

void CharacterObject::SetProximityMineHere(HexPoint thisPoint)
{
    // Null when there is no such cell; then nothing is placed and the item is kept.
    WalkableCell* cell = generator.CellAt(thisPoint);
    if (!cell || !HoldsItem(*this, kProxMineItemId)) return;
    if (manager) manager->PlayGameSound(GameSound::putExplosiveGroundSound);
    // Two separate things: the picture on the cell and the flag that records the mine. Set them
    // together, or the map and its state disagree.
    cell->proxMine.visible = true;
    cell->hasProxiMine = true;
    // Removed before the panel is refreshed, so the panel is drawn from the reduced inventory.
    Remove1ProxMine();
    if (manager) manager->ShowAndRefreshCharacterGroupInfo(*this);
}

void CharacterObject::SetBobbyTrapHere(HexPoint thisPoint)
{
    WalkableCell* cell = generator.CellAt(thisPoint);
    if (!cell || !HoldsItem(*this, kBobbyTrapItemId)) return;
    if (manager) manager->PlayGameSound(GameSound::putExplosiveGroundSound);
    cell->bobbyTrap.visible = true;
    cell->hasBobbyTrap = true;
    // Taken from the player's current choice at the moment of placing; later changes to that
    // choice do not affect this trap. Without a manager the timer is 1.
    cell->bobbyTrapTimer = manager ? manager->selectedBobbyTrapTimer : 1;
    Remove1BobbyTrap();
    if (manager) manager->ShowAndRefreshCharacterGroupInfo(*this);
}

void CharacterObject::SetJerryCanFireHere(HexPoint thisPoint)
{
    // The cell is only checked for existence here; SetFireBurning does the work on it.
    if (!generator.CellAt(thisPoint) || !HoldsItem(*this, kJerryCanItemId)) return;
    generator.SetFireBurning(thisPoint, kJerryCanFireTurns);
    RemoveJerryCan();
    if (manager) manager->ShowAndRefreshCharacterGroupInfo(*this);
}

void CharacterObject::Remove1ProxMine() { RemoveFirst(inventory, kProxMineItemId); }
void CharacterObject::Remove1BobbyTrap() { RemoveFirst(inventory, kBobbyTrapItemId); }

// --- Members able to shoot ---

int CharacterObject::GetFirstCharWithAFirearm() const
{
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        const Item* weapon = WeaponOf(*this, static_cast<int>(i));
        if (weapon && weapon->IsFirearm()) return static_cast<int>(i);
    }
    // Also the answer when nobody has a firearm, so 0 does not prove that member 0 can shoot.
    // Callers look the weapon up again with WeaponOf, which also copes with an empty group.
    return 0;
}

// Tests whichever index it is given, not just the selected member. The limit is included: with
// range 4, a target at distance 4 is in reach and one at 5 is not. Ammunition is not considered.
bool CharacterObject::IsCurrentSelectedCharacterInRangeForAttack(int indexOfCharacter, HexPoint thisTarget) const
{
    const Item* weapon = WeaponOf(*this, indexOfCharacter);
    return weapon && weapon->IsFirearm() && MapGenerator::RealDistanceFromPoints(myPoint, thisTarget) <= weapon->GetRange();
}

int CharacterObject::GetFirstCharWithAFirearmAndInRangeOf(HexPoint thisTarget) const
{
    // List order decides, not the best weapon or the longest range. As above, 0 is returned when
    // no one can reach the target.
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i)
        if (IsCurrentSelectedCharacterInRangeForAttack(static_cast<int>(i), thisTarget)) return static_cast<int>(i);
    return 0;
}

// --- The igniter's fire ---

Routine CharacterObject::LateFireBurningAfterHit(CharacterObject* targetCharacterZombieGroup, std::uint32_t targetLife)
{
    // A target that died stays on its cell: the fire still catches there.
    const HexPoint startCell = targetCharacterZombieGroup->myPoint;
    co_await WaitSeconds{kIgniterDelaySeconds};
    // The same life means the fire follows the target, for instance after a push during the half
    // second. A changed life means its present cell says nothing about the hit, so the saved one
    // is used.
    const HexPoint cellPoint =
        targetCharacterZombieGroup->lifeGeneration == targetLife ? targetCharacterZombieGroup->myPoint : startCell;
    WalkableCell* cell = generator.CellAt(cellPoint);
    if (!cell) co_return;
    // A burning cell has its count replaced, not added to: 1 turn left becomes 2, and 5 left
    // becomes 2 as well.
    if (cell->fireBurningTurns > 0) cell->fireBurningTurns = kIgniterFireTurns;
    else generator.SetFireBurning(cellPoint, kIgniterFireTurns);
}

// Returns the figure node itself, not a copy, so FaceLeft on the result turns the figure on the
// map. Groups that are not mutants, and mutants matching none of the kinds tested, get
// SurvivorChar.
CharacterObject::FigureNode& CharacterObject::RigOfMyKind()
{
    if (IsMutantGroup()) {
        if (IsMutantCommon()) return CommonMutantChar;
        if (IsMutantFat()) return MutantFatChar;
        if (IsMutantScreamer()) return MutantScreamerChar;
        if (IsMutantNightwalker()) return MutantOfNightChar;
        if (IsMutantSoldier()) return MutantSoldierChar;
        if (IsMutantSuperBrute()) return SuperMutantChar;
    }
    return SurvivorChar;
}
