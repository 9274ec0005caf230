// A PNG's chunks walked and checked, for passing its compressed rows into a
// PDF as they are: what its header, palette, transparency, density, colour
// profile and EXIF chunks say, and where its rows lie.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tolvane {

// What a PNG's chunks say, for passing its compressed rows through.
struct PngLayout {
    std::uint32_t width = 0, height = 0;
    int depth = 0, type = 0, interlace = 0;
    std::vector<std::uint8_t> palette;
    bool transparency = false;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> data;  // the IDAT chunks' contents
    std::vector<std::uint8_t> icc, exif;
    double xDpi = 0, yDpi = 0;
};

// Walks the chunks of the open file of `size` bytes, checking each one's
// CRC; false for a file that is not a whole, sound PNG.
bool ReadPngLayout(int fd, std::uint64_t size, PngLayout& png);

}  // namespace tolvane
