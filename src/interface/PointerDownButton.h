#pragma once
// Reports the press itself (a mouse button going down over the element), told which
// button: the throw and place buttons act on the press of either button, the explore
// button on its right press.

#include "platform/UiComponent.h"

#include <functional>

class PointerDownButton final : public UiComponent {
public:
    std::function<void(PointerButton)> onDown;

    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::down; }
    void OnPointerEvent(const UiPointerEvent& event) override
    {
        if (event.kind == UiEventKind::down && onDown) onDown(event.button);
    }
};
