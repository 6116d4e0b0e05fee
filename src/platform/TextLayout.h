#pragma once
// Placing the runs of a rich text: one line under the other, runs side by side, each line
// aligned in the block. Plain computation over a measuring function, so the renderer's
// layout is tested without fonts.

#include "platform/Math.h"
#include "platform/RichText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TextAlign { left, center, right };

struct PlacedRun {
    std::string text;
    Color color;
    Vec2 offset;          // pixels from the block's top-left, Y down
    float width = 0.0f;   // pixels
};

struct TextBlock {
    std::vector<PlacedRun> runs;
    float width = 0.0f;    // widest line, pixels
    float height = 0.0f;   // lines times line height, pixels
    int lineCount = 0;
};

// Width in pixels of a run's text in the font being laid out.
using MeasureRun = std::function<float(std::string_view)>;

// Lays out `lines` with `lineHeight` pixels per line, each line aligned by `align` within
// the widest line.
TextBlock LayOutText(const std::vector<RichTextLine>& lines, float lineHeight, TextAlign align, const MeasureRun& measure);
