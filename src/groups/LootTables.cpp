// Loot tables
//   the nine site tables and the crate sets (data)
//   FindLootTable, CountLootEntries
//   RollLoot        build the list (ammunition rounds and optional blocks drawn in row
//                   order), then one draw per item, with the schematic re-draw
//   RollCrateSupplyCivilian / RollCrateSupplyMilitary
//
// The list is built as (id, rounds) pairs in a fixed buffer, so a roll allocates nothing;
// only the drawn entries become items, in the caller.

#include "groups/LootTables.h"

#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kAmmo = kLootAmmunitionId;

// Rows in list order. Ids are item ids; 700, 701 and 702 are all canned food.
constexpr LootRow kCityRows[] = {
//   id   copies block
    {12,   1, 0}, {kAmmo, 1, 0}, {106, 1, 0}, {600, 1, 0}, {608, 1, 0}, {601, 1, 0}, {610, 1, 0},
    {613,  1, 0}, {607,   1, 0}, {609, 1, 0}, {604, 1, 0}, {606, 1, 0},
    {400,  1, 0}, {401,   1, 0}, {402, 1, 0}, {404, 1, 0}, {405, 1, 0}, {406, 1, 0}, {411, 1, 0},
    {20,   1, 0}, {21,    1, 0}, {30,  1, 0}, {32,  1, 0},
    {50,   1, 1}, {51,    1, 1}, {52,  1, 1},
    {700,  2, 0}, {701,   2, 0}, {702, 2, 0}, {710, 1, 0}, {711, 1, 0},
    {503,  1, 0}, {508,   1, 0}, {513, 1, 0}, {506, 1, 0}, {512, 1, 0}, {501, 1, 0}, {504, 1, 0},
    {301,  1, 0}, {303,   1, 0}, {305, 1, 0}, {307, 1, 0}, {314, 1, 0},
    {200,  1, 0}, {202,   1, 0}, {206, 1, 0}, {207, 1, 0},
    {800,  1, 0}, {801,   1, 0}, {802, 1, 0}, {803, 1, 0}, {804, 1, 0}, {805, 1, 0}, {806, 1, 0},
    {807,  1, 0}, {808,   1, 0},
};

// No row here is ammunition or optional, so BuildList makes no random call for this table and its
// list has the same 22 entries on every find. Item 106 fills 4 of them, a chance of 4 in 22.
constexpr LootRow kGasStationRows[] = {
    {610, 1, 0}, {700, 3, 0}, {701, 2, 0}, {702, 1, 0}, {710, 2, 0},
    {503, 1, 0}, {508, 1, 0}, {506, 1, 0}, {501, 1, 0}, {300, 1, 0}, {301, 1, 0},
    {106, 4, 0}, {103, 1, 0}, {805, 1, 0}, {808, 1, 0},
};

// Canned food takes 2 + 5 + 5 = 12 of the 63 entries. Four entries (26, 27, 30, 34) are workshop
// schematics, and as the first item is re-drawn once, a find ends with one in only (4/63) x (4/63)
// of cases, about 0.4%.
constexpr LootRow kTownRows[] = {
    {12,  1, 0}, {kAmmo, 1, 0}, {610, 1, 0}, {601, 1, 0}, {609, 1, 0}, {604, 1, 0}, {606, 1, 0},
    {400, 1, 0}, {401,   1, 0}, {402, 1, 0}, {403, 1, 0}, {404, 1, 0}, {405, 1, 0}, {409, 1, 0},
    {411, 1, 0}, {27,    1, 0}, {26,  1, 0}, {30,  1, 0}, {34,  1, 0},
    {707, 4, 0}, {700,   2, 0}, {701, 5, 0}, {702, 5, 0}, {710, 2, 0},
    {503, 1, 0}, {508,   1, 0}, {506, 1, 0}, {511, 1, 0}, {501, 1, 0}, {504, 1, 0},
    {200, 1, 0}, {201,   2, 0}, {206, 1, 0},
    {301, 1, 0}, {302,   1, 0}, {303, 1, 0}, {305, 1, 0}, {307, 1, 0}, {309, 1, 0}, {311, 1, 0},
    {312, 1, 0},
    {800, 1, 0}, {801,   1, 0}, {802, 1, 0}, {804, 1, 0}, {805, 1, 0}, {806, 1, 0}, {807, 1, 0},
    {808, 1, 0},
};

