/*
 * Drives an input state by hand, event by event, and checks what a reader sees within a frame and
 * after the next one starts. Events arrive through the On... calls; BeginFrame then clears what
 * belongs to one frame, such as edges, deltas, wheel and text, while held keys, pointer position
 * and the cursor flag carry over. Keys and mouse buttons are run through one shared script, so
 * both must follow the same edge rules. Refused input is checked through the number of log lines
 * as well as the values read.
 */
#include "platform/Input.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {
// One frame of a press script: 'd' down, 'u' up, in order; then what a reader must see.
struct EdgeFrame {
    // Played from left to right after BeginFrame, so "ud" and "du" are different frames; an empty
    // string is a frame without events.
    const char* events;
    bool down, held, up;
};

// Worked out by hand: a tap within one frame is Down, Up and (for that frame) held; repeats
// of a held key and releases of a key not held change nothing.
const std::vector<EdgeFrame> kEdgeScript = {
    {"d", true, true, false},
    {"", false, true, false},
    {"d", false, true, false},    // auto-repeat while held
    {"u", false, false, true},
    {"", false, false, false},
    {"u", false, false, false},   // release of a key not held
    {"du", true, true, true},     // press and release within one frame
    {"", false, false, false},
    {"ud", true, true, false},    // stray release, then a real press
    {"u", false, false, true},
};
}

TEST(InputState, KeyEdgesFollowTheScriptAcrossFrames)
{
    InputState input;
    for (std::size_t f = 0; f < kEdgeScript.size(); ++f) {
        const EdgeFrame& frame = kEdgeScript[f];
        SCOPED_TRACE("frame " + std::to_string(f) + " events \"" + frame.events + "\"");
        // Starting the frame before its events keeps their edges readable below; doing it
        // afterwards would wipe them.
        input.BeginFrame();
        for (const char* c = frame.events; *c; ++c) {
            if (*c == 'd') input.OnKeyDown(Key::x);
            else input.OnKeyUp(Key::x);
        }
        EXPECT_EQ(input.GetKeyDown(Key::x), frame.down);
        EXPECT_EQ(input.GetKey(Key::x), frame.held);
        EXPECT_EQ(input.GetKeyUp(Key::x), frame.up);
        // A key the script never touches must stay up, which would fail if the keys shared state.
        EXPECT_FALSE(input.GetKey(Key::z));
    }
}

TEST(InputState, MouseButtonEdgesFollowTheSameScriptPerButton)
{
    InputState input;
    for (std::size_t f = 0; f < kEdgeScript.size(); ++f) {
        const EdgeFrame& frame = kEdgeScript[f];
        SCOPED_TRACE("frame " + std::to_string(f) + " events \"" + frame.events + "\"");
        input.BeginFrame();
        // Unlike keys, press and release come through one call, told apart by the bool, and each
        // event carries a pointer position.
        for (const char* c = frame.events; *c; ++c) input.OnMouseButton(MouseButton::right, *c == 'd', {5, 6});
        EXPECT_EQ(input.GetMouseButtonDown(MouseButton::right), frame.down);
        EXPECT_EQ(input.GetMouseButtonHeld(MouseButton::right), frame.held);
        EXPECT_EQ(input.GetMouseButtonUp(MouseButton::right), frame.up);
        EXPECT_FALSE(input.GetMouseButtonHeld(MouseButton::left));
        EXPECT_FALSE(input.GetMouseButtonHeld(MouseButton::middle));
    }
}

TEST(InputState, ReleasedAndPressedAgainInOneFrameIsHeldWithBothEdges)
{
    InputState input;
    input.OnKeyDown(Key::space);
    // Clears the Down edge of the first press, so a Down seen later can only come from the second
    // press.
    input.BeginFrame();
    input.OnKeyUp(Key::space);
    input.OnKeyDown(Key::space);
    EXPECT_TRUE(input.GetKeyUp(Key::space));
    EXPECT_TRUE(input.GetKeyDown(Key::space));
    EXPECT_TRUE(input.GetKey(Key::space));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(Key::space));
    EXPECT_FALSE(input.GetKeyDown(Key::space));
}

