#include "engine/picture_pages.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/jpeg_probe.h"
#include "engine/scan_pages.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "imaging/tiff_reader.h"
#include "messages/message_ids.h"
#include "paper/g4_writer.h"
#include "paper/threshold.h"
#include "platform/byte_order.h"
#include "platform/run_folder.h"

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

// A file of ours in the run's folder, written through zlib's deflate.
class FlateFile {
  public:
    FlateFile(const std::string& path, const std::string& source) : path_(path), source_(source) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) Fail(errno);
        if (deflateInit(&z_, 6) != Z_OK) Fail(ENOMEM);
    }
    ~FlateFile() {
        deflateEnd(&z_);
        if (fd_ >= 0) ::close(fd_);
    }
    FlateFile(const FlateFile&) = delete;
    FlateFile& operator=(const FlateFile&) = delete;

    void Write(const std::uint8_t* data, std::size_t size) { Deflate(data, size, Z_NO_FLUSH); }
    void Finish() {
        Deflate(nullptr, 0, Z_FINISH);
        if (::close(fd_) != 0) Fail(errno);
        fd_ = -1;
    }

  private:
    void Deflate(const std::uint8_t* data, std::size_t size, int flush) {
        z_.next_in = const_cast<Bytef*>(data);
        z_.avail_in = static_cast<uInt>(size);
        do {
            z_.next_out = buffer_;
            z_.avail_out = sizeof buffer_;
            if (deflate(&z_, flush) == Z_STREAM_ERROR) Fail(EIO);
            if (!WriteAll(fd_, buffer_, sizeof buffer_ - z_.avail_out)) Fail(errno);
        } while (z_.avail_out == 0);
    }
    [[noreturn]] void Fail(int error) const {
        throw RunFolderError(RunFolderStep::Write, std::strerror(error));
    }

    std::string path_, source_;
    int fd_ = -1;
    z_stream z_{};
    std::uint8_t buffer_[1 << 16];
};

// Writes a picture's rows Flate-coded as they come, without loss: its
// colours, and its alpha beside them as a mask. Flattened (for a document
// that may hold neither transparency nor deep samples), the picture is laid
// on white and its samples brought to 8 bits instead. Sets up `image` to
// match.
class FlateRows {
  public:
    FlateRows(const DecodedPicture& picture, const std::string& source, const std::string& stem,
              PictureImage& image, bool flatten)
        : width_(static_cast<std::size_t>(picture.width)),
          colours_(static_cast<std::size_t>(picture.colours)),
          step_(static_cast<std::size_t>(picture.bits / 8)),
          alpha_(picture.alpha),
          flatten_(flatten && (picture.alpha || picture.bits > 8)),
          data_(stem + ".bin", source) {
        image.width = picture.width;
        image.height = picture.height;
        image.bits = flatten_ ? 8 : picture.bits;
        image.colours = picture.colours;
        image.colorSpace = picture.colours == 1 ? "/DeviceGray" : "/DeviceRGB";
        image.filter = "/FlateDecode";
        image.data = stem + ".bin";
        if (flatten_) {
            row_.resize(width_ * colours_);
            return;
        }
        if (!picture.alpha) return;
        image.mask = stem + "-mask.bin";
        image.maskBits = picture.bits;
        mask_.emplace(image.mask, source);
        row_.resize(width_ * colours_ * step_);
        mask_row_.resize(width_ * step_);
    }

    // A row of the picture as it was described.
    void Row(const std::uint8_t* in) {
        if (flatten_) {
            Flatten(in);
        } else if (!mask_) {
            data_.Write(in, width_ * colours_ * step_);
        } else {
            const std::size_t colour = colours_ * step_, pixel = colour + step_;
            for (std::size_t x = 0; x < width_; ++x) {
                std::memcpy(&row_[x * colour], in + x * pixel, colour);
                std::memcpy(&mask_row_[x * step_], in + x * pixel + colour, step_);
            }
            data_.Write(row_.data(), row_.size());
            mask_->Write(mask_row_.data(), mask_row_.size());
        }
    }
    void Finish() {
        data_.Finish();
        if (mask_) mask_->Finish();
    }

