#include "HeadlessScenes.h"
#include "frontend/GameScenes.h"
#include "frontend/TestScene.h"

#include <gtest/gtest.h>

// The test scene's interface driven by mouse events through the frame loop, on a
// 1280 x 720 screen (interface scale 1). Notification entries are 56 units wide, 6 apart,
// from (16, 84) below the top-left corner: entry i is centred at (44 + 62 i, 112).
class TestSceneInterfaceTest : public HeadlessScenesTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loop.StartWith("testScene", input));
        Frames(20);   // the survivor window has opened
    }
    TestScene& Scene() { return *static_cast<TestScene*>(scenes.ActiveScene()); }
    TestSceneInterface& Hud() { return *Scene().Interface(); }
    void Click(Vec2 at, MouseButton b)
    {
        input.OnMouseMove(at);
        Frames(1);
        input.OnMouseButton(b, true, at);
        Frames(1);
        input.OnMouseButton(b, false, at);
        Frames(1);
    }
};

TEST_F(TestSceneInterfaceTest, NotificationClicksMoveTheCameraOrOnlyDismiss)
{
    NotificationPool& row = Hud().Notifications();
    ASSERT_EQ(row.ActiveCount(), 5);
    const Vec2 targetBefore = Hud().CameraTarget().position;
    Click({106, 112}, MouseButton::right);   // entry 1: dismissed where the camera is
    EXPECT_FALSE(row.Entry(1)->isActivated);
    EXPECT_EQ(Hud().CameraTarget().position, targetBefore);

    Click({44, 112}, MouseButton::left);     // entry 0: the camera goes to its place
    EXPECT_FALSE(row.Entry(0)->isActivated);
    EXPECT_EQ(Hud().CameraTarget().position, row.Entry(0)->areaInvolved);
    Frames(90);
    EXPECT_NEAR(Scene().MainCamera().Position().x, row.Entry(0)->areaInvolved.x, 0.05f);
}

TEST_F(TestSceneInterfaceTest, DraggingTheMapMovesTheViewAndTheWheelZooms)
{
    const Vec2 start = Hud().CameraTarget().position;
    input.OnMouseMove({640, 400});
    input.OnMouseButton(MouseButton::left, true, {640, 400});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        input.OnMouseMove({640.0f - 10 * i, 400});   // the pointer goes left
        Frames(1);
    }
    EXPECT_TRUE(Hud().Rts().isSwipping);
    input.OnMouseButton(MouseButton::left, false, {540, 400});
    Frames(1);
    EXPECT_FALSE(Hud().Rts().isSwipping);
    EXPECT_GT(Hud().CameraTarget().position.x, start.x + 0.5f);   // the map follows the hand

    const float size = Scene().MainCamera().OrthographicSize();
    input.OnWheel(2);   // away from the user: zoom in
    Frames(30);
    EXPECT_LT(Scene().MainCamera().OrthographicSize(), size - 1.0f);
}

TEST_F(TestSceneInterfaceTest, DragStartedOnAWindowMovesTheWindowNotTheMap)
{
    UiNode& window = Hud().SurvivorWindow();
    const Vec2 windowBefore = window.AnchoredPosition();
    const Vec2 targetBefore = Hud().CameraTarget().position;
    // The title bar runs along the window's top: screen y 125..159, x 840..1200.
    input.OnMouseMove({900, 140});
    input.OnMouseButton(MouseButton::left, true, {900, 140});
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        input.OnMouseMove({900.0f - 20 * i, 140.0f + 10 * i});
        Frames(1);
    }
    input.OnMouseButton(MouseButton::left, false, {800, 190});
    Frames(1);
    // The title's centre (128 above the window's) is under the pointer, canvas (160, 170).
    EXPECT_NE(window.AnchoredPosition(), windowBefore);
    EXPECT_EQ(window.AnchoredPosition(), (Vec2{160, 170 - 128}));
    EXPECT_EQ(Hud().CameraTarget().position, targetBefore);
}

TEST_F(TestSceneInterfaceTest, WindowButtonClosesAndReopensTheWindowWithItsAnimation)
{
    UiNode& window = Hud().SurvivorWindow();
    ASSERT_TRUE(window.IsActiveSelf());
    // The button bar sits at the bottom-right: "Window" is centred at (950, 653).
    Click({950, 653}, MouseButton::left);
    Frames(20);
    EXPECT_FALSE(window.IsActiveSelf());
    Click({950, 653}, MouseButton::left);
    EXPECT_TRUE(window.IsActiveSelf());
    EXPECT_LT(window.LocalScale().x, 1.0f);
    Frames(20);
    EXPECT_EQ(window.LocalScale(), (Vec2{1, 1}));
}
