#pragma once
// The press look alone: the element grows by 0.03 on each axis while a button is held on
// it, and returns to its scale on release or when disabled.

#include "platform/UiComponent.h"

class OnlyButton final : public UiComponent {
public:
    static constexpr float kPressGrowth = 0.03f;

    Vec2 originalSize{1.0f, 1.0f};   // the element's scale when attached

    void Awake() override;
    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::down || kind == UiEventKind::up; }
    void OnPointerEvent(const UiPointerEvent& event) override;
    void OnDisable() override;
};
