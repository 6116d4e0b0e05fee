/*
 * Turns one frame of polled input into calls on the UiSystem. The pointer is moved first, so
 * button edges and the wheel arrive with the new position already in place.
 */
#include "platform/UiInputBridge.h"

#include "platform/Input.h"
#include "platform/UiSystem.h"

PointerButton ToPointerButton(MouseButton button)
{
    switch (button) {
    case MouseButton::left: return PointerButton::left;
    case MouseButton::right: return PointerButton::right;
    case MouseButton::middle: return PointerButton::middle;
    }
    // Reached only by a value outside the three cases, which then counts as a left button.
    return PointerButton::left;
}

void FeedUiSystem(UiSystem& ui, const InputState& input)
{
    if (input.PointerPosition() != ui.PointerPosition()) ui.PointerMoved(input.PointerPosition());
    for (MouseButton b : {MouseButton::left, MouseButton::right, MouseButton::middle}) {
        if (input.GetMouseButtonDown(b)) ui.ButtonDown(ToPointerButton(b));
        if (input.GetMouseButtonUp(b)) ui.ButtonUp(ToPointerButton(b));
    }
    if (input.WheelDelta() != 0.0f) ui.Wheel({0.0f, input.WheelDelta()});
    if (!input.TextTyped().empty()) ui.TextTyped(input.TextTyped());
    const struct { Key key; UiKey ui; } keys[] = {
        {Key::backspace, UiKey::backspace}, {Key::returnKey, UiKey::enter}, {Key::escape, UiKey::escape},
        {Key::tab, UiKey::tab},
    };
    // Keys follow the typed text, so characters typed in the same frame as return are in a focused
    // field before it submits.
    for (const auto& k : keys)
        if (input.GetKeyDown(k.key)) ui.KeyPressed(k.ui);
}
