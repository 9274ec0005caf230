#include "resize/resize_pass.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <memory>

#include "platform/files.h"
#include "platform/pump.h"
#include "resize/jpeg_codec.h"
#include "resize/resampler.h"

namespace tolvane {

std::atomic<bool> ResizeStopRequested{false};

namespace {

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

namespace {

// Resamples while decoding: each decoded row goes through the row pass at
// once, so the full-size picture is never held. The result is the same as
// decoding whole and calling ResampleBitmap; the same-size shortcut and the
// size checks are decided here from the frame header, as there.
class ResizingSink : public JpegRowSink {
  public:
    enum class Outcome { Resampled, Refused, SameSize };

    ResizingSink(std::uint16_t targetWidth, std::uint16_t targetHeight, std::uint8_t filterIndex)
        : targetWidth_(targetWidth), targetHeight_(targetHeight), filterIndex_(filterIndex) {}

    bool Begin(int width, int height) override {
        outcome_ = Outcome::Refused;
        auto inRange = [](std::int64_t side) { return side >= 1 && side <= kMaxResampleSide; };
        if (width <= 0 || height <= 0) return false;
        if (targetHeight_ == 0)
            targetHeight_ = DerivedSide(std::int64_t{height} * targetWidth_, width);
        else if (targetWidth_ == 0)
            targetWidth_ = DerivedSide(std::int64_t{targetHeight_} * width, height);
        if (width == targetWidth_ && height == targetHeight_) {
            // The target is the picture's own size: no resampling, the
            // picture itself is encoded again.
            try {
                intermediate_ = Bitmap(width, height);
            } catch (const std::exception&) {
                return false;
            }
            outcome_ = Outcome::SameSize;
            return true;
        }
        if (!inRange(targetHeight_) || !inRange(targetWidth_) || !inRange(width) ||
            !inRange(height))
            return false;
        try {
            rows_ = std::make_unique<RowResampler>(width, targetWidth_, filterIndex_);
            intermediate_ = Bitmap(targetWidth_, height);
        } catch (const std::exception&) {
            return false;  // as the resampler does when memory runs out
        }
        outcome_ = Outcome::Resampled;
        return true;
    }

    // Rows wait until a batch is complete and then go through the row pass
    // together, in pairs that share the weights: the weights stay in the
    // cache for the whole batch instead of being pushed out by the decoder
    // between rows. The decoder keeps a batch's rows valid (kRowBatch).
    void Row(int y, const std::uint8_t* bgr) override {
        if (outcome_ == Outcome::SameSize) {
            std::memcpy(intermediate_.Row(y), bgr,
                        static_cast<std::size_t>(intermediate_.Width()) * 3);
            return;
        }
        pending_[count_++] = bgr;
        if (count_ < kRowBatch && y + 1 < intermediate_.Height()) return;
        const int first = y + 1 - count_;
        int k = 0;
        for (; k + 1 < count_; k += 2)
            rows_->Apply2(pending_[k], pending_[k + 1], intermediate_.Row(first + k),
                          intermediate_.Row(first + k + 1));
        if (k < count_) rows_->Apply(pending_[k], intermediate_.Row(first + k));
        count_ = 0;
    }

    Outcome outcome() const { return outcome_; }
    std::uint16_t targetWidth() const { return targetWidth_; }
    std::uint16_t targetHeight() const { return targetHeight_; }
    // The row pass's result, or the picture itself when the size is its own.
    Bitmap& intermediate() { return intermediate_; }

  private:
    std::uint16_t targetWidth_, targetHeight_;
    std::uint8_t filterIndex_;
    Outcome outcome_ = Outcome::Refused;
    std::unique_ptr<RowResampler> rows_;
    Bitmap intermediate_;
    const std::uint8_t* pending_[kRowBatch] = {};
    int count_ = 0;
};

}  // namespace

bool ResizeJpegFile(const std::string& SourcePath, const std::string& CopyPath,
                    std::uint8_t Quality, std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                    std::uint8_t FilterSelector) {
    if (TargetWidth == 0 && TargetHeight == 0) {
        Bitmap picture;
        DecodeJpegFile(SourcePath, picture);
        return SaveBitmapAsJpeg(picture, CopyPath, Quality);
    }
    const std::uint8_t filterIndex = FilterSelector != 0 ? 0 : 1;
    ResizingSink sink(TargetWidth, TargetHeight, filterIndex);
    DecodeJpegRows(SourcePath, sink);
    switch (sink.outcome()) {
        case ResizingSink::Outcome::Refused:
            return false;
        case ResizingSink::Outcome::SameSize:
            return SaveBitmapAsJpeg(sink.intermediate(), CopyPath, Quality);
        case ResizingSink::Outcome::Resampled:
            break;
    }
    Bitmap destination;
    try {
        ResampleColumns(sink.intermediate(), destination, sink.targetHeight(), filterIndex);
    } catch (const std::exception&) {
        return false;  // as the resampler does when memory runs out
    }
    sink.intermediate() = Bitmap();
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
