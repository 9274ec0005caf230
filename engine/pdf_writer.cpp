/*
 * Sends the PDF's bytes to a file descriptor and formats its numbers, content streams and
 * cross-reference entries. Small writes gather in a buffer; large ones and file copies go straight
 * to the descriptor, after a flush that keeps the order. The position counts bytes when they are
 * accepted, buffered or not, so it serves as the file offset if the sink starts at the file's
 * beginning. A write error may surface only in a later call, and the last bytes need a final
 * Flush.
 */
#include "engine/pdf_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "messages/message_ids.h"
#include "platform/files.h"
#include "platform/pump.h"

namespace tolvane {
namespace {

// Also the size from which Write may pass text on directly, and the most that one read in CopyFrom
// takes.
constexpr std::size_t kBufferSize = 64 * 1024;
// Image data is copied in blocks this large, with an event pump between them.
constexpr std::uint64_t kCopyBlock = 8 * 1024 * 1024;

std::string ErrnoText(int err) {
    return std::strerror(err);
}

}  // namespace

PdfOutput::PdfOutput(int fd, std::string name) : fd_(fd), name_(std::move(name)) {
    // Write never fills the buffer beyond this size, so appending doesn't reallocate it.
    buffer_.reserve(kBufferSize);
}

void PdfOutput::ThrowWriteError(int err) const {
    throw PdfWriteError(Say(MessageId::CannotWriteBecause, Name(name_), Reason(ErrnoText(err))));
}

void PdfOutput::WriteRaw(const char* data, std::size_t size) {
    // errno is handed over at once, before building the message can change it.
    if (!WriteAll(fd_, data, size)) ThrowWriteError(errno);
}

void PdfOutput::Write(std::string_view text) {
    // With 60,000 bytes waiting, 10,000 more would exceed 65,536, so the old ones go out first and
    // the new ones are buffered. Text of 65,536 bytes or more then skips the buffer.
    if (buffer_.size() + text.size() > kBufferSize) {
        Flush();
        if (text.size() >= kBufferSize) {
            WriteRaw(text.data(), text.size());
            position_ += text.size();
            return;
        }
    }
    buffer_.insert(buffer_.end(), text.begin(), text.end());
    position_ += text.size();
}

void PdfOutput::Flush() {
    if (buffer_.empty()) return;
    WriteRaw(buffer_.data(), buffer_.size());
    // Reached only when the write succeeded. The position stays as it is, since Write has already
    // counted these bytes.
    buffer_.clear();
}

void PdfOutput::CopyFrom(int sourceFd, std::uint64_t size, const std::string& sourceName) {
    // The copy writes to the descriptor directly; text still buffered would otherwise land after
    // it.
    Flush();
    std::uint64_t left = size;
    auto shortSource = [&] {
        return PdfWriteError(Say(MessageId::BecameShorter, Name(sourceName)));
    };
    while (left > 0) {
        const std::uint64_t block = left < kCopyBlock ? left : kCopyBlock;
        std::uint64_t blockLeft = block;
        // copy_file_range lets the kernel move the bytes without a trip
        // through user space; where the file systems don't support it, fall
        // back to read/write.
        while (blockLeft > 0 && copyFileRange_) {
            // With null offsets the call uses and advances both descriptors' own positions, so the
            // read loop below can carry on where it stopped. It may copy less than asked, hence
            // the loop.
            ssize_t n = ::copy_file_range(sourceFd, nullptr, fd_, nullptr,
                                          static_cast<std::size_t>(blockLeft), 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS ||
                          errno == EOPNOTSUPP || errno == EBADF || errno == ETXTBSY)) {
                // Stays off for the sink's lifetime, so later copies go straight to reading and
                // writing. What is left of this block is copied below.
                copyFileRange_ = false;
                break;
            }
            // These errors concern the output alone. For the others the failing side isn't known,
            // so the message names both files.
            if (n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG || errno == EPIPE))
                ThrowWriteError(errno);
            if (n < 0)
                throw PdfWriteError(Say(MessageId::CannotCopyInto, Name(sourceName), Name(name_),
                                        Reason(ErrnoText(errno))));
            if (n == 0) throw shortSource();
            blockLeft -= static_cast<std::uint64_t>(n);
            position_ += static_cast<std::uint64_t>(n);
        }
        if (blockLeft > 0) {
            // The text buffer is empty after the flush above: it serves as
            // the read buffer, and is empty again afterwards.
            buffer_.resize(kBufferSize);
            // Clears the buffer on an exception too; otherwise the next Flush would write the
            // bytes read here as if they were waiting text.
            struct Emptied {
                std::vector<char>& buffer;
                ~Emptied() { buffer.clear(); }
            } emptied{buffer_};
            while (blockLeft > 0) {
                const std::size_t want =
                    static_cast<std::size_t>(blockLeft < kBufferSize ? blockLeft : kBufferSize);
                ssize_t n = ::read(sourceFd, buffer_.data(), want);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0)
                    throw PdfWriteError(Say(MessageId::CannotReadBecause, Name(sourceName),
                                            Reason(ErrnoText(errno))));
                if (n == 0) throw shortSource();
                WriteRaw(buffer_.data(), static_cast<std::size_t>(n));
                blockLeft -= static_cast<std::uint64_t>(n);
                position_ += static_cast<std::uint64_t>(n);
            }
        }
        left -= block;
        // Only between blocks: 20 MiB are copied as 8, 8 and 4, with two pumps.
        if (left > 0) PumpMessages();
    }
}

