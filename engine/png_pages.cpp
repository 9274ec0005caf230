// A PNG's pages: its compressed rows as they are where a PDF reads them so,
// else decoded a row at a time and Flate-coded without loss.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/flate_image.h"
#include "engine/format_pages.h"
#include "engine/jpeg_probe.h"
#include "engine/scan_pages.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_error.h"
#include "imaging/picture_limits.h"
#include "imaging/png_chunks.h"

namespace tolvane {
namespace {

std::string Hex(const std::uint8_t* data, std::size_t size) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// A PNG whose compressed rows a PDF reads as they are: not interlaced, no
// alpha or transparency, 8-bit colour or up to 8-bit gray or palette.
bool PassesThrough(const PngLayout& png) {
    if (png.interlace != 0 || png.transparency) return false;
    switch (png.type) {
        case 0:  // gray
            return png.depth <= 8;
        case 2:  // RGB
            return png.depth == 8;
        case 3:  // palette
            return png.depth <= 8 && !png.palette.empty() && png.palette.size() % 3 == 0 &&
                   png.palette.size() <= 3u << png.depth;
        default:
            return false;
    }
}

}  // namespace

std::vector<PictureImage> PngPages(const PictureFormat& format, const std::string& path,
                                   const PictureSettings& settings, const std::string& stem) {
    if (settings.options.scan != ScanMode::Off)
        return ScannedPicturePages(
            path, DecodeSinglePicture(format, path, settings.options.autoRotate), settings, stem,
            [&](const PictureSettings& plain) { return PngPages(format, path, plain, stem); });
    FileHandle fd = OpenForReading(path);
    if (!fd) throw PictureError::CannotOpen(path, WhyNotReadable(path));
    const std::int64_t size = FileSize(fd.get());
    PngLayout png;
    PictureImage image;
    if (size > 0 && ReadPngLayout(fd.get(), static_cast<std::uint64_t>(size), png) &&
        PassesThrough(png)) {
        // Sizes a reader could not take are refused as any decoder would.
        CheckPictureSize(path, png.width, png.height, png.type == 2 ? 3 : 1);
        image.width = static_cast<std::int32_t>(png.width);
        image.height = static_cast<std::int32_t>(png.height);
        image.bits = png.depth;
        image.colours = png.type == 2 ? 3 : 1;
        image.filter = "/FlateDecode";
        image.decodeParms = "<< /Predictor 15 /Colors " + std::to_string(image.colours) +
                            " /BitsPerComponent " + std::to_string(png.depth) + " /Columns " +
                            std::to_string(png.width) + " >>";
        if (png.type == 3) {
            image.colorSpace = "[/Indexed /DeviceRGB " +
                               std::to_string(png.palette.size() / 3 - 1) + " <" +
                               Hex(png.palette.data(), png.palette.size()) + ">]";
            image.colours = 3;
        } else {
            image.colorSpace = image.colours == 1 ? "/DeviceGray" : "/DeviceRGB";
        }
        image.data = path;
        image.ranges = png.data;
        image.dataIdentity = IdentityOf(fd.get());
        image.xDpi = png.xDpi;
        image.yDpi = png.yDpi;
        if (png.type != 3) image.icc = png.icc;
        if (settings.options.autoRotate) image.orientation = ExifOrientation(png.exif);
        return {image};
    }
    // Decoded a row at a time, coded as it comes: however large, it is
    // never held whole unless it is interlaced.
    std::optional<FlateRows> rows;
    const DecodedPicture picture = DecodePngRows(
        path,
        [&](const DecodedPicture& p, bool) -> std::uint8_t* {
            rows.emplace(p, path, stem, image, Flattens(settings));
            return nullptr;
        },
        [&, stop = StopCheck(path, settings)](const std::uint8_t* row) mutable {
            stop.Row();
            rows->Row(row);
        });
    rows->Finish();
    KeepWhatItStates(image, picture);
    if (settings.options.autoRotate) image.orientation = ExifOrientation(picture.exif);
    return {image};
}

// A PNG: its data as it is, or every row decoded as a run would (none
// kept).
std::vector<std::string> DescribePngPages(const PictureFormat&, const std::string& path) {
    FileHandle fd = OpenForReading(path);
    if (!fd) throw PictureError::CannotOpen(path, WhyNotReadable(path));
    const std::int64_t size = FileSize(fd.get());
    PngLayout png;
    if (size > 0 && ReadPngLayout(fd.get(), static_cast<std::uint64_t>(size), png) &&
        PassesThrough(png)) {
        CheckPictureSize(path, png.width, png.height, png.type == 2 ? 3 : 1);
        return {"PNG, " + std::to_string(png.width) + " x " + std::to_string(png.height) + ", " +
                (png.type == 3   ? "palette of " + std::to_string(png.palette.size() / 3)
                 : png.type == 2 ? std::string("RGB")
                                 : std::string("gray")) +
                ", " + std::to_string(png.depth) + " bits, its data goes in as it is, " +
                DescribeDpi(png.xDpi, png.yDpi) + (png.icc.empty() ? "" : ", colour profile")};
    }
    const DecodedPicture p = DecodePngRows(
        path, [](const DecodedPicture&, bool) -> std::uint8_t* { return nullptr; },
        [](const std::uint8_t*) {});
    return {"PNG, " + DescribeDecoded(p, "decoded, goes in without loss")};
}

}  // namespace tolvane
