#pragma once
// A window onto content larger than itself. `content` is a child of `viewport` (which
// should carry a UiRectMask), anchored to the viewport's top (anchor Y 1, it may stretch
// across) with its pivot at its top-left (0, 1); the view sets its anchored position from
// the normalized position every layout pass. Vertical position 1 is the top of the
// content, 0 the bottom (the newest line of a log); horizontal 0 is the left edge. The
// wheel scrolls by `scrollSensitivity` canvas units per step.

#include "platform/UiComponent.h"

#include <functional>

class UiScrollView final : public UiComponent {
public:
    UiNode* viewport = nullptr;   // not owned
    UiNode* content = nullptr;    // not owned
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30.0f;
    std::function<void(Vec2)> onValueChanged;

    // (horizontal, vertical), each 0..1.
    Vec2 NormalizedPosition() const { return position; }
    float VerticalNormalizedPosition() const { return position.y; }
    float HorizontalNormalizedPosition() const { return position.x; }
    // Clamped to 0..1; takes effect at the next layout pass.
    void SetVerticalNormalizedPosition(float v);
    void SetHorizontalNormalizedPosition(float h);
    // How far the content overhangs the viewport, canvas units (0 when it fits).
    Vec2 Overhang() const;

    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::scroll; }
    void OnPointerEvent(const UiPointerEvent& event) override;
    void AfterChildrenLayout() override;
    bool HasLayoutSteps() const override { return true; }
    bool HasFrameSteps() const override { return false; }

private:
    void SetPosition(Vec2 p);
    Vec2 position{0.0f, 1.0f};
};
