/*
 * Turns pointer events into hover and press state, calls onClick for accepted buttons, and shows
 * the state as an image tint. OnPointerEvent only records state; LateUpdate picks the tint from it
 * each frame.
 */
#include "platform/UiButton.h"

#include "platform/UiImage.h"
#include "platform/UiNode.h"

void UiButton::Accept(PointerButton button, bool accept)
{
    const unsigned bit = 1u << static_cast<unsigned>(button);
    acceptedButtons = accept ? (acceptedButtons | bit) : (acceptedButtons & ~bit);
}

void UiButton::Press(PointerButton button)
{
    // Does not test acceptedButtons: the click event does so before calling, while a direct call
    // may pass any button.
    if (interactable && onClick) onClick(button);
}

bool UiButton::Handles(UiEventKind kind) const
{
    switch (kind) {
    case UiEventKind::enter:
    case UiEventKind::leave:
    case UiEventKind::down:
    case UiEventKind::up:
    case UiEventKind::click:
        return true;
    default:
        return false;
    }
}

void UiButton::OnPointerEvent(const UiPointerEvent& event)
{
    const unsigned bit = 1u << static_cast<unsigned>(event.button);
    switch (event.kind) {
    case UiEventKind::enter:
        hovered = true;
        break;
    case UiEventKind::leave:
        hovered = false;
        break;
    case UiEventKind::down:
        if (interactable && Accepts(event.button)) pressedMask |= bit;
        break;
    case UiEventKind::up:
        // Cleared even when not interactable, so a button disabled while held does not stay
        // pressed.
        pressedMask &= ~bit;
        break;
    case UiEventKind::click:
        if (Accepts(event.button)) Press(event.button);
        break;
    default:
        break;
    }
}

void UiButton::OnDisable()
{
    // Reset here because LateUpdate stops running while disabled and could not restore the tint.
    hovered = false;
    pressedMask = 0;
    if (auto* image = Node().Get<UiImage>()) image->stateTint = normalTint;
}

void UiButton::LateUpdate(float)
{
    // Components live as long as their node: the image found once stays.
    if (!image) image = Node().Get<UiImage>();
    if (!image) return;
    // Disabled outranks pressed, and pressed outranks hovered.
    image->stateTint = !interactable ? disabledTint : IsPressed() ? pressedTint : hovered ? hoverTint : normalTint;
}
