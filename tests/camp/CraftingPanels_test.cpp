// The workshop's three tabs, the lab and the storage tab on a small world in English:
// orders queue and pay, stale presses change nothing, repairs and mods act on the listed
// item, the storage tab stacks and hands over, and the scrap question.

#include "interface/HudFixture.h"

#include "platform/UiButton.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/CharacterStats.h"

namespace {

// Exercises the camp's workshop, lab and storage pages by pressing the manager's methods and
// reading back the state they publish, the camp's stores and the items themselves. The fixture
// makes a player camp the manager's current location and shows a group of two standing on it, so
// presses act on that camp and that group. Most tests fill inventories and stores, open or refresh
// a page, then press an entry. State references are taken once and read again after later presses,
// because each refresh updates the same object. Several tests change the data behind an open page
// to prove that a press checks again before acting.
class CraftingPanels : public ::testing::Test, public HudFixture {
protected:
    CraftingPanels()
    {
        camp.typeOfTile = static_cast<int>(LocationKind::playerEncampment);
        manager.auxCurrentLocation = &camp;
        for (CharacterStats& member : group.listOfCharacters) member.BaseStrength = 6;   // carry 9 each
        Show(group);
    }
    std::string T(const char* key) const { return texts.GetLocalizedValue(key); }
    // The order of wood, materials, tools and special materials is shared by StoresNow, by the
    // price quads and by the store buttons, so index 0 is wood throughout.
    void Stores(int wood, int materials, int tools, int special)
    {
        camp.SetWoodValue(wood);
        camp.SetMaterialsValue(materials);
        camp.SetToolsValue(tools);
        camp.SetSpecialMaterialsValue(special);
    }
    ResourceQuad StoresNow() const
    {
        return {camp.GetCurrentWood(), camp.GetCurrentMaterials(), camp.GetCurrentTools(), camp.GetCurrentSpecialMaterials()};
    }
    // Comparing with T alone is not enough: a missing key would give the same notice on both sides
    // and pass. This catches that case.
    static void NoMissingText(const std::string& text)
    {
        EXPECT_EQ(text.find("Localized text not found"), std::string::npos) << text;
    }

    // Both references are bound after the HudFixture base is built and before the constructor body
    // runs, which already uses them.
    Location& camp = Site({0, 0}, LocationKind::playerEncampment);
    CharacterObject& group = Survivors({0, 0}, {1, 2});
};

}  // namespace

