#include "engine/file_type.h"

#include <cstring>

#include "engine/picture_formats.h"
#include "messages/message_ids.h"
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
    for (const PictureFormat& format : PictureFormats())
        if (format.recognise(head, size)) return format.type;
    // Types told only to say what a refused file is.
    if (StartsWith(head, size, 0, "GIF87a") || StartsWith(head, size, 0, "GIF89a"))
        return FileType::Gif;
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

std::optional<Message> DescribeFileType(FileType type) {
    if (const PictureFormat* format = FormatOf(type)) return Say(format->described);
    switch (type) {
        case FileType::Gif:
            return Say(MessageId::AGif);
        case FileType::Bmp:
            return Say(MessageId::ABmp);
        case FileType::Pdf:
            return Say(MessageId::APdf);
        default:
            return std::nullopt;
    }
}

bool IsEmptyFile(const std::string& path) {
    const FileHandle fd = OpenForReading(path);
    return fd && FileSize(fd.get()) == 0;
}

std::optional<Message> WhyNotAJpeg(const std::string& path) {
    // One open: what the file holds, and whether it holds anything.
    const FileHandle fd = OpenForReading(path);
    if (fd && FileSize(fd.get()) == 0) return Say(MessageId::EmptyFile);
    const FileType type = fd ? SniffOpenFile(fd.get()) : FileType::Unknown;
    if (type == FileType::Jpeg || type == FileType::Unknown) return std::nullopt;
    return NotAJpegFile(type);
}

Message NotAJpegFile(FileType type) {
    if (const std::optional<Message> what = DescribeFileType(type))
        return Say(MessageId::NotAJpegFileItIs, Said(*what));
    return Say(MessageId::NotAJpegFile);
}

}  // namespace tolvane
