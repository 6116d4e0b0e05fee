/*
 * Folds a stream of key, mouse, wheel, text and touch events into the state of one frame, kept as
 * bit flags, summed deltas and a small touch array. The feeding functions merge each event in as
 * it comes; the readers only test that state, apart from the list of axis names already logged.
 * BeginFrame must run before a frame's events, not after them, since it wipes the edges and sums
 * while held bits, positions and live touches carry over.
 */
#include "platform/Input.h"

#include "platform/Log.h"

#include <algorithm>

namespace {
// Separate bits let one frame record both a press and its release: down gives 1 | 2 = 3, up then
// gives (3 & ~1) | 4 = 6, so both edges can still be read.
constexpr std::uint8_t kHeld = 1;
constexpr std::uint8_t kWentDown = 2;
constexpr std::uint8_t kWentUp = 4;

// Strict UTF-8 check: no overlong forms, no surrogates, nothing above U+10FFFF. An input
// field stores what it is given, so a bad byte here would end up in a save file.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra;
        std::uint32_t code;
        if (lead < 0x80) { ++i; continue; }
        // C0 and C1 could only start overlong two-byte forms, so these leads begin at C2. The
        // masks keep the lead's payload bits: for E2 82 AC, code goes 0x2, 0x82, 0x20AC.
        if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; code = lead & 0x1Fu; }
        else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; code = lead & 0x0Fu; }
        else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; code = lead & 0x07u; }
        else return false;
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;   // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        // The lead byte alone does not rule these out: E0 80 80 passes the checks above yet
        // decodes to 0, which fits in one byte.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000)) return false;
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}
}

bool InputState::IsValid(Key key)
{
    // Shuts out both none and count, so a key that passes is a usable index into keys.
    return key > Key::none && key < Key::count;
}

bool InputState::IsValid(MouseButton button)
{
    return Index(button) >= 0 && Index(button) < kMouseButtonCount;
}

void InputState::BeginFrame()
{
    for (std::uint8_t& k : keys) k &= kHeld;
    for (std::uint8_t& b : buttons) b &= kHeld;
    pointerDelta = {};
    wheelDelta = 0.0f;
    textTyped.clear();
    pauseEvents.clear();

    // Drop the touches that ended last frame, keeping the rest in the order they came down.
    std::size_t kept = 0;
    // Compacts in place: kept never exceeds i, so a write cannot land on a touch still to be read.
    for (std::size_t i = 0; i < touchCount; ++i) {
        if (touches[i].phase == TouchPhase::ended) continue;
        Touch t = touches[i];
        // OnTouch turns only a stationary touch into a moved one, so without this reset later
        // movement would not show in the phase.
        t.phase = TouchPhase::stationary;
        t.delta = {};
        t.beganThisFrame = false;
        touches[kept++] = t;
    }
    touchCount = kept;
}

void InputState::ReleaseAll()
{
    for (std::uint8_t& k : keys)
        if (k & kHeld) k = static_cast<std::uint8_t>((k & ~kHeld) | kWentUp);
    for (std::uint8_t& b : buttons)
        if (b & kHeld) b = static_cast<std::uint8_t>((b & ~kHeld) | kWentUp);
    // The entries stay listed until the next BeginFrame drops them, so readers get to see the
    // lift.
    for (std::size_t i = 0; i < touchCount; ++i) touches[i].phase = TouchPhase::ended;
}

void InputState::OnKeyDown(Key key)
{
    if (!IsValid(key)) {
        LogWarning("input: key down for an unknown key code " + std::to_string(static_cast<int>(key)));
        return;
    }
    std::uint8_t& k = keys[static_cast<std::size_t>(key)];
    if (k & kHeld) return;   // auto-repeat
    k |= kHeld | kWentDown;
}

void InputState::OnKeyUp(Key key)
{
    if (!IsValid(key)) {
        LogWarning("input: key up for an unknown key code " + std::to_string(static_cast<int>(key)));
        return;
    }
    std::uint8_t& k = keys[static_cast<std::size_t>(key)];
    if (!(k & kHeld)) return;   // pressed before we were listening
    k = static_cast<std::uint8_t>((k & ~kHeld) | kWentUp);
}

void InputState::OnMouseButton(MouseButton button, bool down, Vec2 pos)
{
    if (!IsValid(button)) {
        LogWarning("input: event for an unknown mouse button " + std::to_string(Index(button)));
        return;
    }
    // Runs before the held checks, so even a repeated press or an unmatched release updates the
    // pointer.
    OnMouseMove(pos);
    std::uint8_t& b = buttons[Index(button)];
    if (down) {
        if (b & kHeld) return;
        b |= kHeld | kWentDown;
        // Reached only on a real press, so a repeated down event cannot shift the recorded spot.
        pressPosition[Index(button)] = pos;
    } else {
        if (!(b & kHeld)) return;
        b = static_cast<std::uint8_t>((b & ~kHeld) | kWentUp);
    }
}

