#include "imaging/size_target.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "imaging/jpeg_codec.h"
#include "imaging/resampler.h"
#include "platform/files.h"

namespace tolvane {
namespace {

// The sample a quality is looked for on: every eighth band of 16 rows
// (at least one band), which codes to about an eighth of the whole.
constexpr int kBand = 16, kEvery = 8;

struct Sample {
    std::vector<const std::uint8_t*> rows;
    double share = 1;  // the whole's rows over the sample's
};

Sample SampleOf(const Bitmap& picture) {
    Sample sample;
    for (int y = 0; y < picture.Height(); ++y)
        if ((y / kBand) % kEvery == 0) sample.rows.push_back(picture.Row(y));
    sample.share = static_cast<double>(picture.Height()) / static_cast<double>(sample.rows.size());
    return sample;
}

// The highest quality from `low` to `high` whose estimate fits `budget`, by
// halving on the sample, and whether `low`'s estimate fits at all (with
// what it says `low` would take).
struct OnSample {
    int quality;
    bool fits;
    double lowBytes;
};
OnSample QualityOnSample(const Bitmap& picture, bool gray, std::uint64_t budget, int low,
                         int high) {
    const Sample sample = SampleOf(picture);
    auto estimate = [&](int quality) {
        return static_cast<double>(JpegSizeOfRows(sample.rows.data(), picture.Width(),
                                                  static_cast<int>(sample.rows.size()), gray,
                                                  quality)) *
               sample.share;
    };
    // The floor first: when even it is well over, the whole is not coded.
    const double lowBytes = estimate(low);
    if (lowBytes > static_cast<double>(budget)) return {low, false, lowBytes};
    int best = low;
    ++low;
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (estimate(mid) <= static_cast<double>(budget)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return {best, true, lowBytes};
}

// Codes the picture into `path` (gray rows for a gray page); the bytes
// written.
std::uint64_t Write(const Bitmap& picture, bool gray, const std::string& path, int quality) {
    if (gray) {
        Bitmap g = picture;
        g.SetFormat(PixelFormat::Gray8);
        EncodeGrayJpegFile(g.Row(0), g.Width(), g.Height(), g.Stride(), path, quality);
    } else {
        EncodeJpegFile(picture, path, quality);
    }
    const FileHandle file = OpenForReading(path);
    return file ? static_cast<std::uint64_t>(std::max<std::int64_t>(FileSize(file.get()), 0)) : 0;
}

// Codes `at` at `quality` beside `path` and takes it in `path`'s place when
// it fits `budget`; the bytes it took, or 0 when it did not fit.
std::uint64_t TakeIfFits(const Bitmap& at, bool gray, const std::string& path, int quality,
                         std::uint64_t budget) {
    const std::string next = path + ".next";
    const std::uint64_t bytes = Write(at, gray, next, quality);
    if (bytes > budget || std::rename(next.c_str(), path.c_str()) != 0) {
        DeleteFile(next);
        return 0;
    }
    return bytes;
}

// `picture` resampled (Lanczos-3) to `scale` of its sides, into `out`.
bool Scaled(Bitmap& picture, double scale, Bitmap& out) {
    const int w = std::max(1, static_cast<int>(std::lround(picture.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(picture.Height() * scale)));
    return ResampleBitmap(&picture, &out, static_cast<std::uint16_t>(w),
                          static_cast<std::uint16_t>(h), 1);
}

}  // namespace

CodedUnder CodeJpegUnder(Bitmap& picture, bool gray, std::uint64_t budget, const std::string& path,
                         int ceiling) {
    Bitmap smaller;
    const Bitmap* at = &picture;
    double scale = 1;
    CodedUnder result;
    for (;;) {
        const OnSample guess = QualityOnSample(*at, gray, budget, kQualityFloor, ceiling);
        int quality = guess.quality;
        // Far over at the floor by the sample's word: fewer pixels at once,
        // without coding the whole.
        const bool farOver = !guess.fits && guess.lowBytes > static_cast<double>(budget) * 1.15;
        std::uint64_t bytes =
            farOver ? static_cast<std::uint64_t>(guess.lowBytes) : Write(*at, gray, path, quality);
        // The sample's word checked on the whole: down a step at a time
        // while it does not fit, then up while the next still fits (the
        // sample's word is a little cautious).
        while (!farOver && bytes > budget && quality > kQualityFloor) {
            quality = std::max(kQualityFloor, quality - 2);
            bytes = Write(*at, gray, path, quality);
        }
        while (bytes <= budget && quality < ceiling) {
            const std::uint64_t better = TakeIfFits(*at, gray, path, quality + 1, budget);
            if (better == 0) break;
            bytes = better;
            ++quality;
        }
        result = {!farOver && bytes <= budget, quality, at->Width(), at->Height(), bytes};
        const int longer = std::max(at->Width(), at->Height());
        if (result.fits || longer <= kFewestPixels) break;
        // Fewer pixels: about as many fewer as the bytes are too many.
        const double fewest =
            static_cast<double>(kFewestPixels) / std::max(picture.Width(), picture.Height());
        scale = std::max(
            fewest,
            scale * std::clamp(
                        std::sqrt(static_cast<double>(budget) / static_cast<double>(bytes)) * 0.97,
                        0.25, 0.9));
        if (!Scaled(picture, scale, smaller)) break;
        at = &smaller;
    }
    if (result.fits && at == &smaller &&
        static_cast<double>(result.bytes) < static_cast<double>(budget) * 0.98) {
        // Brought down to fewer pixels, the bytes left over buy some back.
        const double more =
            scale * std::sqrt(static_cast<double>(budget) / static_cast<double>(result.bytes)) *
            0.99;
        Bitmap larger;
        if (more < 1 && Scaled(picture, more, larger))
            if (const std::uint64_t bytes = TakeIfFits(larger, gray, path, result.quality, budget))
                result = {true, result.quality, larger.Width(), larger.Height(), bytes};
    }
    if (!result.fits) {
        // The fewest pixels at the lowest quality left: the smallest there is.
        for (int quality = kQualityFloor - 10; quality >= 10 && !result.fits; quality -= 10) {
            const std::uint64_t bytes = Write(*at, gray, path, quality);
            result = {bytes <= budget, quality, at->Width(), at->Height(), bytes};
        }
    }
    return result;
}

}  // namespace tolvane
