#pragma once
// Colour markup of shown text: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" (hex digits in
// either case) opens a colour, "</color>" returns to the one before (tags nest as a stack),
// '\n' breaks the line. Everything else, malformed or unmatched tags included, is text.

#include "platform/Math.h"

#include <string>
#include <string_view>
#include <vector>

struct TextRun {
    std::string text;   // UTF-8, no markup, no '\n'
    Color color;
    constexpr bool operator==(const TextRun&) const = default;
};

struct RichTextLine {
    std::vector<TextRun> runs;   // empty for an empty line; neighbours never share a colour
    bool operator==(const RichTextLine&) const = default;
};

// The lines of `text` (at least one) split into coloured runs; `baseColor` is the colour
// outside any tag. The colour's alpha is the tag's (AA) times the base alpha.
std::vector<RichTextLine> ParseRichText(std::string_view text, Color baseColor = Color::White());
// The text without markup, lines joined by '\n'.
std::string StripRichText(std::string_view text);
