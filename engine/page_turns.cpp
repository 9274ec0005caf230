#include "engine/page_turns.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace tolvane {
namespace {

// Pages are checked for their form against a document as long as any.
constexpr std::int32_t kAnyCount = 1'000'000'000;

// A whole number of digits only, at most `most`; -1 for anything else.
std::int32_t Digits(const std::string& text, std::int32_t most) {
    if (text.empty() || text.size() > 9) return -1;
    std::int32_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        value = value * 10 + (c - '0');
    }
    return value <= most ? value : -1;
}

// One end of a range: "N", "z" or "rN", as a page from 1; 0 for no page.
std::int32_t PageNumber(const std::string& text, std::int32_t count) {
    if (text == "z") return count;
    if (text.size() > 1 && text[0] == 'r') {
        const std::int32_t back = Digits(text.substr(1), kAnyCount);
        return back >= 1 && back <= count ? count + 1 - back : 0;
    }
    const std::int32_t page = Digits(text, kAnyCount);
    return page >= 1 && page <= count ? page : 0;
}

// Calls `range` with the first and last page (from 1) of each part of
// `pages`; false with why not when a part names no page of `count`.
bool EachRange(const std::string& pages, std::int32_t count,
               const std::function<void(std::int32_t, std::int32_t)>& range, std::string& why) {
    std::size_t at = 0;
    while (at <= pages.size()) {
        const std::size_t comma = std::min(pages.find(',', at), pages.size());
        const std::string part = pages.substr(at, comma - at);
        const std::size_t dash = part.find('-');
        const std::string first = part.substr(0, dash);
        const std::string last = dash == std::string::npos ? first : part.substr(dash + 1);
        const std::int32_t a = PageNumber(first, count), b = PageNumber(last, count);
        if (a == 0 || b == 0) {
            why = "'" + part + "' names no page";
            if (count < kAnyCount)
                why += " of the " + std::to_string(count) + (count == 1 ? " page" : " pages");
            return false;
        }
        range(a, b);
        at = comma + 1;
    }
    return true;
}

}  // namespace

bool ParsePageTurn(const std::string& text, PageTurn& turn, std::string& why) {
    turn = {};
    const std::size_t colon = text.find(':');
    std::string angle = text.substr(0, colon);
    if (colon != std::string::npos) {
        turn.pages = text.substr(colon + 1);
        if (turn.pages.empty()) {
            why = "no pages after ':'";
            return false;
        }
        // The pages' form is checked here; whether they are there, once
        // the pages are known.
        if (!EachRange(
                turn.pages, kAnyCount, [](std::int32_t, std::int32_t) {}, why))
            return false;
    }
    const bool plus = !angle.empty() && angle[0] == '+', minus = !angle.empty() && angle[0] == '-';
    if (plus || minus) angle.erase(0, 1);
    const std::int32_t degrees = Digits(angle, 270);
    if (degrees < 0 || degrees % 90 != 0) {
        why = "the angle must be 0, 90, 180 or 270, with + or - before it to turn further";
        return false;
    }
    turn.relative = plus || minus;
    turn.angle = minus ? (360 - degrees) % 360 : degrees;
    return true;
}

bool PagesNamed(const std::string& pages, std::int32_t count, std::vector<std::int32_t>& named,
                std::string& why) {
    named.clear();
    if (pages.empty()) {
        for (std::int32_t p = 0; p < count; ++p) named.push_back(p);
        return true;
    }
    return EachRange(
        pages, count,
        [&](std::int32_t a, std::int32_t b) {
            for (std::int32_t p = a; a <= b ? p <= b : p >= b; p += a <= b ? 1 : -1)
                named.push_back(p - 1);
        },
        why);
}

std::int32_t TurnByHand(const PageTurn& turn, std::int32_t rotate, std::int32_t hand) {
    if (turn.relative) return (hand + turn.angle) % 360;
    return ((turn.angle - rotate) % 360 + 360) % 360;
}

std::int32_t TurnedOrientation(std::int32_t orientation, std::int32_t clockwise) {
    // Each orientation as a mirror (or none) followed by a clockwise turn.
    static constexpr std::int32_t kPlain[] = {1, 6, 3, 8}, kMirrored[] = {2, 7, 4, 5};
    bool mirrored = false;
    int quarter = 0;
    for (int q = 0; q < 4; ++q) {
        if (kPlain[q] == orientation) quarter = q;
        if (kMirrored[q] == orientation) mirrored = true, quarter = q;
    }
    quarter = (quarter + ((clockwise / 90) % 4 + 4) % 4) % 4;
    return mirrored ? kMirrored[quarter] : kPlain[quarter];
}

}  // namespace tolvane
