// Pages from pictures that are not JPEG files (the other formats of
// picture_formats.h):
// each page's image stream and what its dictionary says of it. Data that a
// PDF can hold as it is goes in unchanged (a PNG's compressed rows, a
// TIFF's CCITT-coded pages); the rest is decoded and coded again, without
// loss where the file had none.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/convert_options.h"
#include "engine/file_type.h"
#include "engine/picture_formats.h"
#include "imaging/picture_decode.h"
#include "platform/files.h"

namespace tolvane {

class TiffReader;

struct PictureImage {
    std::int32_t width = 0, height = 0;
    int bits = 8;
    std::string filter;       // "/FlateDecode", "/CCITTFaxDecode" or "/DCTDecode"
    std::string decodeParms;  // "<< ... >>", or empty
    std::string colorSpace;   // "/DeviceRGB", "/DeviceGray", "[/Indexed /DeviceRGB ...]"
    std::string decode;       // "[1 0]", or empty
    int colours = 3;          // 1 or 3 (an indexed image: 3)
    // The stream's bytes: `data` whole, or the parts of it `ranges` name
    // (offset, length) one after the other.
    std::string data;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    FileIdentity dataIdentity;  // `data` as it was read, when it is the user's file
    // A soft mask: Flate-coded gray samples of maskBits each, or none.
    std::string mask;
    int maskBits = 8;
    bool reencoded = false;  // lossy data decoded and coded again as JPEG
    // The last page of a TIFF whose chain of pages leads back to a page
    // already read: the pages end there.
    bool chainLoops = false;
    double xDpi = 0, yDpi = 0;
    std::vector<std::uint8_t> icc;               // the picture's colour profile, if any
    int orientation = 1;                         // how the page turns it upright (EXIF's 1 to 8)
    ScanOutcome scanned = ScanOutcome::AsItWas;  // in a scan run, what the page became

    std::uint64_t Length() const;
};

// Never larger than it came: true when `image`, a page coded small, is no
// smaller than the `stored` bytes it came from, and goes unused; its data
// is then removed from the run's folder.
bool NoSmallerThanStored(const PictureImage& image, std::uint64_t stored);

// A bilevel page of width x height coded as one CCITT Group 4 strip in a
// new file `data`: `rows` hands every row (packed, the first pixel in the
// high bit, 1 for black) to the callback it is given. The image names the
// strip (its place in the file and the file's identity); its
// /DecodeParms are the caller's. Throws PictureError naming `source`.
using BilevelRowSource = std::function<void(const std::function<void(const std::uint8_t*)>&)>;
PictureImage G4StripImage(int width, int height, const std::string& data, const std::string& source,
                          const BilevelRowSource& rows);

// How a run makes the pages of pictures of other formats: the job's own
// options (`otherQuality` for a lossy picture coded again as JPEG,
// `autoRotate` for PNG and WebP pictures' EXIF orientation) and its stop.
struct PictureSettings {
    ConvertOptions options;
    bool (*stop)() = nullptr;  // asked between a TIFF's pages and every few rows: true ends
};

// The pages of picture file `path` of `type`. In a scan run (see ScanMode)
// pages are coded small as the mode asks (a TIFF's CCITT pages are kept as
// they are), and a JPEG file is taken too: its one page, or none when it
// stays as it is. What has to be written goes
// into `folder`, in files whose names begin with `stem`. A TIFF's pages
// stand as its orientation tag says. Throws PictureError (naming the file)
// for a file that cannot be read, is damaged, or claims more pixels than a
// picture may have.
std::vector<PictureImage> PreparePicturePages(const std::string& path, FileType type,
                                              const PictureSettings& settings,
                                              const std::string& folder, const std::string& stem);

// What a picture file of another format holds, page by page, for a
// check that writes nothing: "320 x 240, RGB with alpha, 8 bits, goes in
// without loss". Throws PictureError like PreparePicturePages.
std::vector<std::string> DescribePicturePages(const std::string& path, FileType type);

// The first page of a picture of another format, decoded by its format's
// decoder, with the orientation that stands it upright (for PNG and WebP
// only with `autoRotate`). Throws PictureError.
DecodedPicture DecodeOtherPicture(const std::string& path, FileType type, bool autoRotate = false);
// Page `index` (from 0) of a picture of another format (a TIFF's; the
// others have only page 0), as DecodeOtherPicture decodes it. Throws
// PictureError.
DecodedPicture DecodeOtherPage(const std::string& path, FileType type, int index);
// DecodeOtherPage for one reader of many pages: a TIFF stays open from one
// page to the next, so pages taken in order walk its chain of pages once,
// not once for every page.
class OtherPageReader {
  public:
    OtherPageReader();
    ~OtherPageReader();
    OtherPageReader(OtherPageReader&&) noexcept;
    OtherPageReader& operator=(OtherPageReader&&) noexcept;
    DecodedPicture Decode(const std::string& path, FileType type, int index);

  private:
    std::string path_;
    std::unique_ptr<TiffReader> tiff_;
};
// Calls `page` with every page of the picture in turn (a TIFF's, the others
// have one), decoded as DecodeOtherPicture does, until `settings.stop` says
// so. Throws PictureError.
void DecodeOtherPages(const std::string& path, FileType type, const PictureSettings& settings,
                      const std::function<void(DecodedPicture&)>& page);

}  // namespace tolvane
