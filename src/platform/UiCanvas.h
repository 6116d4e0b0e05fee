#pragma once
// A screen-space canvas: the root of one interface tree, covering the whole screen. Its
// size in canvas units is the screen size divided by the scale factor (the interface
// scale option), and its local origin is the screen's centre. Canvases of a larger sort
// order draw over, and take the pointer before, those of a smaller one.

#include "platform/UiNode.h"

#include <string>

class UiSystem;

class UiCanvas {
public:
    UiCanvas(std::string name, int sortOrder, UiSystem* system = nullptr);
    UiCanvas(const UiCanvas&) = delete;
    UiCanvas& operator=(const UiCanvas&) = delete;

    UiNode& Root() { return root; }
    const UiNode& Root() const { return root; }
    UiSystem* System() const { return system; }
    int SortOrder() const { return sortOrder; }

    // Screen size in pixels; resizes the root. Non-positive sizes count as 1.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screenSize; }
    // Screen pixels per canvas unit; values below 0.01 count as 0.01.
    void SetScaleFactor(float factor);
    float ScaleFactor() const { return scaleFactor; }

    // Canvas (root-local) coordinates to screen pixels and back.
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPixels) const;
    // The full map from canvas coordinates to screen pixels.
    UiAffine CanvasToScreenMap() const;

private:
    void ResizeRoot();

    UiNode root;
    UiSystem* system;
    int sortOrder;
    Vec2 screenSize{1280.0f, 720.0f};
    float scaleFactor = 1.0f;
};
