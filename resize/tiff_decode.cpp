// TIFF through libtiff: any page as RGB or gray (alpha kept), and bilevel
// CCITT pages as their coded bytes.
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>

#include "resize/jpeg_codec.h"
#include "resize/picture_decode.h"

namespace tolvane {

namespace {

// libtiff's messages for one open file, the first error kept.
struct TiffMessages {
    std::string error;
};

int OnTiffError(TIFF*, void* data, const char*, const char* format, va_list args) {
    auto* messages = static_cast<TiffMessages*>(data);
    if (messages->error.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, args);
        messages->error = text;
    }
    return 1;
}

int OnTiffWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

class TiffFile {
  public:
    explicit TiffFile(const std::string& path) : path_(path) {
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, &OnTiffError, &messages_);
        TIFFOpenOptionsSetWarningHandlerExtR(options, &OnTiffWarning, nullptr);
        // No single allocation of libtiff's beyond what a picture may take.
        TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(std::min<std::uint64_t>(
                                                         ImageMemoryBudget(), 1ull << 40)));
        tiff_ = TIFFOpenExt(path.c_str(), "r", options);
        TIFFOpenOptionsFree(options);
        if (!tiff_) Fail();
    }
    ~TiffFile() {
        if (tiff_) TIFFClose(tiff_);
    }
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    TIFF* get() const { return tiff_; }
    [[noreturn]] void Fail() const {
        throw PictureError("'" + path_ + "': not a TIFF that can be read" +
                           (messages_.error.empty() ? std::string() : ": " + messages_.error));
    }
    void Page(int index) const {
        if (index < 0 || !TIFFSetDirectory(tiff_, static_cast<tdir_t>(index))) Fail();
    }
    void Density(double& xDpi, double& yDpi) const {
        float x = 0, y = 0;
        std::uint16_t unit = RESUNIT_INCH;
        TIFFGetFieldDefaulted(tiff_, TIFFTAG_RESOLUTIONUNIT, &unit);
        if (!TIFFGetField(tiff_, TIFFTAG_XRESOLUTION, &x) ||
            !TIFFGetField(tiff_, TIFFTAG_YRESOLUTION, &y) || x <= 0 || y <= 0 ||
            unit == RESUNIT_NONE)
            return;
        const double scale = unit == RESUNIT_CENTIMETER ? 2.54 : 1.0;
        xDpi = x * scale;
        yDpi = y * scale;
    }

  private:
    std::string path_;
    TiffMessages messages_;
    TIFF* tiff_ = nullptr;
};

}  // namespace

int CountTiffPages(const std::string& path) {
    TiffFile file(path);
    return static_cast<int>(TIFFNumberOfDirectories(file.get()));
}

