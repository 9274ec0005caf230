// Pages of scanned paper made small: a picture's page coded again as a
// bilevel CCITT Group 4 image or an 8-bit gray JPEG, at its own size and
// density, as the run's scan mode asks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/convert_options.h"
#include "engine/picture_image.h"
#include "paper/gray_page.h"

namespace tolvane {

// The gray levels of a decoded picture (alpha laid on white) or of a JPEG
// file (its colours counted as it is decoded). Throw PictureError.
GrayPage GrayOfPicture(const DecodedPicture& picture);
GrayPage GrayOfJpeg(const std::string& path);

// The page image of `page` as `options.scan` (not Off) asks, its data
// written to a new file named `stem` and a suffix; nothing (AsItWas) when
// the mode is Decide and the page has colours worth keeping, or when it
// keeps photos and the page looks like one. `dpi` is the picture's stated
// density (0 when none; see PaperDpi). Throws PictureError naming `source`.
std::optional<PictureImage> ScanImage(const GrayPage& page, const ConvertOptions& options,
                                      double dpi, const std::string& source,
                                      const std::string& stem, ScanOutcome& outcome);

// A page of a scan run coded small (ScanImage as the run's settings ask),
// with the density it came with; nothing when it stays as it is.
std::optional<PictureImage> Scanned(const GrayPage& gray, const PictureSettings& settings,
                                    double xDpi, double yDpi, const std::string& path,
                                    const std::string& stem);

// A picture's one page in a scan run, `picture` being it decoded: coded
// small, unless it stays as it is or coding small makes it no smaller than
// its file; then its pages as `plain` makes them without the scan run.
std::vector<PictureImage> ScannedPicturePages(
    const std::string& path, const DecodedPicture& picture, const PictureSettings& settings,
    const std::string& stem,
    const std::function<std::vector<PictureImage>(const PictureSettings&)>& plain);

}  // namespace tolvane
