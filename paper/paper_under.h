// The paper under a page: the level its paper has around each block of
// pixels, wherever the light falls. For the paper steps that measure ink
// against the paper it lies on.
#pragma once

#include <cstddef>
#include <vector>

#include "paper/gray_page.h"

namespace tolvane {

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

// The paper under each block, looking `reach` blocks each way.
PaperMap PaperUnder(const GrayPage& page, int reach);

// `dpi` where it is a scan's (50 to 4800), else 300.
double SaneDpi(double dpi);

}  // namespace tolvane
