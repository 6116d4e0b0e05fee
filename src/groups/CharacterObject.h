#pragma once
// A group on the map: a player's survivor group (its survivors and one shared inventory)
// or a mutant group (one horde record whose health is the horde's strength). Group objects
// are pooled by MapGenerator: "not in play" is !isCharacterGroupActive, and a pooled
// object has empty member and inventory lists.
//
// This is the part of the group the world map needs: the record's fields, the first
// player group of a new game and the sight radius. The figure (rig, poses, labels), action
// points, movement, inventory rules, combat and death are added by the group work; the
// figure is stood in for by one root transform and a shown flag.

#include "platform/HexPoint.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "records/CharacterStats.h"
#include "records/Item.h"

#include <vector>

class CarObject;
class GameManager;
class Location;
class MapGenerator;
class WalkableCell;

class CharacterObject {
public:
    enum class TypeOfCharacterObject : int {
        playerSurvivor = 0,
        npcSurvivor = 1,
        mutant = 2,
        neutral = 3,
    };
    enum class GroupBehavior : int {
        migration = 0,
        explorer = 1,
        attacker = 2,
        patrol = 3,
        brute = 4,
        scavange = 5,
        defender = 6,
        raider = 7,
        guard = 8,
    };

    CharacterObject(MapGenerator& generator, GameManager* manager);
    CharacterObject(const CharacterObject&) = delete;
    CharacterObject& operator=(const CharacterObject&) = delete;

    MapGenerator& generator;
    GameManager* manager = nullptr;

    HexPoint myPoint;                    // an active group keeps this cell's IsOcupied set
    HexPoint currentPositionToGo;
    bool hasPointToGo = false;
    HexPoint pointWithSound;             // where the last noise heard came from
    bool hasHeardSound = false;          // a heard noise waits for the mutant turn
    HexPoint currentHomePoint;
    TypeOfCharacterObject typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    GroupBehavior CharacterGroupBehavior = GroupBehavior::migration;
    int typeOfZombieGroupValue = 0;
    int timeSpawnerSpawns = 0;
    int actionPoints = 0;
    bool canAction = false;
    bool IsControllable = false;
    bool isCharacterGroupActive = false;
    bool isChoppingWood = false;
    bool isSearchingLoot = false;
    bool isSearchingComputerStabilizer = false;
    bool isSearchingIgnitionCodes = false;
    bool isSearchingPropellant = false;
    bool isSearchingGuidanceBoard = false;
    bool isSearchingLifeSupport = false;
    bool isAutoSearchLoot = false;
    std::vector<CharacterStats> listOfCharacters;
    std::vector<Item> inventory;
    int currentIndexOfCharDisplaying = 0;
    bool isInsideCar = false;
    int currentIndexOfCarDriving = -1;   // index in the map's car list; -1 on foot
    bool willSetOutOfSight = false;      // sight pass: still unseen, hide at its end

    // Figure stand-in: the group's root transform, whether the figure is shown, and the
    // sorting order its parts are placed relative to.
    Transform figure;
    bool isFigureShown = false;
    int sortingLayerNumber = 0;

    bool IsPlayerGroup() const { return typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor; }
    bool IsMutantGroup() const { return typeOfCharacterControl == TypeOfCharacterObject::mutant; }

    // Back to a fresh look for reuse from the pool: clears hasPointToGo and hasHeardSound.
    void ResetCharacterSpritesAndValues();
    void ShowCharacter() { isFigureShown = true; }
    void HideCharacter() { isFigureShown = false; }
    // Sorts the figure relative to the row order of the cell it stands on.
    void SetSortingLayer(int sortingLayerNumber_) { sortingLayerNumber = sortingLayerNumber_; }

    // The first group of a new game: 6 survivors on easy, 5 otherwise, and the start kit.
    void GenerateRandomListOfCharactersForFirstPlayerGroup();
    // Player side, controllable.
    void SetFirstSurvivorPlayerGroup();
    // True when a member's health is above 0.
    bool HasAtLeast1AliveCharacter() const;
    // The sight radius of a player group (camp bonus, binoculars, night, mutations).
    int GetPlayerLineOfSight() const;

    bool HasBinoculars() const;
    bool HasNightVisionGoggles() const;
    // True for a group of exactly one member holding perk `perkId`.
    bool IsAloneWithPerk(int perkId) const;

