/*
 * Compresses decoded pictures row by row into zlib files, so the compressed data never has to be
 * held in memory whole. The FlateRows constructor describes the result in the PictureImage and
 * opens the files, Row feeds them, and Finish must come last: it writes each stream's end, which
 * the destructors do not.
 */
#include "engine/flate_image.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "imaging/picture_error.h"
#include "messages/message_ids.h"
#include "platform/run_folder.h"

namespace tolvane {

FlateFile::FlateFile(const std::string& path, const std::string& source)
    : path_(path), source_(source) {
    // O_NOFOLLOW makes the open fail when the name is a symbolic link; 0600 keeps the file to its
    // owner.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) Fail(errno);
    if (deflateInit(&z_, 6) != Z_OK) Fail(ENOMEM);
}

FlateFile::~FlateFile() {
    deflateEnd(&z_);
    if (fd_ >= 0) ::close(fd_);
}

void FlateFile::Finish() {
    Deflate(nullptr, 0, Z_FINISH);
    if (::close(fd_) != 0) Fail(errno);
    fd_ = -1;
}

void FlateFile::Deflate(const std::uint8_t* data, std::size_t size, int flush) {
    z_.next_in = const_cast<Bytef*>(data);
    z_.avail_in = static_cast<uInt>(size);
    // A full buffer may mean more output is waiting, so the loop ends only when deflate leaves
    // room. If the output ended exactly at the buffer's end, the extra call returns Z_BUF_ERROR,
    // which is harmless and passes.
    do {
        z_.next_out = buffer_;
        z_.avail_out = sizeof buffer_;
        if (deflate(&z_, flush) == Z_STREAM_ERROR) Fail(EIO);
        if (!WriteAll(fd_, buffer_, sizeof buffer_ - z_.avail_out)) Fail(errno);
    } while (z_.avail_out == 0);
}

void FlateFile::Fail(int error) const {
    throw RunFolderError(RunFolderStep::Write, std::strerror(error));
}

FlateRows::FlateRows(const DecodedPicture& picture, const std::string& source,
                     const std::string& stem, PictureImage& image, bool flatten)
    : width_(static_cast<std::size_t>(picture.width)),
      colours_(static_cast<std::size_t>(picture.colours)),
      step_(static_cast<std::size_t>(picture.bits / 8)),
      alpha_(picture.alpha),
      flatten_(flatten && (picture.alpha || picture.bits > 8)),
      data_(stem + ".bin", source) {
    image.width = picture.width;
    image.height = picture.height;
    // An opaque 8-bit picture has nothing to flatten, so flatten_ stays false for it even when
    // asked.
    image.bits = flatten_ ? 8 : picture.bits;
    image.colours = picture.colours;
    image.colorSpace = picture.colours == 1 ? "/DeviceGray" : "/DeviceRGB";
    image.filter = "/FlateDecode";
    image.data = stem + ".bin";
    if (flatten_) {
        row_.resize(width_ * colours_);
        return;
    }
    if (!picture.alpha) return;
    image.mask = stem + "-mask.bin";
    image.maskBits = picture.bits;
    mask_.emplace(image.mask, source);
    row_.resize(width_ * colours_ * step_);
    mask_row_.resize(width_ * step_);
}

void FlateRows::Row(const std::uint8_t* in) {
    if (flatten_) {
        Flatten(in);
    } else if (!mask_) {
        data_.Write(in, width_ * colours_ * step_);
    } else {
        // Alpha follows a pixel's colours. In 16-bit RGBA, colour is 6 and pixel 8: for x = 1,
        // bytes 8 to 13 go to row_ at 6, bytes 14 and 15 to mask_row_ at 2.
        const std::size_t colour = colours_ * step_, pixel = colour + step_;
        for (std::size_t x = 0; x < width_; ++x) {
            std::memcpy(&row_[x * colour], in + x * pixel, colour);
            std::memcpy(&mask_row_[x * step_], in + x * pixel + colour, step_);
        }
        data_.Write(row_.data(), row_.size());
        mask_->Write(mask_row_.data(), mask_row_.size());
    }
}

void FlateRows::Finish() {
    data_.Finish();
    if (mask_) mask_->Finish();
}

// Samples are most significant byte first; over white, a colour c of
// alpha a shows as (c a + max (max - a)) / max.
void FlateRows::Flatten(const std::uint8_t* in) {
    const std::size_t samples = colours_ + (alpha_ ? 1 : 0);
    const std::uint32_t max = step_ == 2 ? 65535 : 255;
    auto sample = [&](std::size_t x, std::size_t c) -> std::uint32_t {
        const std::uint8_t* p = in + (x * samples + c) * step_;
        return step_ == 2 ? (std::uint32_t{p[0]} << 8 | p[1]) : p[0];
    };
    for (std::size_t x = 0; x < width_; ++x) {
        const std::uint64_t a = alpha_ ? sample(x, colours_) : max;
        for (std::size_t c = 0; c < colours_; ++c) {
            // Adding max / 2 rounds to nearest: 8-bit colour 100 at alpha 128 gives (12800 + 32385
            // + 127) / 255 = 177. Without alpha, a is max and the colour comes back unchanged.
            const std::uint64_t shown = (sample(x, c) * a + max * (max - a) + max / 2) / max;
            // Scales 16-bit samples to 8 (32768 becomes 128); 8-bit ones keep their value.
            row_[x * colours_ + c] = static_cast<std::uint8_t>((shown * 255 + max / 2) / max);
        }
    }
    data_.Write(row_.data(), row_.size());
}

bool Flattens(const PictureSettings& settings) {
    return settings.options.pdfa == 1;
}

void FlatePicture(const DecodedPicture& picture, const std::string& source, const std::string& stem,
                  PictureImage& image, bool flatten) {
    FlateRows rows(picture, source, stem, image, flatten);
    for (int y = 0; y < picture.height; ++y) rows.Row(picture.Row(y));
    rows.Finish();
}

void StopCheck::Row() {
    // Asks at every 64th row, so the first 63 pass unasked; the exception unwinds out of the
    // picture's coding.
    if (stop_ && ++rows_ % 64 == 0 && stop_()) throw PictureError(*path_, Say(MessageId::Stopped));
}

}  // namespace tolvane
