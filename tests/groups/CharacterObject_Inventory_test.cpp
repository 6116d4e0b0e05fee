// The group inventory: sort orders, a dying member's equipment, resources, removal.

#include "GroupFixture.h"

#include <string>

using Kind = Item::TypeOfItem;

namespace {

// One item of each kind, mixed, with two of a kind to show stability:
// 300 melee, 800 junk, 11 resource, 200 firearm, 700 food, 100 ammunition (a stack),
// 400 armour, 500 helmet, 600 accessory, 301 melee, 12 resource.
std::vector<Item> MixedInventory()
{
    std::vector<Item> items;
    for (int id : {300, 800, 11, 200, 700, 100, 400, 500, 600, 301, 12}) items.emplace_back(id);
    // Position 5 holds the ammunition, id 100. The odd count of 37 marks this very stack, so a
    // sort that rebuilt items from their ids would be noticed.
    items[5].quantity = 37;
    return items;
}

std::vector<int> Ids(const std::vector<Item>& items)
{
    std::vector<int> ids;
    for (const Item& i : items) ids.push_back(i.itemID);
    return ids;
}

}  // namespace

// Each order is a sequence of kinds, and within a kind the earlier item stays first: 300 before
// 301 and 11 before 12 in every row. The row number is the value passed to SortInventoryBy, so the
// rows may not be reordered.
TEST(SortInventory, EachOrderGroupsTheKindsInItsSequenceKeepingTheirOrder)
{
    const std::vector<int> expected[] = {
        {300, 301, 200, 100, 400, 500, 600, 700, 11, 12, 800},   // 0 melee first
        {200, 100, 300, 301, 400, 500, 600, 700, 11, 12, 800},   // 1 firearms first
        {400, 500, 600, 300, 301, 200, 100, 700, 11, 12, 800},   // 2 armour first
        {500, 600, 400, 300, 301, 200, 100, 700, 11, 12, 800},   // 3 helmets first
        {700, 500, 600, 400, 300, 301, 200, 100, 11, 12, 800},   // 4 consumables first
        {700, 500, 600, 400, 300, 301, 200, 100, 11, 12, 800},   // 5 the same as 4
        {11, 12, 800, 700, 500, 600, 400, 300, 301, 200, 100},   // 6 resources first
        {800, 11, 12, 700, 500, 600, 400, 300, 301, 200, 100},   // 7 junk first
    };
    for (int order = 0; order < 8; ++order) {
        SCOPED_TRACE(order);
        GroupWorld world;
        CharacterObject& group = world.Survivors({0, 0}, {1});
        // Each order starts from the same mixed list, not from the result of the order before it.
        group.inventory = MixedInventory();
        group.SortInventoryBy(order);
        EXPECT_EQ(Ids(group.inventory), expected[order]);
        group.SortInventoryBy(order);
        EXPECT_EQ(Ids(group.inventory), expected[order]) << "sorting twice changes nothing";
        for (const Item& item : group.inventory) {
            if (item.itemID == 100) {
                EXPECT_EQ(item.quantity, 37) << "stacks keep their rounds";
            }
        }
    }
}

TEST(SortInventory, AnUnknownOrderLeavesItAndAnUnknownKindSortsLast)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.inventory = MixedInventory();
    const std::vector<int> before = Ids(group.inventory);
    // Values just outside the range 0 to 7 and one far outside: nothing is clamped to a
    // neighbouring order, the list simply stays as it was.
    for (int order : {-1, 8, 1000}) {
        group.SortInventoryBy(order);
        EXPECT_EQ(Ids(group.inventory), before) << order;
    }
    // The front item is a melee weapon, which order 0 would put first. With a kind that stands in
    // no sequence it goes behind even the junk, and the unchanged size shows that it is not
    // dropped.
    group.inventory.front().typeOfItem = static_cast<Kind>(12);   // a damaged record
    group.SortInventoryBy(0);
    EXPECT_EQ(group.inventory.back().itemID, 300);
    EXPECT_EQ(group.inventory.size(), before.size());
}

// The slots are emptied in a fixed order until the inventory is full. One of three places is
// taken, so the weapon and the armour move and the other three items stay on the dying member.
TEST(DyingMemberEquipment, MovesWhileThereIsRoomInSlotOrder)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});   // carries 3
    group.inventory.clear();
    group.inventory.emplace_back(800);   // two places free
    CharacterStats dying;
    dying.EquipmentWeaponItem.emplace(203);
    dying.EquipmentClothItem.emplace(403);
    dying.EquipmentAcessoryItem1.emplace(600);
    dying.EquipmentHelmetItem.emplace(500);
    dying.EquipmentWeaponSecondaryItem.emplace(301);
    // The worn condition has to travel with the weapon; an item made anew from id 203 would not
    // carry the 77.
    dying.EquipmentWeaponItem->condition = 77;
    group.SendEquipedItemsToInventory(dying);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{800, 203, 403}));
    EXPECT_EQ(group.inventory[1].condition, 77.0f);
    // A moved item leaves its slot empty, so it never exists twice.
    EXPECT_FALSE(dying.EquipmentWeaponItem || dying.EquipmentClothItem);
    EXPECT_TRUE(dying.EquipmentAcessoryItem1 && dying.EquipmentHelmetItem && dying.EquipmentWeaponSecondaryItem);

    // With room for everything: accessories before the helmet, the secondary weapon last.
    GroupWorld roomy;
    // Three members carry 9, so nothing is held back here and only the order counts.
    CharacterObject& big = roomy.Survivors({0, 0}, {1, 2, 3});
    big.inventory.clear();
    CharacterStats other;
    other.EquipmentHelmetItem.emplace(500);
    other.EquipmentAcessoryItem2.emplace(602);
    other.EquipmentWeaponSecondaryItem.emplace(301);
    big.SendEquipedItemsToInventory(other);
    EXPECT_EQ(Ids(big.inventory), (std::vector<int>{602, 500, 301}));
}

TEST(Resources, CountsAndSpendingTakeTheEarliestOfEach)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.inventory.clear();
    // Wood at 0, 4, 7 and 9; materials at 2 and 5; tools at 3; special at 8.
    for (int id : {11, 800, 12, 13, 11, 12, 700, 11, 14, 11}) group.inventory.emplace_back(id);
    EXPECT_EQ(group.GetWoodInNumber(), 4);
    EXPECT_EQ(group.GetMaterialsNumber(), 2);
    EXPECT_EQ(group.GetToolsNumber(), 1);
    EXPECT_EQ(group.GetSpecialMaterials(), 1);
    // Asks for 3 wood, 1 material, no tools and 2 special. The wood at 0, 4 and 7 and the material
    // at 2 go, and the later ones stay. Only one special is held, so that one is taken and the
    // shortfall is passed over.
    group.SpendResources(3, 1, 0, 2);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{800, 13, 12, 700, 11}));
}

TEST(RemoveItems, PositionsGoOthersStayRepeatsAndStrangersIgnored)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.inventory.clear();
    for (int id : {100, 200, 300, 400, 500, 600}) group.inventory.emplace_back(id);
    group.inventory[0].quantity = 12;
    // The numbers are positions in the list, not item ids. Positions 2 and 5 take out 300 and 600;
    // the repeated 5 must not remove a further item, and 9 and -1 point at nothing. Positions
    // refer to the list as it was before any removal.
    group.RemoveItemsWithId({2, 5, 5, 9, -1});
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{100, 200, 400, 500}));
    EXPECT_EQ(group.inventory[0].quantity, 12);
}
