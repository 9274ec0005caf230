/*
 * Shares a byte budget among pictures by bisecting for the highest rate of bytes per pixel whose
 * shares, none above the picture's present bytes, still fit.
 */
#include "engine/size_budget.h"

#include <algorithm>

namespace tolvane {

std::vector<std::uint64_t> ShareBytes(const std::vector<std::uint64_t>& bytes,
                                      const std::vector<double>& pixels, std::uint64_t budget) {
    auto shares = [&](double perPixel) {
        std::vector<std::uint64_t> out(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The floor of a byte per 100 pixels holds at any rate, so a very small budget can be
            // exceeded: 1,000,000 pixels get 10,000 bytes, or their present size if less.
            const double fair = std::max(perPixel * pixels[i], pixels[i] / 100);
            out[i] = std::min(bytes[i], static_cast<std::uint64_t>(fair));
        }
        return out;
    };
    auto total = [](const std::vector<std::uint64_t>& s) {
        std::uint64_t sum = 0;
        for (std::uint64_t v : s) sum += v;
        return sum;
    };
    double low = 0, high = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (pixels[i] > 0) high = std::max(high, static_cast<double>(bytes[i]) / pixels[i]);
    for (int step = 0; step < 60; ++step) {
        const double mid = (low + high) / 2;
        (total(shares(mid)) <= budget ? low : high) = mid;
    }
    return shares(low);
}

}  // namespace tolvane