  private:
    // Samples are most significant byte first; over white, a colour c of
    // alpha a shows as (c a + max (max - a)) / max.
    void Flatten(const std::uint8_t* in) {
        const std::size_t samples = colours_ + (alpha_ ? 1 : 0);
        const std::uint32_t max = step_ == 2 ? 65535 : 255;
        auto sample = [&](std::size_t x, std::size_t c) -> std::uint32_t {
            const std::uint8_t* p = in + (x * samples + c) * step_;
            return step_ == 2 ? (std::uint32_t{p[0]} << 8 | p[1]) : p[0];
        };
        for (std::size_t x = 0; x < width_; ++x) {
            const std::uint64_t a = alpha_ ? sample(x, colours_) : max;
            for (std::size_t c = 0; c < colours_; ++c) {
                const std::uint64_t shown = (sample(x, c) * a + max * (max - a) + max / 2) / max;
                row_[x * colours_ + c] = static_cast<std::uint8_t>((shown * 255 + max / 2) / max);
            }
        }
        data_.Write(row_.data(), row_.size());
    }

    std::size_t width_, colours_, step_;
    bool alpha_, flatten_;
    FlateFile data_;
    std::optional<FlateFile> mask_;
    std::vector<std::uint8_t> row_, mask_row_;
};

// Whether pictures are laid on white and brought to 8 bits: PDF/A-1 has
// neither transparency nor 16-bit samples.
bool Flattens(const PictureSettings& settings) {
    return settings.options.pdfa == 1;
}

// Asks the run's stop every few rows: a picture of a billion pixels is
// left at once, not when its last row is coded.
class StopCheck {
  public:
    StopCheck(const std::string& path, const PictureSettings& settings)
        : path_(&path), stop_(settings.stop) {}
    void Row() {
        if (stop_ && ++rows_ % 64 == 0 && stop_())
            throw PictureError(*path_, Say(MessageId::Stopped));
    }

  private:
    const std::string* path_;
    bool (*stop_)();
    unsigned rows_ = 0;
};

// Writes a decoded picture as FlateRows does.
void FlatePicture(const DecodedPicture& picture, const std::string& source, const std::string& stem,
                  PictureImage& image, bool flatten) {
    FlateRows rows(picture, source, stem, image, flatten);
    for (int y = 0; y < picture.height; ++y) rows.Row(picture.Row(y));
    rows.Finish();
}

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

// What a PNG's chunks say, for passing its compressed rows through.
struct PngLayout {
    std::uint32_t width = 0, height = 0;
    int depth = 0, type = 0, interlace = 0;
    std::vector<std::uint8_t> palette;
    bool transparency = false;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> data;  // the IDAT chunks' contents
    std::vector<std::uint8_t> icc, exif;
    double xDpi = 0, yDpi = 0;
};

// What one chunk says, for the chunks that matter here.
void TakeChunk(const std::string& type, std::uint64_t at, std::uint64_t length,
               const std::vector<std::uint8_t>& small, PngLayout& png) {
    if (type == "PLTE") {
        png.palette = small;
    } else if (type == "tRNS") {
        png.transparency = true;
    } else if (type == "IDAT") {
        png.data.emplace_back(at + 8, length);
    } else if (type == "eXIf") {
        png.exif = small;
    } else if (type == "pHYs" && length == 9 && small[8] == 1) {
        png.xDpi = BigEndian32(small.data()) * 0.0254;
        png.yDpi = BigEndian32(small.data() + 4) * 0.0254;
    } else if (type == "iCCP") {
        // A name, a NUL, the method, then the profile deflated.
        const auto nul = std::find(small.begin(), small.end(), 0);
        if (nul == small.end() || small.end() - nul <= 2) return;
        const std::uint8_t* z = &*nul + 2;
        const auto zSize = static_cast<uLong>(small.end() - (nul + 2));
        std::vector<std::uint8_t> profile(1 << 20);
        uLongf got = static_cast<uLongf>(profile.size());
        if (uncompress(profile.data(), &got, z, zSize) == Z_OK) {
            profile.resize(got);
            png.icc = std::move(profile);
        }
    }
}

