// The key rules with injected key frames, the action modes and the action buttons:
// group and survivor cycling at the edges, name editing, Escape's order, the throw and
// place buttons with their item choice and trap timer, search, auto-explore and chop.

#include "HudFixture.h"

namespace {

// Fixture for the key tests. One call of Keys stands for one frame, and the keys in its list go
// down together in that frame. Tests put groups on the map, feed frames, and then compare the
// manager's flags, the HUD state, the console and the sounds. Panels close with an animation, so a
// test lets time pass with Seconds before it expects one to be gone.
class Keyboard : public ::testing::Test, public HudFixture {
protected:
    CharacterObject& First()
    {
        CharacterObject& group = Survivors({0, 0}, {1, 2, 3, 4});
        Show(group);
        return group;
    }
    std::vector<bool> SelectionFrames() const
    {
        std::vector<bool> frames;
        // Hidden cards are skipped, so the result has one entry per visible member and a group of
        // four compares against four values.
        for (const CharacterCardState& c : Hud().cards)
            if (c.shown) frames.push_back(c.selectionShown);
        return frames;
    }
};

}  // namespace

// Both pairs are toggles that need their two keys in the same frame: pressed one frame after the
// other they do nothing. The order inside a frame does not matter, so the second press of each
// pair lists the keys the other way round.
TEST_F(Keyboard, PairsCountOnlyWhenBothKeysGoDownInOneFrame)
{
    ASSERT_TRUE(manager.canvas->IsActiveSelf());
    Keys({Key::f9});
    Keys({Key::f10});
    EXPECT_TRUE(manager.canvas->IsActiveSelf());
    Keys({Key::f9, Key::f10});
    EXPECT_FALSE(manager.canvas->IsActiveSelf());
    Keys({Key::f10, Key::f9});
    EXPECT_TRUE(manager.canvas->IsActiveSelf());

    Keys({Key::p});
    Keys({Key::o});
    EXPECT_FALSE(manager.CheatPanel.shown);
    Keys({Key::p, Key::o});
    EXPECT_TRUE(manager.CheatPanel.shown);
    Keys({Key::o, Key::p});
    EXPECT_FALSE(manager.CheatPanel.shown);
}

TEST_F(Keyboard, WhileANameIsEditedOnlyEscapeAndTheInterfaceToggleWork)
{
    CharacterObject& group = First();
    // A second group gives X somewhere to go, and the forest below gives Q something to chop.
    // Without them those keys would change nothing even if they were let through.
    Survivors({2, 0}, {9});
    generator.CellAt({0, 0})->SetForest();
    // The forest was set after the group was shown, so the HUD is refreshed to take the new ground
    // into account.
    manager.ShowAndRefreshCharacterGroupInfo(group);
    manager.isNameEditing = true;
    for (Key k : {Key::x, Key::tab, Key::z, Key::r, Key::c, Key::v, Key::t, Key::e, Key::q, Key::space}) {
        SCOPED_TRACE(static_cast<int>(k));
        Keys({k});
    }
    EXPECT_EQ(generator.selectedCharacterGroup, &group);
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf());
    // Despite its name, this call returns true while a mode is on and false when none is. Here it
    // shows that neither Z nor T started one.
    EXPECT_FALSE(manager.IsNotSetToExtraAction());
    EXPECT_EQ(manager.currentSelectedCharacterIndex, -1);
    EXPECT_EQ(Played(InterfaceSound::chopWoodSound), 0);
    EXPECT_TRUE(manager.ButtonNextTurn.shown);
    EXPECT_EQ(generator.turnCounter, 1);

    Keys({Key::f9, Key::f10});
    EXPECT_FALSE(manager.canvas->IsActiveSelf());
    Keys({Key::escape});
    EXPECT_TRUE(manager.PauseAndSettingsPanel.shown);
}

