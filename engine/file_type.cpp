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

// Whether the bytes are text: letters, digits, punctuation and spacing in
// ASCII or UTF-8, no control characters (a few bytes at the start of a
// file, where a character may be cut at the end).
bool LooksLikeText(const std::uint8_t* head, std::size_t size) {
    if (size == 0) return false;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t c = head[i];
        if (c == '\t' || c == '\n' || c == '\r' || c == '\f') continue;
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) continue;
        // A UTF-8 sequence: its lead byte says how many continue it.
        const std::size_t more = c >= 0xF0 && c <= 0xF4   ? 3
                                 : c >= 0xE0 && c <= 0xEF ? 2
                                 : c >= 0xC2 && c <= 0xDF ? 1
                                                          : 0;
        if (more == 0) return false;
        for (std::size_t k = 1; k <= more && i + k < size; ++k)
            if ((head[i + k] & 0xC0) != 0x80) return false;
        i += more;
    }
    return true;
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
    return LooksLikeText(head, size) ? FileType::Text : FileType::Unknown;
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
        case FileType::Text:
            return Say(MessageId::ATextFile);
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
