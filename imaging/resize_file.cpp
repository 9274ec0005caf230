#include "imaging/resize_file.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

#include "imaging/jpeg_codec.h"
#include "imaging/picture_limits.h"
#include "imaging/resampler.h"
#include "messages/message_ids.h"
#include "platform/run_folder.h"

namespace tolvane {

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
    enum class Outcome { Resampled, Refused, SameSize, TooLarge };

    ResizingSink(std::uint16_t targetWidth, std::uint16_t targetHeight, std::uint8_t filterIndex,
                 bool fitInside)
        : targetWidth_(targetWidth),
          targetHeight_(targetHeight),
          filterIndex_(filterIndex),
          fitInside_(fitInside) {}

    bool Begin(int width, int height) override {
        outcome_ = Outcome::Refused;
        width_ = width;
        height_ = height;
        auto inRange = [](std::int64_t side) { return side >= 1 && side <= kMaxResampleSide; };
        if (width <= 0 || height <= 0) return false;
        if (fitInside_ && targetWidth_ != 0 && targetHeight_ != 0) {
            // The side that binds stays; the other follows the picture.
            if (std::int64_t{width} * targetHeight_ >= std::int64_t{height} * targetWidth_)
                targetHeight_ = 0;
            else
                targetWidth_ = 0;
        }
        if (targetHeight_ == 0)
            targetHeight_ = DerivedSide(std::int64_t{height} * targetWidth_, width);
        else if (targetWidth_ == 0)
            targetWidth_ = DerivedSide(std::int64_t{targetHeight_} * width, height);
        if (width == targetWidth_ && height == targetHeight_) {
            // The target is the picture's own size: no resampling. Nothing
            // is decoded here; the caller encodes the picture again row by
            // row.
            outcome_ = Outcome::SameSize;
            return false;
        }
        if (!inRange(targetHeight_) || !inRange(targetWidth_) || !inRange(width) ||
            !inRange(height))
            return false;
        // The row pass's result and the column pass's are held whole.
        const std::uint64_t held =
            3 * std::uint64_t{targetWidth_} * (static_cast<std::uint64_t>(height) + targetHeight_);
        if (held > ImageMemoryBudget()) {
            outcome_ = Outcome::TooLarge;
            return false;
        }
        try {
            rows_ = std::make_unique<RowResampler>(width, targetWidth_, filterIndex_);
            intermediate_ = Bitmap(targetWidth_, height);
        } catch (const std::bad_alloc&) {
            outcome_ = Outcome::TooLarge;
            return false;
        }
        outcome_ = Outcome::Resampled;
        return true;
    }

    // Why the picture was refused, in a few words; sizes as shown, with
    // width and height swapped back for a picture that is turned by 90.
    Message WhyRefused(bool swapped) const {
        auto said = [&](MessageId id, int w, int h) {
            return Say(id, Number(swapped ? h : w), Number(swapped ? w : h),
                       Number(kMaxResampleSide));
        };
        if (width_ > kMaxResampleSide || height_ > kMaxResampleSide)
            return said(MessageId::TooManyToResample, width_, height_);
        if (width_ <= 0 || height_ <= 0) return Say(MessageId::ItHasNoPixels);
        return said(MessageId::ResizedSizeOutside, targetWidth_, targetHeight_);
    }

    // Rows wait until a batch is complete and then go through the row pass
    // together, sharing the weights: the weights stay in the
    // cache for the whole batch instead of being pushed out by the decoder
    // between rows. The decoder keeps a batch's rows valid (kRowBatch).
    void Row(int y, const std::uint8_t* bgr) override {
        pending_[count_++] = bgr;
        if (count_ < kRowBatch && y + 1 < intermediate_.Height()) return;
        const int first = y + 1 - count_;
        std::uint8_t* out[kRowBatch];
        for (int k = 0; k < count_; ++k) out[k] = intermediate_.Row(first + k);
        rows_->Apply(pending_, out, count_);
        count_ = 0;
    }

    Outcome outcome() const { return outcome_; }
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint16_t targetWidth() const { return targetWidth_; }
    std::uint16_t targetHeight() const { return targetHeight_; }
    // The row pass's result.
    Bitmap& intermediate() { return intermediate_; }

  private:
    std::uint16_t targetWidth_, targetHeight_;
    std::uint8_t filterIndex_;
    bool fitInside_;
    Outcome outcome_ = Outcome::Refused;
    int width_ = 0, height_ = 0;
    std::unique_ptr<RowResampler> rows_;
    Bitmap intermediate_;
    const std::uint8_t* pending_[kRowBatch] = {};
    int count_ = 0;
};

}  // namespace

