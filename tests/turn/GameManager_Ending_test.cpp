// The loss: once, the slot file gone at once, the end screen fading in on the clock.

#include "../groups/GroupFixture.h"

#include "platform/KeyedSaveFile.h"
#include "platform/UiNode.h"

#include <filesystem>
#include <unistd.h>

namespace {

// The process id and the test's name keep parallel runs and the tests of one run out of each
// other's files. Call it only from inside a running test, since current_test_info() is null
// otherwise.
std::filesystem::path TestFolder()
{
    return std::filesystem::temp_directory_path() /
           ("hexodus-ending-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

}  // namespace

TEST(LosePanel, ActsOnceAndDeletesTheSlotFile)
{
    const std::filesystem::path folder = TestFolder();
    std::filesystem::remove_all(folder);
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("turnCounter", 12, "saveslot2.txt"));
    GroupWorld world;
    world.manager.saveFiles = &store;
    world.manager.savegameFile = "saveslot2.txt";

    world.manager.SetLosePanel();
    EXPECT_TRUE(world.manager.isLose);
    EXPECT_FALSE(store.FileExists("saveslot2.txt"));
    EXPECT_TRUE(world.manager.endPanel.shown);
    EXPECT_EQ(world.manager.endPanel.text, "loseText");
    EXPECT_EQ(world.Played(GameSound::defeatSound), 1);

    // The slot file is written again so that a second deletion would show. The file must stay and
    // the defeat sound must still have been played just once.
    ASSERT_TRUE(store.Save("turnCounter", 13, "saveslot2.txt"));
    world.manager.SetLosePanel();
    EXPECT_EQ(world.Played(GameSound::defeatSound), 1);
    EXPECT_TRUE(store.FileExists("saveslot2.txt")) << "the second call does nothing";
    std::filesystem::remove_all(folder);
}

TEST(LosePanel, EndScreenFadesInOnTheInterfacesRunner)
{
    GroupWorld world;
    UiNode root;
    // The interface is built with the world's routine runner before the loss, so the fade advances
    // with the Seconds calls below. The checks fall at 1.5, 2.0, 2.5 and 4.5 seconds after the
    // loss: half-dark screen, text shown, text half faded in, continue shown.
    world.manager.BuildInterface(root, world.routines, {});
    world.manager.SetLosePanel();
    const GameManager::EndPanelState& end = world.manager.endPanel;
    EXPECT_EQ(end.fader.color.a, 0.0f);
    world.Seconds(1.5);
    EXPECT_NEAR(end.fader.color.a, 0.5f, 0.01f);
    EXPECT_FALSE(end.textShown);
    world.Seconds(0.5);
    EXPECT_TRUE(end.textShown);
    world.Seconds(0.5);
    EXPECT_NEAR(end.textLook.color.a, 0.5f, 0.01f);
    EXPECT_FALSE(end.continueShown);
    world.Seconds(2.0);
    EXPECT_TRUE(end.continueShown);
    EXPECT_EQ(end.fader.color.a, 1.0f);
}
