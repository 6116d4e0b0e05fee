#include "platform/Animation.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

namespace {

constexpr float kEps = 1e-4f;

// "Stand" (10 fps, loops, 2 s): the body bobs up 1 and tilts 10 degrees at frame 10 and is
// back at frame 20; the arm shows sprite 5 from frame 0 and sprite 6 from frame 10.
AnimationClip StandClip()
{
    AnimationClip clip;
    clip.name = "Stand";
    clip.framesPerSecond = 10;
    clip.loop = true;
    clip.tracks = {
        {"body", {{.frame = 0}, {.frame = 10, .position = {0, 1}, .rotationDegrees = 10, .scale = {2, 2}}, {.frame = 20}}},
        {"arm", {{.frame = 0, .sprite = 5}, {.frame = 10, .sprite = 6}}},
    };
    return clip;
}

// "Strike" (20 fps, once, 0.2 s): the body turns 40 degrees.
AnimationClip StrikeClip()
{
    AnimationClip clip;
    clip.name = "Strike";
    clip.framesPerSecond = 20;
    clip.loop = false;
    clip.tracks = {{"body", {{.frame = 0}, {.frame = 4, .rotationDegrees = 40}}}};
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimationClip stand = StandClip();
    AnimationClip strike = StrikeClip();
    Transform body{Vec2{3, 4}};   // rest pose: (3, 4) at 90 degrees
    Sprite arm;
    Animator animator;

    void SetUp() override
    {
        body.rotationDegrees = 90;
        animator.Bind("body", body);
        animator.Bind("arm", arm);
        animator.AddClip(stand);
        animator.AddClip(strike);
    }
};

}

TEST_F(AnimatorTest, LoopingStatePosesOffsetsFromTheRestPose)
{
    animator.Play("Stand");
    EXPECT_EQ(animator.CurrentState(), "Stand");
    EXPECT_EQ(body.position, (Vec2{3, 4}));   // first pose shown at once
    EXPECT_EQ(arm.sprite, 5);

    struct Sample { std::int64_t stepMicros; float y, rotation, scale; SpriteId sprite; };
    const Sample samples[] = {
        {500'000, 4.5f, 95, 1.5f, 5},     // frame 5: halfway to the frame-10 key
        {500'000, 5, 100, 2, 6},          // frame 10
        {1'500'000, 4.5f, 95, 1.5f, 5},   // frame 25 wraps to frame 5
    };
    for (const Sample& s : samples) {
        animator.Step(s.stepMicros);
        SCOPED_TRACE(s.y);
        EXPECT_NEAR(body.position.x, 3, kEps);
        EXPECT_NEAR(body.position.y, s.y, kEps);
        EXPECT_NEAR(body.rotationDegrees, s.rotation, kEps);
        EXPECT_NEAR(body.scale.x, s.scale, kEps);
        EXPECT_EQ(arm.sprite, s.sprite);
        EXPECT_FALSE(animator.IsFinished());
    }
}

TEST_F(AnimatorTest, OnceStateFinishesAndHoldsItsLastPose)
{
    animator.Play("Strike");
    animator.Step(100'000);
    EXPECT_NEAR(body.rotationDegrees, 110, kEps);
    EXPECT_FALSE(animator.IsFinished());
    animator.Step(99'999);
    EXPECT_FALSE(animator.IsFinished());
    animator.Step(1);
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_NEAR(body.rotationDegrees, 130, kEps);
    animator.Step(1'000'000);
    EXPECT_NEAR(body.rotationDegrees, 130, kEps);

    animator.Play("Strike");   // playing it again starts it over
    EXPECT_FALSE(animator.IsFinished());
    EXPECT_NEAR(body.rotationDegrees, 90, kEps);
}

TEST_F(AnimatorTest, SwitchingStatesAndUnknownNames)
{
    ScopedLogCapture log;
    animator.Play("Stand");
    animator.Step(500'000);
    animator.Play("Strike");
    EXPECT_EQ(animator.CurrentState(), "Strike");
    EXPECT_NEAR(body.rotationDegrees, 90, kEps);   // Strike's first frame, from the start

    animator.Play("Survivor_NoWeapon");
    animator.Play("Survivor_NoWeapon");
    EXPECT_EQ(animator.CurrentState(), "Strike");   // unknown: keeps the current state
    EXPECT_EQ(log.lines.size(), 1u);                // logged once per name
    EXPECT_TRUE(log.Contains("Survivor_NoWeapon"));
    animator.Step(100'000);
    EXPECT_NEAR(body.rotationDegrees, 110, kEps);
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesThePartsToTweens)
{
    FrameClock clock;
    TweenService tweens;
    animator.Play("Stand");
    animator.Step(500'000);   // frame 5

    animator.enabled = false;
    tweens.Move(body, {0, 12}, 0.1f);   // an attack pose
    animator.Play("Strike");            // switching while off touches nothing either
    for (int i = 0; i < 10; ++i) {
        clock.Advance(20'000);
        tweens.Tick(clock);
        animator.Step(clock.DeltaGameMicros());
    }
    EXPECT_EQ(body.position, (Vec2{0, 12}));
    EXPECT_NEAR(body.rotationDegrees, 95, kEps);   // left as Stand posed it
    EXPECT_EQ(animator.CurrentState(), "Strike");
    EXPECT_FALSE(animator.IsFinished());           // no time passed for it

    animator.enabled = true;                       // takes the rig back over
    animator.Step(100'000);
    EXPECT_EQ(body.position, (Vec2{3, 4}));
    EXPECT_NEAR(body.rotationDegrees, 110, kEps);
}

TEST_F(AnimatorTest, BadClipsAndUnboundPartsAreLoggedAndSkipped)
{
    ScopedLogCapture log;
    AnimationClip noRate = StandClip();
    noRate.name = "NoRate";
    noRate.framesPerSecond = 0;
    animator.AddClip(noRate);
    animator.Play("NoRate");
    EXPECT_EQ(animator.CurrentState(), "");
    EXPECT_EQ(log.lines.size(), 2u);   // refused, then unknown

    AnimationClip extra = StrikeClip();
    extra.name = "Extra";
    extra.tracks.push_back({"tail", {{.frame = 0, .rotationDegrees = 5}}});
    animator.AddClip(extra);
    animator.Play("Extra");
    animator.Play("Extra");
    EXPECT_EQ(log.lines.size(), 3u);   // the unbound "tail" once
    animator.Step(200'000);
    EXPECT_NEAR(body.rotationDegrees, 130, kEps);
}