TEST(InputState, BadKeysAndButtonsAreRefusedWithALogLine)
{
    ScopedLogCapture log;
    InputState input;
    // Covers both named values that are no real key and casts far outside the enum on either side,
    // which must not index past the key table.
    for (Key bad : {Key::none, Key::count, static_cast<Key>(-3), static_cast<Key>(100000)}) {
        input.OnKeyDown(bad);
        input.OnKeyUp(bad);
        EXPECT_FALSE(input.GetKeyDown(bad));
        EXPECT_FALSE(input.GetKey(bad));
    }
    input.OnMouseButton(static_cast<MouseButton>(7), true, {1, 1});
    EXPECT_FALSE(input.GetMouseButtonDown(static_cast<MouseButton>(7)));
    // Four bad keys log once for down and once for up, which makes 8, and the bad button press
    // adds 1. Queries with a bad key or button therefore stay silent.
    EXPECT_EQ(log.lines.size(), 9u);
}

TEST(InputState, ReleaseAllGivesUpEdgesForWhatWasHeld)
{
    InputState input;
    input.OnKeyDown(Key::leftShift);
    input.OnMouseButton(MouseButton::left, true, {0, 0});
    input.BeginFrame();
    // Called after BeginFrame, so the Up edges checked below come from ReleaseAll and not from an
    // event of this frame.
    input.ReleaseAll();
    EXPECT_TRUE(input.GetKeyUp(Key::leftShift));
    EXPECT_FALSE(input.GetKey(Key::leftShift));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::left));
    EXPECT_FALSE(input.GetKeyUp(Key::leftControl));   // was not held
}

TEST(InputState, AxesReadArrowsAndWasdAsMinusOneZeroOne)
{
    struct Case { std::vector<Key> held; float horizontal, vertical; };
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::right}, 1, 0},
        {{Key::d}, 1, 0},
        {{Key::left}, -1, 0},
        {{Key::a}, -1, 0},
        {{Key::right, Key::d}, 1, 0},      // two keys of one side still read 1
        {{Key::left, Key::d}, 0, 0},       // opposite sides cancel
        {{Key::up}, 0, 1},
        {{Key::w}, 0, 1},
        {{Key::down}, 0, -1},
        {{Key::s}, 0, -1},
        {{Key::w, Key::down}, 0, 0},
        {{Key::a, Key::w}, -1, 1},
        {{Key::q, Key::e}, 0, 0},          // other letters move nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.held.size() << " keys, expect " << c.horizontal << "," << c.vertical);
        // A new state per case, since keys held by one row would otherwise leak into the next.
        InputState input;
        for (Key k : c.held) input.OnKeyDown(k);
        input.BeginFrame();   // held, no longer "down this frame"
        EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(input.GetAxis("Vertical"), c.vertical);
    }
}

TEST(InputState, UnknownAxisReadsZeroAndLogsOncePerName)
{
    ScopedLogCapture log;
    InputState input;
    input.OnKeyDown(Key::right);
    // Axis names are case-sensitive. Reading an axis is something callers do every frame, so a
    // misspelt name may log only on its first read.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(input.GetAxis("horizontal"), 0.0f);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("\"horizontal\""));
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(log.lines.size(), 2u);
    // The right key has been held all along, so the zeros above came from the names and not from
    // missing input.
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(InputState, PointerDeltaSumsTheFrameAndTheFirstPositionAddsNone)
{
    InputState input;
    input.OnMouseMove({100, 50});   // first known position: no jump from (0, 0)
    EXPECT_EQ(input.PointerDelta(), Vec2(0, 0));
    input.BeginFrame();
    input.OnMouseMove({110, 50});
    input.OnMouseButton(MouseButton::left, true, {115, 45});   // a button event moves it too
    EXPECT_EQ(input.PointerPosition(), Vec2(115, 45));
    // The frame runs from (100, 50) over (110, 50) to (115, 45): 10 + 5 across and 0 - 5 in y.
    EXPECT_EQ(input.PointerDelta(), Vec2(15, -5));
    EXPECT_EQ(input.MouseButtonPressPosition(MouseButton::left), Vec2(115, 45));
    input.BeginFrame();
    // The delta restarts from the last position and not from the origin, so a still pointer reads
    // zero.
    EXPECT_EQ(input.PointerDelta(), Vec2(0, 0));
    EXPECT_EQ(input.PointerPosition(), Vec2(115, 45));
}

TEST(InputState, WheelSumsWithinAFrameAndDropsNonFiniteAmounts)
{
    ScopedLogCapture log;
    InputState input;
    input.OnWheel(1.0f);
    input.OnWheel(0.5f);
    // One NaN added to the sum would make the whole frame's wheel NaN, so it has to be dropped
    // before adding.
    input.OnWheel(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(input.WheelDelta(), 1.5f);
    EXPECT_EQ(log.lines.size(), 1u);
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), 0.0f);
}

