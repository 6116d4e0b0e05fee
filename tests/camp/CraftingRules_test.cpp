// The workshop's tables and arithmetic: products of schematics, shown and paid prices with
// the perk discounts, the turns estimate, the mod fit table and the stacked storage list.

#include "camp/CraftingRules.h"

#include <gtest/gtest.h>

namespace {

using Kind = Item::TypeOfItem;

// Keeps the item's real id, and with it the type that decides which perks apply, but replaces the
// cost. The price tests can then use round numbers that do not depend on the item table.
Item WithCost(int id, ResourceQuad cost)
{
    Item item(id);
    item.cost = cost;
    return item;
}

}  // namespace

TEST(SchematicProducts, EachSchematicMakesItsProductAndUnknownOnesTheHandgun)
{
    // Rows sit at the ends of each range and just past them: 20 to 29 give 200 to 209 and 60 to 66
    // give 80 to 86, while 35, 55 and 67 fall back to the handgun.
    const std::pair<int, int> cases[] = {
        {20, 200}, {29, 209}, {30, 100}, {31, 102}, {34, 105}, {50, 710}, {52, 712},
        {53, 714}, {54, 713},   // these two cross over
        {60, 80},  {66, 86},  {35, 200}, {55, 200}, {67, 200}, {0, 200}, {-3, 200}, {999, 200},
    };
    for (auto [schematic, product] : cases) {
        SCOPED_TRACE(schematic);
        EXPECT_EQ(ProductIdOfSchematic(schematic), product);
    }
}

