#include "imaging/resampler.h"

#include <atomic>
#include <cmath>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "imaging/resample_kernels.h"
#include "platform/pump.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>

// Numerics. A "single" is a float, rounded exactly where it is formed; every
// other real intermediate is a long double (x87 extended precision on x86-64,
// a 64-bit significand), so a product of two singles is exact. This file is
// compiled with -ffp-contract=off so no multiply-add is fused behind our
// back. Rounding to an integer uses the default mode: nearest, ties to even.

namespace tolvane {
namespace {

using Extended = long double;

constexpr Extended kPi = 3.141592653589793238462643383279502884L;
constexpr float kTentSupport = 1.0f;
constexpr float kLanczos3Support = 3.0f;

float Single(Extended v) {
    return static_cast<float>(v);
}

std::int32_t RoundEven(Extended v) {
    return static_cast<std::int32_t>(std::rint(v));
}

float Filter(std::uint8_t index, float x) {
    return index == 0 ? TentFilter(x) : Lanczos3Filter(x);
}

float Support(std::uint8_t index) {
    return index == 0 ? kTentSupport : kLanczos3Support;
}

}  // namespace

float TentFilter(float x) {
    const float a = std::fabs(x);
    return a < 1.0f ? Single(Extended{1} - a) : 0.0f;
}

namespace {

// sin(y) for 0 <= y < 3 pi at extended precision. The library's sinl reduces
// every argument beyond pi/4 with a multi-precision routine, which dominates
// the cost of building the weights. Here y is reduced by the nearest
// multiple k of pi/2 (k <= 6) with pi/2 split in two parts: the high part
// has 32 significant bits, so k times it is exact, and the remainder is
// accurate to far below an extended ulp. The kernels then run on
// |r| <= pi/4, where sinl and cosl take no reduction. The result agrees with
// sinl(y) to within an ulp of extended precision, far finer than the single
// rounding that follows; a test holds the two to the same singles.
Extended SinSmall(Extended y) {
    constexpr Extended kPio2Hi = 1.5707963267341256141662597656250L;  // 32 bits
    constexpr Extended kPio2Lo = 6.0771005065061926014751442098584699688e-11L;
    // Any k that leaves |r| near pi/4 will do, so single precision picks it.
    const auto k = static_cast<int>(static_cast<float>(y) * 0.636619772f + 0.5f);
    const Extended r = (y - k * kPio2Hi) - k * kPio2Lo;
    switch (k & 3) {
        case 0:
            return std::sin(r);
        case 1:
            return std::cos(r);
        case 2:
            return -std::sin(r);
        default:
            return -std::cos(r);
    }
}

}  // namespace

float Lanczos3Filter(float x) {
    if (x == 0.0f) return 1.0f;
    const float a = std::fabs(x);
    if (a >= 3.0f) return 0.0f;
    const float y = Single(kPi * a);
    const float s = Single(SinSmall(y) / y);
    const float z = Single(Extended{y} / 3);
    return Single(SinSmall(z) / z * s);
}

TGroupList BuildContributors(std::int32_t OldCount, std::int32_t NewCount,
                             std::uint8_t FilterIndex) {
    const float scale = (OldCount == 1 || NewCount == 1)
                            ? Single(Extended(NewCount) / OldCount)
                            : Single(Extended(NewCount - 1) / (OldCount - 1));
    const bool shrinking = scale < 1.0f;
    const float support = Support(FilterIndex);
    const float reach = shrinking ? Single(Extended{support} / scale) : support;
    const auto capacity = static_cast<std::size_t>(std::trunc(Extended{2} * reach + 1));

    TGroupList groups(static_cast<std::size_t>(NewCount));
    for (std::int32_t i = 0; i < NewCount; ++i) {
        TPixelGroup& group = groups[static_cast<std::size_t>(i)];
        group.Count = 0;
        group.Contributors.resize(capacity);
        const float centre = Single(Extended(i) / scale);
        const auto left = static_cast<std::int32_t>(std::floor(Single(Extended{centre} - reach)));
        const auto right = static_cast<std::int32_t>(std::ceil(Single(Extended{centre} + reach)));
        for (std::int32_t j = left; j <= right; ++j) {
            const float x = Single(Extended{centre} - j);
            const std::int32_t w =
                shrinking ? RoundEven(Extended{Filter(FilterIndex, Single(Extended{x} * scale))} *
                                      scale * 256)
                          : RoundEven(Extended{Filter(FilterIndex, x)} * 256);
            if (w != 0) {
                // The start of the line mirrors through pixel 0 (-1 -> 1), the
                // end behind the last pixel (OldCount -> OldCount - 1).
                std::int32_t p = j < 0 ? -j : (j >= OldCount ? 2 * OldCount - j - 1 : j);
                // With Lanczos-3 on lines of one or two pixels (enlarging),
                // or short lines shrunk to a few pixels, one reflection can
                // still land outside the line; such terms are clamped onto
                // the nearest end pixel.
                if (p < 0) p = 0;
                if (p >= OldCount) p = OldCount - 1;
                group.Contributors[static_cast<std::size_t>(group.Count++)] = {p, w};
            }
            PumpMessages();
        }
        PumpMessages();
    }
    return groups;
}

TScanLines BuildScanLines(Bitmap& bitmap) {
    TScanLines lines(static_cast<std::size_t>(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        lines[static_cast<std::size_t>(y)] = bitmap.Row(y);
        PumpMessages();
    }
    return lines;
}

namespace {

using kernels::Divider;
using kernels::FlatGroups;

// The AVX2 loops where the processor has them, unless a test asks otherwise.
std::atomic<bool> g_useAvx2{kernels::HaveAvx2()};

// Why no int32 sum overflows: a term's |w| is at most 256 * scale * |F| + 1/2
// (or 256 * |F| + 1/2 when enlarging), with |F| <= 1. Terms with a non-zero
// weight exist only while 256 * scale > 1/2, so a group has at most
// 2 * 3 * 512 + 1 of them, and the filters' areas bound the rest: the |w| of
// one group add up to well under 4,000. A sum is then below 255 * 4,000,
// about 2^20, far from 2^31.

// N rows of the row pass at once (N = 1, 2 or 4): the rows share the terms, so
// offsets and weights are loaded once for all of them. Each source row must
// be readable for Bitmap::kSlack bytes past its last pixel.
template <int N>
void ResampleRows(const std::uint8_t* const* s, std::uint8_t* const* d, std::int32_t newWidth,
                  const FlatGroups& g) {
    if (g_useAvx2.load(std::memory_order_relaxed)) {
        kernels::ResampleRowsAvx2(s, d, N, newWidth, g);
        return;
    }
    for (std::int32_t i = 0; i < newWidth; ++i) {
        const auto gi = static_cast<std::size_t>(i);
        const std::size_t at = gi * 3;
        const Divider& div = g.divider[gi];
        if (div.total <= 0) {
            for (int r = 0; r < N; ++r) d[r][at] = d[r][at + 1] = d[r][at + 2] = 0;
            continue;
        }
        std::int32_t sum[N][4];
#if defined(__SSE2__)
        // Two terms at a time: each pixel is loaded as four bytes (the
        // fourth belongs to the next pixel, row padding or the bitmap's
        // slack, and its lane is ignored), the two are interleaved and
        // widened to 16 bits, and one multiply-add forms b0*w0 + b1*w1
        // per channel in 32 bits.
        const std::int32_t* off = &g.pairOffset[2 * static_cast<std::size_t>(g.pairStart[gi])];
        const std::int32_t* wt = &g.pairWeight[static_cast<std::size_t>(g.pairStart[gi])];
        const std::int32_t pairs = g.pairCount[gi];
        const __m128i zero = _mm_setzero_si128();
        __m128i acc[N];
        for (int r = 0; r < N; ++r) acc[r] = zero;
        if (g.pairsAdjacent[gi]) {
            // Neighbours: one 8-byte load holds both pixels (b0 g0 r0 b1 g1
            // r1 ..); shifted right by three bytes it starts at the second,
            // and interleaving the two gives b0 b1 g0 g1 r0 r1. The load
            // reaches at most 5 bytes past the later pixel: row padding, the
            // next row or the slack.
            for (std::int32_t k = 0; k < pairs; ++k) {
                const std::int32_t o0 = off[2 * k];
                const __m128i w = _mm_set1_epi32(wt[k]);
                for (int r = 0; r < N; ++r) {
                    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s[r] + o0));
                    const __m128i px =
                        _mm_unpacklo_epi8(_mm_unpacklo_epi8(v, _mm_srli_epi64(v, 24)), zero);
                    acc[r] = _mm_add_epi32(acc[r], _mm_madd_epi16(px, w));
                }
            }
        }
        for (std::int32_t k = 0; k < pairs && !g.pairsAdjacent[gi]; ++k) {
            const std::int32_t o0 = off[2 * k], o1 = off[2 * k + 1];
            const __m128i w = _mm_set1_epi32(wt[k]);
            for (int r = 0; r < N; ++r) {
                std::int32_t p0, p1;
                std::memcpy(&p0, s[r] + o0, 4);
                std::memcpy(&p1, s[r] + o1, 4);
                const __m128i px = _mm_unpacklo_epi8(
                    _mm_unpacklo_epi8(_mm_cvtsi32_si128(p0), _mm_cvtsi32_si128(p1)), zero);
                acc[r] = _mm_add_epi32(acc[r], _mm_madd_epi16(px, w));
            }
        }
        for (int r = 0; r < N; ++r) _mm_storeu_si128(reinterpret_cast<__m128i*>(sum[r]), acc[r]);
#else
        const std::int32_t* pix = &g.pixel[static_cast<std::size_t>(g.start[gi])];
        const std::int32_t* wt = &g.weight[static_cast<std::size_t>(g.start[gi])];
        const std::int32_t n = g.count[gi];
        for (int r = 0; r < N; ++r) {
            sum[r][0] = sum[r][1] = sum[r][2] = 0;
            for (std::int32_t k = 0; k < n; ++k) {
                const std::uint8_t* p = s[r] + 3 * pix[k];
                sum[r][0] += p[0] * wt[k];
                sum[r][1] += p[1] * wt[k];
                sum[r][2] += p[2] * wt[k];
            }
        }
#endif
        for (int r = 0; r < N; ++r) {
            d[r][at] = div.Clamp(sum[r][0]);
            d[r][at + 1] = div.Clamp(sum[r][1]);
            d[r][at + 2] = div.Clamp(sum[r][2]);
        }
    }
}

// Rows of the row pass, four at a time while there are four (they share
// each group's weights, loaded once), then two, then one.
void ResampleRowRun(const std::uint8_t* const* src, std::uint8_t* const* dst, std::int32_t rows,
                    std::int32_t newWidth, const FlatGroups& g) {
    const std::int64_t drainsPerRow = static_cast<std::int64_t>(g.pixel.size()) + 4 * newWidth;
    std::int32_t o = 0;
    for (; o + 3 < rows; o += 4) {
        ResampleRows<4>(src + o, dst + o, newWidth, g);
        PumpMessagesBy(4 * drainsPerRow);
    }
    for (; o + 1 < rows; o += 2) {
        ResampleRows<2>(src + o, dst + o, newWidth, g);
        PumpMessagesBy(2 * drainsPerRow);
    }
    if (o < rows) {
        ResampleRows<1>(src + o, dst + o, newWidth, g);
        PumpMessagesBy(drainsPerRow);
    }
}

[[gnu::noinline]] void HorizontalPass(std::int32_t rows, std::int32_t newWidth,
                                      const TScanLines& src, const TScanLines& dst,
                                      const FlatGroups& g) {
    // Source and destination are distinct bitmaps; sizes are invariant.
    ResampleRowRun(src.data(), dst.data(), rows, newWidth, g);
}

[[gnu::noinline]] void VerticalPass(std::int32_t width, std::int32_t newHeight,
                                    const TScanLines& src, const TScanLines& dst,
                                    const FlatGroups& g) {
    const std::size_t values = static_cast<std::size_t>(width) * 3;
    // Row-major accumulation: whole source rows times one weight into a line
    // of int32 sums. Integer sums may be reordered freely, so this gives the
    // same bits as summing per pixel, and the compiler can vectorise it.
    std::vector<std::int32_t> acc(values);
    for (std::int32_t i = 0; i < newHeight; ++i) {
        std::uint8_t* d = dst[static_cast<std::size_t>(i)];
        const Divider& div = g.divider[static_cast<std::size_t>(i)];
        const std::int32_t first = g.start[static_cast<std::size_t>(i)];
        const std::int32_t n = g.count[static_cast<std::size_t>(i)];
        if (div.total <= 0) {
            for (std::size_t x = 0; x < values; ++x) d[x] = 0;
        } else {
            std::fill(acc.begin(), acc.end(), 0);
            std::int32_t* a = acc.data();
            std::int32_t k = 0;
#if defined(__SSE2__)
            // Two source rows at a time: their bytes are interleaved and
            // widened to 16 bits, and one multiply-add forms s0*w0 + s1*w1
            // for four values in 32 bits (weights fit 16 bits, see above).
            const std::size_t vectorEnd = values & ~std::size_t{15};
            const __m128i zero = _mm_setzero_si128();
            for (; k + 1 < n; k += 2) {
                const std::uint8_t* s0 =
                    src[static_cast<std::size_t>(g.pixel[static_cast<std::size_t>(first + k)])];
                const std::uint8_t* s1 =
                    src[static_cast<std::size_t>(g.pixel[static_cast<std::size_t>(first + k + 1)])];
                const std::int32_t w0 = g.weight[static_cast<std::size_t>(first + k)];
                const std::int32_t w1 = g.weight[static_cast<std::size_t>(first + k + 1)];
                if (g_useAvx2.load(std::memory_order_relaxed)) {
                    kernels::AccumulateRowPairAvx2(a, s0, s1, w0, w1, values);
                    continue;
                }
                const __m128i w = _mm_set1_epi32(
                    static_cast<std::int32_t>((static_cast<std::uint32_t>(w1) << 16) |
                                              (static_cast<std::uint32_t>(w0) & 0xFFFFu)));
                for (std::size_t x = 0; x < vectorEnd; x += 16) {
                    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + x));
                    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s1 + x));
                    const __m128i lo = _mm_unpacklo_epi8(v0, v1), hi = _mm_unpackhi_epi8(v0, v1);
                    __m128i* out = reinterpret_cast<__m128i*>(a + x);
                    _mm_storeu_si128(out,
                                     _mm_add_epi32(_mm_loadu_si128(out),
                                                   _mm_madd_epi16(_mm_unpacklo_epi8(lo, zero), w)));
                    _mm_storeu_si128(out + 1,
                                     _mm_add_epi32(_mm_loadu_si128(out + 1),
                                                   _mm_madd_epi16(_mm_unpackhi_epi8(lo, zero), w)));
                    _mm_storeu_si128(out + 2,
                                     _mm_add_epi32(_mm_loadu_si128(out + 2),
                                                   _mm_madd_epi16(_mm_unpacklo_epi8(hi, zero), w)));
                    _mm_storeu_si128(out + 3,
                                     _mm_add_epi32(_mm_loadu_si128(out + 3),
                                                   _mm_madd_epi16(_mm_unpackhi_epi8(hi, zero), w)));
                }
                for (std::size_t x = vectorEnd; x < values; ++x) a[x] += s0[x] * w0 + s1[x] * w1;
            }