void InputState::OnMouseMove(Vec2 pos)
{
    // Adds up over the frame: moves from x = 10 to 13 and then 11 leave a delta of 1.
    if (pointerKnown) pointerDelta += pos - pointerPosition;
    pointerPosition = pos;
    pointerKnown = true;
}

void InputState::OnWheel(float dy)
{
    if (!std::isfinite(dy)) {
        LogWarning("input: wheel event with a non-finite amount dropped");
        return;
    }
    wheelDelta += dy;
}

void InputState::OnText(std::string_view utf8)
{
    if (!IsValidUtf8(utf8)) {
        LogWarning("input: typed text is not valid UTF-8, dropped");
        return;
    }
    textTyped.append(utf8);
}

Touch* InputState::FindTouch(std::int64_t id)
{
    // Also finds touches that ended this frame; OnTouch relies on that to reuse the slot when the
    // same id comes down again.
    for (std::size_t i = 0; i < touchCount; ++i)
        if (touches[i].id == id) return &touches[i];
    return nullptr;
}

void InputState::OnTouch(std::int64_t id, TouchPhase phase, Vec2 pos)
{
    Touch* touch = FindTouch(id);
    // A second "down" for a finger already down is taken as a move, so ids stay unique.
    if (phase == TouchPhase::began && touch && touch->phase != TouchPhase::ended) phase = TouchPhase::moved;

    if (!touch) {
        if (phase == TouchPhase::ended) return;   // lifted a finger we never saw come down
        // Ended touches fill their slots until BeginFrame, so they count towards the limit too.
        if (touchCount >= touches.size()) {
            LogWarning("input: more than " + std::to_string(kMaxTouches) + " touches, extra finger ignored");
            return;
        }
        // A move of an unknown finger (it came down before we listened) starts a touch here.
        touches[touchCount++] = Touch{id, TouchPhase::began, pos, pos, {}, true};
        return;
    }

    touch->delta += pos - touch->position;
    touch->position = pos;
    // Only the phase changes here, so beganThisFrame survives a tap that starts and ends in one
    // frame. A move on a touch that began this frame leaves its phase at began.
    if (phase == TouchPhase::ended) touch->phase = TouchPhase::ended;
    else if (phase == TouchPhase::began) {
        // Lifted and down again within one frame: the new contact replaces the lift.
        *touch = Touch{id, TouchPhase::began, pos, pos, {}, true};
    } else if (touch->phase == TouchPhase::stationary) touch->phase = TouchPhase::moved;
}

int InputState::ActiveTouchCount() const
{
    int n = 0;
    for (std::size_t i = 0; i < touchCount; ++i)
        if (touches[i].phase != TouchPhase::ended) ++n;
    return n;
}

bool InputState::GetKeyDown(Key key) const
{
    return IsValid(key) && (keys[static_cast<std::size_t>(key)] & kWentDown);
}

bool InputState::GetKey(Key key) const
{
    return IsValid(key) && (keys[static_cast<std::size_t>(key)] & (kHeld | kWentDown));
}

bool InputState::GetKeyUp(Key key) const
{
    return IsValid(key) && (keys[static_cast<std::size_t>(key)] & kWentUp);
}

float InputState::GetAxis(std::string_view axisName) const
{
    // Either key of a pair counts once: right and D together give 1, and adding left gives 1 - 1 =
    // 0.
    auto held = [this](Key a, Key b) { return GetKey(a) || GetKey(b); };
    if (axisName == "Horizontal")
        return (held(Key::right, Key::d) ? 1.0f : 0.0f) - (held(Key::left, Key::a) ? 1.0f : 0.0f);
    if (axisName == "Vertical")
        return (held(Key::up, Key::w) ? 1.0f : 0.0f) - (held(Key::down, Key::s) ? 1.0f : 0.0f);
    if (std::find(unknownAxesLogged.begin(), unknownAxesLogged.end(), axisName) == unknownAxesLogged.end()) {
        unknownAxesLogged.emplace_back(axisName);
        LogWarning("input: unknown axis \"" + std::string(axisName) + "\", reads 0");
    }
    return 0.0f;
}

bool InputState::GetMouseButtonDown(MouseButton button) const
{
    return IsValid(button) && (buttons[Index(button)] & kWentDown);
}

bool InputState::GetMouseButtonHeld(MouseButton button) const
{
    return IsValid(button) && (buttons[Index(button)] & (kHeld | kWentDown));
}

bool InputState::GetMouseButtonUp(MouseButton button) const
{
    return IsValid(button) && (buttons[Index(button)] & kWentUp);
}

void InputState::OnApplicationPause(bool paused, bool always)
{
    // The state starts as not paused, so a first report of false is dropped unless always is set.
    if (paused == applicationPaused && !always) return;
    applicationPaused = paused;
    pauseEvents.push_back(paused);
}