TEST(InputState, TypedTextKeepsValidUtf8InOrderForOneFrame)
{
    ScopedLogCapture log;
    InputState input;
    input.OnText("Ana ");
    input.OnText("\xC3\xA9");             // é
    input.OnText("\xE6\x97\xA5");         // 日
    input.OnText("\xF0\x9F\x99\x82");     // 🙂
    // Pieces are joined byte for byte in the order they came, with nothing put between them.
    EXPECT_EQ(input.TextTyped(), "Ana \xC3\xA9\xE6\x97\xA5\xF0\x9F\x99\x82");
    EXPECT_TRUE(log.lines.empty());

    const char* bad[] = {
        "\xC3",               // cut short
        "\xC0\xAF",           // overlong '/'
        "\xE0\x80\xAF",       // overlong, three bytes
        "\xED\xA0\x80",       // surrogate
        "\xF4\x90\x80\x80",   // above U+10FFFF
        "ok\xFF",             // byte that never starts a character
        "\xE6\x97",           // cut short, three bytes
    };
    for (const char* b : bad) input.OnText(b);
    // Each bad piece is refused as a whole: "ok\xFF" does not even leave its valid "ok" behind.
    EXPECT_EQ(input.TextTyped(), "Ana \xC3\xA9\xE6\x97\xA5\xF0\x9F\x99\x82");
    EXPECT_EQ(log.lines.size(), std::size(bad));

    input.BeginFrame();
    EXPECT_TRUE(input.TextTyped().empty());
}

TEST(InputState, TouchGoesThroughItsPhasesAndIsListedTheFrameItEnds)
{
    InputState input;
    input.OnTouch(7, TouchPhase::began, {10, 10});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::began);
    EXPECT_TRUE(input.Touches()[0].beganThisFrame);

    input.BeginFrame();
    // Without an event in the new frame a touch that is still down turns stationary by itself.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::stationary);
    input.OnTouch(7, TouchPhase::moved, {14, 13});
    input.OnTouch(7, TouchPhase::moved, {20, 10});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::moved);
    // Sums both moves, (4, 3) and (6, -3), while startPosition keeps the place where the touch
    // came down.
    EXPECT_EQ(input.Touches()[0].delta, Vec2(10, 0));
    EXPECT_EQ(input.Touches()[0].startPosition, Vec2(10, 10));

    input.BeginFrame();
    input.OnTouch(7, TouchPhase::ended, {21, 10});
    // An ended touch stays listed until the next BeginFrame so that readers can see the end, but
    // it no longer counts as active.
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::ended);
    EXPECT_EQ(input.ActiveTouchCount(), 0);

    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputState, TouchBeganAndEndedInOneFrameIsSeenOnce)
{
    InputState input;
    input.OnTouch(1, TouchPhase::began, {5, 5});
    input.OnTouch(1, TouchPhase::ended, {5, 5});
    ASSERT_EQ(input.Touches().size(), 1u);
    // Both facts must survive in one entry: the phase holds only the latest state, so
    // beganThisFrame is what still tells of the start.
    EXPECT_TRUE(input.Touches()[0].beganThisFrame);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::ended);
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputState, OddTouchEventsNeverBreakTheList)
{
    ScopedLogCapture log;
    InputState input;
    input.OnTouch(3, TouchPhase::ended, {0, 0});   // never came down: ignored
    EXPECT_TRUE(input.Touches().empty());
    input.OnTouch(4, TouchPhase::moved, {8, 8});   // came down before we listened
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_TRUE(input.Touches()[0].beganThisFrame);
    input.OnTouch(4, TouchPhase::began, {9, 8});   // a second "down": one touch still
    EXPECT_EQ(input.Touches().size(), 1u);

    // Touch 4 already holds one of the ten places, so of these twelve ids 100 to 108 get in and
    // three are turned away. The earlier odd events logged nothing, or the count below would be
    // higher.
    for (int id = 100; id < 100 + kMaxTouches + 2; ++id) input.OnTouch(id, TouchPhase::began, {1, 1});
    EXPECT_EQ(input.Touches().size(), static_cast<std::size_t>(kMaxTouches));
    EXPECT_EQ(log.lines.size(), 3u);   // ids 109..111 find the ten places taken, one line each
}

TEST(InputState, CursorRequestIsAPlainFlagThatStartsVisible)
{
    InputState input;
    EXPECT_TRUE(input.IsCursorVisible());
    input.SetCursorVisible(false);
    // The request must outlive the frame, unlike edges and deltas.
    input.BeginFrame();
    EXPECT_FALSE(input.IsCursorVisible());
}
