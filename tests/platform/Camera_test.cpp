/*
 * Checks the camera's mapping between world units, with y up, and screen pixels, with y down, in
 * both directions. Position, half-height and viewport together fix the mapping, and the visible
 * rectangle follows from the same three values.
 */
#include "platform/Camera.h"

#include <gtest/gtest.h>

namespace {
// Camera at (2, 3), half-height 5 units on a 200 x 100 viewport: 10 pixels per unit.
Camera MakeCamera()
{
    Camera c;
    c.SetPosition({2, 3});
    c.SetOrthographicSize(5);
    c.SetViewport(200, 100);
    return c;
}
}

TEST(Camera, MapsWorldToScreenWithYUpAndThePositionAtTheCentre)
{
    const Camera c = MakeCamera();
    EXPECT_FLOAT_EQ(c.PixelsPerUnit(), 10);
    struct Case { Vec2 world, screen; };
    // The bottom-right case traced: x is 100 + (12 - 2) x 10 = 200, and y is 50 - (-2 - 3) x 10 =
    // 100.
    const Case cases[] = {
        {{2, 3}, {100, 50}},    // centre
        {{3, 3}, {110, 50}},    // one unit right
        {{2, 4}, {100, 40}},    // one unit up is ten pixels up the screen
        {{-8, 8}, {0, 0}},      // top-left corner
        {{12, -2}, {200, 100}}, // bottom-right corner
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "world " << k.world.x << "," << k.world.y);
        const Vec2 s = c.WorldToScreen(k.world);
        EXPECT_FLOAT_EQ(s.x, k.screen.x);
        EXPECT_FLOAT_EQ(s.y, k.screen.y);
        const Vec2 w = c.ScreenToWorld(k.screen);
        EXPECT_NEAR(w.x, k.world.x, 1e-4);
        EXPECT_NEAR(w.y, k.world.y, 1e-4);
    }
}

TEST(Camera, RoundTripsThroughTheScreenAtAnyZoom)
{
    for (float size : {0.5f, 4.2f, 37.0f})
        for (Vec2 p : {Vec2{0, 0}, Vec2{-13.25f, 7.5f}, Vec2{100, -40}}) {
            SCOPED_TRACE(::testing::Message() << "size " << size << " point " << p.x << "," << p.y);
            Camera c = MakeCamera();
            c.SetOrthographicSize(size);
            const Vec2 back = c.ScreenToWorld(c.WorldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
}

TEST(Camera, VisibleRectIsTheViewportInWorldUnits)
{
    // The rectangle starts at its lowest y, as the world's y points up: 3 - 5 = -2. Its width is
    // 200 pixels / 10 = 20 units, so x starts at 2 - 10 = -8.
    const Rect r = MakeCamera().VisibleWorldRect();
    EXPECT_FLOAT_EQ(r.x, -8);
    EXPECT_FLOAT_EQ(r.y, -2);
    EXPECT_FLOAT_EQ(r.w, 20);
    EXPECT_FLOAT_EQ(r.h, 10);
}

TEST(Camera, RefusesDegenerateSizes)
{
    Camera c;
    // Zero and negative sizes are raised to the minimum, because the pixels per unit come from
    // dividing by this size.
    c.SetOrthographicSize(0);
    EXPECT_FLOAT_EQ(c.OrthographicSize(), Camera::kMinOrthographicSize);
    c.SetOrthographicSize(-3);
    EXPECT_FLOAT_EQ(c.OrthographicSize(), Camera::kMinOrthographicSize);
    // Each side is raised to at least 1 pixel on its own.
    c.SetViewport(0, -1);
    EXPECT_EQ(c.ViewportWidth(), 1);
    EXPECT_EQ(c.ViewportHeight(), 1);
}