#endif
            for (; k < n; ++k) {
                const std::uint8_t* s =
                    src[static_cast<std::size_t>(g.pixel[static_cast<std::size_t>(first + k)])];
                const std::int32_t w = g.weight[static_cast<std::size_t>(first + k)];
                for (std::size_t x = 0; x < values; ++x) a[x] += s[x] * w;
            }
            if (g_useAvx2.load(std::memory_order_relaxed))
                kernels::DivideAvx2(a, d, values, div);
            else
                for (std::size_t x = 0; x < values; ++x) d[x] = div.Clamp(a[x]);
        }
        PumpMessagesBy(static_cast<std::int64_t>(n) * width + 4 * static_cast<std::int64_t>(width));
    }
}

// The terms of a pass, built once for each line length, target and filter
// and shared: a folder of photos from one camera resizes every picture with
// the same two lists, which take a few milliseconds each to build (a sine
// per term). The last few lists are kept; a thread that finds none builds
// its own outside the lock.
std::shared_ptr<const FlatGroups> SharedGroups(std::int32_t oldCount, std::int32_t newCount,
                                               std::uint8_t filterIndex) {
    struct Entry {
        std::int32_t oldCount, newCount;
        std::uint8_t filterIndex;
        std::shared_ptr<const FlatGroups> groups;
    };
    static std::mutex mutex;
    static std::deque<Entry> recent;  // the newest first
    constexpr std::size_t kKept = 8;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        for (const Entry& e : recent)
            if (e.oldCount == oldCount && e.newCount == newCount && e.filterIndex == filterIndex)
                return e.groups;
    }
    auto groups =
        std::make_shared<const FlatGroups>(BuildContributors(oldCount, newCount, filterIndex));
    const std::lock_guard<std::mutex> lock(mutex);
    recent.push_front({oldCount, newCount, filterIndex, groups});
    if (recent.size() > kKept) recent.pop_back();
    return groups;
}

}  // namespace

