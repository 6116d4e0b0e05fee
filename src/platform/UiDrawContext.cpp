#include "platform/UiDrawContext.h"

#include <cmath>

UiScreenBox UiDrawContext::Box(Rect local) const
{
    UiScreenBox box;
    const Vec2 centre = localToScreen.Apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
    // Screen Y points down, so the local X axis turning towards -screen Y (up) is
    // counter-clockwise.
    const Vec2 xAxis = localToScreen.ApplyVector({1.0f, 0.0f});
    const Vec2 yAxis = localToScreen.ApplyVector({0.0f, 1.0f});
    box.pixelsPerUnit = {xAxis.Length(), yAxis.Length()};
    box.rotationDegrees = -std::atan2(xAxis.y, xAxis.x) * 180.0f / 3.14159265358979f;
    if (std::fabs(box.rotationDegrees) < 1e-3f) box.rotationDegrees = 0.0f;
    const float w = local.w * box.pixelsPerUnit.x;
    const float h = local.h * box.pixelsPerUnit.y;
    box.centre = centre;
    box.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    return box;
}

Color UiDrawContext::Tinted(Color color) const
{
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void UiDrawContext::Add(UiDrawCommand command) const
{
    if (command.color.a <= 0.0f) return;
    if (clipped) {
        // Rotated commands are tested by their unrotated box: good enough to cull.
        if (!command.rect.Overlaps(clip)) return;
        command.clipped = true;
        command.clip = clip;
    }
    list.Add(std::move(command));
}
