#pragma once
// The workshop's and lab's arithmetic and tables, as free functions over plain data: the
// product of each schematic, the shown and paid prices with the perk discounts, the turns
// a queue head still needs, which mods fit which weapon, and how the camp storage stacks
// in its list. The panels (camp/GameManager_Workshop.cpp, _Repair.cpp, _StorageTab.cpp)
// gather the records and call these.

#include "records/Item.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CharacterObject;

// How many members of the working group hold each crafting perk.
struct CraftPerkCounts {
    int craftsmanship1 = 0;   // perk 62
    int craftsmanship2 = 0;   // perk 63
    int weaponsmith1 = 0;     // perk 64
    int weaponsmith2 = 0;     // perk 65
    int chemistry1 = 0;       // perk 66
    int chemistry2 = 0;       // perk 67
};
// The counts of `group`'s members; all 0 without a group.
CraftPerkCounts CountCraftPerks(const CharacterObject* group);

// The product id a schematic id makes (unknown ids make the handgun, 200).
int ProductIdOfSchematic(int schematicId);

// The workshop's perk discounts on every amount above 0 (0 stays 0): craftsmanship for
// melee, armour, helmets and accessories, weaponsmith for firearms, nothing for the rest.
ResourceQuad ApplyWorkshopDiscounts(ResourceQuad amounts, Item::TypeOfItem kind, const CraftPerkCounts& perks);
// The lab's chemistry discounts, for consumables only.
ResourceQuad ApplyLabDiscounts(ResourceQuad amounts, Item::TypeOfItem kind, const CraftPerkCounts& perks);

// Shown (and required) prices, and what an order or a repair takes from the stores.
ResourceQuad ShownCraftPrice(const Item& product, const CraftPerkCounts& perks);
ResourceQuad ShownLabPrice(const Item& product, const CraftPerkCounts& perks);
ResourceQuad PaidCraftPrice(const Item& product, const CraftPerkCounts& perks);    // half, at least 1 each
ResourceQuad ShownRepairPrice(const Item& item, const CraftPerkCounts& perks);     // a third
ResourceQuad PaidRepairPrice(const Item& item, const CraftPerkCounts& perks);      // a third, at least 1 each

// One price box: the lines shown (amount above 0), their texts and whether each is red
// (the store holds less); affordable when no shown line is red.
struct PriceBoxState {
    std::array<bool, 4> lineShown{};
    std::array<std::string, 4> amountText{};
    std::array<bool, 4> red{};
    bool affordable = true;
};
PriceBoxState BuildPriceBox(const ResourceQuad& price, const ResourceQuad& stores);

// Turns until a queue head is done at `production` per turn with `workLeft` still to do
// (at least 1); none when the production is 0 or less (the queue does not move).
std::optional<int> TurnsUntilComplete(int production, int workLeft);

// --- Mods ---
constexpr int kFirstModItemId = 80;
constexpr int kModKinds = 7;                 // items 80-86, mod index = id - 80
// True when mod `modIndex` (0-6) fits item `itemID`.
bool ModFitsItem(int modIndex, int itemID);
// The mods that fit the item, in the order the upgrades tab checks them (firearms: the
// suppressor, then the stabilizer, then the optic; melee: its one mod).
std::vector<int> ModsFittingItem(int itemID);
// The item's flag of mod `modIndex`: firearmMods[0-2] for 0-2, meleeMods[0-3] for 3-6.
int& ModFlagOf(Item& item, int modIndex);
int ModFlagOf(const Item& item, int modIndex);

// --- Storage list ---
// One slot of the stacked storage list: every item of one id, except ammunition (100),
// which gets a slot per item. `lastIndex` is the storage index of the last item of the
// stack: the slot acts on it.
struct StorageStack {
    int itemID = 0;
    int count = 0;
    int lastIndex = 0;
};
// The stacks of `storage` in storage order (first appearance).
void BuildStorageStacks(std::span<const Item> storage, std::vector<StorageStack>& stacks);

// The camp name as typed, without ';' (the location's save record splits on it) and
// without control characters; everything else, the empty name too, is kept.
std::string CleanCampName(std::string_view typed);

// Condition percent as the lists show it ("72.5%") and its colour class: 0 white from
// 50 %, 1 orange below 50 %, 2 red at 20 % and below.
std::string ConditionPercentText(float condition);
int ConditionColourClass(float condition);
