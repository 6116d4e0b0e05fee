// The item slots' rules: the press flags, the click rules of each slot kind against a
// small world (lists, equipment, sounds), the drop rules with the stack caps, the
// inventory panel's count, marks and pooled slots, and the camp slots against a Location.
#include "HudFixture.h"

#include "interface/EquipmentSlots.h"
#include "interface/ItemSlotScript.h"
#include "platform/UiNode.h"

namespace {

// Fixture for the slot tests, which drive the slot scripts directly, with no pointer or canvas.
// Group puts one survivor with a known bag into the world and refreshes the inventory panel, so
// InventorySlot can then hand out the panel's own scripts, while Slot makes the equipment and camp
// kinds by hand. Click sends a press through the same two steps for either sort. The results are
// read back as plain id and round lists, sound counts and console message counts.
class ItemSlots : public ::testing::Test, public HudFixture {
protected:
    // One survivor (carry 3 + strength) holding these items, chosen on the sheet, its bag
    // up (the bag's slots take clicks only then).
    CharacterObject& Group(std::vector<Item> items, int strength = 7)
    {
        CharacterObject& group = Survivors({0, 0}, {1});
        group.listOfCharacters[0].BaseStrength = strength;
        // Moving the vector hands over its buffer, so no Item is copied on the way into the group
        // and the rounds set by Bag survive.
        group.inventory = std::move(items);
        Show(group);
        manager.currentSelectedCharacterIndex = 0;
        manager.GroupInventoryPanel->SetActive(true);
        // The slots are made and numbered from the list by this refresh, so it has to come after
        // the inventory is in place and before a test asks for InventorySlot(i).
        manager.RefreshGroupInventoryPanel(group);
        return group;
    }
    // Items built in place: a copy of an Item drops its rounds.
    static std::vector<Item> Bag(std::initializer_list<std::pair<int, int>> idsAndRounds)
    {
        std::vector<Item> items;
        // When the vector grows, the standard library moves the earlier items only if Item's move
        // constructor cannot throw or there is no copy to fall back on. Otherwise it copies them,
        // and the first entry would lose its rounds as the second is added.
        for (auto [id, rounds] : idsAndRounds) items.emplace_back(id, rounds);
        return items;
    }
    ItemSlotScript& InventorySlot(int i) { return *manager.InventorySlotAt(i).Get<ItemSlotScript>(); }
    // A free-standing slot of another kind (the sheet and the storage tab make theirs).
    ItemSlotScript& Slot(bool ItemSlotScript::*kind, int index)
    {
        UiNode& node = spare.AddChild("slot");
        for (int c = 0; c < 9; ++c) node.AddChild("part");
        auto& script = node.Add<ItemSlotScript>();
        // kind is a pointer to one of the script's bool members, so the caller picks the slot kind
        // by naming its flag: Slot(&ItemSlotScript::isCharacterEquipmentItem, 4) is the helmet
        // place on the sheet.
        script.*kind = true;
        script.indexInTheInventory = index;
        script.manager = &manager;
        script.generator = &generator;
        return script;
    }
    // OnClickRules is given no button, so it has only the flags that OnButtonDown left behind to
    // go by. The press must therefore come first, and a press that changes no flags leaves the
    // click rules with those of the press before.
    static void Click(ItemSlotScript& slot, PointerButton button, bool control = false, bool shift = false)
    {
        slot.OnButtonDown(button, control, shift);
        slot.OnClickRules();
    }
    static std::vector<int> Ids(const std::vector<Item>& items)
    {
        std::vector<int> ids;
        for (const Item& item : items) ids.push_back(item.itemID);
        return ids;
    }
    static std::vector<int> Rounds(const std::vector<Item>& items)
    {
        std::vector<int> q;
        for (const Item& item : items) q.push_back(item.quantity);
        return q;
    }
    // Parent of the nodes made by Slot, kept for the whole test. Callers hold a script reference
    // while they make further slots, so adding a child must not move the earlier ones.
    UiNode spare{"spare slots"};
};

}  // namespace

