/*
 * Computes row layouts and holds zeroed pixel memory for bitmaps, and copies, converts and turns
 * them. Every pixel buffer comes from one allocator sized as stride times height, so size, format,
 * stride and storage have to change together. Conversion and turning both fill a second bitmap
 * pixel by pixel; conversion then moves it over the old one, while turning returns it and leaves
 * its source untouched.
 */
#include "imaging/bitmap.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace tolvane {

int Bitmap::BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Bgr24:
            return 3;
        case PixelFormat::Bgra32:
            return 4;
        case PixelFormat::Gray8:
            return 1;
    }
    return 3;
}

// Adding 3 and clearing the low two bits rounds up to a multiple of four: 5 pixels of Bgr24 take
// 15 bytes and get a stride of 16, and a width of 0 gives 0.
std::size_t Bitmap::StrideFor(int width, PixelFormat format) {
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(BytesPerPixel(format));
    return (bytes + 3) & ~static_cast<std::size_t>(3);
}

namespace {

// Pixel storage, zeroed (black). calloc gets large blocks straight from the
// kernel, already zero, so nothing is written twice; huge pages cut the cost
// of first touching a 36 MB picture by a large factor. A few bytes of slack
// after the last row let the resampler load a pixel as four bytes.
std::uint8_t* AllocatePixels(std::size_t bytes) {
    if (bytes == 0) return nullptr;
    auto* p = static_cast<std::uint8_t*>(std::calloc(bytes + Bitmap::kSlack, 1));
    if (!p) throw std::bad_alloc();
    constexpr std::size_t kHuge = std::size_t{2} << 20;
    if (bytes >= 2 * kHuge) {
        // The start is rounded up and the end down to 2 MB boundaries, so the advice covers only
        // whole huge pages inside the block. It is only a hint: its result is ignored, as the
        // pixels are the same without it.
        const auto begin = (reinterpret_cast<std::uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
        const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kHuge - 1);
        if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
    return p;
}

}  // namespace

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_), height_(other.height_), format_(other.format_), stride_(other.stride_) {
    const std::size_t bytes = stride_ * static_cast<std::size_t>(height_);
    data_.reset(AllocatePixels(bytes));
    // An empty bitmap has null storage, so the copy is skipped. Row padding is copied with the
    // pixels; the slack is not, and stays zero.
    if (bytes) std::memcpy(data_.get(), other.data_.get(), bytes);
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is made in full before it is moved in, so a failed allocation leaves this bitmap as
    // it was.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

void Bitmap::SetSize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    stride_ = StrideFor(width_, format_);
    // Frees the old pixels first, so that old and new are not held at once.
    data_.reset();
    data_.reset(AllocatePixels(stride_ * static_cast<std::size_t>(height_)));
}

void Bitmap::SetFormat(PixelFormat format) {
    if (format == format_) return;
    Bitmap converted;
    // Set before SetSize, which derives the stride from the format.
    converted.format_ = format;
    converted.SetSize(width_, height_);
    const int inBpp = BytesPerPixel(format_), outBpp = BytesPerPixel(format);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* in = Row(y);
        std::uint8_t* out = converted.Row(y);
        for (int x = 0; x < width_; ++x, in += inBpp, out += outBpp) {
            std::uint8_t b, g, r;
            if (format_ == PixelFormat::Gray8) {
                b = g = r = in[0];
            } else {
                b = in[0];
                g = in[1];
                r = in[2];
            }
            if (format == PixelFormat::Gray8) {
                // ITU-R BT.601 luma, rounded.
                out[0] = static_cast<std::uint8_t>((r * 299 + g * 587 + b * 114 + 500) / 1000);
            } else {
                out[0] = b;
                out[1] = g;
                out[2] = r;
                if (format == PixelFormat::Bgra32) out[3] = 255;
            }
        }
    }
    *this = std::move(converted);
}

Bitmap TurnUpright(const Bitmap& source, int orientation) {
    const int w = source.Width(), h = source.Height();
    const bool swap = orientation >= 5 && orientation <= 8;
    Bitmap out(swap ? h : w, swap ? w : h, source.Format());
    const int bpp = Bitmap::BytesPerPixel(source.Format());
    for (int dy = 0; dy < out.Height(); ++dy) {
        std::uint8_t* to = out.Row(dy);
        for (int dx = 0; dx < out.Width(); ++dx, to += bpp) {
            int sx = dx, sy = dy;
            switch (orientation) {
                case 2:
                    sx = w - 1 - dx;
                    break;
                case 3:
                    sx = w - 1 - dx, sy = h - 1 - dy;
                    break;
                case 4:
                    sy = h - 1 - dy;
                    break;
                case 5:
                    sx = dy, sy = dx;
                    break;
                // For a 4 by 3 source the output is 3 by 4: its top left pixel comes from the
                // source's bottom left (0, 2), its top right from (0, 0).
                case 6:
                    sx = dy, sy = h - 1 - dx;
                    break;
                case 7:
                    sx = w - 1 - dy, sy = h - 1 - dx;
                    break;
                case 8:
                    sx = w - 1 - dy, sy = dx;
                    break;
                default:
                    break;
            }
            const std::uint8_t* from = source.Row(sy) + static_cast<std::size_t>(sx) * bpp;
            for (int k = 0; k < bpp; ++k) to[k] = from[k];
        }
    }
    return out;
}

}  // namespace tolvane