constexpr LootRow kResearchStationRows[] = {
    {13,  1, 0}, {12,  1, 0}, {14,  2, 0}, {407, 1, 0}, {509, 1, 0}, {510, 1, 0}, {513, 1, 0},
    {304, 1, 0},
    {53,  1, 1}, {54,  1, 1},
    {502, 1, 0}, {714, 1, 0}, {707, 1, 0}, {711, 2, 0}, {712, 1, 0}, {713, 2, 0},
    {801, 1, 0}, {804, 1, 0}, {805, 1, 0},
};

// The ammunition row stands before block 1, so a find makes three random calls for rounds, then
// one for the block, then the item draw. Reordering rows changes what a given random sequence
// yields, even with equal odds.
constexpr LootRow kMilitaryBaseRows[] = {
    {kAmmo, 3, 0}, {102, 3, 0}, {104, 2, 0},
    {500,   1, 0}, {507, 1, 0}, {600, 1, 0}, {602, 1, 0}, {604, 1, 0}, {611, 1, 0}, {612, 1, 0},
    {60,    1, 1}, {61,  1, 1}, {62,  1, 1},
    {412,   1, 0}, {23,  1, 0}, {24,  1, 0}, {25,  1, 0}, {30,  1, 0}, {31,  1, 0}, {33,  1, 0},
    {714,   1, 0}, {710, 1, 0},
    {203,   1, 0}, {204, 1, 0}, {205, 1, 0}, {207, 1, 0}, {209, 1, 0}, {308, 1, 0},
};

constexpr LootRow kNuclearPlantRows[] = {
    {603, 1, 0}, {613, 1, 0}, {401, 1, 0}, {713, 2, 0}, {505, 1, 0}, {508, 1, 0}, {502, 1, 0},
    {54,  1, 1},
    {301, 1, 0}, {302, 1, 0}, {304, 1, 0}, {313, 1, 0}, {29,  1, 0}, {30,  1, 0},
    {13,  2, 0}, {12,  2, 0}, {801, 1, 0}, {805, 1, 0}, {808, 1, 0},
};

// Two optional blocks are decided independently, so the list holds 21, 22, 25 or 26 entries, each
// size equally likely. A block that joins also lowers the odds of every other entry.
constexpr LootRow kPrisonRows[] = {
    {605, 1, 0}, {403, 1, 0}, {408, 1, 0}, {409, 1, 0}, {507, 1, 0}, {510, 1, 0}, {502, 1, 0},
    {300, 1, 0}, {303, 1, 0}, {305, 1, 0}, {306, 1, 0}, {309, 1, 0}, {311, 1, 0},
    {54,  1, 1},
    {63,  1, 2}, {64,  1, 2}, {65,  1, 2}, {66,  1, 2},
    {22,  1, 0}, {30,  1, 0}, {200, 1, 0}, {206, 1, 0}, {13,  1, 0}, {800, 1, 0}, {802, 1, 0},
    {808, 1, 0},
};

constexpr LootRow kAirportRows[] = {
    {13,  1, 0}, {607, 1, 0}, {604, 1, 0}, {605, 1, 0}, {408, 1, 0}, {512, 1, 0}, {510, 1, 0},
    {502, 1, 0}, {304, 1, 0}, {310, 1, 0}, {200, 1, 0}, {201, 1, 0}, {801, 1, 0}, {804, 1, 0},
};

constexpr LootRow kIndustrialComplexRows[] = {
    {13,  1, 0}, {12,  1, 0}, {14,  1, 0}, {613, 1, 0}, {603, 1, 0}, {401, 1, 0}, {410, 1, 0},
    {505, 1, 0}, {502, 1, 0}, {32,  1, 0}, {34,  1, 0}, {302, 1, 0}, {304, 1, 0}, {313, 1, 0},
    {801, 1, 0}, {803, 1, 0},
};

