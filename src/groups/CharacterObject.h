#pragma once
// A group on the map: a player's survivor group (its survivors and one shared inventory)
// or a mutant group (one horde record whose health is the horde's strength; its kind and
// behaviour come from the mutant code). Group objects are pooled by MapGenerator: "not in
// play" is !isCharacterGroupActive, and a pooled object has empty member and inventory
// lists once its retirement has run.
//
// The header is a table of contents: each section names the source that defines it.
//
// Two stages of leaving play: isCharacterGroupActive drops at once (the pool may hand the
// object out again from then on), while the figure stays drawn (fading) until the
// "SetCharacterOut" routine deactivates the object one second later. A reuse within that
// second bumps lifeGeneration and stops the old life's routines and tweens, so nothing of
// the previous life acts on the new group.
//
// The figure is plain data: sprites with transforms local to their parent part (the rig
// tree below), drawn by groups/GroupFigureDrawing.h. Rig parts are measured in rig units
// (a pixel of the rig art); each rig root's scale turns them into world units.

#include "platform/Animation.h"
#include "platform/HexPoint.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"
#include "platform/WorldText.h"
#include "records/CharacterStats.h"
#include "records/Item.h"

#include <cstdint>
#include <optional>
#include <vector>

class CarObject;
enum class GameSound : int;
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

    // A root of the figure tree that is switched on and off as a whole (a scene object's
    // active flag); its transform places and scales the parts under it.
    struct FigureNode {
        bool active = false;
        Transform transform;
    };
    // A number over the group: a text and, for the action points, an icon beside it.
    struct GroupLabel {
        bool active = false;
        WorldText text;
        Sprite icon;          // the action-point label only
    };

    // === Record (groups/CharacterObject.cpp) ============================================
    // Empty lists, on foot, every figure part hidden and laid out at its rest pose.
    CharacterObject(MapGenerator& generator, GameManager* manager);
    // Stops the group's routines (they point at this object).
    ~CharacterObject();
    CharacterObject(const CharacterObject&) = delete;
    CharacterObject& operator=(const CharacterObject&) = delete;

    MapGenerator& generator;
    GameManager* manager = nullptr;      // null in model tests without a scene controller

    HexPoint myPoint;                    // an active group keeps this cell's IsOcupied set
    HexPoint currentPositionToGo;        // goal of the walk; a patrol's centre
    bool hasPointToGo = false;           // a standing goal the turn walks toward
    HexPoint pointWithSound;             // where the last noise heard came from
    bool hasHeardSound = false;          // a heard noise waits for the mutant turn
    HexPoint currentHomePoint;           // saved with the group; no rule reads it
    TypeOfCharacterObject typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    GroupBehavior CharacterGroupBehavior = GroupBehavior::migration;
    int typeOfZombieGroupValue = 0;      // mutant code; kept when the object becomes a player group
    int timeSpawnerSpawns = 0;           // turns until a spawner hatches
    int actionPoints = 0;
    bool canAction = false;              // false while one of its move or attack routines runs
    bool IsControllable = false;         // player groups only
    bool isCharacterGroupActive = false; // in play; false means free for the pool
    bool isChoppingWood = false;
    bool isSearchingLoot = false;
    bool isSearchingComputerStabilizer = false;
    bool isSearchingIgnitionCodes = false;
    bool isSearchingPropellant = false;
    bool isSearchingGuidanceBoard = false;
    bool isSearchingLifeSupport = false;
    bool isAutoSearchLoot = false;       // a loot search starts by itself after each step into a site
    bool hasSpawned = false;             // cleared on retirement; no rule sets it
    std::vector<CharacterStats> listOfCharacters;   // members in display order; a horde holds one
    std::vector<Item> inventory;                    // shared by the members, in display order
    int currentIndexOfCharDisplaying = 0;           // the member drawn in front
    bool isInsideCar = false;
    int currentIndexOfCarDriving = -1;   // index in the map's car list; -1 on foot
    bool willSetOutOfSight = false;      // sight pass: still unseen, hide at its end

    // Counts the lives of this object: grows each time the pool hands it out again.
    // Routines of a life compare it with the value they started under.
    std::uint32_t lifeGeneration = 0;

    bool IsPlayerGroup() const { return typeOfCharacterControl == TypeOfCharacterObject::playerSurvivor; }
    bool IsMutantGroup() const { return typeOfCharacterControl == TypeOfCharacterObject::mutant; }

    // === Save records (startup/RecordWriters.cpp) ======================================
    // The group record: 10 fields for a player group, 9 for any other side (cells by
    // their number; an off-grid point is written -1).
    std::string GetGroupInfoInSaveFormat() const;
    // The inventory as an item token list.
    std::string GetGroupInventoryInfoSaveFormat() const;
    // The members' survivor records joined by '-'.
    std::string GetGroupListOfCharsSaveFormat() const;

    // === Life: creation, selection, the after-action check, leaving play
    //     (groups/CharacterObject_Life.cpp) ===========================================
    // The first group of a new game: 6 survivors on easy, 5 otherwise (fewer when ids run
    // out), 2 action points, the 14-item start kit; shown and dressed.
    void GenerateRandomListOfCharactersForFirstPlayerGroup();
    // Player side, controllable.
    void SetFirstSurvivorPlayerGroup();
    // A player group of these records (split or join): 2 action points, shown and dressed.
    void CreateCharacterGroup(std::vector<CharacterStats> characters);
    // Marks a group read from a save as an active, controllable player group and shows it.
    void CreateCharacterFromLoad();
    // Appends the record to the members.
    void AddNewCharacter(CharacterStats character);
    // A mutant group of the code (0-23 by kind and slot, 30 the spawner): behaviour, dressed
    // figure, one horde record, idle animation. Another code is refused (logged) and the
    // object goes straight back to the pool. Precondition: the object comes from the pool.
    void CreateZombieGroup(int typeOfZombieGroup);
    // The spawner hatches in place into an explorer brute (code 21) with a new horde record.
    void TransformIntoSuperMutantBrute();

    // Kind tests on the mutant code alone.
    bool IsMutantCommon() const;        // 0-3
    bool IsMutantFat() const;           // 4-7
    bool IsMutantScreamer() const;      // 8-11
    bool IsMutantNightwalker() const;   // 12-15
    bool IsMutantSoldier() const;       // 16-19
    bool IsMutantSuperBrute() const;    // 20-23
    bool IsSuperMutantSpawner() const;  // 30

    // Shows the selection ring and the group display; moves the destination marker onto
    // the standing goal or hides it.
    void SelectCharacterGroup();
    // Hides the selection ring.
    void DeselectCharacterGroup();
    // Does nothing (the group display is rebuilt on the next selection).
    void RemoveInformationUI() {}
    // Sum of the members' current health.
    int GetTotalHealthFromChar() const;
    // Retires a group at once after a split or join: cell freed, flags and lists cleared,
    // object back in the pool.
    void DisableCharacterGroup();
    // After every action: dead members out, worn equipment breaks or warns, a group without
    // members (a horde at 0 health) leaves play with its death animation, and the loss of
    // the last player group ends the game. Does nothing on a group no longer in play.
    void CheckAfterAction();
    // Keeps the members whose health is above 0, in order.
    void RemoveDeadCharacters();
    // A mutant group leaves the map (no skull, no blood); nothing for a group not in play.
    void DeSpawnCharacter();
    // Into (true) or out of (false) the car at `carIndex` of the map's car list: rig shown
    // or hidden, labels refreshed. Getting in needs a car index that exists (else logged,
    // nothing changes); getting out stores -1 for an index that does not exist.
    void SetDrivingThisCar(int carIndex, bool intoCar);

    // === Figure (groups/CharacterObject_Figure.cpp) ====================================
    // The rig roots: one per kind, shown one at a time; the spawner is a single sprite.
    FigureNode SurvivorChar;
    FigureNode CommonMutantChar;
    FigureNode MutantFatChar;
    FigureNode MutantScreamerChar;
    FigureNode MutantOfNightChar;
    FigureNode MutantSoldierChar;
    FigureNode SuperMutantChar;
    Sprite superMutantBruteSpawner;

    // Marks and labels, under the group's own transform.
    Sprite characterBase;                // shadow under every figure but the spawner
    Sprite characterSelection;           // selection ring ...
    Sprite characterSelectionGlow;       // ... and its second renderer
    Sprite DeathSkullImage;
    Sprite characterActionCollectVisible;   // the "gathering" icon
    GroupLabel DisplayActionPoints;
    GroupLabel DisplayCarActionPoints;
    GroupLabel DisplayHealth;

    // Survivor rig: body -> arms -> forearms; the weapon hangs from the left (near)
    // forearm, the gripping hand from the right forearm.
    Sprite characterBody, characterleftArm, characterleftForearm, characterRightArm, characterRightForearm;
    Sprite characterHandGrab;
    Sprite characterWeapon;
    // Mutant rigs, five parts each; the soldier's hand and rifle, the brute's club.
    Sprite zombie1Body, zombie1leftArm, zombie1leftForearm, zombie1RightArm, zombie1RightForearm;
    Sprite zombie2Body, zombie2leftArm, zombie2leftForearm, zombie2RightArm, zombie2RightForearm;
    Sprite mutantFatBody, mutantFatleftArm, mutantFatleftForearm, mutantFatRightArm, mutantFatRightForearm;
    Sprite mutantScreamerBody, mutantScreamerleftArm, mutantScreamerleftForearm, mutantScreamerRightArm,
        mutantScreamerRightForearm;
    Sprite mutantNightwalkerBody, mutantNightwalkerleftArm, mutantNightwalkerleftForearm, mutantNightwalkerRightArm,
        mutantNightwalkerRightForearm;
    Sprite mutantSoldierBody, mutantSoldierleftArm, mutantSoldierleftForearm, mutantSoldierRightArm,
        mutantSoldierRightForearm;
    Sprite mutantSoldierGrabHand, mutantSoldierWeapon;
    Sprite mutantSuperBody, mutantSuperleftArm, mutantSuperleftForearm, mutantSuperRightArm, mutantSuperRightForearm;
    Sprite mutantSuperWeapon;

    // The animators on the rig bodies, playing states by name.
    Animator characterBodyAnimator;
    Animator zombie1BodyAnimator, zombie2BodyAnimator;
    Animator mutantFatBodyAnimator, mutantScreamerBodyAnimator, mutantNightwalkerBodyAnimator;
    Animator mutantSoldierBodyAnimator, mutantSuperBodyAnimator;

    // The group's own scene object: its transform places the whole figure (the cell's
    // position plus the map's figure offset), and it is drawn only while active. It stays
    // active for the second a retired group fades out.
    Transform figure;
    bool isObjectActive = true;
    int sortingLayerNumber = 0;          // the row order last given to SetSortingLayer

    // Shows the base and the rig of the group's side and kind (the spawner sprite alone for
    // code 30) and refreshes the labels; npc and neutral groups get only the base.
    void ShowCharacter();
    // Hides the base, every rig and the labels (not the spawner sprite, not the ring).
    void HideCharacter();
    // True while the figure is drawn: the object active and its base or spawner shown.
    bool IsFigureShown() const;
    // Dresses the survivor rig as the front member (clamping the front index to the
    // members) and sets its weapon look; nothing without members.
    void RefreshCharacterPieceDisplaying();
    // The front member's weapon: sprite, animation state and gripping hand by item id; an id
    // not in the weapon table changes nothing.
    void SetWeapon();
    // Every part's sorting order = `sortingLayerNumber` + its offset (9-27).
    void SetSortingLayer(int sortingLayerNumber);
    // The labels: a horde's health, a player group's action points or its car's.
    void RefreshActionPointsUI();
    // Back to a fresh object for the pool: stops the previous life's routines and tweens,
    // every renderer opaque white, skull reset, per-life flags and lists cleared, object
    // active. Called by the pool whenever it hands the object out.
    void ResetCharacterSpritesAndValues();
    // Fade-out of a dying or leaving mutant group by kind (the common horde also turns black).
    void SetOutWithAnimationAccordingToType();
    // Advances the animators of the shown rigs by `deltaMicros` of game time.
    void StepFigureAnimations(std::int64_t deltaMicros);

    // Routines, started by name with this group as the owner.
    // Waits 0.1-0.5 s, then plays the idle state of each mutant rig that is shown.
    Routine StartZombieAnimation();
    // Waits 1 s, then clears the group and returns the object to the pool (unless the
    // object was handed out again meanwhile).
    Routine SetCharacterOut();
    // The skull over the hex: double size shrinking in 0.25 s, fading from 0.5 s, gone at 1 s.
    Routine SetDeathSkullAnimation();

    static constexpr float kCharacterOutSeconds = 1.0f;
    static constexpr float kDeathSkullSeconds = 1.0f;

    // === Action points, carrying, eating and queries
    //     (groups/CharacterObject_ActionPoints.cpp) ======================================
    // Start of a turn: 2, +2 a lone rain watcher in the rain, +1 a group of athletes, -1
    // overloaded; canAction set, labels refreshed.
    void ResetActionPoints();
    // Sum of the members' carrying values (0 for an empty group).
    int GetMaxCarryValue() const;
    // Applies food or medicine `itemID` (700-714; others do nothing) to the member at
    // `indexOfCharacter` after the panel took it from the inventory. A member index out of
    // range, or a dead member, gets nothing.
    void ConsumeItem(int indexOfCharacter, int itemID);
    // Heals that member by `value` when alive; the card shows the effect when selected.
    void RestoreHP(int indexOfCharacter, int value);
    // Heals every living member by `value`.
    void RestoreHP(int value);
    // Heals the horde record, capped at the horde's own maximum; labels refreshed.
    void RestoreMutantHP(int value);
    // The sight radius of a player group (camp bonus, binoculars, night, mutations).
    int GetPlayerLineOfSight() const;
    // The pilots' cards show the "profession8" text.
    void SetProfessionalDriversDisplaying();

    bool HasChef() const;        // perk 2
    bool HasMedic() const;       // perk 9
    bool HasNurse() const;       // perk 11
    bool HasArchitect() const;   // perk 1
    bool HasFarmer() const;      // perk 5
    bool HasPriest() const;      // perk 15
    int GetNumberOfProfessionalPilots() const;             // perk 8
    int GetNumberOfPersonWithExtraRepairs() const;         // perk 61
    int GetNumberOfPersonWithCraftmanshipLevel1() const;   // perk 62
    int GetNumberOfPersonWithCraftmanshipLevel2() const;   // perk 63
    int GetNumberOfPersonWithWeaponsmithLevel1() const;    // perk 64
    int GetNumberOfPersonWithWeaponsmithLevel2() const;    // perk 65
    int GetNumberOfPersonWithChemistryOnHeart1() const;    // perk 66
    int GetNumberOfPersonWithChemistryOnHeart2() const;    // perk 67
    int GetNumberOfXRaysEyes() const;                      // perk 117
    bool IsAloneAndRainWatcher() const;    // exactly one member, perk 109
    bool IsAloneAndAthlete() const;        // at least one member, every member perk 17
    bool IsAloneAndIsNightWalker() const;  // exactly one member, perk 102
    bool IsAloneAndIsBlind() const;        // exactly one member, perk 103
    bool HasNightVisionGoggles() const;
    bool HasBinoculars() const;
    bool GroupOnlyHasDogs() const;         // true for an empty group
    bool HasAtLeast1AliveCharacter() const;
    // A member holds a firearm and may attack.
    bool HasAtLeast1FireArmCharacterEnable() const;
    // The longest weapon range among the members' weapons, 0 when nobody holds one.
    int GetMaxWeaponRangeInTheGroup() const;
    // Sum of the members' maximum damage; 0 for a group that is not a player group.
    int GetPowerAttack() const;
    bool HasGrenades() const;          // item 102
    bool HasMolotov() const;           // 103
    bool HasProxMine() const;          // 104
    bool HasBoobyTrap() const;         // 105
    bool HasJerryCan() const;          // 106
    bool HasAtLeast1JerryCan() const;  // 106
    bool HasAnyThrowableItem() const;  // 102 or 103
    bool HasAnyPlacebleItem() const;   // 104, 105 or 106
    int GetNumberOfGrenades() const;
    int GetNumberOfMolotov() const;
    int GetNumberOfMines() const;
    int GetNumberOfBoobyTraps() const;
    int GetNumberOfJerryCans() const;

    // === Inventory (groups/CharacterObject_Inventory.cpp) ===============================
    // At least GetMaxCarryValue items (every item counts one, whatever its quantity).
    bool InventoryIsFull() const;
    // Regroups the items by kind in order 0-7's sequence, stable within a kind; another
    // order leaves the inventory as it is.
    void SortInventoryBy(int order);
    // A dying member's equipment into the inventory while there is room: weapon, body
    // armour, accessories, helmet, secondary weapon; moved slots are emptied.
    void SendEquipedItemsToInventory(CharacterStats& thisCharacter);
    int GetWoodInNumber() const;       // items 11
    int GetMaterialsNumber() const;    // items 12
    int GetToolsNumber() const;        // items 13
    int GetSpecialMaterials() const;   // items 14
    // Removes up to that many of the earliest items 11, 12, 13 and 14.
    void SpendResources(int wood, int materials, int tools, int specialMaterials);
    // Removes the items at these positions (from 0); others and repeats are ignored.
    void RemoveItemsWithId(const std::vector<int>& positions);
    // Removes the first jerry can (106) of the inventory; nothing without one.
    // Removes the first jerry can (item 106); nothing when there is none.
    void RemoveJerryCan();

    // === Movement (groups/CharacterObject_Movement.cpp) ==================================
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
    // No standing destination; the destination marker is hidden when it shows this group's.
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

    // True while SurvivorChar is turned to face left (its root mirrored).
    bool IsFacingLeft() const;

    // === Gathering (groups/CharacterObject_Gathering.cpp) ================================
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

    // === Damage rules (turn/CharacterObject_Damage.cpp) ==================================
    // Fire on the group's cell: 1 damage to every member, then the after-action check.
    void SetPlayerHitByFire();
    // True when the inventory holds ammunition (item 100), whatever its rounds.
    bool HasAtLeastOneAmmo() const;
    // One attack of this survivor group on a mutant group: every member (melee) or the
    // members whose firearm reaches it (ranged); wear, watch bonus, criticals, failures,
    // ammunition and the closing noise. Returns the damage dealt.
    int SetSurvivorAttackZombie(CharacterObject& targetCharacterZombieGroup, bool rangedAttack);
    // The members, in order, whose firearm reaches the point; none without ammunition.
    std::vector<CharacterStats*> GetListOfCharactersWithFirearmsEquipedAndInRangeOfTarget(HexPoint thisTarget);
    // One round off the first ammunition item; the first emptied item leaves the inventory.
    void Remove1Ammo();
    // The chosen throwable's damage on a mutant group, with a loud noise here; returns it.
    int SetSurvivorAttackZombieWithTrowable(CharacterObject& targetCharacterZombieGroup);
    // `damageToDo` off this horde (when it has a record), a loud noise on its cell when
    // `withNoise`; returns `damageToDo`.
    int ZombieGetsHitByDamage(int damageToDo, bool withNoise);
    // This mutant group's attack on a survivor group: its members, or the car they sit in.
    // Nothing from a horde without a living record.
    void SetZombieAttackSurvivor(CharacterObject& targetCharacterGroup);
    void SetMutantSoldierAttackSurvivor(CharacterObject& targetCharacterGroup);
    void SetSuperMutantBruteAttackSurvivor(CharacterObject& targetCharacterGroup);
    // A uniformly drawn member with health above 0; null when there is none.
    CharacterStats* GetRandomAliveCharacter();
    // `damage` to member `thisCharacter` of `thisCharacterGroup`, with the low-health or
    // death reports (a death moves the member's gear into that group's inventory).
    void GetHitCharacter(CharacterObject& thisCharacterGroup, CharacterStats& thisCharacter, int damage);
    // Position of the member with the same characterID; -1 when there is none.
    int GetCorrectCharacterIndex(const CharacterStats& thisChar) const;
    // This horde's attack on the camp's defences; nothing from a horde without a living record.
    void SetZombieAttackDefenses(Location& thisCamp);
    void SetMutantSoldierAttackDefenses(Location& thisCamp);
    void SetSuperMutantBriteAttackDefences(Location& thisCamp);
    // The spiked wall and the electric fence strike back at this horde; returns the damage.
    int ZombieGroupTakeDamageFromDefences(Location& thisEncampment, CharacterObject& targetCharacterGroup);
    bool HasAnElectrician() const;   // perk 3
    // Ram damage from the car `targetNPCSurvivorGroup` drives; returns it (0 without a car).
    int ZombieGroupTakesDamageByCar(CharacterObject& targetNPCSurvivorGroup);
    // Hazards on this mutant group, with their sound, effect and hit number.
    void SetHitByFire();
    void SetHitByProxMine();
    void SetHitByBobbyTrap();
    // A grenade on this survivor group: 4-6 to every member, then the after-action check.
    void SetPlayerHitByGrenade();
    // Floats the localized `key` over the card of member `member` of this group when this
    // group is the selected one.
    void FloatCardText(const CharacterStats& member, const char* key);
    // True only while one survivor attack or throw is being resolved and has made noise.
    bool hasMadeNoise = false;

    static constexpr int kAmmunitionItemId = 100;
    static constexpr int kGrenadeItemId = 102;
    static constexpr int kMolotovItemId = 103;
    static constexpr int kProxMineItemId = 104;
    static constexpr int kBobbyTrapItemId = 105;
    static constexpr int kJerryCanItemId = 106;

    // === Survivor attacks, throws and traps (turn/CharacterObject_Attacks.cpp) ===========
    // The dispatcher's attacks on the mutant group at the point: melee (a neighbour),
    // firearms within reach, firearms from the car; a grenade or molotov thrown there.
    void AttackNearCharacterGroupZombie(HexPoint thisPoint);
    void AttackRangedCharacterGroupZombie(HexPoint thisPoint);
    void DriveByShootingAtZombie(HexPoint thisPoint);
    void AttackPointWithThrowable(HexPoint thisPoint);
    // A jerry-can fire, a booby trap or a proximity mine put down on the point.
    void SetJerryCanFireHere(HexPoint thisPoint);
    void SetBobbyTrapHere(HexPoint thisPoint);
    void SetProximityMineHere(HexPoint thisPoint);
    // The attack and throw routines the entry points start; each ends in the hand-back
    // (after-action check, panel, canAction, automatic turn, hover refresh).
    Routine AttackAtNearCharacterGroupZombie(HexPoint thisTarget);
    Routine AttackAtRangeCharacterGroupZombie(HexPoint thisTarget);
    Routine DriveByShootingAttackZombie(HexPoint thisTarget);
    Routine ThrowItemAt(HexPoint thisTarget);
    // The thrown sprite's flight to `targetPosition` (the cell at `targetPoint`) and the
    // burst where it lands.
    Routine ThrowHEat(Vec2 targetPosition, HexPoint targetPoint, int itemId);
    // A new item 103 when the molotov is chosen, else 102.
    Item GetThrowableItemBeingUsed() const;
    // Removes the first grenade (choice 0) or molotov (choice 1); nothing otherwise.
    void RemoveThrowableItem();
    // Gives the thrown sprite its picture and starts its flight toward the point.
    void SetThrowableItemWeapon(int weaponID, HexPoint thisPoint);
    void Remove1ProxMine();
    void Remove1BobbyTrap();
    // Index of the first member holding a firearm; 0 when none does.
    int GetFirstCharWithAFirearm() const;
    // That member holds a firearm whose range reaches the point.
    bool IsCurrentSelectedCharacterInRangeForAttack(int indexOfCharacter, HexPoint thisTarget) const;
    // Index of the first member whose firearm reaches the point; 0 when none does.
    int GetFirstCharWithAFirearmAndInRangeOf(HexPoint thisTarget) const;
    // A fire-igniter blow: 0.5 s later the target's cell burns for 2 turns (a fire already
    // there is set back to 2). Stops when the target leaves play for good.
    Routine LateFireBurningAfterHit(CharacterObject* targetCharacterZombieGroup, std::uint32_t targetLife);

    // The rig of this mutant group's kind (the survivor rig for other groups).
    FigureNode& RigOfMyKind();
    // The thrown grenade, molotov or rock, in world units; hidden but in flight.
    Sprite characterTrowableItem = [] {
        Sprite s;
        s.visible = false;
        s.layer = SortingLayer::effects;
        return s;
    }();
    bool frontCharacterDidNotHadAmmo = false;

    static constexpr float kMeleeHitRaise = 60.0f;
    static constexpr float kShotHitRaise = 65.0f;
    static constexpr float kThrowBurstRaise = 45.0f;
    static constexpr float kThrowSecondsPerStep = 0.12f;

    // === Mutant attacks (turn/CharacterObject_MutantAttacks.cpp) =========================
    // Entry points of the mutant turn on this mutant group against a survivor group; each
    // clears canAction and starts its routine (the scream acts at once).
    void ZombieAttackCharacterSurvivorGroup(CharacterObject& thisCharacterToAttack);
    void MutantFatAttackCharacterSurvivorGroup(CharacterObject& thisCharacterToAttack);
    void MutantSoldierShootNear(CharacterObject& thisCharacterToAttack);
    void MutantSoldierShootAtRange(CharacterObject& thisCharacterToAttack);
    void SuperMutantAttackCharacterSurvivorGroup(CharacterObject& thisCharacterToAttack);
    void SuperMutantAttackCharacterSurvivorGroupWithRock(CharacterObject& thisCharacterToAttack);
    void MutantScreamAbility(CharacterObject& thisCharacterToAttack);
    Routine AttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack);
    Routine FatMutantAttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack);
    Routine MutantSoldierAttackNear(CharacterObject* thisCharacterToAttack);
    Routine MutantSoldierAttackThisAtRange(CharacterObject* thisCharacterToAttack);
    Routine SuperMutantBruteAttackSurvivorCharacterGroupOn(CharacterObject* thisCharacterToAttack);
    Routine SuperMutantBruteAttackSurvivorCharacterGroupWithRockOn(CharacterObject* thisCharacterToAttack);

    static constexpr float kRockSecondsPerStep = 0.22f;
    // True while one of this group's attack routines has not closed yet (its victim's
    // death check may still be ahead): a mutant's attack, or the survivors' own attack or
    // throw (turn/CharacterObject_Attacks.cpp).
    bool IsMutantAttackRunning() const;
    bool IsSurvivorAttackRunning() const;

    // === Ramming (turn/CharacterObject_Ramming.cpp) ======================================
    // This mutant group is rammed by `characterAttacking`'s car coming in direction code
    // `directionComming`.
    void AttackedByCar(int directionComming, CharacterObject& characterAttacking);
    // A propulsor blow throws this mutant group one cell on, away from direction code
    // `directionComing`; the attacker is not used.
    void GetPushBack(int directionComing, CharacterObject& characterAttacking);
    // The routines the two start: the ram (damage both ways, the horde thrown onward) and
    // the push-back.
    Routine GetsAttackedByCar(int directionComming, CharacterObject* characterAttacking);
    Routine GetPushBackByForce(int directionComing);
    // The cell a group shoved from `fromPoint` in `direction` lands on: a random qualifying
    // candidate of the push table, else the untried fallback (off the grid: `fromPoint`).
    HexPoint GetRandomPointPushedByCarToZombie(HexPoint fromPoint, int direction);

    static constexpr float kPushSecondsPerStep = 0.18f;

    // === Mutant steps and jumps (turn/CharacterObject_MutantMoves.cpp) ===================
    // The routines MoveZombieGroup and JumpNearTheTargetCharacter start.
    // The hop: cells, facing and sorting in the first frame, a 0.22 s arc, then the day
    // leave of a nightwalker, the fire and the mine of the new cell.
    Routine SetMoveZombieGroup(HexPoint target);
    // The leap: take-off and cells in the first frame, the strike on the first survivor
    // group next to the landing one frame later, a 0.5 s arc, landing, fire and mine.
    Routine JumpNearTargetPoint(HexPoint target);
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr int kJumpDivisionFactor = 10;
    // Turns the figure of the group's mutant kind to face left (mirrored) or right; codes
    // above 23 turn nothing.
    void FaceMutantFigure(bool left);
    // Cell bookkeeping of a mutant move: the old cell freed unless another active group
    // stands there, myPoint moved, the new cell occupied, the new row's sorting order.
    void MoveMutantOnto(HexPoint point);


    // === Attack animations and poses (turn/CharacterObject_AttackAnimations.cpp) ==========
    // The pose block the pose operations write and tween the rig to; entries a row does not
    // write keep the previous pose's values. Rig units, degrees.
    Vec2 bodyValue{0.0f, 12.0f};
    float bodyAngle = 0.0f;
    Vec2 leftArmValue, leftForeArmValue, rightArmValue, rightForeArmValue, handValue, weaponValue;
    float leftArmAngle = 0.0f, leftForeArmAngle = 0.0f, rightArmValueAngle = 0.0f, rightForeArmAngle = 0.0f,
          handAngle = 0.0f, weaponAngle = 0.0f;
    bool isRunningAnimation = false;      // an attack animation of this figure plays
    int zombieNumberAnimating = 0;        // the common horde's striking zombie (0 or 1)
    bool isMoveLeftOrRight = false;       // the figure faces left (flashes mirror)

    // One emitter of the rig (a muzzle flash, smoke, a bile spray): how often it was played,
    // whether it was mirrored on X then, and when (game time), which is all its drawing
    // needs (turn/AttackEffectDrawing.h): it plays out and stops by itself.
    struct RigEffect {
        int playCount = 0;
        bool mirroredX = false;
        std::int64_t playedAtMicros = 0;
        void Play(bool mirror, std::int64_t nowMicros)
        {
            ++playCount;
            mirroredX = mirror;
            playedAtMicros = nowMicros;
        }
    };
    // The game time the rig's effects are played at (0 without the scene's clock).
    std::int64_t EffectClockMicros() const;
    // Muzzle flash and smoke of each firearm, 200 handgun to 209 minigun.
    RigEffect firearmEffect1_handgun, firearmEffect1_handgunSmoke;
    RigEffect firearmEffect2_uzi, firearmEffect2_uziSmoke;
    RigEffect firearmEffect3_subGun, firearmEffect3_subGunSmoke;
    RigEffect firearmEffect4_assault, firearmEffect4_assaultSmoke;
    RigEffect firearmEffect5_tactical, firearmEffect5_tacticalSmoke;
    RigEffect firearmEffect6_sniper, firearmEffect6_sniperSmoke;
    RigEffect firearmEffect7_shotgun, firearmEffect7_shotgunSmoke;
    RigEffect firearmEffect8_autoShotgun, firearmEffect8_autoShotgunSmoke;
    RigEffect firearmEffect9_grenadeLauncher, firearmEffect9_grenadeLauncherSmoke;
    RigEffect firearmEffect10_minigun, firearmEffect10_minigunSmoke;
    // The muzzle flash or smoke of firearm `itemId`; null outside 200-209.
    const RigEffect* FirearmFlashOf(int itemId) const;
    const RigEffect* FirearmSmokeOf(int itemId) const;
    RigEffect* FirearmFlashOf(int itemId);
    RigEffect* FirearmSmokeOf(int itemId);
    RigEffect MutantSoldierFirearmEffect, MutantSoldierFirearmEffect_assaultSmoke;
    RigEffect FatMutant_AttackEffect_left, FatMutant_AttackEffect_right;

    // Started by name: the survivor strikes and shot, the soldier's shot.
    Routine UnnarmedAttackCharacter();
    Routine MeleeAttackCharacter();
    Routine FirearmAttackCharacter();
    Routine FirearmMutantSoldierAttackCharacter();
    Routine ZombieUnnamerdAttack();
    Routine MutantNightwalkerUnnamerdAttack();
    Routine MutantJumpAnimation(bool hasCharToAttack);
    Routine MutantLandAnimation();
    Routine SuperMutantBruteAttack();
    Routine SuperMutantBruteAttackThrowRock();
    // Start the routines above by their names, owned by this group.
    void StartAttackAnimation(const char* name);
    void ZombieAttackAnimation();
    void MutantNightWalkerAttackAnimation();
    void SuperMutantAttackAnimation();
    void SuperMutantThrowRockAttackAnimation();
    // Starts the nightwalker's take-off ("MutantJumpAnimation"); the landing is started by
    // the name "MutantLandAnimation".
    void StartMutantJumpAnimation(bool hasCharToAttack);
    // Activates the bile spray on the side the fat mutant faces (right when true).
    void FatMutantAttackAnimation(bool LeftOrRight);
    // Pose operations: write a row, then tween the parts to the block.
    void CharacterPrepareMeleeAttackAnimation();
    void CharacterAttackMeleeAttackAnimation();
    void CharacterStandBackAnimation();
    void MutantNightwalkerPrepareJumpAnimation();
    void MutantNightwalkerLandJumpAnimation();
    void SetCharacterPrepareAttackValues();
    void SetZombieHordePrepareAttackValues();
    void SetCharacterAttackValues();
    void SetZombieHordeAttackValues();
    // True while a shot's animation runs: its pose is the firearm's even after the shot
    // spent the group's last round.
    bool isFiringShot = false;

    // === Hit numbers (turn/CharacterObject_HitNumber.cpp) ================================
    // Floats `hitValue` (any value, 0 included) over the group for 2 s, in dark red.
    void SetHitNumber(int hitValue);
    static constexpr Color kHitNumberColor{0.74f, 0.0f, 0.08f, 1.0f};
    static constexpr int kHitNumberFontSize = 25;

    // --- Needs of the turn (turn/CharacterObject_Needs.cpp) ---
    // Radiation `radiationToGive` for every living member, less each member's protection
    // (perks 0 and 56, gas mask, lab coat); warns of members above 90; one sound at most.
    void GiveRadiationDamage(int radiationToGive);
    // Radiation sickness: `thisCharacter` (a member of this group) loses `damage` health,
    // except on easy at 1 health or less; reports low health and death. A member already
    // dead is left alone.
    void GetHitByRadiationDMG(CharacterStats& thisCharacter, int damage);
    // One turn of hunger for member `indexOfChar`, with the starving, low-health and death
    // reports. An index outside the list is logged and ignored.
    void IncreaseHungerFromTime(int indexOfChar);
    // A lightning strike: 50 radiation, then 6/8/10 damage by difficulty to every living
    // member, never below 1 health.
    void GetLightningStruke();
    // The turn's needs of member `indexOfChar`: radiation sickness or mutation, hunger,
    // camp rest (when `isRestingInCamp`), perks 112 and 113. Dead members are skipped.
    void PassTurnForCharacter(int indexOfChar, bool isRestingInCamp);
    // Adds `xpToGive` experience to every member (camp construction work).
    void IncreaseXP2AllFromWork(int xpToGive);

    // --- Automatic turn (turn/CharacterObject_AutoTurn.cpp) ---
    // Starts "SetNextTurnByAutoTUrn" when the automatic-turn option is on.
    void CheckForAutoTurn();
    // Waits 0.15 s, then ends the turn when every player group is out of action points,
    // this group still has members, no name is being typed and the next-turn button shows.
    Routine SetNextTurnByAutoTUrn();
    static constexpr float kAutoTurnDelaySeconds = 0.15f;

    // === Card hit flash (interface/CharacterObject_CardFlash.cpp) =======================
    // The red flash of card `indexOfCharacterInTheList` of the group display, for combat
    // to start when a member of the selected player group is hit.
    Routine GetHitCharacterCard(int indexOfCharacterInTheList);

