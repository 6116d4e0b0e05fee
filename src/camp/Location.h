#pragma once
// One site on the map: a city cell, gas station, town or special site made by map
// generation, a farm or the encampment the player founds, or the launch site. Holds the
// site's kind and name, how much of it has been searched, a farm's growth, the four
// resource stores and the storage list, the building arrays of an encampment, the
// workshop and lab queues, the generator state, and its drawing: the site tile, the camp
// and farm drawings and the information bar shown while the pointer rests on the site.
//
// Sources:
//   camp/Location.cpp          creation defaults, kinds and names, buildings, sight, hover bar
//   camp/Location_Storage.cpp  stores, storage list and its sort, crafting queues, accessors
//   camp/Location_Farm.cpp     farm growth, drawing and harvest, explored share
//   camp/Location_Camp.cpp     the encampment's buildings on its drawing
//
// Ownership: the location owns its storage and both queues and the items in them; items
// move to and from a group's inventory by value (removed from one list, appended to the
// other). Texts are localization keys except the encampment's free `campName`.

#include "camp/BuildingKind.h"
#include "platform/HexPoint.h"
#include "platform/Sprite.h"
#include "platform/WorldText.h"
#include "records/Item.h"

#include <array>
#include <string>
#include <vector>

class CharacterObject;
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
    // The creation defaults: empty lists, buildings at full condition with their work
    // needs, everything else 0, false or empty. The drawings start hidden.
    Location();

    // Found by scene tag when the object is created; not owned. Either may be null in a
    // test: texts are then the keys, sprites none, the farm unwatered.
    GameManager* manager = nullptr;
    MapGenerator* generator = nullptr;

    HexPoint myPoint;
    int numberInGrid = 0;
    int typeOfTile = 0;                  // a LocationKind; 0 until a kind is set

    // --- Drawing ---
    // The encampment drawing: eight parts, three of them (1, 2, 3) with a child drawn
    // relative to it.
    struct CampDrawing {
        bool shown = false;
        std::array<Sprite, 8> parts;
        std::array<Sprite, 8> firstChild;
    };
    Sprite tileObject;                   // the site tile, at its cell's row order + 5
    Sprite rocket;                       // the launch site's rocket (the tile's first child)
    CampDrawing campObject;
    Sprite farm;                         // the farm by growth stage
    Sprite farmNoWater;                  // the farm's first child: no water tower serves it
    Sprite farmProduct;                  // the ripe product
    // The hover information bar: background, kind icon, name, and the searched share as
    // a bar (back and fill) under the name.
    Sprite InfoBar;
    Sprite InfoIcon;
    WorldText InfoText;
    Sprite InfoExploredBack;
    Sprite InfoExploredFill;
    // The encampment's defence badge and raid marks (drawn by the camp rules).
    Sprite InfoDefenseBar;
    Sprite InfoDefenseIcon;
    WorldText InfoDefenseText;
    std::vector<Sprite> RaidedEffects;

    // --- Record ---
    std::vector<Item> inventory;         // the storage
    std::string locationName;
    bool wasFortifiedByPlayer = false;   // nothing sets it; the nightwalker rules read it
    int currentWoodStored = 0;           // on a farm: the product kind 3-6 instead
    int currentMaterialsStored = 0;
    int currentToolsStored = 0;
    int currentSpecialMaterialsStored = 0;
    float locationAreaExplored = 0.0f;   // searched share, percent 0-100
    float locationActionPercentage = 0.0f;   // farm growth, 0-150; ready at 100
    int currentDefensePoints = 0;
    int currentPopulation = 0;           // unused
    int currentLineOfSigh = 0;           // last value of GetLineOfSightBonus

    // Building arrays by BuildingKind. The extra entries of the built flags (16, 17) and
    // of the construction marks (16-18) stay unused; they keep the saved lengths.
    std::array<bool, 18> hasThisBuilding{};
    std::array<int, kBuildingKindCount> buildingCurrentCondition{};
    std::array<int, kBuildingKindCount> buildingCondition{};
    std::array<int, 19> isBuildingThisBuilding{};
    std::array<int, kBuildingKindCount> timesToFinishBuilding{};
    std::array<int, kBuildingKindCount> currentTimesBuildings{};

    std::vector<Item> itemsBeingCrafted;         // workshop queue, head first
    int currentTimeToFinishCrafting = 0;         // work done on its head
    std::vector<Item> itemsBeingCraftedAtLab;    // lab queue, head first
    int currentTimeToFinishCraftingAtLab = 0;
    int currentTimeToFinishUpgrade = 0;          // inert
    int currentTimeToFinishMedCraft = 0;         // inert
    std::string campName;                // the encampment's name; empty until named
    bool isRadioOn = false;              // saved only
    bool isEletricFenceOn = false;       // nothing switches it on; saved
    bool isPowered = false;              // unused
    bool isAutoCraftOn = false;          // unused
    bool isGeneratorOn = false;
    bool isGeneratorWorkAsBackup = false;
    int currentGeneratorFuel = 0;        // 0-300
    bool hasConcreteWall = false;        // inert flags and counters
    bool hasConcreteHouses = false;
    bool hasAdvancedWaterTower = false;
    int spikedWallKills = 0;
    int trapsKills = 0;
    int electricFenceKills = 0;

    // --- Kinds (camp/Location.cpp) ---
    // Each sets its kind, shows the tile (hiding the camp drawing), gives it the kind's
    // picture (a city one of five at random) and sets the localized name.
    void SetCity();
    void SetGasStation();
    void SetTown();
    void SetResearchCenter();
    void SetMilitaryBase();
    void SetNuclearPowerPlant();
    void SetPrison();
    void SetAirport();
    void SetIndustrialComplex();
    // Kind 10: names the camp "campSurvivor" (localized) when unnamed, shows the camp
    // drawing sorted over its cell instead of the tile and refreshes its buildings.
    void SetPlayerEncampment();
    // Kind 12: shows the farm, sets the name and refreshes the farm.
    void SetPlayerFarm();
    // Kind 13: the tile with its rocket one order above it; hands the rocket to the map.
    void SetLaunchSite();
    // After a load: runs the setter of the stored kind (1-10, 12, 13; others none).
    void SetTypeOfLocation();
    // Kinds 1-9, 12, 13: the localized kind name; 10, 11: campName; others: unchanged.
    void SetLocationName();

    // True when typeOfTile is that kind.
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
    const std::string& GetName() const { return locationName; }
    bool WasFortified() const { return wasFortifiedByPlayer; }

    // The localization key of a kind's name ("city" ... "launchSite"); empty for the
    // encampments and values outside the kinds.
    static const char* NameKeyOf(int kind);

    // --- Buildings (camp/Location.cpp; kind numbers outside 0-15 read as not built / 0) ---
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
    // Shows the built buildings on the camp drawing (camp/Location_Camp.cpp).
    void RefreshEncampmentBuildings();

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

    // --- Power (camp/Location_Power.cpp) ---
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

    // --- Sight and hover (camp/Location.cpp) ---
    // Tints the tile (and the launch site's rocket) white.
    void SetInSight();
    // Tints them with the map's out-of-sight colour.
    void SetOutOfSight();
    // Shows the hover bar: kind icon and localized kind name (camps: their icon and
    // campName) over the searched share; a location of no kind shows it unchanged.
    void SetLocationUIinformation();
    // Hides the hover bar.
    void SetLocationUIinformationOut();
    bool IsLocationUIinformationShown() const { return InfoBar.visible; }
    // Places the tile, the farm and the hover bar on the cell at `cellPosition`, sorted
    // relative to the cell's row order (tile at + 5). The map calls it when it places the
    // location.
    void PlaceOnCell(Vec2 cellPosition, int cellLayerOrder);

    // --- Stores and storage (camp/Location_Storage.cpp) ---
    std::vector<Item>& GetItemsInInventory() { return inventory; }
    // Item 11, 12, 13 or 14 adds 1 to the wood, materials, tools or special store; other
    // ids change nothing. The item itself is not kept.
    void AddResourceToLocation(const Item& itemToAdd);
    // Adds the item's scrap yield to the four stores.
    void AddScrappedItem(const Item& item);
    // Subtracts each amount from its store, no store below 0 (a shortfall is lost).
    void SpendResources(int woodToTake, int materialsToTake, int toolsToTake, int specialMaterialsToTake);
    // Subtract 1, without a floor (callers check the store first).
    void SubtractWood() { --currentWoodStored; }
    void SubtractMaterials() { --currentMaterialsStored; }
    void SubtractTools() { --currentToolsStored; }
    void SubtractSpecialMaterials() { --currentSpecialMaterialsStored; }
    void SetWoodValue(int value) { currentWoodStored = value; }
    void SetMaterialsValue(int value) { currentMaterialsStored = value; }
    void SetToolsValue(int value) { currentToolsStored = value; }
    void SetSpecialMaterialsValue(int value) { currentSpecialMaterialsStored = value; }
    int GetCurrentWood() const { return currentWoodStored; }
    int GetCurrentMaterials() const { return currentMaterialsStored; }
    int GetCurrentTools() const { return currentToolsStored; }
    int GetCurrentSpecialMaterials() const { return currentSpecialMaterialsStored; }
    // True when the storage holds a jerry can (item 106).
    bool HasAtLeast1JerryCan() const;
    // Removes the first jerry can; nothing without one.
    void RemoveJerryCan();
    // Removes the first mod 81-86 for index 1-6, mod 80 for any other index; nothing
    // without one.
    void RemoveMod(int indexOfMOd);
    // True when a storage item is a workshop schematic (20-49) or a mod schematic (60-69).
    bool HasSchematicsOnInventory() const;
    // True when a storage item is a lab schematic (50-59).
    bool HasLabSchematicsOnInventory() const;
    // Reorders the storage by item kind for sort order 0-7, each kind keeping its order;
    // another order leaves it unchanged (logged).
    void SortInventoryBy(int typeOfORder);

    // --- Crafting queues (camp/Location_Storage.cpp) ---
    // Appends to the workshop / lab queue; item 100 (ammunition) becomes a stack of 100.
    void SetNewItemBeingCrafted(Item newCraftItem);
    void SetNewItemBeingCraftedAtLab(Item newCraftItem);
    // Moves the queue's head into the storage (item 100 as a stack of 100) and zeroes the
    // queue's progress; an empty queue changes nothing.
    void SetItemCrafted();
    void SetItemLabCrafted();

    // --- Farm and explored share (camp/Location_Farm.cpp) ---
    // One turn of growth: +2 up to 150 while a working water tower of the player's camp
    // lies within 2 steps; at 150 a product kind 3-6 is drawn and shown. Then RefreshFarm.
    void IncrementFarm();
    // Farm picture by growth stage, the ripe product from growth 100 once a kind was drawn,
    // and the no-water marker when no tower serves the farm.
    void RefreshFarm();
    // The harvest for `arrivedGroup`, the group that stepped onto the ready farm (the
    // caller has made sure its inventory has room): one food item of the product kind
    // (703 for a farm that never ripened) and, for a group with a farmer and room left,
    // a second one with chance 1 in 10 and its console line; the item-found sound, the
    // product hidden, growth back to 0.
    void CatchFarmProduct(CharacterObject& arrivedGroup);
    // One search turn: adds the kind's share for the itemsQuantity option, capped at 100.
    void IncreaseExploredArea();
    float GetLocationExploredValue() const { return locationAreaExplored; }
    void SetLocationActionPercentage(float value) { locationActionPercentage = value; }
    float GetActionPercentage() const { return locationActionPercentage; }
    // The growth capped at 100 (storing 100 back when it was above).
    float GetLocationActionPercentage();

    // --- Other accessors (camp/Location_Storage.cpp) ---
    const std::string& GetCampName() const { return campName; }
    void SetCampName(const std::string& name) { campName = name; }
    int GetCurrentTimeToFinishUpgrade() const { return currentTimeToFinishUpgrade; }
    int GetCurrentTimeToFinishMed() const { return currentTimeToFinishMedCraft; }
    // Subtracts, not below 0.
    void SetCurrentTimeToFinishCraftingMed(int toSubtract);
    bool GetHasConcreteWall() const { return hasConcreteWall; }
    void SetHasConcreteWall(bool value) { hasConcreteWall = value; }
    bool GetHasConcreteHouses() const { return hasConcreteHouses; }
    void SetHasConcreteHouses(bool value) { hasConcreteHouses = value; }
    bool GetHasAdvancedWaterTower() const { return hasAdvancedWaterTower; }
    void SetHasAdvancedWaterTower(bool value) { hasAdvancedWaterTower = value; }
    void SetSpikedKills(int value) { spikedWallKills = value; }
    int GetSpikedWallKills() const { return spikedWallKills; }
    void SetTrapKills(int value) { trapsKills = value; }
    int GetTrapKills() const { return trapsKills; }
    void SetElectricFenceKills(int value) { electricFenceKills = value; }
    int GetElectricFenceKills() const { return electricFenceKills; }


    // --- Camp buildings, power and defence (camp/Location_Camp.cpp) ---
    // True when any building is under construction (at most one is).
    bool HasABuildingUnderConstruction() const;
    // True for the buildings that work only with power: electric fence to comm tower (8-14).
    static bool ThisBuildingRequiresElectricity(int thisBuilding);
    const std::array<bool, 18>& GetHasThisBuildingList() const { return hasThisBuilding; }
    // Sums the current conditions of the built wood wall, spiked wall and wire fence (a
    // negative sum counts 0) into currentDefensePoints, and shows the defence badge with
    // the points while any of the three stands built.
    void UpdateEncampmentDefense();
    void SetDefensePoints(int newValue) { currentDefensePoints = newValue; }
    int GetDefensePoints() const { return currentDefensePoints; }
    bool GetIsGeneratorOn() const { return isGeneratorOn; }
    void SetGeneratorOn(bool value) { isGeneratorOn = value; }
    bool GetIsGeneratorWorkAsBackup() const { return isGeneratorWorkAsBackup; }
    void SetGeneratorWorkAsBackup(bool value) { isGeneratorWorkAsBackup = value; }
    int GetCurrentGeneratorFuel() const { return currentGeneratorFuel; }
    void SetGeneratorFuel(int value) { currentGeneratorFuel = value; }
    void DecreaseFuelGenerator() { --currentGeneratorFuel; }
    // The solar half of HasElectricity: built, day, no ash fog, at least half condition.
    bool HasSolarPower() const;

    // --- Raids (camp/Location_Raids.cpp) ---
    // Hides the raid marks when any is shown (a group entering the camp or the launch site).
    void CheckIfItWasRaided();

    // --- Defence damage (camp/Location_Defence.cpp) ---
    // A horde or mutant hits the walls with `zombieAttackOportunities` points of strength.
    void DamageDefences(int zombieAttackOportunities);
    // A brute's impact on the other buildings, right after DamageDefences(83).
    void DamageOtherBuildingsImpact();
    // A lightning bolt struck the camp's cell.
    void GetLightningStruke();

    // --- Save records (startup/RecordWriters.cpp) ---
    // The 15-field location record: explored share with two decimals, the farm growth
    // (field 11) with up to seven significant digits; ';' in the camp name becomes a space.
    std::string GetObjectInSaveFormat() const;
    // The camp sub-keys: each array's entries joined by ';' (18, 16, 19 and 16 entries),
    // the storage and the workshop queue as item token lists, the lab queue as ids, and
    // the workshop key that is always empty.
    std::string GetLocationHasThisBuildingSaveInfo() const;
    std::string GetLocationBuildingCurrentConditionSaveInfo() const;
    std::string GetLocationIsBuildingThisBuildingSaveInfo() const;
    std::string GetLocationCurrentTimesBuildingsSaveInfo() const;
    std::string GetLocationInventorySaveInfo() const;
    std::string GetLocationWorkshopInfo() const { return {}; }
    std::string GetLocationItemsBeingCraftSaveInfo() const;
    std::string GetLocationItemsBeingCraftAtLabSaveInfo() const;
    // Copy the entries, in order, into the first positions of the array, stopping at its
    // end; an empty list changes nothing.
    void SetHasThisBuildingAll(const std::vector<bool>& boolList);
    void SetBuildingCurrentConditionAll(const std::vector<int>& intList);
    void SetBuildingIsBuildingThisBuildingAll(const std::vector<int>& intList);
    void SetCurrentTimesBuildingsAll(const std::vector<int>& intList);
    // The workshop key carries nothing.
    void SetWorkshopItemByLoad(const std::vector<int>&) {}

private:
    // Sets the kind, shows the tile with `sprite`, hides the camp drawing, names it.
    void SetSiteKind(LocationKind kind, SpriteId sprite);
    // The localized text of the key (the key itself without a controller).
    std::string Localized(const char* key) const;
    // True when a working water tower serves this farm.
    bool IsFarmWatered() const;
};

// The wall damage of a hit of `strength` at difficulty 0 easy, 1 normal, 2 hard: halved
// on easy (from 3), divided by 1.5 on normal (from 4), at least 3 (camp/Location_Defence.cpp).
int WallDamageForDifficulty(int strength, int gameDifficulty);
