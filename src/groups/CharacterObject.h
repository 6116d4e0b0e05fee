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
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "records/CharacterStats.h"
#include "records/Item.h"

#include <vector>

class GameManager;
class Location;
class MapGenerator;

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

    // --- Life, death and action points (groups/CharacterObject_Life.cpp) ---
    // Removes dead members, checks worn equipment, takes an empty group out of play and
    // ends the game when no player group is left.
    void CheckAfterAction();
    // Action points of a new turn (every modifier).
    void ResetActionPoints();
    // Heals member `indexOfChar` by `value` when alive (flash on its card when selected).
    void RestoreHP(int indexOfChar, int value);
    // Heals every living member by `value`.
    void RestoreHP(int value);
    // True when a member holds the priest's perk (15).
    bool HasPriest() const;

    // --- Inventory (groups/CharacterObject_Inventory.cpp) ---
    // True when the inventory holds as many items as the members can carry.
    bool InventoryIsFull() const;
    // A dying member's equipment into the inventory while there is room.
    void SendEquipedItemsToInventory(CharacterStats& thisCharacter);

    // --- Movement (groups/CharacterObject_Movement.cpp) ---
    // Finds a path to `target` and starts the walk.
    void MoveTo(HexPoint target);

    // --- Gathering (groups/CharacterObject_Gathering.cpp) ---
    // One turn of chopping, of a loot search in `location`, of each rocket-part search.
    void CollectWoodAccordingToNumberOfCharacters();
    void SetSearchingForLoot(Location& location);
    void IncrementSearchingComputerStabilizer();
    void IncrementSearchingIgnitionCodes();
    void IncrementSearchingPropellant();
    void IncrementSearchingGuidanceBoard();
    void IncrementSearchingLifeSupport();

    // --- Damage (turn/CharacterObject_Damage.cpp) ---
    // Fire on the group's cell: every member takes its burn.
    void SetPlayerHitByFire();

private:
    // The low-health or the death reports after a need changed `member`'s health; a death
    // also moves its equipment into the inventory (turn/CharacterObject_Needs.cpp).
    void ReportHealthAfterNeed(CharacterStats& member, int typeOfDeath);
};