TEST(ItemPressFlags, LaterTestsWinAndRightWithControlChangesNothing)
{
    // Starts from a left press with control, so leftovers show up: a plain left press has to clear
    // the second flag, and right with control has to return all four exactly as they were.
    const ItemPressFlags marked{true, true, false, false};
    struct Case {
        const char* what;
        PointerButton button;
        bool control, shift;
        ItemPressFlags expected;
    };
    const Case cases[] = {
        {"left", PointerButton::left, false, false, {true, false, false, false}},
        {"right", PointerButton::right, false, false, {false, false, false, false}},
        {"left + control", PointerButton::left, true, false, {true, true, false, false}},
        {"left + shift", PointerButton::left, false, true, {true, false, true, false}},
        {"left + control + shift: shift wins", PointerButton::left, true, true, {true, false, true, false}},
        {"middle", PointerButton::middle, false, false, {false, false, false, true}},
        {"right + control keeps the last press", PointerButton::right, true, false, marked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PressFlagsAfter(marked, c.button, c.control, c.shift), c.expected);
    }
}

// Runs one click per row against a fresh group and checks everything the click could have touched:
// the list, three equipment places, the equip sound and the question. A middle click fills the
// secondary place without the equip sound, so its row expects 0 sounds although the weapon left
// the bag.
TEST_F(ItemSlots, InventoryClicksFollowTheRowsAndTheTypeTable)
{
    struct Case {
        const char* what;
        int itemID;
        PointerButton button;
        bool control, shift, sheet, removeMode, dog;
        std::vector<int> inventoryAfter;   // ids; the clicked item is first, a wood second
        int weapon, secondary, helmet;     // ids in the member's slots after, 0 for none
        int equipSounds;
        bool confirmation;                 // the throw-away question opened
    };
    const Case cases[] = {
        {"left on a weapon equips it", 200, PointerButton::left, false, false, true, false, false, {11}, 200, 0, 0, 1, false},
        {"left on a helmet", 500, PointerButton::left, false, false, true, false, false, {11}, 0, 0, 500, 1, false},
        {"with the sheet hidden nothing", 200, PointerButton::left, false, false, false, false, false, {200, 11}, 0, 0, 0, 0, false},
        {"a dog equips nothing", 200, PointerButton::left, false, false, true, false, true, {200, 11}, 0, 0, 0, 0, false},
        {"a dog still eats", 700, PointerButton::left, false, false, true, false, true, {11}, 0, 0, 0, 0, false},
        {"middle on a weapon: secondary", 200, PointerButton::middle, false, false, true, false, false, {11}, 0, 200, 0, 0, false},
        {"middle on a non-weapon asks", 11, PointerButton::middle, false, false, true, false, false, {11, 11}, 0, 0, 0, 0, true},
        {"right asks, also with the sheet", 200, PointerButton::right, false, false, true, false, false, {200, 11}, 0, 0, 0, 0, true},
        {"remove mode asks on a left click", 200, PointerButton::left, false, false, true, true, false, {200, 11}, 0, 0, 0, 0, true},
        {"control marks, no question", 200, PointerButton::left, true, false, true, false, false, {200, 11}, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound log outlasts a row. Without clearing it, the helmet row would count the weapon
        // row's sound too and read 2 instead of 1.
        HudFixture::sounds.clear();
        CharacterObject& group = Group({Item(c.itemID), Item(11)});
        CharacterStats& member = group.listOfCharacters[0];
        member.isDog = c.dog;
        member.currentHunger = 100;
        manager.CharacterStatsPanel.shown = c.sheet;
        manager.isRemoveModeItems = c.removeMode;
        // Three rows in a row open the question, and the control row after them expects it shut,
        // so it is closed by hand before each click.
        manager.InventoryThrowAwayConfirmation->SetActive(false);
        Click(InventorySlot(0), c.button, c.control, c.shift);
        EXPECT_EQ(Ids(group.inventory), c.inventoryAfter);
        EXPECT_EQ(member.EquipmentWeaponItem ? member.EquipmentWeaponItem->itemID : 0, c.weapon);
        EXPECT_EQ(member.EquipmentWeaponSecondaryItem ? member.EquipmentWeaponSecondaryItem->itemID : 0, c.secondary);
        EXPECT_EQ(member.EquipmentHelmetItem ? member.EquipmentHelmetItem->itemID : 0, c.helmet);
        EXPECT_EQ(Played(InterfaceSound::equipItemSound), c.equipSounds);
        EXPECT_EQ(manager.InventoryThrowAwayConfirmation->IsActiveSelf(), c.confirmation);
        group.DisableCharacterGroup();
        // Each row sets the mode itself, but only after Group has already refreshed the panel.
        // Resetting it here keeps the next Group call from running in remove mode.
        manager.isRemoveModeItems = false;
    }
}

// The replaced item goes into the very place the new one came from, not to the end of the list.
// That is why the second click can still use index 1 for item 201 after the first trade. With 600
// and 602 worn, clicking 601 puts 600 at index 0 and leaves 602 alone.
TEST_F(ItemSlots, EquippingTradesPlacesWithWhatTheSlotHeld)
{
    CharacterObject& group = Group({Item(601), Item(201), Item(11)});
    CharacterStats& member = group.listOfCharacters[0];
    member.EquipmentWeaponItem.emplace(200);
    member.EquipmentAcessoryItem1.emplace(600);
    member.EquipmentAcessoryItem2.emplace(602);
    manager.CharacterStatsPanel.shown = true;
    Click(InventorySlot(0), PointerButton::left);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{600, 201, 11})) << "both accessories full: the first is traded";
    EXPECT_EQ(member.EquipmentAcessoryItem1->itemID, 601);
    Click(InventorySlot(1), PointerButton::left);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{600, 200, 11}));
    EXPECT_EQ(member.EquipmentWeaponItem->itemID, 201);
}

