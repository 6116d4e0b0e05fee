/*
 * Draws world texts in screen pixels. The drawable ones are gathered and sorted by layer, then by
 * order within it; each is then sized, placed and measured through the camera and renderer, and
 * skipped if its block misses the viewport.
 */
#include "platform/WorldText.h"

#include "platform/Camera.h"
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

void DrawWorldTexts(Renderer& renderer, const Camera& camera, std::span<const WorldText* const> texts)
{
    std::vector<const WorldText*> shown;
    for (const WorldText* t : texts)
        if (t && t->active && !t->text.empty() && t->transform.color.a > 0.0f) shown.push_back(t);
    std::stable_sort(shown.begin(), shown.end(), [](const WorldText* a, const WorldText* b) {
        if (a->layer != b->layer) return static_cast<int>(a->layer) < static_cast<int>(b->layer);
        return a->order < b->order;
    });
    const float width = static_cast<float>(camera.ViewportWidth());
    const float height = static_cast<float>(camera.ViewportHeight());
    for (const WorldText* t : shown) {
        // The absolute value keeps a mirrored text at its normal size. A font size of 2 at scale
        // 0.5 and 16 pixels per unit gives 16 pixels; 0.4 rounds to 0 and is skipped.
        const int sizePx = static_cast<int>(std::lround(t->fontSize * std::fabs(t->transform.scale.y) * camera.PixelsPerUnit()));
        if (sizePx < 1) continue;
        const Vec2 at = camera.WorldToScreen(t->transform.position);
        const Vec2 size = renderer.MeasureText(t->text, sizePx);
        const float ax = AlignX(t->anchor);
        // Screen Y runs down, so the vertical share is flipped: a lower anchor gives 1 and puts
        // the top a full text height above the point.
        const float ay = 1.0f - AlignY(t->anchor);   // 0 top, 1 bottom
        // The whole block off screen: nothing to draw.
        const float left = at.x - size.x * ax, top = at.y - size.y * ay;
        if (left > width || top > height || left + size.x < 0 || top + size.y < 0) continue;
        TextStyle style;
        style.sizePx = sizePx;
        style.color = t->transform.color;
        style.align = ax < 0.25f ? TextAlign::left : ax > 0.75f ? TextAlign::right : TextAlign::center;
        renderer.DrawText(t->text, {at.x, top}, style);
    }
}
