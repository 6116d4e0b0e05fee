#include "platform/TextFont.h"

namespace {
// Decodes the code point at s[i] and moves i past it; an invalid byte gives U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t c = b0 & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = c << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}
}

bool IsJapaneseCodePoint(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF)      // CJK punctuation, hiragana, katakana
        || (c >= 0x31F0 && c <= 0x31FF)      // katakana phonetic extensions
        || (c >= 0x3400 && c <= 0x4DBF)      // CJK extension A
        || (c >= 0x4E00 && c <= 0x9FFF)      // CJK unified ideographs
        || (c >= 0xF900 && c <= 0xFAFF)      // CJK compatibility ideographs
        || (c >= 0xFF00 && c <= 0xFFEF);     // full- and half-width forms
}

FontFace ChooseFontFace(std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size())
        if (IsJapaneseCodePoint(NextCodePoint(utf8, i))) return FontFace::japanese;
    return FontFace::latin;
}

const char* FontPath(FontFace face)
{
    return face == FontFace::japanese ? kJapaneseFontPath : kLatinFontPath;
}
