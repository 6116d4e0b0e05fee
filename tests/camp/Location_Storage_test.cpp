// A location's stores, storage list and sort, and its two crafting queues.

#include "camp/Location.h"

#include <gtest/gtest.h>

namespace {

// Reduces a list to its ids in order, so one comparison checks content, count and order together.
std::vector<int> Ids(const std::vector<Item>& items)
{
    std::vector<int> ids;
    for (const Item& item : items) ids.push_back(item.itemID);
    return ids;
}

}  // namespace

TEST(LocationStores, ResourcesAddOneEachAndScrapAddsItsYield)
{
    Location camp;
    // 11 is wood, 12 materials, 13 tools and 14 special materials, one unit for each item. 700 and
    // 200 are no resources and must leave all four stores alone.
    for (int id : {11, 11, 12, 13, 14, 14, 14, 700, 200}) camp.AddResourceToLocation(Item(id));
    EXPECT_EQ(camp.GetCurrentWood(), 2);
    EXPECT_EQ(camp.GetCurrentMaterials(), 1);
    EXPECT_EQ(camp.GetCurrentTools(), 1);
    EXPECT_EQ(camp.GetCurrentSpecialMaterials(), 3);
    EXPECT_TRUE(camp.GetItemsInInventory().empty()) << "the items are not kept";

    camp.AddScrappedItem(Item(200));   // handgun: 1 wood, 4 materials, 1 tool
    // The yield is added to what is already stored: 2 + 1 wood, 1 + 4 materials, 1 + 1 tools, and
    // special materials stay at 3.
    EXPECT_EQ(camp.GetCurrentWood(), 3);
    EXPECT_EQ(camp.GetCurrentMaterials(), 5);
    EXPECT_EQ(camp.GetCurrentTools(), 2);
    EXPECT_EQ(camp.GetCurrentSpecialMaterials(), 3);
}

TEST(LocationStores, SpendingFloorsAtZeroButSingleStepsDoNot)
{
    Location camp;
    camp.SetWoodValue(5);
    camp.SetMaterialsValue(2);
    camp.SetToolsValue(1);
    camp.SetSpecialMaterialsValue(0);
    // The amounts are wood, materials, tools and special materials. Wood goes 5 - 3 = 2 and tools
    // 1 - 1 = 0, while materials (2 - 5) and special materials (0 - 2) stop at 0.
    camp.SpendResources(3, 5, 1, 2);
    EXPECT_EQ(camp.GetCurrentWood(), 2);
    EXPECT_EQ(camp.GetCurrentMaterials(), 0);
    EXPECT_EQ(camp.GetCurrentTools(), 0);
    EXPECT_EQ(camp.GetCurrentSpecialMaterials(), 0);
    // The single steps have no floor, so materials go from 0 to -1. A caller that must not go
    // below zero has to check the store first.
    camp.SubtractMaterials();
    camp.SubtractTools();
    camp.SubtractSpecialMaterials();
    camp.SubtractWood();
    EXPECT_EQ(camp.GetCurrentMaterials(), -1);
    EXPECT_EQ(camp.GetCurrentWood(), 1);
}

TEST(LocationStorage, JerryCansModsAndSchematics)
{
    Location camp;
    EXPECT_FALSE(camp.HasAtLeast1JerryCan());
    camp.RemoveJerryCan();   // nothing to remove: nothing happens
    // 106 is the jerry can, 80 and 83 are mods; the repeated ids show how many matches one call
    // removes.
    for (int id : {106, 80, 83, 106, 80}) camp.inventory.emplace_back(id);
    EXPECT_TRUE(camp.HasAtLeast1JerryCan());
    camp.RemoveJerryCan();
    // Only the first 106 is gone. The later one stays, and the others keep their order.
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{80, 83, 106, 80}));
    // The argument is a mod number, not a place in the list: 3 removes item 83, although index 3
    // holds an 80.
    camp.RemoveMod(3);
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{80, 106, 80}));
    camp.RemoveMod(0);
    // Each call takes out a single item, so two calls are needed to remove both 80s.
    camp.RemoveMod(7);   // both mean mod 80
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{106}));
    camp.RemoveMod(6);   // none there
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{106}));

    EXPECT_FALSE(camp.HasSchematicsOnInventory());
    EXPECT_FALSE(camp.HasLabSchematicsOnInventory());
    // Item 50 counts for the lab check alone; the general check turns true only once 60 is added.
    camp.inventory.emplace_back(50);
    EXPECT_FALSE(camp.HasSchematicsOnInventory());
    EXPECT_TRUE(camp.HasLabSchematicsOnInventory());
    camp.inventory.emplace_back(60);
    EXPECT_TRUE(camp.HasSchematicsOnInventory());
    // A second camp, because the first already holds 60 and would pass the check whether or not 20
    // counts.
    Location other;
    other.inventory.emplace_back(20);
    EXPECT_TRUE(other.HasSchematicsOnInventory());
}