// Reads the chunk at `at` and checks its CRC: its type, its length, and its
// data in `small` unless it holds rows. False for a chunk that cannot be
// read whole or is wrong.
bool ReadChunk(int fd, std::uint64_t at, std::uint64_t size, std::string& type,
               std::uint64_t& length, std::vector<std::uint8_t>& small) {
    std::uint8_t chunk[8];
    if (!ReadAt(fd, chunk, 8, at)) return false;
    length = BigEndian32(chunk);
    if (length > 0x7FFFFFFF || at + 12 + length > size) return false;
    type.assign(reinterpret_cast<char*>(chunk + 4), 4);
    // The CRC covers the type and the data.
    uLong crc = crc32(0, chunk + 4, 4);
    const bool keep = type != "IDAT";
    // A chunk besides the rows is small; a huge one goes to libpng, which
    // has limits of its own.
    if (keep && length > (16u << 20)) return false;
    if (keep) small.resize(static_cast<std::size_t>(length));
    std::uint8_t block[1 << 16];
    for (std::uint64_t done = 0; done < length;) {
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block, length - done));
        std::uint8_t* to = keep ? small.data() + done : block;
        if (!ReadAt(fd, to, n, at + 8 + done)) return false;
        crc = crc32(crc, to, static_cast<uInt>(n));
        done += n;
    }
    std::uint8_t stored[4];
    return ReadAt(fd, stored, 4, at + 8 + length) && BigEndian32(stored) == crc;
}

// Walks the chunks, checking each one's CRC; false for a file that is not
// a whole, sound PNG.
bool ReadPngLayout(int fd, std::uint64_t size, PngLayout& png) {
    std::uint8_t head[8];
    if (!ReadAt(fd, head, 8, 0) || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
    std::vector<std::uint8_t> small;
    std::string type;
    for (std::uint64_t at = 8, length = 0; at + 12 <= size; at += 12 + length) {
        if (!ReadChunk(fd, at, size, type, length, small)) return false;
        if (type == "IHDR" && length == 13) {
            png.width = BigEndian32(small.data());
            png.height = BigEndian32(small.data() + 4);
            png.depth = small[8];
            png.type = small[9];
            png.interlace = small[12];
            // Methods other than 0 make the file invalid: libpng says so.
            if (small[10] != 0 || small[11] != 0) return false;
        } else if (type == "IEND") {
            return png.width > 0 && png.height > 0 && !png.data.empty();
        } else {
            TakeChunk(type, at, length, small, png);
        }
    }
    return false;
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

std::vector<PictureImage> PngPages(const std::string& path, const PictureSettings& settings,
                                   const std::string& stem) {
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
    image.xDpi = picture.xDpi;
    image.yDpi = picture.yDpi;
    image.icc = picture.icc;
    if (settings.options.autoRotate) image.orientation = ExifOrientation(picture.exif);
    return {image};
}

// A copy of a page's CCITT data in the run's folder, each byte's bits
// reversed (FillOrder 2 data, which a PDF reads the other way round).
void WriteReversed(int from, const CcittPage& ccitt, const std::string& source,
                   const std::string& to) {
    const auto fail = [&](int error) {
        throw RunFolderError(RunFolderStep::Write, std::strerror(error));
    };
    FileHandle out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!out) fail(errno);
    std::uint8_t block[1 << 16];
    for (std::uint64_t done = 0; done < ccitt.length;) {
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block, ccitt.length - done));
        if (!ReadAt(from, block, n, ccitt.offset + done)) throw PictureError::CannotRead(source);
        for (std::size_t i = 0; i < n; ++i) {
            std::uint8_t b = block[i], r = 0;
            for (int bit = 0; bit < 8; ++bit, b >>= 1)
                r = static_cast<std::uint8_t>(r << 1 | (b & 1));
            block[i] = r;
        }
        if (!WriteAll(out.get(), block, n)) fail(errno);
        done += n;
    }
    if (::close(out.release()) != 0) fail(errno);
}

