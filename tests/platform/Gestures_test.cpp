/*
 * Feeds scripted mouse, touch and wheel input to the gesture recognizer and checks the events that
 * come out of each frame. Every step goes through the fixture's Frame, which starts a new input
 * frame, applies the events and runs recognition for a fixed 1/64 s, so speeds and distances can
 * be worked out by hand. Input and recognizer state carry over between the frames of a test, which
 * is how a press, its moves and its release become one gesture. Tests that loop over cases reset
 * the recognizer before each one.
 */
#include "platform/Gestures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
// 1/64 s frames: exact in binary, so speeds below are worked out without rounding.
constexpr float kDt = 1.0f / 64.0f;

class GestureFrames : public ::testing::Test {
protected:
    // Runs one frame: fresh edges, the given events, then recognition.
    std::vector<GestureEvent> Frame(const std::function<void(InputState&)>& feed = {})
    {
        // Has to come before the feed: it clears the previous frame's edges, and called later it
        // would wipe the events just fed in.
        input.BeginFrame();
        if (feed) feed(input);
        gestures.Update(input, kDt);
        // Returned as a copy, so a test can go on reading one frame's events whatever the
        // recognizer does with its own list later.
        return {gestures.Events().begin(), gestures.Events().end()};
    }
    std::vector<GestureKind> Kinds(const std::vector<GestureEvent>& events)
    {
        std::vector<GestureKind> kinds;
        for (const GestureEvent& e : events) kinds.push_back(e.kind);
        return kinds;
    }

    InputState input;
    GestureRecognizer gestures;
};

using K = GestureKind;
}

