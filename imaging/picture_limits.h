// How large a picture may be, and the memory the pictures being decoded at
// once share: every decoder asks here before it allocates anything for a
// picture, whatever its file claims.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// The most pixels a picture decoded whole may have: a 200-megapixel phone
// photo, with room to spare. A JPEG read at a reduced scale still walks
// every block of its frame, and one whose coefficients are kept
// (progressive) holds its frame whole: both count as held whole.
inline constexpr std::uint64_t kMostPixels = 220'000'000;

// The most pixels of a picture decoded and coded a row at a time, never
// held whole.
inline constexpr std::uint64_t kMostStreamedPixels = 1'000'000'000;

// Bytes the pictures being decoded may take together: half of the
// machine's memory, or of the address space where a limit is set. While
// PicturesAtOnce says several are decoded at once, each may take its
// equal part of it, and this is that part.
std::uint64_t ImageMemoryBudget();

// `count` pictures share the budget while this lives; then the count
// before it again.
class PicturesAtOnce {
  public:
    explicit PicturesAtOnce(int count) noexcept;
    ~PicturesAtOnce();
    PicturesAtOnce(const PicturesAtOnce&) = delete;
    PicturesAtOnce& operator=(const PicturesAtOnce&) = delete;

  private:
    int before_;
};
// The same without a scope, for a process that decodes nothing else.
void SetPicturesAtOnce(int count) noexcept;

// Throws PictureError naming `path` and the size when a picture of width x
// height held whole, with `bytesPerPixel` bytes a pixel, is empty, has more
// than kMostPixels, or takes more than ImageMemoryBudget.
void CheckPictureSize(const std::string& path, std::uint64_t width, std::uint64_t height,
                      std::uint64_t bytesPerPixel);

// The same for a picture decoded and coded a row at a time: its sides and
// its pixels, up to kMostStreamedPixels.
void CheckStreamedPictureSize(const std::string& path, std::uint64_t width, std::uint64_t height);

}  // namespace tolvane