// A split leaves the larger half in place and appends the rest as a new item: 5 becomes 3 and 2, 9
// becomes 5 and 4. The new stack needs a free place, so the last row gives the survivor strength
// -1, which makes carry 2 with two items already in the bag. Only that refusal prints a message; a
// stack of one and a knife are passed over silently.
TEST_F(ItemSlots, ShiftSplitsOnlyAmmunitionStacksWithRoom)
{
    struct Case {
        const char* what;
        int itemID, quantity, strength;
        std::vector<int> rounds;
        int fullMessages;
    };
    const Case cases[] = {
        {"5 rounds: 3 stay, 2 to the end", 100, 5, 7, {3, 0, 2}, 0},
        {"grenade rounds", 101, 9, 7, {5, 0, 4}, 0},
        {"one round does not split", 100, 1, 7, {1, 0}, 0},
        {"a knife does not split", 300, 0, 7, {0, 0}, 0},
        {"a full bag refuses", 100, 6, -1, {6, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterObject& group = Group(Bag({{c.itemID, c.quantity}, {11, 0}}), c.strength);
        manager.OpenGroupInventory();
        // Console messages add up over the rows, so each row compares against its own starting
        // count.
        const int before = ConsoleCount("inventoryIsFull");
        Click(InventorySlot(0), PointerButton::left, false, true);
        EXPECT_EQ(Rounds(group.inventory), c.rounds);
        EXPECT_EQ(ConsoleCount("inventoryIsFull") - before, c.fullMessages);
        group.DisableCharacterGroup();
    }
}

// Capacity is tested here for equality, not for "at least". With carry 4, a bag of 3 grows to 4
// and a bag of 5 grows to 6, while a bag of exactly 4 refuses, keeps the helmet on and prints the
// message once.
TEST_F(ItemSlots, EquipmentClicksUnequipWhileTheBagIsNotExactlyFull)
{
    // Carry 4 (strength 1): 4 items is full, 5 is over capacity and not "full".
    for (int items : {3, 4, 5}) {
        SCOPED_TRACE(items);
        CharacterObject& group = Group(std::vector<Item>(static_cast<std::size_t>(items), Item(11)), 1);
        CharacterStats& member = group.listOfCharacters[0];
        member.EquipmentHelmetItem.emplace(500);
        manager.CharacterStatsPanel.shown = true;
        const int before = ConsoleCount("inventoryIsFull");
        Click(Slot(&ItemSlotScript::isCharacterEquipmentItem, 4), PointerButton::left);
        EXPECT_EQ(member.EquipmentHelmetItem.has_value(), items == 4);
        EXPECT_EQ(static_cast<int>(group.inventory.size()), items == 4 ? 4 : items + 1);
        EXPECT_EQ(ConsoleCount("inventoryIsFull") - before, items == 4 ? 1 : 0);
        group.DisableCharacterGroup();
    }
}

// The target is filled up to its cap, 100 for item 100 and 10 for item 101, and the dragged stack
// keeps the remainder: 60 on 70 makes 130, so 100 and 30. When all of it fits, as with 40 on 50,
// the dragged item leaves the list and one stack of 90 remains. Items of different ids swap places
// with their rounds.
TEST_F(ItemSlots, DropsStackUpToTheCapsOrTradePlacesKeepingRounds)
{
    struct Case {
        const char* what;
        Item dragged, target;
        std::vector<int> ids, rounds;   // the two positions after: dragged first
    };
    const Case cases[] = {
        {"60 on 70", Item(100, 60), Item(100, 70), {100, 100}, {30, 100}},
        {"40 on 50", Item(100, 40), Item(100, 50), {100}, {90}},
        {"7 on 5 grenade rounds", Item(101, 7), Item(101, 5), {101, 101}, {2, 10}},
        {"4 on 5 grenade rounds", Item(101, 4), Item(101, 5), {101}, {9}},
        {"100 on 101 trades places", Item(100, 30), Item(101, 6), {101, 100}, {6, 30}},
        {"two other items trade", Item(300), Item(11), {11, 300}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Item> items;
        // The table is const, so its items cannot be moved out, and copying them would lose the
        // rounds. New ones are built from the id and the quantity instead.
        items.push_back(Item(c.dragged.itemID, c.dragged.quantity));
        items.push_back(Item(c.target.itemID, c.target.quantity));
        CharacterObject& group = Group(std::move(items));
        ItemSlotScript& from = InventorySlot(0);
        ItemSlotScript& to = InventorySlot(1);
        from.OnBeginDrag();
        EXPECT_TRUE(manager.ItemMover->IsActiveSelf());
        from.OnDragMove();
        to.OnDropHere();
        // The drop runs before the end of the drag because it has to know what is being dragged.
        // The source slot still gets its end call when a merge has just shortened the list, and
        // after it the mover must be hidden and both drag flags must be off.
        from.OnEndDrag();
        EXPECT_EQ(Ids(group.inventory), c.ids);
        EXPECT_EQ(Rounds(group.inventory), c.rounds);
        EXPECT_FALSE(manager.ItemMover->IsActiveSelf());
        EXPECT_FALSE(manager.isDraggingInventorySlot || manager.isDraggingEquipmentSlot);
        group.DisableCharacterGroup();
    }
}

// Dragging follows other rules than clicking: a left click equips nothing on a dog, but a drop on
// a fitting slot does. A drop that does not fit changes nothing and plays no sound, so only one
// equip sound is counted after two drags.
TEST_F(ItemSlots, DropsOnEquipmentFitTheSlotAndEquipDogsToo)
{
    CharacterObject& group = Group({Item(500), Item(200)});
    CharacterStats& member = group.listOfCharacters[0];
    member.isDog = true;
    ItemSlotScript& weaponSlot = Slot(&ItemSlotScript::isCharacterEquipmentItem, 0);
    ItemSlotScript& helmetSlot = Slot(&ItemSlotScript::isCharacterEquipmentItem, 4);
    auto drag = [&](int from, ItemSlotScript& onto) {
        ItemSlotScript& slot = InventorySlot(from);
        slot.OnBeginDrag();
        slot.OnDragMove();
        onto.OnDropHere();
        slot.OnEndDrag();
    };
    drag(0, weaponSlot);
    EXPECT_FALSE(member.EquipmentWeaponItem) << "a helmet does not fit the weapon slot";
    // Index 0 again, because the refused drop left the helmet at the front of the bag.
    drag(0, helmetSlot);
    EXPECT_EQ(member.EquipmentHelmetItem->itemID, 500);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{200}));
    EXPECT_EQ(Played(InterfaceSound::equipItemSound), 1);

    // Dragging the helmet back out onto an inventory slot unequips it.
    helmetSlot.OnBeginDrag();
    helmetSlot.OnDragMove();
    // The drop lands on the slot that holds item 200, yet the helmet is not traded for it. It is
    // appended, which gives {200, 500}.
    InventorySlot(0).OnDropHere();
    helmetSlot.OnEndDrag();
    EXPECT_FALSE(member.EquipmentHelmetItem);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{200, 500}));
}

