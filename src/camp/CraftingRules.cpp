// Crafting rules
//   CountCraftPerks, ProductIdOfSchematic
//   ApplyWorkshopDiscounts, ApplyLabDiscounts, Shown/Paid Craft, Lab, Repair prices
//   BuildPriceBox, TurnsUntilComplete
//   ModFitsItem, ModsFittingItem, ModFlagOf
//   BuildStorageStacks, CleanCampName, ConditionPercentText, ConditionColourClass

#include "camp/CraftingRules.h"

#include "groups/CharacterObject.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

using Kind = Item::TypeOfItem;

// One schematic and the item it makes. ProductIdOfSchematic searches the rows from the top and
// takes the first match, so a schematic id must appear only once, while the order of rows is free.
struct SchematicProduct { int schematic, product; };

// The pairs are listed because no single offset links them: 30 makes 100 but 31 makes 102.
constexpr SchematicProduct kSchematicProducts[] = {
//   schematic product
    { 20, 200 }, { 21, 201 }, { 22, 202 }, { 23, 203 }, { 24, 204 },
    { 25, 205 }, { 26, 206 }, { 27, 207 }, { 28, 208 }, { 29, 209 },
    { 30, 100 }, { 31, 102 }, { 32, 103 }, { 33, 104 }, { 34, 105 },
    { 50, 710 }, { 51, 711 }, { 52, 712 }, { 53, 714 }, { 54, 713 },   // 53 and 54 cross over
    { 60,  80 }, { 61,  81 }, { 62,  82 }, { 63,  83 }, { 64,  84 }, { 65,  85 }, { 66,  86 },
};
static_assert(std::size(kSchematicProducts) == 27);
// Returned for an id with no row. Schematic 20 makes the same item, so a caller can't tell an
// unknown schematic from that one by the result.
constexpr int kFallbackProduct = 200;

// Where each mod fits; the item ids of one row.
struct ModFit { int modIndex; std::array<int, 6> ids; int idCount; };

// Rows shorter than six ids are padded with zeros, so idCount must match the ids written; too high
// a count would make item 0 fit the mod. The row's position must equal modIndex, because
// ModFitsItem indexes the table directly.
constexpr ModFit kModFits[] = {
//   mod  fits                                  count
    { 0, { 201, 202, 203, 204 },                  4 },   // stabilizer
    { 1, { 203, 204, 205 },                       3 },   // optic range
    { 2, { 200, 201, 202, 203, 204, 205 },        6 },   // suppressor
    { 3, { 304 },                                 1 },   // fire igniter
    { 4, { 301, 308, 311, 312 },                  4 },   // extra sharp
    { 5, { 306, 307, 309, 310, 313 },             5 },   // propulsor
    { 6, { 314 },                                 1 },   // high-voltage cap
};
static_assert(std::size(kModFits) == kModKinds);
consteval bool ModFitsInIndexOrder()
{
    for (int i = 0; i < kModKinds; ++i)
        if (kModFits[i].modIndex != i) return false;
    return true;
}
static_assert(ModFitsInIndexOrder());
// The order the upgrades tab checks the mods in: suppressor first among the firearm mods.
constexpr int kModCheckOrder[] = {2, 0, 1, 3, 4, 5, 6};
// Catches a mod added to the fit table but left out of the check order, though not one listed
// twice.
static_assert(std::size(kModCheckOrder) == kModKinds);

// Takes step off for each of n perk holders but never goes below 1: 5 with two holders at step 3
// gives 1, not -1. With no holders the amount passes through untouched.
int Discount(int a, int n, int step) { return n > 0 ? std::max(1, a - step * n) : a; }

// Works on its own copy, so an item's stored cost is not changed when a price is derived from it.
ResourceQuad Map(ResourceQuad a, auto f)
{
    for (int& v : a) v = f(v);
    return a;
}

bool IsCraftsmanshipKind(Kind k)
{
    return k == Kind::isMelee || k == Kind::isArmor || k == Kind::isHelmet || k == Kind::isAccessory;
}

}  // namespace