// Escape first closes whatever is open and pauses only when it found nothing to close. One press
// closes everything at once, not just the topmost panel, and an action mode counts in the same way
// as a panel.
TEST_F(Keyboard, EscapeClosesWhatIsOpenBeforeItPauses)
{
    First();
    manager.OpenGroupInventory();
    Keys({Key::escape});
    Seconds(0.3);   // the panel shrinks away
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf());
    EXPECT_FALSE(manager.PauseAndSettingsPanel.shown) << "closing something is all one Escape does";
    Keys({Key::escape});
    EXPECT_TRUE(manager.PauseAndSettingsPanel.shown);
    Keys({Key::escape});
    // A closing panel stops counting as open immediately, but its shown flag stays set until the
    // shrinking ends. That is why the two checks stand on either side of the wait.
    EXPECT_FALSE(manager.IsPanelOpen(manager.PauseAndSettingsPanel));
    Seconds(0.3);   // the panel shrinks away
    EXPECT_FALSE(manager.PauseAndSettingsPanel.shown);

    // A mode counts as something to close; tooltips are hidden on the way.
    manager.isThrowableItem = true;
    manager.TooltipItems->SetActive(true);
    Keys({Key::escape});
    EXPECT_FALSE(manager.IsNotSetToExtraAction());
    EXPECT_FALSE(manager.TooltipItems->IsActiveSelf());
    EXPECT_FALSE(manager.PauseAndSettingsPanel.shown);

    // Several open things close in the one press.
    manager.OpenGroupInventory();
    manager.PressBuildAction();
    manager.CharacterStatsPanel.shown = true;
    Keys({Key::escape});
    Seconds(0.3);
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf() || manager.BuildPanel.shown || manager.CharacterStatsPanel.shown);
    EXPECT_FALSE(manager.PauseAndSettingsPanel.shown);

    // An open video settings panel keeps the pause panel shut.
    manager.SettingsVideoPanel.shown = true;
    Keys({Key::escape});
    EXPECT_FALSE(manager.PauseAndSettingsPanel.shown);
}

// One press of Space does one thing: lifting the overlay uses it up. A lost game blocks the turn
// end, and the hidden next-turn button is the sign that a turn is running.
TEST_F(Keyboard, SpaceFirstLiftsTheBlackOverlayThenEndsTheTurn)
{
    First();
    manager.BlackFader.shown = true;
    Keys({Key::space});
    EXPECT_FALSE(manager.BlackFader.shown);
    EXPECT_TRUE(manager.ButtonNextTurn.shown) << "the same press does not end the turn";
    manager.isLose = true;
    Keys({Key::space});
    EXPECT_TRUE(manager.ButtonNextTurn.shown);
    manager.isLose = false;
    Keys({Key::space});
    EXPECT_FALSE(manager.ButtonNextTurn.shown) << "the turn runs";
}

TEST_F(Keyboard, XVisitsThePlayerGroupsInListOrderAndWraps)
{
    CharacterObject& a = Survivors({0, 0}, {1});
    Mutant(0, {3, 0});   // not a player group: skipped
    CharacterObject& b = Survivors({1, 0}, {2});
    CharacterObject& c = Survivors({2, 0}, {3});
    // Five presses for three groups: the fourth has to wrap to the first one, and the mutant
    // standing between a and b in the list must never come up.
    const CharacterObject* expected[] = {&a, &b, &c, &a, &b};
    for (const CharacterObject* group : expected) {
        Keys({Key::x});
        EXPECT_EQ(generator.selectedCharacterGroup, group);
        EXPECT_EQ(cameraTarget.position, group->figure.position);
    }
    EXPECT_TRUE(Hud().viewShown);
    // A selection made elsewhere does not move the key's place; a deselection restarts it.
    generator.selectedCharacterGroup = &a;
    // After five presses the key's own place is at b. Choosing a by hand leaves that place alone,
    // so the next press gives c and not b. The key therefore keeps its position apart from the
    // selected group, and only deselecting resets it.
    Keys({Key::x});
    EXPECT_EQ(generator.selectedCharacterGroup, &c);
    generator.DeselectAnyCharacterGroup();
    Keys({Key::x});
    EXPECT_EQ(generator.selectedCharacterGroup, &a);
}

