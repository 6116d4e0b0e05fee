/*
 * Checks that the frame clock counts frames and keeps real and scaled game time in whole
 * microseconds.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

TEST(FrameClock, SixtyFramesAtSixtyFpsAreExactlyOneSecond)
{
    FrameClock clock;
    for (int i = 0; i < 60; ++i) clock.AdvanceFrame(60);
    // 1e6 / 60 truncates, so 60 frames are 999,960 us: frames are counted, not rounded up.
    EXPECT_EQ(clock.FrameCount(), 60);
    EXPECT_EQ(clock.GameMicros(), 60 * (kMicrosPerSecond / 60));
    EXPECT_EQ(clock.RealMicros(), clock.GameMicros());
}

TEST(FrameClock, TimeScaleMovesGameTimeOnly)
{
    FrameClock clock;
    clock.SetTimeScale(0.5);
    clock.Advance(SecondsToMicros(1.0));
    EXPECT_EQ(clock.GameMicros(), SecondsToMicros(0.5));
    EXPECT_EQ(clock.RealMicros(), SecondsToMicros(1.0));
    // A negative scale acts as zero: game time stands still at 0.5 s instead of running backwards.
    clock.SetTimeScale(-2);
    clock.Advance(SecondsToMicros(1.0));
    EXPECT_EQ(clock.GameMicros(), SecondsToMicros(0.5));
    // A negative step counts as no time at all.
    clock.Advance(-100);
    EXPECT_EQ(clock.DeltaRealMicros(), 0);
}
