#include "engine/text_layer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/pdf_writer.h"

namespace tolvane {
namespace {

const char kHex[] = "0123456789ABCDEF";

void Hex16(std::string& out, std::uint32_t unit) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at `i`, moving past it; U+FFFD for a broken one.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0, min = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

// Big-endian building blocks of the font's tables.
struct Bytes {
    std::string data;
    void U16(std::uint32_t v) {
        data += static_cast<char>((v >> 8) & 0xFF);
        data += static_cast<char>(v & 0xFF);
    }
    void U32(std::uint32_t v) {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    void Zeros(std::size_t n) { data.append(n, '\0'); }
};

std::uint32_t CheckSum(const std::string& table) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) |
                   (i + k < table.size() ? static_cast<unsigned char>(table[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

}  // namespace

std::u32string Utf8ToUtf32(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) out += NextCodePoint(text, i);
    return out;
}

void AppendUtf16Hex(std::string& out, char32_t c) {
    if (c >= 0x10000) {
        Hex16(out, 0xD800 + ((c - 0x10000) >> 10));
        Hex16(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        Hex16(out, c);
    }
}

std::string TextCodes::Encode(const std::u32string& text) {
    std::string out = "<";
    for (char32_t c : text) {
        auto it = codes_.find(c);
        if (it == codes_.end()) {
            if (chars_.size() >= kMaxTextCodes) continue;
            chars_.push_back(c);
            it = codes_.emplace(c, static_cast<std::uint16_t>(chars_.size())).first;
        }
        Hex16(out, it->second);
    }
    return out + ">";
}

namespace {

// Scripts written without spaces between words (Thai, Lao, Tibetan,
// Myanmar, Khmer, Chinese and Japanese): their words get none.
bool WrittenWithoutSpaces(char32_t c) {
    return (c >= 0x0E00 && c <= 0x109F) || (c >= 0x1780 && c <= 0x17FF) ||
           (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// The text matrix's first four numbers for a baseline at `angle` degrees
// counter-clockwise: quarter turns exactly, others by their cosine and sine.
std::string BaselineTurn(double angle) {
    static const char* const kTurns[] = {"1 0 0 1 ", "0 1 -1 0 ", "-1 0 0 -1 ", "0 -1 1 0 "};
    const double quarters = angle / 90;
    if (quarters == std::floor(quarters)) return kTurns[(static_cast<int>(quarters) % 4 + 4) % 4];
    const double a = angle * 3.14159265358979323846 / 180;
    const double c = std::cos(a), s = std::sin(a);
    return PdfNumber(c) + " " + PdfNumber(s) + " " + PdfNumber(-s) + " " + PdfNumber(c) + " ";
}

}  // namespace

std::string TextLayerOperators(const std::vector<PageWord>& words, TextCodes& codes,
                               const double* toMedia) {
    std::string ops = "q\n";
    if (toMedia) {
        for (int k = 0; k < 6; ++k) ops += PdfNumber(toMedia[k]) + " ";
        ops += "cm\n";
    }
    ops += "BT\n3 Tr\n";
    // Every glyph is half an em wide: a word of n characters at size h is
    // n * h / 2 wide before the horizontal scaling stretches it to its box.
    // A space follows each word, as readers of text expect between words
    // (copy and paste, search, text extraction need not guess them from the
    // gaps); it lies past the word's box, which the word's own glyphs fill.
    for (std::size_t k = 0; k < words.size(); ++k) {
        const PageWord& word = words[k];
        if (word.text.empty() || word.width <= 0 || word.height <= 0) continue;
        const double natural = static_cast<double>(word.text.size()) * word.height / 2;
        ops += "/F0 " + PdfNumber(word.height) + " Tf\n";
        ops += PdfNumber(100 * word.width / natural) + " Tz\n";
        ops += BaselineTurn(word.angle) + PdfNumber(word.x) + " " + PdfNumber(word.y) + " Tm\n";
        const bool spaced = !WrittenWithoutSpaces(word.text.back()) &&
                            !(k + 1 < words.size() && !words[k + 1].text.empty() &&
                              WrittenWithoutSpaces(words[k + 1].text.front()));
        ops += codes.Encode(spaced ? word.text + U' ' : word.text) + " Tj\n";
    }
    return ops + "ET\nQ\n";
}

namespace {

constexpr std::uint32_t kAdvance = 500, kEm = 1000;

// One Windows Unicode subtable that maps nothing.
Bytes CmapTable() {
    Bytes cmap;
    cmap.U16(0), cmap.U16(1);
    cmap.U16(3), cmap.U16(1), cmap.U32(12);
    cmap.U16(4), cmap.U16(24), cmap.U16(0);              // format, length, language
    cmap.U16(2), cmap.U16(2), cmap.U16(0), cmap.U16(0);  // one segment
    cmap.U16(0xFFFF), cmap.U16(0), cmap.U16(0xFFFF), cmap.U16(1), cmap.U16(0);
    return cmap;
}

Bytes HeadTable() {
    Bytes head;
    head.U32(0x00010000), head.U32(0x00010000);
    head.U32(0);  // checkSumAdjustment, set when the font is whole
    head.U32(0x5F0F3CF5);
    head.U16(0x000B), head.U16(kEm);
    head.Zeros(16);                                               // created, modified
    head.U16(0), head.U16(0), head.U16(kAdvance), head.U16(kEm);  // bounding box
    head.U16(0), head.U16(3), head.U16(2);  // macStyle, lowestRecPPEM, direction hint
    head.U16(0), head.U16(0);               // short offsets, glyph data format
    return head;
}

Bytes HheaTable() {
    Bytes hhea;
    hhea.U32(0x00010000);
    hhea.U16(kEm), hhea.U16(0), hhea.U16(0);  // ascender, descender, line gap
    hhea.U16(kAdvance), hhea.U16(0), hhea.U16(0), hhea.U16(0);
    hhea.U16(1), hhea.U16(0), hhea.U16(0);  // caret
    hhea.Zeros(8);
    hhea.U16(0), hhea.U16(1);  // metric data format, one long metric
    return hhea;
}

Bytes MaxpTable(std::uint32_t glyphs) {
    Bytes maxp;
    maxp.U32(0x00010000), maxp.U16(glyphs);
    maxp.U16(0), maxp.U16(0), maxp.U16(0), maxp.U16(0), maxp.U16(2);
    maxp.Zeros(16);
    return maxp;
}

Bytes NameTable() {
    Bytes name;
    const std::string family = "Tolvane Glyphless", postscript = "TolvaneGlyphless";
    name.U16(0), name.U16(2), name.U16(6 + 2 * 12);
    name.U16(3), name.U16(1), name.U16(0x409), name.U16(1);
    name.U16(static_cast<std::uint32_t>(2 * family.size())), name.U16(0);
    name.U16(3), name.U16(1), name.U16(0x409), name.U16(6);
    name.U16(static_cast<std::uint32_t>(2 * postscript.size()));
    name.U16(static_cast<std::uint32_t>(2 * family.size()));
    for (char c : family + postscript) name.U16(static_cast<unsigned char>(c));
    return name;
}

Bytes PostTable() {
    Bytes post;
    post.U32(0x00030000), post.U32(0);
    post.U16(static_cast<std::uint16_t>(-100)), post.U16(50);
    post.U32(1);  // fixed pitch
    post.Zeros(16);
    return post;
}

// The font file: its directory, then the tables (given in tag order), each
// on a four-byte boundary, and the whole font's checksum adjustment in head.
std::string FontFile(const std::array<std::pair<const char*, const std::string*>, 9>& tables) {
    Bytes font;
    const auto count = static_cast<std::uint32_t>(tables.size());
    font.U32(0x00010000), font.U16(count);
    font.U16(128), font.U16(3), font.U16(16 * count - 128);  // 8 <= 9 < 16
    std::uint32_t offset = 12 + 16 * count;
    std::size_t headOffset = 0;
    for (const auto& [tag, table] : tables) {
        font.data += tag;
        font.U32(CheckSum(*table));
        font.U32(offset);
        font.U32(static_cast<std::uint32_t>(table->size()));
        if (std::string(tag) == "head") headOffset = offset;
        offset += static_cast<std::uint32_t>((table->size() + 3) / 4 * 4);
    }
    for (const auto& entry : tables) {
        font.data += *entry.second;
        font.Zeros((4 - entry.second->size() % 4) % 4);
    }
    const std::uint32_t adjustment = 0xB1B0AFBAu - CheckSum(font.data);
    for (int k = 0; k < 4; ++k)
        font.data[headOffset + 8 + static_cast<std::size_t>(k)] =
            static_cast<char>((adjustment >> (24 - 8 * k)) & 0xFF);
    return font.data;
}

}  // namespace

std::string GlyphlessFont(std::size_t glyphs) {
    glyphs = std::clamp<std::size_t>(glyphs, 2, 65535);
    Bytes glyf;  // every glyph is empty: no outline at all
    glyf.Zeros(4);
    Bytes hmtx;  // one advance for all, then a zero side bearing per glyph
    hmtx.U16(kAdvance), hmtx.U16(0);
    hmtx.Zeros(2 * (glyphs - 1));
    Bytes loca;  // short offsets, all zero: every glyph has no data
    loca.Zeros(2 * (glyphs + 1));
    const Bytes cmap = CmapTable(), head = HeadTable(), hhea = HheaTable(),
                maxp = MaxpTable(static_cast<std::uint32_t>(glyphs)), name = NameTable(),
                post = PostTable();
    return FontFile({{
        {"cmap", &cmap.data},
        {"glyf", &glyf.data},
        {"head", &head.data},
        {"hhea", &hhea.data},
        {"hmtx", &hmtx.data},
        {"loca", &loca.data},
        {"maxp", &maxp.data},
        {"name", &name.data},
        {"post", &post.data},
    }});
}

std::string ToUnicodeCMap(const std::vector<char32_t>& chars) {
    std::string out =
        "/CIDInit /ProcSet findresource begin\n"
        "12 dict begin\n"
        "begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n"
        "/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // At most 100 entries a block.
    for (std::size_t first = 0; first < chars.size(); first += 100) {
        const std::size_t last = std::min(chars.size(), first + 100);
        out += std::to_string(last - first) + " beginbfchar\n";
        for (std::size_t k = first; k < last; ++k) {
            out += "<";
            Hex16(out, static_cast<std::uint32_t>(k + 1));
            out += "> <";
            AppendUtf16Hex(out, chars[k]);
            out += ">\n";
        }
        out += "endbfchar\n";
    }
    return out +
           "endcmap\n"
           "CMapName currentdict /CIDInit /ProcSet findresource /defineresource pop\n"
           "end\n"
           "end\n";
}

}  // namespace tolvane
