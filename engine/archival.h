// What an archival PDF (PDF/A-1b, PDF/A-2b) holds beyond the others: XMP
// metadata that says the same as the information dictionary, the colour
// profile its colours are meant in (sRGB, as the output intent), a CMYK
// profile for CMYK pictures, dates and a file identifier.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/pdf_document.h"
#include "messages/message.h"

namespace tolvane {

// Where Debian keeps the profiles (icc-profiles-free's sRGB, Ghostscript's
// CMYK in libgs-common).
inline constexpr char kSrgbProfilePath[] = "/usr/share/color/icc/sRGB.icc";
inline constexpr char kSrgbProfilePackage[] = "icc-profiles-free";
inline constexpr char kCmykProfilePath[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";
inline constexpr char kCmykProfilePackage[] = "libgs-common";

// A colour profile of `colours` colours (3 RGB, 4 CMYK) read from `path`;
// throws std::runtime_error naming the file and `package` when it is
// missing or is no such profile.
std::vector<std::uint8_t> ReadArchivalProfile(const char* path, const char* package, int colours);

// The moment the document says it was made: SOURCE_DATE_EPOCH when set
// (for files made again byte for byte), else now. Throws
// std::runtime_error naming the variable when it is set to anything but a
// whole number of seconds from 0 to the end of 9999.
std::time_t ArchivalTime();
// That moment as the information dictionary writes it ("D:20261217093000Z")
// and as XMP does ("2026-12-17T09:30:00Z").
std::string PdfDate(std::time_t when);
std::string XmpDate(std::time_t when);

// `info` made fit for both dictionaries alike: valid UTF-8, the characters
// XML 1.0 cannot hold (control characters, U+FFFE, U+FFFF) as spaces, and
// each text cut, at a character, to the 65,535 bytes a string of an
// archival PDF may hold. `cut` (if given) has a warning for each text cut.
DocumentInfo ArchivalInfo(const DocumentInfo& info, std::vector<Message>* cut = nullptr);

// The XMP packet of a PDF/A-`part` (1 or 2) level B document whose
// information dictionary says `info`, `producer` and `when`.
std::string XmpMetadata(int part, const DocumentInfo& info, const std::string& producer,
                        std::time_t when);

// A file identifier (16 bytes as 32 hex digits) drawn from what makes this
// document: its metadata and its pages' files.
std::string FileIdentifier(const std::string& xmp, const std::vector<std::string>& files);

}  // namespace tolvane
