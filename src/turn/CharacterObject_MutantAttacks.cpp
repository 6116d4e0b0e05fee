// CharacterObject mutant attacks on a survivor group S
//   ZombieAttackCharacterSurvivorGroup          -> AttackSurvivorCharacterGroupOn (claw)
//   MutantFatAttackCharacterSurvivorGroup       -> FatMutantAttackSurvivorCharacterGroupOn (bile)
//   MutantSoldierShootNear                      -> MutantSoldierAttackNear
//   MutantSoldierShootAtRange                   -> MutantSoldierAttackThisAtRange
//   SuperMutantAttackCharacterSurvivorGroup     -> SuperMutantBruteAttackSurvivorCharacterGroupOn
//   SuperMutantAttackCharacterSurvivorGroupWithRock -> ...WithRockOn (the rock's flight)
//   MutantScreamAbility                         at once: effect, noise, sound
//
// Every routine opens the same way (OpenAttack: goals dropped, both sides turned, a frame),
// deals its damage in its second frame, runs S's death check after its first wait, and
// closes with both death checks. Survivors in the open strike back (CounterStrike); behind
// their camp's walls or in a car they do not.
//
// The mutant turn starts these and does not wait for them: they overlap each other.

#include "groups/CharacterObject.h"

#include "camp/Location.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <cmath>

namespace {

// The routines' names, as the runner knows them (the turn waits for them to close).
constexpr const char* kClawRoutine = "AttackSurvivorCharacterGroupOn";
constexpr const char* kBileRoutine = "FatMutantAttackSurvivorCharacterGroupOn";
constexpr const char* kCloseShotRoutine = "MutantSoldierAttackNear";
constexpr const char* kShotAtRangeRoutine = "MutantSoldierAttackThisAtRange";
constexpr const char* kBruteStrikeRoutine = "SuperMutantBruteAttackSurvivorCharacterGroupOn";
constexpr const char* kRockThrowRoutine = "SuperMutantBruteAttackSurvivorCharacterGroupWithRockOn";
// IsMutantAttackRunning walks this list. An attack routine started under a name not listed here
// would count as not running.
constexpr const char* kAttackRoutines[] = {kClawRoutine, kBileRoutine, kCloseShotRoutine, kShotAtRangeRoutine,
                                          kBruteStrikeRoutine, kRockThrowRoutine};

constexpr int kUnarmedHitEffect = 1;
constexpr int kSoldierShotEffect = 4;
constexpr int kRockSmokeEffect = 11;
constexpr int kBileEffect = 15;
constexpr int kScreamEffect = 17;
constexpr int kBruteHitEffect = 22;
constexpr float kClawRaise = 60.0f;
constexpr float kShotRaise = 65.0f;
constexpr float kRockSmokeRaise = 25.0f;
constexpr float kScreamRaise = 55.0f;
constexpr float kRockLandingRaise = 35.0f;
constexpr int kRockBezierDivisor = 3;
constexpr Vec2 kClubRest{-16.5f, 22.3f};   // the club in the brute's hand (rig units)
constexpr int kPukeTurns = 3;
constexpr int kBileRadiation = 2;

void FaceLeft(CharacterObject::FigureNode& rig, bool left)
{
    // Takes the size without its sign first, so facing left twice does not flip the figure back.
    // The rig's own scale is kept.
    const float size = std::fabs(rig.transform.scale.x);
    rig.transform.scale.x = left ? -size : size;
}

bool IsSurvivorSide(const CharacterObject& group)
{
    return group.typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::playerSurvivor ||
           group.typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::npcSurvivor;
}

// The camp whose walls stand between the attackers and S, or null when S is in the open.
Location* WallsAround(MapGenerator& generator, CharacterObject& s)
{
    // Walls count only for an active, controllable survivor group in the player's camp. For others
    // the blow falls on the group itself.
    if (!generator.IsInLocationPlayerEncampment(s) || !s.IsControllable || !s.isCharacterGroupActive ||
        !IsSurvivorSide(s))
        return nullptr;
    Location* camp = generator.GetLocationWithThePoint(s.myPoint);
    // A camp whose defence points are used up no longer shields anyone, so this gives null just as
    // it does when no location is found.
    return camp && camp->currentDefensePoints > 0 ? camp : nullptr;
}

// A melee blow falls on `walls` when S stands behind them and returns the damage the walls
// deal back; in the open it falls on S and returns 0.
int StrikeWallsOrGroup(CharacterObject& mutant, Location* walls, CharacterObject& s,
                       void (CharacterObject::*onWalls)(Location&), void (CharacterObject::*onGroup)(CharacterObject&))
{
    // The caller's walls pointer decides who is hit, and the same camp then strikes back. Walls
    // brought down by this very blow still return their damage, because the reply looks at the
    // buildings and not at the remaining points.
    if (!walls) {
        (mutant.*onGroup)(s);
        return 0;
    }
    (mutant.*onWalls)(*walls);
    return mutant.ZombieGroupTakeDamageFromDefences(*walls, s);
}

// What one attack noted for its later steps.
struct AttackNotes {
    Location* walls = nullptr;
    int defenceDamage = 0;
    bool inCar = false;
};

}  // namespace

