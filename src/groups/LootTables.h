#pragma once
// What a search finds: the loot table of each searchable kind of site and the two supply
// crates, as data, and the pure rolls over them. The group's gathering code turns a roll
// into inventory items; nothing here touches a group.
//
// A table is a list of rows built anew for every find. A row stands for `copies` equal
// entries (k copies are k times as likely). Ammunition rows (item 100) draw the rounds of
// each of their entries, 10-34, while the list is built. Rows of an optional block join
// the list only when one draw from {0, 1} gives 0, drawn once per block and find where the
// block's first row stands. Then one entry is drawn uniformly.

#include <array>
#include <cstddef>
#include <span>

class RandomSource;

// One item a roll hands out: its id and, for ammunition, its rounds (0 otherwise).
struct LootPick {
    int itemId = 0;
    int quantity = 0;
    bool operator==(const LootPick&) const = default;
};

// The items of one find or crate, in the order they go into the inventory.
struct LootRoll {
    static constexpr std::size_t kMaxItems = 8;   // the largest crate holds 6
    std::array<LootPick, kMaxItems> items{};
    int count = 0;
    void Add(LootPick pick);
    std::span<const LootPick> Items() const { return {items.data(), static_cast<std::size_t>(count)}; }
};

struct LootRow {
    int itemId;
    int copies;   // equal entries this row stands for
    int block;    // 0: always in the list; 1 or 2: that optional block of the table
};

// `schematicRule[i]`: a workshop schematic (ids 20-49) drawn for item i is replaced by one
// fresh draw from the same list, which stands whatever it is.
struct LootTable {
    int locationKind;              // LocationKind value (1 city ... 9 industrial complex)
    std::span<const LootRow> rows;
    int draws;                     // items per find (the city gives two)
    std::array<bool, 2> schematicRule;
};

constexpr int kLootAmmunitionId = 100;
constexpr int kLootAmmunitionMinRounds = 10;    // inclusive
constexpr int kLootAmmunitionMaxRounds = 35;    // exclusive: 10-34 rounds
constexpr int kCrateAmmunitionRounds = 100;
constexpr int kLootTableCapacity = 72;          // entries of the largest built list (town: 63)

// The table of a site kind (1-9), or null for every kind that has no loot.
const LootTable* FindLootTable(int locationKind);
// Entries of a table with every optional block in (or only those of `block` when > 0).
int CountLootEntries(const LootTable& table, int block = -1);

// One find at a site of that kind: builds the list, draws its items. A kind without a
// table gives an empty roll and draws nothing.
LootRoll RollLoot(int locationKind, RandomSource& random);
// The contents of a crate: one of four sets drawn uniformly.
LootRoll RollCrateSupplyCivilian(RandomSource& random);
LootRoll RollCrateSupplyMilitary(RandomSource& random);
