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

// What a page of paper best becomes.
enum class PaperKind {
    Text,    // text on paper: few tones between the paper and the ink
    Gray,    // tones worth keeping, colours not
    Colour,  // colours worth keeping
};
PaperKind ClassifyPaper(const GrayPage& page, double dpi);
// Whether the page looks like text (or drawing) on paper: its pixels near
// the paper or well below it, few in between. A photo does not.
bool LooksLikeTextOnPaper(const GrayPage& page, double dpi);

// The page bilevel (Sauvola's threshold over a window of about a sixth of an
// inch at `dpi`), handed to `row` a row at a time, top to bottom: packed
// eight pixels a byte, the first in the high bit, 1 for black.
void BilevelRows(const GrayPage& page, double dpi,
                 const std::function<void(const std::uint8_t* bits)>& row);

// Whether a bilevel copy of a page keeps its strokes. The page's ink is
// measured against the paper under it: the pixels of the strokes' cores
// (darker than half way from the paper to the page's ink) must come out
// black. Faint print (ink at four fifths of the paper's brightness), a pale
// pencil or a thin pen the threshold would lose fail; so does a gray area
// the threshold would leave white. A page with next to no ink passes.
class StrokeCheck {
  public:
    StrokeCheck(const GrayPage& page, double dpi);
    // Row y of the bilevel copy, as BilevelRows hands it.
    void Row(int y, const std::uint8_t* bits);
    bool Kept() const;

  private:
    const GrayPage& page_;
    std::vector<float> paper_;  // a level a block of the page (see PaperUnder)
    int columns_ = 0;
    float core_ = 0;  // a stroke's core: darker than this share of the paper
    std::uint64_t cores_ = 0, kept_ = 0;
};

// How far the page's lines of text stand turned, in degrees counter-clockwise
// as the page is shown (up to 10 either way), by the projection of its ink
// along each angle; 0 when it has too little text to tell, or is straight.
double SkewOfText(const GrayPage& page, double dpi);

// The page turned clockwise by `skew` degrees about its centre, as its
// text, standing turned `skew` counter-clockwise, is straightened: of the
// same size, white where its corners turn away.
GrayPage Straightened(const GrayPage& page, double skew);
// A point (x, y down) of a page's picture.
struct PagePoint {
    double x = 0, y = 0;
};
// Where a point of a page of width x height straightened by `skew` lay on
// the page as it stood.
class Straightening {
  public:
    Straightening(int width, int height, double skew);
    PagePoint Before(PagePoint point) const {
        const double dx = point.x - cx_, dy = point.y - cy_;
        return {cx_ + dx * cos_ + dy * sin_, cy_ - dx * sin_ + dy * cos_};
    }

  private:
    double cx_, cy_, cos_, sin_;
};

}  // namespace tolvane