TEST_F(ItemSlots, StaleIndicesDoNothing)
{
    CharacterObject& group = Group({Item(200), Item(11)});
    manager.CharacterStatsPanel.shown = true;
    ItemSlotScript& slot = InventorySlot(1);
    // The panel is not refreshed on purpose, so the slot still carries index 1 while the list
    // holds one item. Index 1 equals the size here, the first value that a range check has to
    // reject.
    group.inventory.pop_back();   // a turn took the item while the pointer was down
    Click(slot, PointerButton::left);
    Click(slot, PointerButton::right);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{200}));
    EXPECT_FALSE(manager.InventoryThrowAwayConfirmation->IsActiveSelf());
    // The group has one member, so only index 0 is valid. The equip rule must check the member
    // index as well as the item index, and must leave the item in the bag.
    manager.currentSelectedCharacterIndex = 3;   // no such member
    Click(InventorySlot(0), PointerButton::left);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{200}));
}

TEST_F(ItemSlots, InventoryPanelCountsMarksOverCapacityAndPoolsSlots)
{
    // Carry 10 (strength 7) and 12 items.
    std::vector<Item> items;
    for (int i = 0; i < 12; ++i) items.push_back(Item(i < 6 ? 11 : 12));
    CharacterObject& group = Group(std::move(items));
    manager.OpenGroupInventory();
    GroupInventoryState s = manager.GetGroupInventoryState();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.countText, "12 / 10");
    EXPECT_TRUE(s.overCapacityWarningShown);
    // Stops the test on a wrong size, since the loop below indexes twelve entries.
    ASSERT_EQ(s.shownSlots.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.shownSlots[static_cast<std::size_t>(i)].indexInTheInventory, i);
        // Capacity is 3 + 7 = 10, so the places 0 to 9 are within it and only 10 and 11 carry the
        // mark.
        EXPECT_EQ(s.shownSlots[static_cast<std::size_t>(i)].overCapacityMarkShown, i >= 10);
    }
    EXPECT_EQ(s.sortOptions.size(), 8u);
    EXPECT_EQ(s.sortOptions[0], texts.GetLocalizedValue("sortMelee"));

    // Shrinking to 5 keeps the 12 slots made, 5 shown.
    group.inventory.erase(group.inventory.begin() + 5, group.inventory.end());
    manager.RefreshGroupInventoryPanel(group);
    // The state is a snapshot by value, so it has to be fetched again after the refresh to see the
    // shorter list.
    s = manager.GetGroupInventoryState();
    EXPECT_EQ(s.slotsCreated, 12);
    EXPECT_EQ(s.shownSlots.size(), 5u);
    EXPECT_EQ(s.countText, "5 / 10");
    EXPECT_FALSE(s.overCapacityWarningShown);
}