// --- Entry points ---

bool CharacterObject::IsMutantAttackRunning() const
{
    // The runner knows a routine by its owner and its name together, so another mutant's claw
    // attack does not count for this one.
    for (const char* name : kAttackRoutines)
        if (generator.routines.IsRunning(this, name)) return true;
    return false;
}

void CharacterObject::ZombieAttackCharacterSurvivorGroup(CharacterObject& thisCharacterToAttack)
{
    // Cleared before the routine starts, so the group is already marked as busy.
    // EndWithoutCounterStrike or CloseMutantAttack sets it again. The routine keeps a plain
    // pointer to the target across its waits, so the target object has to outlive them.
    canAction = false;
    StartRoutine(AttackSurvivorCharacterGroupOn(&thisCharacterToAttack), kClawRoutine);
}

void CharacterObject::MutantFatAttackCharacterSurvivorGroup(CharacterObject& thisCharacterToAttack)
{
    canAction = false;
    StartRoutine(FatMutantAttackSurvivorCharacterGroupOn(&thisCharacterToAttack), kBileRoutine);
}

void CharacterObject::MutantSoldierShootNear(CharacterObject& thisCharacterToAttack)
{
    // Given back when the routine closes, unlike the shot at range, which leaves it cleared.
    canAction = false;
    StartRoutine(MutantSoldierAttackNear(&thisCharacterToAttack), kCloseShotRoutine);
}

void CharacterObject::MutantSoldierShootAtRange(CharacterObject& thisCharacterToAttack)
{
    canAction = false;
    StartRoutine(MutantSoldierAttackThisAtRange(&thisCharacterToAttack), kShotAtRangeRoutine);
}

void CharacterObject::SuperMutantAttackCharacterSurvivorGroup(CharacterObject& thisCharacterToAttack)
{
    canAction = false;
    StartRoutine(SuperMutantBruteAttackSurvivorCharacterGroupOn(&thisCharacterToAttack),
                 kBruteStrikeRoutine);
}

void CharacterObject::SuperMutantAttackCharacterSurvivorGroupWithRock(CharacterObject& thisCharacterToAttack)
{
    canAction = false;
    StartRoutine(SuperMutantBruteAttackSurvivorCharacterGroupWithRockOn(&thisCharacterToAttack),
                 kRockThrowRoutine);
}

void CharacterObject::MutantScreamAbility(CharacterObject&)
{
    // Uses no routine, so IsMutantAttackRunning does not see a scream, and canAction is left as it
    // was. The target plays no part.
    ShowEffectOn(myPoint, kScreamEffect, kScreamRaise);
    generator.SetMutantScreamerNoiseFrom(myPoint);
    if (manager) manager->PlayGameSound(GameSound::mutantScreamSound);
}

// --- Shared steps ---