void WriteContentStream(PdfOutput& Output, std::int32_t ObjectNumber, std::int32_t Width,
                        std::int32_t Height) {
    WriteContentStream(Output, ObjectNumber,
                       std::to_string(Width) + " 0 0 " + std::to_string(Height) + " 0 0");
}

void WriteContentStream(PdfOutput& Output, std::int32_t ObjectNumber, const std::string& Matrix,
                        const std::string& More, bool endOfLine) {
    // Built whole because its length is printed first. The q and Q pair keeps the image's matrix
    // from affecting the operators in `More`.
    const std::string data = "q\n" + Matrix + " cm\n/Im0 Do\nQ\n" + More;
    Output.Line(std::to_string(ObjectNumber) + " 0 obj");
    Output.Line("<< /Length " + std::to_string(data.size()) + " >>");
    Output.Line("stream");
    Output.Write(data);
    // Not counted in /Length, as it comes after the data.
    if (endOfLine) Output.Line("");
    Output.Line("endstream");
    Output.Line("endobj");
}

std::string PdfNumber(double value) {
    if (!std::isfinite(value)) return "0";
    const double rounded = std::round(value * 10000.0) / 10000.0;
    // Also true for negative zero, so -0.00001 gives "0".
    if (rounded == 0) return "0";
    char text[64];
    // Four decimals are always printed, so stripping zeros stops at the point at the latest: 100
    // becomes "100.0000", then "100." and "100". A number too long for the array gives "0".
    auto [end, ec] = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 4);
    if (ec != std::errc()) return "0";
    std::string out(text, end);
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

// 1234 gives "0000001234 00000 n " and a newline. An offset above kMaxXrefOffset would make the
// entry longer than 20 bytes, so WriteXrefTable checks it first.
std::string XrefEntry(std::uint64_t offset) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                  static_cast<unsigned long long>(offset));
    return entry;
}

// The entry must have 18 readable bytes; its two-byte line end is not compared. `offset` is left
// alone when the result is false.
bool ReadXrefEntry(const char* entry, std::uint64_t& offset) {
    for (int k = 0; k < 10; ++k)
        if (entry[k] < '0' || entry[k] > '9') return false;
    if (std::strncmp(entry + 10, " 00000 n", 8) != 0) return false;
    offset = std::strtoull(entry, nullptr, 10);
    return true;
}

void WriteXrefTable(PdfOutput& Output, const std::vector<std::uint64_t>& Offsets,
                    std::int32_t ObjectCount) {
    Output.Line("xref");
    // The section starts at object 0, the free entry below, so it has one entry more than there
    // are objects.
    Output.Line("0 " + std::to_string(ObjectCount + 1));
    Output.Line("0000000000 65535 f ");
    for (std::int32_t k = 0; k < ObjectCount; ++k) {
        const std::uint64_t offset = Offsets.at(static_cast<std::size_t>(k));
        if (offset > kMaxXrefOffset) throw PdfWriteError(Say(MessageId::PdfTooLarge));
        Output.Write(XrefEntry(offset));
        PumpMessages();
    }
}

}  // namespace tolvane
