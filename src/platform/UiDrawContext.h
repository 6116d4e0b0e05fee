#pragma once
// What a component sees while it draws: the map from its node's local coordinates to
// screen pixels, the tint of the subtree, the clip of the masks above it and the text
// measure.

#include "platform/UiDrawList.h"
#include "platform/UiTextMetrics.h"
#include "platform/UiTypes.h"

// A local rectangle as it lands on the screen.
struct UiScreenBox {
    Rect rect;                      // unrotated, screen pixels, top-left origin
    Vec2 centre;                    // screen pixels
    float rotationDegrees = 0.0f;   // counter-clockwise on screen
    Vec2 pixelsPerUnit{1.0f, 1.0f}; // along the local axes
};

struct UiDrawContext {
    UiDrawList& list;
    const UiTextMetrics& metrics;
    UiAffine localToScreen;
    Color tint = Color::White();
    bool clipped = false;
    Rect clip;

    // Where `local` (in the node's coordinates) lands on the screen.
    UiScreenBox Box(Rect local) const;
    // `color` times the subtree tint.
    Color Tinted(Color color) const;
    // Appends `command` with this context's clip; a command wholly outside the clip, or
    // fully transparent, is dropped.
    void Add(UiDrawCommand command) const;
};
