// Pages turned by hand, as qpdf's --rotate writes it: "[+|-]ANGLE[:PAGES]",
// the angle 0, 90, 180 or 270 (with + or -, turned that much further
// clockwise or back; without, standing at that angle), the pages as "2",
// "4-6", "1,3", "z" (the last), "r2" (the last but one); all without them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

struct PageTurn {
    std::int32_t angle = 0;  // 0, 90, 180 or 270, clockwise
    bool relative = false;   // added to the page's turn; else the page's whole turn
    std::string pages;       // empty: every page
};

// Reads `text`; false with why not in `why` for anything else.
bool ParsePageTurn(const std::string& text, PageTurn& turn, std::string& why);

// The pages (from 0) `pages` names in a document of `count` pages, in the
// order named; false with why not in `why` when one is not there.
bool PagesNamed(const std::string& pages, std::int32_t count, std::vector<std::int32_t>& named,
                std::string& why);

// The turn by hand a page gets from `turn`, when the page already stands
// at `rotate` (its /Rotate) and was turned by `hand` so far.
std::int32_t TurnByHand(const PageTurn& turn, std::int32_t rotate, std::int32_t hand);

// The EXIF orientation (1 to 8) of a picture that stands as `orientation`
// says and is then turned `clockwise` degrees (0, 90, 180 or 270) further.
std::int32_t TurnedOrientation(std::int32_t orientation, std::int32_t clockwise);

}  // namespace tolvane
