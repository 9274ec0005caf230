#include "paper/skew.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "paper/threshold.h"

namespace tolvane {

namespace {

// The ink of a page at about 100 dpi, as the points of its black pixels.
struct Ink {
    std::vector<std::int32_t> x, y;
    int width = 0, height = 0;
};

Ink InkOf(const GrayPage& page, double dpi) {
    if (!(dpi >= 50 && dpi <= 4800)) dpi = 300;
    const int factor = std::max(1, static_cast<int>(std::lround(dpi / 100)));
    GrayPage small((page.Width() + factor - 1) / factor, (page.Height() + factor - 1) / factor);
    for (int y = 0; y < small.Height(); ++y) {
        std::uint8_t* out = small.Row(y);
        for (int x = 0; x < small.Width(); ++x) {
            int sum = 0, n = 0;
            for (int v = y * factor; v < std::min(page.Height(), (y + 1) * factor); ++v)
                for (int u = x * factor; u < std::min(page.Width(), (x + 1) * factor); ++u, ++n)
                    sum += page.Row(v)[u];
            out[x] = static_cast<std::uint8_t>(sum / n);
        }
    }
    Ink ink;
    ink.width = small.Width();
    ink.height = small.Height();
    int y = 0;
    BilevelRows(small, dpi / factor, [&](const std::uint8_t* bits) {
        for (int x = 0; x < small.Width(); ++x)
            if (bits[x >> 3] & (0x80u >> (x & 7))) {
                ink.x.push_back(x);
                ink.y.push_back(y);
            }
        ++y;
    });
    return ink;
}

// How sharply the ink falls into lines when rows run at slope `t`: the
// squared differences between neighbouring rows' counts.
double LineScore(const Ink& ink, double t, std::vector<std::int32_t>& rows) {
    const int reach = static_cast<int>(std::ceil(std::abs(t) * ink.width)) + 1;
    rows.assign(static_cast<std::size_t>(ink.height + 2 * reach + 1), 0);
    for (std::size_t k = 0; k < ink.x.size(); ++k) {
        const double row = ink.y[k] + ink.x[k] * t;
        ++rows[static_cast<std::size_t>(std::lround(row) + reach)];
    }
    double score = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const double step = rows[r] - rows[r - 1];
        score += step * step;
    }
    return score;
}

}  // namespace

double SkewOfText(const GrayPage& page, double dpi) {
    constexpr double kDegree = 3.14159265358979323846 / 180;
    const Ink ink = InkOf(page, dpi);
    // Too little ink for lines of text.
    if (ink.x.size() < 400) return 0;
    std::vector<std::int32_t> rows;
    double best = 0, bestScore = -1;
    for (double a = -10; a <= 10.001; a += 0.25) {
        const double score = LineScore(ink, std::tan(a * kDegree), rows);
        if (score > bestScore) best = a, bestScore = score;
    }
    const double coarse = best;
    for (double a = coarse - 0.25; a <= coarse + 0.25001; a += 0.02) {
        const double score = LineScore(ink, std::tan(a * kDegree), rows);
        if (score > bestScore) best = a, bestScore = score;
    }
    // Lines show as a clear peak over the page taken straight; without one
    // there is nothing to straighten.
    const double straight = LineScore(ink, 0, rows);
    if (std::abs(best) < 0.1 || bestScore < straight * 1.1) return 0;
    // A row that rises to the right in the stored rows (y down) stands
    // turned counter-clockwise as shown.
    return best;
}

Straightening::Straightening(int width, int height, double skew)
    : cx_(width / 2.0), cy_(height / 2.0) {
    // A turn back, counter-clockwise as the page is shown (y runs down).
    const double a = skew * 3.14159265358979323846 / 180;
    cos_ = std::cos(a);
    sin_ = std::sin(a);
}

GrayPage Straightened(const GrayPage& page, double skew) {
    const int w = page.Width(), h = page.Height();
    GrayPage out(w, h);
    const Straightening turn(w, h, skew);
    // Each pixel's centre, found on the page as it stood and read between
    // its four neighbours there; paper (white) beyond its edges.
    auto at = [&](int u, int v) -> double {
        return u < 0 || v < 0 || u >= w || v >= h ? 255.0 : page.Row(v)[u];
    };
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = out.Row(y);
        for (int x = 0; x < w; ++x) {
            const PagePoint from = turn.Before({x + 0.5, y + 0.5});
            const double fx = std::floor(from.x - 0.5), fy = std::floor(from.y - 0.5);
            const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
            const double tx = from.x - 0.5 - fx, ty = from.y - 0.5 - fy;
            const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
            const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
            row[x] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
        }
    }
    return out;
}

}  // namespace tolvane