struct RowResampler::Groups {
    std::shared_ptr<const FlatGroups> flat;
};

RowResampler::RowResampler(std::int32_t oldWidth, std::int32_t newWidth, std::uint8_t filterIndex)
    : groups_(std::make_unique<Groups>(Groups{SharedGroups(oldWidth, newWidth, filterIndex)})),
      newWidth_(newWidth) {}

RowResampler::~RowResampler() = default;

void RowResampler::Apply(const std::uint8_t* const* sources, std::uint8_t* const* destinations,
                         int rows) const {
    ResampleRowRun(sources, destinations, rows, newWidth_, *groups_->flat);
}

void ResampleColumns(Bitmap& intermediate, Bitmap& destination, std::int32_t newHeight,
                     std::uint8_t filterIndex) {
    destination.SetFormat(PixelFormat::Bgr24);
    destination.SetSize(intermediate.Width(), newHeight);
    VerticalPass(intermediate.Width(), newHeight, BuildScanLines(intermediate),
                 BuildScanLines(destination),
                 *SharedGroups(intermediate.Height(), newHeight, filterIndex));
}

std::vector<ResamplerSimd> AvailableResamplerSimd() {
    std::vector<ResamplerSimd> levels{ResamplerSimd::Baseline};
    if (kernels::HaveAvx2()) levels.push_back(ResamplerSimd::Avx2);
    return levels;
}

