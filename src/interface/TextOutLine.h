#pragma once
// An outline for a text in the world: eight copies of the text in `outlineColor`, drawn
// just under it (sorting order minus 1) and shifted by `pixelSize` screen pixels in the
// eight directions. Refreshed after each frame's updates from the text itself (string,
// size, anchor, layer); the outline's alpha is the square of the text's, so it fades out
// faster than the text and never outlives it.

#include "platform/Math.h"
#include "platform/WorldText.h"

#include <array>

class TextOutLine {
public:
    // The text to outline; it must outlive this object.
    explicit TextOutLine(const WorldText& text);

    float pixelSize = 1.0f;
    Color outlineColor = Color::Black();
    bool resolutionDependant = false;   // double the offset on large screens
    int doubleResolution = 1024;        // pixels: wider or taller screens are large

    // The eight copies ("outline" children), in the order of OutlineOffset.
    const std::array<WorldText, 8>& Outlines() const { return outlines; }

    // Rebuilds the copies. `worldUnitsPerPixel` turns the screen offsets into world units;
    // `screenPixels` is the screen size.
    void LateUpdate(float worldUnitsPerPixel, Vec2 screenPixels);

    // Screen offset of copy k (0..7) for a step of one pixel: (0, 1), (1, 1), (1, 0),
    // (1, -1), (0, -1), (-1, -1), (-1, 0), (-1, 1); Y up.
    static Vec2 OutlineOffset(int k);

private:
    const WorldText* text;
    std::array<WorldText, 8> outlines;
};
