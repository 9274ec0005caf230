// The PDF output sink and the two writers the job uses for the repetitive
// objects. Offsets always come from counting what went through the sink.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "messages/message_error.h"

namespace tolvane {

// Raised for every failed or short write, and for an output that outgrows the
// cross-reference table.
class PdfWriteError : public MessageError {
  public:
    using MessageError::MessageError;
};

// A number for a PDF: at most four decimals, no trailing zeros, never
// "-0", independent of the locale. Whole numbers print as integers.
std::string PdfNumber(double value);

// Cross-reference entries hold ten decimal digits.
inline constexpr std::uint64_t kMaxXrefOffset = 9'999'999'999ULL;
// An entry in use: the object's offset in ten digits, generation 0, "n" and
// a two-byte end of line, 20 bytes in all. The writer makes them and the
// read-back check reads them.
inline constexpr std::size_t kXrefEntrySize = 20;
std::string XrefEntry(std::uint64_t offset);
// The offset an entry in use gives; false for a free entry or anything else.
bool ReadXrefEntry(const char* entry, std::uint64_t& offset);

// A buffered, counting writer over an open file descriptor. Every write is
// checked; a failure raises PdfWriteError naming the output ("cannot write
// '<name>': No space left on device"). The descriptor is not owned.
class PdfOutput {
  public:
    PdfOutput(int fd, std::string name);
    PdfOutput(const PdfOutput&) = delete;
    PdfOutput& operator=(const PdfOutput&) = delete;

    void Write(std::string_view text);
    void Line(std::string_view text) {
        Write(text);
        Write("\n");
    }
    // Copies exactly `size` bytes from the current position of `sourceFd`,
    // pumping events between large blocks. Errors reading the source name
    // `sourceName`.
    void CopyFrom(int sourceFd, std::uint64_t size, const std::string& sourceName);
    void Flush();
    std::uint64_t Position() const { return position_; }

  private:
    void WriteRaw(const char* data, std::size_t size);
    [[noreturn]] void ThrowWriteError(int err) const;

    int fd_;
    std::string name_;
    std::uint64_t position_ = 0;
    std::vector<char> buffer_;
    bool copyFileRange_ = true;
};

// One content-stream object that draws /Im0 over a Width x Height page.
void WriteContentStream(PdfOutput& Output, std::int32_t ObjectNumber, std::int32_t Width,
                        std::int32_t Height);
// The same with the image's whole matrix ("a b c d e f"), and more
// operators after the image's; `endOfLine` puts "endstream" on a line of its
// own after the stream's bytes (as an archival document must).
void WriteContentStream(PdfOutput& Output, std::int32_t ObjectNumber, const std::string& Matrix,
                        const std::string& More = {}, bool endOfLine = false);

// The "xref" section for objects 1..ObjectCount from Offsets[0..ObjectCount).
// Raises PdfWriteError when an offset does not fit ten digits.
void WriteXrefTable(PdfOutput& Output, const std::vector<std::uint64_t>& Offsets,
                    std::int32_t ObjectCount);

}  // namespace tolvane
