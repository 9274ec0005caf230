// What a page of a picture of another format (or a scan coded small) puts
// into the PDF: its image stream and what the stream's dictionary says of
// it; how a run makes such pages; and a picture's pages walked decoded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/convert_options.h"
#include "imaging/picture_decode.h"
#include "platform/files.h"

namespace tolvane {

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
    std::uint64_t MaskLength() const;  // the soft mask's bytes, 0 for none
};

// Sets `image`'s density and colour profile to what `picture` states.
void KeepWhatItStates(PictureImage& image, const DecodedPicture& picture);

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

// A picture's pages decoded one after another: a TIFF's chain of pages, or
// the one page of the others. Throws PictureError.
class PageWalk {
  public:
    virtual ~PageWalk() = default;
    // The page at hand (from 0).
    virtual int Index() const = 0;
    // It decoded, with the orientation that stands it upright.
    virtual DecodedPicture Decode() = 0;
    // On to the next page; false after the last.
    virtual bool Next() = 0;
};

}  // namespace tolvane
