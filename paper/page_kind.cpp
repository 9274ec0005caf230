#include "paper/page_kind.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "paper/paper_under.h"

namespace tolvane {
namespace {

// A page with more than this share of coloured blocks keeps its colours.
constexpr double kColourShareWorthKeeping = 0.01;

}  // namespace

PaperKind ClassifyPaper(const GrayPage& page, double dpi) {
    // Colour that stands out from the paper carries meaning (a map's
    // legend, a slide, a photo): it is looked at first, and kept.
    if (page.ColourShare() > kColourShareWorthKeeping) return PaperKind::Colour;
    return LooksLikeTextOnPaper(page, dpi) ? PaperKind::Text : PaperKind::Gray;
}

bool LooksLikeTextOnPaper(const GrayPage& page, double dpi) {
    // Each pixel against the paper under it (see PaperUnder, over about a
    // fifth of an inch): text on paper has its pixels near the paper or well
    // below it, few in between; a photo has them all the way down.
    const int w = page.Width(), h = page.Height();
    if (w == 0 || h == 0) return false;
    const int reach = std::max(2, static_cast<int>(std::lround(SaneDpi(dpi) / 5 / kBlock)));
    const PaperMap paper = PaperUnder(page, reach);
    std::uint64_t near = 0, between = 0, all = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = page.Row(y);
        for (int x = 0; x < w; ++x) {
            const float background = paper.At(x, y);
            if (background < 32) continue;  // no paper here (a dark border)
            const float level = row[x] / background;
            near += level >= 0.8f ? 1 : 0;
            between += level > 0.45f && level < 0.8f ? 1 : 0;
            ++all;
        }
    }
    const double share = all ? 1.0 / static_cast<double>(all) : 0;
    return static_cast<double>(near) * share >= 0.6 && static_cast<double>(between) * share <= 0.07;
}

}  // namespace tolvane
