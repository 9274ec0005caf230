// A picture of one page (WebP, HEIF, AVIF, and a PNG that is decoded): its
// planes coded again as a JPEG where its format can, a lossy picture coded
// again as JPEG, the others Flate-coded without loss.
#include <string>
#include <vector>

#include "engine/flate_image.h"
#include "engine/format_pages.h"
#include "engine/jpeg_probe.h"
#include "engine/scan_pages.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_error.h"
#include "platform/run_folder.h"

namespace tolvane {
namespace {

// A lossy picture (lossy WebP, HEIF) as a JPEG at `quality`, its alpha as
// a Flate-coded mask. Its colours keep every pixel: halving them again
// would add a second generation's loss to the first.
void JpegPicture(const DecodedPicture& picture, const std::string& source, int quality,
                 const std::string& stem, PictureImage& image) {
    image.width = picture.width;
    image.height = picture.height;
    image.colorSpace = "/DeviceRGB";
    image.filter = "/DCTDecode";
    image.data = stem + ".jpg";
    image.reencoded = true;
    try {
        EncodeJpegFile(ToBitmap(picture, false), image.data, quality, JpegChroma::Full);
    } catch (const JpegWriteError& e) {
        throw RunFolderError(RunFolderStep::Write, e.what());
    }
    if (!picture.alpha) return;
    image.mask = stem + "-mask.bin";
    FlateFile mask(image.mask, source);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* in = picture.Row(y);
        for (int x = 0; x < picture.width; ++x) alpha[static_cast<std::size_t>(x)] = in[x * 4 + 3];
        mask.Write(alpha.data(), alpha.size());
    }
    mask.Finish();
}

// A picture coded again as a JPEG straight from its own planes, the way its
// format has (HEIF's YCbCr); false when it has none or this picture cannot
// go that way.
bool RecodedPicture(const PictureFormat& format, const std::string& path, int quality,
                    const std::string& stem, PictureImage& image) {
    if (!format.recodeAsJpeg) return false;
    DecodedPicture described;
    const std::string data = stem + ".jpg";
    try {
        if (!format.recodeAsJpeg(path, data, quality, described)) return false;
    } catch (const JpegWriteError& e) {
        throw RunFolderError(RunFolderStep::Write, e.what());
    }
    image.width = described.width;
    image.height = described.height;
    image.colorSpace = "/DeviceRGB";
    image.filter = "/DCTDecode";
    image.data = data;
    image.reencoded = true;
    image.icc = described.icc;
    return true;
}

// The one page of a picture.
class SingleWalk : public PageWalk {
  public:
    SingleWalk(const PictureFormat& format, const std::string& path, bool autoRotate)
        : format_(format), path_(path), autoRotate_(autoRotate) {}
    int Index() const override { return 0; }
    DecodedPicture Decode() override { return DecodeSinglePicture(format_, path_, autoRotate_); }
    bool Next() override { return false; }

  private:
    const PictureFormat& format_;
    std::string path_;
    bool autoRotate_;
};

}  // namespace

DecodedPicture DecodeSinglePicture(const PictureFormat& format, const std::string& path,
                                   bool autoRotate) {
    DecodedPicture picture = format.decode(path);
    if (autoRotate && format.exifTurns) picture.orientation = ExifOrientation(picture.exif);
    return picture;
}

std::vector<PictureImage> SinglePicturePages(const PictureFormat& format, const std::string& path,
                                             const PictureSettings& settings,
                                             const std::string& stem) {
    if (settings.options.scan != ScanMode::Off)
        return ScannedPicturePages(path,
                                   DecodeSinglePicture(format, path, settings.options.autoRotate),
                                   settings, stem, [&](const PictureSettings& plain) {
                                       return SinglePicturePages(format, path, plain, stem);
                                   });
    PictureImage image;
    if (RecodedPicture(format, path, settings.options.otherQuality, stem, image)) return {image};
    const DecodedPicture picture = DecodeSinglePicture(format, path, settings.options.autoRotate);
    // Laid on white, a picture with alpha goes in without loss.
    if (picture.lossy && !(picture.alpha && Flattens(settings)))
        JpegPicture(picture, path, settings.options.otherQuality, stem, image);
    else
        FlatePicture(picture, path, stem, image, Flattens(settings));
    image.icc = picture.icc;
    image.orientation = picture.orientation;
    return {image};
}

std::vector<std::string> DescribeSinglePicture(const PictureFormat& format,
                                               const std::string& path) {
    const DecodedPicture p = DecodeSinglePicture(format, path, false);
    return {std::string(format.name) + ", " +
            DescribeDecoded(
                p, p.lossy ? "lossy, coded again as JPEG" : "lossless, goes in without loss")};
}

std::unique_ptr<PageWalk> WalkSinglePicture(const PictureFormat& format, const std::string& path,
                                            bool autoRotate) {
    return std::make_unique<SingleWalk>(format, path, autoRotate);
}

std::string DescribeDpi(double x, double y) {
    if (x <= 0 || y <= 0) return "no density stated";
    const auto whole = [](double v) { return std::to_string(static_cast<long>(v + 0.5)); };
    return (whole(x) == whole(y) ? whole(x) : whole(x) + " x " + whole(y)) + " dpi";
}

std::string DescribeDecoded(const DecodedPicture& p, const std::string& how) {
    return std::to_string(p.width) + " x " + std::to_string(p.height) + ", " +
           (p.colours == 1 ? "gray" : "RGB") + (p.alpha ? " with alpha" : "") + ", " +
           std::to_string(p.bits) + " bits, " + how + ", " + DescribeDpi(p.xDpi, p.yDpi) +
           (p.icc.empty() ? "" : ", colour profile");
}

}  // namespace tolvane
