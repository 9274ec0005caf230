/*
 * Estimates how bright the bare paper is by averaging blocks of pixels and spreading the brightest
 * averages over their surroundings. Two one-dimensional maximum passes, along rows and then down
 * columns, together give the maximum over a square. PaperMap::At reads the result by pixel, so the
 * grid must keep kBlock and its row-by-row order.
 */
#include "paper/paper_under.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

PaperMap PaperUnder(const GrayPage& page, int reach) {
    const int w = page.Width(), h = page.Height();
    PaperMap map;
    map.columns = (w + kBlock - 1) / kBlock;
    map.rows = (h + kBlock - 1) / kBlock;
    const auto cells = static_cast<std::size_t>(map.columns) * static_cast<std::size_t>(map.rows);
    std::vector<float> mean(cells);
    for (int by = 0; by < map.rows; ++by)
        for (int bx = 0; bx < map.columns; ++bx) {
            // Edge blocks hold fewer pixels, so they are counted: a page 10 wide has a second
            // block 2 wide.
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
    // Reading `across` rather than `mean` completes the square: at reach 2, 5 + 5 lookups do the
    // work of 25.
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
    // NaN fails both comparisons and so gives 300.
    return dpi >= 50 && dpi <= 4800 ? dpi : 300;
}

}  // namespace tolvane
