#include "interface/FloatingItem.h"
#include "interface/MessageConsole.h"
#include "interface/PanelAnimator.h"
#include "interface/ScaleObject.h"
#include "interface/TextOnCharacterScript.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiCanvas.h"
#include "platform/UiSystem.h"

#include <gtest/gtest.h>

// One frame is 1/60 s (16,666 us, so 0.2 s takes 13 frames and 1 s takes 61): the clock
// advances, then routines, then tweens.
class AnimationFixture : public ::testing::Test {
protected:
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceFrame(60);
            runner.Tick(clock);
            tweens.Tick(clock);
        }
    }
    FrameClock clock;
    RoutineRunner runner;
    TweenService tweens;
};

TEST_F(AnimationFixture, PanelGrowsOpenAndIsHiddenOnlyOnceItsTweensAreDone)
{
    UiNode panel("panel");
    panel.SetActive(false);
    PanelAnimator animator(tweens, &runner);
    animator.OpenPanelWithAnimationScale(panel);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(panel.LocalScale(), (Vec2{0, 0}));
    Frames(6);   // 0.1 s of 0.2 s
    EXPECT_GT(panel.LocalScale().x, 0.3f);
    EXPECT_LT(panel.LocalScale().x, 0.7f);

    // Closing while the opening still runs: hidden only when no tween is left. The
    // shrinking ends in frame 13; the routine sees that in frame 14.
    animator.ClosePanelWithAnimationScale(panel);
    Frames(13);
    EXPECT_TRUE(panel.IsActiveSelf());
    Frames(1);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_EQ(panel.LocalScale(), (Vec2{0, 0}));

    // Opening an open panel restarts it from 0.
    animator.OpenPanelWithAnimationScale(panel);
    Frames(13);
    EXPECT_EQ(panel.LocalScale(), (Vec2{1, 1}));
    animator.OpenPanelWithAnimationScale(panel);
    EXPECT_EQ(panel.LocalScale(), (Vec2{0, 0}));
}

TEST_F(AnimationFixture, ReopeningWhileClosingKeepsThePanelOpen)
{
    UiNode panel("panel");
    PanelAnimator animator(tweens, &runner);
    animator.OpenPanelWithAnimationScale(panel);
    Frames(13);
    EXPECT_FALSE(animator.IsClosing(&panel));
    animator.ClosePanelWithAnimationScale(panel);
    EXPECT_TRUE(animator.IsClosing(&panel)) << "still drawn, already on its way out";
    Frames(4);
    animator.OpenPanelWithAnimationScale(panel);
    EXPECT_FALSE(animator.IsClosing(&panel));
    Frames(30);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_EQ(panel.LocalScale(), (Vec2{1, 1}));

    // A close that runs to its end leaves nothing closing; a later close counts again.
    animator.ClosePanelWithAnimationScale(panel);
    Frames(30);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FALSE(animator.IsClosing(&panel));
    animator.OpenPanelWithAnimationScale(panel);
    animator.ClosePanelWithAnimationScale(panel);
    EXPECT_TRUE(animator.IsClosing(&panel));
}

TEST_F(AnimationFixture, APanelToggledFasterThanItShrinksKeepsOneClosingRoutine)
{
    // Found by a whole-game run: Escape pressed every few frames opened and closed the
    // pause panel before any shrink could end; every close left a routine waiting on the
    // next opening's tween, and they piled up by the hundred thousand.
    UiNode panel("panel");
    PanelAnimator animator(tweens, &runner);
    for (int i = 0; i < 200; ++i) {
        animator.OpenPanelWithAnimationScale(panel);
        Frames(3);
        animator.ClosePanelWithAnimationScale(panel);
        animator.ClosePanelWithAnimationScale(panel);   // a second close on its way changes nothing
        Frames(3);
        EXPECT_LE(runner.RunningCount(), 1);
    }
    Frames(20);
    EXPECT_EQ(runner.RunningCount(), 0);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FALSE(animator.IsClosing(&panel));
}

