/*
 * Places every run left-aligned first, because the block's width is known only once all lines are
 * measured, then shifts whole lines for the other alignments.
 */
#include "platform/TextLayout.h"

#include <algorithm>

TextBlock LayOutText(const std::vector<RichTextLine>& lines, float lineHeight, TextAlign align, const MeasureRun& measure)
{
    TextBlock block;
    block.lineCount = static_cast<int>(lines.size());
    block.height = lineHeight * block.lineCount;
    std::vector<float> lineWidths;
    lineWidths.reserve(lines.size());
    std::vector<std::size_t> lineStarts;   // first run of each line in block.runs

    float y = 0;
    for (const RichTextLine& line : lines) {
        lineStarts.push_back(block.runs.size());
        float x = 0;
        for (const TextRun& run : line.runs) {
            // A negative width would pull the next run back over this one.
            const float w = std::max(0.0f, measure(run.text));
            block.runs.push_back({run.text, run.color, {x, y}, w});
            x += w;
        }
        lineWidths.push_back(x);
        block.width = std::max(block.width, x);
        y += lineHeight;
    }
    if (align == TextAlign::left) return block;

    // End marker, so that the last line also has a following start to stop at.
    lineStarts.push_back(block.runs.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // In a block 100 wide, a line of 60 moves by 20 when centred and by 40 when right-aligned.
        const float spare = block.width - lineWidths[l];
        const float shift = align == TextAlign::center ? spare * 0.5f : spare;
        for (std::size_t r = lineStarts[l]; r < lineStarts[l + 1]; ++r) block.runs[r].offset.x += shift;
    }
    return block;
}
