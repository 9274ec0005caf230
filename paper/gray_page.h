// A page of paper (a letter, a receipt, a form, scanned or photographed) in
// gray, the picture every paper step works on, and the density to take it
// at.
#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

// A picture's gray levels (BT.601 luma), and how much of it has colour.
class GrayPage {
  public:
    GrayPage(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t* Row(int y) { return pixels_.data() + Offset(y); }
    const std::uint8_t* Row(int y) const { return pixels_.data() + Offset(y); }

    // Row y from samples of `colours` (1 gray, 3 RGB, or 3 in blue, green,
    // red order with `bgr`) with `stride` bytes from one pixel to the next
    // (an alpha sample after the colours, which is left out).
    void SetRow(int y, const std::uint8_t* samples, int colours, int stride, bool bgr = false);
    // The share of the page whose colour stands out from its paper's: a
    // map's areas and lines, a slide's, a stamp, a photo's colours. Paper of
    // any tint does not, nor ink that darkens it (black or gray print, the
    // shade of uneven light), whatever the paper's colour: colour is told
    // from the line between black and the paper's own colour.
    double ColourShare() const;

  private:
    std::size_t Offset(int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    // Red, green and blue summed over blocks of kColourBlock x kColourBlock
    // pixels: empty for a page made from gray samples.
    static constexpr int kColourBlock = 4;
    int blockColumns_ = 0;
    std::vector<std::uint32_t> colourSums_;
};

// The density to take a picture of paper at: the one its file states when
// that makes a page of paper's size, else as if its longer side were an A4
// page's (phones state 72 dpi for any photo).
double PaperDpi(int width, int height, double stated);

}  // namespace tolvane
