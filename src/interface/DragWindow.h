#pragma once
// Put on a window's handle: dragging the handle moves the window. On every drag event the
// pointer becomes a local point of the canvas rectangle, and the window's anchored position
// that point minus the handle's anchored position, so the handle stays under the pointer.
// Meant for a window anchored at the canvas centre, directly under the canvas root.

#include "platform/UiComponent.h"

class DragWindow final : public UiComponent {
public:
    UiNode* canvas = nullptr;      // the reference rectangle; null means the node's canvas root
    UiNode* thisWindow = nullptr;  // the window to move; null means the handle's parent
    Vec2 pos;                      // the pointer's last point in the canvas rectangle

    // The drag handler: moves the window under the pointer.
    void Dragging(const UiPointerEvent& event);

    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::drag || kind == UiEventKind::beginDrag; }
    void OnPointerEvent(const UiPointerEvent& event) override;
};
