#pragma once
// A value between a minimum and a maximum, set by pressing or dragging with the left
// button along the node's rectangle. `fill` is stretched from the start to the value and
// `handle` sits at the value (both optional, children of the slider's node).

#include "platform/UiComponent.h"

#include <functional>

class UiSlider final : public UiComponent {
public:
    enum class Direction { leftToRight, bottomToTop };

    std::function<void(float)> onValueChanged;
    bool interactable = true;
    Direction direction = Direction::leftToRight;
    UiNode* fill = nullptr;     // not owned
    UiNode* handle = nullptr;   // not owned

    // Sets the range (swapped when inverted) and re-clamps the value silently.
    void SetRange(float minValue, float maxValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Rounds every value to whole numbers.
    void SetWholeNumbers(bool whole);

    float Value() const { return value; }
    // Clamps (and rounds) the value; calls onValueChanged when it changed.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as 0..1 of the range (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool Handles(UiEventKind kind) const override;
    void OnPointerEvent(const UiPointerEvent& event) override;
    void OnEnable() override { PlaceVisuals(); }

private:
    float Clean(float v) const;
    void PlaceVisuals();
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
};
