// libFuzzer target: the frame probe and the header walk (JFIF, and EXIF
// through libexif) over arbitrary bytes must end and never read outside the
// input.
#include <cstddef>
#include <cstdint>

#include "engine/jpeg_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t width = 0, height = 0;
    std::uint8_t cmyk = 0;
    (void)tolvane::ProbeJpegFrameBytes(data, size, width, height, cmyk);
    tolvane::JpegHeader header;
    (void)tolvane::ReadJpegHeaderBytes(data, size, header);
    return 0;
}
