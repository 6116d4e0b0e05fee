#pragma once
// Hover and press looks of an interface element: shows `mouseOverObject` while the pointer
// is over the element and, when `isButton`, grows the element by 0.03 on each axis while
// a button is held on it. Disabling it hides the hover object and restores the scale.

#include "platform/UiComponent.h"

class MouseOver final : public UiComponent {
public:
    static constexpr float kPressGrowth = 0.03f;

    UiNode* mouseOverObject = nullptr;   // not owned
    Vec2 originalSize{1.0f, 1.0f};       // the element's scale when attached
    bool isButton = true;

    void Awake() override;
    // Presses are taken only when `isButton`, so a hover-only element passes them on.
    bool Handles(UiEventKind kind) const override;
    void OnPointerEvent(const UiPointerEvent& event) override;
    void OnDisable() override;
};
