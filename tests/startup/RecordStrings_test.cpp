// The record strings of a save slot: number and bool pieces, item tokens, the survivor
// record, and the cell, location, car and group records, both ways. Expected strings are
// written out by hand from the record tables.

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "records/CharacterStats.h"
#include "startup/RecordStrings.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

// Kind 300 is written with its condition and all its mods, so this helper gives the tests an item
// in the long token form. Mods are left at their defaults.
Item Melee300(float condition)
{
    Item item(300);
    item.condition = condition;
    return item;
}

}  // namespace

TEST(RecordPieces, ParseOnlyWholeNumbers)
{
    struct Case { const char* piece; std::optional<int> asInt; std::optional<float> asFloat; };
    // An empty optional means the piece is refused as a whole: "12x" does not yield 12. "1e3" is a
    // float but no int, and "99999999999" does not fit an int, so the int reader refuses it where
    // it could have wrapped. "nan" and "inf" are refused too, although common number parsers
    // accept them.
    const Case cases[] = {
        {"12", 12, 12.0f},       {"-3", -3, -3.0f},      {"+4", 4, 4.0f},
        {"0.50", {}, 0.5f},      {"1e3", {}, 1000.0f},   {"12x", {}, {}},
        {"", {}, {}},            {" 1", {}, {}},         {"3,5", {}, {}},
        {"99999999999", {}, 99999999999.0f}, {"nan", {}, {}},        {"inf", {}, {}},
        {"-inf", {}, {}},        {"-", {}, {}},          {"+-1", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        EXPECT_EQ(ParseRecordInt(c.piece), c.asInt);
        EXPECT_EQ(ParseRecordFloat(c.piece), c.asFloat);
    }
    EXPECT_TRUE(ParseRecordBool("True"));
    // Just the exact spelling "True" counts; anything else reads as false, with no error.
    for (const char* notTrue : {"true", "TRUE", "False", "", "1"}) EXPECT_FALSE(ParseRecordBool(notTrue)) << notTrue;
}

TEST(RecordPieces, FloatsUseDotsAndTheirFieldFormat)
{
    // F2 writes two decimals in every case, while G7 writes up to seven significant digits and
    // drops trailing zeros. So 100 becomes "100.00" in one and "100" in the other.
    EXPECT_EQ(FormatF2(75.5f), "75.50");
    EXPECT_EQ(FormatF2(0.5f), "0.50");
    EXPECT_EQ(FormatF2(100.0f), "100.00");
    EXPECT_EQ(FormatG7(0.5f), "0.5");
    EXPECT_EQ(FormatG7(100.0f), "100");
    EXPECT_EQ(FormatG7(37.25f), "37.25");
    // The nearest float to 0.1 is slightly above it; seven digits round that difference away.
    EXPECT_EQ(FormatG7(0.1f), "0.1");
    // Seven digits are just enough for this number to come back unchanged.
    EXPECT_EQ(ParseRecordFloat(FormatG7(1234567.0f)), 1234567.0f);
}

TEST(RecordPieces, SplittingKeepsEmptyPieces)
{
    // An empty record is one empty piece, not none, so readers of lists have to treat it as a case
    // of its own.
    EXPECT_EQ(SplitRecord("", ';').size(), 1u);
    // Four separators make five pieces: empty, "a", empty, "b", empty. Fields are found by index,
    // so dropping an empty one would shift all that follow.
    const std::vector<std::string_view> pieces = SplitRecord(";a;;b;", ';');
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[1], "a");
    EXPECT_EQ(pieces[2], "");
    EXPECT_EQ(pieces[4], "");
    // An index past the end reads as an empty field, which lets shorter records be read without a
    // length check at each field.
    EXPECT_EQ(RecordField(pieces, 9), "");
}