TEST_F(AnimationFixture, HidingAFloatingItemStopsOnlyItsOwnTweens)
{
    UiNode root("root");
    UiNode& panel = root.AddChild("panel");
    UiNode& icon = root.AddChild("icon");
    icon.SetActive(false);
    icon.Add<FloatingItem>(tweens).floatYValue = 10;
    PanelAnimator animator(tweens, &runner);
    icon.SetActive(true);
    EXPECT_EQ(icon.AnchoredPosition(), (Vec2{0, 40}));
    Frames(60);   // 1 s of the 2 s way up
    EXPECT_NEAR(icon.AnchoredPosition().y, 45, 0.5f);

    animator.OpenPanelWithAnimationScale(panel);
    icon.SetActive(false);
    EXPECT_FALSE(tweens.IsTweening(icon.transform));
    EXPECT_TRUE(tweens.IsTweening(panel.transform));   // the panel still grows
    Frames(13);
    EXPECT_EQ(panel.LocalScale(), (Vec2{1, 1}));
}

TEST_F(AnimationFixture, ScaleObjectPulsesUntilHidden)
{
    UiNode node("star");
    auto& pulse = node.Add<ScaleObject>(tweens);
    (void)pulse;
    node.SetActive(false);
    node.Get<ScaleObject>()->scaleTo = 1.5f;
    node.Get<ScaleObject>()->scaleTime = 0.5f;
    node.SetActive(true);
    Frames(30);
    EXPECT_NEAR(node.LocalScale().x, 1.5f, 0.02f);
    Frames(30);
    EXPECT_NEAR(node.LocalScale().x, 1.0f, 0.02f);
    Frames(15);
    node.SetActive(false);
    const Vec2 left = node.LocalScale();
    Frames(15);
    EXPECT_EQ(node.LocalScale(), left);
}

TEST_F(AnimationFixture, FloatingTextRisesFadesAndGoes)
{
    ScriptedRandom random;
    random.QueueInts({-20});
    TextOnCharacterScript text(tweens, runner, random, clock);
    text.textMesh.text = "-3";
    text.SetTextAnimation({100, 200}, Color{1, 0, 0, 1}, 24);
    EXPECT_TRUE(text.IsShown());
    EXPECT_EQ(text.textMesh.transform.position, (Vec2{80, 240}));
    EXPECT_EQ(text.textMesh.transform.scale, (Vec2{2, 2}));
    EXPECT_EQ(text.textMesh.fontSize, 24);
    ASSERT_EQ(random.draws.size(), 1u);
    EXPECT_EQ(random.draws[0].lo, -20);
    EXPECT_EQ(random.draws[0].hi, 20);   // upper bound exclusive: -20 .. 19

    Frames(19);   // 0.3 s: normal size
    EXPECT_EQ(text.textMesh.transform.scale, (Vec2{1, 1}));
    Frames(41);   // just under 1 s: risen halfway, not faded yet
    EXPECT_NEAR(text.textMesh.transform.position.y, 290, 1);
    EXPECT_FLOAT_EQ(text.textMesh.transform.color.a, 1);
    Frames(23);   // the fade began in frame 61: 23 steps of 1/45
    EXPECT_NEAR(text.textMesh.transform.color.a, 0.5f, 0.05f);
    Frames(30);
    EXPECT_FLOAT_EQ(text.textMesh.transform.color.a, 0);
    EXPECT_TRUE(text.IsShown());
    Frames(9);    // frame 122: the second second is over
    EXPECT_FALSE(text.IsShown());
    EXPECT_NEAR(text.textMesh.transform.position.y, 340, 0.01f);
}

TEST_F(AnimationFixture, ConsoleLinesAppearInPostOrderAndScrollTwice)
{
    MessageConsole console("start");
    runner.Start(ConsoleLineRoutine(&console, "one"));
    runner.Start(ConsoleLineRoutine(&console, "two"));
    EXPECT_EQ(console.Text(), "start\none\ntwo");
    EXPECT_EQ(console.ScrollsToNewest(), 2);
    Frames(1);
    EXPECT_EQ(console.ScrollsToNewest(), 4);
    EXPECT_EQ(runner.RunningCount(), 0);
}
