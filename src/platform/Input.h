#pragma once
// Keyboard, mouse, wheel, typed text and touch state of one frame. The SDL layer (or a test)
// feeds events through the On... functions between two BeginFrame() calls; the game reads
// edges ("went down this frame") and levels ("held") afterwards.
//
// Frame order: BeginFrame(), feed that frame's events, then every reader runs.
// Positions are window pixels: origin at the top-left corner, Y pointing down.

#include "platform/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Keys by their position on a US layout (the SDL layer maps scancodes), so WASD and the
// letter shortcuts stay under the same fingers on every layout.
enum class Key : int {
    none = 0,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    space, escape, returnKey, tab, backspace, deleteKey, insert, home, end, pageUp, pageDown,
    up, down, left, right,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    leftShift, rightShift, leftControl, rightControl, leftAlt, rightAlt,
    minus, equals, leftBracket, rightBracket, backslash, semicolon, apostrophe, grave,
    comma, period, slash,
    count   // number of keys; not a key
};

enum class MouseButton : int { left = 0, right = 1, middle = 2 };
constexpr int kMouseButtonCount = 3;

enum class TouchPhase { began, moved, stationary, ended };

// One finger on the screen. A touch that ended stays listed for the frame it ended in.
struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    Vec2 startPosition;          // where the finger came down
    Vec2 delta;                  // movement this frame
    bool beganThisFrame = false; // also true for a touch that began and ended in one frame
};

constexpr int kMaxTouches = 10;

class InputState {
public:
    // --- Frame ---
    // Clears the edges, the deltas, the wheel, the typed text and the touches that ended.
    void BeginFrame();
    // Releases every held key and button (window focus lost): Up edges this frame, no Down.
    void ReleaseAll();

    // --- Application pause (focus lost or gained, minimised or restored, quitting) ---
    // The pauses (true) and resumes (false) reported this frame, in order; a report that
    // repeats the current state is dropped unless `always` (quitting).
    void OnApplicationPause(bool paused, bool always = false);
    const std::vector<bool>& ApplicationPauseEvents() const { return pauseEvents; }

    // --- Feeding (SDL layer and tests) ---
    // A key went down; a key already held (auto-repeat) changes nothing.
    void OnKeyDown(Key key);
    // A key went up; a key not held changes nothing.
    void OnKeyUp(Key key);
    // A mouse button went down or up at `pos`; also moves the pointer there.
    void OnMouseButton(MouseButton button, bool down, Vec2 pos);
    // The pointer moved to `pos`; the first position ever known adds no delta.
    void OnMouseMove(Vec2 pos);
    // Wheel turned by `dy` notches (fractions allowed); positive is away from the user.
    void OnWheel(float dy);
    // Text typed (UTF-8); invalid UTF-8 is dropped with one log line.
    void OnText(std::string_view utf8);
    // A finger went down (began), moved or lifted (ended). `stationary` counts as moved.
    void OnTouch(std::int64_t id, TouchPhase phase, Vec2 pos);

    // --- Keyboard ---
    // True when the key went down this frame.
    bool GetKeyDown(Key key) const;
    // True while the key is held, and in the frame it went down even if released again.
    bool GetKey(Key key) const;
    // True when the key went up this frame.
    bool GetKeyUp(Key key) const;
    // -1, 0 or 1 (no smoothing) for "Horizontal" (left/A, right/D) and "Vertical"
    // (down/S, up/W); opposite keys cancel. Any other name gives 0 and logs once per name.
    float GetAxis(std::string_view axisName) const;

    // --- Mouse ---
    // True when the button went down this frame.
    bool GetMouseButtonDown(MouseButton button) const;
    // True while the button is held, and in the frame it went down even if released again.
    bool GetMouseButtonHeld(MouseButton button) const;
    // True when the button went up this frame.
    bool GetMouseButtonUp(MouseButton button) const;
    // Where the button last went down (window pixels); (0, 0) before any press.
    Vec2 MouseButtonPressPosition(MouseButton button) const { return pressPosition[Index(button)]; }
    // Pointer position now and its movement since BeginFrame.
    Vec2 PointerPosition() const { return pointerPosition; }
    Vec2 PointerDelta() const { return pointerDelta; }
    // Wheel notches this frame, positive away from the user.
    float WheelDelta() const { return wheelDelta; }

    // --- Text ---
    // UTF-8 typed this frame, in order.
    std::string_view TextTyped() const { return textTyped; }

    // --- Touch ---
    // Fingers down this frame plus those that lifted this frame, in the order they came down.
    std::span<const Touch> Touches() const { return {touches.data(), touchCount}; }
    // Fingers still down (not ended).
    int ActiveTouchCount() const;

    // --- Pointer visibility (the SDL layer applies the request each frame) ---
    void SetCursorVisible(bool visible) { cursorVisible = visible; }
    bool IsCursorVisible() const { return cursorVisible; }

private:
    std::vector<bool> pauseEvents;
    bool applicationPaused = false;
    static constexpr int Index(MouseButton b) { return static_cast<int>(b); }
    static bool IsValid(Key key);
    static bool IsValid(MouseButton button);
    Touch* FindTouch(std::int64_t id);

    // Per key: bit 0 held, bit 1 went down this frame, bit 2 went up this frame.
    std::array<std::uint8_t, static_cast<std::size_t>(Key::count)> keys{};
    std::array<std::uint8_t, kMouseButtonCount> buttons{};
    std::array<Vec2, kMouseButtonCount> pressPosition{};
    Vec2 pointerPosition;
    Vec2 pointerDelta;
    bool pointerKnown = false;
    float wheelDelta = 0.0f;
    std::string textTyped;
    std::array<Touch, kMaxTouches> touches{};
    std::size_t touchCount = 0;
    bool cursorVisible = true;
    mutable std::vector<std::string> unknownAxesLogged;   // so a typo logs once, not per frame
};
