#include "resize/resize_pass.h"

#include <cmath>

#include "platform/files.h"
#include "platform/pump.h"
#include "resize/jpeg_codec.h"
#include "resize/resampler.h"

namespace tolvane {

std::atomic<bool> ResizeStopRequested{false};

namespace {

// The resampler takes sides up to this long; a larger frame cannot give a
// copy when a target size is set, and is refused before it is decoded.
constexpr int kMaxResampleSide = 32767;

// round(numerator / denominator), ties to even, kept as its low 16 bits.
std::uint16_t DerivedSide(std::int64_t numerator, std::int64_t denominator) {
    const long double quotient = static_cast<long double>(numerator) / denominator;
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(std::rint(quotient)));
}

}  // namespace

bool SaveBitmapAsJpeg(const Bitmap& Bitmap, const std::string& FileName, std::uint8_t Quality) {
    if (Bitmap.Empty()) return false;
    EncodeJpegFile(Bitmap, FileName, Quality);
    return true;
}

bool ResizeJpegFile(const std::string& SourcePath, const std::string& CopyPath,
                    std::uint8_t Quality, std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                    std::uint8_t FilterSelector) {
    const bool resample = TargetWidth != 0 || TargetHeight != 0;
    Bitmap source;
    if (!DecodeJpegFile(SourcePath, source, resample ? kMaxResampleSide : 0)) return false;
    if (!resample) return SaveBitmapAsJpeg(source, CopyPath, Quality);

    const std::int64_t w = source.Width(), h = source.Height();
    if (TargetHeight == 0)
        TargetHeight = DerivedSide(h * TargetWidth, w);
    else if (TargetWidth == 0)
        TargetWidth = DerivedSide(TargetHeight * w, h);

    Bitmap destination;
    const std::uint8_t filterIndex = FilterSelector != 0 ? 0 : 1;
    if (!ResampleBitmap(&source, &destination, TargetWidth, TargetHeight, filterIndex))
        return false;
    source = Bitmap();  // the full-size picture is no longer needed
    return SaveBitmapAsJpeg(destination, CopyPath, Quality);
}

bool ResizeJpegsToTemp(const std::vector<std::string>& Files, std::vector<std::string>& Copies,
                       ProgressProc Progress, std::uint8_t Quality, std::uint16_t TargetWidth,
                       std::uint16_t TargetHeight, std::uint8_t FilterSelector) {
    ResizeStopRequested = false;
    if (Files.empty()) return false;
    const auto count = static_cast<std::int32_t>(Files.size());
    for (std::int32_t i = 0; i < count; ++i) {
        if (ResizeStopRequested.load(std::memory_order_relaxed)) break;
        const std::string& source = Files[static_cast<std::size_t>(i)];
        if (FileExists(source)) {
            // Copies are named after the source's place in the list, in a
            // folder only this user can reach.
            const std::string copy = PrivateTempFolder() + std::to_string(i) + ".jpg";
            if (ResizeJpegFile(source, copy, Quality, TargetWidth, TargetHeight, FilterSelector))
                Copies.push_back(copy);
            if (Progress) Progress(source, count - 1, i + 1);
        }
        PumpMessages();
    }
    return true;
}

}  // namespace tolvane
