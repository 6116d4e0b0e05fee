/*
 * Tests how parsed rich text is laid out into positioned runs and which font face a text gets. The
 * layout takes its width measure as a function, so a fake one of ten pixels per byte turns the
 * expected offsets into plain sums. The font choice is tested on its own, from the characters
 * alone.
 */
#include "platform/TextFont.h"
#include "platform/TextLayout.h"

#include <gtest/gtest.h>

namespace {
// Ten pixels per byte, 20 pixels per line.
float TenPerByte(std::string_view s) { return 10.0f * s.size(); }
}

TEST(TextLayout, PlacesRunsSideBySideAndLinesUnderEachOther)
{
    const auto lines = ParseRichText("ab<color=#FF0000>cde</color>\nx");
    const TextBlock left = LayOutText(lines, 20, TextAlign::left, TenPerByte);
    // Tags take no room: the runs are ab, cde and x, with widths 20, 30 and 10.
    ASSERT_EQ(left.runs.size(), 3u);
    EXPECT_EQ(left.runs[0].offset, Vec2(0, 0));
    EXPECT_EQ(left.runs[1].offset, Vec2(20, 0));
    EXPECT_EQ(left.runs[1].color, Color::Rgb8(255, 0, 0));
    EXPECT_FLOAT_EQ(left.runs[1].width, 30);
    EXPECT_EQ(left.runs[2].offset, Vec2(0, 20));
    EXPECT_FLOAT_EQ(left.width, 50);
    EXPECT_FLOAT_EQ(left.height, 40);
    EXPECT_EQ(left.lineCount, 2);

    // The short line moves within the widest: half the spare 40 pixels, or all of it.
    EXPECT_FLOAT_EQ(LayOutText(lines, 20, TextAlign::center, TenPerByte).runs[2].offset.x, 20);
    EXPECT_FLOAT_EQ(LayOutText(lines, 20, TextAlign::right, TenPerByte).runs[2].offset.x, 40);
    // The widest line has no spare room and stays at 0.
    EXPECT_FLOAT_EQ(LayOutText(lines, 20, TextAlign::right, TenPerByte).runs[0].offset.x, 0);
}

TEST(TextLayout, EmptyLinesStillTakeTheirHeight)
{
    // Two line breaks make three empty lines: 3 * 16 = 48.
    const TextBlock b = LayOutText(ParseRichText("\n\n"), 16, TextAlign::left, TenPerByte);
    EXPECT_TRUE(b.runs.empty());
    EXPECT_FLOAT_EQ(b.height, 48);
    EXPECT_FLOAT_EQ(b.width, 0);
}

TEST(TextFont, ChoosesTheJapaneseFaceForAnyJapaneseCharacter)
{
    struct Case { const char* text; FontFace face; };
    // One Japanese character turns the whole text to that face, as the mixed last case shows.
    // Corner brackets and full-width letters count as well, while undecodable bytes leave it at
    // latin.
    const Case cases[] = {
        {"Hello", FontFace::latin},
        {"Выжившие", FontFace::latin},
        {"", FontFace::latin},
        {"\xff\xfe broken bytes", FontFace::latin},
        {"Příliš žluťoučký kůň", FontFace::latin},
        {"生存者", FontFace::japanese},
        {"ひらがな", FontFace::japanese},
        {"カタカナ", FontFace::japanese},
        {"「」", FontFace::japanese},
        {"ＡＢＣ full width", FontFace::japanese},
        {"<color=#E0C050>Hexodus</color> — Выжившие — 生存者", FontFace::japanese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChooseFontFace(c.text), c.face);
    }
    EXPECT_STREQ(FontPath(FontFace::japanese), kJapaneseFontPath);
}
