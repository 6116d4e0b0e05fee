// The item tooltip's contents and placement per list, and the split and join panel on a
// small world: capacity marks and the question, a dead member's share, a split onto an
// empty cell, car seats, camp jobs, the whole-group join and a turn closing the panel.
#include "HudFixture.h"

#include "interface/ItemSlotScript.h"
#include "interface/ItemTooltip.h"
#include "platform/UiNode.h"

namespace {

// Adds to the HUD fixture the helpers these tests share: localized texts for the expected strings,
// groups with a known carrying capacity, and the member ids by which a move between groups is
// followed.
class ItemPanels : public ::testing::Test, public HudFixture {
protected:
    std::string T(const char* key) const { return texts.GetLocalizedValue(key); }
    LocalizedLookup Lookup() const
    {
        // The lookup captures the fixture, so it must not be kept beyond the running test.
        return [this](std::string_view key) { return texts.GetLocalizedValue(key); };
    }
    // A group of survivors with these strengths (carry = strength + 3) and `items` wood.
    CharacterObject& Group(HexPoint p, std::vector<int> strengths, int items, int firstId = 1)
    {
        // Ids run on from firstId. Tests with a second group pass another start, such as 10 or 30,
        // so that members stay distinguishable after a move.
        std::vector<int> ids;
        for (std::size_t i = 0; i < strengths.size(); ++i) ids.push_back(firstId + static_cast<int>(i));
        CharacterObject& group = Survivors(p, ids);
        for (std::size_t i = 0; i < strengths.size(); ++i) group.listOfCharacters[i].BaseStrength = strengths[i];
        // The wood alternates between ids 11 and 12, starting with 11.
        for (int i = 0; i < items; ++i) group.inventory.emplace_back(i % 2 ? 12 : 11);
        return group;
    }
    static std::vector<int> Ids(const CharacterObject& group)
    {
        // Keeps the list order, so comparisons also check where a joining member was placed.
        std::vector<int> ids;
        for (const CharacterStats& m : group.listOfCharacters) ids.push_back(m.characterID);
        return ids;
    }
};

}  // namespace

