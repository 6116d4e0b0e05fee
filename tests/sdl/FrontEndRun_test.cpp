// One run through the front end drawn by the SDL backend, with the pointer on the real
// widgets: the logo, the menu, a new journey in the second slot, the game and its pause
// panel, back to the menu and the saved slot loaded. Pictures of the menu, the new-game
// panel, the options and the pause panel go to HEXODUS_SHOT_DIR when that is set.

#include "GameplaySceneFixture.h"

#include "frontend/Loading.h"
#include "frontend/MenuScene.h"
#include "platform/KeyedSaveFile.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"

#include <filesystem>

namespace {

int CountMissingTexts(const UiNode& node)
{
    const UiText* text = node.Get<UiText>();
    int missing = text && text->text.find("Localized text not found") != std::string::npos;
    for (int i = 0; i < node.ChildCount(); ++i) missing += CountMissingTexts(*node.Child(i));
    return missing;
}

// Runs with its own data home, so the saves and settings it writes start empty.
class FrontEndRun : public SdlSceneTest {
protected:
    void SetUp() override
    {
        dataHome = std::filesystem::temp_directory_path() / ("hexodus_frontend_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataHome);
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old) oldDataHome = old;
        hadDataHome = old != nullptr;
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        SdlSceneTest::SetUp();
    }
    void TearDown() override
    {
        scenes.Shutdown();
        SdlSceneTest::TearDown();
        if (hadDataHome)
            setenv("XDG_DATA_HOME", oldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(dataHome);
    }
    MenuScript& Menu() { return static_cast<MenuScene*>(scenes.ActiveScene())->Menu(); }
    SaveFileStore Files() const { return SaveFileStore(dataHome / "hexodus"); }

    std::filesystem::path dataHome;
    std::string oldDataHome;
    bool hadDataHome = false;
};

}  // namespace

TEST_F(FrontEndRun, BootMenuNewJourneyInSlotTwoThenBackAndLoadIt)
{
    ASSERT_TRUE(loop.StartWith("bootScene", input));
    Frames(300);
    auto& boot = *static_cast<Loading*>(scenes.ActiveScene());
    EXPECT_GT(boot.logoCircle->transform.color.a, 0.95f);   // fully shown at 5 s
    ASSERT_TRUE(FramesUntilScene("menuScene", 400));

    // The menu fades in; on a first run nothing can be loaded.
    Frames(140);
    SaveShot("menu.png");
    EXPECT_FALSE(Menu().BlackFader->IsActiveSelf());
    EXPECT_FALSE(Menu().IsLoadButtonEnabled());
    EXPECT_FLOAT_EQ(Menu().uiScale, 0.5f);   // 1280 pixels wide

    Click(Menu().MainButtonsHolder->FindChild("ButtonSettings"));
    Frames(20);
    SaveShot("options.png");
    Click(Menu().options->ButtonVideo);
    EXPECT_TRUE(Menu().options->SettingsVideoPanel->IsActiveSelf());
    SaveShot("options-video.png");
    Click(Menu().options->ButtonAudio);
    EXPECT_TRUE(Menu().options->SettingsAudioPanel->IsActiveSelf());
    SaveShot("options-audio.png");
    Click(Menu().SettingsPanel->FindChild("ButtonClose"));
    Frames(20);

    Click(Menu().MainButtonsHolder->FindChild("ButtonNewGame"));
    Frames(20);
    Click(Menu().MapSizeSelector);
    EXPECT_EQ(Menu().mapSize, 2);
    Click(Menu().SaveSlots[1]);
    Frames(2);
    SaveShot("newgame.png");
    ASSERT_TRUE(Menu().ButtonBegginGame->IsActiveInHierarchy());
    Click(Menu().ButtonBegginGame);
    ASSERT_TRUE(FramesUntilScene("gameplay", 400));

    SaveFileStore files = Files();
    EXPECT_EQ(files.Load<int>("saveSlotSelected", "settings.txt"), 1);
    EXPECT_FALSE(files.KeyExists("isLoadGame", "settings.txt"));
    SaveFileData slot;
    ASSERT_EQ(files.Read("saveslot2.txt", slot), SaveFileStatus::ok);
    // The nine options, and the turn the new game starts from.
    EXPECT_EQ(slot.Size(), 10u);
    EXPECT_EQ(slot.Get<int>("mapSize"), 2);
    EXPECT_EQ(slot.Get<int>("turnCounter"), 1);

    // Escape pauses: the options in the game.
    Frames(2);
    input.OnKeyDown(Key::escape);
    Frames(1);
    input.OnKeyUp(Key::escape);
    Frames(20);
    auto& game = *static_cast<GameplayScene*>(scenes.ActiveScene());
    EXPECT_TRUE(game.Manager().optionsPanel->panel->IsActiveSelf());
    EXPECT_EQ(CountMissingTexts(*game.Manager().optionsPanel->panel), 0);
    SaveShot("pause.png");

    // Save and exit: the world goes into slot 2 and the game leaves for the menu.
    game.Generator().turnCounter = 5;
    Click(game.Manager().optionsPanel->SaveAndExitPlace->Child(0));
    ASSERT_TRUE(FramesUntilScene("menuScene", 120));
    EXPECT_TRUE(files.KeyExists("tile0", "saveslot2.txt"));
    Frames(140);
    EXPECT_TRUE(Menu().IsLoadButtonEnabled());
    Click(Menu().ButtonLoadGame);
    Frames(20);
    EXPECT_EQ(MenuScript::SlotText(Menu().LoadSlots[1]), "Easy - Turn 5");
    EXPECT_FALSE(Menu().LoadSlots[0]->Get<UiButton>()->interactable);
    SaveShot("load.png");
    Click(Menu().LoadSlots[1]);
    ASSERT_TRUE(FramesUntilScene("gameplay", 400));
    EXPECT_EQ(files.Load<bool>("isLoadGame", "settings.txt"), true);
    EXPECT_EQ(files.Load<int>("saveSlotSelected", "settings.txt"), 1);
}
