#pragma once
// How wide a run of plain text is: injected so the interface lays text out headless with a
// fixed-width estimate in tests and with the real font metrics in the game.

#include <functional>
#include <string_view>

struct UiTextMetrics {
    // Width of plain UTF-8 text (no markup) at `fontSize`, in the same units as fontSize.
    std::function<float(std::string_view text, float fontSize)> width;
    // Distance between baselines of two lines, in font sizes.
    float lineHeightEm = 1.2f;
    // Told apart by texts that cache their layout; UiSystem::SetTextMetrics numbers it.
    unsigned version = 0;

    // The fixed-width estimate: every code point is `emPerCodePoint` font sizes wide.
    static UiTextMetrics FixedWidth(float emPerCodePoint = 0.5f);
    // Width through `width`, or the fixed-width estimate when none is installed.
    float Width(std::string_view text, float fontSize) const;
    float LineHeight(float fontSize) const { return fontSize * lineHeightEm; }
};

// Number of UTF-8 code points in `text` (continuation bytes not counted).
int CountCodePoints(std::string_view text);
