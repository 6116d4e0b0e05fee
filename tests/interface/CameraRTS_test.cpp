#include "interface/CameraRTS.h"
#include "interface/SmoothFollow2D.h"
#include "platform/Camera.h"
#include "platform/Transform.h"

#include <gtest/gtest.h>

// Map of side 10 with a margin of 100: at size 300 the target may move in
// x -700..700 (100 - 300 + 900) and y -500..500 (100 - 300 + 700).
class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() : rts(camera, target), follow(camera, target)
    {
        camera.SetOrthographicSize(300);
        rts.targetZoom = 300;
        rts.cameraOrthoValue = 100;
        rts.speed = 10;
        frame.mapWidth = 10;
        frame.deltaSeconds = 0.1f;
    }
    Camera camera;
    Transform target;
    CameraRTS rts;
    SmoothFollow2D follow;
    CameraFrame frame;
};

TEST_F(CameraFixture, TargetBeyondABoundIsPulledBackByHalfTheExcessEachFrame)
{
    target.position = {-800, 0};   // 100 beyond the left bound
    for (float expected : {-750.0f, -725.0f, -712.5f}) {
        rts.Update(frame);
        EXPECT_FLOAT_EQ(target.position.x, expected);
    }
    // Each side on its own; inside the band nothing moves.
    const struct { Vec2 from, to; } cases[] = {
        {{900, 0}, {800, 0}}, {{0, -700}, {0, -600}}, {{0, 540}, {0, 520}}, {{699, -499}, {699, -499}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << ", " << c.from.y);
        EXPECT_EQ(CameraRTS::ApplySoftBounds(c.from, 300, 100, 10), c.to);
    }
    // Zoomed out the band narrows: at size 600 the right bound is 100 - 600 + 900 = 400.
    EXPECT_EQ(CameraRTS::ApplySoftBounds({600, 0}, 600, 100, 10), (Vec2{500, 0}));
}

TEST_F(CameraFixture, KeysMoveTheTargetUnlessANameIsBeingTyped)
{
    frame.horizontal = 1;
    frame.vertical = -1;
    rts.Update(frame);   // speed 10 x 8 x 0.1 s = 8 units
    EXPECT_EQ(target.position, (Vec2{8, -8}));

    frame.isNameEditing = true;
    target.position = {-800, 0};
    rts.Update(frame);
    EXPECT_EQ(target.position, (Vec2{-800, 0}));   // neither the keys nor the bounds
}

TEST_F(CameraFixture, PinchSteersTheZoomWithinItsLimits)
{
    rts.targetZoom = 0;   // not set in the scene
    rts.HandleZoom(1, 0.1f);
    EXPECT_FLOAT_EQ(rts.targetZoom, 200);   // the first pinch lands fully zoomed in
    // One step of k = 0.1 s x 10 = 1: the size is there at once.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 200);
    rts.HandleZoom(-1000, 0.02f);           // spreading far the other way
    EXPECT_FLOAT_EQ(rts.targetZoom, 800);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 200 + 600 * 0.2f);
    rts.targetZoom = 0;
    rts.HandleZoom(-70, 0.1f);              // a change below -66.7 goes past 200
    EXPECT_FLOAT_EQ(rts.targetZoom, 210);

    rts.Update(frame);   // ends the frame of those pinches

    // Without further pinches the size keeps gliding to the target, one step a frame.
    camera.SetOrthographicSize(400);
    rts.targetZoom = 300;
    frame.deltaSeconds = 0.05f;             // k = 0.5
    rts.Update(frame);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 350);
    rts.HandleZoom(0, 0.05f);               // a pinch frame steps once, not twice
    rts.Update(frame);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 325);
}

TEST_F(CameraFixture, DragMovesAgainstThePointerAndHidesTheCursorUntilItEnds)
{
    GestureEvent start, move;
    start.kind = GestureKind::dragStart;
    start.position = {100, 100};
    move.kind = GestureKind::drag;
    move.position = {110, 96};
    move.delta = {10, -4};
    const GestureEvent events[] = {start, move};
    rts.HandleGestures(events, 0.1f, false);
    // 10 px right and 4 px up on screen: the target goes 10 left and 4 down (x speed 10 x 0.1).
    EXPECT_EQ(target.position, (Vec2{-10, -4}));
    EXPECT_TRUE(rts.isSwipping);
    EXPECT_TRUE(rts.IsCursorHidden());
    GestureEvent end[1];
    end[0].kind = GestureKind::dragEnd;
    rts.HandleGestures(end, 0.1f, false);
    EXPECT_FALSE(rts.isSwipping);
    EXPECT_FALSE(rts.IsCursorHidden());

    // A drag that starts over a widget belongs to the widget.
    rts.HandleGestures(events, 0.1f, true);
    EXPECT_EQ(target.position, (Vec2{-10, -4}));
    EXPECT_FALSE(rts.isSwipping);
}

TEST_F(CameraFixture, FollowingGlidesToTheGroupAndLeavesTheTargetThere)
{
    frame.deltaSeconds = 1.0f / 60;
    frame.isFollowCamera = true;   // on, but no group selected: the target as usual
    target.position = {90, 0};
    follow.Update(frame);
    const float x1 = camera.Position().x;
    EXPECT_GT(x1, 0);
    EXPECT_LT(x1, 90);   // glides, no jump

    frame.hasSelectedPlayerGroup = true;
    frame.selectedGroupPosition = {-50, 30};
    follow.Update(frame);
    EXPECT_NEAR(camera.Position().x, x1, 2.0f);   // no jump to the group
    EXPECT_EQ(target.position, (Vec2{-50, 30}));
    for (int i = 0; i < 240; ++i) follow.Update(frame);
    EXPECT_NEAR(camera.Position().x, -50, 0.01f);
    EXPECT_NEAR(camera.Position().y, 30, 0.01f);
}

TEST(CameraSlowFollower, TrailsTheCameraAtAReducedRate)
{
    EXPECT_EQ(CameraSlowFollowerPosition({0, 0}), (Vec2{265, 147}));
    EXPECT_EQ(CameraSlowFollowerPosition({110, -220}), (Vec2{365, -53}));
}
