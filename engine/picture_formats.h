// The kinds of picture this program takes, in one table: how a file of
// each is recognised by its first bytes, listed by its name, described,
// decoded, and how its pages go into the PDF. Adding a format is adding an
// entry, its decoder (imaging/) and, unless it is a picture of one page,
// its pages (engine/format_pages.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_type.h"
#include "engine/picture_image.h"
#include "imaging/picture_decode.h"
#include "messages/message.h"

namespace tolvane {

struct PictureFormat {
    FileType type;
    std::string_view name;  // "PNG", as --check and the messages say it
    MessageId described;    // "a PNG"
    // Names ending in these (lower case, after the dot) are listed.
    std::span<const std::string_view> extensions;
    // Whether the first bytes of a file are of this format.
    bool (*recognise)(const std::uint8_t* head, std::size_t size);
    // Decodes a single picture; none where pages are walked (TIFF) or the
    // bytes go in as they are (JPEG).
    DecodedPicture (*decode)(const std::string& path);
    bool exifTurns;  // an EXIF orientation in the file turns it with --auto-rotate
    // Codes a picture of this format again as a JPEG straight from its own
    // planes, where it can (false: decode it and code the pixels); none
    // where it cannot at all.
    bool (*recodeAsJpeg)(const std::string& path, const std::string& jpegPath, int quality,
                         DecodedPicture& description);
    // Its pages as they go into the PDF, written where they must be to files
    // named from `stem` (see PreparePicturePages). A JPEG's are its file's
    // own bytes, probed by the job: it makes pages here only in a scan run.
    std::vector<PictureImage> (*pages)(const PictureFormat& format, const std::string& path,
                                       const PictureSettings& settings, const std::string& stem);
    // What --check says of each of its pages; none for JPEG, which --check
    // reads itself.
    std::vector<std::string> (*describe)(const PictureFormat& format, const std::string& path);
    // Its pages decoded one after another; none for JPEG, which is decoded
    // by libjpeg as each reader needs it.
    std::unique_ptr<PageWalk> (*walk)(const PictureFormat& format, const std::string& path,
                                      bool autoRotate);
    // How many pages a file makes, without reading them; none where every
    // file makes one.
    int (*count)(const std::string& path);
};

// Every format, JPEG first: the only one taken without --all-formats.
std::span<const PictureFormat> PictureFormats();
// The format of `type`; nullptr for a type this program does not take.
const PictureFormat* FormatOf(FileType type);
// How many pages the file at `path` makes: a TIFF's pages, one for any
// other file (one that cannot be read too: the run names it).
int PagesOfFile(const std::string& path);
// Whether the run can take files of `type` with every format allowed.
bool IsOtherPictureType(FileType type);
// Whether a file named `name` is listed: a JPEG's extension, or with
// `allFormats` any format's (in any case).
bool HasPictureExtension(std::string_view name, bool allFormats);
// "PNG, WebP, HEIC, AVIF and TIFF": the formats beyond JPEG, for captions
// and help.
std::string OtherFormatNames();

}  // namespace tolvane
