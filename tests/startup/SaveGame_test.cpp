// Saving the whole game into its slot and loading it back: the exact key set of a small
// world, the guards, a failed write, and a save -> load -> save round trip of a generated
// world.

#include "SaveFixture.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "startup/RecordStrings.h"
#include "world/WalkableCell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// Compares slots by key alone: the set drops the values and any order the slot had.
std::set<std::string> KeysOf(const SaveFileData& data)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : data.Values()) keys.insert(key);
    return keys;
}

// Keys that a slot holds once, whatever the world contains. The spelling, odd capitals included,
// must match what the save writes.
const char* const kSingleKeys[] = {
    "gameDifficulty", "mapSize", "enemySpawnRate", "supplyCrate", "vipMode", "dayNightCycle", "itemsQuantity",
    "mutations", "radiationAreas", "turnCounter", "cameraPosX", "cameraPosY", "HasShowBuildCampTut",
    "HasShowLocationTut", "HasShowCarInfoTut", "hasBuildACommTOwer", "usedACommTower", "usedTheEmergencySiren",
    "turnsUntilCrazyScientist", "hasReachedTheLaunchSiteFinal", "currentStoryStage", "hasComputerStabilizer",
    "hasPropellant", "hasIgnitionCodes", "hasRocketGuidanceBoard", "hasRocketLifeSupport",
    "turnsUntilFindComputerStabilizer", "turnsUntilFindPropellant", "turnsUntilFindIgnitionCodes",
    "turnsUntilFindRocketGuidanceBoard", "turnsUntilFindRocketLifeSupport", "turnsUntilComponentsInstalled",
    "itemID_schematicsFound", "turnsUntilRain", "rainTurnsLeft", "willRain", "rainHaveThunderstorm",
    "turnsDurationFogOfAsh", "turnsUntilFogOfAsh", "turnsUntilSpawnASuperMutantSpawner",
};
static_assert(std::size(kSingleKeys) == 40);

// A small hand-made world: side 3 (19 cells), a camp with a workshop queue, a camp of
// other survivors, a city, one car; groups: a player group, a pooled object, a horde and
// a player group without members.
struct SmallWorld : SaveWorld {
    SmallWorld() : SaveWorld(FreshSaveFolder())
    {
        generator.CreateCells(3);
        generator.SetLayerOrder();
        // The grid is made by hand here, so the list of tile records is sized by hand too: 19
        // empty strings.
        generator.allMapCellsSaveFormat.assign(generator.cells.size(), {});
        manager.savegameFile = "saveslot2.txt";
        // Kinds 10 and 11 are the two camps and get building and inventory records; kind 1 is the
        // city and gets only its location record.
        for (int kind : {10, 11, 1}) {
            Location& site = generator.AddLocation();
            site.typeOfTile = kind;
            // Taken after the add, so the three sites stand on cells 1, 2 and 3.
            site.numberInGrid = static_cast<int>(generator.listOfLocations.size());
        }
        generator.listOfLocations[0]->itemsBeingCrafted.emplace_back(300);
        generator.AddCar().carID = 2;
        AddGroup({1, 0}, true, 2);
        AddGroup({0, 1}, true, 1).isCharacterGroupActive = false;   // back in the pool
        CharacterObject& horde = generator.CreateCharacterGroupOrReUseAndReturn();
        horde.CreateZombieGroup(1);
        horde.myPoint = {-1, 0};
        // The active groups are now, in order, the player group with two members, the horde and
        // this one, which the save numbers 0, 1 and 2.
        AddGroup({0, -1}, true, 0);
    }
    // Takes a group from the generator, places it and gives it `members` default survivors. The
    // reference lets the caller change the group further.
    CharacterObject& AddGroup(HexPoint p, bool player, int members)
    {
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        if (player) group.CreateCharacterFromLoad();
        group.myPoint = p;
        for (int i = 0; i < members; ++i) group.listOfCharacters.emplace_back();
        return group;
    }
};

}  // namespace

