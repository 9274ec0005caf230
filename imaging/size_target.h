// A picture coded as a JPEG of at most a given number of bytes, as sharp as
// that allows: the highest quality that fits, found on a sample of its
// rows and checked on the whole; where even a quality floor would not fit,
// fewer pixels instead, as many as fit at the floor, found on a few strips
// resampled on their own so that the whole is resampled once. Knows nothing
// of jobs or PDFs.
#pragma once

#include <cstdint>
#include <string>

#include "imaging/bitmap.h"

namespace tolvane {

// Below this quality, JPEG's blocks cost a photo more than resampling it to
// fewer pixels does: the picture is made smaller instead. Measured on 40
// photo-like and 12 textured 12-megapixel pictures kept under 5 and 10 MB
// (SSIM against the sources at 2000 pixels, bench/max_size.sh): floors of
// 65, 75 and 80 did worse on one set or the other.
inline constexpr int kQualityFloor = 70;
// The fewest pixels along the longer side a picture is brought down to.
inline constexpr int kFewestPixels = 320;

struct CodedUnder {
    bool fits = false;  // the file holds at most the bytes asked for
    int quality = 0;
    int width = 0, height = 0;
    std::uint64_t bytes = 0;
};

// Writes `picture` (24-bit, left so; coded as one gray component with `gray`) to
// `path` at the highest quality up to `ceiling` whose file takes at most
// `budget` bytes, resampled (Lanczos-3) to fewer pixels where even the
// floor's quality would not fit. `fits` is false when nothing down to the
// fewest pixels and quality 10 does, and the smallest is written. Throws
// JpegWriteError for a file that cannot be written.
CodedUnder CodeJpegUnder(Bitmap& picture, bool gray, std::uint64_t budget, const std::string& path,
                         int ceiling);

}  // namespace tolvane
