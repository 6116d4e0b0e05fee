/*
 * Translates SDL events into calls on InputState. Both FeedSdlEvent overloads end in Feed, which
 * switches on the event type, converts SDL's values through small helpers and returns false for
 * what it drops. Nothing is remembered here between events; the InputState passed in receives it
 * all. The cursor goes the other way, from InputState to SDL. Key mapping rests on runs of Key
 * having the same order as SDL's scancodes.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Log.h"

#include <SDL.h>

#include <optional>

namespace {
// One row of the lookup table. Two scancodes may share a key, as both Enter keys do; the search
// stops at the first row whose scancode matches.
struct ScancodeKey { SDL_Scancode scancode; Key key; };

// Keys outside the contiguous letter, digit and F-key runs handled in KeyFromSdlScancode.
constexpr ScancodeKey kScancodeKeys[] = {
    {SDL_SCANCODE_SPACE, Key::space},           {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_RETURN, Key::returnKey},      {SDL_SCANCODE_KP_ENTER, Key::returnKey},
    {SDL_SCANCODE_TAB, Key::tab},               {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_DELETE, Key::deleteKey},      {SDL_SCANCODE_INSERT, Key::insert},
    {SDL_SCANCODE_HOME, Key::home},             {SDL_SCANCODE_END, Key::end},
    {SDL_SCANCODE_PAGEUP, Key::pageUp},         {SDL_SCANCODE_PAGEDOWN, Key::pageDown},
    {SDL_SCANCODE_UP, Key::up},                 {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_LEFT, Key::left},             {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_LSHIFT, Key::leftShift},      {SDL_SCANCODE_RSHIFT, Key::rightShift},
    {SDL_SCANCODE_LCTRL, Key::leftControl},     {SDL_SCANCODE_RCTRL, Key::rightControl},
    {SDL_SCANCODE_LALT, Key::leftAlt},          {SDL_SCANCODE_RALT, Key::rightAlt},
    {SDL_SCANCODE_MINUS, Key::minus},           {SDL_SCANCODE_EQUALS, Key::equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::leftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::rightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::backslash},   {SDL_SCANCODE_SEMICOLON, Key::semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::apostrophe}, {SDL_SCANCODE_GRAVE, Key::grave},
    {SDL_SCANCODE_COMMA, Key::comma},           {SDL_SCANCODE_PERIOD, Key::period},
    {SDL_SCANCODE_SLASH, Key::slash},
};

std::optional<MouseButton> ButtonFromSdl(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::left;
    case SDL_BUTTON_RIGHT: return MouseButton::right;
    case SDL_BUTTON_MIDDLE: return MouseButton::middle;
    default: return std::nullopt;   // side buttons: the game has no use for them
    }
}

// Feed passes only key-down and key-up events, so whatever is not a press is a release. Repeats
// are dropped first: a held key reports one press, however long it is down.
bool FeedKey(const SDL_KeyboardEvent& e, InputState& input)
{
    if (e.repeat) return false;
    const Key key = KeyFromSdlScancode(e.keysym.scancode);
    if (key == Key::none) return false;
    if (e.type == SDL_KEYDOWN) input.OnKeyDown(key);
    else input.OnKeyUp(key);
    return true;
}

// Finds the size that finger positions are scaled by. An event without a usable window id falls
// back to the window under the mouse, then to the one with keyboard focus. The size is in window
// units, the same as mouse events use, not in renderer pixels, which can be more on a high-DPI
// screen.
std::optional<Vec2> WindowSizeFor(Uint32 windowId)
{
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

bool FeedFinger(const SDL_TouchFingerEvent& e, InputState& input, Vec2 windowSize)
{
    // Fingers SDL makes up from the mouse (SDL_HINT_MOUSE_TOUCH_EVENTS) would count the
    // mouse twice: it is already fed as a mouse.
    if (e.touchId == SDL_MOUSE_TOUCHID) return false;
    // Feed lets in only down, up and motion, so the last case is motion. SDL gives finger
    // positions as fractions of the window: (0.25, 0.5) in a 1280 by 720 window becomes (320,
    // 360).
    const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began
                           : e.type == SDL_FINGERUP   ? TouchPhase::ended
                                                      : TouchPhase::moved;
    input.OnTouch(static_cast<std::int64_t>(e.fingerId), phase, {e.x * windowSize.x, e.y * windowSize.y});
    return true;
}

bool Feed(const SDL_Event& event, InputState& input, std::optional<Vec2> windowSize)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FeedKey(event.key, input);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Buttons SDL makes from a finger are fed too: taps must click widgets and cells.
        // The gesture recogniser ignores the mouse while a finger is down.
        const auto button = ButtonFromSdl(event.button.button);
        if (!button) return false;
        input.OnMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN,
                            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        return true;
    }
    case SDL_MOUSEMOTION:
        input.OnMouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        return true;
    case SDL_MOUSEWHEEL: {
        float dy = event.wheel.preciseY;
        // A flipped wheel reports the opposite sign; turning it back gives one meaning to dy
        // whatever the system's scroll setting.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        if (dy == 0.0f) return false;   // horizontal scrolling only
        input.OnWheel(dy);
        return true;
    }
    case SDL_TEXTINPUT:
        input.OnText(event.text.text);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // Looked up only for fingers, and only when the caller gave no size, since no other event
        // needs it.
        if (!windowSize) windowSize = WindowSizeFor(event.tfinger.windowID);
        if (!windowSize) {
            LogWarning("input: finger event with no window to place it in, dropped");
            return false;
        }
        return FeedFinger(event.tfinger, input, *windowSize);
    }
    case SDL_WINDOWEVENT:
        // Keys released while another window had focus never reach us: release everything.
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
        input.ReleaseAll();
        return true;
    default:
        return false;
    }
}
}

Key KeyFromSdlScancode(int scancode)
{
    // Runs are mapped by offset: SDL_SCANCODE_C is 2 past A, so it gives the Key 2 past Key::a.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::a) + (scancode - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::digit1) + (scancode - SDL_SCANCODE_1));
    // Handled alone because 0 follows 9 in SDL's order, so an offset from digit1 would run one
    // past digit9.
    if (scancode == SDL_SCANCODE_0) return Key::digit0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::f1) + (scancode - SDL_SCANCODE_F1));
    for (const ScancodeKey& row : kScancodeKeys)
        if (row.scancode == scancode) return row.key;
    return Key::none;
}

bool FeedSdlEvent(const SDL_Event& event, InputState& input)
{
    return Feed(event, input, std::nullopt);
}

bool FeedSdlEvent(const SDL_Event& event, InputState& input, Vec2 windowSize)
{
    return Feed(event, input, windowSize);
}

void ApplySdlCursor(const InputState& input)
{
    // SDL is asked for the current state instead of a remembered one, so a change made elsewhere
    // is noticed too.
    const int wanted = input.IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}

// KeyFromSdlScancode counts on these runs of Key being contiguous.
static_assert(static_cast<int>(Key::z) - static_cast<int>(Key::a) == SDL_SCANCODE_Z - SDL_SCANCODE_A);
// These checks compare only the ends of a run. The order of the keys between them must be kept by
// hand to match SDL's.
static_assert(static_cast<int>(Key::digit9) - static_cast<int>(Key::digit1) == SDL_SCANCODE_9 - SDL_SCANCODE_1);
static_assert(static_cast<int>(Key::f12) - static_cast<int>(Key::f1) == SDL_SCANCODE_F12 - SDL_SCANCODE_F1);