// Compares whole key sets, so a key too many fails as surely as a missing one.
TEST(SaveGame, WritesExactlyTheKeysOfTheWorld)
{
    SmallWorld w;
    w.manager.SaveGame();
    SaveFileData slot;
    ASSERT_EQ(w.store.Read("saveslot2.txt", slot), SaveFileStatus::ok);

    std::set<std::string> expected(std::begin(kSingleKeys), std::end(kSingleKeys));
    for (int i = 0; i < 19; ++i) expected.insert("tile" + std::to_string(i));
    for (const char* key : {"location0", "location1", "location2", "carPlace0"}) expected.insert(key);
    for (const char* sub : {"locationHasThisBuilding", "locationBuildingCurrentCondition", "locationIsBuildingThisBuilding",
                            "locationCurrentTimesBuildings", "locationInventory", "locationWorkshop"}) {
        expected.insert(std::string(sub) + "0");
        expected.insert(std::string(sub) + "1");   // the other survivors' camp gets them too
    }
    expected.insert("locationItemsBeingCrafted0");   // only the camp with a queue
    // k counts active groups: the pooled object takes no number; the horde has one key; the
    // memberless group has its inventory but no member list.
    for (const char* key : {"characterGroup0", "characterGroupInventory0", "characterGroupListOfChars0",
                            "characterGroup1", "characterGroup2", "characterGroupInventory2"})
        expected.insert(key);
    EXPECT_EQ(KeysOf(slot), expected);

    // An empty list is still written, as an empty string. Get gives an optional, and a missing key
    // would not equal "", so these lines also prove that the key is there.
    EXPECT_EQ(slot.Get<std::string>("characterGroupInventory2"), "");
    EXPECT_EQ(slot.Get<std::string>("itemID_schematicsFound"), "");
    EXPECT_EQ(slot.Get<std::string>("locationWorkshop0"), "");
    // Saving also leaves each tile's text in the generator's own list, where it must equal the
    // slot's record.
    EXPECT_EQ(w.generator.allMapCellsSaveFormat[3], slot.Get<std::string>("tile3"));
    EXPECT_FALSE(w.manager.SavingTextDisplay.shown);

    // Two saves in a row give the same file.
    w.manager.itemID_schematicsFound = {20, 21};
    w.manager.SaveGame();
    SaveFileData again;
    ASSERT_EQ(w.store.Read("saveslot2.txt", again), SaveFileStatus::ok);
    EXPECT_EQ(KeysOf(again), expected);
    EXPECT_EQ(again.Get<std::string>("itemID_schematicsFound"), "20;21");
}