    // --- Movement (groups/CharacterObject_Movement.cpp) ---
    // Finds an A* path from myPoint to `goal` (in a car over the car's cells and costs, on
    // foot over free cells at 1 a step) and starts the walk. Returns 1 when a walk started,
    // 0 when not: no path, or on foot no action points or an action running.
    int MoveTo(HexPoint goal);
    // The walk's path from myPoint to `goal` into `path` (both ends included); false, and
    // `path` empty, when there is none.
    bool FindPathTo(HexPoint goal, std::vector<HexPoint>& path) const;
    // The walking routine ("MoveCharacter"): one hop per point, paid per step; started only
    // by MoveTo. canAction is false from its start until one frame after its last point.
    Routine MoveCharacter(std::vector<HexPoint> path);
    // The figure after a change of cell: base transparency, shown or hidden in a camp, the
    // camp's store and raid marks. Also after a camp, farm or road is made under the group
    // and after a split or join.
    void UpdateCharacterAfterMove();
    // No standing destination; the destination marker is hidden.
    void RemovePositionToGo();
    // True when the cell at `from` lies right of (or level with) the cell at `to`: the
    // mover faces left.
    bool IsMoveLeftOrRight(HexPoint from, HexPoint to) const;
    // Direction code of a step to a neighbour: 0 NE (0, 1), 1 E (1, 0), 2 SE (1, -1),
    // 3 SW (0, -1), 4 W (-1, 0), 5 NW (-1, 1); 0 for any cell that is no neighbour.
    static int GetDirectionOfTheMovementBetweenTwoPoins(HexPoint from, HexPoint to);
    // The hop's control points: the point above `vector2` (First) or above `vector1`
    // (Second), raised by the distance between the two over `divisionFactor`.
    static Vec2 GetFirstBezierPoint(Vec2 vector1, Vec2 vector2, int divisionFactor);
    static Vec2 GetSecondBezierPoint(Vec2 vector1, Vec2 vector2, int divisionFactor);
    // Start the mutant step ("SetMoveZombieGroup") and the nightwalker jump
    // ("JumpNearTargetPoint") toward the target.
    void MoveZombieGroup(HexPoint target);
    void JumpNearTheTargetCharacter(HexPoint target);
    // The mutant routines' waits: true once the figure is no longer being tweened.
    bool HasZombieHopEnded() const;
    bool HasZombieJumpEnded() const;
    // Where the figure stands on the cell of `point` (the cell plus characterVecCompensator).
    Vec2 FigurePositionOn(HexPoint point) const;
    // The car this group drives, or null (on foot, or an index out of the car list).
    CarObject* DrivenCar() const;
    // Steps of the walk: can the step onto `point` be paid (`car`: the driven car, null
    // on foot); what waits on the cell reached; picking up the crate there.
    bool StepIsPossible(HexPoint point, const CarObject* car) const;
    void ArriveOn(HexPoint point, HexPoint cellJustLeft);
    void PickUpCrate(WalkableCell& cell);

    static constexpr float kHopSeconds = 0.22f;
    static constexpr float kStepWaitSeconds = 0.23f;
    static constexpr int kHopDivisionFactor = 8;
    static constexpr float kBaseAlphaOverSite = 0.25f;   // base faded over a location or a parked car

    // Figure state the walk sets; the figure draws from it.
    bool isFacingLeft = false;           // SurvivorChar turned 180 degrees about the vertical
    float baseAlpha = 1.0f;              // alpha of characterBase (white)
    bool isSurvivorRigShown = true;      // SurvivorChar and characterBase; hidden in the camp

    // --- Gathering (groups/CharacterObject_Gathering.cpp) ---
    // Starts chopping: icon shown, 1 action point (the chop button checked the group can).
    void SetCollectingWood();
    // The same without the action point (a loaded game).
    void SetCollectWoodFromLoad();
    // One turn of chopping: 1 wood per member who is no dog (3 with perk 6) while there is
    // room; the console reports the count; the cell records it and a used-up forest ends it.
    void CollectWoodAccordingToNumberOfCharacters();
    // Starts a loot search (no cost).
    void SetSearchingForLoot();
    // One turn of searching `location`: a find by its kind, or a chance at a new survivor.
    void SetSearchingForLoot(Location& location);
    // Start a rocket-part search (the part's button has started the shared countdown).
    void SetSearchingComputerStabilizer();
    void SetSearchingIgnitionCodes();
    void SetSearchingPropellant();
    void SetSearchingGuidanceBoard();
    void SetSearchingLifeSupport();
    // One turn of that part search: the shared countdown falls; at 0 the part is found. A
    // part already found stops the search and gives nothing.
    void IncrementSearchingComputerStabilizer();
    void IncrementSearchingIgnitionCodes();
    void IncrementSearchingPropellant();
    void IncrementSearchingGuidanceBoard();
    void IncrementSearchingLifeSupport();
    // Every search stops (chopping does not); icon hidden.
    void StopSearchForLoot();
    // The find of each site kind added to the inventory.
    void GiveCityLoot();
    void GiveGasStationLoot();
    void GiveTownLoot();
    void GiveResearchStationLoot();
    void GiveMilitaryBaseLoot();
    void GiveNuclearPlantLoot();
    void GivePrisonLoot();
    void GiveAirportLoot();
    void GiveIndustrialComplexLoot();
    // A crate's contents added, whatever the carrying limit.
    void GiveCrateSupplyCivilian();
    void GiveCrateSupplyMilitary();

