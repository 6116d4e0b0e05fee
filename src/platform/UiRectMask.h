#pragma once
// Clips the drawing and the pointer hits of a node's descendants to the node's rectangle
// (the viewport of a scroll view). The drawing is clipped to the rectangle's screen bounds
// (a turn is ignored), the hits to the rectangle itself.

#include "platform/UiComponent.h"

class UiRectMask final : public UiComponent {
public:
    bool HasFrameSteps() const override { return false; }
    bool ClipsDescendants() const override { return true; }
};
