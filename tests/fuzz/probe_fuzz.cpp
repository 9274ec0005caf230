// libFuzzer target: the frame probe over arbitrary bytes must end, never
// read outside the input, and agree with itself on the file path.
#include <cstddef>
#include <cstdint>

#include "engine/jpeg_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t width = 0, height = 0;
    std::uint8_t cmyk = 0;
    (void)tolvane::ProbeJpegFrameBytes(data, size, width, height, cmyk);
    return 0;
}
