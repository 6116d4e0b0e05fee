// The gameplay scene's interface and camera driven through the frame loop on a
// 1280 x 720 screen (interface scale 1).

#include "HeadlessGameplay.h"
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

namespace {

class GameplayInterfaceTest : public HeadlessGameplayTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loop.StartWith("gameplay", input));
        Frames(2);
    }
    void Drag(Vec2 from, Vec2 by, int steps)
    {
        input.OnMouseMove(from);
        input.OnMouseButton(MouseButton::left, true, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            input.OnMouseMove(from + by * (static_cast<float>(i) / steps));
            Frames(1);
        }
        input.OnMouseButton(MouseButton::left, false, from + by);
        Frames(1);
    }
};

}  // namespace

TEST_F(GameplayInterfaceTest, DraggingTheMapMovesTheViewAndItsReleaseIsNoClick)
{
    GameManager& manager = Scene().Manager();
    const Vec2 start = Scene().CameraTarget().position;
    Drag({900, 300}, {-200, 100}, 10);   // left and down on screen
    // The release frame still counts as the drag's, so the cells do not take it as a click.
    EXPECT_TRUE(manager.pointerFrame.leftReleased);
    EXPECT_TRUE(manager.pointerFrame.cameraSwiping);
    // The view moves with the hand: the target goes right and up.
    EXPECT_GT(Scene().CameraTarget().position.x, start.x + 50);
    EXPECT_GT(Scene().CameraTarget().position.y, start.y + 20);
    EXPECT_FALSE(Scene().Rts().isSwipping);
    Frames(60);   // the camera glides after it
    EXPECT_NEAR(Scene().MainCamera().Position().x, Scene().CameraTarget().position.x, 3.0f);
}

TEST_F(GameplayInterfaceTest, WheelZoomsWithinTheCameraLimits)
{
    for (int i = 0; i < 40; ++i) {
        input.OnWheel(-3);   // towards the user: out
        Frames(1);
    }
    Frames(60);
    EXPECT_NEAR(Scene().MainCamera().OrthographicSize(), Scene().Rts().maxZoom, 1.0f);
    for (int i = 0; i < 40; ++i) {
        input.OnWheel(3);
        Frames(1);
    }
    Frames(60);
    EXPECT_NEAR(Scene().MainCamera().OrthographicSize(), Scene().Rts().minZoom, 1.0f);
}

TEST_F(GameplayInterfaceTest, TheMapsPostsShowOnScreenAndANotificationSendsTheCamera)
{
    GameManager& manager = Scene().Manager();
    manager.SetMessageNotEnoughActionPoints();
    EXPECT_EQ(manager.ConsoleText(), "\nNot enough action points.");   // the scene speaks English
    manager.SetNotificationFoundNewItem(Vec2{300, -200});
    ASSERT_EQ(manager.ActiveNotifications().size(), 1u);
    // The row starts at (120, 12) canvas units from the top-left: the first entry is centred
    // at (148, 40), on screen times the display's scale (0.5 x 1.5 on a 1280-wide screen).
    const float scale = manager.uiScale * GameManager::kHudScaleMultiplier;
    EXPECT_FLOAT_EQ(scale, 0.75f);
    const Vec2 entry{148 * scale, 40 * scale};
    input.OnMouseMove(entry);
    Frames(1);
    EXPECT_TRUE(manager.notificationPool->IsTooltipShown());
    input.OnMouseButton(MouseButton::left, true, entry);
    Frames(1);
    input.OnMouseButton(MouseButton::left, false, entry);
    Frames(1);
    EXPECT_TRUE(manager.ActiveNotifications().empty());
    EXPECT_EQ(Scene().CameraTarget().position, (Vec2{300, -200}));
    // Over the console the cells hear nothing.
    input.OnMouseMove({100, 600});
    Frames(1);
    EXPECT_TRUE(manager.pointerFrame.pointerOverInterface);
}

TEST_F(GameplayInterfaceTest, TheGameOpensOnTheFirstGroupAndItsKeysAndNextTurnButtonWork)
{
    GameManager& manager = Scene().Manager();
    MapGenerator& generator = Scene().Generator();
    ASSERT_NE(generator.selectedCharacterGroup, nullptr);
    const CharacterObject& group = *generator.selectedCharacterGroup;
    GroupHudState hud = manager.GetGroupHudState();
    EXPECT_TRUE(hud.viewShown);
    EXPECT_EQ(hud.shownCards, static_cast<int>(group.listOfCharacters.size()));
    EXPECT_EQ(hud.memberCountText, std::to_string(group.listOfCharacters.size()) + "/20");
    EXPECT_NE(hud.cards[0].portrait, kNoSprite);

    input.OnKeyDown(Key::c);
    Frames(1);
    input.OnKeyUp(Key::c);
    EXPECT_EQ(manager.currentSelectedCharacterIndex, 0);
    EXPECT_TRUE(manager.GetGroupHudState().cards[0].selectionShown);

    // The next-turn button in the bottom-right corner.
    const Vec2 nextTurn{1176.0f, 648.0f};
    input.OnMouseMove(nextTurn);
    Frames(1);
    input.OnMouseButton(MouseButton::left, true, nextTurn);
    Frames(1);
    input.OnMouseButton(MouseButton::left, false, nextTurn);
    Frames(1);
    EXPECT_FALSE(manager.ButtonNextTurn.shown);
    EXPECT_FALSE(manager.GetGroupHudState().nextTurnShown) << "hidden while the turn runs";
    Frames(60);
    EXPECT_EQ(generator.turnCounter, 2);
    EXPECT_TRUE(manager.GetGroupHudState().nextTurnShown);
}

TEST_F(GameplayInterfaceTest, TheWeatherIconsExplainThemselvesUnderThePointer)
{
    GameManager& manager = Scene().Manager();
    manager.RainRadInfoIcon.shown = true;
    Frames(2);
    // The first icon stands 38 pixels from the left, 40 from the top.
    input.OnMouseMove({38, 40});
    Frames(2);
    ASSERT_NE(manager.TooltipLarge, nullptr);
    EXPECT_TRUE(manager.TooltipLarge->IsActiveInHierarchy());
    EXPECT_EQ(manager.TooltipLarge->Child(0)->Get<UiText>()->text, manager.Localized("rain"));
    manager.RainRadInfoIcon.shown = false;
    Frames(2);
    EXPECT_FALSE(manager.TooltipLarge->IsActiveInHierarchy()) << "the spot goes with its icon";
}