TEST(ItemToken, FormFollowsTheKind)
{
    Item knuckle = Melee300(37.25f);
    // The mods end up at fixed places in the token: id, condition, five melee, four firearm and
    // four body armour values, 15 pieces in all. Here the melee part reads 1:0:1:0:0, the firearm
    // part is all zeros and the last body armour value is 1.
    knuckle.meleeMods = {1, 0, 1, 0, 0};
    knuckle.bodyArmorMods = {0, 0, 0, 1};
    Item ammo(100, 12);
    std::vector<Item> list;
    list.emplace_back(11);
    list.push_back(std::move(ammo));
    list.emplace_back(700);
    list.push_back(knuckle);
    list.emplace_back(800);

    EXPECT_EQ(GetItemTokenInSaveFormat(knuckle), "300:37.25:1:0:1:0:0:0:0:0:0:0:0:0:1");
    EXPECT_EQ(SplitRecord(GetItemTokenInSaveFormat(knuckle), ':').size(), 15u);
    EXPECT_EQ(GetItemTokenInSaveFormat(list[1]), "100:12");
    // All three forms in one list: 11, 700 and 800 are a bare id, 100 is id and quantity, and 300
    // is the long form. Items are separated by ';' and the parts of an item by ':', so the two
    // levels do not mix.
    EXPECT_EQ(GetItemListInSaveFormat(list), "11;100:12;700;300:37.25:1:0:1:0:0:0:0:0:0:0:0:0:1;800");
    EXPECT_EQ(GetItemListInSaveFormat({}), "");
    // Splitting "" gives one empty piece, and that piece must not turn into an item.
    EXPECT_TRUE(ReadItemTokenList("").empty());
}