TEST(CraftPrices, ShownAndPaidFollowHalvingAndPerkDiscounts)
{
    CraftPerkCounts none;
    CraftPerkCounts twoCraftsmen;
    twoCraftsmen.craftsmanship1 = 2;
    CraftPerkCounts oneWeaponsmith;
    oneWeaponsmith.weaponsmith1 = 1;
    struct Case {
        const char* what;
        Item item;
        CraftPerkCounts perks;
        ResourceQuad shown, paid;
    };
    // The shown price is the cost less the discounts; the paid price halves the cost first, then
    // takes the same discount, and is at least 1 of each resource. Two craftsmen take 4 off 16
    // materials: 12 shown, 16 / 2 - 4 = 4 paid. One weaponsmith takes 3 from each: of 6, 18, 4 and
    // 0, halved to 3, 9, 2 and 0, the paid amounts are 1, 6, 1 and 1.
    const Case cases[] = {
        {"3 wood, no perks", WithCost(301, {3, 0, 0, 0}), none, {3, 0, 0, 0}, {1, 1, 1, 1}},
        {"16 materials melee, two craftsmen", WithCost(301, {0, 16, 0, 0}), twoCraftsmen, {0, 12, 0, 0}, {1, 4, 1, 1}},
        {"16 materials firearm, two craftsmen", WithCost(200, {0, 16, 0, 0}), twoCraftsmen, {0, 16, 0, 0}, {1, 8, 1, 1}},
        {"handgun, one weaponsmith", WithCost(200, {6, 18, 4, 0}), oneWeaponsmith, {3, 15, 1, 0}, {1, 6, 1, 1}},
        {"ammunition gets no discount", WithCost(100, {0, 10, 0, 0}), twoCraftsmen, {0, 10, 0, 0}, {1, 5, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownCraftPrice(c.item, c.perks), c.shown);
        EXPECT_EQ(PaidCraftPrice(c.item, c.perks), c.paid);
    }
}

TEST(CraftPrices, ChemistryLowersOnlyTheLabsShownPriceOfConsumables)
{
    CraftPerkCounts chemists;
    chemists.chemistry1 = 3;
    const Item medicine = WithCost(710, {0, 4, 0, 0});
    // The discount depends on this type, so a change in the item table stops the test here and not
    // at a puzzling price.
    ASSERT_EQ(medicine.GetTypeOfItem(), Kind::isConsumable);
    EXPECT_EQ(ShownLabPrice(medicine, chemists), (ResourceQuad{0, 1, 0, 0}));
    // Chemists do not count in what is paid: 4 / 2 = 2, and the zeros become 1.
    EXPECT_EQ(PaidCraftPrice(medicine, chemists), (ResourceQuad{1, 2, 1, 1}));
    CraftPerkCounts both = chemists;
    both.chemistry2 = 1;
    // Three holders of the first perk take 1 each and one holder of the second takes 2.
    EXPECT_EQ(ShownLabPrice(WithCost(710, {0, 9, 0, 0}), both), (ResourceQuad{0, 4, 0, 0})) << "9-3=6, then 6-2=4";
    EXPECT_EQ(ShownLabPrice(WithCost(301, {0, 9, 0, 0}), both), (ResourceQuad{0, 9, 0, 0})) << "not a consumable";
}

TEST(RepairPrices, AThirdShownAtLeastOneOfEachPaid)
{
    CraftPerkCounts smiths;
    smiths.weaponsmith1 = 1;
    smiths.weaponsmith2 = 1;
    struct Case {
        const char* what;
        Item item;
        CraftPerkCounts perks;
        ResourceQuad shown, paid;
    };
    // Shown is a third rounded down, so 2 tools show 0. Paid is the shown price raised to at least
    // 1 of each, with no halving as in crafting. For 30 materials the third is 10, and the two
    // perks bring it to 3.
    const Case cases[] = {
        {"6 materials", WithCost(301, {0, 6, 0, 0}), {}, {0, 2, 0, 0}, {1, 2, 1, 1}},
        {"2 tools shows nothing", WithCost(301, {0, 0, 2, 0}), {}, {0, 0, 0, 0}, {1, 1, 1, 1}},
        {"30-material firearm, perks 64 and 65", WithCost(200, {0, 30, 0, 0}), smiths, {0, 3, 0, 0}, {1, 3, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShownRepairPrice(c.item, c.perks), c.shown);
        EXPECT_EQ(PaidRepairPrice(c.item, c.perks), c.paid);
    }
}

TEST(PriceBox, ShowsAmountsAboveZeroAndRedsWhatTheStoresLack)
{
    // Price first, stores second. A price equal to the store, 3 of 3, is not red; 5 against 4 and
    // 1 against 0 are. The zero price gets no line however much is stored.
    const PriceBoxState box = BuildPriceBox({3, 0, 5, 1}, {3, 9, 4, 0});
    EXPECT_EQ(box.lineShown, (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(box.amountText[0], "3");
    EXPECT_EQ(box.red, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_FALSE(box.affordable);
    EXPECT_TRUE(BuildPriceBox({0, 0, 0, 0}, {0, 0, 0, 0}).affordable) << "nothing to pay";
    EXPECT_TRUE(BuildPriceBox({3, 0, 0, 0}, {3, 0, 0, 0}).affordable) << "exactly enough";
}

TEST(TurnsUntilComplete, RoundsUpAndNeedsProduction)
{
    // Production comes first, then the work left: 25 / 10 rounds up to 3.
    EXPECT_EQ(TurnsUntilComplete(10, 25), 3);
    EXPECT_EQ(TurnsUntilComplete(30, 25), 1);
    // An exact division must not gain an extra turn.
    EXPECT_EQ(TurnsUntilComplete(5, 25), 5);
    EXPECT_EQ(TurnsUntilComplete(10, 0), 1) << "already done: lands next turn";
    // With zero or negative production there is no estimate, instead of a division by zero or a
    // negative count.
    EXPECT_EQ(TurnsUntilComplete(0, 25), std::nullopt);
    EXPECT_EQ(TurnsUntilComplete(-2, 25), std::nullopt);
}

TEST(ModFits, CheckOrderAndWhichWeaponsTakeWhich)
{
    const std::pair<int, std::vector<int>> cases[] = {
        {200, {2}},          // handgun: suppressor only
        {201, {2, 0}},       // uzi: suppressor, then stabilizer
        {203, {2, 0, 1}},    // assault rifle: all three, suppressor first
        {205, {2, 1}},
        {206, {}},           // shotgun
        {301, {4}},          // knife: sharpening
        {300, {}},           // knuckles
        {304, {3}}, {306, {5}}, {314, {6}},
        {400, {}},           // armour
    };
    for (const auto& [id, mods] : cases) {
        SCOPED_TRACE(id);
        // Compares whole lists, so the order in which the mods are offered is checked as well as
        // which ones fit.
        EXPECT_EQ(ModsFittingItem(id), mods);
    }
    Item uzi(201);
    // The call returns a writable flag. Numbers 0 to 2 are firearm flags and the melee ones start
    // at 3, so 5 lands on melee index 2. It does not ask whether the mod fits: an uzi takes no
    // melee mod, yet its flag is set.
    ModFlagOf(uzi, 2) = 1;
    ModFlagOf(uzi, 5) = 1;
    EXPECT_EQ(uzi.firearmMods[2], 1);
    EXPECT_EQ(uzi.meleeMods[2], 1);
    // Mod numbers in the table run from 0 to 6; one past either end must be refused.
    EXPECT_FALSE(ModFitsItem(7, 201));
    EXPECT_FALSE(ModFitsItem(-1, 201));
}

TEST(StorageStacks, JoinItemsOfOneIdOnTheirLastIndexButNotAmmunition)
{
    std::vector<Item> storage;
    for (int id : {200, 200, 200, 301, 301, 100, 100}) storage.emplace_back(id);
    std::vector<StorageStack> stacks;
    BuildStorageStacks(storage, stacks);
    ASSERT_EQ(stacks.size(), 4u);
    // Fields are id, count and last index. Three handguns at 0 to 2 give 3 and 2, while the two
    // packs of ammunition at 5 and 6 stay apart.
    const StorageStack expected[] = {{200, 3, 2}, {301, 2, 4}, {100, 1, 5}, {100, 1, 6}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(stacks[k].itemID, expected[k].itemID);
        EXPECT_EQ(stacks[k].count, expected[k].count);
        EXPECT_EQ(stacks[k].lastIndex, expected[k].lastIndex);
    }
    storage = {Item(301), Item(200), Item(301)};
    // The same output vector is used again without clearing. Two stacks afterwards show that the
    // old four were replaced, not added to.
    BuildStorageStacks(storage, stacks);
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0].lastIndex, 2) << "interleaved copies still join the first stack";
}

TEST(CampName, DropsSemicolonsAndControlCharactersOnly)
{
    EXPECT_EQ(CleanCampName("Fort;Hope"), "FortHope");
    EXPECT_EQ(CleanCampName("A\tB\nC\x7f"), "ABC");
    // Letters outside ASCII are stored as several bytes above 0x7f. Where char is signed these are
    // negative, and a plain "below space" test would wrongly drop them.
    EXPECT_EQ(CleanCampName("Ciudad Ñandú 要塞"), "Ciudad Ñandú 要塞");
    EXPECT_EQ(CleanCampName(""), "");
}

TEST(ConditionText, HalfTheConditionWithItsColourClass)
{
    // Conditions go up to 200, so the percentage is half the value, with a decimal just where
    // needed. The rows stand on both sides of each limit: class 0 from 100 up, class 1 below that,
    // class 2 from 40 down.
    const std::tuple<float, const char*, int> cases[] = {
        {200.f, "100%", 0}, {145.f, "72.5%", 0}, {100.f, "50%", 0}, {99.f, "49.5%", 1},
        {41.f, "20.5%", 1}, {40.f, "20%", 2},    {0.f, "0%", 2},
    };
    for (auto [condition, text, colour] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ConditionPercentText(condition), text);
        EXPECT_EQ(ConditionColourClass(condition), colour);
    }
}
