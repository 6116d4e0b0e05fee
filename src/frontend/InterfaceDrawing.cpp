/*
 * Readies the widgets for the current surface and draws them: text measuring is hooked up once, a
 * changed screen size is passed on, and a fresh draw list is built per call.
 */
#include "frontend/InterfaceDrawing.h"

#include "platform/Renderer.h"
#include "platform/UiDrawList.h"
#include "platform/UiSystem.h"
#include "platform/UiTextMetrics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

void DrawInterface(Renderer& r, const SpriteAtlas& atlas, UiSystem& ui, bool& metricsInstalled)
{
    if (!metricsInstalled) {
        UiTextMetrics metrics;
        metrics.width = [&r](std::string_view text, float size) {
            return r.MeasureText(text, std::max(1, static_cast<int>(std::lround(size)))).x;
        };
        // Measured at size 100 and divided back: a height of 120 gives 1.2.
        const float lineEm = r.MeasureText("Ag", 100).y / 100.0f;
        if (lineEm > 0) metrics.lineHeightEm = lineEm;
        ui.SetTextMetrics(std::move(metrics));
        metricsInstalled = true;
    }
    const Vec2 screen{static_cast<float>(r.Width()), static_cast<float>(r.Height())};
    if (screen != ui.ScreenSize()) ui.SetScreenSize(screen);
    UiDrawList list;
    ui.BuildDrawList(list);
    r.DrawUi(list, atlas);
}