// A bilevel CCITT page: its data as it is, with its bits reversed, or (in
// strips, which cannot be joined) coded again as one Group 4 strip.
void CcittImage(TiffReader& tiff, int fd, const CcittPage& ccitt, const std::string& path,
                const std::string& stem, PictureImage& image) {
    image.width = ccitt.width;
    image.height = ccitt.height;
    image.bits = 1;
    image.colours = 1;
    image.colorSpace = "/DeviceGray";
    image.filter = "/CCITTFaxDecode";
    int k = ccitt.k;
    if (ccitt.strips == 1 && !ccitt.lsbFirst) {
        image.data = path;
        image.ranges = {{ccitt.offset, ccitt.length}};
        image.dataIdentity = IdentityOf(fd);
    } else if (ccitt.strips == 1) {
        image.data = stem + ".fax";
        WriteReversed(fd, ccitt, path, image.data);
    } else {
        image = G4StripImage(ccitt.width, ccitt.height, stem + ".tif", path, [&](const auto& row) {
            tiff.BilevelRows([&row](const std::uint8_t* bits) { row(bits); });
        });
        k = -1;
    }
    const bool recoded = k != ccitt.k;
    image.decodeParms = "<< /K " + std::to_string(k) + " /Columns " + std::to_string(ccitt.width) +
                        " /Rows " + std::to_string(ccitt.height) +
                        (!recoded && ccitt.endOfLine ? " /EndOfLine true" : "") +
                        (!recoded && ccitt.encodedByteAlign ? " /EncodedByteAlign true" : "") +
                        (ccitt.blackIs1 ? " /BlackIs1 true" : "") + " >>";
    image.xDpi = ccitt.xDpi;
    image.yDpi = ccitt.yDpi;
}

// A page of a scan run coded small, or nothing when it stays as it is.
std::optional<PictureImage> Scanned(const GrayPage& gray, const PictureSettings& settings,
                                    double xDpi, double yDpi, const std::string& path,
                                    const std::string& stem) {
    ScanOutcome outcome = ScanOutcome::AsItWas;
    std::optional<PictureImage> image = ScanImage(
        gray, settings.options.scan, settings.options.otherQuality, xDpi, path, stem, outcome);
    if (image) {
        image->xDpi = xDpi;
        image->yDpi = yDpi;
    }
    return image;
}

