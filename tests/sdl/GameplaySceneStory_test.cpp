// The story's panels in the real scene: a transmission, the objectives list and the win
// screen, driven by direct calls. Pictures go to HEXODUS_SHOT_DIR when it is set.

#include "GameplaySceneFixture.h"

#include "startup/GameManager.h"

TEST_F(GameplaySceneTest, TheStoryPanelsShowOverTheMap)
{
    Frames(2);
    GameManager& m = Scene().Manager();
    m.SetEventFromStoryPanel();
    Frames(20);
    EXPECT_TRUE(m.GetStoryPanelState().eventShown);
    EXPECT_EQ(m.GetStoryPanelState().icon, 0);
    SaveShot("story_transmission.png");

    m.PressChoice(0);   // "not now" at stage 0 closes it
    m.hasBuildACommTOwer = m.usedACommTower = true;
    m.currentStoryStage = 11;
    m.hasComputerStabilizer = m.hasIgnitionCodes = true;
    m.usedTheEmergencySiren = true;
    m.turnsUntilCrazyScientist = 42;
    m.PressObjectiveButtonDisplay();
    Frames(20);
    EXPECT_FALSE(m.GetStoryPanelState().eventShown);
    EXPECT_TRUE(m.GetStoryPanelState().objectivesShown);
    SaveShot("story_objectives.png");

    m.currentStoryStage = 12;
    m.SetEventFromStoryPanel();
    Frames(20);
    SaveShot("story_scientist.png");

    m.SetWinPanel();
    Advance(7.0);
    EXPECT_TRUE(m.isLose);
    EXPECT_TRUE(m.endPanel.continueShown);
    SaveShot("story_win.png");
}
