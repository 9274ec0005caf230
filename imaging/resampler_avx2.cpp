// The resampler's inner loops with AVX2, built with -mavx2 and called only on
// processors that have it. They do the integer arithmetic of the baseline
// loops in resampler.cpp in wider registers: the same products, summed in
// another order (integer sums are associative), so the same bytes.
#include <immintrin.h>

#include <vector>

#include "imaging/resample_kernels.h"

namespace tolvane::kernels {
namespace {

// Two pixels of a pair, neighbours: one 8-byte load holds both (b0 g0 r0 b1
// g1 r1 ..); shifted right by three bytes it starts at the second, and
// interleaving the two gives b0 b1 g0 g1 r0 r1. The load reaches at most 5
// bytes past the later pixel: row padding, the next row or the slack.
inline __m128i AdjacentPair(const std::uint8_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}

inline __m128i SplitPair(const std::uint8_t* p0, const std::uint8_t* p1) {
    std::int32_t a, b;
    std::memcpy(&a, p0, 4);
    std::memcpy(&b, p1, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b));
}

// Both 128-bit lanes at once: the pixels of two pairs, widened to 16 bits,
// times their packed weights, added to four 32-bit sums per lane.
inline __m256i MaddTwoPairs(__m256i acc, __m256i bytes, __m256i weights) {
    const __m256i px = _mm256_unpacklo_epi8(bytes, _mm256_setzero_si256());
    return _mm256_add_epi32(acc, _mm256_madd_epi16(px, weights));
}

// Eight sums divided by their totals and clamped: Divider::Clamp's
// arithmetic in each 32-bit lane, with each lane's multiplier, shift and
// limit (the largest sum that stays below 255) in the same lane. A sum is
// first raised to 0; the even lanes and the odd ones (moved down) each form
// their 64-bit products and shift them by their own amounts. The quotients
// go to out[0..7].
inline void StoreQuotients(__m256i sums, __m256i m, __m256i shift, __m256i limit,
                           std::uint8_t* out) {
    const __m256i n = _mm256_max_epi32(sums, _mm256_setzero_si256());
    const __m256i low32 = _mm256_set1_epi64x(0xFFFFFFFF);
    const __m256i even = _mm256_srlv_epi64(_mm256_mul_epu32(n, m), _mm256_and_si256(shift, low32));
    const __m256i odd =
        _mm256_srlv_epi64(_mm256_mul_epu32(_mm256_srli_epi64(n, 32), _mm256_srli_epi64(m, 32)),
                          _mm256_srli_epi64(shift, 32));
    // Below the limit each quotient is at most 255, so it fills only the low
    // half of its 64-bit lane.
    __m256i q = _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
    q = _mm256_blendv_epi8(q, _mm256_set1_epi32(255), _mm256_cmpgt_epi32(n, limit));
    const __m256i firstBytes =
        _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 4, 8, 12,
                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    q = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(q, firstBytes),
                                    _mm256_setr_epi32(0, 4, 1, 1, 1, 1, 1, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(q));
}

inline __m256i Load8(const void* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// A row of the row pass: three sums per group, each divided by its group's
// total.
void DivideRow(const std::int32_t* sums, std::uint8_t* out, std::size_t values,
               const FlatGroups& g) {
    std::size_t x = 0;
    for (; x + 8 <= values; x += 8)
        StoreQuotients(Load8(sums + x), Load8(g.valueMultiplier.data() + x),
                       Load8(g.valueShift.data() + x), Load8(g.valueLimit.data() + x), out + x);
    for (; x < values; ++x) {
        const Divider& div = g.divider[x / 3];
        out[x] = div.total > 0 ? div.Clamp(sums[x]) : 0;
    }
}

// The sums of N rows, for DivideRow: three per group and room for the
// 16-byte store of the last group's.
std::int32_t* RowSums(int N, std::int32_t newWidth) {
    thread_local std::vector<std::int32_t> scratch;
    const std::size_t each = 3 * static_cast<std::size_t>(newWidth) + 4;
    if (scratch.size() < N * each) scratch.resize(N * each);
    return scratch.data();
}

template <int N>
void Rows(const std::uint8_t* const* s, std::uint8_t* const* d, std::int32_t newWidth,
          const FlatGroups& g) {
    std::int32_t* sums[N];
    sums[0] = RowSums(N, newWidth);
    for (int r = 1; r < N; ++r) sums[r] = sums[r - 1] + 3 * static_cast<std::size_t>(newWidth) + 4;
    for (std::int32_t i = 0; i < newWidth; ++i) {
        const auto gi = static_cast<std::size_t>(i);
        const std::size_t at = gi * 3;
        if (g.divider[gi].total <= 0) {
            // A fill-colour group: DivideRow writes 0 whatever the sum.
            continue;
        }
        const std::int32_t* off = &g.pairOffset[2 * static_cast<std::size_t>(g.pairStart[gi])];
        const std::int32_t* wt = &g.pairWeight[static_cast<std::size_t>(g.pairStart[gi])];
        const std::int32_t pairs = g.pairCount[gi];
        const bool adjacent = g.pairsAdjacent[gi] != 0;
        __m256i acc[N];
        for (int r = 0; r < N; ++r) acc[r] = _mm256_setzero_si256();
        std::int32_t k = 0;
        if (g.contiguous[gi]) {
            // Four consecutive pixels (two pairs) from one 16-byte load,
            // copied to both lanes; one byte shuffle picks each lane's pair
            // and widens its channels to 16 bits (b0 b1 g0 g1 r0 r1 0 0),
            // and the two pairs' weights come from memory as they are. The
            // load reaches at most 7 bytes past the last term's pixel (an odd
            // group's weight-0 partner included): row padding, the next row
            // or the slack.
            const __m256i pick =
                _mm256_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1,  //
                                 6, -1, 9, -1, 7, -1, 10, -1, 8, -1, 11, -1, -1, -1, -1, -1);
            const std::int32_t first = off[0];
            const std::int32_t* w4 = &g.pairWeight4[4 * static_cast<std::size_t>(g.pairStart[gi])];
            for (; k + 1 < pairs; k += 2) {
                const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w4 + 4 * k));
                for (int r = 0; r < N; ++r) {
                    const __m256i bytes = _mm256_broadcastsi128_si256(
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(s[r] + first + 6 * k)));
                    acc[r] = _mm256_add_epi32(
                        acc[r], _mm256_madd_epi16(_mm256_shuffle_epi8(bytes, pick), w));
                }
            }
        }
        // Pairs k and k + 1 in the low and high lanes.
        for (; k + 1 < pairs; k += 2) {
            const __m256i w = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set1_epi32(wt[k])),
                                                      _mm_set1_epi32(wt[k + 1]), 1);
            for (int r = 0; r < N; ++r) {
                __m128i lo, hi;
                if (adjacent) {
                    const __m128i v0 = AdjacentPair(s[r] + off[2 * k]);
                    const __m128i v1 = AdjacentPair(s[r] + off[2 * k + 2]);
                    lo = _mm_unpacklo_epi8(v0, _mm_srli_epi64(v0, 24));
                    hi = _mm_unpacklo_epi8(v1, _mm_srli_epi64(v1, 24));
                } else {
                    lo = SplitPair(s[r] + off[2 * k], s[r] + off[2 * k + 1]);
                    hi = SplitPair(s[r] + off[2 * k + 2], s[r] + off[2 * k + 3]);
                }
                acc[r] = MaddTwoPairs(
                    acc[r], _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1), w);
            }
        }
        for (int r = 0; r < N; ++r) {
            __m128i sum =
                _mm_add_epi32(_mm256_castsi256_si128(acc[r]), _mm256_extracti128_si256(acc[r], 1));
            if (k < pairs) {
                const __m128i v = adjacent ? AdjacentPair(s[r] + off[2 * k]) : __m128i{};
                const __m128i bytes = adjacent
                                          ? _mm_unpacklo_epi8(v, _mm_srli_epi64(v, 24))
                                          : SplitPair(s[r] + off[2 * k], s[r] + off[2 * k + 1]);
                sum =
                    _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()),
                                                      _mm_set1_epi32(wt[k])));
            }
            // The fourth value belongs to the next group, which overwrites
            // it (the last one lands in the scratch's padding).
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums[r] + at), sum);
        }
    }
    for (int r = 0; r < N; ++r) DivideRow(sums[r], d[r], 3 * static_cast<std::size_t>(newWidth), g);
}

}  // namespace

