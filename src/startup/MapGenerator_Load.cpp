// MapGenerator: rebuilding a saved world
//   BuildLoadGame()                        reads the slot once (unreadable: nothing built)
//   BuildLoadGame(slot)
//     no "tile0": BuildGrid()              a slot that was never saved: a new world
//     map size row, CreateCells
//     LoadSavedGameInfo                    camera target, turn, the record caches
//     SetLayerOrder, GenerateTerrainVisualStuff
//     GenerateBaseGrasslandWithLoadInfo    cells + hazard marks + roads, locations,
//                                          SetRoadTiles(false), cars
//     RebuildSiteRing
//     InsertListOfCharsWithLoadInfo        groups after the cars: a driver finds its car
//     LoadAndCheckForRain
//     SetLineOfSightForPlayerGroups
//     RefreshTurnCounter, AutoSaveIfDue, RefreshObjectivesPanel
//   Set...FromTheString                    the record readers
//
// Every reader is bounds-checked: a missing field reads as one that does not parse, and
// an object that would stand off the grid is skipped with a log line, so a damaged slot
// loads what it can and never puts anything outside the map.

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "startup/GameManager.h"
#include "startup/RecordStrings.h"
#include "world/MapSizes.h"
#include "world/WalkableCell.h"

namespace {

// Also the smallest field count that makes a record a player group's. A full mutant record ends at
// index 8, so it has 9 fields and stays below this limit.
constexpr int kPlayerGroupFields = 10;   // more than 9 fields: a player group
// Model numbers run from 0 to 8; a car record with model 9 is skipped.
constexpr int kCarModels = 9;
// The mutant codes a group record may carry: kinds 0-23 and the spawner 30.
bool IsMutantCode(int code) { return (code >= 0 && code <= 23) || code == 30; }

// Builds the key of one numbered record: "tile" and 12 give "tile12".
std::string Numbered(std::string_view key, std::size_t number) { return std::string(key) + std::to_string(number); }

// Fills `out` with the string records "key"+0, +1 ... up to the first missing number.
void ReadNumberedRecords(const SaveFileData& slot, std::string_view key, std::vector<std::string>& out)
{
    // The loop only appends, so whatever an earlier read left must go first.
    out.clear();
    // The first gap ends the list. With location0, location1 and location3 in the slot, two
    // records are read and location3 is not reached. In return, a record's position in `out`
    // equals its number in the slot, which the per-record keys depend on.
    for (std::size_t i = 0;; ++i) {
        const SaveValue* value = slot.Find(Numbered(key, i));
        // A value stored as another type than a string ends the list just as a missing key does.
        const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
        if (!text) return;
        out.push_back(*text);
    }
}

// Hands back a pointer to the stored text, not a copy, so use it only while the slot lives and
// stays unchanged. Null means that the key is missing or holds another type; an empty string is
// still a hit.
const std::string* StringKey(const SaveFileData& slot, std::string_view key)
{
    const SaveValue* value = slot.Find(key);
    return value ? std::get_if<std::string>(value) : nullptr;
}

}  // namespace

// True means that the slot was read and handed on. Records skipped during the build do not change
// the result; they show only in the log.
bool MapGenerator::BuildLoadGame()
{
    if (!manager || !manager->saveFiles || manager->savegameFile.empty()) {
        LogError("MapGenerator::BuildLoadGame: no slot chosen; nothing to load");
        return false;
    }
    // Lives on this stack frame for the whole build. Text needed in the record caches is copied
    // out of it, so nothing there points back here afterwards.
    SaveFileData slot;
    const SaveFileStatus status = manager->saveFiles->Read(manager->savegameFile, slot);
    if (status != SaveFileStatus::ok) {
        LogError("MapGenerator::BuildLoadGame: " + manager->savegameFile + " cannot be loaded; nothing built");
        return false;
    }
    BuildLoadGame(slot);
    return true;
}

