#include "engine/file_type.h"

#include <cstring>

#include "platform/files.h"

namespace tolvane {

namespace {

// Whether the bytes at `at` are `magic`, every byte of it (NULs too).
template <std::size_t N>
bool StartsWith(const std::uint8_t* head, std::size_t size, std::size_t at,
                const char (&magic)[N]) {
    const std::size_t n = N - 1;
    return size >= at + n && std::memcmp(head + at, magic, n) == 0;
}

}  // namespace

FileType SniffFileType(const std::uint8_t* head, std::size_t size) noexcept {
    if (size >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return FileType::Jpeg;
    if (StartsWith(head, size, 0, "\x89PNG\r\n\x1a\n")) return FileType::Png;
    if (StartsWith(head, size, 0, "GIF87a") || StartsWith(head, size, 0, "GIF89a"))
        return FileType::Gif;
    if (StartsWith(head, size, 0, "RIFF") && StartsWith(head, size, 8, "WEBP"))
        return FileType::WebP;
    if (StartsWith(head, size, 4, "ftyp")) {
        for (const char* brand :
             {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1", "avif"})
            if (size >= 12 && std::memcmp(head + 8, brand, 4) == 0) return FileType::Heif;
    }
    // Classic TIFF (42) and BigTIFF (43), in either byte order.
    if (StartsWith(head, size, 0, "II*\0") || StartsWith(head, size, 0, "MM\0*") ||
        StartsWith(head, size, 0, "II+\0") || StartsWith(head, size, 0, "MM\0+"))
        return FileType::Tiff;
    if (StartsWith(head, size, 0, "BM")) return FileType::Bmp;
    if (StartsWith(head, size, 0, "%PDF-")) return FileType::Pdf;
    return FileType::Unknown;
}

FileType SniffOpenFile(int fd) noexcept {
    std::uint8_t head[16] = {};
    const auto size = FileSize(fd);
    if (size <= 0) return FileType::Unknown;
    const auto n = static_cast<std::size_t>(size < 16 ? size : 16);
    return ReadAt(fd, head, n, 0) ? SniffFileType(head, n) : FileType::Unknown;
}

FileType SniffFileType(const std::string& path) noexcept {
    const FileHandle fd = OpenForReading(path);
    return fd ? SniffOpenFile(fd.get()) : FileType::Unknown;
}

std::string DescribeFileType(FileType type) {
    switch (type) {
        case FileType::Jpeg:
            return "a JPEG";
        case FileType::Png:
            return "a PNG";
        case FileType::Gif:
            return "a GIF";
        case FileType::WebP:
            return "a WebP picture";
        case FileType::Heif:
            return "a HEIF/HEIC picture";
        case FileType::Tiff:
            return "a TIFF";
        case FileType::Bmp:
            return "a BMP";
        case FileType::Pdf:
            return "a PDF";
        case FileType::Unknown:
            break;
    }
    return {};
}

std::string WhyNotAJpeg(const std::string& path) {
    const FileType type = SniffFileType(path);
    if (type == FileType::Jpeg || type == FileType::Unknown) return {};
    return "not a JPEG file (it is " + DescribeFileType(type) + ")";
}

}  // namespace tolvane
