// Reads a JPEG file's frame header without decoding anything.
#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// What the job keeps per page.
struct JpegFrameInfo {
    std::uint8_t IsCmyk = 0;  // 1: four components (CMYK), 0: three (RGB)
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// True when the file starts with SOI and its first frame header is baseline
// (SOF0) or progressive (SOF2) with 3 or 4 components; the outputs then hold
// its values. False for anything else, including files that cannot be opened
// or are locked by another open; the outputs may be partly written then.
// Never throws.
bool ProbeJpegFrame(const std::string& FileName, std::int32_t& Width, std::int32_t& Height,
                    std::uint8_t& IsCmyk) noexcept;

// The same walk over bytes already in memory (used by the fuzz target).
bool ProbeJpegFrameBytes(const std::uint8_t* data, std::size_t size, std::int32_t& Width,
                         std::int32_t& Height, std::uint8_t& IsCmyk) noexcept;

}  // namespace tolvane
