#pragma once
// Orthographic camera. World units with Y up; screen pixels with (0, 0) at the top-left and
// Y down. The orthographic size is half the view's height in world units, so a larger size
// shows more of the world (zooms out).

#include "platform/Math.h"

class Camera {
public:
    static constexpr float kMinOrthographicSize = 0.01f;

    Vec2 Position() const { return position; }
    // The world point shown at the centre of the viewport.
    void SetPosition(Vec2 p) { position = p; }
    float OrthographicSize() const { return orthographicSize; }
    // Sizes below kMinOrthographicSize (and NaN) are raised to it.
    void SetOrthographicSize(float size);
    int ViewportWidth() const { return viewportWidth; }
    int ViewportHeight() const { return viewportHeight; }
    // Viewport in pixels; sizes below 1 become 1.
    void SetViewport(int width, int height);

    // Screen pixels per world unit.
    float PixelsPerUnit() const { return viewportHeight / (2.0f * orthographicSize); }
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The world rectangle the viewport shows (x, y at its bottom-left).
    Rect VisibleWorldRect() const;

private:
    Vec2 position;
    float orthographicSize = 5.0f;
    int viewportWidth = 1280;
    int viewportHeight = 720;
};
