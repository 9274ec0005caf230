/*
 * Builds the parts of a PDF/A file that describe it: the checked colour profile, the creation
 * time, the information strings, the XMP packet and the file identifier. The functions keep no
 * state, so the caller carries results from one to the next. Strings go through ArchivalInfo
 * before XmpMetadata, which escapes markup but does not remove control characters. The finished
 * packet is then hashed by FileIdentifier, so a change of time, text or producer also changes the
 * identifier. Bad input from outside, a profile or SOURCE_DATE_EPOCH, ends in a MessageError.
 */
#include "engine/archival.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/colour_profiles.h"
#include "engine/text_layer.h"
#include "messages/message_error.h"
#include "messages/message_ids.h"
#include "platform/files.h"

namespace tolvane {
namespace {

// Does not check `c`: surrogates would be encoded as they are, so the caller replaces them first.
// For example, U+00E9 takes the two-byte branch and gives C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Text as XML holds it between tags.
std::string Xml(const std::string& text) {
    std::string out;
    // Going byte by byte is enough for UTF-8, because the bytes of a multi-byte character are all
    // 0x80 or above and can't match the three cases.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string FormatTime(std::time_t when, const char* format) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    // Room for both formats used here, of 17 and 20 characters; strftime leaves the buffer
    // unspecified if a longer format doesn't fit.
    char text[64];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

// FNV-1a over `data`, from `hash`.
std::uint64_t Fnv(std::uint64_t hash, const std::string& data) {
    // The unsigned type matters: a signed char of 0x80 or above would be sign-extended and flip
    // the upper bits of the hash too. The product wraps modulo 2^64.
    for (unsigned char c : data) hash = (hash ^ c) * 0x100000001B3ULL;
    return hash;
}

}  // namespace

std::vector<std::uint8_t> ReadArchivalProfile(const char* path, const char* package, int colours) {
    // A profile is a few kilobytes; anything past 16 MB is none.
    std::vector<std::uint8_t> icc;
    const FileHandle file = OpenForReading(path);
    // A file that can't be opened gets size -1 and so ends up, like an empty, oversized or
    // incompletely read one, as an empty `icc`.
    const std::int64_t size = file ? FileSize(file.get()) : -1;
    if (size > 0 && size <= (16 << 20)) {
        icc.resize(static_cast<std::size_t>(size));
        if (!ReadAt(file.get(), icc.data(), icc.size(), 0)) icc.clear();
    }
    // The empty test comes first, so ProfileColours sees only data that was read in full.
    if (icc.empty() || ProfileColours(icc) != colours)
        throw MessageError(Say(
            icc.empty() ? MessageId::ArchivalProfileUnreadable : MessageId::ArchivalProfileNotOne,
            Name(path), Name(package)));
    return icc;
}

std::time_t ArchivalTime() {
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    // An empty variable counts as unset, and the clock is used.
    if (!fixed || !*fixed) return std::time(nullptr);
    // Decimal digits alone, up to the end of the year 9999; anything else
    // is a mistake to be said, not a moment to be guessed.
    constexpr long long kLast = 253402300799LL;
    long long value = 0;
    const std::size_t length = std::strlen(fixed);
    // Twelve digits are as many as kLast has, and they keep `value` far from overflow. Longer
    // input is refused even if it only has leading zeros.
    bool valid = length <= 12;
    for (std::size_t i = 0; valid && i < length; ++i) {
        valid = fixed[i] >= '0' && fixed[i] <= '9';
        value = value * 10 + (fixed[i] - '0');
    }
    if (!valid || value > kLast)
        throw MessageError(Say(MessageId::SourceDateEpochInvalid, Name(fixed),
                               Number(static_cast<double>(kLast))));
    return static_cast<std::time_t>(value);
}

std::string PdfDate(std::time_t when) {
    return FormatTime(when, "D:%Y%m%d%H%M%SZ");
}

std::string XmpDate(std::time_t when) {
    return FormatTime(when, "%Y-%m-%dT%H:%M:%SZ");
}

DocumentInfo ArchivalInfo(const DocumentInfo& info, std::vector<Message>* cut) {
    // A string of a PDF/A file holds at most this many bytes: a plain one a
    // byte a character, a UTF-16 one its byte order mark and two bytes a
    // unit (four beyond U+FFFF).
    constexpr std::size_t kMostBytes = 65535;
    // Returns `text` with unusable characters turned into spaces and cut to the limit, `field`
    // naming it in the message. A null `cut` means that text is shortened without a message.
    auto clean = [cut](MessageId field, const std::string& text) {
        std::u32string chars = Utf8ToUtf32(text);
        // Settled over the whole text before any counting, since a single character above 0x7E
        // makes every character cost at least two bytes.
        bool plain = true;
        for (char32_t& c : chars) {
            if (c < 0x20 || c == 0x7F || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
                c = U' ';
            if (c > 0x7E) plain = false;
        }
        std::string out;
        std::size_t bytes = plain ? 0 : 2, kept = 0;
        for (const char32_t c : chars) {
            bytes += plain ? 1 : c >= 0x10000 ? 4 : 2;
            // Stops before a character that would not fit, so none is split. Plain text keeps up
            // to 65535 characters; otherwise 2 + 2 * 32766 = 65534 bytes leaves room for 32766
            // characters up to U+FFFF.
            if (bytes > kMostBytes) break;
            AppendUtf8(out, c);
            ++kept;
        }
        if (kept < chars.size() && cut)
            cut->push_back(Say(MessageId::ArchivalTextCut, Said(Say(field)),
                               Number(static_cast<double>(kept))));
        return out;
    };
    // Braces evaluate from left to right, so messages in `cut` follow this order of fields.
    return {clean(MessageId::Title, info.title), clean(MessageId::Author, info.author),
            clean(MessageId::Subject, info.subject), clean(MessageId::Keywords, info.keywords)};
}

std::string XmpMetadata(int part, const DocumentInfo& info, const std::string& producer,
                        std::time_t when) {
    // One string serves both CreateDate and ModifyDate, so they can't differ.
    const std::string date = XmpDate(when);
    auto alt = [](const char* name, const std::string& text) {
        return "   <" + std::string(name) + "><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
               Xml(text) + "</rdf:li></rdf:Alt></" + name + ">\n";
    };
    std::string x =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
        "   <pdfaid:part>" +
        std::to_string(part) +
        "</pdfaid:part>\n"
        "   <pdfaid:conformance>B</pdfaid:conformance>\n"
        "  </rdf:Description>\n"
        "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
        "   <dc:format>application/pdf</dc:format>\n";
    // An empty field gets no element at all, rather than an empty one.
    if (!info.title.empty()) x += alt("dc:title", info.title);
    if (!info.author.empty())
        x += "   <dc:creator><rdf:Seq><rdf:li>" + Xml(info.author) +
             "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!info.subject.empty()) x += alt("dc:description", info.subject);
    x += "  </rdf:Description>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
         "   <pdf:Producer>" +
         Xml(producer) + "</pdf:Producer>\n";
    if (!info.keywords.empty()) x += "   <pdf:Keywords>" + Xml(info.keywords) + "</pdf:Keywords>\n";
    x += "  </rdf:Description>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
         "   <xmp:CreateDate>" +
         date + "</xmp:CreateDate>\n   <xmp:ModifyDate>" + date +
         "</xmp:ModifyDate>\n"
         "  </rdf:Description>\n"
         " </rdf:RDF>\n"
         "</x:xmpmeta>\n"
         "<?xpacket end=\"r\"?>";
    return x;
}

std::string FileIdentifier(const std::string& xmp, const std::vector<std::string>& files) {
    // Two 64-bit hashes with different starting values make up the 128 bits of the identifier.
    std::uint64_t a = Fnv(0xCBF29CE484222325ULL, xmp), b = Fnv(0x84222325CBF29CE4ULL, xmp);
    for (const std::string& file : files) {
        // The newline marks where an entry ends, so "ab", "c" and "a", "bc" hash differently. The
        // order of `files` counts as well.
        a = Fnv(a, file + '\n');
        b = Fnv(b, '\n' + file);
    }
    char hex[40];
    // Zero padding fixes the length at 32 hex digits, which fit in `hex` with their terminator.
    std::snprintf(hex, sizeof hex, "%016llX%016llX", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return hex;
}

}  // namespace tolvane