bool HaveAvx2() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

void ResampleRowsAvx2(const std::uint8_t* const* s, std::uint8_t* const* d, int rows,
                      std::int32_t newWidth, const FlatGroups& g) {
    if (rows == 4)
        Rows<4>(s, d, newWidth, g);
    else if (rows == 2)
        Rows<2>(s, d, newWidth, g);
    else
        Rows<1>(s, d, newWidth, g);
}

void DivideAvx2(const std::int32_t* sums, std::uint8_t* out, std::size_t values,
                const Divider& div) {
    const __m256i m = _mm256_set1_epi32(static_cast<std::int32_t>(div.multiplier));
    const __m256i shift = _mm256_set1_epi32(static_cast<std::int32_t>(div.shift));
    const __m256i limit = _mm256_set1_epi32(256 * div.total - 1);
    std::size_t x = 0;
    for (; x + 8 <= values; x += 8) StoreQuotients(Load8(sums + x), m, shift, limit, out + x);
    for (; x < values; ++x) out[x] = div.Clamp(sums[x]);
}

void AccumulateRowPairAvx2(std::int32_t* a, const std::uint8_t* s0, const std::uint8_t* s1,
                           std::int32_t w0, std::int32_t w1, std::size_t values) {
    // 32 values at a time: the two rows' bytes interleaved and widened to 16
    // bits, one multiply-add forming s0*w0 + s1*w1 in 32 bits (weights fit
    // 16 bits). unpack works within 128-bit lanes, so the lanes are first
    // put in the order that makes the results come out in memory order.
    const __m256i w = _mm256_set1_epi32(static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(w1) << 16) | (static_cast<std::uint32_t>(w0) & 0xFFFFu)));
    const __m256i zero = _mm256_setzero_si256();
    const std::size_t vectorEnd = values & ~std::size_t{31};
    for (std::size_t x = 0; x < vectorEnd; x += 32) {
        const __m256i v0 = _mm256_permute4x64_epi64(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s0 + x)), 0xD8);
        const __m256i v1 = _mm256_permute4x64_epi64(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s1 + x)), 0xD8);
        // lo: values 0-7 | 8-15, hi: 16-23 | 24-31, each as s0 s1 byte pairs.
        const __m256i lo = _mm256_unpacklo_epi8(v0, v1), hi = _mm256_unpackhi_epi8(v0, v1);
        const __m256i p[4] = {_mm256_unpacklo_epi8(lo, zero), _mm256_unpackhi_epi8(lo, zero),
                              _mm256_unpacklo_epi8(hi, zero), _mm256_unpackhi_epi8(hi, zero)};
        // p[0]: values 0-3 | 8-11, p[1]: 4-7 | 12-15, p[2]: 16-19 | 24-27,
        // p[3]: 20-23 | 28-31.
        const __m256i m[4] = {_mm256_madd_epi16(p[0], w), _mm256_madd_epi16(p[1], w),
                              _mm256_madd_epi16(p[2], w), _mm256_madd_epi16(p[3], w)};
        const __m256i q[4] = {_mm256_permute2x128_si256(m[0], m[1], 0x20),
                              _mm256_permute2x128_si256(m[0], m[1], 0x31),
                              _mm256_permute2x128_si256(m[2], m[3], 0x20),
                              _mm256_permute2x128_si256(m[2], m[3], 0x31)};
        __m256i* out = reinterpret_cast<__m256i*>(a + x);
        for (int j = 0; j < 4; ++j)
            _mm256_storeu_si256(out + j, _mm256_add_epi32(_mm256_loadu_si256(out + j), q[j]));
    }
    for (std::size_t x = vectorEnd; x < values; ++x) a[x] += s0[x] * w0 + s1[x] * w1;
}

}  // namespace tolvane::kernels
