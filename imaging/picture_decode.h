// Decoders for the picture formats beyond JPEG, through their own libraries:
// PNG (libpng), WebP (libwebp), HEIF/HEIC (libheif); TIFF (libtiff) has
// a reader of its own (tiff_reader.h).
// Each gives the picture's pixels as stored, with what the file says of its
// density and colour profile. Every decoder checks the size a file claims
// against the memory a picture may take before it allocates anything.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "imaging/picture_error.h"
#include "platform/shared_library.h"

namespace tolvane {

class Bitmap;

// The libraries the decoders open on the first picture that needs them.
inline constexpr LibraryName kPngLibrary{"libpng16.so.16", "libpng16-16"};
inline constexpr LibraryName kWebpLibrary{"libwebp.so.7", "libwebp7"};
inline constexpr LibraryName kWebpDemuxLibrary{"libwebpdemux.so.2", "libwebpdemux2"};
inline constexpr LibraryName kTiffLibrary{"libtiff.so.6", "libtiff6"};
inline constexpr LibraryName kHeifLibrary{"libheif.so.1", "libheif1"};

struct DecodedPicture {
    int width = 0, height = 0;
    int colours = 3;                // 1 gray or 3 RGB
    bool alpha = false;             // a last sample of opacity follows the colours
    int bits = 8;                   // 8, or 16 with big-endian samples
    double xDpi = 0, yDpi = 0;      // stated density; 0 when none
    std::vector<std::uint8_t> icc;  // the embedded colour profile, if any
    bool lossy = false;             // what the file held was lossily coded (WebP, HEIF)
    // How the stored rows are turned upright (as EXIF's orientation, 1 to
    // 8): a TIFF's own tag; PNG and WebP state theirs in `exif`.
    int orientation = 1;
    std::vector<std::uint8_t> exif;  // the file's EXIF data (a TIFF header first), if any

    int Samples() const { return colours + (alpha ? 1 : 0); }
    std::size_t RowBytes() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(Samples()) *
               static_cast<std::size_t>(bits / 8);
    }
    // Rows of RowBytes() each, top to bottom.
    std::unique_ptr<std::uint8_t[]> pixels;
    std::uint8_t* Row(int y) { return pixels.get() + RowBytes() * static_cast<std::size_t>(y); }
    const std::uint8_t* Row(int y) const {
        return pixels.get() + RowBytes() * static_cast<std::size_t>(y);
    }
};

DecodedPicture DecodePngFile(const std::string& path);
// A PNG row by row, never held whole but when it is interlaced, and refused
// beyond what CheckStreamedPictureSize (picture_limits.h) allows. `begin` is
// told the picture (no pixels yet) and whether it is interlaced before any
// row is decoded; it refuses it by throwing, or gives a buffer of height x
// RowBytes() to decode into, or nullptr. Then `row` has every row, top to
// bottom. Returns the picture's description with what the file says after
// its rows too (its EXIF data may follow them).
using PngBegin = std::function<std::uint8_t*(const DecodedPicture& picture, bool interlaced)>;
using PictureRow = std::function<void(const std::uint8_t* row)>;
DecodedPicture DecodePngRows(const std::string& path, const PngBegin& begin, const PictureRow& row);
DecodedPicture DecodeWebpFile(const std::string& path);
// The primary image, with the file's turns, mirrors and crops applied;
// samples of more than 8 bits brought to 8.
DecodedPicture DecodeHeifFile(const std::string& path);
// The primary image coded again as a JPEG at `quality` in a new file at
// `jpegPath` straight from its YCbCr planes, when they are what a JPEG holds
// (8-bit, BT.601 at full range, no alpha): no colour conversion, no second
// subsampling of the colours. `description` says what the picture is (no
// pixels). False, with nothing written, for a picture that has to go the
// way of DecodeHeifFile.
bool RecodeHeifAsJpeg(const std::string& path, const std::string& jpegPath, int quality,
                      DecodedPicture& description);
// The picture's colours as 8-bit blue, green, red: what a JPEG can hold.
// With `overWhite`, laid over white where it is transparent; without, its
// alpha is left out (for a picture whose alpha goes along as a mask).
Bitmap ToBitmap(const DecodedPicture& picture, bool overWhite);

}  // namespace tolvane
