#include "imaging/picture_decode.h"

#include <algorithm>

#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "messages/message_ids.h"

namespace tolvane {

namespace {

// Refuses a picture of no pixels, with a side past 2^20 (overflowing
// nothing below, but never a real picture) or with more than `most` pixels.
void CheckPixels(const std::string& path, std::uint64_t width, std::uint64_t height,
                 std::uint64_t most) {
    if (width == 0 || height == 0) throw PictureError(path, Say(MessageId::PictureHasNoPixels));
    if (width > (1u << 20) || height > (1u << 20) || width * height > most)
        throw PictureError(path, Say(MessageId::PictureTooLarge, Number(static_cast<double>(width)),
                                     Number(static_cast<double>(height)),
                                     Number(static_cast<double>(most / 1000000))));
}

}  // namespace

void CheckPictureSize(const std::string& path, std::uint64_t width, std::uint64_t height,
                      std::uint64_t bytesPerPixel) {
    // A small file may claim any size: no picture is held whole beyond
    // what a real camera makes, whatever the machine's memory.
    CheckPixels(path, width, height, kMostPixels);
    if (width * height * bytesPerPixel > ImageMemoryBudget())
        throw PictureError(
            path, Say(MessageId::NotEnoughMemoryToDecodeSize, Number(static_cast<double>(width)),
                      Number(static_cast<double>(height))));
}

void CheckStreamedPictureSize(const std::string& path, std::uint64_t width, std::uint64_t height) {
    CheckPixels(path, width, height, kMostStreamedPixels);
}

Bitmap ToBitmap(const DecodedPicture& p, bool overWhite) {
    Bitmap out(p.width, p.height);
    const int samples = p.Samples(), step = p.bits / 8;
    if (p.colours == 3 && step == 1 && !(p.alpha && overWhite)) {
        // Opaque 8-bit colour, the common case: the samples swapped alone.
        for (int y = 0; y < p.height; ++y) {
            const std::uint8_t* in = p.Row(y);
            std::uint8_t* px = out.Row(y);
            for (int x = 0; x < p.width; ++x, in += samples, px += 3) {
                px[0] = in[2];
                px[1] = in[1];
                px[2] = in[0];
            }
        }
        return out;
    }
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* in = p.Row(y);
        std::uint8_t* px = out.Row(y);
        for (int x = 0; x < p.width; ++x, in += samples * step, px += 3) {
            // The high byte of 16-bit samples (big-endian: the first).
            const unsigned r = in[0], g = p.colours == 3 ? in[step] : r,
                           b = p.colours == 3 ? in[2 * step] : r;
            const unsigned a = p.alpha && overWhite ? in[p.colours * step] : 255;
            // Over white: c * a + 255 * (255 - a), rounded.
            auto over = [a](unsigned c) {
                return static_cast<std::uint8_t>((c * a + 255 * (255 - a) + 127) / 255);
            };
            px[0] = over(b);
            px[1] = over(g);
            px[2] = over(r);
        }
    }
    return out;
}

}  // namespace tolvane
