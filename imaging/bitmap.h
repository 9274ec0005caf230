// A device-independent bitmap: rows of pixels, each row starting at its own
// address and padded to a multiple of four bytes. The resampler works on
// 24-bit pixels in blue, green, red byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tolvane {

enum class PixelFormat {
    Bgr24,   // 3 bytes: blue, green, red
    Bgra32,  // 4 bytes: blue, green, red, alpha (alpha is dropped on conversion)
    Gray8,   // 1 byte: gray level
};

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Bgr24) : format_(format) {
        SetSize(width, height);
    }
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelFormat Format() const { return format_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    std::size_t Stride() const { return stride_; }
    static int BytesPerPixel(PixelFormat format);
    // Readable bytes after the last row (never part of a pixel).
    static constexpr std::size_t kSlack = 16;

    std::uint8_t* Row(int y) { return data_.get() + static_cast<std::size_t>(y) * stride_; }
    const std::uint8_t* Row(int y) const {
        return data_.get() + static_cast<std::size_t>(y) * stride_;
    }

    // Converts the pixels to `format` in place; a no-op when it is the same.
    void SetFormat(PixelFormat format);
    // Sets the size; the pixels of the new size start out black. Negative
    // sizes count as 0.
    void SetSize(int width, int height);

  private:
    static std::size_t StrideFor(int width, PixelFormat format);

    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Bgr24;
    std::size_t stride_ = 0;
    struct Free {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint8_t, Free> data_;
};

// The picture turned and mirrored as the EXIF orientation (1 to 8) says, so
// that it stands upright: 6 turns it a quarter clockwise, 8 anticlockwise, 3
// by a half; 2, 4, 5 and 7 mirror it. Orientations 5 to 8 swap width and
// height; 1 and values out of range give a plain copy. Any pixel format.
Bitmap TurnUpright(const Bitmap& source, int orientation);

}  // namespace tolvane
