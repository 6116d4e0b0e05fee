#pragma once
// Self-explaining elements of the heads-up display. An element with a TooltipLarge shows
// the shared large panel (title at child 0, description at child 2) with one row of a
// 40-row table while the pointer rests on it; a TooltipSmall shows the small panel (text
// at child 0) with one of 7 short texts. Both place the panel beside the pointer through
// its FollowMouse and hide it when the pointer leaves.

#include "platform/UiComponent.h"

#include <array>
#include <string_view>

class GameManager;

struct LargeTooltipRow {
    std::string_view title;         // "" hides the title
    std::string_view description;
};
extern const std::array<LargeTooltipRow, 40> kLargeTooltipRows;
extern const std::array<std::string_view, 7> kSmallTooltipRows;

class TooltipLarge final : public UiComponent {
public:
    UiNode* tooltip = nullptr;       // the shared large panel (not owned)
    const GameManager* manager = nullptr;
    int tooltipNumber = 0;
    float distanceX = 0.0f, distanceY = 0.0f;

    // Fills the panel for row `number`; a row outside 0-39 changes no text.
    void SetTooltip(int number);
    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::enter || kind == UiEventKind::leave; }
    void OnPointerEvent(const UiPointerEvent& event) override;
    // A disabled element hides the panel, but only while the panel shows its own text.
    void OnDisable() override;

private:
    bool showing = false;
};

class TooltipSmall final : public UiComponent {
public:
    UiNode* tooltip = nullptr;       // the shared small panel (not owned)
    const GameManager* manager = nullptr;
    int tooltipNumber = 0;
    float distanceX = 0.0f, distanceY = 0.0f;

    // Fills the panel for row `tipNumber`; a row outside 0-6 changes nothing.
    void SetTooltip(int tipNumber);
    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::enter || kind == UiEventKind::leave; }
    void OnPointerEvent(const UiPointerEvent& event) override;
};

// On a perk icon of the survivor sheet or a button of its perk tree: the perk tooltip while
// the pointer rests on it.
class PerkScript final : public UiComponent {
public:
    GameManager* manager = nullptr;
    int perkIndexHere = -1;

    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::enter || kind == UiEventKind::leave; }
    void OnPointerEvent(const UiPointerEvent& event) override;
};