std::vector<PictureImage> TiffPages(const std::string& path, const PictureSettings& settings,
                                    const std::string& stem) {
    FileHandle fd = OpenForReading(path);
    if (!fd) throw PictureError::CannotOpen(path, WhyNotReadable(path));
    TiffReader tiff(path);
    std::vector<PictureImage> pages;
    do {
        if (settings.stop && settings.stop()) break;
        PictureImage image;
        CcittPage ccitt;
        const std::string name = stem + "-" + std::to_string(tiff.Index());
        if (tiff.Ccitt(ccitt)) {
            // Black and white already, and as small as a scan run makes it.
            CcittImage(tiff, fd.get(), ccitt, path, name, image);
            if (settings.options.scan != ScanMode::Off) image.scanned = ScanOutcome::BlackAndWhite;
        } else if (settings.options.scan != ScanMode::Off) {
            // A scan run: coded small, or as it was when it stays so.
            const DecodedPicture picture = tiff.Decode();
            auto made =
                Scanned(GrayOfPicture(picture), settings, picture.xDpi, picture.yDpi, path, name);
            // A page that coding small does not make smaller goes in as the
            // page stored it.
            const bool larger = made && NoSmallerThanStored(*made, tiff.StoredBytes());
            if (made && !larger) {
                image = std::move(*made);
            } else {
                FlatePicture(picture, path, name, image, Flattens(settings));
                image.xDpi = picture.xDpi;
                image.yDpi = picture.yDpi;
                image.icc = picture.icc;
                if (larger) image.scanned = ScanOutcome::Smaller;
            }
        } else {
            // Decoded a band of rows at a time and coded as it comes.
            std::optional<FlateRows> rows;
            const DecodedPicture picture = tiff.DecodeRows(
                [&](const DecodedPicture& p) {
                    rows.emplace(p, path, name, image, Flattens(settings));
                },
                [&, stop = StopCheck(path, settings)](const std::uint8_t* row) mutable {
                    stop.Row();
                    rows->Row(row);
                });
            rows->Finish();
            image.xDpi = picture.xDpi;
            image.yDpi = picture.yDpi;
            image.icc = picture.icc;
        }
        image.orientation = tiff.Orientation();
        pages.push_back(std::move(image));
    } while (tiff.Next());
    if (tiff.Looped() && !pages.empty()) pages.back().chainLoops = true;
    return pages;
}

std::string Dpi(double x, double y) {
    if (x <= 0 || y <= 0) return "no density stated";
    const auto whole = [](double v) { return std::to_string(static_cast<long>(v + 0.5)); };
    return (whole(x) == whole(y) ? whole(x) : whole(x) + " x " + whole(y)) + " dpi";
}

std::string Describe(const DecodedPicture& p, const std::string& how) {
    return std::to_string(p.width) + " x " + std::to_string(p.height) + ", " +
           (p.colours == 1 ? "gray" : "RGB") + (p.alpha ? " with alpha" : "") + ", " +
           std::to_string(p.bits) + " bits, " + how + ", " + Dpi(p.xDpi, p.yDpi) +
           (p.icc.empty() ? "" : ", colour profile");
}

// A PNG: its data as it is, or every row decoded as a run would (none
// kept).
std::string DescribePng(const std::string& path) {
    FileHandle fd = OpenForReading(path);
    if (!fd) throw PictureError::CannotOpen(path, WhyNotReadable(path));
    const std::int64_t size = FileSize(fd.get());
    PngLayout png;
    if (size > 0 && ReadPngLayout(fd.get(), static_cast<std::uint64_t>(size), png) &&
        PassesThrough(png)) {
        CheckPictureSize(path, png.width, png.height, png.type == 2 ? 3 : 1);
        return "PNG, " + std::to_string(png.width) + " x " + std::to_string(png.height) + ", " +
               (png.type == 3   ? "palette of " + std::to_string(png.palette.size() / 3)
                : png.type == 2 ? std::string("RGB")
                                : std::string("gray")) +
               ", " + std::to_string(png.depth) + " bits, its data goes in as it is, " +
               Dpi(png.xDpi, png.yDpi) + (png.icc.empty() ? "" : ", colour profile");
    }
    const DecodedPicture p = DecodePngRows(
        path, [](const DecodedPicture&, bool) -> std::uint8_t* { return nullptr; },
        [](const std::uint8_t*) {});
    return "PNG, " + Describe(p, "decoded, goes in without loss");
}

// A TIFF's current page, after "TIFF page N of M, ".
std::string DescribeTiffPage(TiffReader& tiff) {
    CcittPage ccitt;
    std::string line;
    if (tiff.Ccitt(ccitt))
        line = std::to_string(ccitt.width) + " x " + std::to_string(ccitt.height) +
               ", black and white, " + (ccitt.k < 0 ? "CCITT Group 4" : "CCITT Group 3") +
               (ccitt.strips > 1 ? ", coded again as one Group 4 strip" : ", goes in as it is") +
               ", " + Dpi(ccitt.xDpi, ccitt.yDpi);
    else
        line = Describe(tiff.DecodeRows([](const DecodedPicture&) {}, [](const std::uint8_t*) {}),
                        "goes in without loss");
    if (const int o = tiff.Orientation(); o != 1)
        line += ", turned upright (orientation " + std::to_string(o) + ")";
    return line;
}

}  // namespace

