/*
 * Turns wheel steps into a normalized position from 0 to 1 and, on each layout pass, turns that
 * position into an offset of the content.
 */
#include "platform/UiScrollView.h"

#include "platform/UiNode.h"

#include <algorithm>

void UiScrollView::SetPosition(Vec2 p)
{
    // Clamping comes before the comparison, so scrolling on at an end calls no handler.
    p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
    if (p == position) return;
    position = p;
    if (onValueChanged) onValueChanged(position);
}

void UiScrollView::SetVerticalNormalizedPosition(float v) { SetPosition({position.x, v}); }

void UiScrollView::SetHorizontalNormalizedPosition(float h) { SetPosition({h, position.y}); }

Vec2 UiScrollView::Overhang() const
{
    if (!viewport || !content) return {};
    const Vec2 v = viewport->Size();
    const Vec2 c = content->Size();
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

void UiScrollView::OnPointerEvent(const UiPointerEvent& event)
{
    if (event.kind != UiEventKind::scroll) return;
    const Vec2 over = Overhang();
    Vec2 p = position;
    // Scrolling up shows older content, higher up: the vertical position grows.
    if (vertical && over.y > 0.0f) p.y += event.scrollDelta.y * scrollSensitivity / over.y;
    if (horizontal && over.x > 0.0f) p.x += event.scrollDelta.x * scrollSensitivity / over.x;
    SetPosition(p);
}

void UiScrollView::AfterChildrenLayout()
{
    if (!viewport || !content) return;
    const Vec2 over = Overhang();
    // Y points up. With content 500 high in a view of 200 the overhang is 300: position 1 gives
    // offset 0, and position 0 lifts the content by 300 to show its bottom.
    content->SetAnchoredPosition({horizontal ? -over.x * position.x : 0.0f, vertical ? over.y * (1.0f - position.y) : 0.0f});
}