// Without a group all counts are zero, which means no discounts. The counts are passed by
// position, so their order must match what CraftPerkCounts expects.
CraftPerkCounts CountCraftPerks(const CharacterObject* group)
{
    if (!group) return {};
    return {group->GetNumberOfPersonWithCraftmanshipLevel1(), group->GetNumberOfPersonWithCraftmanshipLevel2(),
            group->GetNumberOfPersonWithWeaponsmithLevel1(),  group->GetNumberOfPersonWithWeaponsmithLevel2(),
            group->GetNumberOfPersonWithChemistryOnHeart1(),  group->GetNumberOfPersonWithChemistryOnHeart2()};
}

int ProductIdOfSchematic(int schematicId)
{
    for (const SchematicProduct& row : kSchematicProducts)
        if (row.schematic == schematicId) return row.product;
    return kFallbackProduct;
}

// Chooses one pair of perks by item kind, then applies the level 1 discount followed by the level
// 2 discount to each resource. A melee item costing 12, with one level 1 and two level 2
// craftsmen, goes 12 - 2 = 10, then 10 - 6 = 4.
ResourceQuad ApplyWorkshopDiscounts(ResourceQuad amounts, Kind kind, const CraftPerkCounts& perks)
{
    int first = 0, second = 0, firstStep = 0, secondStep = 0;
    if (IsCraftsmanshipKind(kind)) {
        first = perks.craftsmanship1, firstStep = 2;
        second = perks.craftsmanship2, secondStep = 3;
    } else if (kind == Kind::isFireArm) {
        first = perks.weaponsmith1, firstStep = 3;
        second = perks.weaponsmith2, secondStep = 4;
    } else {
        return amounts;
    }
    return Map(amounts, [&](int a) {
        // A resource the item doesn't need must skip Discount, whose floor of 1 would otherwise
        // start charging for it as soon as a perk holder joins.
        if (a <= 0) return a;
        return Discount(Discount(a, first, firstStep), second, secondStep);
    });
}

// Only consumables get the chemistry discounts: 9 with one level 1 and two level 2 holders becomes
// 8, then 4.
ResourceQuad ApplyLabDiscounts(ResourceQuad amounts, Kind kind, const CraftPerkCounts& perks)
{
    if (kind != Kind::isConsumable) return amounts;
    return Map(amounts, [&](int a) {
        if (a <= 0) return a;
        return Discount(Discount(a, perks.chemistry1, 1), perks.chemistry2, 2);
    });
}

ResourceQuad ShownCraftPrice(const Item& product, const CraftPerkCounts& perks)
{
    return ApplyWorkshopDiscounts(product.cost, product.GetTypeOfItem(), perks);
}

ResourceQuad ShownLabPrice(const Item& product, const CraftPerkCounts& perks)
{
    return ApplyLabDiscounts(product.cost, product.GetTypeOfItem(), perks);
}

// Paying takes at least 1 of every resource, one the cost lacks too; the chemistry
// discounts never reach the payment (only the lab's shown price).
ResourceQuad PaidCraftPrice(const Item& product, const CraftPerkCounts& perks)
{
    // The cost is halved before the discounts: a firearm's 30 becomes 15, then 12 with one level 1
    // weaponsmith.
    return ApplyWorkshopDiscounts(Map(product.cost, [](int c) { return std::max(1, c / 2); }), product.GetTypeOfItem(),
                                  perks);
}

// The third is rounded down before discounts, so 20 shows as 6, and a cost of 2 becomes 0 and gets
// no line in the price box.
ResourceQuad ShownRepairPrice(const Item& item, const CraftPerkCounts& perks)
{
    return ApplyWorkshopDiscounts(Map(item.cost, [](int c) { return c / 3; }), item.GetTypeOfItem(), perks);
}

ResourceQuad PaidRepairPrice(const Item& item, const CraftPerkCounts& perks)
{
    return ApplyWorkshopDiscounts(Map(item.cost, [](int c) { return std::max(1, c / 3); }), item.GetTypeOfItem(),
                                  perks);
}

// Resources priced at 0 or less keep the box's default line. One short resource is enough to clear
// affordable; a store equal to the price is enough to pay.
PriceBoxState BuildPriceBox(const ResourceQuad& price, const ResourceQuad& stores)
{
    PriceBoxState box;
    for (std::size_t r = 0; r < 4; ++r) {
        if (price[r] <= 0) continue;
        box.lineShown[r] = true;
        box.amountText[r] = std::to_string(price[r]);
        box.red[r] = stores[r] < price[r];
        if (box.red[r]) box.affordable = false;
    }
    return box;
}

