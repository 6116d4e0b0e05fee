/*
 * Awake records the resting scale, and press, release and disable each set the scale from that
 * record, so repeated presses never add up.
 */
#include "interface/OnlyButton.h"

#include "platform/UiNode.h"

void OnlyButton::Awake() { originalSize = Node().LocalScale(); }

void OnlyButton::OnPointerEvent(const UiPointerEvent& event)
{
    if (event.kind == UiEventKind::down)
        Node().SetLocalScale(originalSize + Vec2{kPressGrowth, kPressGrowth});
    else if (event.kind == UiEventKind::up)
        Node().SetLocalScale(originalSize);
}

void OnlyButton::OnDisable() { Node().SetLocalScale(originalSize); }