// Each case spoils one condition of an otherwise savable world, then tries both ways into a save:
// the direct call and the pause of the application.
TEST(SaveGame, GuardsWriteNothing)
{
    struct Case { const char* what; void (*spoil)(SmallWorld&); };
    const Case cases[] = {
        {"no slot chosen", [](SmallWorld& w) { w.manager.savegameFile.clear(); }},
        {"the game is over", [](SmallWorld& w) { w.manager.isLose = true; }},
        {"the launch has begun", [](SmallWorld& w) { w.manager.rocketLaunched = true; }},
        {"no world yet", [](SmallWorld& w) { w.generator.cells.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that one spoiled condition cannot hide whether the next
        // guard works. The folder is emptied again as well.
        SmallWorld w;
        c.spoil(w);
        // Switched on by hand, so the check below proves that a refused save hides the text rather
        // than never having shown it.
        w.manager.SavingTextDisplay.shown = true;
        w.manager.SaveGame();
        w.manager.OnApplicationPause(true);
        // A refused save is not a failed one: the flag is kept for writes that were tried.
        EXPECT_FALSE(w.manager.lastSaveFailed);
        EXPECT_FALSE(w.manager.SavingTextDisplay.shown);
        // All three slots are checked, so a save without a chosen slot cannot land in another one
        // unnoticed.
        for (const char* slot : {"saveslot1.txt", "saveslot2.txt", "saveslot3.txt"}) EXPECT_FALSE(w.store.FileExists(slot));
    }
}

TEST(SaveGame, AFailedWriteTellsThePlayerAndSaveAndExitStays)
{
    SmallWorld w;
    // The slot's name is taken by a folder: the replacement cannot land.
    std::filesystem::create_directories(w.store.Folder() / "saveslot2.txt");
    w.manager.SavingTextDisplay.shown = true;
    w.manager.PressSaveAndExit();
    // 19 frames of 10 ms are 0.19 s, just short of the save; the two frames below bring it to 0.21
    // s. Time scale 0 shows that the wait does not depend on game time.
    w.Step(19, 0.0f);
    EXPECT_FALSE(w.manager.lastSaveFailed) << "the save waits 0.2 s of real time";
    w.Step(2, 0.0f);
    EXPECT_TRUE(w.manager.lastSaveFailed);
    EXPECT_FALSE(w.manager.SavingTextDisplay.shown);
    EXPECT_NE(w.manager.ConsoleText().find(w.texts.GetLocalizedValue("saveFailed")), std::string::npos);
    // Without this, the check above could pass on a placeholder: a missing text would look the
    // same in the console and in the lookup.
    EXPECT_EQ(w.manager.ConsoleText().find("Localized text not found"), std::string::npos);
    // 51 frames in all, 0.51 s, are well past the 0.4 s at which a successful save leaves for the
    // menu.
    w.Step(30, 0.0f);
    EXPECT_TRUE(w.scenesLoaded.empty()) << "a failed save keeps the player in the game";
}

TEST(SaveGame, SaveAndExitSavesAt02AndLeavesAt04SecondsOfRealTime)
{
    SmallWorld w;
    w.manager.PressSaveAndExit();
    w.Step(19, 0.0f);   // game time stands still; real time runs
    EXPECT_FALSE(w.store.FileExists("saveslot2.txt"));
    w.Step(2, 0.0f);
    EXPECT_TRUE(w.store.FileExists("saveslot2.txt"));
    EXPECT_TRUE(w.scenesLoaded.empty());
    // 19 + 2 + 19 frames make 0.40 s, the moment of leaving. The checks before it, at 0.21 s, show
    // that the slot is written well ahead of the scene change.
    w.Step(19, 0.0f);
    EXPECT_EQ(w.scenesLoaded, (std::vector<std::string>{"menuScene"}));

    // The end screen's continue leaves after 0.01 s and writes nothing.
    SmallWorld end;
    end.manager.isLose = true;
    end.manager.PressContinueToMainMenu();
    EXPECT_TRUE(end.scenesLoaded.empty());
    // Two frames are 0.02 s, enough for the wait of 0.01 s; right after the press nothing had been
    // loaded yet.
    end.Step(2, 0.0f);
    EXPECT_EQ(end.scenesLoaded, (std::vector<std::string>{"menuScene"}));
    EXPECT_FALSE(end.store.FileExists("saveslot2.txt"));
}

// Saves a generated world with some state set by hand, loads it into a second world and compares
// the slot which that world writes with the first, key by key.
TEST(LoadGame, RoundTripGivesTheSameSlotButTheCarsMovePoints)
{
    const std::filesystem::path folder = FreshSaveFolder();
    // These outlive the first world, whose objects are gone by the time the second is checked.
    SaveFileData first;
    int driverMaxHealth = 0;
    // A default point stands for "not found yet" in the search below.
    HexPoint fireAt, crateAt, forestAt;
    {
        SaveWorld a(folder, 42);
        a.manager.mapSize = 0;
        a.manager.savegameFile = "saveslot1.txt";
        a.generator.BuildGrid();
        a.Step(100);   // the sight pass's fades end

        // The first group drives the first car, on its own cell, and wears a helmet.
        CharacterObject& group = *a.generator.listOfCharacterGroups.front();
        ASSERT_TRUE(group.IsPlayerGroup());
        CarObject& car = *a.generator.listOfUsableCars.front();
        car.myPoint = group.myPoint;
        // The cell index must follow the point, or the car's two positions would disagree.
        car.numberInGrid = a.generator.grid->IndexOf(group.myPoint);
        // 0 is saved on purpose: the loaded car must come back with the full move points of its
        // model, which a car saved with full points could not show.
        car.actionPoints = 0;
        group.SetDrivingThisCar(0, true);
        CharacterStats& driver = group.listOfCharacters.front();
        driver.EquipmentHelmetItem = Item(500);
        // The helmet counts only after the refresh, so the maximum is read after it, and health is
        // then raised to that new maximum.
        driver.RefreshStats();
        driverMaxHealth = driver.GetMaxHealth();
        driver.currentHealth = driverMaxHealth;

        // A fire with 2 turns, a military crate, a forest cut to 55, the view somewhere.
        for (const auto& cell : a.generator.cells) {
            if (cell->IsForest() && forestAt == HexPoint{}) forestAt = cell->myPoint, cell->usefullValue = 55;
            else if (!cell->IsForest() && !cell->HasLocation && !cell->IsOcupied && fireAt == HexPoint{})
                fireAt = cell->myPoint, cell->fireBurningTurns = 2;
            else if (!cell->IsForest() && !cell->HasLocation && !cell->IsOcupied && crateAt == HexPoint{} &&
                     cell->myPoint != fireAt)
                crateAt = cell->myPoint, cell->hasSupply = true, cell->supplyType = 1;
        }
        a.cameraTarget.position = {123.5f, -45.25f};
        a.generator.turnCounter = 50;
        a.manager.autoSave = 3;
        a.manager.SaveGame();
        ASSERT_EQ(a.store.Read("saveslot1.txt", first), SaveFileStatus::ok);
    }

    // A fresh scene loads it; turn 50 with autosave every 50 turns saves again at once.
    std::filesystem::remove(folder / "saveslot1.txt");
    // Another seed than the first world's 42, so what matches afterwards comes from the records
    // and not from the same random draws. The folder is passed on as it is, without emptying it.
    SaveWorld b(folder, 7);
    b.manager.mapSize = 0;
    b.manager.isLoadGame = true;
    b.manager.savegameFile = "saveslot1.txt";
    b.manager.autoSave = 3;
    // Loads from the copy in memory, so the removed file is not needed.
    b.generator.BuildLoadGame(first);
    SaveFileData second;
    ASSERT_EQ(b.store.Read("saveslot1.txt", second), SaveFileStatus::ok) << "the load's autosave wrote the slot";

    EXPECT_EQ(b.generator.turnCounter, 50);
    EXPECT_EQ(b.cameraTarget.position, (Vec2{123.5f, -45.25f}));
    const CharacterObject& group = *b.generator.listOfCharacterGroups.front();
    EXPECT_TRUE(group.isInsideCar);
    EXPECT_EQ(group.currentIndexOfCarDriving, 0);
    // Compares the maximum health itself, which includes the helmet only if the load refreshes the
    // stats after reading the gear.
    EXPECT_EQ(group.listOfCharacters.front().maxHealth, driverMaxHealth) << "gear bonuses come back";
    EXPECT_EQ(b.generator.CellAt(fireAt)->fireBurningTurns, 2);
    EXPECT_EQ(b.generator.CellAt(crateAt)->supplyType, 1);
    EXPECT_EQ(b.generator.CellAt(forestAt)->usefullValue, 55);
    EXPECT_TRUE(b.generator.CellAt(forestAt)->IsForest());
    EXPECT_FALSE(b.generator.CellAt(group.myPoint)->fogHex.IsShown());
    EXPECT_EQ(b.generator.listOfUsableCars.front()->actionPoints, CarObject::ModelRow(b.generator.listOfUsableCars.front()->carID)->movePoints);

    // With equal key sets, going through the first slot's keys below covers the second slot too.
    EXPECT_EQ(KeysOf(second), KeysOf(first));
    for (const auto& [key, value] : first.Values()) {
        SCOPED_TRACE(key);
        const SaveValue* other = second.Find(key);
        ASSERT_NE(other, nullptr);
        if (key.rfind("carPlace", 0) == 0) {
            // Field 2, the move points left, is written but not read back.
            std::vector<std::string_view> was = SplitRecord(std::get<std::string>(value), ';');
            std::vector<std::string_view> now = SplitRecord(std::get<std::string>(*other), ';');
            // Field 2 is written to next, so a difference in length has to stop the test first.
            ASSERT_EQ(was.size(), now.size());
            was[2] = now[2] = "";
            EXPECT_EQ(was, now);
            continue;
        }
        EXPECT_EQ(value, *other);
    }
}

TEST(LoadGame, NumberedRecordsStopAtTheFirstGapAndNeverSavedSlotsGetANewWorld)
{
    SmallWorld w;
    w.manager.SaveGame();
    SaveFileData slot;
    ASSERT_EQ(w.store.Read("saveslot2.txt", slot), SaveFileStatus::ok);
    // Leaves location0 and location2 with a gap between them.
    slot.Erase("location1");

    SaveWorld b(FreshSaveFolder("-b"));
    b.manager.mapSize = 0;
    b.generator.BuildLoadGame(slot);
    // The slot holds tile0 to tile18 from the 19-cell world, while map size 0 makes 1801 cells.
    EXPECT_EQ(b.generator.CellCount(), 1801) << "the map size comes from the options; cells past the records stay plain";
    EXPECT_EQ(b.generator.listOfLocations.size(), 1u) << "location2 comes after the gap";
    EXPECT_EQ(b.generator.listOfUsableCars.size(), 1u);

    // Only the options and the turn: the options' new world.
    SaveFileData fresh;
    fresh.Set("mapSize", 0);
    fresh.Set("turnCounter", 1);
    SaveWorld c(FreshSaveFolder("-c"));
    c.manager.mapSize = 0;
    c.generator.BuildLoadGame(fresh);
    EXPECT_EQ(c.generator.CellCount(), 1801);
    // At least one player group proves that a world was generated and not just an empty grid.
    EXPECT_GE(c.generator.GetTotalNumberOfPlayerGroups(), 1);
}

// Goes through the scene's own start, first RunCreationStep and then StartScene, and checks that a
// slot that cannot be read is neither played nor overwritten.
TEST(LoadGame, AnUnreadableSlotBuildsNothingAndGoesBackToTheMenu)
{
    SaveWorld w(FreshSaveFolder());
    // FreshSaveFolder only removes the folder, and the streams below do not create one.
    std::filesystem::create_directories(w.store.Folder());
    {
        // The text breaks off inside its first record. The block closes the stream, so the whole
        // text is on disk before the size is taken.
        std::ofstream damaged(w.store.Folder() / "saveslot3.txt");
        damaged << "hexodus-keyed-save 1\n[\n[\"tile0\",\"str";
    }
    std::ofstream(w.store.Folder() / "settings.txt");   // replaced below
    SaveFileData settings;
    // The selection counts from 0, so 2 means saveslot3.txt, the damaged one.
    settings.Set("saveSlotSelected", 2);
    settings.Set("isLoadGame", true);
    ASSERT_EQ(w.store.Write("settings.txt", settings), SaveFileStatus::ok);
    const auto before = std::filesystem::file_size(w.store.Folder() / "saveslot3.txt");

    w.manager.RunCreationStep();
    EXPECT_TRUE(w.manager.slotIsUnreadable);
    EXPECT_FALSE(w.manager.StartScene());
    EXPECT_EQ(w.generator.CellCount(), 0);
    EXPECT_EQ(w.scenesLoaded, (std::vector<std::string>{"menuScene"}));
    // A pause normally saves; here it would replace the damaged slot with an empty world, so the
    // size must stay as it was.
    w.manager.OnApplicationPause(true);
    EXPECT_EQ(std::filesystem::file_size(w.store.Folder() / "saveslot3.txt"), before) << "the damaged slot is left alone";
    EXPECT_FALSE(w.store.FileExists("saveslot1.txt"));
    EXPECT_FALSE(w.store.FileExists("saveslot2.txt"));
}
