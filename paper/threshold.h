// A page of paper made bilevel with a local threshold that follows tinted
// paper, light falling from one side and a phone's uneven light, and the
// check that the bilevel copy keeps the page's strokes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "paper/gray_page.h"

namespace tolvane {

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

}  // namespace tolvane