// The order of the steps carries the dependencies: cells exist before records are applied to them,
// the caches are filled before the readers walk them, and locations and cars stand before the
// groups that may refer to them. Move a step only after checking what it reads.
void MapGenerator::BuildLoadGame(const SaveFileData& slot)
{
    // Locations, cars and groups are added to what is already there, so a second load over a built
    // map would mix two worlds.
    if (!cells.empty()) {
        LogError("MapGenerator::BuildLoadGame: the map is already built; a load needs a new generator");
        return;
    }
    // One key decides for the whole slot. A "tile0" that holds an empty string still counts as
    // saved; only a missing or non-string one leads to a new world.
    if (!StringKey(slot, "tile0")) {
        // Started but never saved: the options are all there is.
        BuildGrid();
        return;
    }
    // Tile records carry no coordinates, only their number, so this must be the map size they were
    // saved with; another width would put them on the wrong cells. Without a manager the standard
    // size is used.
    const MapSizeRow& size = MapSizeFor(manager ? manager->mapSize : kStandardMapSize);
    mimDistanceFromLocationsOnSpawn = size.mimDistanceFromLocationsOnSpawn;
    CreateCells(size.mapWidth);
    // One empty entry per cell keeps index i the same in both lists. It must come before
    // LoadSavedGameInfo, which takes its loop limit from this size.
    allMapCellsSaveFormat.assign(cells.size(), std::string{});
    LoadSavedGameInfo(slot);
    SetLayerOrder();
    GenerateTerrainVisualStuff();
    GenerateBaseGrasslandWithLoadInfo(slot);
    RebuildSiteRing();
    InsertListOfCharsWithLoadInfo(slot);
    LoadAndCheckForRain(slot);
    // Needs the groups on their cells; earlier there would be no player group to look from.
    SetLineOfSightForPlayerGroups();
    // The world is complete without a manager; only the display and the autosave below need one.
    // They come last so that they meet the finished world, with the loaded turn number.
    if (!manager) return;
    manager->RefreshTurnCounter(turnCounter);
    manager->AutoSaveIfDue(turnCounter);
    manager->RefreshObjectivesPanel();
}

void MapGenerator::LoadSavedGameInfo(const SaveFileData& slot)
{
    if (manager && manager->cameraTarget) {
        // Each coordinate falls back on its own to 0, so a slot without both keys puts the view at
        // the origin. The turn number below behaves differently: when missing, it keeps its
        // present value.
        manager->cameraTarget->position = {slot.Get<float>("cameraPosX").value_or(0.0f),
                                           slot.Get<float>("cameraPosY").value_or(0.0f)};
    }
    if (const std::optional<int> turn = slot.Get<int>("turnCounter")) turnCounter = *turn;
    // The cell count is the limit, so surplus tile records are ignored. The first gap ends the
    // reading: with 100 cells and records tile0 to tile59, entries 60 to 99 stay empty and those
    // cells are passed over later.
    for (std::size_t i = 0; i < allMapCellsSaveFormat.size(); ++i) {
        const std::string* record = StringKey(slot, Numbered("tile", i));
        if (!record) break;
        allMapCellsSaveFormat[i] = *record;
    }
    ReadNumberedRecords(slot, "location", allLocationsSaveFormat);
    ReadNumberedRecords(slot, "carPlace", allCarsInSaveFormat);
    ReadNumberedRecords(slot, "characterGroup", allListOfCharacters);
}

void MapGenerator::GenerateBaseGrasslandWithLoadInfo(const SaveFileData& slot)
{
    // Both road lists are filled again by the loop below, so old entries would otherwise appear
    // twice.
    listOfRoads.clear();
    listOfRoadsEnds.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        WalkableCell& cell = *cells[i];
        if (allMapCellsSaveFormat[i].empty()) continue;   // an interrupted old save: nothing to apply
        // Must precede the setters below: each is called with the turns or kind this call has just
        // put into the cell.
        SetTileFromTheString(cell, allMapCellsSaveFormat[i]);
        // Fires, puke zones and crates come back through the hazard setters with their
        // saved turns and kind, so their effects burn, drip and stand as before.
        if (cell.fireBurningTurns > 0) SetFireBurning(cell.myPoint, cell.fireBurningTurns);
        if (cell.pukeZoneTurns > 0) SetPukeZone(cell.myPoint, cell.pukeZoneTurns);
        if (cell.hasSupply) SetSupplies(cell.myPoint, cell.supplyType);
        // Visibility is not in the record; it follows from the two flags just read.
        cell.proxMine.visible = cell.hasProxiMine;
        cell.bobbyTrap.visible = cell.hasBobbyTrap;
        if (cell.HasRadiationArea) SetRadiationZonePoint(cell.myPoint);
        if (cell.IsRoad) {
            cell.road.visible = true;
            listOfRoads.push_back(&cell);
            // An end counts only on a road cell. A record with the end flag but no road flag adds
            // nothing to either list.
            if (cell.IsRoadEnd) listOfRoadsEnds.push_back(&cell);
        }
    }
    // The index goes along because it is also the number in the location's further keys. A skipped
    // location still uses up its number, so the ones after it keep their own stores and buildings.
    for (std::size_t j = 0; j < allLocationsSaveFormat.size(); ++j)
        SetLocationObjectsFromTheString(allLocationsSaveFormat[j], static_cast<int>(j), slot);
    // After the locations, so the site cells get their road patch.
    SetRoadTiles(false);
    for (std::size_t i = 0; i < allCarsInSaveFormat.size(); ++i)
        SetCarsObjectsFromTheString(allCarsInSaveFormat[i], static_cast<int>(i));
}

