// Reads a JPEG file's frame header without decoding anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// What the job keeps per page.
struct JpegFrameInfo {
    std::uint8_t IsCmyk = 0;  // 1: four components (CMYK), 0: three (RGB)
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint8_t IsGray = 0;  // 1: one component (taken only when grayscale is accepted)
};

// Everything the header tells about a picture, for pre-flight checks and
// for placing it on a page.
struct JpegHeader {
    bool hasFrame = false;     // a baseline or progressive frame header was found
    bool progressive = false;  // SOF2 rather than SOF0
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t components = 0;   // 1 gray, 3 RGB (YCbCr), 4 CMYK
    std::int32_t orientation = 1;  // the EXIF orientation, 1 to 8; 1 without one
    double xDpi = 0, yDpi = 0;     // stated density in dots per inch; 0 when none
    std::string densityFrom;       // "JFIF" or "EXIF" when a density is stated
};

// The colour profile in a JPEG's APP2 "ICC_PROFILE" segments, put back
// together; false when there is none, or its parts are not all there.
bool ReadOpenJpegIcc(int fd, std::vector<std::uint8_t>& profile);

// Walks the header like ProbeJpegFrame, reading the JFIF density and the
// EXIF orientation and density on the way (EXIF through libexif). False when
// the file cannot be opened or no baseline or progressive frame header is
// found before the walk ends. Never throws.
bool ReadJpegHeader(const std::string& FileName, JpegHeader& header) noexcept;
// The same walk over a file that is already open; it reads with pread, so
// the file's position is left as it was.
bool ReadOpenJpegHeader(int fd, JpegHeader& header) noexcept;
// The orientation (1 to 8) that EXIF data (a TIFF header and what follows,
// with or without "Exif\0\0" before it) states; 1 when it states none.
int ExifOrientation(const std::vector<std::uint8_t>& exif) noexcept;
// True when an open JPEG ends before its end-of-image marker (it was cut,
// or its last scan breaks off): a viewer draws the missing part grey. A file
// whose last bytes are that marker costs one small read.
bool JpegEndsEarly(int fd) noexcept;
// Only the first baseline or progressive frame of an open file: its size and
// number of colour components. False when there is none.
bool ReadOpenJpegFrame(int fd, std::int32_t& width, std::int32_t& height,
                       std::int32_t& components) noexcept;
// Whether a run embeds a picture of `components` colour components
// unchanged: 3 (RGB) or 4 (CMYK), and 1 when grayscale is accepted.
inline bool EmbedsComponents(std::int32_t components, bool acceptGray) {
    return components == 3 || components == 4 || (components == 1 && acceptGray);
}

// True for a grayscale (one-component) JPEG, which a run takes only when
// grayscale is accepted: hosts point to that setting when such a file is
// refused.
bool IsGrayscaleJpeg(const std::string& FileName) noexcept;

// The same over bytes already in memory (used by the fuzz target).
bool ReadJpegHeaderBytes(const std::uint8_t* data, std::size_t size, JpegHeader& header) noexcept;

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