TEST_F(Keyboard, XEndsEveryModeAndDoesNothingWithoutPlayerGroups)
{
    // There is no group in the world yet, so the press has to cope with an empty list and leave
    // the selection null.
    Keys({Key::x});
    EXPECT_EQ(generator.selectedCharacterGroup, nullptr);
    First();
    manager.isPlaceItems = true;
    manager.isSplitJoinEnable = true;
    Keys({Key::x});
    EXPECT_FALSE(manager.IsNotSetToExtraAction());
}

TEST_F(Keyboard, CAndVCycleTheSurvivorsAndWrapAtTheEdges)
{
    CharacterObject& group = First();
    Keys({Key::v});   // nobody chosen: V takes the last
    EXPECT_EQ(manager.currentSelectedCharacterIndex, 3);
    EXPECT_EQ(group.currentIndexOfCharDisplaying, 3);
    EXPECT_TRUE(manager.hasSelectedACharacter);
    EXPECT_EQ(SelectionFrames(), (std::vector<bool>{false, false, false, true}));
    Keys({Key::c});   // C on the last member: the first
    EXPECT_EQ(manager.currentSelectedCharacterIndex, 0);
    EXPECT_EQ(SelectionFrames(), (std::vector<bool>{true, false, false, false}));
    Keys({Key::v});   // V on the first member: the fourth
    EXPECT_EQ(manager.currentSelectedCharacterIndex, 3);
    Keys({Key::c});
    Keys({Key::c});
    EXPECT_EQ(manager.currentSelectedCharacterIndex, 1);

    // With the camp manager open the index moves but no frame is drawn.
    manager.EncampmentManagerPanel.shown = true;
    Keys({Key::c});
    // The index goes from 1 to 2 while the frame stays on member 1. With this panel open, the
    // cards do not tell which survivor is chosen.
    EXPECT_EQ(manager.currentSelectedCharacterIndex, 2);
    EXPECT_EQ(SelectionFrames(), (std::vector<bool>{false, true, false, false}));
    manager.EncampmentManagerPanel.shown = false;

    // Another group: the choice starts over.
    CharacterObject& other = Survivors({2, 0}, {7, 8});
    Show(other);
    Keys({Key::c});
    EXPECT_EQ(manager.currentSelectedCharacterIndex, 0);
    EXPECT_EQ(other.currentIndexOfCharDisplaying, 0);
}

TEST_F(Keyboard, TabAndZToggleTheirPanelsForAPlayerGroup)
{
    Keys({Key::tab});
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf()) << "no group selected";
    CharacterObject& group = First();
    Keys({Key::tab});
    EXPECT_TRUE(manager.GroupInventoryPanel->IsActiveSelf());
    Keys({Key::tab});
    Seconds(0.3);   // the panel shrinks away
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf());
    // Tab again while it shrinks opens it again, instead of closing it twice.
    Keys({Key::tab});
    Keys({Key::tab});
    // Three presses with no time between them: open, start closing, open again. The wait that
    // follows would let a leftover shrink animation finish, so the panel being open afterwards
    // shows that reopening cancelled it.
    Keys({Key::tab});
    Seconds(0.3);
    EXPECT_TRUE(manager.IsPanelOpen(*manager.GroupInventoryPanel));
    Keys({Key::tab});
    Seconds(0.3);
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf());

    manager.OpenGroupInventory();
    Keys({Key::z});
    EXPECT_TRUE(manager.isSplitJoinEnable);
    EXPECT_TRUE(Hud().splitJoinHighlight);
    EXPECT_FALSE(manager.IsPanelOpen(*manager.GroupInventoryPanel)) << "split/join puts the inventory away";
    Seconds(0.3);
    EXPECT_FALSE(manager.GroupInventoryPanel->IsActiveSelf());
    Keys({Key::z});
    EXPECT_FALSE(manager.isSplitJoinEnable);
    EXPECT_FALSE(Hud().splitJoinHighlight);

    // Starting the split/join mode needs an action point. With none left, Z prints the message and
    // leaves the mode off.
    group.actionPoints = 0;
    Keys({Key::z});
    EXPECT_FALSE(manager.isSplitJoinEnable);
    EXPECT_EQ(ConsoleCount("notEnoughAP"), 1);

    // With the split/join panel up, Z closes it.
    manager.SplitJoinGroupPanel->SetActive(true);
    // The group still has no action points, but the message count stays at 1. Closing the panel is
    // therefore decided before the points are checked.
    Keys({Key::z});
    EXPECT_FALSE(manager.SplitJoinGroupPanel->IsActiveSelf());
    EXPECT_EQ(ConsoleCount("notEnoughAP"), 1);
}

