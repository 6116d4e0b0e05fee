// The loot tables and crates: list sizes, weights, the draws a list is built with, the
// optional blocks and the schematic re-draw, checked with scripted draws.

#include "groups/LootTables.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Draws each kind's list makes while it is built (ammunition rounds, optional blocks),
// counted from the tables as written.
int BuildingDraws(int kind)
{
    switch (kind) {
    case 1: return 2;   // ammunition, the lab schematics block
    case 3: return 1;   // ammunition
    case 4: return 1;   // the lab schematics block
    case 5: return 4;   // three ammunition entries, the mod schematics block
    case 6: return 1;
    case 7: return 2;   // two blocks
    default: return 0;
    }
}

// The first item of a find whose building draws all give 0 (every block in, ammunition
// at 10 rounds) and whose pick is `index` (the city's second draw too).
LootPick PickAt(int kind, int index)
{
    ScriptedRandom random;
    for (int i = 0; i < BuildingDraws(kind); ++i) random.QueueInts({0});
    random.QueueInts({index, index, 0, 0});
    const LootRoll roll = RollLoot(kind, random);
    return roll.count > 0 ? roll.items[0] : LootPick{};
}

std::vector<int> Ids(const LootRoll& roll)
{
    std::vector<int> ids;
    for (const LootPick& p : roll.Items()) ids.push_back(p.itemId);
    return ids;
}

}  // namespace

TEST(LootTables, EachKindListsItsEntriesAndOptionalBlocks)
{
    const struct {
        int kind;
        int always, block1, block2, items;
    } cases[] = {
        {1, 56, 3, 0, 2}, {2, 22, 0, 0, 1}, {3, 63, 0, 0, 1}, {4, 20, 2, 0, 1}, {5, 30, 3, 0, 1},
        {6, 21, 1, 0, 1}, {7, 21, 1, 4, 1}, {8, 14, 0, 0, 1}, {9, 16, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const LootTable* table = FindLootTable(c.kind);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(CountLootEntries(*table, 0), c.always);
        EXPECT_EQ(CountLootEntries(*table, 1), c.block1);
        EXPECT_EQ(CountLootEntries(*table, 2), c.block2);
        EXPECT_EQ(table->draws, c.items);
    }
}

TEST(LootTables, EveryEntryIsDrawnAsOftenAsItIsListed)
{
    // With every block in, drawing each index once counts each id by its copies.
    const struct {
        int kind;
        int entries;
        std::map<int, int> copies;   // a few ids with their copies
    } cases[] = {
        {2, 22, {{106, 4}, {700, 3}, {701, 2}, {710, 2}, {103, 1}}},
        {3, 63, {{701, 5}, {702, 5}, {707, 4}, {201, 2}, {100, 1}, {30, 1}}},
        {4, 22, {{14, 2}, {711, 2}, {713, 2}, {53, 1}, {54, 1}}},
        {5, 33, {{100, 3}, {102, 3}, {104, 2}, {60, 1}, {209, 1}}},
        {6, 22, {{713, 2}, {13, 2}, {12, 2}, {54, 1}}},
        {7, 26, {{54, 1}, {63, 1}, {66, 1}, {808, 1}}},
        {1, 59, {{700, 2}, {701, 2}, {702, 2}, {50, 1}, {808, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::map<int, int> counted;
        for (int i = 0; i < c.entries; ++i) ++counted[PickAt(c.kind, i).itemId];
        for (const auto& [id, copies] : c.copies) EXPECT_EQ(counted[id], copies) << "item " << id;
    }
}

TEST(LootTables, AmmunitionRoundsAreDrawnPerEntryWhileTheListIsBuilt)
{
    ScriptedRandom random;
    // Three rounds draws, the mod schematics block out, then the second ammunition entry.
    random.QueueInts({11, 22, 33, 1, 1});
    const LootRoll roll = RollLoot(5, random);
    ASSERT_EQ(roll.count, 1);
    EXPECT_EQ(roll.items[0], (LootPick{100, 22}));
    ASSERT_GE(random.draws.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(random.draws[i].lo, 10.0f);
        EXPECT_EQ(random.draws[i].hi, 35.0f);
    }
}

TEST(LootTables, OptionalBlocksAreDecidedOncePerFindEachOnItsOwn)
{
    ScriptedRandom city;
    city.QueueInts({20, 1, 55, 0});   // rounds, block out: 56 entries, the last is 808
    EXPECT_EQ(Ids(RollLoot(1, city)), (std::vector<int>{808, 12}));

    ScriptedRandom prison;
    prison.QueueInts({1, 0, 13});     // first block out, second in: entry 13 is schematic 63
    EXPECT_EQ(Ids(RollLoot(7, prison)), (std::vector<int>{63}));
}

TEST(LootTables, AWorkshopSchematicIsDrawnAgainOnlyWhereTheRuleHolds)
{
    // Town entry 17 is schematic 30; the fresh draw stands whatever it is.
    ScriptedRandom town;
    town.QueueInts({20, 17, 0});
    EXPECT_EQ(Ids(RollLoot(3, town)), (std::vector<int>{12}));
    ScriptedRandom townTwice;
    townTwice.QueueInts({20, 17, 18});
    EXPECT_EQ(Ids(RollLoot(3, townTwice)), (std::vector<int>{34}));

    // City entry 19 is schematic 20: kept on the first item, drawn again on the second.
    ScriptedRandom city;
    city.QueueInts({20, 0, 19, 19, 2});
    EXPECT_EQ(Ids(RollLoot(1, city)), (std::vector<int>{20, 106}));

    // Lab and mod schematics are never drawn again.
    EXPECT_EQ(PickAt(1, 23).itemId, 50);
    ScriptedRandom cityLab;
    cityLab.QueueInts({20, 0, 0, 23});
    EXPECT_EQ(Ids(RollLoot(1, cityLab)), (std::vector<int>{12, 50}));
    EXPECT_EQ(PickAt(5, 15).itemId, 60);
}

TEST(LootTables, CratesHoldOneOfTheirFourSets)
{
    const std::vector<int> civilian[] = {
        {103, 103, 103, 710, 710, 710}, {711, 711, 700, 700, 701, 702}, {710, 710, 710, 710},
        {713, 713, 713, 713, 714, 714}};
    const std::vector<int> military[] = {{203, 203, 203, 100}, {102, 102, 102, 102, 102}, {104, 104, 104, 104},
                                         {100, 204, 204}};
    for (int set = 0; set < 4; ++set) {
        SCOPED_TRACE(set);
        ScriptedRandom a;
        a.QueueInts({set});
        EXPECT_EQ(Ids(RollCrateSupplyCivilian(a)), civilian[set]);
        ScriptedRandom b;
        b.QueueInts({set});
        const LootRoll roll = RollCrateSupplyMilitary(b);
        EXPECT_EQ(Ids(roll), military[set]);
        for (const LootPick& p : roll.Items()) EXPECT_EQ(p.quantity, p.itemId == 100 ? 100 : 0);
    }
}

TEST(LootTables, SitesWithoutLootDrawNothing)
{
    for (int kind : {0, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(kind);
        ScriptedRandom random;
        EXPECT_EQ(RollLoot(kind, random).count, 0);
        EXPECT_TRUE(random.draws.empty());
    }
}
