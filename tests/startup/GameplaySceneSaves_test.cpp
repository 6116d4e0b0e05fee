// The gameplay scene with its settings and slots: a new game under the intro tutorial that
// writes no slot, a saved game loaded through the scene, the pause hooks, and save and
// exit from the pause panel back to the menu. Each test has its own data folder.

#include "HeadlessGameplay.h"
#include "frontend/OptionsPanel.h"
#include "platform/UiNode.h"
#include "SaveFixture.h"

#include "frontend/GameScenes.h"
#include "groups/CharacterObject.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/SpriteAtlas.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "startup/GameplayScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Gives each test a fresh data folder and a store on its "hexodus" subfolder, so a test can
// prepare files before the scene starts and read back what the scene wrote.
class GameplaySceneSaves : public HeadlessGameplayTest {
protected:
    // The folder member is declared before the store, so it is ready when the store's path is
    // built from it. XDG_DATA_HOME is set here, before a test body can start the loop, so that the
    // scene and the store use the same files.
    GameplaySceneSaves() : folder(FreshSaveFolder()), store(folder / "hexodus")
    {
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    // Move, press and release each get their own frame, so the interface sees the pointer arrive
    // before the button changes.
    void Click(Vec2 at)
    {
        input.OnMouseMove(at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, true, at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, false, at);
        Frames(1);
    }
    // The slot number counts from zero: 2 selects saveslot3.txt. Without load the isLoadGame key
    // is left out altogether. Call it before StartWith, since the scene takes its slot from these
    // settings.
    void ChooseSlot(int slot, bool load)
    {
        SaveFileData settings;
        settings.Set("saveSlotSelected", slot);
        if (load) settings.Set("isLoadGame", true);
        ASSERT_EQ(store.Write("settings.txt", settings), SaveFileStatus::ok);
    }

    std::filesystem::path folder;
    SaveFileStore store;
};

}  // namespace

TEST_F(GameplaySceneSaves, ANewGameWithoutASlotShowsTheIntroTutorialAndWritesNoSlot)
{
    // No slot has been chosen in the settings, so the game has nowhere to save.
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(200);   // the 3 s fade and the panel's opening
    const TutorialPanels::Panel& intro = Scene().Tutorials().Panels().front();
    EXPECT_TRUE(intro.node->IsActiveInHierarchy());
    const UiText* text = intro.node->Child(0)->Get<UiText>();
    ASSERT_NE(text, nullptr);
    // rfind with position 0 can match just at the start, which makes this a prefix test.
    EXPECT_EQ(text->text.rfind("Welcome, survivor.", 0), 0u) << text->text;
    EXPECT_EQ(text->text.find("Localized text not found"), std::string::npos);

    loop.NotifyApplicationPause(true);
    for (const char* slot : {"saveslot1.txt", "saveslot2.txt", "saveslot3.txt"}) EXPECT_FALSE(store.FileExists(slot)) << slot;
    EXPECT_TRUE(store.FileExists("settings.txt"));
}

TEST_F(GameplaySceneSaves, ASavedGameComesBackWhereItsCameraWasAndPausingSavesIt)
{
    SaveFileData saved;
    int groups = 0;
    {
        // The source world has its own folder and ends with this block; the saved data and the
        // group count are what outlive it.
        SaveWorld a(FreshSaveFolder("-source"), 99);
        a.manager.mapSize = 0;
        a.generator.BuildGrid();
        a.cameraTarget.position = {300.0f, -200.0f};
        a.generator.turnCounter = 7;
        a.manager.BuildSaveData(saved);
        // Each flag adds 0 or 1, so this counts the active groups and passes over pooled ones.
        for (const auto& g : a.generator.listOfCharacterGroups) groups += g->isCharacterGroupActive;
    }
    ASSERT_EQ(store.Write("saveslot3.txt", saved), SaveFileStatus::ok);
    ChooseSlot(2, true);

    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    GameplayScene& scene = Scene();
    // 1801 is 1 + 3 x 24 x 25, the cells of a hexagon with 24 rings around its centre. It follows
    // from the saved mapSize of 0.
    EXPECT_EQ(scene.Generator().CellCount(), 1801);
    EXPECT_EQ(scene.Generator().turnCounter, 7);
    // After a single frame the camera must already stand there; it has had no time to glide.
    EXPECT_EQ(scene.MainCamera().Position(), (Vec2{300.0f, -200.0f}));
    int loaded = 0;
    for (const auto& g : scene.Generator().listOfCharacterGroups) loaded += g->isCharacterGroupActive;
    EXPECT_EQ(loaded, groups);
    Frames(200);
    EXPECT_FALSE(scene.Tutorials().Panels().front().node->IsActiveInHierarchy()) << "a loaded game has no intro tutorial";

    // The slot was loaded with 7, so an 8 in the file can only come from the pause.
    scene.Generator().turnCounter = 8;
    loop.NotifyApplicationPause(true);
    EXPECT_EQ(store.Load<int>("turnCounter", "saveslot3.txt"), 8);
}

TEST_F(GameplaySceneSaves, SaveAndExitFromThePausePanelWritesTheSlotThenLeavesForTheMenu)
{
    ChooseSlot(0, false);
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(2);
    input.OnKeyDown(Key::escape);   // opens the pause panel
    Frames(1);
    input.OnKeyUp(Key::escape);
    ASSERT_TRUE(Scene().Manager().PauseAndSettingsPanel.shown);
    EXPECT_FALSE(store.KeyExists("tile0", "saveslot1.txt"));

    Frames(20);   // the panel grows in
    const UiNode* button = Scene().Manager().optionsPanel->SaveAndExitPlace->Child(0);
    ASSERT_NE(button, nullptr);
    Click(button->LocalToScreen({0.0f, 0.0f}));   // save and exit
    // The release frame and these 11 make 12 frames, 0.2 s at 60 a second, and the save is still
    // to come. The next two frames carry the clock past it.
    Frames(11);
    EXPECT_FALSE(store.KeyExists("tile0", "saveslot1.txt"));
    Frames(2);
    EXPECT_TRUE(store.KeyExists("tile0", "saveslot1.txt")) << "saved 0.2 s after the press";
    EXPECT_EQ(scenes.ActiveSceneName(), "gameplay");
    Frames(30);
    EXPECT_EQ(scenes.ActiveSceneName(), "menuScene");
}

TEST_F(GameplaySceneSaves, ADamagedSlotLeadsBackToTheMenuUntouched)
{
    // An ofstream does not create missing directories, so the folder must exist first.
    std::filesystem::create_directories(folder / "hexodus");
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // its size is taken.
    std::ofstream(folder / "hexodus" / "saveslot2.txt") << "hexodus-keyed-save 1\n[ cut off";
    ChooseSlot(1, true);
    const auto before = std::filesystem::file_size(folder / "hexodus" / "saveslot2.txt");
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(3);
    // A pause after the failed load must not save over the damaged file, which the unchanged size
    // below confirms.
    loop.NotifyApplicationPause(true);
    Frames(3);
    EXPECT_EQ(scenes.ActiveSceneName(), "menuScene");
    EXPECT_EQ(std::filesystem::file_size(folder / "hexodus" / "saveslot2.txt"), before);
    EXPECT_FALSE(store.FileExists("saveslot1.txt"));
    EXPECT_FALSE(store.FileExists("saveslot3.txt"));
}
