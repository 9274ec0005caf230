// The resampler's inner loops, shared by its baseline (SSE2) and AVX2 builds:
// the flattened terms of a pass and the exact division by a group's total.
// Only resampler.cpp and resampler_avx2.cpp include this.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "imaging/resampler.h"

namespace tolvane::kernels {

// Exact division of a non-negative 31-bit sum by a fixed positive total, by
// multiplication (Granlund and Montgomery): with l = ceil(log2 d) and
// m = ceil(2^(31 + l) / d), floor(n * m / 2^(31 + l)) == floor(n / d) for
// every n < 2^31. m < 2^32 and n < 2^31, so the product fits 64 bits.
struct Divider {
    std::uint64_t multiplier = 0;
    unsigned shift = 0;
    std::int32_t total = 0;  // the divisor; <= 0 means "fill colour"

    explicit Divider(std::int32_t d = 1) : total(d) {
        if (d <= 0) return;
        unsigned l = 0;
        while ((std::uint64_t{1} << l) < static_cast<std::uint64_t>(d)) ++l;
        shift = 31 + l;
        multiplier = ((std::uint64_t{1} << shift) + static_cast<std::uint64_t>(d) - 1) /
                     static_cast<std::uint64_t>(d);
    }

    // sum / total truncated toward zero, then clamped to 0..255. A negative
    // sum stores 0 whatever the quotient; a sum of 256 totals or more stores
    // 255; in between the sum is below 2^31 and the quotient exact.
    std::uint8_t Clamp(std::int32_t sum) const {
        if (sum <= 0) return 0;
        if (static_cast<std::int64_t>(sum) >= std::int64_t{256} * total) return 255;
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>(sum) * multiplier) >> shift);
    }
};

// A group list flattened for the inner loops: per destination index an
// offset and a count into one array of terms, plus the weight total.
struct FlatGroups {
    std::vector<std::int32_t> start, count;
    std::vector<std::int32_t> pixel, weight;
    std::vector<Divider> divider;
    // For the row pass: the terms two by two, as byte offsets of the pixels
    // and both 16-bit weights in one int32 (an odd last term is paired with
    // a weight of 0; see below for the gaps). Weights lie within +-257, so they fit 16 bits.
    std::vector<std::int32_t> pairStart, pairCount, pairOffset, pairWeight;
    // Each pair's packed weights four times over: one 128-bit lane's worth,
    // loaded as they are by the AVX2 loop.
    std::vector<std::int32_t> pairWeight4;
    // Per group: every pair is two neighbouring pixels (all but the groups
    // at the ends of a line, where terms are reflected).
    std::vector<std::uint8_t> pairsAdjacent;
    // Per group: the pairs are one run of consecutive pixels, first pixel
    // first (all but the groups where terms are reflected at the ends).
    std::vector<std::uint8_t> contiguous;
    // The dividers once per colour value of a row (three per group), for the
    // AVX2 loop that divides a whole row of sums at once: the multiplier,
    // the shift, and the largest sum that is not clamped to 255. A fill
    // colour group gets multiplier 0 and no limit.
    std::vector<std::uint32_t> valueMultiplier, valueShift;
    std::vector<std::int32_t> valueLimit;

    explicit FlatGroups(const TGroupList& groups) {
        start.reserve(groups.size());
        count.reserve(groups.size());
        divider.reserve(groups.size());
        for (const TPixelGroup& g : groups) {
            start.push_back(static_cast<std::int32_t>(pixel.size()));
            count.push_back(g.Count);
            std::int32_t total = 0;
            for (std::int32_t k = 0; k < g.Count; ++k) {
                pixel.push_back(g.Contributors[static_cast<std::size_t>(k)].Pixel);
                weight.push_back(g.Contributors[static_cast<std::size_t>(k)].Weight);
                total += g.Contributors[static_cast<std::size_t>(k)].Weight;
            }
            divider.emplace_back(total);

            // Where the pixels only rise (everywhere but where terms are
            // reflected at the ends of a line), the gaps that weights
            // rounded to 0 left are filled with weight-0 terms: the sums stay
            // the same, and the group becomes one run of neighbours.
            bool rising = g.Count > 0;
            for (std::int32_t k = 1; k < g.Count; ++k)
                rising = rising && g.Contributors[static_cast<std::size_t>(k)].Pixel >
                                       g.Contributors[static_cast<std::size_t>(k - 1)].Pixel;
            std::vector<TContributor> terms;
            if (rising) {
                for (std::int32_t k = 0; k < g.Count; ++k) {
                    const TContributor& c = g.Contributors[static_cast<std::size_t>(k)];
                    while (!terms.empty() && terms.back().Pixel + 1 < c.Pixel)
                        terms.push_back({terms.back().Pixel + 1, 0});
                    terms.push_back(c);
                }
            } else {
                terms.assign(g.Contributors.begin(), g.Contributors.begin() + g.Count);
            }
            const auto n = static_cast<std::int32_t>(terms.size());
            pairStart.push_back(static_cast<std::int32_t>(pairWeight.size()));
            pairCount.push_back((n + 1) / 2);
            bool adjacent = true;
            for (std::int32_t k = 0; k < n; k += 2) {
                const TContributor& a = terms[static_cast<std::size_t>(k)];
                const TContributor& b = k + 1 < n ? terms[static_cast<std::size_t>(k + 1)]
                                                  : TContributor{a.Pixel + 1, 0};
                pairOffset.push_back(3 * a.Pixel);
                pairOffset.push_back(3 * b.Pixel);
                adjacent = adjacent && b.Pixel == a.Pixel + 1;
                pairWeight.push_back(
                    static_cast<std::int32_t>((static_cast<std::uint32_t>(b.Weight) << 16) |
                                              (static_cast<std::uint32_t>(a.Weight) & 0xFFFFu)));
                pairWeight4.insert(pairWeight4.end(), 4, pairWeight.back());
            }
            pairsAdjacent.push_back(adjacent ? 1 : 0);
            contiguous.push_back(rising ? 1 : 0);

            const Divider& div = divider.back();
            for (int c = 0; c < 3; ++c) {
                valueMultiplier.push_back(div.total > 0 ? static_cast<std::uint32_t>(div.multiplier)
                                                        : 0);
                valueShift.push_back(div.shift);
                valueLimit.push_back(div.total > 0 ? 256 * div.total - 1 : INT32_MAX);
            }
        }
    }
};

// The AVX2 twins of the passes' inner loops, in resampler_avx2.cpp; the
// same integer sums, so the same bytes. Call only when HaveAvx2().
bool HaveAvx2();
void ResampleRowsAvx2(const std::uint8_t* const* s, std::uint8_t* const* d, int rows,
                      std::int32_t newWidth, const FlatGroups& g);
// out[x] = div.Clamp(sums[x]) for x < values; div.total must be positive.
void DivideAvx2(const std::int32_t* sums, std::uint8_t* out, std::size_t values,
                const Divider& div);
// a[x] += s0[x] * w0 + s1[x] * w1 for x < values.
void AccumulateRowPairAvx2(std::int32_t* a, const std::uint8_t* s0, const std::uint8_t* s1,
                           std::int32_t w0, std::int32_t w1, std::size_t values);

}  // namespace tolvane::kernels
