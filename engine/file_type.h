// What a file holds, told by its first bytes rather than its name: a
// picture named .jpg may well be a PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "messages/message.h"

namespace tolvane {

enum class FileType { Unknown, Jpeg, Png, Gif, WebP, Heif, Avif, Tiff, Bmp, Pdf, Text };

// The type of the bytes a file starts with (16 are enough).
FileType SniffFileType(const std::uint8_t* head, std::size_t size) noexcept;
// The type of a file's content; Unknown when it cannot be read.
FileType SniffFileType(const std::string& path) noexcept;
// The same for an open file, whatever its position.
FileType SniffOpenFile(int fd) noexcept;
// "a PNG", "a HEIF/HEIC picture", ...; none for Unknown.
std::optional<Message> DescribeFileType(FileType type);
// Whether `path` is a file that can be read and holds no bytes.
bool IsEmptyFile(const std::string& path);
// "an empty file", or "not a JPEG file (it is a PNG)" for a file of another
// known type; none for a JPEG or a file of a type this cannot tell.
std::optional<Message> WhyNotAJpeg(const std::string& path);
// "not a JPEG file (it is a PNG)", or "not a JPEG file" for Unknown.
Message NotAJpegFile(FileType type);

}  // namespace tolvane
