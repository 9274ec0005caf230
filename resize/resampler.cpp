#include "resize/resampler.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "platform/pump.h"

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
constexpr std::int32_t kMaxSize = 32767;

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

float Lanczos3Filter(float x) {
    if (x == 0.0f) return 1.0f;
    const float a = std::fabs(x);
    if (a >= 3.0f) return 0.0f;
    const float y = Single(kPi * a);
    const float s = Single(std::sin(Extended{y}) / y);
    const float z = Single(Extended{y} / 3);
    return Single(std::sin(Extended{z}) / z * s);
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
        }
    }
};

// Why no int32 sum overflows: a term's |w| is at most 256 * scale * |F| + 1/2
// (or 256 * |F| + 1/2 when enlarging), with |F| <= 1. Terms with a non-zero
// weight exist only while 256 * scale > 1/2, so a group has at most
// 2 * 3 * 512 + 1 of them, and the filters' areas bound the rest: the |w| of
// one group add up to well under 4,000. A sum is then below 255 * 4,000,
// about 2^20, far from 2^31.

void HorizontalPass(std::int32_t rows, std::int32_t newWidth, const TScanLines& src,
                    const TScanLines& dst, const FlatGroups& g) {
    const std::int64_t drainsPerRow = static_cast<std::int64_t>(g.pixel.size()) + 4 * newWidth;
    for (std::int32_t o = 0; o < rows; ++o) {
        // Source and destination are distinct bitmaps; sizes are invariant.
        const std::uint8_t* s = src[static_cast<std::size_t>(o)];
        std::uint8_t* d = dst[static_cast<std::size_t>(o)];
        for (std::int32_t i = 0; i < newWidth; ++i, d += 3) {
            const Divider& div = g.divider[static_cast<std::size_t>(i)];
            if (div.total <= 0) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            const std::int32_t* pix =
                &g.pixel[static_cast<std::size_t>(g.start[static_cast<std::size_t>(i)])];
            const std::int32_t* wt =
                &g.weight[static_cast<std::size_t>(g.start[static_cast<std::size_t>(i)])];
            const std::int32_t n = g.count[static_cast<std::size_t>(i)];
            std::int32_t b = 0, gr = 0, r = 0;
            for (std::int32_t k = 0; k < n; ++k) {
                const std::uint8_t* p = s + 3 * pix[k];
                const std::int32_t w = wt[k];
                b += p[0] * w;
                gr += p[1] * w;
                r += p[2] * w;
            }
            d[0] = div.Clamp(b);
            d[1] = div.Clamp(gr);
            d[2] = div.Clamp(r);
        }
        PumpMessagesBy(drainsPerRow);
    }
}

void VerticalPass(std::int32_t width, std::int32_t newHeight, const TScanLines& src,
                  const TScanLines& dst, const FlatGroups& g) {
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
            for (std::int32_t k = 0; k < n; ++k) {
                const std::uint8_t* s =
                    src[static_cast<std::size_t>(g.pixel[static_cast<std::size_t>(first + k)])];
                const std::int32_t w = g.weight[static_cast<std::size_t>(first + k)];
                for (std::size_t x = 0; x < values; ++x) a[x] += s[x] * w;
            }
            for (std::size_t x = 0; x < values; ++x) d[x] = div.Clamp(a[x]);
        }
        PumpMessagesBy(static_cast<std::int64_t>(n) * width + 4 * static_cast<std::int64_t>(width));
    }
}

}  // namespace

void ApplyContributors(std::int32_t OuterCount, std::int32_t InnerCount, const TScanLines& Src,
                       bool Horizontal, const TScanLines& Dst, const TGroupList& Groups) {
    const FlatGroups flat(Groups);
    if (Horizontal)
        HorizontalPass(OuterCount, InnerCount, Src, Dst, flat);
    else
        VerticalPass(OuterCount, InnerCount, Src, Dst, flat);
}

bool ResampleBitmap(Bitmap* Source, Bitmap* Destination, std::uint16_t NewWidth,
                    std::uint16_t NewHeight, std::uint8_t FilterIndex) {
    if (Source && Source->Width() == NewWidth && Source->Height() == NewHeight) {
        if (Destination && Destination != Source) *Destination = *Source;
        return true;
    }
    try {
        auto check = [](std::int64_t size) {
            if (size < 1 || size > kMaxSize) throw std::range_error("Error size!");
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
        ApplyContributors(sourceHeight, NewWidth, a, true, b,
                          BuildContributors(sourceWidth, NewWidth, FilterIndex));

        Bitmap* result = (Destination && Destination != Source) ? Destination : Source;
        result->SetFormat(PixelFormat::Bgr24);
        result->SetSize(NewWidth, NewHeight);
        ApplyContributors(NewWidth, NewHeight, b, false, BuildScanLines(*result),
                          BuildContributors(sourceHeight, NewHeight, FilterIndex));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tolvane
