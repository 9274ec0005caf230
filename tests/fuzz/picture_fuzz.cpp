// Fuzz target: every decoder entry point for the formats beyond JPEG, on
// arbitrary bytes: the PNG, WebP, HEIF (and AVIF) and TIFF decoders, a TIFF's CCITT
// pages, and making a run's pages of the picture (the PNG chunk walk
// included) and describing them. Each must end with a result or a
// PictureError, never a crash, a hang or a read outside the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/file_type.h"
#include "engine/jpeg_probe.h"
#include "engine/picture_pages.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "imaging/picture_limits.h"
#include "imaging/tiff_reader.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

template <typename Work>
void Try(Work work) {
    try {
        work();
    } catch (const tolvane::PictureError&) {
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A small share of memory a picture: claimed huge frames end quickly.
    tolvane::SetPicturesAtOnce(256);
    fuzzing::MemoryFile file(data, size);
    if (!file.ok()) return 0;
    const std::string path = file.Path();
    const tolvane::FileType type = tolvane::SniffFileType(data, size);
    Try([&] { tolvane::DecodePngFile(path); });
    Try([&] { tolvane::DecodeWebpFile(path); });
    Try([&] { tolvane::DecodeHeifFile(path); });
    Try([&] {
        tolvane::TiffReader tiff(path);
        for (int k = 0; k < 4; ++k) {
            tolvane::CcittPage ccitt;
            Try([&] { tolvane::ExifOrientation(std::vector<std::uint8_t>(data, data + size)); });
            Try([&] { tiff.Ccitt(ccitt); });
            Try([&] { tiff.Decode(); });
            if (!tiff.Next()) break;
        }
    });
    if (tolvane::IsOtherPictureType(type)) {
        const std::string folder = fuzzing::PrivateFolder() + "pages/";
        std::filesystem::create_directories(folder);
        Try([&] { tolvane::DescribePicturePages(path, type); });
        tolvane::PictureSettings settings;
        settings.options.otherQuality = 75;
        settings.options.autoRotate = true;
        Try([&] { tolvane::PreparePicturePages(path, type, settings, folder, "p"); });
        std::filesystem::remove_all(folder);
    }
    tolvane::SetPicturesAtOnce(1);
    return 0;
}