TEST_F(CraftingPanels, ManufactureListsAnEntryPerSchematicCopyAndAnOrderQueuesAndPays)
{
    // Item 700 is not a schematic and gives no entry. The rest keep their storage order, so the
    // products are 201, 201 and 80.
    for (int id : {21, 700, 21, 53, 60}) camp.inventory.emplace_back(id);   // two uzis, a lab one, a mod
    Stores(100, 100, 100, 100);
    manager.PressWorkshopType(1);
    // A reference, not a copy: the queue and product checks further down read it again after each
    // press.
    const WorkshopState& w = manager.GetWorkshopState();
    EXPECT_EQ(w.tabMarkers, (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(w.manufactureShown && !w.repairShown && !w.upgradesShown);
    ASSERT_EQ(w.products.size(), 3u) << "the lab schematic is the lab's";
    EXPECT_EQ(w.products[0].itemID, 201);
    EXPECT_EQ(w.products[1].itemID, 201);
    EXPECT_EQ(w.products[0].name, T("uzi"));
    EXPECT_TRUE(w.products[0].attackShown);
    EXPECT_EQ(w.products[2].itemID, 80);
    EXPECT_TRUE(w.products[2].descShown && !w.products[2].attackShown) << "a mod shows its description";
    NoMissingText(w.products[2].descText);
    // Counts the entries created so far, which may be more than are in use, as the end of this
    // test shows.
    EXPECT_EQ(manager.currentItemsToCraftCreated, 3);

    const Item uzi(201);
    // Worked out before the press, with no perks. This is the paid price, which differs from the
    // one shown on the entry.
    const ResourceQuad paid = PaidCraftPrice(uzi, {});
    // The second uzi copy is pressed, which shows that a duplicate entry orders as well as the
    // first.
    manager.workshopCraftEntries[1].PressCraftButton();
    ASSERT_EQ(camp.itemsBeingCrafted.size(), 1u);
    EXPECT_EQ(camp.itemsBeingCrafted[0].itemID, 201);
    EXPECT_EQ(StoresNow(), (ResourceQuad{100 - paid[0], 100 - paid[1], 100 - paid[2], 100 - paid[3]}));
    EXPECT_EQ(Played(InterfaceSound::itemFoundSound), 1);
    ASSERT_EQ(w.queue.size(), 1u);
    // The head starts at 0 out of the item's work, with the turns estimate beside it.
    EXPECT_EQ(w.queue[0].progressText, T("production") + "\n0 / " + std::to_string(uzi.timeToMake));
    EXPECT_TRUE(w.queue[0].turnsShown);
    NoMissingText(w.queue[0].turnsText);

    manager.workshopCraftEntries[0].PressCraftButton();
    ASSERT_EQ(w.queue.size(), 2u);
    // Behind the head an order shows the waiting text in place of progress.
    EXPECT_EQ(w.queue[1].progressText, T("itemQueue"));
    EXPECT_FALSE(w.queue[1].turnsShown) << "only the head counts turns";

    // Scrapping one copy leaves one entry; the pool keeps its three entries.
    camp.inventory.erase(camp.inventory.begin());
    // Two products are left, the uzi of the remaining copy and the mod. Neither of the two orders
    // used up a schematic.
    manager.RefreshWorkshop();
    EXPECT_EQ(w.products.size(), 2u);
    EXPECT_EQ(manager.currentItemsToCraftCreated, 3);
}

TEST_F(CraftingPanels, StaleOrUnaffordableOrdersChangeNothing)
{
    camp.inventory.emplace_back(20);
    Stores(100, 100, 100, 100);
    manager.PressWorkshopType(1);
    // Copied out of the pool on purpose, so it keeps what the entry held before the schematic went
    // away, whatever a refresh does to the pool.
    ItemCraft entry = manager.workshopCraftEntries[0];
    camp.inventory.clear();   // the schematic went while the panel was open
    entry.PressCraftButton();
    EXPECT_TRUE(camp.itemsBeingCrafted.empty());
    EXPECT_EQ(StoresNow(), (ResourceQuad{100, 100, 100, 100}));
    // The test does not refresh here itself; the refused press has to bring the page up to date.
    // With neither schematics nor orders, the queue part is hidden too.
    EXPECT_TRUE(manager.GetWorkshopState().noSchematicsShown);
    EXPECT_FALSE(manager.GetWorkshopState().queuePartShown);

    camp.inventory.emplace_back(20);
    manager.RefreshWorkshop();
    // Proves the button was live before the stores were emptied, so the refusal below comes from
    // the press and not from an entry that was already off.
    ASSERT_TRUE(manager.GetWorkshopState().products[0].craftInteractable);
    Stores(0, 0, 0, 0);   // the stores ran dry after the refresh
    manager.workshopCraftEntries[0].PressCraftButton();
    EXPECT_TRUE(camp.itemsBeingCrafted.empty());
    // Again the refused press refreshes the entry, and its button is now off.
    EXPECT_FALSE(manager.GetWorkshopState().products[0].craftInteractable);
    // Covers both refusals, since the sound belongs to an accepted order.
    EXPECT_EQ(Played(InterfaceSound::itemFoundSound), 0);
}

TEST_F(CraftingPanels, LabKeepsItsQueueWithoutSchematicsAndOffersItsMedicine)
{
    // An order already under way with no schematic in storage: the craft part hides, but the order
    // must remain visible.
    camp.itemsBeingCraftedAtLab.emplace_back(710);
    manager.RefreshLabOnCamp();
    const LabState& lab = manager.GetLabState();
    EXPECT_TRUE(lab.noSchematicsShown);
    EXPECT_FALSE(lab.craftPartShown);
    ASSERT_EQ(lab.queue.size(), 1u);
    EXPECT_TRUE(lab.queue[0].descShown);
    // The estimate is empty when the camp has no production, and the page then shows a dash.
    // Computing it here keeps the test independent of the group's actual production.
    const std::optional<int> turns =
        TurnsUntilComplete(generator.GetTotalProductionForCraftInThisLocation(), Item(710).timeToMake);
    EXPECT_EQ(lab.queue[0].turnsText, (turns ? std::to_string(*turns) : std::string("-")) + " " + T("turns"));

    // Schematic 54 makes item 713, one of the two that do not follow the plain numbering.
    camp.inventory.emplace_back(54);
    Stores(50, 50, 50, 50);
    manager.RefreshLabOnCamp();
    ASSERT_EQ(lab.products.size(), 1u);
    EXPECT_EQ(lab.products[0].itemID, 713);
    EXPECT_EQ(lab.products[0].name, T("radMeds"));
    manager.labCraftEntries[0].PressCraftButton();
    // The lab and the workshop have separate queues; the order joins the lab's, and the workshop's
    // stays empty.
    EXPECT_EQ(camp.itemsBeingCraftedAtLab.size(), 2u);
    EXPECT_TRUE(camp.itemsBeingCrafted.empty());
}

TEST_F(CraftingPanels, RepairListsWornThenCarriedThenStoredAndRepairsTheListedItem)
{
    CharacterStats& second = group.listOfCharacters[1];
    second.EquipmentHelmetItem = Item(500);
    second.EquipmentWeaponItem = Item(301);
    // Half of 145 is the 72.5% expected below, which checks that the fraction is kept.
    second.EquipmentWeaponItem->condition = 145;
    group.inventory.emplace_back(11);    // a resource is not listed
    group.inventory.emplace_back(200);
    camp.inventory.emplace_back(400);
    Stores(100, 100, 100, 100);
    manager.PressWorkshopType(0);
    // A reference to the list, so it has to be read before the presses below refresh it.
    const auto& list = manager.GetWorkshopState().repairs;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].itemID, 301) << "weapon slot before helmet";
    // For a worn item the index is the equipment slot, 0 for the weapon and 4 for the helmet, and
    // a second field tells which member wears it.
    EXPECT_EQ(list[0].place.indexOfItem, 0);
    EXPECT_EQ(list[0].place.characterIndexItemEquipped, 1);
    EXPECT_EQ(list[0].conditionText, "72.5%");
    EXPECT_EQ(list[0].owner.text, T("equippedOn") + " " + second.CharacterName);
    EXPECT_TRUE(list[0].repairInteractable);
    EXPECT_EQ(list[1].place.indexOfItem, 4);
    EXPECT_FALSE(list[1].repairInteractable) << "full condition";
    EXPECT_EQ(list[1].repairButtonColor, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(list[2].place.isCharacterInventoryItem);
    // The index points into the group's real inventory. The skipped resource at 0 still counts, so
    // the handgun is at 1; using the list position would repair the wrong item.
    EXPECT_EQ(list[2].place.indexOfItem, 1);
    EXPECT_EQ(list[2].owner.text, T("storeatgroupinventory"));
    EXPECT_TRUE(list[3].place.isStorageItem);
    EXPECT_EQ(list[3].owner.text, T("storeatstorage"));
    for (const RepairEntryState& e : list) NoMissingText(e.owner.text);

    // Taken before the press from the item as it stands, to compare with what leaves the stores.
    const ResourceQuad paid = PaidRepairPrice(*second.EquipmentWeaponItem, {});
    manager.repairEntries[0].PressRepairButton();
    EXPECT_EQ(second.EquipmentWeaponItem->condition, second.EquipmentWeaponItem->maxCondition);
    EXPECT_EQ(StoresNow(), (ResourceQuad{100 - paid[0], 100 - paid[1], 100 - paid[2], 100 - paid[3]}));

    // A stale entry: the worn knife is swapped for another item of the same slot kind.
    second.EquipmentWeaponItem = Item(302);
    second.EquipmentWeaponItem->condition = 10;
    // The stores have already paid for the first repair, so the comparison needs their present
    // amounts, not 100 of each.
    const ResourceQuad before = StoresNow();
    manager.repairEntries[0].PressRepairButton();
    // The entry was made for item 301 and finds 302 in the slot, so it neither repairs nor pays.
    EXPECT_EQ(second.EquipmentWeaponItem->condition, 10.0f);
    EXPECT_EQ(StoresNow(), before);
}

TEST_F(CraftingPanels, ModsFitByTheTableOnBothWeaponSlotsAndOnlyFromStorage)
{
    CharacterStats& member = group.listOfCharacters[0];
    member.EquipmentWeaponItem = Item(300);            // knuckles take nothing: no entry
    member.EquipmentWeaponSecondaryItem = Item(201);   // uzi
    // Marked as fitted directly, without using up a stored mod, so the camp still holds both mods
    // when the presses begin.
    member.EquipmentWeaponSecondaryItem->firearmMods[0] = 1;   // stabilizer fitted
    group.inventory.emplace_back(400);                 // body armour: listed with its notice
    camp.inventory.emplace_back(80);
    camp.inventory.emplace_back(82);
    manager.PressWorkshopType(2);
    const WorkshopState& w = manager.GetWorkshopState();
    EXPECT_TRUE(w.modsListShown);
    // The uzi and the armour. The first member's knuckles are passed over, which makes the
    // secondary weapon the first entry.
    ASSERT_EQ(w.mods.size(), 2u);
    const ModEntryState& uzi = w.mods[0];
    EXPECT_EQ(uzi.place.indexOfItem, 1) << "the secondary weapon";
    EXPECT_TRUE(uzi.modBoxShown && !uzi.noticeShown);
    // Buttons are numbered by mod. Mod 2, the suppressor, fits and is in storage, so it is live
    // and has no fitted mark.
    EXPECT_TRUE(uzi.buttonShown[2] && uzi.buttonInteractable[2] && !uzi.fittedMarkShown[2]);
    // Mod 0 is in storage too, but being fitted already turns its button off and shows the mark.
    EXPECT_TRUE(uzi.buttonShown[0] && !uzi.buttonInteractable[0] && uzi.fittedMarkShown[0]);
    EXPECT_FALSE(uzi.buttonShown[1]) << "no optic for an uzi";
    EXPECT_TRUE(w.mods[1].noticeShown && !w.mods[1].modBoxShown);

    manager.modEntries[0].PressModItem(0);   // already fitted: nothing
    EXPECT_EQ(camp.inventory.size(), 2u);
    manager.modEntries[0].PressModItem(2);
    EXPECT_EQ(member.EquipmentWeaponSecondaryItem->firearmMods[2], 1);
    // The member has two weapons; the flag must land on the secondary one the entry names, not on
    // the main one.
    EXPECT_FALSE(member.EquipmentWeaponItem->firearmMods[2]);
    ASSERT_EQ(camp.inventory.size(), 1u);
    // Item 82 was used up for mod 2, and item 80 stays.
    EXPECT_EQ(camp.inventory[0].itemID, 80);
    EXPECT_EQ(Played(InterfaceSound::modSound), 1);
    manager.modEntries[0].PressModItem(2);   // no suppressor left
    EXPECT_EQ(Played(InterfaceSound::modSound), 1);

    // The knuckles are still worn, but they make no entry, so the list gives way to the not-found
    // text.
    camp.inventory.clear();
    group.inventory.clear();
    member.EquipmentWeaponSecondaryItem.reset();
    manager.RefreshUpgradeItems();
    EXPECT_FALSE(w.modsListShown);
    EXPECT_TRUE(w.modsNotFoundShown);
}

TEST_F(CraftingPanels, StorageTabStacksCountsAndMarksOverCapacity)
{
    for (int id : {200, 200, 200, 301, 301, 100, 100}) camp.inventory.emplace_back(id);
    // Put straight into the list, which lets the bag go past its capacity of 18, two members at 9
    // each.
    for (int i = 0; i < 20; ++i) group.inventory.emplace_back(800);
    Stores(1, 2, 3, 4);
    manager.RefreshStorageOnCampState();
    const StorageTabState& s = manager.GetStorageTabState();
    EXPECT_EQ(s.stores, (std::array<std::string, 4>{"1", "2", "3", "4"}));
    EXPECT_EQ(s.fillLabel, "20/18");
    ASSERT_EQ(s.groupSlots.size(), 20u);
    // The marks begin at the nineteenth item: indexes 18 and 19 are over, 0 to 17 are not.
    for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(s.groupSlots[i].overCapacityMarkShown, i >= 18) << i;
    // Seven items become four slots: three handguns, two knives, and two packs of ammunition that
    // are not joined.
    ASSERT_EQ(s.storageSlots.size(), 4u);
    EXPECT_EQ(s.storageSlots[0].countText, "x 3");
    // A slot points at the last copy of its stack.
    EXPECT_EQ(s.storageSlots[0].indexInTheInventory, 2) << "the third handgun";
    EXPECT_EQ(s.storageSlots[1].countText, "x 2");
    // A single item shows no count at all, not "x 1".
    EXPECT_EQ(s.storageSlots[2].countText, "");
    EXPECT_EQ(s.storageSlots[3].indexInTheInventory, 6);
    EXPECT_EQ(manager.auxItemFromStorageNumber, (std::vector<int>{3, 2, 1, 1}));
    // The answer is the position of the stack, not of the item in storage.
    EXPECT_EQ(manager.GetIndexContaining(301), 1);
    // An id that is not there also gives 0, the same as the first stack, so the result alone
    // cannot tell a caller whether it was found.
    EXPECT_EQ(manager.GetIndexContaining(999), 0);
}

TEST_F(CraftingPanels, HandOverTakesOneUnitUnlessTheBagIsFullOrTheStoreEmpty)
{
    Stores(1, 0, 0, 0);
    // Number 1 is materials, of which there are none; just wood is in store.
    manager.PressSendResourceToInventory(1);   // no materials: a click, nothing moves
    EXPECT_TRUE(group.inventory.empty());
    EXPECT_EQ(Played(InterfaceSound::soundClick), 1);
    manager.PressSendResourceToInventory(0);
    ASSERT_EQ(group.inventory.size(), 1u);
    // One unit of wood becomes one item 11 in the bag, and the store drops from 1 to 0.
    EXPECT_EQ(group.inventory[0].itemID, 11);
    EXPECT_EQ(camp.GetCurrentWood(), 0);
    EXPECT_EQ(manager.GetStorageTabState().stores[0], "0");
    // A number outside the four stores is ignored, without touching the bag.
    manager.PressSendResourceToInventory(7);   // no such store
    EXPECT_EQ(group.inventory.size(), 1u);

    Stores(5, 0, 0, 0);
    while (group.inventory.size() < 18) group.inventory.emplace_back(800);
    // At 18 of 18 the bag counts as full. The unit must stay in the store, or it would be lost.
    manager.PressSendResourceToInventory(0);
    EXPECT_EQ(group.inventory.size(), 18u);
    EXPECT_EQ(camp.GetCurrentWood(), 5);
    EXPECT_EQ(ConsoleCount("inventoryIsFull"), 1);
}

TEST_F(CraftingPanels, ScrapQuestionYesScrapsTheNamedItemAndNoChangesNothing)
{
    camp.inventory.emplace_back(301);
    camp.inventory.emplace_back(200);
    manager.isScrapMode = true;
    // The second argument is the item's index in storage, so 1 names the handgun.
    manager.DisplayScrapConfirmationPanel(true, 1);
    EXPECT_TRUE(manager.EncampmentStorageScrapConfirmationPanel.shown);
    manager.PressConfirmScrapNo();
    // The panel counts as closed at once, while its shown flag is checked after 0.3 seconds, when
    // the closing has had time to finish.
    EXPECT_FALSE(manager.IsPanelOpen(manager.EncampmentStorageScrapConfirmationPanel));
    Seconds(0.3);
    EXPECT_FALSE(manager.EncampmentStorageScrapConfirmationPanel.shown);
    EXPECT_EQ(camp.inventory.size(), 2u);

    // A separate handgun gives the expected reward, since the stored one is gone after Yes.
    const Item handgun(200);
    manager.DisplayScrapConfirmationPanel(true, 1);
    manager.PressConfirmScrapYes();
    ASSERT_EQ(camp.inventory.size(), 1u);
    EXPECT_EQ(camp.inventory[0].itemID, 301);
    // The stores were not filled in this test, so they must hold exactly the reward.
    EXPECT_EQ(StoresNow(), handgun.scrapReward);
    const std::string log = manager.ConsoleText();
    EXPECT_NE(log.find("<color=#ffdb00>" + T("handgun") + " " + T("scrapfor") + "</color>"), std::string::npos) << log;
    NoMissingText(log);

    // The list changed under an open question: Yes leaves the other item alone.
    manager.DisplayScrapConfirmationPanel(true, 0);
    // The question was about the knife at index 0. With another item there, acting on the index
    // alone would destroy the wrong thing; Yes just closes the panel.
    camp.inventory[0] = Item(500);
    manager.PressConfirmScrapYes();
    EXPECT_EQ(camp.inventory.size(), 1u);
    EXPECT_FALSE(manager.IsPanelOpen(manager.EncampmentStorageScrapConfirmationPanel));
}

TEST_F(CraftingPanels, ScrapMessageListsEachRewardAboveZeroInStoreOrder)
{
    Item item(800);
    // Rewards are set by hand so the text does not depend on the item table; a single reward gives
    // one line after the title.
    item.scrapReward = {0, 1, 0, 0};
    EXPECT_EQ(manager.ScrappedItemMessage(item),
              "<color=#ffdb00>" + T(item.name.c_str()) + " " + T("scrapfor") + "</color>\n1 " + T("materials"));
    item.scrapReward = {2, 0, 3, 1};
    // The zero for materials leaves no empty line: wood, tools and special materials follow each
    // other directly.
    EXPECT_EQ(manager.ScrappedItemMessage(item), "<color=#ffdb00>" + T(item.name.c_str()) + " " + T("scrapfor") +
                                                     "</color>\n2 " + T("wood") + "\n3 " + T("tools") + "\n1 " +
                                                     T("xmaterials"));
    NoMissingText(manager.ScrappedItemMessage(item));
}

TEST_F(CraftingPanels, RenamingKeepsTextButDropsTheSaveSeparator)
{
    manager.IsBeenEditing();
    EXPECT_TRUE(manager.isNameEditing);
    // The semicolon has to go because it separates fields in a save; the letters around it close
    // up.
    manager.RenameEncampment("Hope;Fort");
    EXPECT_EQ(camp.GetCampName(), "HopeFort");
    EXPECT_FALSE(manager.isNameEditing);
    // An empty name is accepted as it is, with no default put in its place.
    manager.RenameEncampment("");
    EXPECT_EQ(camp.GetCampName(), "");
}

TEST_F(CraftingPanels, ScrapModeTogglesItsMarker)
{
    manager.PressScrapMode();
    EXPECT_TRUE(manager.isScrapMode);
    // Read without a refresh in between, so the press itself must update the page's state.
    EXPECT_TRUE(manager.GetStorageTabState().scrapModeMarkerShown);
    manager.PressScrapMode();
    EXPECT_FALSE(manager.GetStorageTabState().scrapModeMarkerShown);
}

TEST_F(CraftingPanels, PageWidgetsShowTheStateAndTheirButtonsAct)
{
    ASSERT_NE(manager.canvas, nullptr);
    UiNode& area = manager.canvas->AddChild("pages");
    // The widgets must exist before the presses, which fill them from the page state.
    manager.BuildWorkshopPage(area);
    manager.BuildStorageTabPage(area);
    camp.inventory.emplace_back(20);
    camp.inventory.emplace_back(200);
    Stores(50, 50, 50, 50);
    manager.PressWorkshopType(1);
    const CraftingWidgets& w = manager.craftingWidgets;
    EXPECT_TRUE(w.tabMarkers[1]->IsActiveSelf());
    EXPECT_FALSE(w.tabMarkers[0]->IsActiveSelf());
    // At least one and not exactly one, because rows are reused and there may be spare ones.
    ASSERT_GE(w.workshopList.rows.size(), 1u);
    UiNode& row = *w.workshopList.rows[0];
    EXPECT_EQ(row.FindChild("name")->Get<UiText>()->text, T("handgun"));
    // Pressed through the widget to prove that the row is wired to its entry, not just that the
    // entry works.
    row.FindChild("button")->Get<UiButton>()->Press();
    EXPECT_EQ(camp.itemsBeingCrafted.size(), 1u) << "the row's button orders";
    ASSERT_GE(w.workshopQueue.rows.size(), 1u);
    EXPECT_TRUE(w.workshopQueue.rows[0]->IsActiveSelf());

    w.tabButtons[0]->Get<UiButton>()->Press();
    EXPECT_EQ(manager.workshopTypeSelected, 0);
    EXPECT_TRUE(w.tabMarkers[0]->IsActiveSelf());

    manager.RefreshStorageOnCampState();
    // Read from the camp and not written as 50, since the order above has already been paid for.
    EXPECT_EQ(w.storeTexts[0]->text, T("wood") + " " + std::to_string(camp.GetCurrentWood()));
    // The schematic and the handgun have different ids, so each gets its own slot.
    ASSERT_EQ(manager.currentSlotsCreateOnStorageItems, 2);
    // Button 2 is tools, which arrive in the bag as item 13.
    w.sendButtons[2]->Get<UiButton>()->Press();
    ASSERT_EQ(group.inventory.size(), 1u);
    EXPECT_EQ(group.inventory[0].itemID, 13);
    EXPECT_EQ(manager.currentSlotsCreateOnSurvivorsStorageItems, 1);
    EXPECT_EQ(w.fillLabel->text, "1/18");
}

TEST_F(CraftingPanels, ALearnedSchematicIsRecordedAndAnnouncedOnce)
{
    manager.AddSchematiToLearned(group, 21);
    // The repeated schematic must add neither a second record nor a second notice; two notices for
    // three calls show it.
    manager.AddSchematiToLearned(group, 21);
    manager.AddSchematiToLearned(group, 50);
    EXPECT_EQ(manager.itemID_schematicsFound, (std::vector<int>{21, 50}));
    EXPECT_EQ(manager.ActiveNotifications().size(), 2u);
}