// FindLootTable matches the kind number and not the position, so rows may be reordered. `draws`
// indexes the two-element rule array in RollLoot and so must not exceed 2.
constexpr LootTable kLootTables[] = {
//   kind rows                     draws schematic rule (first, second item)
    {1, kCityRows,              2, {false, true}},
    {2, kGasStationRows,        1, {false, false}},
    {3, kTownRows,              1, {true, false}},
    {4, kResearchStationRows,   1, {false, false}},
    {5, kMilitaryBaseRows,      1, {true, false}},
    {6, kNuclearPlantRows,      1, {true, false}},
    {7, kPrisonRows,            1, {true, false}},
    {8, kAirportRows,           1, {false, false}},
    {9, kIndustrialComplexRows, 1, {true, false}},
};

// A negative block counts every row, while 0 counts only the rows that are always present: for the
// city -1 gives 59, 0 gives 56 and 1 gives 3.
constexpr int Count(std::span<const LootRow> rows, int block)
{
    int n = 0;
    for (const LootRow& row : rows)
        if (block < 0 || row.block == block) n += row.copies;
    return n;
}

// Entry counts of every table (always-present entries, then each optional block).
static_assert(Count(kCityRows, 0) == 56 && Count(kCityRows, 1) == 3);
static_assert(Count(kGasStationRows, 0) == 22 && Count(kGasStationRows, -1) == 22);
static_assert(Count(kTownRows, 0) == 63 && Count(kTownRows, -1) == 63);
static_assert(Count(kResearchStationRows, 0) == 20 && Count(kResearchStationRows, 1) == 2);
static_assert(Count(kMilitaryBaseRows, 0) == 30 && Count(kMilitaryBaseRows, 1) == 3);
static_assert(Count(kNuclearPlantRows, 0) == 21 && Count(kNuclearPlantRows, 1) == 1);
static_assert(Count(kPrisonRows, 0) == 21 && Count(kPrisonRows, 1) == 1 && Count(kPrisonRows, 2) == 4);
static_assert(Count(kAirportRows, 0) == 14 && Count(kAirportRows, -1) == 14);
static_assert(Count(kIndustrialComplexRows, 0) == 16 && Count(kIndustrialComplexRows, -1) == 16);

// Checks the worst case, with every optional block in. BuildList writes to its fixed buffer
// without a bounds test, so this compile-time check is what stops a longer table from overrunning
// it.
consteval bool EveryListFitsTheBuffer()
{
    for (const LootTable& table : kLootTables)
        if (Count(table.rows, -1) > kLootTableCapacity) return false;
    return true;
}
static_assert(EveryListFitsTheBuffer());

// The four sets of each crate, each a list of (id, copies, rounds).
struct CrateRow {
    int itemId;
    int copies;
    // Becomes the quantity of each copy unchanged; unlike site ammunition, nothing is drawn for
    // it.
    int rounds;
};
struct CrateSet {
    std::array<CrateRow, 4> rows;
    // Rows past this count are zero-filled, so a count set too high would hand out picks with item
    // id 0.
    int rowCount;
};

constexpr CrateSet kCivilianCrates[] = {
    {{{{103, 3, 0}, {710, 3, 0}}}, 2},
    {{{{711, 2, 0}, {700, 2, 0}, {701, 1, 0}, {702, 1, 0}}}, 4},
    {{{{710, 4, 0}}}, 1},
    {{{{713, 4, 0}, {714, 2, 0}}}, 2},
};
constexpr CrateSet kMilitaryCrates[] = {
    {{{{203, 3, 0}, {kAmmo, 1, kCrateAmmunitionRounds}}}, 2},
    {{{{102, 5, 0}}}, 1},
    {{{{104, 4, 0}}}, 1},
    {{{{kAmmo, 1, kCrateAmmunitionRounds}, {204, 2, 0}}}, 2},
};

// LootRoll::Add drops whatever exceeds its capacity, so an oversized set is refused at compile
// time. Copies are summed, not rows: the first civilian set is 3 + 3 = 6 items.
consteval bool EveryCrateFitsARoll(std::span<const CrateSet> sets)
{
    for (const CrateSet& set : sets) {
        int n = 0;
        for (int i = 0; i < set.rowCount; ++i) n += set.rows[static_cast<std::size_t>(i)].copies;
        if (n > static_cast<int>(LootRoll::kMaxItems)) return false;
    }
    return true;
}
static_assert(EveryCrateFitsARoll(kCivilianCrates) && EveryCrateFitsARoll(kMilitaryCrates));