TEST(ItemToken, ReadingRules)
{
    ScopedLogCapture log;
    // A condition of 200 in the table is the value of a new item: it is expected wherever the
    // token has no condition or an unreadable one. The "bad" token therefore still gives item 300,
    // while an unreadable id drops the item.
    struct Case { const char* token; int id; int quantity; float condition; };   // id 0: nothing read
    const Case cases[] = {
        {"100:12", 100, 12, 200.0f},   // a stack
        {"100:x", 0, 0, 0},            // a stack with no count is dropped
        {"700", 700, 0, 200.0f},
        {"0", 0, 0, 0},
        {"", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"99999", 0, 0, 0},            // no such item
        {"300:37.25:1", 300, 0, 37.25f},   // short full form: the rest unchanged
        {"300:bad:1:1:1:1:1:1:1:1:1:1:1:1:1", 300, 0, 200.0f},
        {"x:50.00:0:0:0:0:0:0:0:0:0:0:0:0:0", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        const std::optional<Item> item = ReadItemToken(c.token);
        // Stop here on a mismatch, because the checks below read the item.
        ASSERT_EQ(item.has_value(), c.id != 0);
        if (!item) continue;
        EXPECT_EQ(item->itemID, c.id);
        EXPECT_EQ(item->quantity, c.quantity);
        EXPECT_FLOAT_EQ(item->condition, c.condition);
    }
    // An id that is a number but names no item is reported in the log along with the id.
    EXPECT_TRUE(log.Contains("99999"));
}

TEST(ItemToken, AnAccessoryKeepsConditionAndEveryModThroughTheList)
{
    Item binoculars(600);
    binoculars.condition = 150.5f;
    // The thirteen mods all differ, so a value written or read in the wrong place cannot go
    // unnoticed.
    binoculars.meleeMods = {1, 2, 3, 4, 5};
    binoculars.firearmMods = {6, 7, 8, 9};
    binoculars.bodyArmorMods = {10, 11, 12, 13};
    std::vector<Item> list;
    list.push_back(binoculars);
    list.emplace_back(100, 30);
    const std::vector<Item> back = ReadItemTokenList(GetItemListInSaveFormat(list));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_FLOAT_EQ(back[0].condition, 150.5f);
    EXPECT_EQ(back[0].meleeMods, binoculars.meleeMods);
    EXPECT_EQ(back[0].firearmMods, binoculars.firearmMods);
    EXPECT_EQ(back[0].bodyArmorMods, binoculars.bodyArmorMods);
    EXPECT_EQ(back[1].quantity, 30);
}

TEST(SurvivorRecord, WritesTheTwentyEightFieldsHelmetBeforeAccessories)
{
    CharacterStats s;
    s.characterID = 23;
    // The name holds the field separator ';' and a '-'. Both are written as spaces, so the name
    // stays one field and comes back as "Ann Marie Lee", not as it was entered.
    s.CharacterName = "Ann;Marie-Lee";
    s.currentHealth = 12;
    s.currentHunger = 200;
    s.currentRadiation = 5;
    s.EquipmentWeaponItem = Melee300(150.0f);
    s.EquipmentHelmetItem = Item(500);
    s.EquipmentHelmetItem->condition = 100.0f;
    s.BaseStrength = 2, s.BaseSpeed = 3, s.BaseFocus = 4, s.BaseEndurance = 5, s.BaseIntelligence = 6;
    s.strengthLevel = 1, s.speedLevel = 2, s.focusLevel = 3, s.enduranceLevel = 4, s.intelligenceLevel = 5;
    s.xp = 7, s.currentLevel = 2, s.unspendedLevelPoint = 1;
    // Perks are joined with ',' so that the whole list takes up one ';' field.
    s.perks = {3, 57};
    s.recoveringLevel = 10;
    s.IsFemale = true;

    const std::string record = s.GetCharInfoInSaveFormat();
    // An empty equipment slot is written as "0", which the token reader takes as no item. The
    // helmet is the third equipment field, after the weapon and one empty slot, and three more
    // empty slots follow it.
    EXPECT_EQ(record,
              "23;Ann Marie Lee;12;200;5;300:150.00:0:0:0:0:0:0:0:0:0:0:0:0:0;0;500:100.00:0:0:0:0:0:0:0:0:0:0:0:0:0;"
              "0;0;0;2;3;4;5;6;1;2;3;4;5;7;2;1;3,57;10;True;False");

    // The fields are views into the record string, so the record must outlive them and stay
    // unchanged.
    const std::vector<std::string_view> fields = SplitRecord(record, ';');
    ASSERT_EQ(fields.size(), CharacterStats::kSaveFieldCount);
    const CharacterStats back(fields);
    // Writing the survivor again must give the same text, which checks every field at once,
    // including those not compared below.
    EXPECT_EQ(back.GetCharInfoInSaveFormat(), record);
    EXPECT_EQ(back.CharacterName, "Ann Marie Lee");
    EXPECT_FALSE(back.EquipmentClothItem.has_value());
    ASSERT_TRUE(back.EquipmentHelmetItem.has_value());
    EXPECT_EQ(back.EquipmentHelmetItem->itemID, 500);
    // These three values are not in the record, so the constructor has to supply them.
    EXPECT_EQ(back.maxHunger, 250);
    EXPECT_EQ(back.maxRadiation, 100);
    EXPECT_EQ(back.XPFactor, 200);
}

TEST(SurvivorRecord, NoPerksNoGearAndNegativeNumbersStillSplit)
{
    CharacterStats s;
    s.currentRadiation = -4;
    s.EquipmentWeaponItem = Melee300(-5.0f);
    const std::string record = s.GetCharInfoInSaveFormat();
    // No '-' may remain in the record, neither from a name nor from a negative number. The
    // radiation of -4 is written as 0 and the condition of -5 as 0.00.
    EXPECT_EQ(record.find('-'), std::string::npos) << record;
    const std::vector<std::string_view> fields = SplitRecord(record, ';');
    ASSERT_EQ(fields.size(), 28u);
    EXPECT_EQ(fields[4], "0");
    EXPECT_EQ(fields[5], "300:0.00:0:0:0:0:0:0:0:0:0:0:0:0:0");
    // Without perks the field is empty but still present, so the fields after it keep their
    // numbers and the count stays at 28.
    EXPECT_EQ(fields[24], "");
    const CharacterStats back(fields);
    EXPECT_TRUE(back.perks.empty());
    EXPECT_FALSE(back.EquipmentHelmetItem.has_value());
    EXPECT_EQ(back.recoveringLevel, 12);   // fields not saved start at the record's defaults

    // Lower-case bools are not true.
    std::vector<std::string_view> lower = fields;
    // Field 26 is the one behind IsFemale; the other fields are left as they were, so nothing else
    // can explain the result.
    lower[26] = "true";
    EXPECT_FALSE(CharacterStats(lower).IsFemale);
}

TEST(CellRecord, SixteenFieldsBothWaysAndThirteenFieldDefaults)
{
    WorldFixture w(3);
    WalkableCell& cell = w.Cell({0, 0});
    cell.SetForest();
    // 55 differs from the value SetForest gives, so the test can tell a restored value from a
    // fresh one.
    cell.usefullValue = 55;
    cell.fireBurningTurns = 2;
    cell.hasBobbyTrap = true;
    cell.bobbyTrapTimer = 3;
    cell.hasSupply = true;
    cell.supplyType = 1;
    cell.fogHex.OnDisable();
    // Counting from 0, field 8 is the 55, field 9 the burning turns, fields 11 and 12 the trap and
    // its timer, and the last three are the puke turns, the supply flag and the supply type.
    EXPECT_EQ(cell.GetObjectInSaveFormat(), "True;False;False;True;False;False;False;1;55;2;False;True;3;0;True;1");

    WalkableCell& target = w.Cell({1, 0});
    w.generator.SetTileFromTheString(target, cell.GetObjectInSaveFormat());
    EXPECT_TRUE(target.IsForest());
    // The reader has to apply the forest first and the saved value after it; the other way round,
    // 55 would be overwritten.
    EXPECT_EQ(target.usefullValue, 55) << "not the 40 of a fresh forest";
    EXPECT_FALSE(target.fogHex.IsShown());
    EXPECT_EQ(target.GetObjectInSaveFormat(), cell.GetObjectInSaveFormat());

    WalkableCell& old = w.Cell({0, 1});
    // The turns are set before reading, to show that a record without that field leaves the cell's
    // value alone and does not reset it to 0.
    old.pukeZoneTurns = 4;
    // This record ends after the trap timer, here -1, and so lacks the last three fields.
    w.generator.SetTileFromTheString(old, "True;True;False;False;True;False;False;0;0;0;True;False;-1");
    EXPECT_TRUE(old.IsOcupied);
    EXPECT_TRUE(old.hasProxiMine);
    EXPECT_TRUE(old.fogHex.IsShown());
    EXPECT_EQ(old.pukeZoneTurns, 4) << "a 13-field record leaves the puke turns";
    EXPECT_FALSE(old.hasSupply);
}

TEST(LocationRecord, TwoFloatFormatsAndTheNameGuard)
{
    Location camp;
    camp.typeOfTile = 10;
    camp.numberInGrid = 5;
    camp.isRadioOn = true;
    camp.currentWoodStored = 1, camp.currentMaterialsStored = 2, camp.currentToolsStored = 3;
    camp.currentSpecialMaterialsStored = 4;
    // The same 0.5 is stored in two fields with different formats: the explored area is written as
    // "0.50" and the action percentage as "0.5".
    camp.locationAreaExplored = 0.5f;
    camp.campName = "Home;Base";
    camp.isGeneratorOn = true;
    camp.locationActionPercentage = 0.5f;
    camp.currentTimeToFinishCrafting = 7;
    camp.isGeneratorWorkAsBackup = true;
    camp.currentGeneratorFuel = 120;
    EXPECT_EQ(camp.GetObjectInSaveFormat(), "10;5;True;False;1;2;3;4;0.50;Home Base;True;0.5;7;True;120");
}

TEST(LocationRecord, CampListsCopyIntoTheArraysUpToTheirEnds)
{
    EXPECT_EQ(MapGenerator::GetBoolListFromString("True;False;true"), (std::vector<bool>{true, false, false}));
    // The trailing separator adds a fourth, empty piece. Unreadable and empty pieces become 0 and
    // are not left out, so each number stays with its building.
    EXPECT_EQ(MapGenerator::GetIntListFromString("1;x;-2;"), (std::vector<int>{1, 0, -2, 0}));

    Location camp;
    camp.SetBuildingCurrentConditionAll(std::vector<int>(40, 9));   // longer than the array
    for (int v : camp.buildingCurrentCondition) EXPECT_EQ(v, 9);
    // A list shorter than the array fills the front and leaves the remaining entries as they were,
    // here 0. An empty list changes nothing.
    camp.SetCurrentTimesBuildingsAll({3});
    EXPECT_EQ(camp.currentTimesBuildings[0], 3);
    EXPECT_EQ(camp.currentTimesBuildings[1], 0);
    camp.SetHasThisBuildingAll({});
    EXPECT_FALSE(camp.hasThisBuilding[0]);

    camp.hasThisBuilding[11] = true;
    const std::string built = camp.GetLocationHasThisBuildingSaveInfo();
    // The lists differ in length, so they cannot share one size. Since splitting keeps empty
    // pieces, a stray separator would change these counts too.
    EXPECT_EQ(SplitRecord(built, ';').size(), 18u);
    EXPECT_EQ(SplitRecord(camp.GetLocationIsBuildingThisBuildingSaveInfo(), ';').size(), 19u);
    EXPECT_EQ(SplitRecord(camp.GetLocationCurrentTimesBuildingsSaveInfo(), ';').size(), 16u);
    Location copy;
    copy.SetHasThisBuildingAll(MapGenerator::GetBoolListFromString(built));
    EXPECT_EQ(copy.hasThisBuilding, camp.hasThisBuilding);
}

TEST(CarRecord, NineFieldsAndTheReaderDefaults)
{
    WorldFixture w(3);
    CarObject car;
    car.carID = 3, car.condition = 40, car.actionPoints = 0, car.fuelRemaining = 20, car.numberInGrid = 7;
    car.readyToBeLooted = 200, car.hasArmoredPlates = true, car.hasExtraFuelDepot = true;
    // The eighth field is the one flag not set above, so it is written False between the two True
    // ones.
    EXPECT_EQ(car.GetCarInSaveFormat(), "3;40;0;20;7;200;True;False;True");

    w.generator.SetCarsObjectsFromTheString(car.GetCarInSaveFormat(), 0);
    // Four unreadable fields, a valid cell 2 and nothing after it. The car is still added, with id
    // 0, condition 1 and no fuel: bad fields fall back to defaults, while a bad model or cell
    // rejects the whole record, as shown below.
    w.generator.SetCarsObjectsFromTheString("x;y;z;w;2", 1);
    ASSERT_EQ(w.generator.listOfUsableCars.size(), 2u);
    const CarObject& loaded = *w.generator.listOfUsableCars[0];
    EXPECT_EQ(loaded.condition, 40);
    // The record says 0 action points, but the reader takes them from the model's row.
    EXPECT_EQ(loaded.actionPoints, CarObject::ModelRow(3)->movePoints) << "a loaded car has its full move points";
    const WalkableCell& cell = *w.generator.CellNumber(7);
    EXPECT_EQ(loaded.myPoint, cell.myPoint);
    // A car is drawn ten orders above its cell; a site takes five, so the two do not share an
    // order on the same cell.
    EXPECT_EQ(loaded.carSprite.order, cell.myLayerOrder + 10);
    const CarObject& defaults = *w.generator.listOfUsableCars[1];
    EXPECT_EQ(defaults.carID, 0);
    EXPECT_EQ(defaults.condition, 1);
    EXPECT_EQ(defaults.fuelRemaining, 0);
    EXPECT_EQ(defaults.readyToBeLooted, 0);

    ScopedLogCapture log;
    w.generator.SetCarsObjectsFromTheString("9;40;0;20;7;200;True;False;True", 2);   // no such model
    w.generator.SetCarsObjectsFromTheString("3;40;0;20;999;200;True;False;True", 3);   // off the grid
    // Both records are refused without leaving an empty entry behind, so the list still holds the
    // two cars from before.
    EXPECT_EQ(w.generator.listOfUsableCars.size(), 2u);
}

TEST(LocationReader, PlacesTheSiteOverItsCellAndSkipsOffGridOnes)
{
    WorldFixture w(3);
    SaveFileData slot;
    // The fields are type 1, cell 4 and so on. The explored area is the unreadable "x" and becomes
    // 0, the name is empty, and the last field present is the action percentage of 0.5. The
    // missing fields at the end do not prevent the site from being placed.
    w.generator.SetLocationObjectsFromTheString("1;4;False;False;0;0;0;0;x;;False;0.5", 0, slot);
    ASSERT_EQ(w.generator.listOfLocations.size(), 1u);
    const Location& city = *w.generator.listOfLocations[0];
    const WalkableCell& cell = *w.generator.CellNumber(4);
    EXPECT_EQ(city.myPoint, cell.myPoint);
    EXPECT_EQ(city.tileObject.order, cell.myLayerOrder + 5);
    EXPECT_FLOAT_EQ(city.locationAreaExplored, 0.0f);
    EXPECT_FLOAT_EQ(city.locationActionPercentage, 0.5f);
    // Reading a site also marks its cell, so map and site list agree.
    EXPECT_TRUE(cell.HasLocation);

    ScopedLogCapture log;
    // Cell 500 lies outside this small grid, so no site is added.
    w.generator.SetLocationObjectsFromTheString("1;500;False", 1, slot);
    EXPECT_EQ(w.generator.listOfLocations.size(), 1u);
}

TEST(GroupRecord, PlayerAndMutantFormsBothWays)
{
    WorldFixture w(4);
    CharacterObject& players = w.AddPlayer({1, 0}, 2);
    players.actionPoints = 1;
    players.isSearchingLoot = true;
    players.currentPositionToGo = {2, -1};
    players.inventory.emplace_back(100, 12);
    players.listOfCharacters[1].CharacterName = "Bo-Ray";
    CharacterObject& horde = w.AddMutant({-1, 0});
    horde.typeOfZombieGroupValue = 5;
    horde.listOfCharacters[0].currentHealth = 33;
    horde.timeSpawnerSpawns = 4;

    // Records hold cells as grid indices, not points. They are computed here because the numbers
    // depend on the grid's size.
    const int home = w.generator.grid->IndexOf({1, 0});
    const int goal = w.generator.grid->IndexOf({2, -1});
    const int centre = w.generator.grid->IndexOf({0, 0});
    const int hordeCell = w.generator.grid->IndexOf({-1, 0});
    // The player form has ten fields: action points, three flags, the cell, the goal, two more
    // cells, a number and the car index, where -1 means no car.
    EXPECT_EQ(players.GetGroupInfoInSaveFormat(), "1;False;True;False;" + std::to_string(home) + ";" + std::to_string(goal) +
                                                      ";" + std::to_string(centre) + ";" + std::to_string(centre) + ";0;-1");
    // The mutant form has nine fields and ends with the group type 5, the health 33 and the spawn
    // time 4.
    EXPECT_EQ(horde.GetGroupInfoInSaveFormat(), "2;False;" + std::to_string(hordeCell) + ";" + std::to_string(centre) + ";" +
                                                    std::to_string(centre) + ";" + std::to_string(centre) + ";5;33;4");

    SaveFileData slot;
    // The inventory and the survivors are stored under their own keys. The number at the end of
    // the key must match the index passed to the reader, 0 for this group.
    slot.Set("characterGroupInventory0", players.GetGroupInventoryInfoSaveFormat());
    slot.Set("characterGroupListOfChars0", players.GetGroupListOfCharsSaveFormat());
    // A second world of the same size, so the indices mean the same cells and nothing can be left
    // over from the first.
    WorldFixture fresh(4);
    fresh.generator.SetCharacterGroupsFromTheString(players.GetGroupInfoInSaveFormat(), 0, slot);
    // The slot has no lists for index 1; the horde's one member and its health have to come from
    // the record itself.
    fresh.generator.SetCharacterGroupsFromTheString(horde.GetGroupInfoInSaveFormat(), 1, slot);
    ASSERT_EQ(fresh.generator.listOfCharacterGroups.size(), 2u);
    const CharacterObject& p = *fresh.generator.listOfCharacterGroups[0];
    EXPECT_TRUE(p.isCharacterGroupActive);
    EXPECT_TRUE(p.IsPlayerGroup());
    EXPECT_EQ(p.myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(p.currentPositionToGo, (HexPoint{2, -1}));
    ASSERT_EQ(p.listOfCharacters.size(), 2u) << "a '-' in a name is written as a space";
    EXPECT_EQ(p.listOfCharacters[1].CharacterName, "Bo Ray");
    ASSERT_EQ(p.inventory.size(), 1u);
    EXPECT_EQ(p.inventory[0].quantity, 12);
    // The reader also marks the group's cell as taken, which the record does not say by itself.
    EXPECT_TRUE(fresh.Cell({1, 0}).IsOcupied);
    const CharacterObject& m = *fresh.generator.listOfCharacterGroups[1];
    EXPECT_TRUE(m.IsMutantGroup());
    EXPECT_EQ(m.typeOfZombieGroupValue, 5);
    ASSERT_EQ(m.listOfCharacters.size(), 1u);
    EXPECT_EQ(m.listOfCharacters[0].currentHealth, 33) << "the horde keeps its strength";
    EXPECT_EQ(m.timeSpawnerSpawns, 4);
    EXPECT_EQ(m.GetGroupInfoInSaveFormat(), horde.GetGroupInfoInSaveFormat());
}

TEST(GroupRecord, BadRecordsAreSkippedAndCarsMustStandOnTheGroup)
{
    WorldFixture w(4);
    ScopedLogCapture log;
    SaveFileData slot;
    // Three fields instead of 28, stored for index 0, which the first of the two groups below
    // reads.
    slot.Set("characterGroupListOfChars0", std::string("1;short;record"));
    // Off the grid, no cell, no mutant code: nothing is taken from the pool.
    w.generator.SetCharacterGroupsFromTheString("2;False;False;False;999;0;0;0;0;-1", 1, slot);
    w.generator.SetCharacterGroupsFromTheString("2;False;x;0;0;0;5;10;0", 2, slot);
    w.generator.SetCharacterGroupsFromTheString("2;False;3;0;0;0;77;10;0", 3, slot);
    EXPECT_TRUE(w.generator.listOfCharacterGroups.empty());

    // A short survivor record is skipped; a car index that names no car, or a car on
    // another cell, leaves the group on foot.
    w.generator.SetCarsObjectsFromTheString("1;40;0;20;" + std::to_string(w.generator.grid->IndexOf({0, 1})), 0);
    // The group's cell differs from the car's, which is at {0, 1}.
    const std::string cell = std::to_string(w.generator.grid->IndexOf({1, 0}));
    // The last field is the car index. 0 names the car above, which stands on another cell, and 7
    // in the next record names none.
    w.generator.SetCharacterGroupsFromTheString("2;False;False;True;" + cell + ";0;0;0;0;0", 0, slot);
    w.generator.SetCharacterGroupsFromTheString("2;False;False;True;" + cell + ";0;0;0;0;7", 4, slot);
    // The faults cost a group its survivors or its car, not its place: both groups are still
    // added.
    ASSERT_EQ(w.generator.listOfCharacterGroups.size(), 2u);
    for (const auto& group : w.generator.listOfCharacterGroups) {
        EXPECT_TRUE(group->listOfCharacters.empty());
        EXPECT_FALSE(group->isInsideCar);
        EXPECT_EQ(group->currentIndexOfCarDriving, -1);
    }
    EXPECT_TRUE(log.Contains("too short"));
}
