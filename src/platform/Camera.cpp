/*
 * Maps between world units and screen pixels around the camera's position, with one
 * pixels-per-unit factor for both axes.
 */
#include "platform/Camera.h"

void Camera::SetOrthographicSize(float size)
{
    // NaN fails the comparison and so becomes the minimum too, which keeps PixelsPerUnit from
    // dividing by zero.
    orthographicSize = size >= kMinOrthographicSize ? size : kMinOrthographicSize;
}

void Camera::SetViewport(int width, int height)
{
    viewportWidth = width >= 1 ? width : 1;
    viewportHeight = height >= 1 ? height : 1;
}

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    const float ppu = PixelsPerUnit();
    // With height 720 and size 5, ppu is 72: a point 1 unit above the camera lands at y 360 - 72 =
    // 288.
    return {(world.x - position.x) * ppu + viewportWidth * 0.5f, viewportHeight * 0.5f - (world.y - position.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const
{
    const float ppu = PixelsPerUnit();
    return {(screen.x - viewportWidth * 0.5f) / ppu + position.x, (viewportHeight * 0.5f - screen.y) / ppu + position.y};
}

Rect Camera::VisibleWorldRect() const
{
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * viewportWidth / viewportHeight;
    return {position.x - halfW, position.y - halfH, 2 * halfW, 2 * halfH};
}
