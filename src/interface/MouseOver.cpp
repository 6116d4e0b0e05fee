/*
 * Turns pointer events into a toggled hover object and a scaled node. Awake has to record the
 * scale first, because press, release and disable all set the scale from that stored value.
 */
#include "interface/MouseOver.h"

#include "platform/UiNode.h"

void MouseOver::Awake() { originalSize = Node().LocalScale(); }

bool MouseOver::Handles(UiEventKind kind) const
{
    if (kind == UiEventKind::enter || kind == UiEventKind::leave) return true;
    return isButton && (kind == UiEventKind::down || kind == UiEventKind::up);
}

void MouseOver::OnPointerEvent(const UiPointerEvent& event)
{
    switch (event.kind) {
    case UiEventKind::enter:
        if (mouseOverObject) mouseOverObject->SetActive(true);
        break;
    case UiEventKind::leave:
        if (mouseOverObject) mouseOverObject->SetActive(false);
        break;
    case UiEventKind::down:
        // Grown from the stored scale, not the current one, so repeated downs do not add up: 1.0
        // gives 1.03 each time.
        if (isButton) Node().SetLocalScale(originalSize + Vec2{kPressGrowth, kPressGrowth});
        break;
    case UiEventKind::up:
        if (isButton) Node().SetLocalScale(originalSize);
        break;
    default:
        break;
    }
}

void MouseOver::OnDisable()
{
    if (mouseOverObject) mouseOverObject->SetActive(false);
    Node().SetLocalScale(originalSize);
}