TEST_F(ItemPanels, TooltipPlacesAndFillsByListAndKind)
{
    Item pistol(200);
    // Condition is shown as a share of 200, so 150 reads as 75%.
    pistol.condition = 150;
    pistol.firearmMods = {1, 0, 1, 0};
    Item helmet(500);
    helmet.strenghBonus = 2;
    // A bonus of zero must leave no line in the details; the expected text goes straight from
    // strength to intelligence.
    helmet.enduranceBonus = 0;
    helmet.intelligenceBonus = 1;
    const std::string pistolName = T(pistol.name.c_str());
    struct Case {
        const char* what;
        // A null item in the table stands for the junk item, which the loop puts in its place.
        const Item* item;
        ItemListKind list;
        bool sheet;
        Vec2 offset;
        bool hintShown;
        std::string hint, title, details;
        bool damageShown, scrapHint;
    };
    // The first two rows differ in the sheet alone. With the sheet closed the hint is hidden, but
    // its text is still composed, so the hint string is the same in both.
    const Case cases[] = {
        {"pistol in the bag", &pistol, ItemListKind::inventory, true, {-400, -240}, true, T("toEquip"),
         pistolName + " [75%]\n" + T("firearmDmg"),
         "[" + T("stabilizerMod") + "]\n" + T("stabilizerModDesc") + "\n[" + T("supressorMod") + "]\n" + T("supressorModDesc"),
         true, false},
        {"pistol, sheet closed", &pistol, ItemListKind::inventory, false, {-400, -240}, false, T("toEquip"),
         pistolName + " [75%]\n" + T("firearmDmg"),
         "[" + T("stabilizerMod") + "]\n" + T("stabilizerModDesc") + "\n[" + T("supressorMod") + "]\n" + T("supressorModDesc"),
         true, false},
        {"helmet with two bonuses, worn", &helmet, ItemListKind::equipment, true, {400, 250}, true, T("toUnequip"),
         T(helmet.name.c_str()) + " [100%]\n" + T("headwear"),
         T("smallSTR") + "  +<color=#FFFF00>2</color>\n" + T("smallINT") + "  +<color=#FFFF00>1</color>\n" + T(helmet.desc.c_str()),
         false, false},
        {"junk in the storage", nullptr, ItemListKind::campStorage, false, {0, 320}, true, T("toTransfer"),
         T("clock") + "\n" + T("junk"), "", false, true},
    };
    const Item junk(800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ItemTooltipContent t = ComposeItemTooltip(c.item ? c.item : &junk, c.list, c.sheet, false, Lookup());
        EXPECT_TRUE(t.found);
        EXPECT_EQ(t.offset, c.offset);
        EXPECT_EQ(t.hintShown, c.hintShown);
        EXPECT_EQ(t.hint, c.hint);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.detailsShown, !c.details.empty());
        EXPECT_EQ(t.details, c.details);
        EXPECT_EQ(t.damageShown, c.damageShown);
        EXPECT_EQ(t.scrapHintShown, c.scrapHint);
        // The expected strings come from the same texts as the result, so a missing key would give
        // the placeholder on both sides and compare equal. Searching for the placeholder catches
        // that.
        EXPECT_EQ(t.title.find("Localized text not found"), std::string::npos);
        EXPECT_EQ(t.details.find("Localized text not found"), std::string::npos);
    }
    const ItemTooltipContent damage = ComposeItemTooltip(&pistol, ItemListKind::inventory, true, false, Lookup());
    EXPECT_EQ(damage.damage, "<color=#FF0000>  " + std::to_string(pistol.MinAttackBonus()) + "-" +
                                 std::to_string(pistol.MaxAttackBonus()) + "</color>");
    // Wood: no hint even with the sheet open, and lowered by 30 only.
    const Item wood(11);
    // An offset of -180 after lowering by 30 puts the starting height of this list at -150; the
    // pistol with two mods above sits at -240, lowered by 90.
    const ItemTooltipContent w = ComposeItemTooltip(&wood, ItemListKind::inventory, true, false, Lookup());
    EXPECT_EQ(w.offset, (Vec2{-400, -180}));
    EXPECT_FALSE(w.hintShown);
    // Remove mode says so on an equippable item; an empty slot shows no body.
    EXPECT_EQ(ComposeItemTooltip(&pistol, ItemListKind::inventory, true, true, Lookup()).hint, T("toRemove"));
    const ItemTooltipContent empty = ComposeItemTooltip(nullptr, ItemListKind::equipment, true, false, Lookup());
    EXPECT_FALSE(empty.found);
    // With no body the tooltip keeps the list's full height of 300, where the helmet's was lowered
    // to 250.
    EXPECT_EQ(empty.offset, (Vec2{400, 300}));
    Item worn(300);
    // 149 of 200 is 74.5%. Rounding halves to even would give 74, so this value tells the two
    // rules apart.
    worn.condition = 149;
    EXPECT_NE(ComposeItemTooltip(&worn, ItemListKind::inventory, false, false, Lookup()).title.find("[75%]"), std::string::npos)
        << "halves round away from zero";
}

TEST_F(ItemPanels, HoveringASlotShowsTheTooltipOnTheWidgets)
{
    CharacterObject& group = Group({0, 0}, {7}, 2);
    group.inventory.emplace_back(200);
    Show(group);
    manager.OpenGroupInventory();
    // The two pieces of wood fill slots 0 and 1, which puts the handgun in slot 2.
    manager.InventorySlotAt(2).Get<ItemSlotScript>()->RefreshOnEnterItem();
    ItemTooltipState s = manager.GetItemTooltipState();
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(s.bodyShown);
    // A handgun without mods is lowered by 70 from -150, less than the modded pistol.
    EXPECT_EQ(s.offset, (Vec2{-400, -220}));
    EXPECT_TRUE(s.damageShown);
    EXPECT_NE(s.title.find(T("handgun")), std::string::npos);
    // Closing the inventory has to take the tooltip with it, since the slot under the pointer goes
    // away without a leave event here.
    manager.CloseGroupInventory();
    EXPECT_FALSE(manager.GetItemTooltipState().shown);
}