void CharacterObject::OpenMutantAttack(CharacterObject& s)
{
    // The old destination and any heard noise are dropped first, so the group does not resume an
    // earlier walk after the attack.
    RemovePositionToGo();
    hasHeardSound = false;
    isMoveLeftOrRight = IsMoveLeftOrRight(myPoint, s.myPoint);
    FaceLeft(RigOfMyKind(), isMoveLeftOrRight);
    // Each side works out its direction from its own cell towards the other, so the two end up
    // facing each other.
    s.isMoveLeftOrRight = IsMoveLeftOrRight(s.myPoint, myPoint);
    FaceLeft(s.SurvivorChar, s.isMoveLeftOrRight);
}

void CharacterObject::AfterMutantHit(CharacterObject& s)
{
    // The target must be checked before the counter-strike is decided, because that decision reads
    // its active flag and its list. The attacker is only redrawn here; its own check waits until
    // the attack closes.
    s.RefreshActionPointsUI();
    s.CheckAfterAction();
    RefreshActionPointsUI();
}

bool CharacterObject::EndWithoutCounterStrike(const CharacterObject& s, bool behindWalls, bool inCar)
{
    // False means the target can strike back, and nothing has been changed. True means the attack
    // has been closed here, and the caller must leave without calling CloseMutantAttack.
    if (!behindWalls && !inCar && s.isCharacterGroupActive && !s.listOfCharacters.empty()) return false;
    CheckAfterAction();
    frontCharacterDidNotHadAmmo = false;
    canAction = true;
    return true;
}

int CharacterObject::CounterStrikeBy(CharacterObject& s)
{
    // The roles are reversed: the target's members strike this horde in melee mode, so the whole
    // group takes part without a range test. The damage may leave this horde without a record.
    const int damage = s.SetSurvivorAttackZombie(*this, false);
    RefreshActionPointsUI();
    const int last = static_cast<int>(s.listOfCharacters.size()) - 1;
    // Keeps the displayed index inside the list: with 2 members left an index of 3 becomes 1, and
    // with nobody left it becomes 0.
    if (s.currentIndexOfCharDisplaying > last) s.currentIndexOfCharDisplaying = last < 0 ? 0 : last;
    return damage;
}

void CharacterObject::CloseMutantAttack(CharacterObject& s)
{
    // The target is checked before its panel is redrawn, so the panel shows the outcome. The
    // attacker's own check follows, and canAction comes back last.
    s.CheckAfterAction();
    if (generator.HasSelectedPlayerCharacterGroup() && generator.selectedCharacterGroup == &s && manager)
        manager->ShowAndRefreshCharacterGroupInfo(s);
    CheckAfterAction();
    frontCharacterDidNotHadAmmo = false;
    canAction = true;
}

// The counter-strike's effect over the attacker: the unarmed hit, its damage kind always 0.
Routine CharacterObject::CounterStrikeEffect(CharacterObject* s, int shownDamage)
{
    // Remembered so that after the waits the routine can tell whether this object still stands for
    // the same group. If not, it stops without showing anything over the new one.
    const std::uint32_t life = lifeGeneration;
    co_await WaitSeconds{0.1};
    co_await WaitSeconds{0.3};
    if (!IsCurrentLife(life)) co_return;
    ShowEffectOn(myPoint, kUnarmedHitEffect, kClawRaise);
    // A caller that has already shown the number passes 0, which keeps it from appearing twice.
    if (shownDamage > 0) SetHitNumber(shownDamage);
    // Held as a named local, so it lives in the coroutine's frame for the whole wait. Nothing
    // tests the attacker's life after that wait, so the calling routine does it.
    auto animationOver = [s] { return !s->isRunningAnimation; };
    co_await WaitUntil{animationOver};
}

// --- Claw ---

