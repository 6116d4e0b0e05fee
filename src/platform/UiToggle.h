#pragma once
// An on/off switch flipped by a left click. `graphic`, when set, is shown while on (the
// game's knob toggles move their knob from onValueChanged instead).

#include "platform/UiComponent.h"

#include <functional>

class UiToggle final : public UiComponent {
public:
    std::function<void(bool)> onValueChanged;
    bool interactable = true;
    UiNode* graphic = nullptr;   // not owned; a node of the same tree

    bool IsOn() const { return isOn; }
    // Sets the state; calls onValueChanged only when it changed.
    void SetIsOn(bool value);
    // Sets the state silently (restoring a saved setting).
    void SetIsOnWithoutNotify(bool value);

    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::click; }
    void OnPointerEvent(const UiPointerEvent& event) override;
    void OnEnable() override { ShowGraphic(); }

private:
    void ShowGraphic();
    bool isOn = false;
};