TEST_F(Keyboard, QInTheCampOpensAndClosesTheCampManager)
{
    Site({0, 0}, LocationKind::playerEncampment);
    First();
    // Q acts in place of the button on offer, so the test stops here if the HUD does not show the
    // camp button. The site has to exist before the group is shown for that.
    ASSERT_TRUE(Hud().manageCampShown);
    Keys({Key::q});
    EXPECT_TRUE(manager.EncampmentManagerPanel.shown);
    Keys({Key::q});
    EXPECT_FALSE(manager.IsPanelOpen(manager.EncampmentManagerPanel)) << "closed at once, though still shrinking";
    // A third press while it shrinks opens it again instead of closing it twice.
    Keys({Key::q});
    Seconds(0.3);
    EXPECT_TRUE(manager.EncampmentManagerPanel.shown);
    EXPECT_TRUE(manager.IsPanelOpen(manager.EncampmentManagerPanel));
    Keys({Key::q});
    Seconds(0.3);
    EXPECT_FALSE(manager.EncampmentManagerPanel.shown);
}

// Q depends on the ground under the group: a search in a city, chopping in a forest. The search
// leaves both action points, while chopping takes one of the two. A second press during either job
// only prints that it is already under way.
TEST_F(Keyboard, QSearchesALocationAndChopsAForest)
{
    Site({1, 0}, LocationKind::city);
    CharacterObject& searcher = Survivors({1, 0}, {1});
    Show(searcher);
    Keys({Key::q});
    EXPECT_EQ(ConsoleCount("survivorsSearchingLoot"), 1);
    EXPECT_TRUE(searcher.isSearchingLoot);
    EXPECT_EQ(searcher.actionPoints, 2) << "a search is free";
    Keys({Key::q});
    EXPECT_EQ(ConsoleCount("alreadySearchingloot"), 1);

    generator.CellAt({0, 0})->SetForest();
    CharacterObject& lumberjacks = Survivors({0, 0}, {2});
    Show(lumberjacks);
    ASSERT_TRUE(Hud().collectWoodShown);
    Keys({Key::q});
    EXPECT_EQ(Played(InterfaceSound::chopWoodSound), 1);
    EXPECT_TRUE(lumberjacks.isChoppingWood);
    EXPECT_EQ(lumberjacks.actionPoints, 1) << "chopping costs an action point";
    Keys({Key::q});
    EXPECT_EQ(ConsoleCount("alreadyWoodCollecting"), 1);
    // The flag is cleared by hand so that the next refusal can only come from the missing action
    // point. The chop sound count then stays at 1, because a refused press is silent.
    lumberjacks.isChoppingWood = false;
    lumberjacks.actionPoints = 0;
    Keys({Key::q});
    EXPECT_EQ(ConsoleCount("notEnoughAP"), 1);
    EXPECT_EQ(Played(InterfaceSound::chopWoodSound), 1);
}

TEST_F(Keyboard, QWithAFullInventoryRefusesTheSearch)
{
    Site({1, 0}, LocationKind::city);
    CharacterObject& group = Survivors({1, 0}, {1});
    // Carry is 3 plus strength, so strength 0 and three items make the bag exactly full, and the
    // search is refused before it is announced.
    group.listOfCharacters[0].BaseStrength = 0;   // carries 3
    for (int i = 0; i < 3; ++i) group.inventory.emplace_back(800);
    Show(group);
    Keys({Key::q});
    EXPECT_EQ(ConsoleCount("inventoryIsFull"), 1);
    EXPECT_EQ(ConsoleCount("survivorsSearchingLoot"), 0);
}

