/*
 * Parses text in one pass with a single index: blanks, sign, base prefix, then digits gathered
 * into an unsigned magnitude, with the sign applied last. StrToInt turns a false from TryStrToInt
 * into an exception.
 */
#include "platform/str_to_int.h"

#include <cstdint>

namespace tolvane {

bool TryStrToInt(const std::string& text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Rejects empty text, a lone sign and a bare prefix such as "$" or "0x".
    if (i >= text.size()) return false;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so magnitude fits 32 bits before the next step and the 64-bit
        // product cannot overflow.
        if (magnitude > 0xFFFFFFFFull) return false;
    }
    if (base == 16) {
        // Hexadecimal numbers may use all 32 bits: $FFFFFFFF is -1.
        const auto bits = static_cast<std::uint32_t>(magnitude);
        const auto v = static_cast<std::int64_t>(static_cast<std::int32_t>(bits));
        value = static_cast<std::int32_t>(negative ? -v : v);
        // -$FFFFFFFF gives 1, but -$80000000 would be 2147483648, which does not fit; value is
        // already written by then.
        return !(negative && v == INT32_MIN);
    }
    const std::int64_t v =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    // The sign is applied in 64 bits first, so -2147483648 passes and 2147483648 fails.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t StrToInt(const std::string& text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw ConvertError("'" + text + "' is not a valid integer value");
    return value;
}

}  // namespace tolvane