namespace {

[[noreturn]] void ThrowTooLarge(const std::string& source, int width, int height) {
    throw JpegError(source, Say(MessageId::NotEnoughMemoryToResize, Number(width), Number(height)));
}

// The picture at its own size, turned upright: decoded whole, turned and
// encoded again.
bool TurnWhole(const JpegFile& Source, const std::string& CopyPath, std::uint8_t Quality,
               int orientation) {
    Bitmap picture;
    DecodeJpegFile(Source, picture);
    try {
        picture = TurnUpright(picture, orientation);
    } catch (const std::bad_alloc&) {
        ThrowTooLarge(Source.path, picture.Width(), picture.Height());
    }
    return SaveBitmapAsJpeg(picture, CopyPath, Quality);
}

// The column pass over the sink's rows, which it lets go of; a picture too
// large for memory names `source`.
Bitmap ColumnPass(ResizingSink& sink, std::uint8_t filterIndex, const std::string& source) {
    Bitmap destination;
    try {
        ResampleColumns(sink.intermediate(), destination, sink.targetHeight(), filterIndex);
    } catch (const std::bad_alloc&) {
        ThrowTooLarge(source, sink.width(), sink.height());
    }
    sink.intermediate() = Bitmap();
    return destination;
}

bool Resize(const JpegFile& Source, const std::string& CopyPath, std::uint8_t Quality,
            std::uint16_t TargetWidth, std::uint16_t TargetHeight, std::uint8_t FilterSelector,
            const CopyShape& shape) {
    std::optional<Message>* whyNot = shape.whyNot;
    const int orientation = shape.orientation;
    const bool turn = orientation >= 2 && orientation <= 8;
    // The stored picture is resampled to the target turned back, then the
    // result is turned: the same size as turning first, at a fraction of
    // the cost.
    if (orientation >= 5 && orientation <= 8) std::swap(TargetWidth, TargetHeight);
    if (TargetWidth == 0 && TargetHeight == 0) {
        if (turn ? TurnWhole(Source, CopyPath, Quality, orientation)
                 : TranscodeJpegFile(Source, CopyPath, Quality))
            return true;
        if (whyNot) *whyNot = Say(MessageId::ItHasNoPixels);
        return false;
    }
    const std::uint8_t filterIndex = FilterSelector != 0 ? 0 : 1;
    ResizingSink sink(TargetWidth, TargetHeight, filterIndex, shape.fitInside);
    DecodeJpegRows(Source, sink);
    switch (sink.outcome()) {
        case ResizingSink::Outcome::Refused:
            if (whyNot) *whyNot = sink.WhyRefused(orientation >= 5 && orientation <= 8);
            return false;
        case ResizingSink::Outcome::TooLarge:
            ThrowTooLarge(Source.path, sink.width(), sink.height());
        case ResizingSink::Outcome::SameSize:
            return turn ? TurnWhole(Source, CopyPath, Quality, orientation)
                        : TranscodeJpegFile(Source, CopyPath, Quality);
        case ResizingSink::Outcome::Resampled:
            break;
    }
    Bitmap destination = ColumnPass(sink, filterIndex, Source.path);
    if (turn) destination = TurnUpright(destination, orientation);
    return SaveBitmapAsJpeg(destination, CopyPath, Quality);
}

}  // namespace

bool ResizeBitmapFile(const Bitmap& picture, const std::string& name, const std::string& CopyPath,
                      std::uint8_t Quality, std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                      std::uint8_t FilterSelector, const CopyShape& shape) {
    std::optional<Message>* whyNot = shape.whyNot;
    // A JPEG holds at most 65500 pixels a side.
    constexpr int kJpegMaxSide = 65500;
    const auto fits = [&](int w, int h) {
        if (w <= kJpegMaxSide && h <= kJpegMaxSide) return true;
        if (whyNot)
            *whyNot =
                Say(MessageId::CopyLargerThanJpeg, Number(w), Number(h), Number(kJpegMaxSide));
        return false;
    };
    if (TargetWidth == 0 && TargetHeight == 0)
        return fits(picture.Width(), picture.Height()) &&
               SaveBitmapAsJpeg(picture, CopyPath, Quality);
    const std::uint8_t filterIndex = FilterSelector != 0 ? 0 : 1;
    ResizingSink sink(TargetWidth, TargetHeight, filterIndex, shape.fitInside);
    if (sink.Begin(picture.Width(), picture.Height()))
        for (int y = 0; y < picture.Height(); ++y) sink.Row(y, picture.Row(y));
    switch (sink.outcome()) {
        case ResizingSink::Outcome::Refused:
            if (whyNot) *whyNot = sink.WhyRefused(false);
            return false;
        case ResizingSink::Outcome::TooLarge:
            ThrowTooLarge(name, sink.width(), sink.height());
        case ResizingSink::Outcome::SameSize:
            return fits(picture.Width(), picture.Height()) &&
                   SaveBitmapAsJpeg(picture, CopyPath, Quality);
        case ResizingSink::Outcome::Resampled:
            break;
    }
    return SaveBitmapAsJpeg(ColumnPass(sink, filterIndex, name), CopyPath, Quality);
}

bool ResizeJpegFile(const JpegFile& Source, const std::string& CopyPath, std::uint8_t Quality,
                    std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                    std::uint8_t FilterSelector, const CopyShape& shape) {
    try {
        return Resize(Source, CopyPath, Quality, TargetWidth, TargetHeight, FilterSelector, shape);
    } catch (const JpegWriteError& e) {
        // The copy is ours, not the user's: the machine failed, not the picture.
        throw RunFolderError(RunFolderStep::Write, e.what());
    }
}

}  // namespace tolvane