TEST_F(ItemSlots, MarkedItemsGoAfterTheQuestionOnlyOnce)
{
    CharacterObject& group = Group({Item(200), Item(300), Item(11), Item(12), Item(13), Item(800), Item(700)});
    manager.OpenGroupInventory();
    Click(InventorySlot(2), PointerButton::left, true);
    Click(InventorySlot(5), PointerButton::left, true);
    Click(InventorySlot(5), PointerButton::right);   // marks 5 again and asks
    // A right click adds its index without looking for it first, so 5 stands in the list twice.
    // Removing must count it once and allow for places shifting: after item 800 leaves index 5,
    // item 700 moves into it and would be lost to a second removal.
    EXPECT_EQ(manager.indexOfItemsSelectedToThrowAway, (std::vector<int>{2, 5, 5}));
    EXPECT_TRUE(manager.InventoryThrowAwayConfirmation->IsActiveSelf());
    manager.PressYesThrowItem();
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{200, 300, 12, 13, 700}));
    EXPECT_EQ(Played(InterfaceSound::itemThrowAwaySound), 1);
    EXPECT_TRUE(manager.indexOfItemsSelectedToThrowAway.empty());

    // Cancelling clears every mark and keeps the items; a control click toggles.
    Click(InventorySlot(0), PointerButton::left, true);
    Click(InventorySlot(1), PointerButton::left, true);
    Click(InventorySlot(1), PointerButton::left, true);
    // Unlike the right click, a control click on a marked slot takes the mark away again, so slot
    // 1 ends unmarked after two clicks and only 0 remains.
    EXPECT_EQ(manager.indexOfItemsSelectedToThrowAway, (std::vector<int>{0}));
    manager.PressRemoveSelectedItems();
    manager.PressNoThrowAway();
    EXPECT_TRUE(manager.indexOfItemsSelectedToThrowAway.empty());
    EXPECT_FALSE(manager.GetGroupInventoryState().shownSlots[0].throwAwayMarkShown);
    EXPECT_EQ(group.inventory.size(), 5u);
}

