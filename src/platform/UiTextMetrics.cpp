/*
 * Measures plain text through an installed function, or from a code point count when there is
 * none.
 */
#include "platform/UiTextMetrics.h"

int CountCodePoints(std::string_view text)
{
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

UiTextMetrics UiTextMetrics::FixedWidth(float emPerCodePoint)
{
    UiTextMetrics metrics;
    metrics.width = [emPerCodePoint](std::string_view text, float fontSize) {
        return static_cast<float>(CountCodePoints(text)) * emPerCodePoint * fontSize;
    };
    return metrics;
}

float UiTextMetrics::Width(std::string_view text, float fontSize) const
{
    if (width) return width(text, fontSize);
    // The same estimate as FixedWidth's default: 4 code points at size 20 give 40.
    return static_cast<float>(CountCodePoints(text)) * 0.5f * fontSize;
}
