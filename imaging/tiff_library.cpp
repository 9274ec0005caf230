#include "imaging/tiff_library.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "imaging/jpeg_codec.h"
#include "imaging/picture_limits.h"

namespace tolvane {
namespace {

void Keep(TiffMessages& messages, const char* format, va_list args) {
    if (!messages.error.empty()) return;
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    messages.error = text;
}

int OnTiffError(TIFF*, void* data, const char*, const char* format, va_list args) {
    Keep(*static_cast<TiffMessages*>(data), format, args);
    return 1;
}

// Old-style JPEG pages make libtiff note, as it sets up their decoding,
// that the format is deprecated and how it reads their subsampling: notes
// on the format that it reads all the same, not damage.
bool IsFormatNote(const char* module) {
    return module && (std::strcmp(module, "OJPEGSetupDecode") == 0 ||
                      std::strcmp(module, "OJPEGSubsamplingCorrect") == 0);
}

int OnTiffWarning(TIFF*, void* data, const char* module, const char* format, va_list args) {
    auto* messages = static_cast<TiffMessages*>(data);
    if (messages->decoding && !IsFormatNote(module)) Keep(*messages, format, args);
    return 1;
}

}  // namespace

TIFF* OpenTiff(const std::string& path, const char* mode, TiffMessages& messages) {
    TIFFOpenOptions* options = Tiff::Get().TIFFOpenOptionsAlloc();
    Tiff::Get().TIFFOpenOptionsSetErrorHandlerExtR(options, &OnTiffError, &messages);
    Tiff::Get().TIFFOpenOptionsSetWarningHandlerExtR(options, &OnTiffWarning, &messages);
    // No single allocation of libtiff's beyond what a picture may take.
    Tiff::Get().TIFFOpenOptionsSetMaxSingleMemAlloc(
        options, static_cast<tmsize_t>(std::min<std::uint64_t>(ImageMemoryBudget(), 1ull << 40)));
    TIFF* tiff = Tiff::Get().TIFFOpenExt(path.c_str(), mode, options);
    Tiff::Get().TIFFOpenOptionsFree(options);
    return tiff;
}

}  // namespace tolvane
