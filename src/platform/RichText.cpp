/*
 * Turns colour markup into lines of coloured runs in a single left-to-right pass. The parser
 * tracks where pending plain text starts and, at each line break or recognised tag, appends it in
 * the colour on top of a stack. Stripping reuses that parse, so both agree on what counts as a
 * tag.
 */
#include "platform/RichText.h"

#include <optional>

namespace {
constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of `s`; the tag's length and
// colour, or nothing when it is not exactly such a tag.
std::optional<std::pair<std::size_t, Color>> ReadOpenTag(std::string_view s, Color base)
{
    if (!s.starts_with(kOpen)) return std::nullopt;
    const std::size_t start = kOpen.size();
    std::size_t n = 0;
    while (start + n < s.size() && HexDigit(s[start + n]) >= 0) ++n;
    // Counting every hex digit first refuses a run of seven or nine instead of cutting it short.
    // The bounds test must precede the index, as the text may end inside the tag.
    if ((n != 6 && n != 8) || start + n >= s.size() || s[start + n] != '>') return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    // Two digits make one byte: "80" gives 8 * 16 + 0 = 128. Six digits leave bytes[3] at 255.
    for (std::size_t i = 0; i < n / 2; ++i)
        bytes[i] = HexDigit(s[start + 2 * i]) * 16 + HexDigit(s[start + 2 * i + 1]);
    Color c = Color::Rgb8(bytes[0], bytes[1], bytes[2], bytes[3]);
    // `base` is the parse's base colour, not the enclosing tag's, so nested alphas don't multiply.
    c.a *= base.a;
    return std::pair{start + n + 1, c};
}

void Append(RichTextLine& line, std::string_view text, Color color)
{
    if (text.empty()) return;
    if (!line.runs.empty() && line.runs.back().color == color)
        line.runs.back().text += text;
    else
        line.runs.push_back({std::string(text), color});
}
}

std::vector<RichTextLine> ParseRichText(std::string_view text, Color baseColor)
{
    std::vector<RichTextLine> lines(1);
    // The bottom entry is never popped, so back() stays valid.
    std::vector<Color> stack{baseColor};
    std::size_t textStart = 0;   // start of the plain text not yet appended
    std::size_t i = 0;
    // Must run before the stack or line changes, since it uses the current top and last line.
    auto flush = [&](std::size_t end) {
        Append(lines.back(), text.substr(textStart, end - textStart), stack.back());
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            flush(i);
            // The stack is kept, so an open colour carries on into the next line.
            lines.emplace_back();
            textStart = ++i;
        } else if (c == '<') {
            const std::string_view rest = text.substr(i);
            if (auto open = ReadOpenTag(rest, baseColor)) {
                flush(i);
                stack.push_back(open->second);
                textStart = i += open->first;
            } else if (rest.starts_with(kClose) && stack.size() > 1) {
                flush(i);
                stack.pop_back();
                textStart = i += kClose.size();
            } else {
                // Skips only the '<', so in "<<color=#FF0000>" the second one still opens a tag.
                ++i;   // not a tag we know: stays in the text
            }
        } else {
            ++i;
        }
    }
    flush(text.size());
    return lines;
}

std::string StripRichText(std::string_view text)
{
    std::string out;
    bool firstLine = true;
    for (const RichTextLine& line : ParseRichText(text)) {
        if (!firstLine) out += '\n';
        firstLine = false;
        for (const TextRun& run : line.runs) out += run.text;
    }
    return out;
}