TEST_F(ItemPanels, SplitJoinMarksBeyondCapacityAndTheQuestionCutsOnYes)
{
    // Carry 7 + 5 = 12 with 14 items: positions 12 and 13 are marked.
    CharacterObject& group = Group({0, 0}, {4, 2}, 14);
    Show(group);
    manager.OpenSplitJoinGroupPanel({1, 0});
    SplitJoinState s = manager.GetSplitJoinState();
    EXPECT_TRUE(s.shown);
    // The text shows items over capacity: 14 carried, and (4 + 3) + (2 + 3) = 12 allowed.
    EXPECT_EQ(s.selected.inventoryText, "14/12");
    ASSERT_EQ(s.selected.items.size(), 14u);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(s.selected.items[static_cast<std::size_t>(i)].overCapacityMarkShown, i >= 12) << i;
    EXPECT_EQ(s.selected.portraits.size(), 2u);
    EXPECT_TRUE(s.destiny.portraits.empty());

    // Being over capacity turns accept into a question. Answering no returns to the open panel, so
    // accept has to be pressed again before yes can apply the cut.
    manager.PressAcceptSplitJoinPanel();
    EXPECT_TRUE(manager.GetSplitJoinState().questionShown);
    EXPECT_EQ(group.inventory.size(), 14u) << "nothing changes before the answer";
    manager.PressNoSplitJoinQuestionConfirmation();
    EXPECT_TRUE(manager.GetSplitJoinState().shown);
    manager.PressAcceptSplitJoinPanel();
    manager.PressYesSplitJoinQuestionConfirmation();
    EXPECT_FALSE(manager.GetSplitJoinState().shown);
    // The two items beyond the capacity are gone, and accepting has also used up the group's
    // action points.
    EXPECT_EQ(group.inventory.size(), 12u);
    EXPECT_EQ(group.actionPoints, 0);
}

TEST_F(ItemPanels, ADeadMembersShareIsCutOnAccept)
{
    CharacterObject& group = Group({0, 0}, {4, 2}, 12);
    // The member is already dead when the panel opens, yet the panel still counts the share: 12
    // items against 7 + 5 = 12, so nothing is marked and no question is due.
    group.listOfCharacters[1].currentHealth = 0;   // carried 5
    Show(group);
    manager.OpenSplitJoinGroupPanel({1, 0});
    EXPECT_FALSE(manager.hasItemsToRemove) << "the panel marks from the full capacity";
    manager.PressAcceptSplitJoinPanel();
    // On accept the dead member's 5 is taken off the 12, which leaves 7 items without a question
    // being asked.
    EXPECT_EQ(group.inventory.size(), 7u);
}

