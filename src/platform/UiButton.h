#pragma once
// A clickable widget: hover and press state, an interactable flag, the mouse buttons it
// answers, and a click callback told which button clicked. It tints its node's image
// (normal, hovered, pressed, disabled). A disabled button still takes the pointer, so a
// click on it never falls through to what lies behind.

#include "platform/UiComponent.h"

#include <functional>

class UiImage;

class UiButton final : public UiComponent {
public:
    std::function<void(PointerButton)> onClick;
    bool interactable = true;
    // Bit per PointerButton: which buttons click. Left only by default.
    unsigned acceptedButtons = 1u << static_cast<unsigned>(PointerButton::left);

    Color normalTint = Color::White();
    Color hoverTint{0.92f, 0.92f, 0.92f, 1.0f};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    // Also answer `button` (right clicks) or stop answering it.
    void Accept(PointerButton button, bool accept = true);
    bool Accepts(PointerButton button) const { return (acceptedButtons >> static_cast<unsigned>(button)) & 1u; }
    bool IsHovered() const { return hovered; }
    // A button it accepts is held down on it.
    bool IsPressed() const { return pressedMask != 0; }
    // Presses it programmatically (keyboard shortcuts): calls onClick when interactable.
    void Press(PointerButton button = PointerButton::left);

    bool Handles(UiEventKind kind) const override;
    void OnPointerEvent(const UiPointerEvent& event) override;
    void OnDisable() override;
    void LateUpdate(float deltaSeconds) override;

private:
    bool hovered = false;
    unsigned pressedMask = 0;
    UiImage* image = nullptr;   // the node's image it tints, once found
};