void MapGenerator::InsertListOfCharsWithLoadInfo(const SaveFileData& slot)
{
    // Here too the index is part of the keys for the group's inventory and members, so a skipped
    // group does not shift the others.
    for (std::size_t k = 0; k < allListOfCharacters.size(); ++k)
        SetCharacterGroupsFromTheString(allListOfCharacters[k], static_cast<int>(k), slot);
}

void MapGenerator::LoadAndCheckForRain(const SaveFileData& slot)
{
    // A missing key leaves the generator's present value. All the values are read before the
    // effects below start, since these depend on the turns left and on the thunderstorm flag.
    if (auto v = slot.Get<int>("turnsUntilRain")) turnsUntilRain = *v;
    if (auto v = slot.Get<int>("rainTurnsLeft")) rainTurnsLeft = *v;
    if (auto v = slot.Get<bool>("willRain")) willRain = *v;
    if (auto v = slot.Get<bool>("rainHaveThunderstorm")) rainHaveThunderstorm = *v;
    if (auto v = slot.Get<int>("turnsDurationFogOfAsh")) turnsDurationFogOfAsh = *v;
    if (auto v = slot.Get<int>("turnsUntilFogOfAsh")) turnsUntilFogOfAsh = *v;
    if (auto v = slot.Get<int>("turnsUntilSpawnASuperMutantSpawner")) turnsUntilSpawnASuperMutantSpawner = *v;
    // A rain or a fog of ash that was falling falls again; the spawner's countdown shows.
    if (rainTurnsLeft > 0) routines.Start(StartRain(rainHaveThunderstorm), this, "StartRain");
    if (turnsDurationFogOfAsh > 0) {
        fogOfAshEffect.visible = true;
        fogOfAshParticlesLooping = true;
        if (manager) manager->FogOfAshInfoIcon.shown = true;
    }
    if (turnsUntilSpawnASuperMutantSpawner > 0) UpdateSuperMutantSpawnerInfo(false);
}

// Fields are known only by position, so their order is fixed and a new one can only go at the end.
// Indexes 13 to 15 are read only when present: a record of 13 fields leaves the puke zone and
// supply values of the cell untouched.
void MapGenerator::SetTileFromTheString(WalkableCell& thisTile, std::string_view thisStringInfo)
{
    const std::vector<std::string_view> f = SplitRecord(thisStringInfo, ';');
    auto field = [&](std::size_t i) { return RecordField(f, i); };
    thisTile.IsWalkable = ParseRecordBool(field(0));
    thisTile.IsOcupied = ParseRecordBool(field(1));
    thisTile.HasRadiationArea = ParseRecordBool(field(2));
    // A true field means that the fog is gone from this cell. Otherwise the fog is switched on,
    // but only if it is not showing yet.
    if (ParseRecordBool(field(3)))
        thisTile.fogHex.OnDisable();
    else if (!thisTile.fogHex.IsShown())
        thisTile.fogHex.OnEnable();
    thisTile.IsRoad = ParseRecordBool(field(4));
    thisTile.IsRoadEnd = ParseRecordBool(field(5));
    thisTile.HasLocation = ParseRecordBool(field(6));
    // Only the value 1 plants a forest; with anything else the cell stays as it was created.
    if (ParseRecordInt(field(7)) == 1) thisTile.SetForest();
    ReadRecordInt(field(8), thisTile.usefullValue);
    ReadRecordInt(field(9), thisTile.fireBurningTurns);
    thisTile.hasProxiMine = ParseRecordBool(field(10));
    thisTile.hasBobbyTrap = ParseRecordBool(field(11));
    ReadRecordInt(field(12), thisTile.bobbyTrapTimer);
    if (f.size() > 13) ReadRecordInt(field(13), thisTile.pukeZoneTurns);
    if (f.size() > 14) thisTile.hasSupply = ParseRecordBool(field(14));
    if (f.size() > 15) ReadRecordInt(field(15), thisTile.supplyType);
}

