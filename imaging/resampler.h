// Two-pass separable resampling of 24-bit bitmaps with a tent or a Lanczos-3
// filter and 8-bit fixed-point weights. The weights follow fixed numeric
// rules (single-precision values rounded where they are formed, extended
// precision in between, ties to even), so results are reproducible to the bit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/bitmap.h"

namespace tolvane {

// The longest side, of the source or of the result, the resampler takes.
inline constexpr std::int32_t kMaxResampleSide = 32767;

// The instruction sets the passes can use on this processor, baseline first.
// The best one is used unless a test picks another; every one gives the same
// bytes.
enum class ResamplerSimd { Baseline, Avx2 };
std::vector<ResamplerSimd> AvailableResamplerSimd();
void UseResamplerSimd(ResamplerSimd level);

// One term of a weighted sum.
struct TContributor {
    std::int32_t Pixel;   // source index along the axis, already inside the line
    std::int32_t Weight;  // filter value x 256, rounded; never 0
};

// The terms of one destination index.
struct TPixelGroup {
    std::vector<TContributor> Contributors;  // allocated with trunc(2R + 1) entries
    std::int32_t Count = 0;                  // entries in use
};

using TGroupList = std::vector<TPixelGroup>;
using TScanLines = std::vector<std::uint8_t*>;

float TentFilter(float x);
float Lanczos3Filter(float x);

// The terms of one pass: a line of OldCount pixels to one of NewCount.
TGroupList BuildContributors(std::int32_t OldCount, std::int32_t NewCount,
                             std::uint8_t FilterIndex);

TScanLines BuildScanLines(Bitmap& bitmap);

// The row pass for callers that have the source one row at a time (the
// decoder); ResampleColumns below finishes the job. The same arithmetic as
// ResampleBitmap, so the same bytes.
class RowResampler {
  public:
    RowResampler(std::int32_t oldWidth, std::int32_t newWidth, std::uint8_t filterIndex);
    ~RowResampler();
    RowResampler(const RowResampler&) = delete;
    RowResampler& operator=(const RowResampler&) = delete;
    // sources[r] holds oldWidth pixels and must be readable for
    // Bitmap::kSlack bytes after them; destinations[r] receives newWidth
    // pixels. Several rows in one call share the weights, which is faster
    // than one row at a time.
    void Apply(const std::uint8_t* const* sources, std::uint8_t* const* destinations,
               int rows) const;

  private:
    struct Groups;
    std::unique_ptr<Groups> groups_;
    std::int32_t newWidth_;
};

// The column pass: `intermediate` (new width x old height) into
// `destination`, which is set to 24 bits and new width x newHeight.
void ResampleColumns(Bitmap& intermediate, Bitmap& destination, std::int32_t newHeight,
                     std::uint8_t filterIndex);

// Resizes Source to NewWidth x NewHeight with filter 0 (tent) or 1
// (Lanczos-3). With Destination null or equal to Source the result replaces
// the source; otherwise it goes to Destination and Source keeps its size
// (but is converted to 24 bits). Same size: Destination becomes a copy and no
// check is made. Returns false, changing nothing, when a size of the result
// or of the source lies outside 1..32767 or Source is null; also false when
// anything fails on the way.
bool ResampleBitmap(Bitmap* Source, Bitmap* Destination, std::uint16_t NewWidth,
                    std::uint16_t NewHeight, std::uint8_t FilterIndex);

}  // namespace tolvane
