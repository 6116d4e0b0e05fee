/*
 * Checks the step that turns SDL2 events into the game's own input state, without needing a real
 * keyboard, mouse or touch screen. Small builders make events by hand, most tests pass them
 * straight to FeedSdlEvent, and the result is read back from one InputState. The return value
 * matters as much as the state: it is true when the event was used and false when it was ignored.
 * Press and release edges last until the next BeginFrame, so tests call it wherever a new frame
 * has to start.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {
class SdlInputTest : public ::testing::Test {
protected:
    // SDL is started once for the whole suite, since the event queue, the hidden window and the
    // cursor calls need it; the input state is fresh for each test.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override { input.BeginFrame(); }

    // The event is zeroed first, so fields a test does not set, such as the window id, are 0 and
    // not leftover memory.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.repeat = repeat;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
    static SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Position is a fraction of the window from 0 to 1, as SDL reports it. The default device id
    // only has to differ from SDL_MOUSE_TOUCHID, which is ignored.
    static SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    InputState input;
};
}

TEST_F(SdlInputTest, ScancodesMapToGameKeysByPosition)
{
    // Two scancodes may share a key, as both enter keys do; the last row holds keys the game does
    // not know, which must give Key::none.
    struct Case { SDL_Scancode scancode; Key key; };
    const Case cases[] = {
        {SDL_SCANCODE_A, Key::a},           {SDL_SCANCODE_W, Key::w},
        {SDL_SCANCODE_Z, Key::z},           {SDL_SCANCODE_1, Key::digit1},
        {SDL_SCANCODE_9, Key::digit9},      {SDL_SCANCODE_0, Key::digit0},
        {SDL_SCANCODE_F1, Key::f1},         {SDL_SCANCODE_F10, Key::f10},
        {SDL_SCANCODE_F12, Key::f12},       {SDL_SCANCODE_SPACE, Key::space},
        {SDL_SCANCODE_ESCAPE, Key::escape}, {SDL_SCANCODE_TAB, Key::tab},
        {SDL_SCANCODE_RETURN, Key::returnKey}, {SDL_SCANCODE_KP_ENTER, Key::returnKey},
        {SDL_SCANCODE_BACKSPACE, Key::backspace}, {SDL_SCANCODE_DELETE, Key::deleteKey},
        {SDL_SCANCODE_LEFT, Key::left},     {SDL_SCANCODE_UP, Key::up},
        {SDL_SCANCODE_LSHIFT, Key::leftShift}, {SDL_SCANCODE_LCTRL, Key::leftControl},
        {SDL_SCANCODE_RALT, Key::rightAlt}, {SDL_SCANCODE_SLASH, Key::slash},
        {SDL_SCANCODE_F13, Key::none},      {SDL_SCANCODE_KP_7, Key::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        EXPECT_EQ(KeyFromSdlScancode(c.scancode), c.key);
    }
}

TEST_F(SdlInputTest, KeyEventsGiveEdgesAndRepeatsAndUnknownKeysAreNotUsed)
{
    EXPECT_TRUE(FeedSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_X), input));
    EXPECT_TRUE(input.GetKeyDown(Key::x));
    // Ends the frame of the first press. Without it the old edge would still be up and the check
    // on the repeat would fail.
    input.BeginFrame();
    // An auto-repeat neither counts as used nor makes a second down edge, yet the key stays held.
    EXPECT_FALSE(FeedSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_X, 1), input));
    EXPECT_FALSE(input.GetKeyDown(Key::x));
    EXPECT_TRUE(input.GetKey(Key::x));
    EXPECT_FALSE(FeedSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F13), input));
    EXPECT_TRUE(FeedSdlEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_X), input));
    EXPECT_TRUE(input.GetKeyUp(Key::x));
}

TEST_F(SdlInputTest, EventsThroughTheRealQueueReachTheInput)
{
    // Events left by SDL's start or an earlier test would otherwise be polled too and could spoil
    // the count of 2.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event down = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
    SDL_Event up = KeyEvent(SDL_KEYUP, SDL_SCANCODE_LCTRL);
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    int used = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) used += FeedSdlEvent(e, input) ? 1 : 0;
    EXPECT_EQ(used, 2);
    EXPECT_TRUE(input.GetKeyDown(Key::leftControl));   // pressed and released in one frame
    EXPECT_TRUE(input.GetKeyUp(Key::leftControl));
}

TEST_F(SdlInputTest, MouseButtonsMotionAndWheel)
{
    EXPECT_TRUE(FeedSdlEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40), input));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::right));
    // The press carries its own position, so no motion event is needed before it.
    EXPECT_EQ(input.PointerPosition(), Vec2(30, 40));
    EXPECT_FALSE(FeedSdlEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 30, 40), input));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 35;
    motion.motion.y = 20;
    EXPECT_TRUE(FeedSdlEvent(motion, input));
    // Measured from the press at (30, 40): 35 - 30 = 5 and 20 - 40 = -20, with y growing
    // downwards.
    EXPECT_EQ(input.PointerDelta(), Vec2(5, -20));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // Differs from the whole step in y on purpose: a result of -1.5 shows that the precise value
    // is the one read.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;   // "natural" scrolling: sign turned back
    EXPECT_TRUE(FeedSdlEvent(wheel, input));
    EXPECT_EQ(input.WheelDelta(), -1.5f);
    // The whole step in y is still 1 here, so the refusal also shows that it is not used as a
    // fallback.
    wheel.wheel.preciseY = 0;
    wheel.wheel.preciseX = 2;
    EXPECT_FALSE(FeedSdlEvent(wheel, input));   // sideways only
}

TEST_F(SdlInputTest, TextInputArrivesAsUtf8)
{
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Five bytes and the terminator, well inside SDL's fixed text buffer.
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");   // été
    EXPECT_TRUE(FeedSdlEvent(text, input));
    EXPECT_EQ(input.TextTyped(), "\xC3\xA9t\xC3\xA9");
}

TEST_F(SdlInputTest, FingersAreScaledToTheWindowAndMouseMadeFingersIgnored)
{
    // The window size is given, so no window is looked up: 0.5 * 800 = 400 and 0.25 * 600 = 150.
    EXPECT_TRUE(FeedSdlEvent(FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.25f), input, Vec2{800, 600}));
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].position, Vec2(400, 150));
    EXPECT_TRUE(FeedSdlEvent(FingerEvent(SDL_FINGERMOTION, 3, 0.75f, 0.5f), input, Vec2{800, 600}));
    // A quarter of the window each way: 0.25 * 800 = 200 and 0.25 * 600 = 150.
    EXPECT_EQ(input.Touches()[0].delta, Vec2(200, 150));
    EXPECT_TRUE(FeedSdlEvent(FingerEvent(SDL_FINGERUP, 3, 0.75f, 0.5f), input, Vec2{800, 600}));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::ended);

    // SDL marks fingers it makes from the mouse with this device id. Taking them would count one
    // click twice; the single touch left is the ended finger 3.
    EXPECT_FALSE(FeedSdlEvent(FingerEvent(SDL_FINGERDOWN, 4, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), input, Vec2{800, 600}));
    EXPECT_EQ(input.Touches().size(), 1u);
}

TEST_F(SdlInputTest, FingersFindTheirWindowOrAreDroppedWithALogLine)
{
    {
        ScopedLogCapture log;
        // With no size given and window id 0 there is nothing to scale by, so the finger is
        // dropped and one line is logged.
        EXPECT_FALSE(FeedSdlEvent(FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f), input));
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(input.Touches().empty());
    }
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Event e = FingerEvent(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    e.tfinger.windowID = SDL_GetWindowID(window);
    EXPECT_TRUE(FeedSdlEvent(e, input));
    ASSERT_EQ(input.Touches().size(), 1u);
    // The size now comes from the window named in the event: half of 320 x 200.
    EXPECT_EQ(input.Touches()[0].position, Vec2(160, 100));
    SDL_DestroyWindow(window);
}

TEST_F(SdlInputTest, FocusLossReleasesHeldKeys)
{
    FeedSdlEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), input);
    // Moves the press into an earlier frame, so that W is merely held when the focus goes.
    input.BeginFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The key-up may go to another window, so the loss itself must release W; otherwise the axis
    // would stay pushed.
    EXPECT_TRUE(FeedSdlEvent(focus, input));
    EXPECT_TRUE(input.GetKeyUp(Key::w));
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    focus.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(FeedSdlEvent(focus, input));
}

TEST_F(SdlInputTest, CursorRequestReachesSdl)
{
    input.SetCursorVisible(false);
    ApplySdlCursor(input);
    // SDL_QUERY reads the cursor's state without changing it. The request reaches SDL only through
    // ApplySdlCursor.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    input.SetCursorVisible(true);
    ApplySdlCursor(input);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}
