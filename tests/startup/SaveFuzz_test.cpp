// Seeded fuzzing of the record readers and the loader: random, truncated and mutated
// records into every reader, and damaged whole slots into BuildLoadGame. Nothing may
// crash, and whatever loads stands on the map: every group on an in-grid cell, every
// car index a car.

#include "SaveFixture.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "records/CharacterStats.h"
#include "startup/RecordStrings.h"
#include "world/WalkableCell.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The seed is fixed, so with the same standard library a failing round number stands for the same
// input on the next run.
constexpr std::uint32_t kSeed = 20261227;
constexpr int kRecordRounds = 3000;
constexpr int kSlotRounds = 40;

// ";" is listed twice, so it comes up in 2 of 25 draws. "999999999999" does not fit a 32-bit int,
// and "" adds nothing.
const char* const kPieces[] = {";", ";", ":", "-", ",", "True", "False", "0", "1", "-1", "12", "300", "100", "600",
                               "999999999999", "nan", "1e9", "0.5", "", "x", "10", "11", "30", "2611", "+7"};

// Pieces are joined with nothing between them, so neighbours can merge: "12" and "300" give 12300.
// Zero pieces give an empty record.
std::string RandomRecord(std::mt19937& rng)
{
    std::string out;
    const int pieces = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < pieces; ++i) out += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(rng)];
    return out;
}

// Truncates, overwrites a character with a separator or digit, or splices in a random piece.
std::string Mutate(std::string text, std::mt19937& rng)
{
    // An empty text has no character to pick, and size() - 1 would wrap round to a huge index.
    if (text.empty()) return RandomRecord(rng);
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0: text.resize(at); break;
    // 4 separators, 10 digits and the x make 15 characters, so index 14 is the last and the
    // closing null is never drawn.
    case 1: text[at] = ";:-,0123456789x"[std::uniform_int_distribution<int>(0, 14)(rng)]; break;
    case 2: text.insert(at, kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(rng)]); break;
    // erase stops at the end of the text, so the count may reach past it.
    default: text.erase(at, std::uniform_int_distribution<std::size_t>(1, 8)(rng)); break;
    }
    return text;
}

void ExpectEverythingOnTheMap(const MapGenerator& g)
{
    const int cars = static_cast<int>(g.listOfUsableCars.size());
    for (const auto& group : g.listOfCharacterGroups) {
        if (!group->isCharacterGroupActive) continue;
        EXPECT_NE(g.CellAt(group->myPoint), nullptr);
        // -1 means no car. The upper bound is the number of cars that loaded, so a group that
        // still names a car whose record was lost fails here.
        EXPECT_TRUE(group->currentIndexOfCarDriving == -1 ||
                    (group->currentIndexOfCarDriving >= 0 && group->currentIndexOfCarDriving < cars));
        if (group->isInsideCar) {
            EXPECT_GE(group->currentIndexOfCarDriving, 0);
        }
    }
    for (const auto& car : g.listOfUsableCars) {
        EXPECT_NE(g.CellAt(car->myPoint), nullptr);
        EXPECT_GE(car->carID, 0);
        EXPECT_LE(car->carID, 8);
    }
    for (const auto& location : g.listOfLocations) EXPECT_NE(g.CellAt(location->myPoint), nullptr);
}

}  // namespace