void MapGenerator::SetLocationObjectsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave,
                                                   const SaveFileData& slot)
{
    const std::vector<std::string_view> f = SplitRecord(thisStringInfo, ';');
    auto field = [&](std::size_t i) { return RecordField(f, i); };
    const int kind = ParseRecordInt(field(0)).value_or(0);
    const int cellNumber = ParseRecordInt(field(1)).value_or(0);
    WalkableCell* cell = CellNumber(cellNumber);
    // Checked before AddLocation, so a skipped record leaves no half-filled location in the world.
    if (!cell) {
        LogWarning("save: location " + std::to_string(indexOfLocationInSave) + " stands on no cell; skipped");
        return;
    }
    Location& location = AddLocation();
    location.myPoint = cell->myPoint;
    location.numberInGrid = cell->numberInGrid;
    location.typeOfTile = kind;
    location.isRadioOn = ParseRecordBool(field(2));
    location.isEletricFenceOn = ParseRecordBool(field(3));
    ReadRecordInt(field(4), location.currentWoodStored);
    ReadRecordInt(field(5), location.currentMaterialsStored);
    ReadRecordInt(field(6), location.currentToolsStored);
    ReadRecordInt(field(7), location.currentSpecialMaterialsStored);
    location.locationAreaExplored = ParseRecordFloat(field(8)).value_or(0.0f);
    location.campName = std::string(field(9));
    location.isGeneratorOn = ParseRecordBool(field(10));
    location.locationActionPercentage = ParseRecordFloat(field(11)).value_or(0.0f);
    // The last three fields are optional; a shorter record keeps the values the new location came
    // with.
    if (f.size() > 12) ReadRecordInt(field(12), location.currentTimeToFinishCrafting);
    if (f.size() > 13) location.isGeneratorWorkAsBackup = ParseRecordBool(field(13));
    if (f.size() > 14) ReadRecordInt(field(14), location.currentGeneratorFuel);
    // The tile sorts at the cell's row order + 5.
    location.PlaceOnCell(cell->position, cell->myLayerOrder);
    // Follows the kind set above and comes before the branches below, which ask what sort of camp
    // this is.
    location.SetTypeOfLocation();

    // Only the player's camp has further records in the slot. Their lists are loaded first and
    // RefreshEncampmentBuildings runs last, when the building states are in place.
    if (location.IsPlayerEncampment()) {
        cell->HasLocation = true;
        // Joins a key with the location's number, so location 2 finds its store under
        // "locationInventory2". A missing key leaves that part of the camp as it was created.
        auto subKey = [&](std::string_view key) { return StringKey(slot, Numbered(key, static_cast<std::size_t>(indexOfLocationInSave))); };
        if (const std::string* v = subKey("locationHasThisBuilding")) location.SetHasThisBuildingAll(GetBoolListFromString(*v));
        if (const std::string* v = subKey("locationBuildingCurrentCondition"))
            location.SetBuildingCurrentConditionAll(GetIntListFromString(*v));
        if (const std::string* v = subKey("locationIsBuildingThisBuilding"))
            location.SetBuildingIsBuildingThisBuildingAll(GetIntListFromString(*v));
        if (const std::string* v = subKey("locationCurrentTimesBuildings"))
            location.SetCurrentTimesBuildingsAll(GetIntListFromString(*v));
        if (const std::string* v = subKey("locationWorkshop")) location.SetWorkshopItemByLoad(GetIntListFromString(*v));
        if (const std::string* v = subKey("locationInventory"))
            for (Item& item : ReadItemTokenList(*v)) location.inventory.push_back(std::move(item));
        if (const std::string* v = subKey("locationItemsBeingCrafted"))
            for (Item& item : ReadItemTokenList(*v)) location.itemsBeingCrafted.push_back(std::move(item));
        if (const std::string* v = subKey("locationItemsBeingCraftedAtLab")) {
            // Pieces that give no number, or 0, stand for no item and are dropped. From "0;12;0;7"
            // at most two items remain, 12 before 7, and the empty places between them are not
            // kept.
            for (std::string_view piece : SplitRecord(*v, ';')) {
                const std::optional<int> id = ParseRecordInt(piece);
                if (id && *id != 0) {
                    if (std::optional<Item> item = ReadItemToken(piece)) location.itemsBeingCraftedAtLab.push_back(std::move(*item));
                }
            }
        }
        location.RefreshEncampmentBuildings();
    } else if (location.IsNPCSurvivorEncampment()) {
        // The cell's tile record has already been applied. The reset comes before the assignments
        // below so that they have the last word.
        cell->ResetValues();
        cell->HasLocation = true;
        cell->IsRoad = true;
        cell->road.visible = true;
        cell->road.sprite = SpriteOf(roadSprites, 0);
    } else {
        cell->HasLocation = true;
    }
}

