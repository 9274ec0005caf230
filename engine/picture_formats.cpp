/*
 * Keeps one constant table of picture formats and answers questions from it: whether a type is
 * taken, whether a name is listed, how many pages a file makes. A row joins a byte test and name
 * endings to the functions that handle such files. Callers go from a FileType to its row and call
 * through its pointers, where null marks what the row does not offer. The table lasts for the
 * whole run, so pointers and spans into it stay good.
 */
#include "engine/picture_formats.h"

#include <array>
#include <cstring>

#include "engine/format_pages.h"
#include "messages/message_ids.h"

namespace tolvane {

namespace {

// Whether the bytes at `at` are `magic`, every byte of it (NULs too).
template <std::size_t N>
bool At(const std::uint8_t* head, std::size_t size, std::size_t at, const char (&magic)[N]) {
    // N counts the literal's closing NUL, which is not compared: for "II*\0" N is 5 and four bytes
    // are checked, the last being the NUL written out.
    const std::size_t n = N - 1;
    return size >= at + n && std::memcmp(head + at, magic, n) == 0;
}

// An ISO media file whose major brand is one of `brands`.
template <std::size_t N>
bool Brand(const std::uint8_t* head, std::size_t size, const std::array<const char*, N>& brands) {
    // The major brand fills bytes 8 to 11, so a head under 12 bytes is refused before memcmp could
    // read past its end.
    if (!At(head, size, 4, "ftyp") || size < 12) return false;
    for (const char* brand : brands)
        if (std::memcmp(head + 8, brand, 4) == 0) return true;
    return false;
}

bool IsJpeg(const std::uint8_t* head, std::size_t size) {
    return size >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
}
bool IsPng(const std::uint8_t* head, std::size_t size) {
    return At(head, size, 0, "\x89PNG\r\n\x1a\n");
}
bool IsWebp(const std::uint8_t* head, std::size_t size) {
    // Bytes 4 to 7 hold the RIFF length, which varies from file to file, and are passed over.
    return At(head, size, 0, "RIFF") && At(head, size, 8, "WEBP");
}
bool IsHeif(const std::uint8_t* head, std::size_t size) {
    return Brand(head, size,
                 std::array{"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"});
}
bool IsAvif(const std::uint8_t* head, std::size_t size) {
    return Brand(head, size, std::array{"avif", "avis"});
}
bool IsTiff(const std::uint8_t* head, std::size_t size) {
    // Classic TIFF (42) and BigTIFF (43), in either byte order.
    return At(head, size, 0, "II*\0") || At(head, size, 0, "MM\0*") || At(head, size, 0, "II+\0") ||
           At(head, size, 0, "MM\0+");
}

// HasPictureExtension lowers the file's ending but not these, so an entry with a capital would
// never match.
constexpr std::string_view kJpegNames[] = {"jpg", "jpeg"};
constexpr std::string_view kPngNames[] = {"png"};
constexpr std::string_view kWebpNames[] = {"webp"};
constexpr std::string_view kHeifNames[] = {"heic", "heif", "hif"};
constexpr std::string_view kAvifNames[] = {"avif"};
constexpr std::string_view kTiffNames[] = {"tif", "tiff"};

// JPEG must stay first: OtherFormatNames leaves out the first row without looking at its type.
// Values meet PictureFormat's fields by position, so a new field in the middle shifts every row.
const PictureFormat kFormats[] = {
    {FileType::Jpeg, "JPEG", MessageId::AJpeg, kJpegNames, IsJpeg, nullptr, false, nullptr,
     ScannedJpegPages, nullptr, nullptr, nullptr},
    {FileType::Png, "PNG", MessageId::APng, kPngNames, IsPng, DecodePngFile, true, nullptr,
     PngPages, DescribePngPages, WalkSinglePicture, nullptr},
    {FileType::WebP, "WebP", MessageId::AWebp, kWebpNames, IsWebp, DecodeWebpFile, true, nullptr,
     SinglePicturePages, DescribeSinglePicture, WalkSinglePicture, nullptr},
    // libheif applies the file's own turns and mirrors.
    {FileType::Heif, "HEIF", MessageId::AHeif, kHeifNames, IsHeif, DecodeHeifFile, false,
     RecodeHeifAsJpeg, SinglePicturePages, DescribeSinglePicture, WalkSinglePicture, nullptr},
    {FileType::Avif, "AVIF", MessageId::AnAvif, kAvifNames, IsAvif, DecodeHeifFile, false,
     RecodeHeifAsJpeg, SinglePicturePages, DescribeSinglePicture, WalkSinglePicture, nullptr},
    {FileType::Tiff, "TIFF", MessageId::ATiff, kTiffNames, IsTiff, nullptr, false, nullptr,
     TiffPages, DescribeTiffPages, WalkTiffPages, CountTiffPages},
};

}  // namespace

std::span<const PictureFormat> PictureFormats() {
    return kFormats;
}

const PictureFormat* FormatOf(FileType type) {
    for (const PictureFormat& format : kFormats)
        if (format.type == type) return &format;
    return nullptr;
}

int PagesOfFile(const std::string& path) {
    // A type without a row and a row without a counter both give 1.
    const PictureFormat* format = FormatOf(SniffFileType(path));
    return format && format->count ? format->count(path) : 1;
}

bool IsOtherPictureType(FileType type) {
    return type != FileType::Jpeg && FormatOf(type) != nullptr;
}

bool HasPictureExtension(std::string_view name, bool allFormats) {
    const auto dot = name.rfind('.');
    // A slash after the last dot puts the dot in a folder's name: "scans.jpg/page" has them at 9
    // and 5, so it has no extension.
    if (dot == std::string_view::npos || name.find('/', dot) != std::string_view::npos)
        return false;
    std::string extension(name.substr(dot + 1));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const PictureFormat& format : kFormats) {
        if (format.type != FileType::Jpeg && !allFormats) continue;
        for (std::string_view known : format.extensions)
            if (extension == known) return true;
    }
    return false;
}

std::string OtherFormatNames() {
    std::string names;
    const std::span<const PictureFormat> others = PictureFormats().subspan(1);
    for (std::size_t i = 0; i < others.size(); ++i) {
        // With five names, i from 1 to 3 adds a comma and i = 4 the "and".
        if (i > 0) names += i + 1 == others.size() ? " and " : ", ";
        // HEIF pictures are known to most by the name phones give them.
        names += others[i].type == FileType::Heif ? std::string_view("HEIC") : others[i].name;
    }
    return names;
}

}  // namespace tolvane