Routine CharacterObject::AttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack)
{
    // Taken before the first wait and compared after each one. When the object has passed to
    // another life the routine leaves at once, without touching the new group's canAction.
    const std::uint32_t life = lifeGeneration;
    CharacterObject& s = *thisCharacterToAttack;
    OpenMutantAttack(s);
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    // Looked up once, before the blow. If the blow brings the walls down, the target still counts
    // as sheltered for the rest of this attack and does not strike back.
    Location* walls = WallsAround(generator, s);
    const int defenceDamage = StrikeWallsOrGroup(*this, walls, s, &CharacterObject::SetZombieAttackDefenses,
                                                 &CharacterObject::SetZombieAttackSurvivor);
    // Noted once in the frame of the blow, so the later decision does not depend on what happens
    // to the car during the wait.
    const bool inCar = s.isInsideCar;
    if (IsMutantNightwalker()) MutantNightWalkerAttackAnimation();
    else ZombieAttackAnimation();
    co_await WaitSeconds{0.1};
    if (!IsCurrentLife(life)) co_return;

    ShowEffectOn(s.myPoint, kUnarmedHitEffect, kClawRaise);
    AfterMutantHit(s);
    if (defenceDamage > 0) SetHitNumber(defenceDamage);
    if (EndWithoutCounterStrike(s, walls != nullptr, inCar)) co_return;

    // The damage number goes up at once, and the effect routine gets 0 so as not to repeat it.
    const int counter = CounterStrikeBy(s);
    if (counter > 0) SetHitNumber(counter);
    Routine effect = CounterStrikeEffect(&s, 0);
    // The child routine runs to its end here, including its wait for the target's animation, and
    // this group may have left play meanwhile. Hence another life test before closing.
    co_await effect;
    if (!IsCurrentLife(life)) co_return;
    CloseMutantAttack(s);
}

// --- Bile ---

Routine CharacterObject::FatMutantAttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack)
{
    const std::uint32_t life = lifeGeneration;
    CharacterObject& s = *thisCharacterToAttack;
    OpenMutantAttack(s);
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    // The bile passes walls and car doors alike; the walls neither suffer nor strike back.
    const bool behindWalls = WallsAround(generator, s) != nullptr;
    const bool inCar = s.isInsideCar;
    FatMutantAttackAnimation(isMoveLeftOrRight);
    // A cell that already has a zone gets its count set back to 3 instead of a second zone: one
    // with 1 turn left goes to 3, not 4.
    if (generator.HasPukeZoneHere(s.myPoint)) generator.ResetPukeZoneToValue(s.myPoint, kPukeTurns);
    else generator.SetPukeZone(s.myPoint, kPukeTurns);
    // Runs as a routine of its own, so the sound comes 0.1 s in while this one goes on counting to
    // 0.25 s.
    StartRoutine(PlayGameSoundAfter(GameSound::pukeFatMutantSound, 0.1f), "PlayGameSoundAfter");
    co_await WaitSeconds{0.25};
    if (!IsCurrentLife(life)) co_return;

    ShowEffectOn(s.myPoint, kBileEffect, kClawRaise);
    // The bile harms through radiation and not through the hit table, so there are no chances,
    // vests or dodges to roll.
    s.GiveRadiationDamage(kBileRadiation);
    AfterMutantHit(s);
    if (EndWithoutCounterStrike(s, behindWalls, inCar)) co_return;

    CounterStrikeBy(s);   // not shown as a number
    Routine effect = CounterStrikeEffect(&s, 0);
    co_await effect;
    if (!IsCurrentLife(life)) co_return;
    CloseMutantAttack(s);
}

// --- Mutant soldier ---