DecodedPicture DecodeTiffPage(const std::string& path, int index) {
    TiffFile file(path);
    file.Page(index);
    std::uint32_t width = 0, height = 0;
    std::uint16_t samples = 1, photometric = PHOTOMETRIC_RGB, extra = 0;
    std::uint16_t* extraTypes = nullptr;
    TIFFGetField(file.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
    DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.colours =
        (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE) &&
                samples - extra == 1
            ? 1
            : 3;
    picture.alpha =
        extra > 0 && extraTypes &&
        (extraTypes[0] == EXTRASAMPLE_ASSOCALPHA || extraTypes[0] == EXTRASAMPLE_UNASSALPHA);
    // libtiff's raster (4 bytes a pixel) and ours.
    CheckPictureSize(path, width, height, 4 + static_cast<std::uint64_t>(picture.Samples()));
    file.Density(picture.xDpi, picture.yDpi);
    std::uint32_t iccSize = 0;
    void* icc = nullptr;
    if (TIFFGetField(file.get(), TIFFTAG_ICCPROFILE, &iccSize, &icc) && icc && iccSize > 0)
        picture.icc.assign(static_cast<std::uint8_t*>(icc),
                           static_cast<std::uint8_t*>(icc) + iccSize);
    char why[1024] = {};
    if (!TIFFRGBAImageOK(file.get(), why))
        throw PictureError("'" + path + "': a TIFF page this program cannot read (" +
                           std::string(why) + ")");
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::unique_ptr<std::uint32_t[]> raster(new std::uint32_t[pixels]);
    if (!TIFFReadRGBAImageOriented(file.get(), width, height, raster.get(), ORIENTATION_TOPLEFT, 0))
        file.Fail();
    picture.pixels.reset(new std::uint8_t[picture.RowBytes() * height]);
    const int samplesOut = picture.Samples();
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint32_t* in = raster.get() + static_cast<std::size_t>(y) * width;
        std::uint8_t* out = picture.Row(static_cast<int>(y));
        for (std::uint32_t x = 0; x < width; ++x, out += samplesOut) {
            const std::uint32_t px = in[x];
            std::uint8_t a = static_cast<std::uint8_t>(TIFFGetA(px));
            std::uint8_t r = static_cast<std::uint8_t>(TIFFGetR(px)),
                         g = static_cast<std::uint8_t>(TIFFGetG(px)),
                         b = static_cast<std::uint8_t>(TIFFGetB(px));
            // libtiff gives premultiplied colours for associated alpha.
            if (picture.alpha && extraTypes[0] == EXTRASAMPLE_ASSOCALPHA && a > 0 && a < 255) {
                auto un = [a](std::uint8_t c) {
                    return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
                };
                r = un(r);
                g = un(g);
                b = un(b);
            }
            out[0] = r;
            if (picture.colours == 3) {
                out[1] = g;
                out[2] = b;
            }
            if (picture.alpha) out[picture.colours] = a;
        }
    }
    return picture;
}

bool ReadTiffCcittPage(const std::string& path, int index, CcittPage& page) {
    TiffFile file(path);
    file.Page(index);
    std::uint16_t compression = 0, bits = 0, samples = 0, photometric = 0, fill = 0;
    std::uint32_t width = 0, height = 0, options = 0;
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(file.get(), TIFFTAG_FILLORDER, &fill);
    TIFFGetField(file.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(file.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(file.get(), TIFFTAG_IMAGELENGTH, &height);
    if (bits != 1 || samples != 1 || fill != FILLORDER_MSB2LSB || width == 0 || height == 0 ||
        width > (1u << 20) || height > (1u << 20) || TIFFNumberOfStrips(file.get()) != 1 ||
        TIFFIsTiled(file.get()) ||
        (photometric != PHOTOMETRIC_MINISWHITE && photometric != PHOTOMETRIC_MINISBLACK))
        return false;
    if (compression == COMPRESSION_CCITTFAX4) {
        page.k = -1;
    } else if (compression == COMPRESSION_CCITTFAX3) {
        TIFFGetFieldDefaulted(file.get(), TIFFTAG_GROUP3OPTIONS, &options);
        if (options & GROUP3OPT_UNCOMPRESSED) return false;
        page.k = (options & GROUP3OPT_2DENCODING) ? 1 : 0;
        page.encodedByteAlign = (options & GROUP3OPT_FILLBITS) != 0;
    } else {
        return false;
    }
    page.width = static_cast<int>(width);
    page.height = static_cast<int>(height);
    page.blackIs1 = photometric == PHOTOMETRIC_MINISBLACK;
    file.Density(page.xDpi, page.yDpi);
    const std::uint64_t* offsets = nullptr;
    const std::uint64_t* counts = nullptr;
    if (!TIFFGetField(file.get(), TIFFTAG_STRIPOFFSETS, &offsets) ||
        !TIFFGetField(file.get(), TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts ||
        counts[0] == 0)
        return false;
    page.offset = offsets[0];
    page.length = counts[0];
    return true;
}

}  // namespace tolvane
