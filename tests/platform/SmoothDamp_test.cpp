/*
 * Tests SmoothDamp, which moves a value towards a target and keeps its speed in a velocity passed
 * by reference. The loops here feed the result and the same velocity into the next call, as
 * continuous motion needs. The tests compare the motion with a spring formula and cover overshoot,
 * unusable time steps, a speed limit and the two-axis form.
 */
#include "platform/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SmoothDamp, ConvergesLikeACriticallyDampedSpringWithoutOvershoot)
{
    // Remaining distance of a critically damped spring at rest: (1 + wt) e^(-wt), w = 2 / 0.3.
    // After 0.3 s: 3 e^-2 = 0.406; after 1.5 s: 11 e^-10 = 0.0005.
    for (float from : {0.0f, 20.0f}) {
        SCOPED_TRACE(from);
        const float to = 10.0f;
        float value = from;
        float velocity = 0.0f;
        float previousDistance = std::fabs(to - from);
        for (int frame = 1; frame <= 90; ++frame) {
            value = SmoothDamp(value, to, velocity, 0.3f, 1.0f / 60.0f);
            const float distance = std::fabs(to - value);
            ASSERT_LE(distance, previousDistance) << "frame " << frame;   // never moves away
            // Distance alone would miss a small step across the target, so the side is checked
            // too.
            ASSERT_TRUE(from < to ? value <= to : value >= to) << "frame " << frame;
            previousDistance = distance;
            // 18 frames of 1/60 s are the 0.3 s worked out above.
            if (frame == 18) {
                EXPECT_NEAR(distance / 10.0f, 0.406f, 0.01f);
            }
        }
        EXPECT_NEAR(value, to, 10.0f * 0.001f);
    }
}

TEST(SmoothDamp, AVelocityThatWouldCarryPastTheTargetStopsOnIt)
{
    float velocity = 1000.0f;
    EXPECT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.3f, 0.1f), 1.0f);
    // A leftover speed would push the value off the target in the next call.
    EXPECT_EQ(velocity, 0.0f);
    velocity = -1000.0f;
    EXPECT_EQ(SmoothDamp(0.0f, -1.0f, velocity, 0.3f, 0.1f), -1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, NoTimeMeansNoMove)
{
    for (float dt : {0.0f, -0.5f, std::nanf("")}) {
        float velocity = 3.0f;
        EXPECT_EQ(SmoothDamp(2.0f, 10.0f, velocity, 0.3f, dt), 2.0f);
        // The velocity is kept too, so motion goes on after a frame without time.
        EXPECT_EQ(velocity, 3.0f);
    }
    float velocity = 0.0f;   // a zero smoothing time still moves sanely: straight onto the target
    EXPECT_NEAR(SmoothDamp(0.0f, 5.0f, velocity, 0.0f, 1.0f / 60.0f), 5.0f, 1e-3f);
}

TEST(SmoothDamp, SpeedLimitCapsTheVelocity)
{
    float value = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 30; ++i) {
        value = SmoothDamp(value, 1000.0f, velocity, 0.3f, 0.1f, 10.0f);
        ASSERT_LE(velocity, 10.0f + 1e-3f);
    }
    EXPECT_LE(value, 30.0f + 1e-3f);   // 3 s at 10 units per second at most
    EXPECT_GT(value, 20.0f);
}

TEST(SmoothDamp, Vec2SmoothsEachAxisOnItsOwn)
{
    Vec2 value{0, 100}, velocity{};
    float x = 0, vx = 0, y = 100, vy = 0;
    for (int i = 0; i < 20; ++i) {
        value = SmoothDamp(value, Vec2{50, -30}, velocity, 0.3f, 1.0f / 60.0f);
        x = SmoothDamp(x, 50.0f, vx, 0.3f, 1.0f / 60.0f);
        y = SmoothDamp(y, -30.0f, vy, 0.3f, 1.0f / 60.0f);
    }
    // Exact equality is expected because each axis must go through the same arithmetic as the
    // scalar calls.
    EXPECT_EQ(value, Vec2(x, y));
    EXPECT_EQ(velocity, Vec2(vx, vy));
}
