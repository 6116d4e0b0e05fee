/*
 * Turns a widget's string into positioned, coloured text runs and emits them as draw commands. The
 * string is split into source lines, each is measured and optionally wrapped to the node's width,
 * and the results are placed together as one block. Size queries and drawing share that block
 * through a single cache, which is rebuilt when an input it compares has changed. The node's width
 * is such an input, so a height asked for before the width is settled belongs to the old width.
 */
#include "platform/UiText.h"

#include "platform/UiDrawContext.h"
#include "platform/UiNode.h"
#include "platform/UiSystem.h"

#include <algorithm>

namespace {

struct Token {
    std::string text;
    Color color;
    bool space = false;
};

// Starts a new token wherever space changes to non-space or the colour changes, so "ab  cd" gives
// "ab", "  ", "cd". A word coloured in two parts becomes two tokens, and wrapping may break
// between them.
std::vector<Token> Tokenize(const RichTextLine& line)
{
    std::vector<Token> tokens;
    for (const TextRun& run : line.runs) {
        for (char ch : run.text) {
            const bool space = ch == ' ';
            if (tokens.empty() || tokens.back().space != space || !(tokens.back().color == run.color))
                tokens.push_back({{}, run.color, space});
            tokens.back().text += ch;
        }
    }
    return tokens;
}

void AppendRun(RichTextLine& line, std::string_view text, Color color)
{
    if (text.empty()) return;
    if (!line.runs.empty() && line.runs.back().color == color)
        line.runs.back().text += text;
    else
        line.runs.push_back({std::string(text), color});
}

// Steps over UTF-8 continuation bytes (10xxxxxx) so a cut never lands inside a character. Requires
// i < s.size().
std::size_t NextCodePoint(std::string_view s, std::size_t i)
{
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

} // namespace

// Greedy wrap that holds spaces back until the next word is known to fit; spaces at a break or at
// the end of a line are dropped. With width 50 and 10 per character, "aaa bb cc" gives "aaa"
// (adding " bb" needs 60) and "bb cc" (exactly 50). An empty source line still yields one empty
// line.
std::vector<RichTextLine> WrapRichTextLines(const std::vector<RichTextLine>& lines, float maxWidth, const MeasureRun& measure)
{
    if (maxWidth <= 0.0f || !measure) return lines;
    std::vector<RichTextLine> out;
    for (const RichTextLine& source : lines) {
        RichTextLine current;
        float width = 0.0f;
        std::vector<Token> pendingSpaces;
        float pendingWidth = 0.0f;
        auto breakLine = [&] {
            out.push_back(std::move(current));
            current = {};
            width = 0.0f;
            pendingSpaces.clear();
            pendingWidth = 0.0f;
        };
        for (const Token& token : Tokenize(source)) {
            const float w = measure(token.text);
            if (token.space) {
                pendingSpaces.push_back(token);
                pendingWidth += w;
                continue;
            }
            // The second condition keeps leading spaces: the first word stays on its line even
            // when the indent pushes it past maxWidth.
            if (width + pendingWidth + w <= maxWidth || (current.runs.empty() && w <= maxWidth)) {
                for (const Token& s : pendingSpaces) AppendRun(current, s.text, s.color);
                width += pendingWidth + w;
                pendingSpaces.clear();
                pendingWidth = 0.0f;
                AppendRun(current, token.text, token.color);
                continue;
            }
            if (!current.runs.empty()) breakLine();
            pendingSpaces.clear();
            pendingWidth = 0.0f;
            if (w <= maxWidth) {
                AppendRun(current, token.text, token.color);
                width = w;
                continue;
            }
            // A word wider than a line: as many code points per line as fit (at least one).
            std::string_view word = token.text;
            std::size_t start = 0;
            while (start < word.size()) {
                std::size_t end = NextCodePoint(word, start);
                while (end < word.size()) {
                    const std::size_t next = NextCodePoint(word, end);
                    // Measures the whole piece again instead of adding up character widths, so the
                    // measure sees the text as it will be drawn.
                    if (measure(word.substr(start, next - start)) > maxWidth) break;
                    end = next;
                }
                AppendRun(current, word.substr(start, end - start), token.color);
                width = measure(word.substr(start, end - start));
                start = end;
                // The last piece stays open, so following words can continue on its line.
                if (start < word.size()) breakLine();
            }
        }
        out.push_back(std::move(current));
    }
    return out;
}

const UiTextMetrics& UiText::Metrics() const
{
    // Static because the cache compares the address of the metrics.
    static const UiTextMetrics fixed = UiTextMetrics::FixedWidth();
    const UiSystem* system = System();
    return system ? system->TextMetrics() : fixed;
}

std::vector<RichTextLine> UiText::Lines() const
{
    if (richText) return ParseRichText(text, color);
    std::vector<RichTextLine> lines(1);
    for (char ch : text) {
        if (ch == '\n') {
            lines.emplace_back();
            continue;
        }
        AppendRun(lines.back(), std::string_view(&ch, 1), color);
    }
    return lines;
}

// Nested passes share the outermost pass's number; only a new outermost pass takes a fresh one.
UiText::LayoutPass::LayoutPass()
{
    if (passDepth++ == 0) ++currentPass;
}

UiText::LayoutPass::~LayoutPass() { --passDepth; }

const UiText::LayoutCache& UiText::Cached() const
{
    const UiTextMetrics& metrics = Metrics();
    const float width = Node().Size().x;
    const std::uint64_t pass = passDepth > 0 ? currentPass : 0;
    // Within one pass, a cache already checked in that pass skips the string comparison, so the
    // text must not change between its first measurement and the end of the pass. The version is
    // compared too, because the system hands out the same metrics object after a new measure is
    // installed.
    if (cache.valid && cache.fontSize == fontSize && cache.width == width && cache.color == color &&
        cache.alignment == alignment && cache.wrap == wrap && cache.richText == richText && cache.metrics == &metrics &&
        cache.metricsVersion == metrics.version && ((pass != 0 && cache.pass == pass) || cache.text == text)) {
        cache.pass = pass;
        return cache;
    }

    const float size = fontSize;
    const MeasureRun measure = [&metrics, size](std::string_view s) { return metrics.Width(s, size); };
    // Lines are measured and wrapped one by one, so a line the last layout had (at this
    // width, size and measure) is taken from it: a console that gains a line keeps the rest.
    const bool reuse = cache.valid && cache.width == width && cache.fontSize == fontSize && cache.wrap == wrap &&
                       cache.metrics == &metrics && cache.metricsVersion == metrics.version;
    std::vector<LineLayout> laid;
    std::size_t cursor = 0;   // lines keep their order: look for the next one after the last found
    for (RichTextLine& line : Lines()) {
        LineLayout* old = nullptr;
        // With old lines A B C and new lines B C D, B and C are reused and only D is measured. A
        // miss leaves the cursor in place; a hit moves it past the entry, so a moved-from entry is
        // never matched again.
        for (std::size_t j = cursor; reuse && j < cache.lines.size() && !old; ++j)
            if (cache.lines[j].source == line) {
                old = &cache.lines[j];
                cursor = j + 1;
            }
        if (old) {
            laid.push_back(std::move(*old));
            continue;
        }
        LineLayout fresh;
        for (const TextRun& run : line.runs) fresh.width += measure(run.text);
        fresh.wrapped = wrap ? WrapRichTextLines({line}, width, measure) : std::vector<RichTextLine>{line};
        // Moved only after measuring and wrapping, which still read the line.
        fresh.source = std::move(line);
        laid.push_back(std::move(fresh));
    }
    float widest = 0.0f;
    std::vector<RichTextLine> lines;
    for (const LineLayout& l : laid) {
        widest = std::max(widest, l.width);
        lines.insert(lines.end(), l.wrapped.begin(), l.wrapped.end());
    }
    const float ax = AlignX(alignment);
    const TextAlign align = ax < 0.25f ? TextAlign::left : ax > 0.75f ? TextAlign::right : TextAlign::center;

    cache.block = LayOutText(lines, metrics.LineHeight(fontSize), align, measure);
    cache.widestLine = widest;
    cache.lines = std::move(laid);
    cache.text = text;
    cache.fontSize = fontSize;
    cache.width = width;
    cache.color = color;
    cache.alignment = alignment;
    cache.wrap = wrap;
    cache.richText = richText;
    cache.metrics = &metrics;
    cache.metricsVersion = metrics.version;
    cache.pass = pass;
    cache.valid = true;
    return cache;
}

TextBlock UiText::LayOut() const { return Cached().block; }

// The width is that of the widest unwrapped line, so it does not shrink when the node gets
// narrower; the height counts the wrapped lines.
std::optional<Vec2> UiText::PreferredSize() const
{
    const LayoutCache& c = Cached();
    return Vec2{c.widestLine, c.block.height};
}

void UiText::Draw(UiDrawContext& ctx) const
{
    if (text.empty()) return;
    const TextBlock& block = Cached().block;
    const Rect r = Node().LocalRect();
    const float lineHeight = Metrics().LineHeight(fontSize);
    // Block's top-left in local coordinates (Y up).
    const float left = r.x + (r.w - block.width) * AlignX(alignment);
    // With height 100, block 40 and AlignY 0.5, the top lies 70 above r.y; a factor of 1 puts it
    // at the upper edge.
    const float top = r.y + r.h - (r.h - block.height) * (1.0f - AlignY(alignment));

    auto emit = [&](const PlacedRun& run, Vec2 offset, Color c) {
        // Run offsets grow downwards while local Y grows upwards, and the rectangle starts at its
        // lower edge: top 70, offset 20 and line height 20 give y = 30.
        const Rect local{left + run.offset.x + offset.x, top - run.offset.y - lineHeight + offset.y, run.width, lineHeight};
        const UiScreenBox box = ctx.Box(local);
        UiDrawCommand cmd;
        cmd.kind = UiDrawKind::text;
        cmd.rect = box.rect;
        cmd.pivot = box.centre;
        cmd.rotationDegrees = box.rotationDegrees;
        cmd.color = ctx.Tinted(c);
        cmd.text = run.text;
        cmd.fontPixels = fontSize * box.pixelsPerUnit.y;
        ctx.Add(std::move(cmd));
    };
    // Four diagonal copies go in before the fill so that it covers them. Their alpha is scaled by
    // the run's, so the outline fades with its text.
    if (outlineDistance > 0.0f) {
        const float d = outlineDistance;
        for (Vec2 o : {Vec2{d, d}, Vec2{d, -d}, Vec2{-d, d}, Vec2{-d, -d}})
            for (const PlacedRun& run : block.runs)
                emit(run, o, {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * run.color.a});
    }
    for (const PlacedRun& run : block.runs) emit(run, {}, run.color);
}