Routine CharacterObject::MutantSoldierAttackNear(CharacterObject* thisCharacterToAttack)
{
    const std::uint32_t life = lifeGeneration;
    CharacterObject& s = *thisCharacterToAttack;
    OpenMutantAttack(s);
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    Location* walls = WallsAround(generator, s);
    // Does not go through StrikeWallsOrGroup: the shot wears the walls down, but spikes and fence
    // do not hurt a shooter.
    if (walls) SetMutantSoldierAttackDefenses(*walls);
    else SetMutantSoldierAttackSurvivor(s);
    const bool inCar = s.isInsideCar;
    StartAttackAnimation("FirearmMutantSoldierAttackCharacter");
    co_await WaitSeconds{0.1};
    if (!IsCurrentLife(life)) co_return;

    // The noise comes from the soldier's own cell after the 0.1 s wait, although the damage was
    // dealt before it.
    generator.SetMutantSoldierGunNoiseFrom(myPoint);
    ShowEffectOn(s.myPoint, kSoldierShotEffect, kShotRaise);
    AfterMutantHit(s);
    if (EndWithoutCounterStrike(s, walls != nullptr, inCar)) co_return;

    // Its number waits for the counter-strike's effect.
    const int counter = CounterStrikeBy(s);
    Routine effect = CounterStrikeEffect(&s, counter);
    co_await effect;
    if (!IsCurrentLife(life)) co_return;
    CloseMutantAttack(s);
}

Routine CharacterObject::MutantSoldierAttackThisAtRange(CharacterObject* thisCharacterToAttack)
{
    const std::uint32_t life = lifeGeneration;
    CharacterObject& s = *thisCharacterToAttack;
    OpenMutantAttack(s);
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    // As in the close shot, the walls take the damage without an answer. At range there is no
    // counter-strike either, so neither the walls nor the car need to be remembered.
    if (Location* walls = WallsAround(generator, s)) SetMutantSoldierAttackDefenses(*walls);
    else SetMutantSoldierAttackSurvivor(s);
    StartAttackAnimation("FirearmMutantSoldierAttackCharacter");
    co_await WaitSeconds{0.1};
    if (!IsCurrentLife(life)) co_return;

    ShowEffectOn(s.myPoint, kSoldierShotEffect, kShotRaise);
    // AfterMutantHit's steps are written out here because the gun's noise goes between the
    // target's check and the redraw of the soldier.
    s.RefreshActionPointsUI();
    s.CheckAfterAction();
    generator.SetMutantSoldierGunNoiseFrom(myPoint);
    RefreshActionPointsUI();
    if (generator.HasSelectedPlayerCharacterGroup() && generator.selectedCharacterGroup == &s && manager)
        manager->ShowAndRefreshCharacterGroupInfo(s);
    // canAction stays cleared until the group's next turn.
}

// --- Brute ---

Routine CharacterObject::SuperMutantBruteAttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack)
{
    const std::uint32_t life = lifeGeneration;
    CharacterObject& s = *thisCharacterToAttack;
    OpenMutantAttack(s);
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    Location* walls = WallsAround(generator, s);
    // The brute's 44 chances fall on the group in the open. Behind walls the camp takes 83 plus
    // the impact on its other buildings, then spikes and fence may hurt the brute.
    const int defenceDamage = StrikeWallsOrGroup(*this, walls, s, &CharacterObject::SetSuperMutantBriteAttackDefences,
                                                 &CharacterObject::SetSuperMutantBruteAttackSurvivor);
    const bool inCar = s.isInsideCar;
    SuperMutantAttackAnimation();
    co_await WaitSeconds{0.1};
    if (!IsCurrentLife(life)) co_return;

    AfterMutantHit(s);
    if (defenceDamage > 0) SetHitNumber(defenceDamage);
    if (EndWithoutCounterStrike(s, walls != nullptr, inCar)) co_return;

    const int counter = CounterStrikeBy(s);
    // Shown before the effect starts, so the effect gets 0 for its number.
    if (counter > 0) SetHitNumber(counter);
    Routine effect = CounterStrikeEffect(&s, 0);
    co_await effect;
    if (!IsCurrentLife(life)) co_return;
    // The brute's blow lands where the pool puts its effect.
    ShowEffectOn(s.myPoint, kBruteHitEffect, 0.0f);
    CloseMutantAttack(s);
}