TEST_F(ItemPanels, AGroupStillWalkingOrFightingIsNeitherSplitNorJoined)
{
    // A member fell in a fight that still plays (its group cannot act yet): splitting it
    // off now would carry the dead member into a new group that no one ever checks.
    CharacterObject& group = Group({0, 0}, {4, 2}, 2);
    group.listOfCharacters[1].currentHealth = 0;
    Show(group);
    // canAction is checked when the panel opens and again on accept; the two halves below cover
    // one check each.
    group.canAction = false;
    manager.OpenSplitJoinGroupPanel({1, 0});
    EXPECT_FALSE(manager.GetSplitJoinState().shown);

    // Opened before the group set off, the panel moves nothing once it is under way.
    group.canAction = true;
    manager.OpenSplitJoinGroupPanel({1, 0});
    ASSERT_TRUE(manager.GetSplitJoinState().shown);
    // Picks member 2, so there is a pending move that accept must drop.
    manager.OnPressCharacterFromSelectedOnSplitJoin(1);
    group.canAction = false;
    manager.PressAcceptSplitJoinPanel();
    EXPECT_FALSE(manager.GetSplitJoinState().shown);
    EXPECT_EQ(Ids(group), (std::vector<int>{1, 2}));
    EXPECT_EQ(generator.ReturnCharacterGroupIn({1, 0}), nullptr);

    // Once it can act again, the split goes ahead.
    group.canAction = true;
    manager.OpenSplitJoinGroupPanel({1, 0});
    // Reopening starts from the group as it is, without the dropped move. Index 0 is member 1, so
    // the living member leaves and the fallen one stays behind.
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    manager.PressAcceptSplitJoinPanel();
    EXPECT_EQ(Ids(group), (std::vector<int>{2}));
    ASSERT_NE(generator.ReturnCharacterGroupIn({1, 0}), nullptr);
}

