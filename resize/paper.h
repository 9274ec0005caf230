// Pages of paper (letters, receipts, forms, scanned or photographed) in
// gray: what kind of page a picture is, and the page made bilevel with a
// local threshold that follows tinted paper, light falling from one side
// and a phone's uneven light.
#pragma once

#include <cstdint>
#include <functional>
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
    // The share of pixels whose colour stands out from gray (a stamp, a
    // photo's colours); tinted paper does not.
    double ColourShare() const;

  private:
    std::size_t Offset(int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t colourful_ = 0;
};

// The density to take a picture of paper at: the one its file states when
// that makes a page of paper's size, else as if its longer side were an A4
// page's (phones state 72 dpi for any photo).
double PaperDpi(int width, int height, double stated);

// What a page of paper best becomes.
enum class PaperKind {
    Text,    // text on paper: few tones between the paper and the ink
    Gray,    // tones worth keeping, colours not
    Colour,  // colours worth keeping
};
PaperKind ClassifyPaper(const GrayPage& page, double dpi);

// The page bilevel (Sauvola's threshold over a window of about a sixth of an
// inch at `dpi`), handed to `row` a row at a time, top to bottom: packed
// eight pixels a byte, the first in the high bit, 1 for black.
void BilevelRows(const GrayPage& page, double dpi,
                 const std::function<void(const std::uint8_t* bits)>& row);

// How far the page's lines of text stand turned, in degrees counter-clockwise
// as the page is shown (up to 10 either way), by the projection of its ink
// along each angle; 0 when it has too little text to tell, or is straight.
double SkewOfText(const GrayPage& page, double dpi);

}  // namespace tolvane
