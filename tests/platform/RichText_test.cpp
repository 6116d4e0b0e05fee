/*
 * ParseRichText turns marked-up text into lines of coloured runs, and these tests compare whole
 * results against literal tables. Flatten reduces the parsed lines to plain nested vectors so that
 * one comparison covers text, colour and line splits. StripRichText is held to the same idea of
 * what counts as a tag.
 */
#include "platform/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr Color kBase = Color::White();
constexpr Color kRed = Color::Rgb8(255, 0, 0);
constexpr Color kBlue = Color::Rgb8(0, 0, 255);

using Lines = std::vector<std::vector<TextRun>>;

Lines Flatten(const std::vector<RichTextLine>& lines)
{
    Lines out;
    for (const RichTextLine& l : lines) out.push_back(l.runs);
    return out;
}
}

TEST(RichText, SplitsColourTagsAndLineBreaksIntoRuns)
{
    struct Case { const char* text; Lines expected; };
    // The outer braces list lines, the inner ones runs. Empty text is still one line, a closing
    // tag returns to the enclosing colour, an open colour carries over a line break, and
    // neighbouring runs of equal colour merge into one.
    const Case cases[] = {
        {"plain", {{{"plain", kBase}}}},
        {"", {{}}},
        {"\n", {{}, {}}},
        {"<color=#FF0000>red</color> ok", {{{"red", kRed}, {" ok", kBase}}}},
        {"<color=#ff8000>o</color>", {{{"o", Color::Rgb8(255, 128, 0)}}}},
        {"<color=#aBcDeF>m</color>", {{{"m", Color::Rgb8(0xAB, 0xCD, 0xEF)}}}},
        {"<color=#00FF0080>g</color>", {{{"g", Color::Rgb8(0, 255, 0, 128)}}}},
        {"<color=#FF0000>a<color=#0000FF>b</color>c</color>d", {{{"a", kRed}, {"b", kBlue}, {"c", kRed}, {"d", kBase}}}},
        {"a\n<color=#FF0000>b\nc</color>", {{{"a", kBase}}, {{"b", kRed}}, {{"c", kRed}}}},
        {"<color=#FF0000>unclosed", {{{"unclosed", kRed}}}},
        {"<color=#FF0000>x</color><color=#ff0000>y</color>", {{{"xy", kRed}}}},
        {"<color=#FF0000></color>", {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Flatten(ParseRichText(c.text, kBase)), c.expected);
    }
}

TEST(RichText, ShowsMalformedAndUnknownTagsAsText)
{
    const char* cases[] = {
        "<color=#FF00>four digits</color>",
        "<color=#FF00000>seven digits",
        "<color=#FF0000FF00>ten digits",
        "<color=FF0000>no hash",
        "<color=#GG0000>not hex",
        "<color=#FF0000 no closing bracket",
        "<COLOR=#FF0000>upper-case name",
        "</color> unmatched close",
        "a < b > c",
        "<b>bold</b>",
        "<",
        "<color=#",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The whole input must come back as a single run in the base colour, including a closing
        // tag whose opening tag was rejected.
        EXPECT_EQ(Flatten(ParseRichText(text, kBase)), (Lines{{{text, kBase}}}));
    }
    // A good tag after a bad one still works.
    EXPECT_EQ(Flatten(ParseRichText("<color=#F00>x<color=#0000ff>y", kBase)), (Lines{{{"<color=#F00>x", kBase}, {"y", kBlue}}}));
}

TEST(RichText, TagAlphaIsScaledByTheBaseAlpha)
{
    const auto lines = ParseRichText("a<color=#FF000080>b", {1, 1, 1, 0.5f});
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].runs[0].color.a, 0.5f);
    // Hex 80 is 128, so the alpha is 128 / 255 * 0.5, about 0.251.
    EXPECT_FLOAT_EQ(lines[0].runs[1].color.a, 128 / 255.0f * 0.5f);
}

TEST(RichText, StripKeepsTextAndLineBreaks)
{
    EXPECT_EQ(StripRichText("<color=#E0C050>Hexodus</color> —\n<color=#FF0000>Выжившие"), "Hexodus —\nВыжившие");
    // A closing tag with nothing open counts as text, so stripping keeps it.
    EXPECT_EQ(StripRichText("</color>"), "</color>");
}