void UseResamplerSimd(ResamplerSimd level) {
    g_useAvx2 = level == ResamplerSimd::Avx2 && kernels::HaveAvx2();
}

bool ResampleBitmap(Bitmap* Source, Bitmap* Destination, std::uint16_t NewWidth,
                    std::uint16_t NewHeight, std::uint8_t FilterIndex) {
    if (Source && Source->Width() == NewWidth && Source->Height() == NewHeight) {
        if (Destination && Destination != Source) *Destination = *Source;
        return true;
    }
    try {
        auto check = [](std::int64_t size) {
            if (size < 1 || size > kMaxResampleSide) throw std::range_error("Error size!");
        };
        check(NewHeight);
        check(NewWidth);
        if (!Source) throw std::range_error("Error size!");
        check(Source->Width());
        check(Source->Height());

        Source->SetFormat(PixelFormat::Bgr24);
        const std::int32_t sourceWidth = Source->Width(), sourceHeight = Source->Height();
        Bitmap intermediate(NewWidth, sourceHeight);
        const TScanLines a = BuildScanLines(*Source);
        const TScanLines b = BuildScanLines(intermediate);
        HorizontalPass(sourceHeight, NewWidth, a, b,
                       *SharedGroups(sourceWidth, NewWidth, FilterIndex));

        Bitmap* result = (Destination && Destination != Source) ? Destination : Source;
        ResampleColumns(intermediate, *result, NewHeight, FilterIndex);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tolvane