// The second parameter is unused: a car has no further keys in the slot. Field 2 of the record is
// not read either.
void MapGenerator::SetCarsObjectsFromTheString(std::string_view thisStringInfo, int)
{
    const std::vector<std::string_view> f = SplitRecord(thisStringInfo, ';');
    auto field = [&](std::size_t i) { return RecordField(f, i); };
    const int carID = ParseRecordInt(field(0)).value_or(0);
    // An unreadable condition counts as 1, while the other numbers here fall back to 0.
    const int condition = ParseRecordInt(field(1)).value_or(1);
    const int fuel = ParseRecordInt(field(3)).value_or(0);
    const int cellNumber = ParseRecordInt(field(4)).value_or(0);
    const int readyToBeLooted = ParseRecordInt(field(5)).value_or(0);
    WalkableCell* cell = CellNumber(cellNumber);
    // Model and cell are both checked before AddCar, so a rejected record adds no car to the list.
    if (carID < 0 || carID >= kCarModels || !cell) {
        LogWarning("save: car record '" + std::string(thisStringInfo.substr(0, 40)) + "' has no model or cell; skipped");
        return;
    }
    CarObject& car = AddCar();
    car.carSprite.transform.position = cell->position;
    car.myPoint = cell->myPoint;
    car.numberInGrid = cell->numberInGrid;
    // Loaded cars sort at the row order + 10 (generated ones at + 15).
    car.SetSortingOrder(cell->myLayerOrder);
    // Has to run before SetCarNumber, which picks the sprite by the condition stored here.
    car.SetCarInformation(fuel, condition, readyToBeLooted, ParseRecordBool(field(6)), ParseRecordBool(field(7)),
                          ParseRecordBool(field(8)));
    // Sprite for the condition, seats, full move points, a random facing.
    car.SetCarNumber(carID, false);
}