TEST(SaveFuzz, RandomAndMutatedRecordsIntoEveryReader)
{
    ScopedLogCapture quiet;
    std::mt19937 rng(kSeed);
    SaveWorld w(FreshSaveFolder());
    w.generator.CreateCells(4);
    w.generator.SetLayerOrder();
    // Written by the program itself, so the mutations start from the current format; the weapon
    // and the perks fill fields that would otherwise be at their defaults.
    const std::string validSurvivor = [] {
        CharacterStats s;
        s.EquipmentWeaponItem = Item(300);
        s.perks = {1, 50};
        return s.GetCharInfoInSaveFormat();
    }();
    const std::string validPlayer = "2;False;False;True;3;4;5;6;0;0";
    const std::string validMutant = "2;True;7;8;9;10;1;40;0";
    const std::string validCell = "True;False;False;True;True;False;False;1;55;2;False;True;3;0;True;1";
    const std::string validLocation = "10;5;True;False;1;2;3;4;0.50;Home;True;0.5;7;True;120";
    const std::string validCar = "3;40;0;20;7;200;True;False;True";

    for (int round = 0; round < kRecordRounds; ++round) {
        // Even rounds damage a valid record, which gets deep into a reader before it goes wrong;
        // odd rounds feed in random pieces.
        const bool fromValid = round % 2 == 0;
        auto pick = [&](const std::string& valid) { return fromValid ? Mutate(valid, rng) : RandomRecord(rng); };
        ReadItemToken(pick("300:37.25:1:0:1:0:0:0:0:0:0:0:0:0:1"));
        ReadItemTokenList(pick("11;100:12;700;600:150.00:0:0:0:0:0:0:0:0:0:0:0:0:0"));
        const std::string survivor = pick(validSurvivor);
        // The fields are views into `survivor`, so the string needs a name: views into a temporary
        // would dangle on the next line.
        const std::vector<std::string_view> fields = SplitRecord(survivor, ';');
        CharacterStats reread(fields);
        reread.RefreshStats();
        // However broken the input was, a survivor is written back with all 28 fields.
        EXPECT_EQ(SplitRecord(reread.GetCharInfoInSaveFormat(), ';').size(), 28u);
        MapGenerator::GetIntListFromString(RandomRecord(rng));

        WalkableCell& cell = *w.generator.cells[static_cast<std::size_t>(round) % w.generator.cells.size()];
        w.generator.SetTileFromTheString(cell, pick(validCell));
        // A new slot each round, so no key is left from the round before. The keys end in 0 to
        // match the index 0 passed to the readers.
        SaveFileData slot;
        slot.Set("locationHasThisBuilding0", pick("True;False;True"));
        slot.Set("locationBuildingCurrentCondition0", RandomRecord(rng));
        slot.Set("locationInventory0", pick("300:37.25:1:0:1:0:0:0:0:0:0:0:0:0:1;100:4"));
        slot.Set("locationItemsBeingCraftedAtLab0", RandomRecord(rng));
        w.generator.SetLocationObjectsFromTheString(pick(validLocation), 0, slot);
        w.generator.SetCarsObjectsFromTheString(pick(validCar), 0);
        slot.Set("characterGroupInventory0", pick("11;100:12"));
        slot.Set("characterGroupListOfChars0", pick(validSurvivor + "-" + validSurvivor));
        // Rounds 0, 4, 8 mutate the mutant record and rounds 2, 6, 10 the player one; odd rounds
        // ignore both.
        w.generator.SetCharacterGroupsFromTheString(pick(round % 4 == 0 ? validMutant : validPlayer), 0, slot);
        if (HasFailure()) FAIL() << "round " << round;
    }
    ExpectEverythingOnTheMap(w.generator);
}

TEST(SaveFuzz, DamagedSlotsLoadWhatTheyCan)
{
    ScopedLogCapture quiet;
    SaveFileData original;
    {
        SaveWorld a(FreshSaveFolder("-a"), kSeed);
        a.manager.mapSize = 0;
        a.generator.BuildGrid();
        a.manager.BuildSaveData(original);
    }
    std::mt19937 rng(kSeed);
    // Tiles are left out because they would crowd out the other keys in the draw; they get their
    // own 30 mutations below. Values that are not strings stay as they were.
    std::vector<std::string> stringKeys;
    for (const auto& [key, value] : original.Values())
        if (std::holds_alternative<std::string>(value) && key.rfind("tile", 0) != 0) stringKeys.push_back(key);
    ASSERT_GT(stringKeys.size(), 40u);

    for (int round = 0; round < kSlotRounds; ++round) {
        SCOPED_TRACE(round);
        SaveFileData slot = original;
        const int mutations = std::uniform_int_distribution<int>(1, 60)(rng);
        for (int i = 0; i < mutations; ++i) {
            const std::string& key = stringKeys[std::uniform_int_distribution<std::size_t>(0, stringKeys.size() - 1)(rng)];
            slot.Set(key, Mutate(*slot.Get<std::string>(key), rng));
        }
        for (int i = 0; i < 30; ++i) {
            // Map size 0 has 1801 cells, so tile0 to tile1800 exist and the Get below finds a
            // string.
            const std::string tile = "tile" + std::to_string(std::uniform_int_distribution<int>(0, 1800)(rng));
            slot.Set(tile, Mutate(*slot.Get<std::string>(tile), rng));
        }
        if (round % 3 == 1) slot.Set("mapSize", 2);   // a record set smaller than the map
        // Groups may still name car 0 after its record is gone, and the check afterwards accepts
        // only -1 or the index of a loaded car.
        if (round % 3 == 2) slot.Erase("carPlace0");

        SaveWorld b(FreshSaveFolder("-b"), kSeed + round);
        b.manager.mapSize = slot.Get<int>("mapSize").value_or(1);
        b.generator.BuildLoadGame(slot);
        ExpectEverythingOnTheMap(b.generator);
        if (HasFailure()) return;
    }
}
