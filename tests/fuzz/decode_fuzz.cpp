// Fuzz target: decoding arbitrary bytes must end with a picture or a
// JpegError, never a crash, a hang or a read outside the input, on both
// decode paths: whole (the preview) and row by row into the resampler, and
// the own-size re-encode ("Same size").
#include <cstddef>
#include <cstdint>
#include <string>

#include "imaging/jpeg_codec.h"
#include "imaging/resampler.h"
#include "imaging/resize_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || fuzzing::ClaimsLargeFrame(data, size, 2048)) return 0;
    fuzzing::MemoryFile file(data, size);
    if (!file.ok()) return 0;
    static const std::string copy = fuzzing::PrivateFolder() + "copy.jpg";
    try {
        tolvane::Bitmap bitmap, small;
        if (tolvane::DecodeJpegFile(file.Path(), bitmap, 2048))
            tolvane::ResampleBitmap(&bitmap, &small, 17, 9, 1);
    } catch (const tolvane::JpegError&) {
    }
    for (const std::uint16_t width : {std::uint16_t{0}, std::uint16_t{13}}) {
        try {
            tolvane::ResizeJpegFile(file.Path(), copy, 75, width, 0, 0);
        } catch (const tolvane::JpegError&) {
        }
    }
    ::unlink(copy.c_str());
    return 0;
}