std::vector<std::string> DescribePicturePages(const std::string& path, FileType type) {
    if (type == FileType::Png) return {DescribePng(path)};
    if (type == FileType::Tiff) {
        std::vector<std::string> pages;
        TiffReader tiff(path);
        const std::string of = " of " + std::to_string(tiff.Count()) + ", ";
        do {
            pages.push_back("TIFF page " + std::to_string(tiff.Index() + 1) + of +
                            DescribeTiffPage(tiff));
        } while (tiff.Next());
        return pages;
    }
    const DecodedPicture p = DecodeOtherPicture(path, type);
    return {std::string(FormatOf(type)->name) + ", " +
            Describe(p, p.lossy ? "lossy, coded again as JPEG" : "lossless, goes in without loss")};
}

bool NoSmallerThanStored(const PictureImage& image, std::uint64_t stored) {
    if (image.Length() < stored) return false;
    DeleteFile(image.data);
    return true;
}

PictureImage G4StripImage(int width, int height, const std::string& data, const std::string& source,
                          const BilevelRowSource& rows) {
    PictureImage image;
    image.width = width;
    image.height = height;
    image.bits = 1;
    image.colours = 1;
    image.colorSpace = "/DeviceGray";
    image.filter = "/CCITTFaxDecode";
    image.data = data;
    std::uint64_t offset = 0, length = 0;
    {
        G4Writer g4(data, source, width, height);
        rows([&g4](const std::uint8_t* row) { g4.Row(row); });
        g4.Finish(offset, length);
    }
    image.ranges = {{offset, length}};
    FileHandle made = OpenForReading(data);
    if (!made)
        throw RunFolderError(RunFolderStep::ReadBack,
                             WhyNotReadable(data).value_or(Say(MessageId::CannotBeOpened)));
    image.dataIdentity = IdentityOf(made.get());
    return image;
}

std::uint64_t PictureImage::Length() const {
    if (ranges.empty()) {
        FileHandle fd = OpenForReading(data);
        const std::int64_t size = fd ? FileSize(fd.get()) : -1;
        return size > 0 ? static_cast<std::uint64_t>(size) : 0;
    }
    std::uint64_t total = 0;
    for (const auto& r : ranges) total += r.second;
    return total;
}

namespace {

// A single picture's decoding; a TIFF's pages are walked by their reader.
DecodedPicture DecodeSingle(const std::string& path, FileType type, bool autoRotate) {
    const PictureFormat* format = FormatOf(type);
    if (!format || !format->decode) throw PictureError(path, Say(MessageId::NotAPictureTaken));
    DecodedPicture picture = format->decode(path);
    if (autoRotate && format->exifTurns) picture.orientation = ExifOrientation(picture.exif);
    return picture;
}

DecodedPicture TiffPage(TiffReader& tiff) {
    DecodedPicture picture = tiff.Decode();
    picture.orientation = tiff.Orientation();
    return picture;
}

// The pages of a scan run; a JPEG's that stays as it is gives none.
std::vector<PictureImage> ScannedPages(const std::string& path, FileType type,
                                       const PictureSettings& settings, const std::string& stem) {
    if (type == FileType::Tiff) return TiffPages(path, settings, stem);
    if (type == FileType::Jpeg) {
        JpegHeader header;
        FileHandle fd = OpenForReading(path);
        if (!fd || !ReadOpenJpegHeader(fd.get(), header)) header = {};
        auto made = Scanned(GrayOfJpeg(path), settings, header.xDpi, header.yDpi, path, stem);
        if (!made) return {};
        return {std::move(*made)};
    }
    const DecodedPicture picture = DecodeSingle(path, type, settings.options.autoRotate);
    auto made = Scanned(GrayOfPicture(picture), settings, picture.xDpi, picture.yDpi, path, stem);
    // A picture that coding small does not make smaller than its file goes
    // in as it would without the scan run.
    const std::int64_t fileSize = [&] {
        const FileHandle fd = OpenForReading(path);
        return fd ? FileSize(fd.get()) : -1;
    }();
    const bool larger =
        made && fileSize >= 0 && NoSmallerThanStored(*made, static_cast<std::uint64_t>(fileSize));
    if (made && !larger) {
        made->orientation = picture.orientation;
        return {std::move(*made)};
    }
    PictureSettings plain = settings;
    plain.options.scan = ScanMode::Off;
    std::vector<PictureImage> pages = PreparePicturePages(path, type, plain, "", stem);
    if (larger)
        for (PictureImage& page : pages) page.scanned = ScanOutcome::Smaller;
    return pages;
}

}  // namespace

