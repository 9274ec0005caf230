// A TIFF's pages, every one of them in the order of its chain: bilevel
// CCITT pages as their coded bytes (reversed, or coded again as one Group
// 4 strip, where a PDF cannot read them as they are), the others decoded a
// band of rows at a time and Flate-coded without loss.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "engine/flate_image.h"
#include "engine/format_pages.h"
#include "engine/scan_pages.h"
#include "imaging/picture_error.h"
#include "imaging/tiff_reader.h"
#include "platform/run_folder.h"

namespace tolvane {
namespace {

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

// A TIFF's current page, after "TIFF page N of M, ".
std::string DescribeTiffPage(TiffReader& tiff) {
    CcittPage ccitt;
    std::string line;
    if (tiff.Ccitt(ccitt))
        line = std::to_string(ccitt.width) + " x " + std::to_string(ccitt.height) +
               ", black and white, " + (ccitt.k < 0 ? "CCITT Group 4" : "CCITT Group 3") +
               (ccitt.strips > 1 ? ", coded again as one Group 4 strip" : ", goes in as it is") +
               ", " + DescribeDpi(ccitt.xDpi, ccitt.yDpi);
    else
        line = DescribeDecoded(
            tiff.DecodeRows([](const DecodedPicture&) {}, [](const std::uint8_t*) {}),
            "goes in without loss");
    if (const int o = tiff.Orientation(); o != 1)
        line += ", turned upright (orientation " + std::to_string(o) + ")";
    return line;
}

DecodedPicture TiffPage(TiffReader& tiff) {
    DecodedPicture picture = tiff.Decode();
    picture.orientation = tiff.Orientation();
    return picture;
}

// A TIFF's pages, its reader kept open from one to the next.
class TiffWalk : public PageWalk {
  public:
    explicit TiffWalk(const std::string& path) : tiff_(path) {}
    int Index() const override { return tiff_.Index(); }
    DecodedPicture Decode() override { return TiffPage(tiff_); }
    bool Next() override { return tiff_.Next(); }

  private:
    TiffReader tiff_;
};

}  // namespace

std::vector<PictureImage> TiffPages(const PictureFormat&, const std::string& path,
                                    const PictureSettings& settings, const std::string& stem) {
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
                KeepWhatItStates(image, picture);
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
            KeepWhatItStates(image, picture);
        }
        image.orientation = tiff.Orientation();
        pages.push_back(std::move(image));
    } while (tiff.Next());
    if (tiff.Looped() && !pages.empty()) pages.back().chainLoops = true;
    return pages;
}

std::vector<std::string> DescribeTiffPages(const PictureFormat&, const std::string& path) {
    std::vector<std::string> pages;
    TiffReader tiff(path);
    const std::string of = " of " + std::to_string(tiff.Count()) + ", ";
    do {
        pages.push_back("TIFF page " + std::to_string(tiff.Index() + 1) + of +
                        DescribeTiffPage(tiff));
    } while (tiff.Next());
    return pages;
}

int CountTiffPages(const std::string& path) {
    try {
        return std::max(1, TiffReader(path).Count());
    } catch (const std::exception&) {
        return 1;
    }
}

std::unique_ptr<PageWalk> WalkTiffPages(const PictureFormat&, const std::string& path, bool) {
    return std::make_unique<TiffWalk>(path);
}

}  // namespace tolvane