// Closing has two stages: the bag counts as closed at once, while its node stays active until the
// shrinking is over. Marks are dropped in the first stage, and clicks are refused from then on, so
// the active flag of the node alone does not tell whether a slot may act.
TEST_F(ItemSlots, ABagOnItsWayOutDropsItsMarksAndTakesNoClicks)
{
    // Found by a whole-game run: a mode closed the bag, another group was chosen while it
    // shrank, and the marks went on naming places in the new group's list.
    CharacterObject& group = Group({Item(200), Item(300), Item(11)});
    manager.OpenGroupInventory();
    Step(20);
    Click(InventorySlot(1), PointerButton::left, true);
    Click(InventorySlot(2), PointerButton::left, true);
    ASSERT_EQ(manager.indexOfItemsSelectedToThrowAway.size(), 2u);
    manager.CloseGroupInventory();
    EXPECT_TRUE(manager.indexOfItemsSelectedToThrowAway.empty());
    EXPECT_TRUE(manager.GroupInventoryPanel->IsActiveSelf()) << "still shrinking";
    manager.CharacterStatsPanel.shown = true;
    Click(InventorySlot(0), PointerButton::left);   // would equip the knife
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{200, 300, 11}));
    EXPECT_TRUE(manager.indexOfItemsSelectedToThrowAway.empty());
    Step(20);
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf());
}

TEST_F(ItemSlots, CampSlotsStoreTakeAndScrap)
{
    Location& camp = Site({0, 0}, LocationKind::playerEncampment);
    manager.auxCurrentLocation = &camp;
    CharacterObject& group = Group({Item(12), Item(300), Item(11)});
    camp.inventory.push_back(Item(800));
    camp.inventory.push_back(Item(200));

    // Left on a group item: resources into the stores, others into the storage.
    Click(Slot(&ItemSlotScript::isCampGroupInventoryItem, 0), PointerButton::left);
    EXPECT_EQ(camp.currentMaterialsStored, 1);
    // The first click took item 12 out of the list, so index 0 now means item 300. It is no
    // resource and goes to the end of the storage.
    Click(Slot(&ItemSlotScript::isCampGroupInventoryItem, 0), PointerButton::left);
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{800, 200, 300}));
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{11}));

    // Scrap mode on a resource of the group: nothing, silently.
    manager.isScrapMode = true;
    // Scrap mode stays on from here until it is switched off further down, so the following
    // storage clicks run under it too.
    Click(Slot(&ItemSlotScript::isCampGroupInventoryItem, 0), PointerButton::left);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{11}));
    EXPECT_EQ(ConsoleCount("cantscrap"), 0);

    // With the question set, a scrappable storage item changes nothing yet.
    manager.confirmToScrap = true;
    Click(Slot(&ItemSlotScript::isCampStorageInventoryItem, 1), PointerButton::right);
    EXPECT_EQ(camp.inventory.size(), 3u);

    // Without it the junk is scrapped into the stores with one of the scrap sounds.
    manager.confirmToScrap = false;
    const int materials = camp.currentMaterialsStored;
    std::vector<std::pair<GameSound, int>> played;
    // Replaces the manager's sound callback for the rest of the test. It holds the local list by
    // reference, so it may be called only while this body is running.
    manager.playGameSound = [&played](GameSound s, int v) { played.emplace_back(s, v); };
    Click(Slot(&ItemSlotScript::isCampStorageInventoryItem, 0), PointerButton::right);
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{200, 300}));
    EXPECT_EQ(camp.currentMaterialsStored, materials + Item(800).scrapReward[1]);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].first, GameSound::ScrapItemSounds);
    EXPECT_GE(played[0].second, 0);
    // Which of the scrap sounds is played is not fixed, so only the range is checked: from 0 up
    // to, but not including, the count.
    EXPECT_LT(played[0].second, manager.ScrapItemSoundsCount);

    // Left out of scrap mode takes from the storage, unless the bag is exactly full.
    manager.isScrapMode = false;
    Click(Slot(&ItemSlotScript::isCampStorageInventoryItem, 0), PointerButton::left);
    EXPECT_EQ(Ids(group.inventory), (std::vector<int>{11, 200}));
    // Strength -1 gives carry 2, and the bag now holds items 11 and 200. The next take is refused
    // with a message, and item 300 stays in the storage.
    group.listOfCharacters[0].BaseStrength = -1;   // carry 2: full
    Click(Slot(&ItemSlotScript::isCampStorageInventoryItem, 0), PointerButton::left);
    EXPECT_EQ(Ids(camp.inventory), (std::vector<int>{300}));
    EXPECT_EQ(ConsoleCount("inventoryIsFull"), 1);
}