DecodedPicture DecodeOtherPicture(const std::string& path, FileType type, bool autoRotate) {
    if (type != FileType::Tiff) return DecodeSingle(path, type, autoRotate);
    TiffReader tiff(path);
    return TiffPage(tiff);
}

DecodedPicture DecodeOtherPage(const std::string& path, FileType type, int index) {
    return OtherPageReader().Decode(path, type, index);
}

OtherPageReader::OtherPageReader() = default;
OtherPageReader::~OtherPageReader() = default;
OtherPageReader::OtherPageReader(OtherPageReader&&) noexcept = default;
OtherPageReader& OtherPageReader::operator=(OtherPageReader&&) noexcept = default;

DecodedPicture OtherPageReader::Decode(const std::string& path, FileType type, int index) {
    if (type != FileType::Tiff) return DecodeSingle(path, type, false);
    try {
        if (!tiff_ || path_ != path || tiff_->Index() > index) {
            tiff_.reset();
            tiff_ = std::make_unique<TiffReader>(path);
            path_ = path;
        }
        while (tiff_->Index() < index)
            if (!tiff_->Next())
                throw PictureError(path, Say(MessageId::TiffPageDamaged, Number(index + 1)));
        return TiffPage(*tiff_);
    } catch (...) {
        tiff_.reset();  // the next page opens the file afresh
        throw;
    }
}

void DecodeOtherPages(const std::string& path, FileType type, const PictureSettings& settings,
                      const std::function<void(DecodedPicture&)>& page) {
    if (type != FileType::Tiff) {
        DecodedPicture picture = DecodeSingle(path, type, settings.options.autoRotate);
        page(picture);
        return;
    }
    TiffReader tiff(path);
    do {
        if (settings.stop && settings.stop()) return;
        DecodedPicture picture = TiffPage(tiff);
        page(picture);
    } while (tiff.Next());
}

std::vector<PictureImage> PreparePicturePages(const std::string& path, FileType type,
                                              const PictureSettings& settings,
                                              const std::string& folder, const std::string& stem) {
    const std::string base = folder + stem;
    if (settings.options.scan != ScanMode::Off) return ScannedPages(path, type, settings, base);
    switch (type) {
        case FileType::Png:
            return PngPages(path, settings, base);
        case FileType::Tiff:
            return TiffPages(path, settings, base);
        default: {
            PictureImage image;
            if (const PictureFormat* format = FormatOf(type);
                format && RecodedPicture(*format, path, settings.options.otherQuality, base, image))
                return {image};
            const DecodedPicture picture = DecodeSingle(path, type, settings.options.autoRotate);
            // Laid on white, a picture with alpha goes in without loss.
            if (picture.lossy && !(picture.alpha && Flattens(settings)))
                JpegPicture(picture, path, settings.options.otherQuality, base, image);
            else
                FlatePicture(picture, path, base, image, Flattens(settings));
            image.icc = picture.icc;
            image.orientation = picture.orientation;
            return {image};
        }
    }
}

}  // namespace tolvane