    static constexpr int kWoodItemId = 11;
    static constexpr int kBaseLootingOdds = 10;
    static constexpr int kXRaysEyesLootingOdds = 15;
    // The action icon over the group: shown, and which of CharacterActionSprites it shows.
    bool characterActionCollectVisible = false;
    int characterActionSpriteIndex = 0;    // 0 chopping, 1 any search

    // --- Group life, selection, figure labels, action points and inventory ---
    // The group work's operations that the walk, the dispatcher and gathering call. Until
    // that work is merged, groups/CharacterObject_StandIns.cpp holds the least of each.
    // Removes dead members; an empty group leaves play (and the last one loses the game).
    void CheckAfterAction();
    // Refreshes the action-point, car and health labels.
    void RefreshActionPointsUI();
    // True when the inventory holds at least as many items as the members can carry.
    bool InventoryIsFull() const;
    // Members with perk 8 / perk 117.
    int GetNumberOfProfessionalPilots() const;
    int GetNumberOfXRaysEyes() const;
    // A member with a firearm in the weapon slot may attack.
    bool HasAtLeast1FireArmCharacterEnable() const;
    // The longest range of the members' weapon-slot items, 0 without weapons.
    int GetMaxWeaponRangeInTheGroup() const;
    // Selection ring on (with the group panels and the destination marker) / off.
    void SelectCharacterGroup();
    void DeselectCharacterGroup();
    bool isSelectionRingShown = false;   // characterSelection

    // --- Survivor needs and the automatic turn (the turn work; stand-ins as above) ---
    // Radiation for every member, reduced per member by their protection.
    void GiveRadiationDamage(int radiationToGive);
    // With the automatic turn on, starts "SetNextTurnByAutoTUrn".
    void CheckForAutoTurn();
    // Waits 0.15 s, then ends the turn when every player group is out of action points.
    Routine SetNextTurnByAutoTUrn();

    // --- Damage rules (turn/CharacterObject_Damage.cpp) ---
    // Fire on the group's cell: 1 damage to every member, then the after-action check.
    void SetPlayerHitByFire();
    // True when the inventory holds ammunition (item 100), whatever its rounds.
    bool HasAtLeastOneAmmo() const;

    // --- Survivor attacks, throws and traps (turn/CharacterObject_Attacks.cpp) ---
    void AttackNearCharacterGroupZombie(HexPoint thisPoint);
    void AttackRangedCharacterGroupZombie(HexPoint thisPoint);
    void DriveByShootingAtZombie(HexPoint thisPoint);
    void AttackPointWithThrowable(HexPoint thisPoint);
    void SetJerryCanFireHere(HexPoint thisPoint);
    void SetBobbyTrapHere(HexPoint thisPoint);
    void SetProximityMineHere(HexPoint thisPoint);

    // --- Ramming (turn/CharacterObject_Ramming.cpp) ---
    // This mutant group is rammed by `characterAttacking`'s car coming in direction code
    // `directionComming`.
    void AttackedByCar(int directionComming, CharacterObject& characterAttacking);

    // --- Mutant steps and jumps (turn/CharacterObject_MutantMoves.cpp) ---
    Routine SetMoveZombieGroup(HexPoint target);
    Routine JumpNearTargetPoint(HexPoint target);

    // --- Hit numbers (turn/CharacterObject_HitNumber.cpp) ---
    // Floats `hitValue` (any value, 0 included) over the group for 2 s, in dark red.
    void SetHitNumber(int hitValue);
    static constexpr Color kHitNumberColor{0.74f, 0.0f, 0.08f, 1.0f};
    static constexpr int kHitNumberFontSize = 25;
};