TEST_F(GestureFrames, AClickStaysAClickUntilThePointerIsEightPixelsAway)
{
    struct Case { const char* name; std::vector<Vec2> moves; bool drags; };
    // Distance counts in a straight line from the press at (100, 100), not along the path: the
    // back-and-forth case travels well over 8 px but is never more than 6 px away. The diagonal is
    // sqrt(4*4 + 4*4) = 5.66 px. Exactly 8 px already drags.
    const Case cases[] = {
        {"no move", {}, false},
        {"7 px", {{107, 100}}, false},
        {"back and forth under the threshold", {{105, 100}, {95, 100}, {100, 106}}, false},
        {"5.66 px diagonal", {{104, 104}}, false},
        {"exactly 8 px", {{100, 108}}, true},
        {"6 px then 10 px", {{106, 100}, {110, 100}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case left behind, such as a drag that is still flagged active in
        // its release frame.
        gestures.Reset();
        std::vector<GestureEvent> all;
        auto keep = [&all](const std::vector<GestureEvent>& e) { all.insert(all.end(), e.begin(), e.end()); };
        keep(Frame([](InputState& in) { in.OnMouseButton(MouseButton::left, true, {100, 100}); }));
        for (Vec2 m : c.moves) keep(Frame([m](InputState& in) { in.OnMouseMove(m); }));
        // Released where the pointer already is, so the release itself adds no movement.
        keep(Frame([](InputState& in) { in.OnMouseButton(MouseButton::left, false, in.PointerPosition()); }));
        // The flag is still set in the frame of the release, so code that handles the click in
        // that frame can tell that it belonged to a drag.
        EXPECT_EQ(gestures.IsDragActive(), c.drags);   // the release that ends a drag is no click
        if (!c.drags) {
            EXPECT_TRUE(all.empty());
            continue;
        }
        // At least a start, one movement and an end.
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(all.front().kind, K::dragStart);
        // The start reports where the button went down, not where the threshold was crossed.
        EXPECT_EQ(all.front().position, Vec2(100, 100));
        EXPECT_EQ(all.back().kind, K::dragEnd);
        // On dragEnd the delta is the total from the press, unlike on drag, where it is the step
        // since the last event.
        EXPECT_EQ(all.back().delta, c.moves.back() - Vec2(100, 100));
        // One more frame without input lets the flag drop.
        Frame();
        EXPECT_FALSE(gestures.IsDragActive());
    }
}

TEST_F(GestureFrames, DragReportsMovementSinceThePreviousEventAndTheButton)
{
    EXPECT_TRUE(Frame([](InputState& in) { in.OnMouseButton(MouseButton::right, true, {100, 100}); }).empty());

    auto e = Frame([](InputState& in) { in.OnMouseMove({110, 100}); });
    ASSERT_EQ(Kinds(e), (std::vector{K::dragStart, K::drag}));
    EXPECT_EQ(e[0].position, Vec2(100, 100));
    EXPECT_EQ(e[1].delta, Vec2(10, 0));   // the first drag includes the threshold's pixels
    EXPECT_EQ(e[1].source, GestureSource::mouse);
    EXPECT_EQ(e[1].button, MouseButton::right);
    EXPECT_TRUE(gestures.IsDragActive());

    // Two moves within one frame merge into one event: from (110, 100) to (110, 130) is (0, 30),
    // at the last position.
    e = Frame([](InputState& in) { in.OnMouseMove({110, 120}); in.OnMouseMove({110, 130}); });
    ASSERT_EQ(Kinds(e), (std::vector{K::drag}));
    EXPECT_EQ(e[0].delta, Vec2(0, 30));
    EXPECT_EQ(e[0].position, Vec2(110, 130));

    EXPECT_TRUE(Frame().empty());   // no movement, no event

    // Another button going down and up does not take over or end the drag.
    EXPECT_TRUE(Frame([](InputState& in) { in.OnMouseButton(MouseButton::left, true, {110, 130}); }).empty());
    EXPECT_TRUE(Frame([](InputState& in) { in.OnMouseButton(MouseButton::left, false, {110, 130}); }).empty());

    e = Frame([](InputState& in) { in.OnMouseButton(MouseButton::right, false, {110, 130}); });
    ASSERT_EQ(Kinds(e), (std::vector{K::dragEnd}));   // it ended still: no swipe
    // The whole way from the press at (100, 100) to (110, 130).
    EXPECT_EQ(e[0].delta, Vec2(10, 30));
}

TEST_F(GestureFrames, SwipeComesRightAfterTheEndOfAFastDrag)
{
    struct Case {
        const char* name;
        Vec2 stepPerFrame;   // pixels per 1/64 s frame
        int movingFrames;
        int stillFramesBeforeRelease;
        bool swipes;
        SwipeDirection direction;
    };
    // A swipe needs both speed and length. The slow case covers 80 px, so only its speed rules it
    // out; the short flick is fast enough, so only its length does. Direction follows the larger
    // component, with y growing downward: (-32, 4) is left and (3, 32) is down. Where no swipe is
    // expected the direction is not checked.
    const Case cases[] = {
        // 32 px per frame = 2048 px/s while moving.
        {"fast right", {32, 0}, 5, 0, true, SwipeDirection::right},
        {"fast left", {-32, 4}, 5, 0, true, SwipeDirection::left},
        {"fast toward the bottom of the window", {3, 32}, 5, 0, true, SwipeDirection::down},
        {"fast toward the top", {0, -32}, 5, 0, true, SwipeDirection::up},
        // 2 px per frame = 128 px/s: a drag, no swipe.
        {"slow", {2, 0}, 40, 0, false, SwipeDirection::right},
        // Fast, then held still for 0.16 s: the speed over the last 0.1 s is 0.
        {"fast then held", {32, 0}, 5, 10, false, SwipeDirection::right},
        // One frame of 36 px: 2304 px/s but under 40 px overall.
        {"short flick", {36, 0}, 1, 0, false, SwipeDirection::right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gestures.Reset();
        Vec2 pos{400, 300};
        Frame([pos](InputState& in) { in.OnMouseButton(MouseButton::left, true, pos); });
        for (int i = 0; i < c.movingFrames; ++i) {
            pos += c.stepPerFrame;
            Frame([pos](InputState& in) { in.OnMouseMove(pos); });
        }
        // Frames without input still pass time, which pushes the fast moves out of the speed
        // window.
        for (int i = 0; i < c.stillFramesBeforeRelease; ++i) Frame();
        auto e = Frame([pos](InputState& in) { in.OnMouseButton(MouseButton::left, false, pos); });
        if (!c.swipes) {
            EXPECT_EQ(Kinds(e), (std::vector{K::dragEnd}));
            continue;
        }
        ASSERT_EQ(Kinds(e), (std::vector{K::dragEnd, K::swipe}));
        EXPECT_EQ(e[1].direction, c.direction);
        // The 0.1 s window reaches back to the press, 6 frames (6/64 s) before the release,
        // over which the pointer made 5 steps.
        const float perSecond = 5.0f / (6.0f / 64.0f);
        // For 32 px steps this is 32 * 53.33 = 1706.7 px/s, less than the 2048 px/s while moving,
        // because the release frame adds time but no distance.
        EXPECT_NEAR(e[1].velocity.x, c.stepPerFrame.x * perSecond, 1e-2);
        EXPECT_NEAR(e[1].velocity.y, c.stepPerFrame.y * perSecond, 1e-2);
        EXPECT_EQ(e[1].position, pos);
    }
}

TEST_F(GestureFrames, TwoFingersPinchAfterTenPixelsAndEndWhenOneLifts)
{
    // Both fingers land in the same frame, so no one-finger drag gets going first.
    Frame([](InputState& in) {
        in.OnTouch(1, TouchPhase::began, {100, 100});
        in.OnTouch(2, TouchPhase::began, {200, 100});
    });
    // 100 -> 105 px apart: under the start threshold.
    EXPECT_TRUE(Frame([](InputState& in) { in.OnTouch(2, TouchPhase::moved, {205, 100}); }).empty());

    auto e = Frame([](InputState& in) { in.OnTouch(2, TouchPhase::moved, {215, 100}); });
    ASSERT_EQ(Kinds(e), (std::vector{K::pinchStart, K::pinch}));
    // The midpoint of the fingers as they are now, (100 + 215) / 2, not of where they came down.
    EXPECT_EQ(e[0].position, Vec2(157.5f, 100));
    EXPECT_FLOAT_EQ(e[1].pinchDelta, 15.0f);   // measured from where both came down
    EXPECT_FLOAT_EQ(e[1].pinchScale, 1.15f);
    EXPECT_EQ(e[1].source, GestureSource::touch);
    EXPECT_TRUE(gestures.IsPinchActive());

    e = Frame([](InputState& in) { in.OnTouch(1, TouchPhase::moved, {120, 100}); });
    ASSERT_EQ(Kinds(e), (std::vector{K::pinch}));
    EXPECT_FLOAT_EQ(e[0].pinchDelta, -20.0f);   // fingers closing
    // Delta and scale are both relative to the previous event: the gap went from 115 to 215 - 120
    // = 95 px.
    EXPECT_FLOAT_EQ(e[0].pinchScale, 95.0f / 115.0f);
    EXPECT_EQ(e[0].position, Vec2(167.5f, 100));

    EXPECT_EQ(Kinds(Frame([](InputState& in) { in.OnTouch(1, TouchPhase::ended, {120, 100}); })),
              (std::vector{K::pinchEnd}));
    // As with a drag, the flag outlasts the end event by the rest of that frame.
    EXPECT_TRUE(gestures.IsPinchActive());
    // The finger left behind does not jump into a drag...
    EXPECT_TRUE(Frame([](InputState& in) { in.OnTouch(2, TouchPhase::moved, {300, 200}); }).empty());
    EXPECT_FALSE(gestures.IsPinchActive());
    EXPECT_TRUE(Frame([](InputState& in) { in.OnTouch(2, TouchPhase::ended, {300, 200}); }).empty());
    Frame();
    // ...but the next finger after all lifted drags as usual.
    Frame([](InputState& in) { in.OnTouch(3, TouchPhase::began, {50, 50}); });
    e = Frame([](InputState& in) { in.OnTouch(3, TouchPhase::moved, {50, 80}); });
    ASSERT_EQ(Kinds(e), (std::vector{K::dragStart, K::drag}));
    EXPECT_EQ(e[1].source, GestureSource::touch);
    EXPECT_EQ(e[1].delta, Vec2(0, 30));
}

TEST_F(GestureFrames, TwoFingersThatOnlyTapNeverPinch)
{
    Frame([](InputState& in) {
        in.OnTouch(1, TouchPhase::began, {100, 100});
        in.OnTouch(2, TouchPhase::began, {200, 100});
    });
    // The gap never changes, so no pinch starts, and without a start the lifting fingers produce
    // no pinchEnd either.
    EXPECT_TRUE(Frame([](InputState& in) {
        in.OnTouch(1, TouchPhase::ended, {100, 100});
        in.OnTouch(2, TouchPhase::ended, {200, 100});
    }).empty());
}

TEST_F(GestureFrames, ASecondFingerEndsAFastOneFingerDragWithoutASwipe)
{
    Frame([](InputState& in) { in.OnTouch(1, TouchPhase::began, {0, 0}); });
    // 40 px per frame is 2560 px/s over 160 px in all, fast and long enough for a swipe had the
    // finger simply lifted.
    for (int i = 1; i <= 4; ++i) Frame([i](InputState& in) { in.OnTouch(1, TouchPhase::moved, {40.0f * i, 0}); });
    auto e = Frame([](InputState& in) { in.OnTouch(2, TouchPhase::began, {160, 100}); });
    // The second finger's arrival only ends the drag; the pinch must wait until the gap has
    // changed enough.
    ASSERT_EQ(Kinds(e), (std::vector{K::dragEnd}));
    EXPECT_EQ(e[0].delta, Vec2(160, 0));
    // The two fingers now pinch: 100 -> 150 px apart.
    e = Frame([](InputState& in) { in.OnTouch(2, TouchPhase::moved, {160, 150}); });
    ASSERT_EQ(Kinds(e), (std::vector{K::pinchStart, K::pinch}));
    EXPECT_FLOAT_EQ(e[1].pinchDelta, 50.0f);
}

TEST_F(GestureFrames, TheMouseSdlMakesFromAFingerIsNotASecondDrag)
{
    // SDL reports a finger and, mirrored, the left mouse button at the same place.
    Frame([](InputState& in) {
        // The mouse copy is fed in before the finger in every frame, so the touch has to win
        // regardless of the order of arrival.
        in.OnMouseButton(MouseButton::left, true, {10, 10});
        in.OnTouch(5, TouchPhase::began, {10, 10});
    });
    auto e = Frame([](InputState& in) {
        in.OnMouseMove({10, 40});
        in.OnTouch(5, TouchPhase::moved, {10, 40});
    });
    ASSERT_EQ(Kinds(e), (std::vector{K::dragStart, K::drag}));
    EXPECT_EQ(e[0].source, GestureSource::touch);
    e = Frame([](InputState& in) {
        in.OnMouseButton(MouseButton::left, false, {10, 40});
        in.OnTouch(5, TouchPhase::ended, {10, 40});
    });
    // One end for the one drag. No swipe follows, as 30 px is below the 40 px a swipe needs.
    EXPECT_EQ(Kinds(e), (std::vector{K::dragEnd}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(GestureFrames, WheelNotchesArePinchEventsUnlessSwitchedOff)
{
    auto e = Frame([](InputState& in) {
        // With no button held this move starts no drag; it only sets the position that the wheel
        // event reports.
        in.OnMouseMove({320, 240});
        in.OnWheel(1.0f);
        in.OnWheel(1.0f);
    });
    ASSERT_EQ(Kinds(e), (std::vector{K::pinch}));
    EXPECT_EQ(e[0].source, GestureSource::wheel);
    EXPECT_FLOAT_EQ(e[0].pinchDelta, 2 * kWheelPinchPixelsPerNotch);   // away from the user: > 0
    EXPECT_GT(e[0].pinchScale, 1.0f);
    EXPECT_EQ(e[0].position, Vec2(320, 240));
    EXPECT_FALSE(gestures.IsPinchActive());   // a wheel pinch has no start or end

    // A fraction of a notch counts in proportion. The result holds only this half notch, so the
    // two from the frame before were not carried over.
    e = Frame([](InputState& in) { in.OnWheel(-0.5f); });
    ASSERT_EQ(e.size(), 1u);
    EXPECT_FLOAT_EQ(e[0].pinchDelta, -0.5f * kWheelPinchPixelsPerNotch);
    EXPECT_LT(e[0].pinchScale, 1.0f);

    // Switched off, the wheel yields no gesture events at all, however far it turns.
    gestures.SetWheelAsPinch(false);
    EXPECT_TRUE(Frame([](InputState& in) { in.OnWheel(3.0f); }).empty());
}
