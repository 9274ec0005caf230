#include "resize/paper.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// A block has colour when its red, green and blue lie this far (0 to 255 a
// sample) from the nearest colour between black and the paper's: a stamp,
// a coloured line or area; ink on paper, of any tint, lies close to it
// (JPEG's halved colours blur a little of the paper's into the ink).
constexpr double kColourDistance = 40;
// A page with more than this share of coloured blocks keeps its colours.
constexpr double kColourShareWorthKeeping = 0.01;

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

// The paper under each block of 8 x 8 pixels: the brightest block mean
// within `reach` blocks each way (max-filtered along rows, then columns),
// wherever the light falls.
constexpr int kBlock = 8;
struct PaperMap {
    int columns = 0, rows = 0;
    std::vector<float> level;
    float At(int x, int y) const {
        return level[static_cast<std::size_t>((y / kBlock) * columns + x / kBlock)];
    }
};

PaperMap PaperUnder(const GrayPage& page, int reach) {
    const int w = page.Width(), h = page.Height();
    PaperMap map;
    map.columns = (w + kBlock - 1) / kBlock;
    map.rows = (h + kBlock - 1) / kBlock;
    const auto cells = static_cast<std::size_t>(map.columns) * static_cast<std::size_t>(map.rows);
    std::vector<float> mean(cells);
    for (int by = 0; by < map.rows; ++by)
        for (int bx = 0; bx < map.columns; ++bx) {
            int sum = 0, n = 0;
            for (int y = by * kBlock; y < std::min(h, (by + 1) * kBlock); ++y) {
                const std::uint8_t* row = page.Row(y);
                for (int x = bx * kBlock; x < std::min(w, (bx + 1) * kBlock); ++x, ++n)
                    sum += row[x];
            }
            mean[static_cast<std::size_t>(by * map.columns + bx)] =
                static_cast<float>(sum) / static_cast<float>(n);
        }
    std::vector<float> across(cells);
    for (int by = 0; by < map.rows; ++by)
        for (int bx = 0; bx < map.columns; ++bx) {
            float most = 0;
            for (int x = std::max(0, bx - reach); x <= std::min(map.columns - 1, bx + reach); ++x)
                most = std::max(most, mean[static_cast<std::size_t>(by * map.columns + x)]);
            across[static_cast<std::size_t>(by * map.columns + bx)] = most;
        }
    map.level.resize(cells);
    for (int by = 0; by < map.rows; ++by)
        for (int bx = 0; bx < map.columns; ++bx) {
            float most = 0;
            for (int y = std::max(0, by - reach); y <= std::min(map.rows - 1, by + reach); ++y)
                most = std::max(most, across[static_cast<std::size_t>(y * map.columns + bx)]);
            map.level[static_cast<std::size_t>(by * map.columns + bx)] = most;
        }
    return map;
}

double SaneDpi(double dpi) {
    return dpi >= 50 && dpi <= 4800 ? dpi : 300;
}

}  // namespace

double PaperDpi(int width, int height, double stated) {
    const double longer = std::max(width, height);
    if (stated >= 100 && stated <= 2400 && longer / stated >= 2 && longer / stated <= 20)
        return stated;
    return std::clamp(longer / 11.69, 75.0, 1200.0);
}

GrayPage::GrayPage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void GrayPage::SetRow(int y, const std::uint8_t* samples, int colours, int stride, bool bgr) {
    std::uint8_t* out = Row(y);
    if (colours == 1) {
        for (int x = 0; x < width_; ++x) out[x] = samples[x * stride];
        return;
    }
    if (colourSums_.empty()) {
        blockColumns_ = (width_ + kColourBlock - 1) / kColourBlock;
        const int blockRows = (height_ + kColourBlock - 1) / kColourBlock;
        colourSums_.assign(
            3 * static_cast<std::size_t>(blockColumns_) * static_cast<std::size_t>(blockRows), 0);
    }
    std::uint32_t* sums =
        colourSums_.data() + 3 * static_cast<std::size_t>(y / kColourBlock) * blockColumns_;
    const int r = bgr ? 2 : 0, b = bgr ? 0 : 2;
    for (int x = 0; x < width_; ++x) {
        const std::uint8_t* p = samples + x * stride;
        const int red = p[r], green = p[1], blue = p[b];
        // BT.601 luma, as libjpeg makes gray: 0.299 R + 0.587 G + 0.114 B.
        out[x] =
            static_cast<std::uint8_t>((19595 * red + 38470 * green + 7471 * blue + 32768) >> 16);
        std::uint32_t* block = sums + 3 * (x / kColourBlock);
        block[0] += static_cast<std::uint32_t>(red);
        block[1] += static_cast<std::uint32_t>(green);
        block[2] += static_cast<std::uint32_t>(blue);
    }
}

double GrayPage::ColourShare() const {
    if (colourSums_.empty()) return 0;
    const std::size_t blocks = colourSums_.size() / 3;
    const int blockRows = static_cast<int>(blocks / static_cast<std::size_t>(blockColumns_));
    // Each block's mean colour (edge blocks hold fewer pixels).
    std::vector<float> mean(colourSums_.size());
    std::vector<int> byLuma(256);
    for (int by = 0; by < blockRows; ++by)
        for (int bx = 0; bx < blockColumns_; ++bx) {
            const std::size_t k = static_cast<std::size_t>(by) * blockColumns_ + bx;
            const int n = (std::min(width_, (bx + 1) * kColourBlock) - bx * kColourBlock) *
                          (std::min(height_, (by + 1) * kColourBlock) - by * kColourBlock);
            for (int c = 0; c < 3; ++c)
                mean[3 * k + c] =
                    static_cast<float>(colourSums_[3 * k + c]) / static_cast<float>(n);
            const float luma =
                0.299f * mean[3 * k] + 0.587f * mean[3 * k + 1] + 0.114f * mean[3 * k + 2];
            ++byLuma[static_cast<std::size_t>(std::clamp(luma, 0.0f, 255.0f))];
        }
    // The paper: the brightest fifth of the blocks, their mean colour.
    int brightest = 255;
    for (std::size_t seen = 0; brightest > 0; --brightest) {
        seen += static_cast<std::size_t>(byLuma[static_cast<std::size_t>(brightest)]);
        if (seen * 5 >= blocks) break;
    }
    double paper[3] = {}, count = 0;
    for (std::size_t k = 0; k < blocks; ++k) {
        const float luma =
            0.299f * mean[3 * k] + 0.587f * mean[3 * k + 1] + 0.114f * mean[3 * k + 2];
        if (luma < static_cast<float>(brightest)) continue;
        for (int c = 0; c < 3; ++c) paper[c] += mean[3 * k + c];
        ++count;
    }
    const double length =
        std::sqrt(paper[0] * paper[0] + paper[1] * paper[1] + paper[2] * paper[2]);
    if (count == 0 || length <= 0) return 0;
    for (double& c : paper) c /= length;  // the paper's direction
    // A block's distance from the line from black through the paper's colour.
    std::size_t coloured = 0;
    for (std::size_t k = 0; k < blocks; ++k) {
        const double* u = paper;
        const double along = mean[3 * k] * u[0] + mean[3 * k + 1] * u[1] + mean[3 * k + 2] * u[2];
        double away = 0;
        for (int c = 0; c < 3; ++c) {
            const double d = mean[3 * k + c] - along * u[c];
            away += d * d;
        }
        coloured += away > kColourDistance * kColourDistance ? 1 : 0;
    }
    return static_cast<double>(coloured) / static_cast<double>(blocks);
}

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