// Returns nothing when there is no production, which also keeps the division below from dividing
// by zero.
std::optional<int> TurnsUntilComplete(int production, int workLeft)
{
    if (production <= 0) return std::nullopt;
    // Also covers work already at or below zero, so the answer is never less than 1 turn.
    if (production >= workLeft) return 1;
    // Rounds up, since a partly used turn still has to pass: 25 left at 10 per turn is 2 + 1 = 3.
    return workLeft / production + (workLeft % production != 0 ? 1 : 0);
}

bool ModFitsItem(int modIndex, int itemID)
{
    if (modIndex < 0 || modIndex >= kModKinds) return false;
    const ModFit& row = kModFits[modIndex];
    return std::find(row.ids.begin(), row.ids.begin() + row.idCount, itemID) != row.ids.begin() + row.idCount;
}

// The result keeps the check order, not index order: item 203 gives 2, 0, 1. It is empty when
// nothing fits.
std::vector<int> ModsFittingItem(int itemID)
{
    std::vector<int> mods;
    for (int m : kModCheckOrder)
        if (ModFitsItem(m, itemID)) mods.push_back(m);
    return mods;
}

// Indexes 0 to 2 are firearm slots and 3 to 6 are melee slots 0 to 3, so mod 5 is melee slot 2.
// The index is not checked here, so the caller must pass one in range. The reference lets the
// caller set the flag on the item itself.
int& ModFlagOf(Item& item, int modIndex)
{
    return modIndex < 3 ? item.firearmMods[static_cast<std::size_t>(modIndex)]
                        : item.meleeMods[static_cast<std::size_t>(modIndex - 3)];
}

int ModFlagOf(const Item& item, int modIndex)
{
    return modIndex < 3 ? item.firearmMods[static_cast<std::size_t>(modIndex)]
                        : item.meleeMods[static_cast<std::size_t>(modIndex - 3)];
}

// Groups equal items in order of first appearance, and lastIndex points at the last copy in
// storage. Ammunition never merges, so each entry keeps its own index: ids 5, 100, 5, 100 give
// item 5 with count 2 and lastIndex 2, then two ammunition stacks with lastIndex 1 and 3.
void BuildStorageStacks(std::span<const Item> storage, std::vector<StorageStack>& stacks)
{
    constexpr int kAmmunitionId = 100;
    // The caller's vector is refilled, so stacks from an earlier call must not remain.
    stacks.clear();
    for (std::size_t i = 0; i < storage.size(); ++i) {
        const int id = storage[i].itemID;
        auto found = id == kAmmunitionId
                         ? stacks.end()
                         : std::find_if(stacks.begin(), stacks.end(), [id](const StorageStack& s) { return s.itemID == id; });
        if (found != stacks.end()) {
            ++found->count;
            found->lastIndex = static_cast<int>(i);
        } else {
            stacks.push_back({id, 1, static_cast<int>(i)});
        }
    }
}

std::string CleanCampName(std::string_view typed)
{
    std::string name;
    name.reserve(typed.size());
    for (char c : typed) {
        // Where char is signed, bytes above 0x7F are negative and would pass the control character
        // test, so accented letters in UTF-8 would be dropped.
        const auto u = static_cast<unsigned char>(c);
        if (c == ';' || u < 0x20 || u == 0x7F) continue;
        name.push_back(c);
    }
    return name;
}

// Condition counts in half percents, so 75 gives "37.5%". to_chars writes no terminating zero, so
// the string is built from the end pointer it returns.
std::string ConditionPercentText(float condition)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, condition * 0.5f);
    return std::string(buffer, ec == std::errc{} ? end : buffer) + "%";
}

// Uses the same halving as the text. Class 2 reaches up to and including 20 percent (condition
// 40), class 1 stops just short of 50 percent, and a condition of exactly 100 is already class 0.
int ConditionColourClass(float condition)
{
    const float percent = condition * 0.5f;
    if (percent <= 20.0f) return 2;
    if (percent < 50.0f) return 1;
    return 0;
}
