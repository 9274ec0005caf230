#include "paper/threshold.h"

#include <algorithm>
#include <cmath>

#include "paper/paper_under.h"

namespace tolvane {
namespace {

// Sauvola's threshold: the window's mean lowered where its contrast is low.
constexpr double kSauvolaK = 0.34;
constexpr double kSauvolaRange = 128.0;
// Darker than this share of the paper around it is ink in any window.
constexpr float kInkShare = 0.45f;

// The window's half side in pixels at `dpi`: about a twelfth of an inch,
// so that a window always holds paper around strokes of ordinary text.
int HalfWindow(double dpi) {
    if (!(dpi >= 50 && dpi <= 4800)) dpi = 300;
    return std::max(7, static_cast<int>(std::lround(dpi / 12)));
}

}  // namespace

void BilevelRows(const GrayPage& page, double dpi,
                 const std::function<void(const std::uint8_t* bits)>& row) {
    const int w = page.Width(), h = page.Height();
    const int r = HalfWindow(dpi);
    // Sauvola's window sees only ink inside a stroke wider than itself (a
    // bold heading, a filled box), and would leave it hollow: a pixel far
    // below the paper within an inch around it is ink whatever its window.
    const PaperMap paper =
        PaperUnder(page, std::max(2, static_cast<int>(std::lround(SaneDpi(dpi) / kBlock))));
    // Column sums over the window's rows, moved down a row at a time; the
    // window's sums then slide along the row.
    std::vector<std::uint32_t> sum(static_cast<std::size_t>(w));
    std::vector<std::uint64_t> squares(static_cast<std::size_t>(w));
    std::vector<std::uint8_t> bits((static_cast<std::size_t>(w) + 7) / 8);
    auto add = [&](int y, int sign) {
        const std::uint8_t* p = page.Row(y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = p[x];
            if (sign > 0) {
                sum[static_cast<std::size_t>(x)] += v;
                squares[static_cast<std::size_t>(x)] += v * v;
            } else {
                sum[static_cast<std::size_t>(x)] -= v;
                squares[static_cast<std::size_t>(x)] -= v * v;
            }
        }
    };
    for (int y = 0; y < std::min(h, r + 1); ++y) add(y, +1);
    for (int y = 0; y < h; ++y) {
        if (y > 0) {
            if (y + r < h) add(y + r, +1);
            if (y - r - 1 >= 0) add(y - r - 1, -1);
        }
        const int rows = std::min(h - 1, y + r) - std::max(0, y - r) + 1;
        std::uint64_t s = 0, q = 0;
        for (int x = 0; x < std::min(w, r + 1); ++x) {
            s += sum[static_cast<std::size_t>(x)];
            q += squares[static_cast<std::size_t>(x)];
        }
        std::fill(bits.begin(), bits.end(), 0);
        const std::uint8_t* p = page.Row(y);
        for (int x = 0; x < w; ++x) {
            if (x > 0) {
                if (x + r < w) {
                    s += sum[static_cast<std::size_t>(x + r)];
                    q += squares[static_cast<std::size_t>(x + r)];
                }
                if (x - r - 1 >= 0) {
                    s -= sum[static_cast<std::size_t>(x - r - 1)];
                    q -= squares[static_cast<std::size_t>(x - r - 1)];
                }
            }
            const int columns = std::min(w - 1, x + r) - std::max(0, x - r) + 1;
            const double n = static_cast<double>(rows) * columns;
            const double m = static_cast<double>(s) / n;
            const double deviation = std::sqrt(std::max(0.0, static_cast<double>(q) / n - m * m));
            const double threshold = m * (1 + kSauvolaK * (deviation / kSauvolaRange - 1));
            if (p[x] <= threshold || p[x] < kInkShare * paper.At(x, y))
                bits[static_cast<std::size_t>(x) >> 3] |=
                    static_cast<std::uint8_t>(0x80u >> (x & 7));
        }
        row(bits.data());
    }
}

StrokeCheck::StrokeCheck(const GrayPage& page, double dpi) : page_(page) {
    const int w = page.Width(), h = page.Height();
    const int reach = std::max(2, static_cast<int>(std::lround(SaneDpi(dpi) / 5 / kBlock)));
    PaperMap paper = PaperUnder(page, reach);
    columns_ = paper.columns;
    paper_ = std::move(paper.level);
    // The page's levels against its paper, in hundredths.
    std::vector<std::uint64_t> levels(101);
    std::uint64_t all = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = page.Row(y);
        for (int x = 0; x < w; ++x) {
            const float background =
                paper_[static_cast<std::size_t>((y / kBlock) * columns_ + x / kBlock)];
            if (background < 32) continue;
            ++levels[static_cast<std::size_t>(std::min(100.0f, 100 * row[x] / background))];
            ++all;
        }
    }
    // The ink: the darkest tenth of what is below nine tenths of the paper
    // (noise and the paper's grain lie above).
    std::uint64_t inked = 0;
    for (int level = 0; level < 90; ++level) inked += levels[static_cast<std::size_t>(level)];
    if (all == 0 || inked * 2000 < all) return;  // next to no ink: nothing to lose
    int ink = 0;
    for (std::uint64_t seen = 0; ink < 90; ++ink) {
        seen += levels[static_cast<std::size_t>(ink)];
        if (seen * 10 >= inked) break;
    }
    core_ = std::min(0.9f, (static_cast<float>(ink) / 100 + 1) / 2);
}

void StrokeCheck::Row(int y, const std::uint8_t* bits) {
    if (core_ <= 0) return;
    const std::uint8_t* row = page_.Row(y);
    const float* paper = paper_.data() + static_cast<std::size_t>((y / kBlock) * columns_);
    for (int x = 0; x < page_.Width(); ++x) {
        if (row[x] >= core_ * paper[x / kBlock]) continue;
        ++cores_;
        kept_ += (bits[x >> 3] >> (7 - (x & 7))) & 1u;
    }
}

bool StrokeCheck::Kept() const {
    // Nine in ten of the cores: the edges of a stroke may go either way.
    return cores_ == 0 || kept_ * 10 >= cores_ * 9;
}

}  // namespace tolvane