TEST_F(Keyboard, AutoExploreAnswersOnlyTheHeldRightButton)
{
    Site({1, 0}, LocationKind::city);
    CharacterObject& group = Survivors({1, 0}, {1});
    Show(group);
    manager.PressSearchForLootAlternative();
    EXPECT_FALSE(group.isAutoSearchLoot);
    manager.rightMouseHeld = true;
    manager.PressSearchForLootAlternative();
    EXPECT_TRUE(group.isAutoSearchLoot);
    EXPECT_EQ(Hud().exploreLabel, "Auto-explore");
    EXPECT_EQ(ConsoleCount("survivorsSearchingLoot"), 1);
    manager.PressSearchForLootAlternative();
    // Switching auto-explore off restores the label but announces nothing, so the search message
    // still counts 1.
    EXPECT_FALSE(group.isAutoSearchLoot);
    EXPECT_EQ(Hud().exploreLabel, "Explore");
    EXPECT_EQ(ConsoleCount("survivorsSearchingLoot"), 1);

    // The label is the shown group's: another group in the city reads "Explore".
    manager.PressSearchForLootAlternative();
    CharacterObject& other = Survivors({1, 0}, {2});
    Show(other);
    EXPECT_EQ(Hud().exploreLabel, "Explore");
    Show(group);
    EXPECT_EQ(Hud().exploreLabel, "Auto-explore");
}

TEST_F(Keyboard, TheThrowButtonsRightPressPicksTheItemAndTheLeftPressTogglesTheMode)
{
    CharacterObject& group = Survivors({0, 0}, {1});
    group.inventory.emplace_back(102);
    group.inventory.emplace_back(103);
    Show(group);
    ASSERT_TRUE(Hud().throwShown);
    EXPECT_EQ(Hud().throwImage, kThrowSprites + 0);
    // The first argument is the right button and the second the left. Right moves on to the next
    // throwable without touching the mode; left switches the mode on and off.
    manager.PressThrowItemsButton(true, false);
    EXPECT_EQ(manager.currentThrowableSelected, 1);
    EXPECT_EQ(Hud().throwImage, kThrowSprites + 1);
    EXPECT_FALSE(manager.isThrowableItem);

    Keys({Key::t});   // a left press
    EXPECT_TRUE(manager.isThrowableItem);
    EXPECT_TRUE(Hud().throwHighlight);
    manager.PressThrowItemsButton(false, true);
    EXPECT_FALSE(manager.isThrowableItem);
    EXPECT_FALSE(Hud().throwHighlight);

    // Only grenades left: the choice falls back to them.
    group.inventory.pop_back();
    // The refresh also fits the choice to the bag: item 103 is gone, so choice 1 falls back to 0.
    // The same fitting undoes the right press below.
    manager.ShowAndRefreshCharacterGroupInfo(group);
    EXPECT_EQ(manager.currentThrowableSelected, 0);
    EXPECT_EQ(Hud().throwImage, kThrowSprites + 0);
    manager.PressThrowItemsButton(true, false);   // right: molotov chosen, fitted back
    EXPECT_EQ(manager.currentThrowableSelected, 0);

    group.actionPoints = 0;
    manager.PressThrowItemsButton(false, true);
    EXPECT_FALSE(manager.isThrowableItem);
    EXPECT_EQ(ConsoleCount("notEnoughAP"), 1);
}

TEST_F(Keyboard, ThrowAndPlaceDoNothingWithoutAPlayerGroupOrTheItem)
{
    // Both buttons are passed as pressed with no group selected, so neither the choice nor the
    // mode may react and no sound may be played.
    manager.PressThrowItemsButton(true, true);
    manager.PressPlaceButton(true, true);
    EXPECT_EQ(manager.currentThrowableSelected, 0);
    EXPECT_EQ(manager.currentPlaceSelected, 0);
    EXPECT_TRUE(sounds.empty());
    CharacterObject& group = Survivors({0, 0}, {1});
    group.inventory.emplace_back(106);   // a jerry can, but a mine is chosen
    Show(group);
    manager.currentPlaceSelected = 0;
    manager.PressPlaceButton(false, true);
    EXPECT_FALSE(manager.isPlaceItems);
    EXPECT_TRUE(sounds.empty()) << "silently";
}