// Reads two layouts, told apart by the number of fields: player groups, with their items and
// members under separate keys, and mutant groups, which fit in the one record. Both end in the
// same steps that place the figure and occupy the cell.
void MapGenerator::SetCharacterGroupsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave,
                                                   const SaveFileData& slot)
{
    const std::vector<std::string_view> f = SplitRecord(thisStringInfo, ';');
    auto field = [&](std::size_t i) { return RecordField(f, i); };
    const bool isPlayer = static_cast<int>(f.size()) >= kPlayerGroupFields;
    const std::string k = std::to_string(indexOfLocationInSave);
    // The cell number is field 4 in a player record and field 2 in a mutant one. There is no
    // fallback number: without a readable one the group is skipped.
    const std::optional<int> cellNumber = ParseRecordInt(field(isPlayer ? 4 : 2));
    WalkableCell* cell = cellNumber ? CellNumber(*cellNumber) : nullptr;
    if (!cell) {
        LogWarning("save: group " + k + " stands on no cell; skipped");
        return;
    }
    int zombieCode = 0;
    // Code 0 is a valid kind, so an unreadable field must not leave 0 behind. With -1 the test
    // below rejects the record.
    if (!isPlayer && !ReadRecordInt(field(6), zombieCode)) zombieCode = -1;
    if (!isPlayer && !IsMutantCode(zombieCode)) {
        LogWarning("save: group " + k + " has no mutant code; skipped");
        return;
    }
    // A saved point that is off the grid leaves the field as it was.
    auto readPoint = [&](std::size_t i, HexPoint& target) {
        if (const std::optional<int> n = ParseRecordInt(field(i)))
            if (const WalkableCell* c = CellNumber(*n)) target = c->myPoint;
    };

    // Both checks that can reject a record are done by now, so a group is taken only when it will
    // be used.
    CharacterObject& group = CreateCharacterGroupOrReUseAndReturn();
    group.figure.rotationDegrees = 0.0f;
    if (isPlayer) {
        // Comes before the fields are read, so that the saved values are set last.
        group.CreateCharacterFromLoad();
        ReadRecordInt(field(0), group.actionPoints);
        group.isChoppingWood = ParseRecordBool(field(1));
        group.isSearchingLoot = ParseRecordBool(field(2));
        // Kept aside until the members are loaded and the car has been checked; only then can the
        // group be seated.
        const bool inCar = ParseRecordBool(field(3));
        readPoint(5, group.currentPositionToGo);
        readPoint(6, group.currentHomePoint);
        readPoint(7, group.pointWithSound);
        ReadRecordInt(field(8), group.currentIndexOfCharDisplaying);
        int carIndex = -1;
        ReadRecordInt(field(9), carIndex);
        // Set before the car check below, which compares the car's point with this one.
        group.myPoint = cell->myPoint;
        if (const std::string* inventory = StringKey(slot, "characterGroupInventory" + k)) {
            for (Item& item : ReadItemTokenList(*inventory)) group.inventory.push_back(std::move(item));
            // Runs when the items are already in the inventory, and only if the slot holds an
            // inventory record for this group.
            if (group.isChoppingWood) group.SetCollectWoodFromLoad();
        }
        if (const std::string* members = StringKey(slot, "characterGroupListOfChars" + k)) {
            // Two levels of separators: '-' between survivors, ';' between the fields of one.
            // "a;b-c;d" is two survivors with two fields each, so a '-' within a field would cut
            // its record in two.
            for (std::string_view record : SplitRecord(*members, '-')) {
                const std::vector<std::string_view> fields = SplitRecord(record, ';');
                // The constructor gets the bare field list, so its length is checked first. A
                // short record costs only that survivor; the rest of the group still loads.
                if (fields.size() < CharacterStats::kSaveFieldCount) {
                    LogWarning("save: a survivor record of group " + k + " is too short; skipped");
                    continue;
                }
                CharacterStats member(fields);
                // Gear bonuses and the maximum health are not saved: worked out again.
                member.RefreshStats();
                group.listOfCharacters.push_back(std::move(member));
            }
        }
        group.RefreshCharacterPieceDisplaying();
        // On foot unless the car exists and stands on the group's cell.
        const bool carHere = carIndex >= 0 && carIndex < static_cast<int>(listOfUsableCars.size()) &&
                             listOfUsableCars[static_cast<std::size_t>(carIndex)]->myPoint == group.myPoint;
        // The index alone does not settle it. With 2 cars loaded, a saved index of 2 fails the
        // range test and becomes -1; an index in range that names a car elsewhere fails the cell
        // test. A group on foot beside its car keeps the index but stays outside.
        group.isInsideCar = false;
        group.currentIndexOfCarDriving = carHere ? carIndex : -1;
        if (inCar && carHere) group.SetDrivingThisCar(carIndex, true);
    } else {
        // Creates the group from its code before the saved values go in; the strength below needs
        // the member that this call may add.
        group.CreateZombieGroup(zombieCode);
        ReadRecordInt(field(0), group.actionPoints);
        group.hasHeardSound = ParseRecordBool(field(1));
        group.myPoint = cell->myPoint;
        readPoint(3, group.currentPositionToGo);
        readPoint(4, group.currentHomePoint);
        readPoint(5, group.pointWithSound);
        int strength = 0;
        // The saved strength goes to the first member only. The empty test is needed because
        // front() on an empty list is undefined.
        if (ReadRecordInt(field(7), strength) && !group.listOfCharacters.empty())
            group.listOfCharacters.front().SetCurrentHealth(strength);
        if (f.size() > 8) ReadRecordInt(field(8), group.timeSpawnerSpawns);
    }
    // The figure's place is not saved but worked out from the cell, plus a fixed offset for
    // characters.
    group.figure.position = cell->position + characterVecCompensator;
    group.SetSortingLayer(cell->myLayerOrder);
    // Set here whatever the tile record said, so a cell with a loaded group on it always counts as
    // occupied.
    cell->IsOcupied = true;
    group.RefreshActionPointsUI();
}
