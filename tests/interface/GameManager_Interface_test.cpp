/*
 * Checks that message and notification calls on a GameManager leave the right text, sound and
 * picture behind. Each test gets a fresh manager whose sound callback records into a vector, with
 * the English tables loaded by the fixture's constructor. Console posts work at once, while the
 * notification tests call Build first, which hands over the canvas, the routine runner, the
 * sprites and the camera target. Results are read back from the console panel or the notification
 * pool, and Frame supplies the passing time that delayed work such as scrolling waits for.
 */
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/TextResources.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiSystem.h"
#include "records/CharacterStats.h"
#include "records/Item.h"
#include "records/LocalizationManager.h"
#include "startup/GameManager.h"

#include <gtest/gtest.h>

#include <vector>

// The controller's console and notification operations with the English texts.
class GameManagerInterface : public ::testing::Test {
protected:
    GameManagerInterface() : resources(AssetFolder() / "text"), texts(resources), manager(tweens, random, &texts)
    {
        texts.LoadLocalizedText("localizedUI_en");
        texts.LoadLocalizedText("localizedPerks_en");
        texts.LoadLocalizedText("localizedItemName_en");
        manager.playInterfaceSound = [this](InterfaceSound s) { sounds.push_back(s); };
        ann.SetCharacterName("Ann");
        ann.characterID = 7;
    }
    void Build()
    {
        ui.SetScreenSize({1280, 720});
        NotificationSprites sprites;
        // Adding 500 makes a portrait number traceable to its survivor: Ann's ID 7 must show as
        // 507.
        sprites.portrait = [](int id) { return 500 + id; };
        manager.BuildInterface(ui.AddCanvas("hud").Root(), runner, std::move(sprites));
        manager.cameraTarget = &target;
    }
    void Frame()
    {
        clock.AdvanceFrame(60);
        runner.Tick(clock);
        tweens.Tick(clock);
    }

    // Members are constructed in this order, so texts must follow resources, and manager must
    // follow the tweens, random and texts it is built from.
    FolderTextResources resources;
    LocalizationManager texts;
    TweenService tweens;
    ScriptedRandom random;
    FrameClock clock;
    RoutineRunner runner;
    UiSystem ui;
    Transform target;
    GameManager manager;
    CharacterStats ann;
    std::vector<InterfaceSound> sounds;
};

TEST_F(GameManagerInterface, MessagesLandInTheConsoleWithTheirSoundsEvenWithoutAScene)
{
    manager.SetMessageCharacterKilled(0, ann, 3);
    manager.SetMessageInventoryIsFull();
    manager.SetMessageBuildingCompleted(1);
    // Number 99 yields no building name, yet the line is still posted, with the name left empty,
    // and its sound still plays.
    manager.SetMessageBuildingCompleted(99);
    manager.SetMessageNoFuel(false);
    const auto pieces = SplitConsolePieces(manager.consolePanel->Console().Text());
    ASSERT_EQ(pieces.size(), 6u);   // the empty first line, then the posts in order
    EXPECT_EQ(pieces[1], "<color=#ff0002>Ann has died.</color>");
    EXPECT_EQ(pieces[2], "The inventory is full.");
    EXPECT_EQ(pieces[3], "<color=#ffdb00>Wooden wall has been built.</color>");
    EXPECT_EQ(pieces[4], "<color=#ffdb00> has been built.</color>");
    EXPECT_EQ(pieces[5], "<color=#FF0000FF>Out of fuel</color>");
    // The death and fuel lines make no sound, so five posts leave three entries.
    EXPECT_EQ(sounds, (std::vector<InterfaceSound>{InterfaceSound::soundInventoryFull, InterfaceSound::buildingCompleteSound,
                                                   InterfaceSound::buildingCompleteSound}));
}

TEST_F(GameManagerInterface, ConsoleSurvivesBuildingTheInterfaceAndScrollsAFrameLater)
{
    manager.SetMessageOutOfRange();
    Build();
    manager.SetMessageNotEnoughAmmo();
    const ConsolePanel::State state = manager.consolePanel->GetState();
    EXPECT_EQ(state.text, "\nThe target is out of range.\nNot enough ammunition.");
    EXPECT_EQ(state.verticalPosition, 0.0f);
    // Counted just before the frame, so the check sees only the scroll that this frame performs.
    const int scrolls = manager.consolePanel->Console().ScrollsToNewest();
    Frame();
    EXPECT_EQ(manager.consolePanel->Console().ScrollsToNewest(), scrolls + 1);

    manager.ToogleConsole();
    EXPECT_FALSE(manager.consolePanel->GetState().shown);
    EXPECT_EQ(manager.consolePanel->GetState().arrowDegrees, 90.0f);
    EXPECT_EQ(sounds.back(), InterfaceSound::soundClick);
}

TEST_F(GameManagerInterface, NotificationsCarryTheSurvivorAndClearEachTurn)
{
    Build();
    manager.SetNotificationCharacterGotMutation({30, 40}, ann);
    EXPECT_EQ(sounds.front(), InterfaceSound::gotMutationSound);
    manager.SetNotificationItemThatWasCraft({0, 0}, Item(300));
    manager.SetNotificationSuppliesFound({0, 0}, 1);
    NotificationPool& row = *manager.notificationPool;
    ASSERT_EQ(row.EntryCount(), 3);
    EXPECT_EQ(row.Entry(0)->indexOfFaceToShow, 7);
    EXPECT_EQ(row.Entry(0)->imageIcon->sprite, 507);
    EXPECT_EQ(row.Entry(0)->textOfTooltip, "<color=#006B1A>Ann got a mutation.</color>");
    EXPECT_EQ(row.Entry(1)->textOfTooltip, "<color=#ffdb00>" + texts.GetLocalizedValue(Item(300).name) + " has been crafted.</color>");
    EXPECT_EQ(row.Entry(2)->notificationNUmber, 16);

    row.Entry(0)->ButtonClick();
    EXPECT_EQ(target.position, (Vec2{30, 40}));
    manager.RemoveAllNotifications();
    EXPECT_EQ(row.ActiveCount(), 0);
    // Clearing hides the entries without destroying them: none is active, and the first entry is
    // the one handed out next.
    EXPECT_EQ(manager.ReturnNoActivatedNotifications(), row.Entry(0));
}

TEST_F(GameManagerInterface, MissingTextShowsTheFallbackInsideTheMarkup)
{
    // Shares the text files but has its own empty table, so Ann's name, which comes from her
    // stats, still appears beside the fallback.
    LocalizationManager empty(resources);   // nothing loaded
    GameManager bare(tweens, random, &empty);
    bare.SetMessageEquippedHelmetBroke(ann);
    EXPECT_EQ(SplitConsolePieces(bare.consolePanel->Console().Text()).back(),
              "<color=#FF6400>Ann Localized text not found</color>");
}