TEST_F(Keyboard, PlacingABoobyTrapShowsItsTimerWhichWraps)
{
    CharacterObject& group = Survivors({0, 0}, {1});
    group.inventory.emplace_back(105);
    group.inventory.emplace_back(104);
    Show(group);
    EXPECT_TRUE(Hud().placeShown);
    EXPECT_EQ(Hud().placeImage, kPlaceSprites + 0);
    manager.ChangePlaceItem();
    EXPECT_EQ(manager.currentPlaceSelected, 1);
    EXPECT_EQ(Hud().placeImage, kPlaceSprites + 1);

    manager.PressPlaceButton(false, true);
    EXPECT_TRUE(manager.isPlaceItems);
    EXPECT_TRUE(Hud().placeHighlight);
    EXPECT_TRUE(Hud().trapTimerShown);
    EXPECT_EQ(Hud().trapTimerText, "1");
    manager.DecreaseBobbyTrapTimer();
    // The timer runs from 1 to 6 and wraps at both ends: one step down from 1 gives 6, one step up
    // gives 1 again, and the next gives 2.
    EXPECT_EQ(manager.selectedBobbyTrapTimer, 6);
    EXPECT_EQ(Hud().trapTimerText, "6");
    manager.IncreaseBobbyTrapTimer();
    EXPECT_EQ(Hud().trapTimerText, "1");
    manager.IncreaseBobbyTrapTimer();
    EXPECT_EQ(manager.selectedBobbyTrapTimer, 2);

    manager.PressPlaceButton(false, true);   // mode on: the press ends it
    EXPECT_FALSE(manager.isPlaceItems);
    EXPECT_FALSE(Hud().placeHighlight);
    EXPECT_FALSE(Hud().trapTimerShown);

    // The right press after a trap goes to the jerry can, which the group lacks: a mine.
    manager.PressPlaceButton(true, false);
    EXPECT_EQ(manager.currentPlaceSelected, 0);
}

TEST_F(Keyboard, AnyModeCountsAndEndingOneEndsAll)
{
    // Pointers to the mode flags, so that each one is tried alone before two more are switched on
    // beside it. A new mode has to be known to both the query and DisableAnyExtraMode, and belongs
    // in this list as well.
    bool GameManager::*flags[] = {&GameManager::isSplitJoinEnable, &GameManager::isPushingCarMode,
                                  &GameManager::isThrowableItem, &GameManager::isPlaceItems,
                                  &GameManager::isDriveByShooting};
    EXPECT_FALSE(manager.IsNotSetToExtraAction());
    for (bool GameManager::*flag : flags) {
        manager.*flag = true;
        EXPECT_TRUE(manager.IsNotSetToExtraAction());
        manager.isSplitJoinEnable = true;
        manager.isDriveByShooting = true;
        manager.DisableAnyExtraMode();
        EXPECT_FALSE(manager.IsNotSetToExtraAction());
    }
}

TEST_F(Keyboard, TheIncubatorButtonFindsTheSpawnerInPlay)
{
    // The retired mutant is made first, so a search that stops at the first matching code would
    // find it and not the spawner. With both inactive, the camera must stay where it was put.
    CharacterObject& retired = Mutant(30, {2, 0});
    CharacterObject& spawner = Mutant(30, {0, 2});
    spawner.isCharacterGroupActive = false;
    retired.isCharacterGroupActive = false;   // a pooled object that still carries the code
    cameraTarget.position = {1, 1};
    manager.PressIncubatorSuperMutant();
    EXPECT_EQ(cameraTarget.position, (Vec2{1, 1}));
    spawner.isCharacterGroupActive = true;
    manager.PressIncubatorSuperMutant();
    EXPECT_EQ(cameraTarget.position, spawner.figure.position);
    // Makes sure that the two mutants stand in different places; otherwise the check above would
    // also pass if the wrong one had been found.
    EXPECT_NE(spawner.figure.position, retired.figure.position);
}
