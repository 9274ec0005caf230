#include "imaging/size_target.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "imaging/jpeg_codec.h"
#include "imaging/resampler.h"
#include "platform/files.h"

namespace tolvane {
namespace {

// `picture` resampled (Lanczos-3) to `scale` of its sides, into `out`.
bool Scaled(Bitmap& picture, double scale, Bitmap& out) {
    const int w = std::max(1, static_cast<int>(std::lround(picture.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(picture.Height() * scale)));
    return ResampleBitmap(&picture, &out, static_cast<std::uint16_t>(w),
                          static_cast<std::uint16_t>(h), 1);
}

// What the sample's word is aimed at: a little under the budget, so that
// the whole, coded once, mostly fits at the first try.
constexpr double kAim = 0.995;
// Huffman codes made for each picture: the bytes they save buy quality.
constexpr JpegTables kTables = JpegTables::Optimized;

// A picture's bytes at a quality, told from every eighth band of 16 rows
// (at least one band), which codes to about an eighth of the whole. Each
// quality is coded once.
class RowSample {
  public:
    RowSample(const Bitmap& picture, bool gray) : width_(picture.Width()), gray_(gray) {
        constexpr int kBand = 16, kEvery = 8;
        for (int y = 0; y < picture.Height(); ++y)
            if ((y / kBand) % kEvery == 0) rows_.push_back(picture.Row(y));
        share_ = static_cast<double>(picture.Height()) / static_cast<double>(rows_.size());
    }
    double Bytes(int quality) {
        auto [at, added] = bytes_.try_emplace(quality, 0.0);
        if (added)
            at->second = static_cast<double>(JpegSizeOfRows(rows_.data(), width_,
                                                            static_cast<int>(rows_.size()), gray_,
                                                            quality, kTables)) *
                         share_;
        return at->second;
    }
    // The highest quality from `low` to `high` whose bytes, times `ratio`
    // (what the whole took over what the sample said), come to at most
    // `budget`; `low` when none does. Looked for a step at a time from
    // `near` where the answer is likely close to it, by halving otherwise.
    int Highest(int low, int high, double ratio, double budget, int near = -1) {
        auto fits = [&](int quality) { return Bytes(quality) * ratio <= budget; };
        if (near > low && near <= high) {
            if (fits(near)) {
                low = near;
                for (int step = 0; step < 2 && low < high; ++step, ++low)
                    if (!fits(low + 1)) return low;
            } else {
                high = near - 1;
                for (int step = 0; step < 2 && high > low; ++step, --high)
                    if (fits(high)) return high;
            }
        }
        int best = low;
        ++low;
        while (low <= high) {
            const int mid = (low + high) / 2;
            if (fits(mid)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        return best;
    }

  private:
    int width_;
    bool gray_;
    std::vector<const std::uint8_t*> rows_;
    double share_ = 1;
    std::map<int, double> bytes_;
};

// What a picture would take brought down to fewer pixels, told without
// resampling it whole: a few strips of its rows, spread over its height,
// laid one under the other and resampled together. Where two strips meet
// the filter mixes them, and a block holding such a seam costs more than
// any of the picture's own: only whole rows of blocks clear of the seams
// are coded.
class StripSample {
  public:
    explicit StripSample(const Bitmap& picture) {
        const int count = std::max(1, (picture.Height() + kEvery - 1) / kEvery);
        rows_ = std::min(kRows, picture.Height());
        strips_ = Bitmap(picture.Width(), rows_ * count, picture.Format());
        for (int k = 0; k < count; ++k) {
            const int first =
                std::clamp(static_cast<int>((k + 0.5) * picture.Height() / count) - rows_ / 2, 0,
                           picture.Height() - rows_);
            for (int y = 0; y < rows_; ++y)
                std::copy_n(picture.Row(first + y), picture.Stride(), strips_.Row(k * rows_ + y));
        }
        height_ = picture.Height();
    }
    // The bytes at `scale` of its sides and `quality`; 0 when the strips
    // cannot be brought to that size.
    double Bytes(double scale, bool gray, int quality) {
        Bitmap made;
        if (!Scaled(strips_, scale, made)) return 0;
        if (gray) made.SetFormat(PixelFormat::Gray8);
        // Each strip's middle rows, as many whole rows of blocks as lie
        // three rows or more from its edges (the filter's reach).
        const int count = strips_.Height() / rows_;
        const double each = static_cast<double>(made.Height()) / count;
        const int taken = std::max(1, (static_cast<int>(each) - 6) / 16 * 16);
        std::vector<const std::uint8_t*> rows;
        for (int k = 0; k < count; ++k) {
            const int first = static_cast<int>(std::lround(each * (k + 0.5))) - taken / 2;
            for (int y = 0; y < taken; ++y)
                rows.push_back(made.Row(std::clamp(first + y, 0, made.Height() - 1)));
        }
        return static_cast<double>(JpegSizeOfRows(rows.data(), made.Width(),
                                                  static_cast<int>(rows.size()), gray, quality,
                                                  kTables)) *
               height_ * scale / static_cast<double>(rows.size());
    }

  private:
    static constexpr int kRows = 128, kEvery = 1024;
    Bitmap strips_;
    int rows_ = 0, height_ = 0;
};

// The sides' scale at which the picture takes about `budget` at `quality`:
// bytes fall with the pixels, but at a pace of each picture's own (fine
// grain goes, broad colour stays), so each step learns that pace from the
// last strips coded. `full` is what the whole takes at its own size.
double ScaleFor(const Bitmap& picture, bool gray, double budget, int quality, double full) {
    const double fewest = std::min(
        0.999, static_cast<double>(kFewestPixels) / std::max(picture.Width(), picture.Height()));
    StripSample strips(picture);
    double pace = 2.5;  // bytes as scale^pace, as it mostly is for photos
    double scale = 1, bytes = full;
    for (int step = 0; step < 4; ++step) {
        const double next = std::clamp(scale * std::pow(budget / bytes, 1 / pace), fewest, 0.999);
        const double measured = strips.Bytes(next, gray, quality);
        if (measured <= 0) break;
        if (std::abs(std::log(next / scale)) > 0.01)
            pace = std::clamp(std::log(measured / bytes) / std::log(next / scale), 0.8, 3.0);
        scale = next;
        bytes = measured;
        if (std::abs(bytes / budget - 1) < 0.06 || (scale <= fewest && bytes <= budget)) break;
    }
    return scale;
}

// The picture as a gray page's coder takes it: one gray sample a pixel.
Bitmap GrayOf(const Bitmap& picture) {
    Bitmap gray = picture;
    gray.SetFormat(PixelFormat::Gray8);
    return gray;
}

// Codes the picture into `path` (a GrayOf picture with `gray`); the bytes
// written.
std::uint64_t Write(const Bitmap& picture, bool gray, const std::string& path, int quality) {
    if (gray)
        EncodeGrayJpegFile(picture.Row(0), picture.Width(), picture.Height(), picture.Stride(),
                           path, quality, kTables);
    else
        EncodeJpegFile(picture, path, quality, JpegChroma::Halved, kTables);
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

// The highest quality from `low` to `ceiling` at which `at` fits `budget`,
// written to `path`: the word of `sample` (taken on `at`), checked on the
// whole and mended with what the whole took (at most a few more codings).
// `fits` is false when even `low` does not fit; `low`'s file is written
// then. The search starts from `near` when it is not -1.
CodedUnder CodeAtBestQuality(const Bitmap& at, RowSample& sample, bool gray, std::uint64_t budget,
                             const std::string& path, int low, int ceiling, int near) {
    const double aim = static_cast<double>(budget) * kAim;
    int quality = sample.Highest(low, ceiling, 1, aim, near);
    std::uint64_t bytes = Write(at, gray, path, quality);
    for (int tries = 0; tries < 3; ++tries) {
        const double ratio = static_cast<double>(bytes) / sample.Bytes(quality);
        if (bytes <= budget) {
            // Room left: one step up to what the mended word allows, when
            // the step is worth a coding more (the budget little used, or
            // the ceiling in reach).
            if (quality == ceiling) break;
            const int better =
                sample.Highest(quality, ceiling, ratio, static_cast<double>(budget), quality + 1);
            if (better == quality || (better < ceiling && static_cast<double>(bytes) >=
                                                              static_cast<double>(budget) * 0.965))
                break;
            const std::uint64_t taken = TakeIfFits(at, gray, path, better, budget);
            if (taken == 0) break;
            quality = better;
            bytes = taken;
            if (better == ceiling) break;
        } else {
            if (quality == low) break;
            quality =
                std::min(quality - 1, sample.Highest(low, quality - 1, ratio, aim, quality - 1));
            bytes = Write(at, gray, path, quality);
        }
    }
    return {bytes <= budget, quality, at.Width(), at.Height(), bytes};
}

}  // namespace

CodedUnder CodeJpegUnder(Bitmap& picture, bool gray, std::uint64_t budget, const std::string& path,
                         int ceiling) {
    ceiling = std::clamp(ceiling, 10, 100);
    const int floor = std::min(kQualityFloor, ceiling);
    const double longest = std::max(picture.Width(), picture.Height());
    const double fewest = std::min(1.0, kFewestPixels / longest);
    // The rows coded: the picture's own, or gray ones for a gray page.
    const Bitmap grayWhole = gray ? GrayOf(picture) : Bitmap();
    const Bitmap& whole = gray ? grayWhole : picture;
    RowSample wholeSample(whole, gray);
    double scale = 1;
    // Over even at the floor: fewer pixels, as many as the budget allows at
    // the floor's quality, resampled once.
    const double full = wholeSample.Bytes(floor);
    if (full > static_cast<double>(budget) && fewest < 1)
        scale = ScaleFor(picture, gray, static_cast<double>(budget) * kAim, floor, full);
    CodedUnder result;
    const Bitmap* at = &whole;
    Bitmap smaller, graySmaller;
    for (int round = 0;; ++round) {
        std::optional<RowSample> smallerSample;
        if (scale < 1) {
            if (!Scaled(picture, scale, smaller)) break;
            if (gray) graySmaller = GrayOf(smaller);
            at = gray ? &graySmaller : &smaller;
            smallerSample.emplace(*at, gray);
        }
        result = CodeAtBestQuality(*at, smallerSample ? *smallerSample : wholeSample, gray, budget,
                                   path, std::max(10, floor - 10), ceiling, scale < 1 ? floor : -1);
        // The strips' word was off: fewer pixels again, about as many
        // fewer as the bytes are too many.
        if (result.fits || scale <= fewest || round == 3) break;
        scale = std::max(fewest, scale * std::clamp(std::sqrt(static_cast<double>(budget) /
                                                              static_cast<double>(result.bytes)) *
                                                        0.97,
                                                    0.25, 0.9));
    }
    // Still over: the lowest quality left, the smallest there is.
    for (int quality = floor - 20; quality >= 10 && !result.fits; quality -= 10) {
        const std::uint64_t bytes = Write(*at, gray, path, quality);
        result = {bytes <= budget, quality, at->Width(), at->Height(), bytes};
    }
    return result;
}

}  // namespace tolvane