TEST(LocationStorage, SortsByKindInEachOrderKeepingTheOrderWithinAKind)
{
    // One of each kind, two melee to see the order kept: 300 melee, 200 firearm, 100 ammo,
    // 400 armour, 500 helmet, 600 accessory, 700 food, 11 resource, 800 junk.
    const std::vector<int> mixed = {800, 301, 11, 700, 600, 500, 400, 100, 200, 300};
    struct Case {
        int order;
        std::vector<int> sorted;
    };
    // 301 comes before 300 in each row, as it does in the mixed list; sorting by id or with an
    // unstable sort could swap them. Orders 4 and 5 expect the same result. Changing the sequence
    // of kinds for one order means changing its row here.
    const Case cases[] = {
        {0, {301, 300, 200, 100, 400, 500, 600, 700, 11, 800}},
        {1, {200, 100, 301, 300, 400, 500, 600, 700, 11, 800}},
        {2, {400, 500, 600, 301, 300, 200, 100, 700, 11, 800}},
        {3, {500, 600, 400, 301, 300, 200, 100, 700, 11, 800}},
        {4, {700, 500, 600, 400, 301, 300, 200, 100, 11, 800}},
        {5, {700, 500, 600, 400, 301, 300, 200, 100, 11, 800}},
        {6, {11, 800, 700, 500, 600, 400, 301, 300, 200, 100}},
        {7, {800, 11, 700, 500, 600, 400, 301, 300, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Each order starts from the mixed list again, so no result builds on the sort before it.
        Location camp;
        for (int id : mixed) camp.inventory.emplace_back(id);
        camp.SortInventoryBy(c.order);
        EXPECT_EQ(Ids(camp.inventory), c.sorted);
    }
    Location empty;
    empty.SortInventoryBy(3);
    EXPECT_TRUE(empty.inventory.empty());
    Location unknown;
    for (int id : mixed) unknown.inventory.emplace_back(id);
    unknown.SortInventoryBy(8);
    EXPECT_EQ(Ids(unknown.inventory), mixed) << "an unknown order leaves the storage as it is";
}

TEST(LocationCrafting, QueuesFinishHeadFirstAndAmmunitionComesAsAStackOf100)
{
    Location camp;
    camp.currentTimeToFinishCrafting = 7;
    camp.SetItemCrafted();   // empty queue: nothing, not even the progress
    EXPECT_EQ(camp.currentTimeToFinishCrafting, 7);

    camp.SetNewItemBeingCrafted(Item(100));
    camp.SetNewItemBeingCrafted(Item(300));
    ASSERT_EQ(camp.itemsBeingCrafted.size(), 2u);
    // The stack has its 100 rounds while it still waits in the queue, so finishing it only has to
    // move it to the storage.
    EXPECT_EQ(camp.itemsBeingCrafted.front().quantity, 100);
    // Finishing takes the head off the queue, puts it into the storage and sets the progress back
    // to 0, so the next item, 300, starts from nothing.
    camp.SetItemCrafted();
    ASSERT_EQ(camp.inventory.size(), 1u);
    EXPECT_EQ(camp.inventory.front().itemID, 100);
    EXPECT_EQ(camp.inventory.front().quantity, 100);
    EXPECT_EQ(camp.currentTimeToFinishCrafting, 0);
    EXPECT_EQ(Ids(camp.itemsBeingCrafted), (std::vector<int>{300}));

    camp.currentTimeToFinishCraftingAtLab = 4;
    // The lab has its own queue and progress. The other queue still holds 300, yet this call finds
    // the lab's empty and leaves the 4 as it is.
    camp.SetItemLabCrafted();
    EXPECT_EQ(camp.currentTimeToFinishCraftingAtLab, 4);
    camp.SetNewItemBeingCraftedAtLab(Item(705));
    camp.SetItemLabCrafted();
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{100, 705}));
    EXPECT_EQ(camp.currentTimeToFinishCraftingAtLab, 0);
    EXPECT_TRUE(camp.itemsBeingCraftedAtLab.empty());
}

TEST(LocationRecord, StartsEmptyWithBuildingsAtFullCondition)
{
    Location l;
    EXPECT_EQ(l.typeOfTile, 0);
    EXPECT_TRUE(l.campName.empty());
    EXPECT_TRUE(l.inventory.empty());
    EXPECT_TRUE(l.itemsBeingCrafted.empty());
    // The two arrays differ in length: index 18 fits the second but is past the end of the first,
    // so a loop over one must not use the other's size.
    EXPECT_EQ(l.hasThisBuilding.size(), 18u);
    EXPECT_EQ(l.isBuildingThisBuilding.size(), 19u);
    EXPECT_EQ(l.buildingCondition[static_cast<int>(BuildingKind::woodwall)], 200);
    EXPECT_EQ(l.currentTimesBuildings[0], 0);
    EXPECT_FALSE(l.tileObject.visible);
    EXPECT_FALSE(l.IsLocationUIinformationShown());
    l.currentTimeToFinishMedCraft = 3;
    l.SetCurrentTimeToFinishCraftingMed(5);
    EXPECT_EQ(l.GetCurrentTimeToFinishMed(), 0);
}
