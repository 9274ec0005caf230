// How each format's pictures become pages: the functions the table of
// formats (picture_formats.cpp) names, a file for each kind of format.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/picture_formats.h"

namespace tolvane {

// png_pages.cpp: a PNG's compressed rows as they are where a PDF reads
// them so, else its rows decoded and Flate-coded without loss.
std::vector<PictureImage> PngPages(const PictureFormat& format, const std::string& path,
                                   const PictureSettings& settings, const std::string& stem);
std::vector<std::string> DescribePngPages(const PictureFormat& format, const std::string& path);

// tiff_pages.cpp: every page of a TIFF, its CCITT-coded pages as they are.
std::vector<PictureImage> TiffPages(const PictureFormat& format, const std::string& path,
                                    const PictureSettings& settings, const std::string& stem);
std::vector<std::string> DescribeTiffPages(const PictureFormat& format, const std::string& path);
std::unique_ptr<PageWalk> WalkTiffPages(const PictureFormat& format, const std::string& path,
                                        bool autoRotate);
// Its pages, at least one (a TIFF that cannot be read makes the run name it).
int CountTiffPages(const std::string& path);

// single_picture_pages.cpp: a picture of one page (WebP, HEIF, AVIF, and a
// PNG decoded), without loss where it had none, else coded again as JPEG.
std::vector<PictureImage> SinglePicturePages(const PictureFormat& format, const std::string& path,
                                             const PictureSettings& settings,
                                             const std::string& stem);
std::vector<std::string> DescribeSinglePicture(const PictureFormat& format,
                                               const std::string& path);
std::unique_ptr<PageWalk> WalkSinglePicture(const PictureFormat& format, const std::string& path,
                                            bool autoRotate);
// The one page decoded, with the orientation its EXIF gives where the
// format's pictures are turned so and `autoRotate` asks.
DecodedPicture DecodeSinglePicture(const PictureFormat& format, const std::string& path,
                                   bool autoRotate);

// scan_pages.cpp: a JPEG file's page in a scan run.
std::vector<PictureImage> ScannedJpegPages(const PictureFormat& format, const std::string& path,
                                           const PictureSettings& settings,
                                           const std::string& stem);

// What --check says of a decoded picture: "320 x 240, RGB with alpha, 8
// bits, `how`, 300 dpi, colour profile".
std::string DescribeDecoded(const DecodedPicture& picture, const std::string& how);
// "300 dpi", "300 x 600 dpi", or "no density stated".
std::string DescribeDpi(double x, double y);

}  // namespace tolvane