private:
    // Figure helpers (groups/CharacterObject_Figure.cpp).
    void LayOutRig();
    void BindAnimators();
    void DressMutantFigure();
    void HideLabels();
    void FadeSurvivorToBlack();
    bool IsCurrentLife(std::uint32_t generation) const { return lifeGeneration == generation && isObjectActive; }

    // Life helpers (groups/CharacterObject_Life.cpp).
    bool IsSelected() const;
    void CheckEquipmentOfMembers();
    void LeavePlayWithDeath();
    void StartRoutine(Routine routine, const char* name);
    // Shows pooled effect `effectNumber` on the group's hex, raised by `raiseUnits`, its
    // sorting order set when given.
    void ShowEffectOnMyHex(int effectNumber, float raiseUnits, std::optional<int> sortingOrder);

    // Animation helpers (turn/CharacterObject_AttackAnimations.cpp).
    Routine SurvivorStrike(GameSound strikeSound);
    void ShowSurvivorForAttack(bool shown);
    int FrontWeaponId() const;
    // Where a thrown item leaves the hand at `rigLocal` (rig units) of the brute's rig.
    Vec2 ThrownItemStart(Vec2 rigLocal) const;
    // Mutant attack steps (turn/CharacterObject_MutantAttacks.cpp).
    void OpenMutantAttack(CharacterObject& s);
    void AfterMutantHit(CharacterObject& s);
    // The early end (walls, car, S gone): true when it ended the attack.
    bool EndWithoutCounterStrike(const CharacterObject& s, bool behindWalls, bool inCar);
    int CounterStrikeBy(CharacterObject& s);
    void CloseMutantAttack(CharacterObject& s);
    Routine CounterStrikeEffect(CharacterObject* s, int shownDamage);
    Routine PlayGameSoundAfter(GameSound sound, float delaySeconds);

    // Combat helpers (turn/CharacterObject_Damage.cpp, turn/CharacterObject_Attacks.cpp).
    // `damage` off the horde record; a record at 0 or less leaves the list.
    void TakeOffHordeRecord(int damage);
    bool HasLivingHordeRecord() const;
    // The death line, sound, notification and gear of a member a hazard brought to 0.
    void ReportDeathFromHit(CharacterStats& member);
    // The hand-back of a survivor action; `panelAlways` refreshes the panel when any player
    // group is selected, else only when this one is.
    void HandBackAfterAction(bool panelAlways);
    // Shows pooled effect `effectNumber` on the point, raised by `raiseUnits`.
    void ShowEffectOn(HexPoint point, int effectNumber, float raiseUnits);

    // The low-health or the death reports after a need changed `member`'s health; a death
    // also moves its equipment into the inventory (turn/CharacterObject_Needs.cpp).
    void ReportHealthAfterNeed(CharacterStats& member, int typeOfDeath);
};
