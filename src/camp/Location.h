#pragma once
// One site on the map: a city, town or special site made by map generation, a farm or
// encampment the player founds, or the launch site. Holds the site's kind, its search and
// farm progress, the building arrays of an encampment and its drawn tile.
//
// This is the part of the record the world map needs; the stores, storage, crafting
// queues, farm cycle, generator and camp drawing are added with the encampment work.

#include "camp/BuildingKind.h"
#include "platform/HexPoint.h"
#include "platform/Sprite.h"
#include "records/Item.h"

#include <array>
#include <string>
#include <vector>

class GameManager;
class MapGenerator;

// The kinds of site, as stored in `typeOfTile` (saved: the values are fixed).
enum class LocationKind : int {
    none = 0,
    city = 1,
    gasStation = 2,
    town = 3,
    researchStation = 4,
    militaryBase = 5,
    nuclearPlant = 6,
    prison = 7,
    airport = 8,
    industrialComplex = 9,
    playerEncampment = 10,
    npcEncampment = 11,
    farm = 12,
    launchSite = 13,
};

class Location {
public:
    Location();

    // Found by scene tag when the object is created; not owned.
    GameManager* manager = nullptr;
    MapGenerator* generator = nullptr;

    HexPoint myPoint;
    int numberInGrid = 0;
    int typeOfTile = 0;                  // a LocationKind; 0 until a kind is set

    // Drawing: the site tile (sorted at its cell's row order + 5) and, on the launch site,
    // the rocket drawn one above it. The information bar is shown while the pointer rests
    // on a revealed site.
    Sprite tileObject;
    Sprite rocket;
    bool infoBarShown = false;

    std::string locationName;
    std::string campName;                // empty until the encampment is named
    bool wasFortifiedByPlayer = false;
    bool isEletricFenceOn = false;

    float locationAreaExplored = 0.0f;   // searched share, percent 0-100
    float locationActionPercentage = 0.0f;   // farm growth, 0-150; ready at 100
    int currentDefensePoints = 0;
    int currentLineOfSigh = 0;           // last value of GetLineOfSightBonus

    // Building arrays by BuildingKind. The extra entries of the built flags (16, 17) and
    // of the construction marks (16-18) stay unused; they keep the saved lengths.
    std::array<bool, 18> hasThisBuilding{};
    std::array<int, kBuildingKindCount> buildingCurrentCondition{};
    std::array<int, kBuildingKindCount> buildingCondition{};
    std::array<int, 19> isBuildingThisBuilding{};
    std::array<int, kBuildingKindCount> timesToFinishBuilding{};
    std::array<int, kBuildingKindCount> currentTimesBuildings{};

    // --- Kind predicates: true when typeOfTile is that kind ---
    bool IsCity() const { return typeOfTile == 1; }
    bool IsGasStation() const { return typeOfTile == 2; }
    bool IsTown() const { return typeOfTile == 3; }
    bool IsResearchStation() const { return typeOfTile == 4; }
    bool IsMilitaryBase() const { return typeOfTile == 5; }
    bool IsNuclearPowerPlant() const { return typeOfTile == 6; }
    bool IsPrison() const { return typeOfTile == 7; }
    bool IsAirport() const { return typeOfTile == 8; }
    bool IsIndustrialComplex() const { return typeOfTile == 9; }
    bool IsPlayerEncampment() const { return typeOfTile == 10; }
    bool IsNPCSurvivorEncampment() const { return typeOfTile == 11; }
    bool IsFarm() const { return typeOfTile == 12; }
    bool IsLaunchSite() const { return typeOfTile == 13; }
    int GetTypeOfTile() const { return typeOfTile; }

    // --- Buildings (kind numbers outside 0-15 read as not built / 0 and are ignored) ---
    bool GetHasThisBuilding(int indexToGet) const;
    void SetHasThisBuilding(int indexToGet, bool value);
    int GetCurrentBuildingCondition(int indexToGet) const;
    // The building's maximum condition.
    int GetBuildingCondition(int indexToGet) const;
    // current = current - damage, kept within 0 and the maximum (a negative damage repairs).
    void SetCurrentBuildingCondition(int indexToGet, int damageToTake);

    // True when the water tower is built and its current condition is at least 50.
    bool HasWaterTowerInConditions() const;
    // Counts the built can wire, watch tower and motion sensor (0-3), whatever their
    // condition or power; stores the count in currentLineOfSigh and returns it.
    int GetLineOfSightBonus();

    // --- Construction progress (camp/Location_Buildings.cpp) ---
    // Plain accessors of the building arrays; kind numbers outside 0-15 read 0 and are
    // ignored when written.
    int GetIsBuildingThisBuilding(int index) const;          // 1 while under construction
    void SetIsBuildingThisBuilding(int indexToGet, int newValue);
    int GetTimesToFinishBuilding(int indexToGet) const;      // work a construction needs
    int GetCurrentTimesBuildings(int indexToGet) const;      // work done so far
    void SetCurrentTimesBuildings(int indexToGet, int newValue);
    // True when an active mutant group stands on one of the six neighbouring hexes.
    bool isUnderAttack() const;
    // Redraws the built buildings and recomputes the defence points.
    void RefreshEncampmentBuildings();

    // --- Power (camp/Location_Power.cpp) ---
    bool isGeneratorOn = false;
    bool isGeneratorWorkAsBackup = false;
    int currentGeneratorFuel = 0;        // 0-300
    // By day a working solar panel (not in an ash fog); else a running generator in
    // condition; else no power.
    bool HasElectricity() const;
    // One turn of the generator: -1 fuel while on; switched off once dry.
    void ConsumeGeneratorFuelIfOn();
    // The backup generator follows the solar panel (end of every turn).
    void RefreshElectricityStatus();
    // True when the workshop (lab) is built, above half its condition and powered.
    bool CheckIfWasAWorkshopCapableOfWork() const;
    bool CheckIfWasALabCapableOfWork() const;

    // --- Searching, farming and crafting queues (camp/Location_Progress.cpp) ---
    std::vector<Item> itemsBeingCrafted;         // workshop queue, head first
    int currentTimeToFinishCrafting = 0;         // work done on the workshop's head item
    std::vector<Item> itemsBeingCraftedAtLab;    // lab queue, head first
    int currentTimeToFinishCraftingAtLab = 0;
    // One search turn's share added to locationAreaExplored (capped at 100).
    void IncreaseExploredArea();
    // One turn of farm growth.
    void IncrementFarm();
    // The head of the workshop (lab) queue into the storage; its progress back to 0.
    void SetItemCrafted();
    void SetItemLabCrafted();

    // --- Sight and hover ---
    // Tints the tile (and the launch site's rocket) white.
    void SetInSight();
    // Tints them with the map's out-of-sight colour.
    void SetOutOfSight();
    // Shows / hides the hover information bar.
    void SetLocationUIinformation();
    void SetLocationUIinformationOut();
};
