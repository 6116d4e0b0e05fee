// The story: the transmissions' stage machine, the radio, the objectives, the scientist,
// the part searches, the launch and the win, and a loaded game's story keys. Texts are
// read from the real English tables.

#include "../interface/HudFixture.h"

#include "platform/KeyedSaveFile.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"

#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path TestFolder()
{
    // The process id and the test name keep runs and tests out of each other's folders.
    // current_test_info() is null outside a running test, so this may be called only while a test
    // runs.
    return std::filesystem::temp_directory_path() /
           ("hexodus-story-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

struct StoryFixture : HudFixture {
    StoryFixture()
    {
        manager.BuildStoryPanels(ui.AddCanvas("story").Root());
        sounds.clear();
    }
    GameManager::StoryPanelState Story() const { return manager.GetStoryPanelState(); }
    int Played(InterfaceSound s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }
    std::string L(const char* key) const { return texts.GetLocalizedValue(key); }
    // Sets the five part flags together; the radio test needs them all true for stage 7 to open
    // its transmission.
    void AllParts(bool value)
    {
        manager.hasComputerStabilizer = manager.hasPropellant = manager.hasIgnitionCodes = value;
        manager.hasRocketGuidanceBoard = manager.hasRocketLifeSupport = value;
    }
};

void ExpectLocalized(const std::string& text)
{
    // Comparing a shown text with L(key) would pass even for a key missing from the tables, as
    // both sides would hold the same not-found message. This check catches that.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find("Localized text not found"), std::string::npos) << text;
}

}  // namespace

TEST(StoryStages, EachButtonLeadsWhereTheStageSays)
{
    // choice is the button pressed, 0 or 1 in the valid cases. A null text means the text is not
    // checked, and radioSounds counts just the sounds after the press.
    struct Case { int stage, choice, stageAfter; bool panelOpen; const char* text; int radioSounds; };
    const Case cases[] = {
        {0, 1, 1, true, "transmission2", 1},
        {0, 0, 0, false, nullptr, 0},
        {1, 0, 2, true, "transmission3", 1},
        {1, 1, 1, true, "transmission2", 0},   // no second button at stage 1: nothing changes
        {2, 0, 3, true, "transmission4", 1},   // "not now" still leads on
        {2, 1, 4, true, "transmission5", 1},
        {3, 0, 4, false, nullptr, 0},
        {6, 0, 7, false, nullptr, 0},
        {9, 0, 10, true, "transmission11", 1},
        {10, 0, 11, false, nullptr, 0},
        {12, 0, 13, false, nullptr, 0},
        {13, 0, 13, true, nullptr, 0},         // no transmission at 13: the panel keeps what it had
        {7, 5, 7, true, "transmission8", 0},   // an unknown button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", choice " + std::to_string(c.choice));
        StoryFixture w;
        w.manager.currentStoryStage = c.stage;
        // Opens the transmission of the current stage, so that the press has a panel to act on.
        // The wait lets the opening finish, and clearing the sounds afterwards keeps the opening's
        // own sounds out of the count. For stage 0 with choice 1 that leaves one sound, from
        // moving on to transmission2.
        w.manager.SetEventFromStoryPanel();
        w.Seconds(0.5);
        w.sounds.clear();
        w.manager.PressChoice(c.choice);
        w.Seconds(0.5);
        EXPECT_EQ(w.manager.currentStoryStage, c.stageAfter);
        EXPECT_EQ(w.Story().eventShown, c.panelOpen);
        if (c.text) {
            EXPECT_EQ(w.Story().text, w.L(c.text));
        }
        EXPECT_EQ(w.Played(InterfaceSound::radioSound), c.radioSounds);
    }
}

TEST(StoryStages, ATransmissionShowsItsIconTextAndOnlyTheButtonsWithText)
{
    StoryFixture w;
    // The panel state's icon is an index into this list: stage 0 gives 0, and stage 12 gives 1, so
    // EventIcon then carries 42.
    w.manager.eventIcons = {41, 42};
    w.manager.SetEventFromStoryPanel();
    GameManager::StoryPanelState s = w.Story();
    EXPECT_EQ(s.icon, 0);
    ExpectLocalized(s.text);
    EXPECT_EQ(s.choice0, w.L("notNow"));
    EXPECT_EQ(s.choice1, w.L("continue"));
    EXPECT_TRUE(s.choice0Shown && s.choice1Shown);
    ExpectLocalized(s.choice0);

    w.manager.currentStoryStage = 12;
    w.manager.SetEventFromStoryPanel();
    s = w.Story();
    EXPECT_EQ(s.icon, 1);
    EXPECT_EQ(w.manager.EventIcon->sprite, 42);
    // In the table of the test above the text number is the stage plus one, such as transmission8
    // at stage 7, but stage 12 shows transmission12.
    EXPECT_EQ(s.text, w.L("transmission12"));
    EXPECT_TRUE(s.choice0Shown);
    EXPECT_FALSE(s.choice1Shown) << "no text, no button";
    for (int k = 1; k <= 12; ++k) ExpectLocalized(w.L(("transmission" + std::to_string(k)).c_str()));
}

TEST(StoryRadio, OpensTheStagesTransmissionOnlyAtZeroFourAndSevenWithEveryPart)
{
    struct Case { int stage; bool allParts; bool opens; };
    // Stage 7 is listed with and without the parts, because they decide it; at 5, 11 and 15 having
    // them opens nothing.
    const Case cases[] = {{0, false, true}, {1, false, false}, {4, false, true}, {5, true, false},
                          {7, false, false}, {7, true, true}, {11, true, false}, {15, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        StoryFixture w;
        w.manager.currentStoryStage = c.stage;
        w.AllParts(c.allParts);
        w.manager.PressActivateRadio();
        // These hold in every case, also where nothing opens: using the radio marks the tower as
        // used and plays one sound, and it leaves moving the stage to the panel's buttons.
        EXPECT_TRUE(w.manager.usedACommTower);
        EXPECT_EQ(w.Played(InterfaceSound::radioSound), 1);
        EXPECT_EQ(w.Story().eventShown, c.opens);
        EXPECT_EQ(w.manager.currentStoryStage, c.stage);
    }
}

TEST(StoryRadio, ATransmissionClosesTheCampManagerAndItsTooltip)
{
    StoryFixture w;
    w.manager.EncampmentManagerPanel.shown = true;
    w.manager.TooltipItems->SetActive(true);
    w.manager.isNameEditing = true;
    w.manager.PressActivateRadio();
    // The panel counts as closed right after the press, while its shown flag is checked 0.3 s
    // later to give the closing time to finish.
    EXPECT_FALSE(w.manager.IsPanelOpen(w.manager.EncampmentManagerPanel));
    w.Seconds(0.3);
    EXPECT_FALSE(w.manager.EncampmentManagerPanel.shown);
    EXPECT_FALSE(w.manager.TooltipItems->IsActiveSelf());
    EXPECT_FALSE(w.manager.isNameEditing);
}

TEST(StoryObjectives, RowsFollowTheStoryState)
{
    StoryFixture w;
    GameManager& m = w.manager;
    // Draws the list as one character per row: a dot for hidden, o for shown, x for shown and
    // ticked. A tick on a hidden row is not visible here. RefreshObjectivesPanel brings the rows
    // up to date, hence the call before each look.
    auto shown = [&] {
        std::string rows;
        const GameManager::StoryPanelState s = w.Story();
        for (int r = 0; r < GameManager::kObjectiveRows; ++r) rows += s.rowShown[r] ? (s.rowTicked[r] ? 'x' : 'o') : '.';
        return rows;
    };
    m.RefreshObjectivesPanel();
    EXPECT_EQ(shown(), "o..........");
    m.hasBuildACommTOwer = true;
    m.RefreshObjectivesPanel();
    EXPECT_EQ(shown(), "xo.........");
    m.usedACommTower = true;
    m.currentStoryStage = 5;
    m.hasPropellant = true;
    m.RefreshObjectivesPanel();
    EXPECT_EQ(shown(), "xxoxooo....");
    m.currentStoryStage = 11;
    m.usedTheEmergencySiren = true;
    m.turnsUntilCrazyScientist = 12;
    m.RefreshObjectivesPanel();
    EXPECT_EQ(shown(), "xxoxoooxo..");
    EXPECT_EQ(w.Story().rowText[8], w.L("objective9") + " (12 " + w.L("turns") + ")");
    m.turnsUntilCrazyScientist = 0;
    m.hasReachedTheLaunchSiteFinal = true;
    m.turnsUntilComponentsInstalled = 37;
    m.RefreshObjectivesPanel();
    // Row 8, counted from 0, is ticked once the scientist's countdown is 0, and its text drops the
    // count in brackets. Row 9 appears already ticked, and row 10 takes over with the 37 turns
    // left.
    EXPECT_EQ(shown(), "xxoxoooxxxo");
    EXPECT_EQ(w.Story().rowText[8], w.L("objective9"));
    EXPECT_EQ(w.Story().rowText[10], w.L("objective11") + " (37 " + w.L("turns") + ")");
    for (const std::string& text : w.Story().rowText) ExpectLocalized(text);
}

TEST(StoryObjectives, TheToggleOpensRefreshesAndClosesTurningItsArrow)
{
    StoryFixture w;
    EXPECT_FALSE(w.Story().objectivesShown) << "the list starts closed";
    w.manager.hasBuildACommTOwer = true;
    w.manager.PressObjectiveButtonDisplay();
    EXPECT_TRUE(w.Story().objectivesShown);
    EXPECT_EQ(w.Story().arrowDegrees, 90.0f);
    EXPECT_TRUE(w.Story().rowTicked[0]);
    w.manager.PressObjectiveButtonDisplay();
    w.Seconds(0.5);
    EXPECT_FALSE(w.Story().objectivesShown);
    EXPECT_EQ(w.Story().arrowDegrees, 270.0f);
    EXPECT_EQ(w.Played(InterfaceSound::soundClick), 2);
}

TEST(StoryScientist, ArrivesOnTheHundredthTurnAfterTheSirenAtStageEleven)
{
    StoryFixture w;
    GameManager& m = w.manager;
    CharacterObject& first = w.Survivors({0, 0}, {1, 2});
    CharacterObject& second = w.Survivors({1, 0}, {3});
    w.Show(second);
    m.currentStoryStage = 10;
    m.usedTheEmergencySiren = true;
    // Siren used but stage 10, then stage 11 but no siren: each condition is tried alone, and the
    // count must stay at 100.
    m.RefreshOtherObjectsValues();
    EXPECT_EQ(m.turnsUntilCrazyScientist, 100) << "the countdown runs only at stage 11";
    m.currentStoryStage = 11;
    m.usedTheEmergencySiren = false;
    m.RefreshOtherObjectsValues();
    EXPECT_EQ(m.turnsUntilCrazyScientist, 100) << "nor before the siren";
    m.usedTheEmergencySiren = true;
    // 99 calls bring the count from 100 to 1 with nobody arriving yet; the next one reaches 0 and
    // moves the story to stage 12.
    for (int turn = 1; turn < 100; ++turn) m.RefreshOtherObjectsValues();
    EXPECT_EQ(m.currentStoryStage, 11);
    EXPECT_EQ(second.listOfCharacters.size(), 1u);
    m.RefreshOtherObjectsValues();
    EXPECT_EQ(m.currentStoryStage, 12);
    EXPECT_EQ(m.turnsUntilCrazyScientist, 0);
    ASSERT_EQ(second.listOfCharacters.size(), 2u) << "the selected group takes the scientist";
    EXPECT_EQ(first.listOfCharacters.size(), 2u);
    EXPECT_EQ(second.listOfCharacters.back().CharacterName, w.L("crazyRocketScientist"));
    EXPECT_TRUE(w.Story().eventShown);
    EXPECT_EQ(w.Story().text, w.L("transmission12"));
    EXPECT_EQ(m.ActiveNotifications().size(), 1u);
}

TEST(StoryScientist, WithoutASelectionTheFirstGroupTakesHimAndAFullRosterStillGetsHim)
{
    StoryFixture w;
    GameManager& m = w.manager;
    std::vector<int> everyId;
    // Takes ids 0 to 39 so that none is left for the scientist, who then joins as number 41 with
    // id -1.
    for (int id = 0; id < 40; ++id) everyId.push_back(id);
    CharacterObject& group = w.Survivors({0, 0}, everyId);
    w.generator.selectedCharacterGroup = nullptr;
    m.currentStoryStage = 11;
    m.usedTheEmergencySiren = true;
    m.turnsUntilCrazyScientist = 1;
    m.RefreshOtherObjectsValues();
    EXPECT_EQ(m.currentStoryStage, 12) << "the story cannot stall";
    ASSERT_EQ(group.listOfCharacters.size(), 41u);
    EXPECT_EQ(group.listOfCharacters.back().characterID, -1);
    EXPECT_EQ(group.listOfCharacters.back().CharacterName, w.L("crazyRocketScientist"));
}

TEST(StorySearches, APressStartsTheCountdownOnceAndTheGroupSearches)
{
    StoryFixture w;
    GameManager& m = w.manager;
    CharacterObject& group = w.Show(w.Survivors({0, 0}, {1}));
    w.random.QueueInts({24});
    m.PressCollectPropellant();
    EXPECT_EQ(m.turnsUntilFindPropellant, 24);
    EXPECT_TRUE(group.isSearchingPropellant);
    ASSERT_FALSE(w.random.draws.empty());
    EXPECT_EQ(w.random.draws.back().lo, 20);
    EXPECT_EQ(w.random.draws.back().hi, 30) << "20-29 turns";
    // 7 lies below the lowest possible draw of 20, so a search started again by mistake could not
    // leave the same number.
    m.turnsUntilFindPropellant = 7;
    const std::size_t draws = w.random.draws.size();
    m.PressCollectPropellant();
    EXPECT_EQ(m.turnsUntilFindPropellant, 7) << "a started search keeps its count";
    EXPECT_EQ(w.random.draws.size(), draws);
    EXPECT_EQ(w.Played(InterfaceSound::soundClick), 2);
}

TEST(StoryLaunch, TheRocketFliesThenTheGameIsWonOnceAndTheSlotIsGone)
{
    const std::filesystem::path folder = TestFolder();
    // The removal at the end is skipped when an ASSERT fails, so leftovers are cleared here as
    // well.
    std::filesystem::remove_all(folder);
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("turnCounter", 300, "saveslot3.txt"));
    StoryFixture w;
    GameManager& m = w.manager;
    // The manager keeps the address of store, which is declared before w and so is destroyed after
    // it.
    m.saveFiles = &store;
    m.savegameFile = "saveslot3.txt";
    CharacterObject& group = w.Show(w.Survivors({0, 0}, {1}));
    Sprite rocket;
    rocket.transform.position = {5.0f, 2.0f};
    w.generator.Rocket = &rocket;
    w.generator.rocketInstallingEffect.visible = true;
    m.currentStoryStage = 15;

    m.PressLaunchRocket();
    EXPECT_EQ(w.manager.RocketLaunchSound.timesPlayed, 1);
    EXPECT_FALSE(w.generator.rocketInstallingEffect.visible);
    EXPECT_TRUE(w.generator.rocketLaunchFlame.visible);
    EXPECT_FALSE(group.IsFigureShown());
    EXPECT_FALSE(m.UIToRemoveAfterEnding.empty());
    for (UiNode* node : m.UIToRemoveAfterEnding) {
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->IsActiveSelf());
    }
    // On a clock starting at the press, lift-off is at 1.5 s and the win 35 s later, at 36.5 s.
    // The waits stop at 1.4, 31.6, 36.4 and 36.6 s, so they bracket both moments.
    w.Seconds(1.4);
    EXPECT_EQ(rocket.transform.position.y, 2.0f) << "1.5 s before lift-off";
    w.Seconds(30.2);
    EXPECT_GT(rocket.transform.position.y, 2.0f);
    EXPECT_LT(rocket.transform.position.y, 2.0f + 4000.0f * 0.25f * 0.5f) << "an ease-in: slow at first";
    EXPECT_FALSE(m.isLose);

    // isLose is set by the win too, so it must stay false until the flight is over. The win is
    // told apart by the end panel's text, winText.
    m.SetLosePanel();   // the last group dying during the flight
    EXPECT_FALSE(m.isLose) << "a launched rocket has already won";
    EXPECT_FALSE(m.endPanel.shown);
    w.Seconds(4.8);
    EXPECT_FALSE(m.isLose) << "35 s after lift-off";
    w.Seconds(0.2);
    EXPECT_TRUE(m.isLose);
    EXPECT_EQ(store.Load<bool>("hasFinishedTheGame", "settings.txt"), std::optional<bool>(true));
    EXPECT_FALSE(store.FileExists("saveslot3.txt"));
    EXPECT_EQ(m.endPanel.text, w.L("winText"));
    ExpectLocalized(m.endPanel.text);
    w.Seconds(2.8);   // 2.9 s into the win
    EXPECT_FALSE(m.endPanel.textShown);
    // This brings the win to 3.1 s, so the text appears about 3 s in; the continue button is there
    // by 5.6 s.
    w.Seconds(0.2);
    EXPECT_TRUE(m.endPanel.textShown);
    w.Seconds(2.5);
    EXPECT_TRUE(m.endPanel.continueShown);

    m.PressLaunchRocket();
    EXPECT_EQ(w.manager.RocketLaunchSound.timesPlayed, 1) << "the game ends once";
    std::filesystem::remove_all(folder);
}

