#pragma once
// Clips the drawing and the pointer hits of a node's descendants to the node's rectangle
// (the viewport of a scroll view). Rotation is ignored: the clip is the screen bounds.

#include "platform/UiComponent.h"

class UiRectMask final : public UiComponent {
public:
    bool HasFrameSteps() const override { return false; }
    bool ClipsDescendants() const override { return true; }
};
