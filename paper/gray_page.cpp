#include "paper/gray_page.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// A block has colour when its red, green and blue lie this far (0 to 255 a
// sample) from the nearest colour between black and the paper's: a stamp,
// a coloured line or area; ink on paper, of any tint, lies close to it
// (JPEG's halved colours blur a little of the paper's into the ink).
constexpr double kColourDistance = 40;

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

}  // namespace tolvane