TEST(StoryLoad, KeysPresentAreReadAndMissingOrMistypedOnesAreWritten)
{
    const std::filesystem::path folder = TestFolder();
    std::filesystem::remove_all(folder);
    SaveFileStore store(folder);
    SaveFileData slot;
    slot.Set("currentStoryStage", 7);
    slot.Set("hasPropellant", true);
    slot.Set("turnsUntilFindIgnitionCodes", 13);
    slot.Set("usedACommTower", 5);               // of the wrong type: counts as missing
    ASSERT_EQ(store.Write("saveslot1.txt", slot), SaveFileStatus::ok);
    StoryFixture w;
    GameManager& m = w.manager;
    m.saveFiles = &store;
    m.savegameFile = "saveslot1.txt";
    m.LoadQuests();
    EXPECT_EQ(m.currentStoryStage, 7);
    EXPECT_TRUE(m.hasPropellant);
    EXPECT_EQ(m.turnsUntilFindIgnitionCodes, 13);
    EXPECT_FALSE(m.usedACommTower);
    EXPECT_EQ(m.turnsUntilCrazyScientist, 100);
    SaveFileData after;
    ASSERT_EQ(store.Read("saveslot1.txt", after), SaveFileStatus::ok);
    // Four keys were in the slot: three are kept, the mistyped one is overwritten under its own
    // name, and 13 missing ones are added, 3 + 1 + 13 = 17.
    EXPECT_EQ(after.Size(), 17u);
    EXPECT_EQ(after.Get<bool>("usedACommTower"), std::optional<bool>(false));
    EXPECT_EQ(after.Get<int>("turnsUntilComponentsInstalled"), std::optional<int>(100));
    EXPECT_EQ(after.Get<int>("currentStoryStage"), std::optional<int>(7));
    std::filesystem::remove_all(folder);
}