constexpr bool IsWorkshopSchematic(int itemId) { return itemId >= 20 && itemId <= 49; }

// The list of one find, in row order, with the draws the building makes.
struct BuiltList {
    std::array<LootPick, kLootTableCapacity> entries{};
    // Entries from this index on are still default picks with id 0, so draws must stay below it.
    int size = 0;
};

void BuildList(const LootTable& table, RandomSource& random, BuiltList& list)
{
    // Each optional block is decided once, when its first row comes up.
    std::array<int, 3> blockDecision{1, -1, -1};   // 1 in, 0 out, -1 not drawn yet
    for (const LootRow& row : table.rows) {
        // The block number is used directly as an index, so it must be 0 to 2; a further block
        // needs a larger array. Block 0 starts as decided and never costs a random call.
        int& decision = blockDecision[static_cast<std::size_t>(row.block)];
        if (decision < 0) decision = random.Range(0, 2) == 0 ? 1 : 0;
        if (decision == 0) continue;
        for (int copy = 0; copy < row.copies; ++copy) {
            LootPick pick{row.itemId, 0};
            // Every copy gets its own rounds, also those that are not drawn later, so three copies
            // may read 12, 30 and 18.
            if (row.itemId == kAmmo) pick.quantity = random.Range(kLootAmmunitionMinRounds, kLootAmmunitionMaxRounds);
            list.entries[static_cast<std::size_t>(list.size++)] = pick;
        }
    }
}

LootPick DrawFrom(const BuiltList& list, bool schematicRule, RandomSource& random)
{
    // Needs a list that isn't empty, which holds because every table has rows in block 0. The
    // entry is not removed, so the city's two draws can give the same one twice.
    LootPick pick = list.entries[static_cast<std::size_t>(random.Range(0, list.size))];
    // Tested once and not in a loop, so a schematic stays possible but rarer, and a find makes at
    // most one extra random call per item.
    if (schematicRule && IsWorkshopSchematic(pick.itemId))
        pick = list.entries[static_cast<std::size_t>(random.Range(0, list.size))];
    return pick;
}

LootRoll RollCrate(std::span<const CrateSet> sets, RandomSource& random)
{
    LootRoll roll;
    const CrateSet& set = sets[static_cast<std::size_t>(random.Range(0, static_cast<int>(sets.size())))];
    for (int i = 0; i < set.rowCount; ++i) {
        const CrateRow& row = set.rows[static_cast<std::size_t>(i)];
        // Copies become separate picks: {710, 4, 0} adds four picks of item 710, not one with
        // quantity 4.
        for (int copy = 0; copy < row.copies; ++copy) roll.Add({row.itemId, row.rounds});
    }
    return roll;
}

}  // namespace

void LootRoll::Add(LootPick pick)
{
    // When full, the earlier items stay and the new one is logged and dropped; the caller gets no
    // other sign of it.
    if (count >= static_cast<int>(kMaxItems)) {
        LogError("LootRoll: more than " + std::to_string(kMaxItems) + " items in one roll; item " +
                 std::to_string(pick.itemId) + " dropped");
        return;
    }
    items[static_cast<std::size_t>(count++)] = pick;
}

const LootTable* FindLootTable(int locationKind)
{
    // The result points into constant static data, so it stays valid for the whole run and the
    // caller must not free it.
    for (const LootTable& table : kLootTables)
        if (table.locationKind == locationKind) return &table;
    return nullptr;
}

int CountLootEntries(const LootTable& table, int block) { return Count(table.rows, block); }

LootRoll RollLoot(int locationKind, RandomSource& random)
{
    LootRoll roll;
    const LootTable* table = FindLootTable(locationKind);
    if (!table) return roll;
    BuiltList list;
    // Built once per find, so both city items come from one list with the same block decision and
    // the same rounds.
    BuildList(*table, random, list);
    for (int i = 0; i < table->draws; ++i)
        roll.Add(DrawFrom(list, table->schematicRule[static_cast<std::size_t>(i)], random));
    return roll;
}

LootRoll RollCrateSupplyCivilian(RandomSource& random) { return RollCrate(kCivilianCrates, random); }

LootRoll RollCrateSupplyMilitary(RandomSource& random) { return RollCrate(kMilitaryCrates, random); }
