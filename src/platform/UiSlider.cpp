/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. Changes
 * to the value pass through SetValueWithoutNotify, which cleans it and moves the visuals; SetValue
 * adds the callback.
 */
#include "platform/UiSlider.h"

#include "platform/UiNode.h"

#include <algorithm>
#include <cmath>

void UiSlider::SetRange(float lo, float hi)
{
    if (lo > hi) std::swap(lo, hi);
    minValue = lo;
    maxValue = hi;
    SetValueWithoutNotify(value);
}

void UiSlider::SetWholeNumbers(bool whole)
{
    wholeNumbers = whole;
    SetValueWithoutNotify(value);
}

float UiSlider::Clean(float v) const
{
    // A NaN would pass through the clamp, as its comparisons are false.
    if (std::isnan(v)) v = minValue;
    v = std::clamp(v, minValue, maxValue);
    return wholeNumbers ? std::round(v) : v;
}

void UiSlider::SetValue(float newValue)
{
    const float old = value;
    SetValueWithoutNotify(newValue);
    // Compares cleaned values: asking for 5 in a range of 0 to 1 that already stands at 1 calls
    // nothing.
    if (value != old && onValueChanged) onValueChanged(value);
}

void UiSlider::SetValueWithoutNotify(float newValue)
{
    value = Clean(newValue);
    PlaceVisuals();
}

float UiSlider::NormalizedValue() const
{
    const float span = maxValue - minValue;
    return span > 0.0f ? (value - minValue) / span : 0.0f;
}

void UiSlider::SetNormalizedValue(float normalized)
{
    SetValue(minValue + std::clamp(normalized, 0.0f, 1.0f) * (maxValue - minValue));
}

void UiSlider::PlaceVisuals()
{
    const float n = NormalizedValue();
    const bool horizontal = direction == Direction::leftToRight;
    if (fill) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = horizontal ? Vec2{n, 1.0f} : Vec2{1.0f, n};
        fill->sizeDelta = {0.0f, 0.0f};
        fill->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (handle) {
        // Both anchors meet at the value along the slider, so the handle's own sizeDelta sets its
        // length there and is left untouched.
        handle->anchorMin = horizontal ? Vec2{n, 0.0f} : Vec2{0.0f, n};
        handle->anchorMax = horizontal ? Vec2{n, 1.0f} : Vec2{1.0f, n};
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
}

bool UiSlider::Handles(UiEventKind kind) const
{
    return kind == UiEventKind::down || kind == UiEventKind::beginDrag || kind == UiEventKind::drag;
}

void UiSlider::OnPointerEvent(const UiPointerEvent& event)
{
    if (!interactable || event.button != PointerButton::left) return;
    Vec2 local;
    if (!Node().ScreenToLocalPoint(event.position, local)) return;
    const Rect r = Node().LocalRect();
    // Local coordinates start at the pivot, hence the subtraction: at width 200 with a centred
    // pivot r.x is -100, and a press at 50 gives 150 / 200 = 0.75.
    const float n = direction == Direction::leftToRight ? (r.w > 0 ? (local.x - r.x) / r.w : 0.0f)
                                                        : (r.h > 0 ? (local.y - r.y) / r.h : 0.0f);
    SetNormalizedValue(n);
}
