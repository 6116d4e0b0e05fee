/*
 * Tests TweenService, which changes values of a Transform over time, by stepping a FrameClock in
 * microseconds and ticking the service after it. Starting a tween returns an id that Cancel and
 * IsRunning take, while IsTweening works by target. The order of steps within a Tick matters where
 * two tweens drive the same channel or a callback touches a later one. A service and its
 * transforms are linked, and either may be destroyed first. Exact comparisons check that a
 * finished tween sits on its end value; values on the way are mostly compared within kEps.
 */
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

class TweenTest : public ::testing::Test {
protected:
    FrameClock clock;
    TweenService tweens;

    // One frame of `micros` microseconds.
    void Frame(std::int64_t micros)
    {
        // The clock goes first, because Tick takes the elapsed time from it. Whole microseconds
        // add up exactly, so a test can stop one short of the end.
        clock.Advance(micros);
        tweens.Tick(clock);
    }
};

}

TEST(Ease, CurvesAtQuarterPoints)
{
    struct Case { Ease ease; const char* name; float q1, half, q3; };
    // Worked for t = 0.25: outQuad is 1 - 0.75^2 = 0.4375, and inOutCubic, still in its first
    // half, is 4 * 0.25^3 = 0.0625.
    const Case cases[] = {
        {Ease::linear, "linear", 0.25f, 0.5f, 0.75f},
        {Ease::inQuad, "inQuad", 0.0625f, 0.25f, 0.5625f},
        {Ease::outQuad, "outQuad", 0.4375f, 0.75f, 0.9375f},
        {Ease::inOutQuad, "inOutQuad", 0.125f, 0.5f, 0.875f},
        {Ease::inCubic, "inCubic", 0.015625f, 0.125f, 0.421875f},
        {Ease::outCubic, "outCubic", 0.578125f, 0.875f, 0.984375f},
        {Ease::inOutCubic, "inOutCubic", 0.0625f, 0.5f, 0.9375f},
        {Ease::inOutSine, "inOutSine", 0.1464466f, 0.5f, 0.8535534f},   // (1 - cos(pi t)) / 2
        {Ease::outBack, "outBack", 0.8174097f, 1.0876975f, 1.0641366f}, // overshoots past 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The curves must start at 0 and end at 1, outBack included, or a tween would jump at its
        // ends.
        EXPECT_NEAR(ApplyEase(c.ease, 0.0f), 0.0f, kEps);
        EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.q1, kEps);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, kEps);
        EXPECT_NEAR(ApplyEase(c.ease, 0.75f), c.q3, kEps);
        EXPECT_NEAR(ApplyEase(c.ease, 1.0f), 1.0f, kEps);
    }
}

