// The kinds of picture this program takes, in one table: how a file of
// each is recognised by its first bytes, listed by its name, described,
// which library reads it and how its pages go into the PDF. Adding a format
// is adding an entry (and its decoder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/file_type.h"
#include "imaging/picture_decode.h"
#include "messages/message.h"

namespace tolvane {

// How a format's pictures become pages.
enum class IntoPdf {
    Unchanged,       // the file's bytes, as they are (JPEG)
    DataOrLossless,  // the compressed data where a PDF holds it, else without loss (PNG)
    LosslessOrJpeg,  // without loss, or coded again as JPEG when the file was lossy (WebP)
    CodedAgain,      // decoded and coded again as JPEG (HEIF, AVIF)
    EveryPage,       // every page: CCITT data as it is, the others without loss (TIFF)
};

struct PictureFormat {
    FileType type;
    std::string_view name;  // "PNG", as --check and the messages say it
    MessageId described;    // "a PNG"
    // Names ending in these (lower case, after the dot) are listed.
    std::span<const std::string_view> extensions;
    // Whether the first bytes of a file are of this format.
    bool (*recognise)(const std::uint8_t* head, std::size_t size);
    const LibraryName* library;  // opened on its first picture; none for JPEG
    // Decodes a single picture; none where pages are walked (TIFF) or the
    // bytes go in as they are (JPEG).
    DecodedPicture (*decode)(const std::string& path);
    bool exifTurns;  // an EXIF orientation in the file turns it with --auto-rotate
    IntoPdf into;
    // Codes a picture of this format again as a JPEG straight from its own
    // planes, where it can (false: decode it and code the pixels); none
    // where it cannot at all.
    bool (*recodeAsJpeg)(const std::string& path, const std::string& jpegPath, int quality,
                         DecodedPicture& description);
};

// Every format, JPEG first: the only one taken without --all-formats.
std::span<const PictureFormat> PictureFormats();
// The format of `type`; nullptr for a type this program does not take.
const PictureFormat* FormatOf(FileType type);
// Whether the run can take files of `type` with every format allowed.
bool IsOtherPictureType(FileType type);
// Whether a file named `name` is listed: a JPEG's extension, or with
// `allFormats` any format's (in any case).
bool HasPictureExtension(std::string_view name, bool allFormats);
// "PNG, WebP, HEIC, AVIF and TIFF": the formats beyond JPEG, for captions
// and help.
std::string OtherFormatNames();

}  // namespace tolvane
