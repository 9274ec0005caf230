// libFuzzer target: decoding arbitrary bytes must end with a picture or a
// JpegError, never a crash, a hang or a read outside the input. Frames are
// capped so the fuzzer spends its time on parsing, not on huge pictures.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "resize/jpeg_codec.h"
#include "resize/resampler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* file = ::fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!file) return 0;
    try {
        tolvane::Bitmap bitmap, small;
        if (tolvane::DecodeJpegStream(file, "fuzz", bitmap, 2048))
            tolvane::ResampleBitmap(&bitmap, &small, 17, 9, 1);
    } catch (const tolvane::JpegError&) {
    }
    std::fclose(file);
    return 0;
}