TEST_F(TweenTest, MoveReachesItsValueAtChosenTimesAndCallsBackOnce)
{
    Transform t;
    int done = 0;
    tweens.Move(t, {10, -20}, 1.0f, {.onComplete = [&done] { ++done; }});
    Frame(250'000);
    ExpectNear(t.position, {2.5f, -5});
    Frame(250'000);
    ExpectNear(t.position, {5, -10});
    EXPECT_TRUE(tweens.IsTweening(t));
    Frame(499'999);
    EXPECT_TRUE(tweens.IsTweening(t));   // 1 us short
    EXPECT_EQ(done, 0);
    Frame(1);
    EXPECT_EQ(t.position, (Vec2{10, -20}));
    EXPECT_FALSE(tweens.IsTweening(t));
    EXPECT_EQ(done, 1);
    Frame(250'000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, EachKindDrivesItsOwnChannels)
{
    Transform t({1, 1});
    t.rotationDegrees = 350;
    // From 350 to 10 the angle falls by 340 and passes 180 halfway; the short way over 360 is not
    // taken.
    tweens.RotateTo(t, 10, 1.0f);                     // straight through the numbers
    // inQuad at half time gives 0.25, so the scale is 1 + 2 * 0.25 = 1.5 by 1 + 4 * 0.25 = 2.
    tweens.ScaleTo(t, {3, 5}, 1.0f, {.ease = Ease::inQuad});
    tweens.AlphaTo(t, 0, 1.0f);
    Frame(500'000);
    EXPECT_NEAR(t.rotationDegrees, 180, kEps);
    ExpectNear(t.scale, {1.5f, 2});                   // eased 0.25
    EXPECT_NEAR(t.color.a, 0.5f, kEps);
    EXPECT_EQ(t.color.r, 1.0f);                       // alpha only
    EXPECT_EQ(t.position, (Vec2{1, 1}));

    Transform c;
    // A new Transform is opaque white, so halfway is the mean of 1 and the target channel, alpha
    // included.
    tweens.ColorTo(c, Color{0, 0.5f, 1, 0}, 1.0f);
    Frame(500'000);
    EXPECT_NEAR(c.color.r, 0.5f, kEps);
    EXPECT_NEAR(c.color.g, 0.75f, kEps);
    EXPECT_NEAR(c.color.b, 1.0f, kEps);
    EXPECT_NEAR(c.color.a, 0.5f, kEps);
}

TEST_F(TweenTest, HopArcStartsAtItsFirstPointPeaksMidwayAndLandsOnItsLast)
{
    // A hop from (0, 0) to (8, 0): both control points 8 / 8 = 1 above their ends. At
    // t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8: x = (3 * 8 + 8) / 8 = 4, y = 6 / 8.
    Transform t({5, 5});
    t.rotationDegrees = 15;
    tweens.MoveBezier(t, {0, 0}, {0, 1}, {8, 1}, {8, 0}, 0.22f, false);
    // A frame of no length already puts the target on the first point, away from its own (5, 5).
    Frame(0);
    EXPECT_EQ(t.position, (Vec2{0, 0}));
    Frame(110'000);
    ExpectNear(t.position, {4, 0.75f});
    EXPECT_EQ(t.rotationDegrees, 15);   // not turned along the path
    Frame(110'000);
    EXPECT_EQ(t.position, (Vec2{8, 0}));
    EXPECT_FALSE(tweens.IsTweening(t));
}

TEST_F(TweenTest, BezierTurnsAlongItsPathWhenAsked)
{
    // (0,0) (0,1) (2,1) (2,0). t = 0.25: weights 27/64, 27/64, 9/64, 1/64 -> (0.3125, 0.5625);
    // direction 3(.75^2)(0,1) + 6(.75)(.25)(2,0) + 3(.25^2)(0,-1) = (2.25, 1.5).
    // t = 0.5: (1, 0.75), direction (3, 0). t = 1: direction 3 (p3 - p2) = (0, -3).
    Transform t;
    tweens.MoveBezier(t, {0, 0}, {0, 1}, {2, 1}, {2, 0}, 1.0f, true);
    Frame(250'000);
    ExpectNear(t.position, {0.3125f, 0.5625f});
    EXPECT_NEAR(t.rotationDegrees, 33.690068f, kEps);   // atan2(1.5, 2.25)
    Frame(250'000);
    ExpectNear(t.position, {1, 0.75f});
    EXPECT_NEAR(t.rotationDegrees, 0, kEps);
    Frame(500'000);
    ExpectNear(t.position, {2, 0});
    EXPECT_NEAR(t.rotationDegrees, -90, kEps);
}

TEST_F(TweenTest, LoopsPlayAgainOrComeBack)
{
    // Times count from the start of the case; the loop below turns them into steps.
    struct Sample { std::int64_t atMicros; float x; bool tweening; };
    struct Case { const char* name; int loops; bool pingPong; std::vector<Sample> samples; };
    // With ping-pong a loop is there and back, so one loop of a 1 s tween lasts 2 s. Without it a
    // loop starts again at 0 and the last one stays at 10. The endless case also passes several
    // legs in a single Tick: at 3 s the third leg ends at 10, at 10.25 s the eleventh is a quarter
    // out, and at 101.5 s leg 102 is halfway back.
    const Case cases[] = {
        {"ping-pong once: there in 1 s, back in 1 s", 1, true,
         {{250'000, 2.5f, true}, {1'000'000, 10, true}, {1'500'000, 5, true}, {2'000'000, 0, false}}},
        {"two plays restart from the start", 2, false,
         {{500'000, 5, true}, {1'250'000, 2.5f, true}, {2'000'000, 10, false}}},
        {"endless ping-pong never ends", -1, true,
         {{3'000'000, 10, true}, {10'250'000, 2.5f, true}, {101'500'000, 5, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameClock caseClock;
        TweenService service;
        Transform t;
        int done = 0;
        service.Move(t, {10, 0}, 1.0f, {.loops = c.loops, .pingPong = c.pingPong, .onComplete = [&done] { ++done; }});
        std::int64_t now = 0;
        for (const Sample& s : c.samples) {
            SCOPED_TRACE(std::to_string(s.atMicros) + " us");
            caseClock.Advance(s.atMicros - now);
            service.Tick(caseClock);
            now = s.atMicros;
            EXPECT_NEAR(t.position.x, s.x, kEps);
            EXPECT_EQ(service.IsTweening(t), s.tweening);
            // The callback belongs to the end of the whole tween, not to each loop.
            EXPECT_EQ(done, s.tweening ? 0 : 1);
        }
    }
}

TEST_F(TweenTest, RecoilKicksAndReturns)
{
    // +5 degrees over a 0.085 s half-cycle, ping-pong once.
    Transform weapon;
    weapon.rotationDegrees = 30;
    tweens.RotateTo(weapon, 35, 0.085f, {.loops = 1, .pingPong = true});
    Frame(85'000);
    EXPECT_NEAR(weapon.rotationDegrees, 35, kEps);
    Frame(42'500);
    EXPECT_NEAR(weapon.rotationDegrees, 32.5f, kEps);
    Frame(42'500);
    EXPECT_EQ(weapon.rotationDegrees, 30);
    EXPECT_FALSE(tweens.IsTweening(weapon));
}

TEST_F(TweenTest, DelayedFadeAfterATintOnTheSameObject)
{
    // A dying horde: black over 1 s, and alpha to 0 over 0.5 s after 0.5 s.
    Transform part;
    tweens.ColorTo(part, Color::Black(), 1.0f);
    // ColorTo drives alpha as well, so the fade, started second, has to win once its delay is
    // over. At 0.75 s the fade is halfway and alpha must read 0.5, not the tint's 1.
    tweens.AlphaTo(part, 0, 0.5f, {.delaySeconds = 0.5f});
    struct Sample { float rgb, a; };
    const Sample samples[] = {{0.75f, 1}, {0.5f, 1}, {0.25f, 0.5f}, {0, 0}};
    for (const Sample& s : samples) {
        Frame(250'000);
        SCOPED_TRACE(std::to_string(clock.GameMicros()) + " us");
        EXPECT_NEAR(part.color.r, s.rgb, kEps);
        EXPECT_NEAR(part.color.b, s.rgb, kEps);
        EXPECT_NEAR(part.color.a, s.a, kEps);
    }
    EXPECT_FALSE(tweens.IsTweening(part));
}

TEST_F(TweenTest, DelayedTweenCountsAsTweeningAndStartsFromWhereTheTargetIsThen)
{
    Transform t;
    tweens.Move(t, {10, 0}, 1.0f, {.delaySeconds = 0.5f});
    Frame(250'000);
    EXPECT_TRUE(tweens.IsTweening(t));
    EXPECT_EQ(t.position, (Vec2{0, 0}));
    t.position = {4, 0};   // moved by code during the delay
    // This one frame covers the last 0.25 s of the delay, and the rest counts towards the move: 4
    // + 6 * 0.5 = 7.
    Frame(750'000);        // 0.5 s into the move: halfway from (4, 0)
    ExpectNear(t.position, {7, 0});
}

TEST_F(TweenTest, RealTimeTweensRunWhilePaused)
{
    Transform panel;
    Transform world;
    tweens.AlphaTo(panel, 0, 1.0f, {.realTime = true});
    tweens.AlphaTo(world, 0, 1.0f);
    // At scale 0 game time stands still while real time goes on; a tween follows game time unless
    // realTime is set.
    clock.SetTimeScale(0);
    Frame(500'000);
    EXPECT_NEAR(panel.color.a, 0.5f, kEps);
    EXPECT_EQ(world.color.a, 1.0f);
}

TEST_F(TweenTest, CompletionCallbackMayChainAndCancel)
{
    Transform hopper;
    Transform other;
    TweenId otherTween = kNoTween;
    // The callback captures by reference, so it sees the id that otherTween gets after this call.
    // other has to be started second for its step to come after the callback.
    tweens.Move(hopper, {1, 0}, 0.5f, {.onComplete = [&] {
        tweens.Move(hopper, {1, 1}, 0.5f);   // same target, from inside the callback
        tweens.Cancel(otherTween);           // a tween later in this frame's order
    }});
    otherTween = tweens.Move(other, {10, 0}, 1.0f);

    Frame(250'000);
    ExpectNear(other.position, {2.5f, 0});
    Frame(250'000);
    ExpectNear(hopper.position, {1, 0});
    EXPECT_TRUE(tweens.IsTweening(hopper));      // the chained tween
    ExpectNear(other.position, {2.5f, 0});       // cancelled before its step this frame
    EXPECT_FALSE(tweens.IsRunning(otherTween));
    Frame(250'000);                              // the chained one's first delta
    ExpectNear(hopper.position, {1, 0.5f});
    Frame(250'000);
    ExpectNear(hopper.position, {1, 1});
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, CancelStopsWhereItIsWithoutCallback)
{
    Transform t;
    int done = 0;
    const TweenId move = tweens.Move(t, {10, 0}, 1.0f, {.onComplete = [&done] { ++done; }});
    const TweenId fade = tweens.AlphaTo(t, 0, 1.0f);
    Frame(250'000);
    EXPECT_TRUE(tweens.Cancel(move));
    // A second Cancel of the same id reports that there was nothing left to stop.
    EXPECT_FALSE(tweens.Cancel(move));
    EXPECT_TRUE(tweens.IsTweening(t));   // the fade still runs
    EXPECT_TRUE(tweens.Cancel(fade));
    EXPECT_FALSE(tweens.IsTweening(t));
    Frame(1'000'000);
    // Both values stay where the first 0.25 s left them.
    ExpectNear(t.position, {2.5f, 0});
    EXPECT_NEAR(t.color.a, 0.75f, kEps);
    EXPECT_EQ(done, 0);

    // The freed slot is reused; the old id must not reach the new tween.
    const TweenId again = tweens.Move(t, {0, 0}, 1.0f);
    EXPECT_NE(again, move);
    EXPECT_FALSE(tweens.Cancel(move));
    EXPECT_FALSE(tweens.Cancel(fade));
    EXPECT_TRUE(tweens.IsRunning(again));
}

TEST_F(TweenTest, CancelAllByTargetAndEverything)
{
    Transform a;
    Transform b;
    tweens.Move(a, {1, 0}, 1.0f);
    tweens.ScaleTo(a, {2, 2}, 1.0f);
    // A tween still in its delay is counted and can be cancelled like a running one.
    tweens.Move(b, {1, 0}, 1.0f, {.delaySeconds = 1});
    EXPECT_EQ(tweens.Count(), 3);
    EXPECT_EQ(tweens.CancelAll(a), 2);
    EXPECT_FALSE(tweens.IsTweening(a));
    EXPECT_TRUE(tweens.IsTweening(b));
    EXPECT_EQ(tweens.CancelAll(a), 0);
    EXPECT_EQ(tweens.CancelAll(), 1);
    EXPECT_FALSE(tweens.IsTweening(b));
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, DestroyedTransformDropsItsTweens)
{
    // Run under ASan: the service must never write to the freed transforms.
    auto gone = std::make_unique<Transform>();
    auto goneInCallback = std::make_unique<Transform>();
    Transform stays;
    tweens.Move(*gone, {1, 0}, 1.0f);
    tweens.AlphaTo(*gone, 0, 1.0f, {.pingPong = true});
    tweens.Move(stays, {4, 0}, 0.5f, {.onComplete = [&goneInCallback] { goneInCallback.reset(); }});
    tweens.Move(*goneInCallback, {1, 0}, 1.0f);   // later in the order than the callback
    // Destruction alone drops both tweens of gone, before any Tick; those of stays and
    // goneInCallback remain.
    gone.reset();
    EXPECT_EQ(tweens.Count(), 2);
    Frame(250'000);
    ExpectNear(stays.position, {2, 0});
    // The callback destroys a transform in the middle of this Tick, while that transform's tween
    // is still waiting for its step. The service must have dropped it before it gets there.
    Frame(250'000);
    EXPECT_EQ(goneInCallback, nullptr);
    EXPECT_EQ(tweens.Count(), 0);
    Frame(250'000);
}

TEST(TweenService, TransformOutlivingTheServiceIsUnhooked)
{
    // Declared outside the block, so t outlives the service that tweened it.
    Transform t;
    {
        TweenService tweens;
        tweens.Move(t, {1, 0}, 1.0f);
    }
    TweenService later;
    EXPECT_FALSE(later.IsTweening(t));
    EXPECT_NE(later.Move(t, {2, 0}, 1.0f), kNoTween);
    // Had the dead service stayed hooked, this Move would have been refused.
}

TEST_F(TweenTest, CopyOfATweenedTransformIsNotTweened)
{
    Transform t;
    tweens.Move(t, {1, 0}, 1.0f);
    // Copying must not take over the link to the service, or destroying the copy could drop the
    // tween of t.
    std::vector<Transform> copies(1, t);
    EXPECT_FALSE(tweens.IsTweening(copies[0]));
    Frame(500'000);
    EXPECT_EQ(copies[0].position, (Vec2{0, 0}));
    copies.clear();   // destroying the copy leaves the original's tween alone
    EXPECT_TRUE(tweens.IsTweening(t));
}

TEST_F(TweenTest, RefusedAndOddInputIsLoggedAndHarmless)
{
    // One capture serves the whole test, so the counts add up: 1 line for the refused Move, then 2
    // more for the odd one.
    ScopedLogCapture log;
    Transform t;
    TweenService other;
    tweens.Move(t, {1, 0}, 1.0f);
    EXPECT_EQ(other.Move(t, {2, 0}, 1.0f), kNoTween);   // one service per transform
    EXPECT_EQ(log.lines.size(), 1u);

    Transform snap;
    tweens.Move(snap, {3, 0}, -1.0f, {.loops = 0});       // both logged; jumps, plays once
    EXPECT_EQ(log.lines.size(), 3u);
    Frame(1);
    EXPECT_EQ(snap.position, (Vec2{3, 0}));
    EXPECT_FALSE(tweens.IsTweening(snap));
    // Ids that name no tween yield false.
    EXPECT_FALSE(tweens.Cancel(kNoTween));
    EXPECT_FALSE(tweens.Cancel(0xdead'0000'0001ull));
}

TEST_F(TweenTest, ReservedPoolServesManyTweens)
{
    constexpr int kCount = 2000;
    tweens.Reserve(kCount);
    // Sized once, since tweens refer to these objects; growing the vector would copy them
    // elsewhere and destroy the tweened ones.
    std::vector<Transform> parts(kCount);
    std::vector<TweenId> ids;
    for (Transform& p : parts) ids.push_back(tweens.Move(p, {1, 0}, 1.0f));
    // Cancelling the even half removes 1,000 tweens, and the scale tweens that follow bring the
    // count back to 2,000.
    for (int i = 0; i < kCount; i += 2) tweens.Cancel(ids[i]);
    for (int i = 0; i < kCount; i += 2) tweens.ScaleTo(parts[i], {2, 2}, 0.5f);
    EXPECT_EQ(tweens.Count(), kCount);
    // The 0.5 s scale tweens end here, leaving the 1,000 moves of the odd parts.
    Frame(500'000);
    EXPECT_EQ(tweens.Count(), kCount / 2);
    Frame(500'000);
    EXPECT_EQ(tweens.Count(), 0);
    EXPECT_EQ(parts[0].scale, (Vec2{2, 2}));
    // Its move was cancelled before the first frame.
    EXPECT_EQ(parts[0].position, (Vec2{0, 0}));
    EXPECT_EQ(parts[1].position, (Vec2{1, 0}));
}