Routine CharacterObject::SuperMutantBruteAttackSurvivorCharacterGroupWithRockOn(CharacterObject* thisCharacterToAttack)
{
    const std::uint32_t life = lifeGeneration;
    CharacterObject& s = *thisCharacterToAttack;
    OpenMutantAttack(s);
    co_await WaitFrames{1};
    if (!IsCurrentLife(life)) co_return;

    Location* walls = WallsAround(generator, s);
    // The damage is dealt before the rock leaves the hand. The flight only delays what the player
    // sees: AfterMutantHit and the defences' number wait until the rock has landed and the club is
    // back.
    const int defenceDamage = StrikeWallsOrGroup(*this, walls, s, &CharacterObject::SetSuperMutantBriteAttackDefences,
                                                 &CharacterObject::SetSuperMutantBruteAttackSurvivor);
    const bool inCar = s.isInsideCar;
    SuperMutantThrowRockAttackAnimation();
    co_await WaitSeconds{0.2};
    if (!IsCurrentLife(life)) co_return;

    // The club leaves the hand while the rock flies.
    mutantSuperWeapon.visible = false;
    // Index 2 is read only when the list is long enough. Otherwise the rock flies with the picture
    // the item already had.
    if (manager && manager->throwableWeaponSprites.size() > 2) characterTrowableItem.sprite = manager->throwableWeaponSprites[2];
    characterTrowableItem.transform.position = ThrownItemStart(kClubRest);
    characterTrowableItem.transform.rotationDegrees = 0.0f;
    characterTrowableItem.visible = true;
    {
        // The flight time grows with the distance: over 4 cells it lasts 4 times
        // kRockSecondsPerStep. The path ends 35 units above the target's cell position.
        const int distance = MapGenerator::RealDistanceFromPoints(myPoint, s.myPoint);
        const Vec2 start = characterTrowableItem.transform.position;
        const Vec2 landing = generator.PositionOf(s.myPoint) + Vec2{0.0f, kRockLandingRaise};
        generator.tweens.MoveBezier(characterTrowableItem.transform, start,
                                    GetFirstBezierPoint(start, landing, kRockBezierDivisor),
                                    GetSecondBezierPoint(start, landing, kRockBezierDivisor), landing,
                                    static_cast<float>(distance) * kRockSecondsPerStep, true);
    }
    // Asks the tween list about this transform, so the wait lasts as long as the flight, with no
    // second copy of its duration to keep in step.
    auto landed = [this] { return !generator.tweens.IsTweening(characterTrowableItem.transform); };
    co_await WaitUntil{landed};
    if (!IsCurrentLife(life)) co_return;

    ShowEffectOn(s.myPoint, kRockSmokeEffect, kRockSmokeRaise);
    characterTrowableItem.visible = false;
    co_await WaitSeconds{1.0};
    if (!IsCurrentLife(life)) co_return;

    // The club goes back to its resting place before it is shown, so it does not appear somewhere
    // else for a frame.
    mutantSuperWeapon.transform.position = kClubRest;
    mutantSuperWeapon.visible = true;
    co_await WaitSeconds{0.1};
    if (!IsCurrentLife(life)) co_return;

    AfterMutantHit(s);
    if (defenceDamage > 0) SetHitNumber(defenceDamage);
    // A thrown rock gets no counter-strike. A target in the open that is still in play is checked
    // once more, and its panel is redrawn if it is the selected group.
    if (!walls && !inCar && s.isCharacterGroupActive && !s.listOfCharacters.empty()) {
        RefreshActionPointsUI();
        s.CheckAfterAction();
        if (generator.HasSelectedPlayerCharacterGroup() && generator.selectedCharacterGroup == &s && manager)
            manager->ShowAndRefreshCharacterGroupInfo(s);
    }
    // The closing steps are written out because they apply to every target, whether sheltered, in
    // a car or in the open.
    CheckAfterAction();
    frontCharacterDidNotHadAmmo = false;
    canAction = true;
}

Routine CharacterObject::PlayGameSoundAfter(GameSound sound, float delaySeconds)
{
    // After the wait it uses nothing but the manager, so it carries no life test, and the sound
    // still plays if the group has left play by then.
    co_await WaitSeconds{delaySeconds};
    if (manager) manager->PlayGameSound(sound);
}
