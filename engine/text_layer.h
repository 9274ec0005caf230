// The invisible text over a page's picture: recognised words drawn in text
// rendering mode 3 (neither filled nor stroked) with a glyphless font of our
// own, so a reader finds, selects and copies them where they stand.
//
// The font is a composite (Type0, Identity-H) font over a TrueType font
// whose glyphs are all empty. Each distinct character of the document gets a
// two-byte code, 1, 2, 3, ... in the order met; the font has a glyph per
// code and a /ToUnicode map gives each code its character.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolvane {

// A recognised word on the page as it is shown (upright, before any
// /Rotate), in points: the bottom-left corner, width and height.
struct PageWord {
    std::u32string text;
    // Where its baseline starts, how long the word is along it and how
    // high across it, and the baseline's angle, counter-clockwise in
    // degrees: a word on a page left sideways runs up or down it (90,
    // 270), one on a crooked page stands as crooked.
    double x = 0, y = 0, width = 0, height = 0;
    double angle = 0;
};

// The codes of the document's characters.
class TextCodes {
  public:
    // The word's codes as a PDF hex string ("<00010002>").
    std::string Encode(const std::u32string& text);
    // chars()[k - 1] is the character of code k.
    const std::vector<char32_t>& chars() const { return chars_; }

  private:
    std::unordered_map<char32_t, std::uint16_t> codes_;
    std::vector<char32_t> chars_;
};

// At most this many distinct characters get codes; further ones are left
// out of the text (two-byte codes, 0 unused).
inline constexpr std::size_t kMaxTextCodes = 65535;

// The content-stream operators that draw `words` invisibly with font /F0.
// `toMedia` maps the shown page's coordinates to the page's own (the
// inverse of its /Rotate); null for an unturned page.
std::string TextLayerOperators(const std::vector<PageWord>& words, TextCodes& codes,
                               const double* toMedia);

// The glyphless TrueType font with `glyphs` empty glyphs (at least 2), each
// 500 units wide on a 1000-unit em, ascent 1000, descent 0.
std::string GlyphlessFont(std::size_t glyphs);

// The /ToUnicode CMap for codes 1..chars.size().
std::string ToUnicodeCMap(const std::vector<char32_t>& chars);

// Decodes UTF-8; a broken sequence becomes U+FFFD.
std::u32string Utf8ToUtf32(const std::string& text);

// Appends `c` as UTF-16BE in hexadecimal digits: four, or eight for a
// surrogate pair outside the Basic Multilingual Plane.
void AppendUtf16Hex(std::string& out, char32_t c);

}  // namespace tolvane
