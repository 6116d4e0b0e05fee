#pragma once
// Which font face draws a string. The TTF library has no glyph fallback, so the face is
// chosen per string: any Japanese character picks the Japanese face (it also covers Latin
// and Cyrillic), everything else the Latin face.

#include <string_view>

enum class FontFace { latin, japanese };

constexpr const char* kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kJapaneseFontPath = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";

// True for kana, CJK ideographs, CJK punctuation and full- or half-width forms.
bool IsJapaneseCodePoint(char32_t c);
// The face for `utf8` (invalid bytes are skipped).
FontFace ChooseFontFace(std::string_view utf8);
// The font file of `face`.
const char* FontPath(FontFace face);
