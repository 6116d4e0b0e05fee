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

    // --- Used by the group display and its buttons; bodies come with the group work ---
    // Selection (groups/CharacterObject_Selection.cpp): ring, group display, sheet, marker.
    void SelectCharacterGroup();
    // Figure (groups/CharacterObject_Figure.cpp).
    void RefreshActionPointsUI();
    void RefreshCharacterPieceDisplaying();
    // Queries (groups/CharacterObject_Queries.cpp).
    int GetPowerAttack() const;
    bool GroupOnlyHasDogs() const;
    bool HasAtLeast1FireArmCharacterEnable() const;
    bool IsSuperMutantSpawner() const;
    // Inventory (groups/CharacterObject_Inventory.cpp).
    bool InventoryIsFull() const;
    bool HasAnyThrowableItem() const;
    bool HasAnyPlacebleItem() const;
    int GetNumberOfGrenades() const;
    int GetNumberOfMolotov() const;
    int GetNumberOfMines() const;
    int GetNumberOfBoobyTraps() const;
    int GetNumberOfJerryCans() const;
    // Gathering (groups/CharacterObject_Gathering.cpp).
    void SetSearchingForLoot();
    void SetCollectingWood();

    // --- Card hit flash (interface/CharacterObject_CardFlash.cpp) ---
    // The red flash of card `indexOfCharacterInTheList` of the group display, for combat
    // to start when a member of the selected player group is hit.
    Routine GetHitCharacterCard(int indexOfCharacterInTheList);
};