TEST_F(ItemPanels, SplittingOntoAnEmptyCellMakesANewGroupThereWithItsItems)
{
    CharacterObject& group = Group({0, 0}, {4, 2, 1}, 6);
    // The last piece of wood becomes a pistol, so the item that moves can be recognised by its id
    // in the new group.
    group.inventory[5] = Item(200);
    Show(group);
    manager.OpenSplitJoinGroupPanel({1, 0});
    manager.OnPressCharacterFromSelectedOnSplitJoin(1);   // member 2 leaves
    manager.MoveAuxItemToDestiny(5);                      // with the pistol
    manager.RefreshSplitJoinCharactersPortraits();
    // One item against member 2's own capacity of 2 + 3 = 5.
    EXPECT_EQ(manager.GetSplitJoinState().destiny.inventoryText, "1/5");
    manager.PressAcceptSplitJoinPanel();
    EXPECT_EQ(Ids(group), (std::vector<int>{1, 3}));
    EXPECT_EQ(group.inventory.size(), 5u);
    CharacterObject* made = generator.ReturnCharacterGroupIn({1, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &group);
    EXPECT_EQ(Ids(*made), (std::vector<int>{2}));
    ASSERT_EQ(made->inventory.size(), 1u);
    EXPECT_EQ(made->inventory[0].itemID, 200);
    // The new group starts without action points, so splitting gives no extra moves this turn.
    EXPECT_EQ(made->actionPoints, 0);
    // The cell must be flagged as well, because the split places a group there without walking.
    EXPECT_TRUE(generator.CellAt({1, 0})->IsOcupied);

    // Everyone moving out retires the selected group and clears the selection.
    Show(group);
    manager.OpenSplitJoinGroupPanel({0, 1});
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    // Index 0 twice: once member 1 has moved over, member 3 slides into its place.
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    manager.PressAcceptSplitJoinPanel();
    EXPECT_TRUE(manager.GetSplitJoinState().questionShown) << "the bag left behind is beyond a capacity of 0";
    manager.PressYesSplitJoinQuestionConfirmation();
    // Nobody is left in the selected group, so the selection must not go on pointing at it.
    EXPECT_EQ(generator.selectedCharacterGroup, nullptr);
    CharacterObject* walkers = generator.ReturnCharacterGroupIn({0, 1});
    ASSERT_NE(walkers, nullptr);
    EXPECT_EQ(Ids(*walkers), (std::vector<int>{1, 3}));
}

TEST_F(ItemPanels, ASheetLeftOpenOverASplitNeverShowsAMemberPastTheGroup)
{
    CharacterObject& group = Group({0, 0}, {4, 2, 1}, 6);
    Show(group);
    // Index 2 is valid for three members and runs past the end as soon as one leaves.
    manager.currentSelectedCharacterIndex = 2;   // the sheet shows the third member
    manager.CharacterStatsPanel.shown = true;
    manager.OpenSplitJoinGroupPanel({1, 0});
    manager.OnPressCharacterFromSelectedOnSplitJoin(1);   // one member leaves: two stay
    manager.PressAcceptSplitJoinPanel();
    ASSERT_EQ(group.listOfCharacters.size(), 2u);
    // Either outcome is accepted: the sheet closes, or it stays open on an index below 2.
    EXPECT_FALSE(manager.CharacterStatsPanel.shown && manager.currentSelectedCharacterIndex >= 2)
        << "the sheet names member " << manager.currentSelectedCharacterIndex << " of 2";
}

TEST_F(ItemPanels, ExchangesKeepRoundsAndCampJobsAndClosingChangesNothing)
{
    Site({1, 0}, LocationKind::playerEncampment);
    CharacterObject& group = Group({0, 0}, {4}, 0);
    group.inventory.emplace_back(100, 37);
    CharacterObject& other = Group({1, 0}, {4, 4}, 1, 10);
    // Job and action points get non-default values here so that the checks at the end would notice
    // either being reset.
    other.listOfCharacters[0].currentJob = CharacterStats::Job::building;
    other.actionPoints = 2;
    Show(group);

    manager.OpenSplitJoinGroupPanel({1, 0});
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    manager.MoveAuxItemToDestiny(0);
    // The moves so far were made on the panel's working lists. Closing drops them, so member 1 and
    // the stack of 37 rounds are still where they were.
    manager.CloseSplitJoinGroupPanel();
    EXPECT_EQ(Ids(group), (std::vector<int>{1}));
    EXPECT_EQ(group.inventory[0].quantity, 37);

    manager.OpenSplitJoinGroupPanel({1, 0});
    manager.OnPressCharacterFromDestinyOnSplitJoin(1);   // member 11 comes over
    manager.MoveAuxItemToDestiny(0);                      // the rounds go across
    manager.PressAcceptSplitJoinPanel();
    EXPECT_EQ(Ids(group), (std::vector<int>{1, 11}));
    EXPECT_EQ(Ids(other), (std::vector<int>{10}));
    // The wood was there first and the rounds are added after it, hence index 1 below. The stack
    // crosses as one item with its quantity intact.
    ASSERT_EQ(other.inventory.size(), 2u);
    EXPECT_EQ(other.inventory[1].quantity, 37);
    EXPECT_EQ(other.listOfCharacters[0].currentJob, CharacterStats::Job::building) << "in the camp jobs stay";
    // The exchange happens in a camp, and here the points stay at 2; the join outside a camp in
    // the next test brings them to 0.
    EXPECT_EQ(other.actionPoints, 2);
}

TEST_F(ItemPanels, CarSeatsRefuseAMemberAndTheWholeGroupJoinMovesEveryone)
{
    CharacterObject& group = Group({0, 0}, {4, 4}, 2);
    CharacterObject& other = Group({1, 0}, {4, 4, 4, 4}, 1, 10);
    CarObject& tank = Car({1, 0}, 300, 50);
    tank.carID = 8;   // 4 seats
    other.isInsideCar = true;
    // The car just added is the last in the usable list, so its index is the size minus one.
    other.currentIndexOfCarDriving = static_cast<int>(generator.listOfUsableCars.size()) - 1;
    Show(group);
    manager.OpenSplitJoinGroupPanel({1, 0});
    EXPECT_EQ(manager.GetSplitJoinState().destiny.carOccupantsText, "4/4");
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    // With four members in four seats the move is refused: the sound plays once and the working
    // list stays at 4.
    EXPECT_EQ(Played(InterfaceSound::soundInventoryFull), 1);
    EXPECT_EQ(manager.aux_destinyListOfChars.size(), 4u);
    manager.CloseSplitJoinGroupPanel();

    // The action panel's join: everyone and everything into the other group.
    other.isInsideCar = false;
    other.currentIndexOfCarDriving = -1;
    other.listOfCharacters[0].currentJob = CharacterStats::Job::exploring;
    // The join reads its target from aux_pointClicked, so this must be set before confirming.
    manager.aux_pointClicked = {1, 0};
    manager.ConfirmAction_Movejoin();
    EXPECT_FALSE(group.isCharacterGroupActive);
    EXPECT_EQ(generator.selectedCharacterGroup, nullptr);
    // Newcomers are appended in their own order behind the members already there.
    EXPECT_EQ(Ids(other), (std::vector<int>{10, 11, 12, 13, 1, 2}));
    // One item of its own plus the two brought along.
    EXPECT_EQ(other.inventory.size(), 3u);
    EXPECT_EQ(other.actionPoints, 0);

    // With no player group on the cell the join only closes the panel.
    CharacterObject& alone = Group({0, 1}, {4}, 1, 30);
    Show(alone);
    manager.aux_pointClicked = {1, 1};
    manager.ConfirmAction_Movejoin();
    EXPECT_TRUE(alone.isCharacterGroupActive);
    EXPECT_EQ(Ids(alone), (std::vector<int>{30}));
}

TEST_F(ItemPanels, ATurnClosesTheOpenPanelAndAStaleAcceptMovesNothing)
{
    CharacterObject& group = Group({0, 0}, {4, 4}, 2);
    Show(group);
    manager.OpenSplitJoinGroupPanel({1, 0});
    // A move is left pending so that the turn has something it could wrongly apply.
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    generator.ClickOn_NextTurn();
    Step(2);
    EXPECT_FALSE(manager.GetSplitJoinState().shown);
    Seconds(3);
    // Checked again after the turn has had time to play out, so a late change would be seen too.
    EXPECT_EQ(Ids(group), (std::vector<int>{1, 2}));

    // A member lost while the panel is open: accept leaves the groups alone.
    manager.OpenSplitJoinGroupPanel({1, 0});
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    // The member is removed behind the panel's back, while its working lists still hold both.
    // Applying them would bring member 2 back into a group.
    group.listOfCharacters.pop_back();
    manager.PressAcceptSplitJoinPanel();
    EXPECT_EQ(Ids(group), (std::vector<int>{1}));
    // Member 1 was the one picked to leave, so a new group here would mean the stale lists were
    // used after all.
    EXPECT_EQ(generator.ReturnCharacterGroupIn({1, 0}), nullptr);
}

TEST_F(ItemPanels, ASplitOntoAHexTakenSinceThePanelOpenedMovesNothing)
{
    // The group walks onto the chosen hex while the panel is open.
    CharacterObject& group = Group({0, 0}, {4, 4}, 2);
    Show(group);
    manager.OpenSplitJoinGroupPanel({1, 0});
    manager.OnPressCharacterFromSelectedOnSplitJoin(0);
    // Moves the group by hand: the old cell is freed, the position changed and the new cell taken,
    // as all three must agree for the hex to count as occupied.
    generator.CellAt({0, 0})->IsOcupied = false;
    group.myPoint = {1, 0};
    generator.CellAt({1, 0})->IsOcupied = true;
    manager.PressAcceptSplitJoinPanel();
    EXPECT_FALSE(manager.GetSplitJoinState().shown);
    EXPECT_EQ(Ids(group), (std::vector<int>{1, 2}));
    EXPECT_EQ(group.inventory.size(), 2u);
    int groupsThere = 0;
    // Inactive groups are not counted, since a retired group is marked inactive. A total of 2
    // would mean the split had put a second group on the same hex.
    for (const auto& g : generator.listOfCharacterGroups) groupsThere += g->isCharacterGroupActive && g->myPoint == HexPoint{1, 0};
    EXPECT_EQ(groupsThere, 1);
}
