/*
 * Keeps a canvas's root node sized to the screen and maps points between canvas units and pixels.
 * Both setters end in ResizeRoot, so the root follows each change.
 */
#include "platform/UiCanvas.h"

#include <algorithm>

UiCanvas::UiCanvas(std::string name, int sortOrder_, UiSystem* system_)
    : root(std::move(name)), system(system_), sortOrder(sortOrder_)
{
    root.canvas = this;
    UiNode::ActivityChanged();   // a new tree to walk
    ResizeRoot();
}

void UiCanvas::SetScreenSize(Vec2 pixels)
{
    screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    ResizeRoot();
}

void UiCanvas::SetScaleFactor(float factor)
{
    // The lower limit keeps ResizeRoot from dividing by zero.
    scaleFactor = std::max(factor, 0.01f);
    ResizeRoot();
}

void UiCanvas::ResizeRoot()
{
    root.anchorMin = root.anchorMax = {0.5f, 0.5f};
    root.pivot = {0.5f, 0.5f};
    root.sizeDelta = {screenSize.x / scaleFactor, screenSize.y / scaleFactor};
}

// At 1280 by 720 and factor 2, canvas point (10, 20) lands on pixel (660, 320).
UiAffine UiCanvas::CanvasToScreenMap() const
{
    // Canvas origin at the screen centre, Y flipped, scaled by the factor.
    return {scaleFactor, 0.0f, 0.0f, -scaleFactor, screenSize.x * 0.5f, screenSize.y * 0.5f};
}

Vec2 UiCanvas::CanvasToScreen(Vec2 canvasPoint) const { return CanvasToScreenMap().Apply(canvasPoint); }

Vec2 UiCanvas::ScreenToCanvas(Vec2 screenPixels) const
{
    return CanvasToScreenMap().Inverse().Apply(screenPixels);
}
