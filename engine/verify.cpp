/*
 * Reads a finished PDF back through its descriptor and compares it with what was meant to go in.
 * Image data is held against the source files it came from, the written streams against their
 * bytes in memory, and the cross-reference table against the objects it points at. The first
 * mismatch ends the check with a PdfWriteError; the message with the page, megabyte and entry
 * counts is built only after all three stages pass.
 */
#include "engine/verify.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/pdf_writer.h"
#include "messages/message_ids.h"
#include "platform/pump.h"

namespace tolvane {
namespace {

// A read-only view of part of a file, or nothing where it cannot be mapped.
class Mapped {
  public:
    Mapped(int fd, std::uint64_t offset, std::size_t size) {
        // The view starts on a page boundary.
        const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        // mmap accepts only offsets that are whole pages, so the start is rounded down and the
        // length grows by the same amount. With 4096-byte pages, offset 10000 maps from 8192 and
        // data_ begins 1808 bytes into the view.
        const std::uint64_t start = offset / page * page;
        length_ = size + static_cast<std::size_t>(offset - start);
        base_ = ::mmap(nullptr, length_, PROT_READ, MAP_SHARED, fd, static_cast<off_t>(start));
        // MAP_FAILED is not null. Storing null instead keeps the destructor from unmapping and
        // leaves data() null, which tells SameBytes to read.
        if (base_ == MAP_FAILED) {
            base_ = nullptr;
            return;
        }
        ::madvise(base_, length_, MADV_SEQUENTIAL);
        data_ = static_cast<const char*>(base_) + (offset - start);
    }
    ~Mapped() {
        if (base_) ::munmap(base_, length_);
    }
    // A copy would unmap the same view a second time.
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    const char* data() const { return data_; }

  private:
    void* base_ = nullptr;
    std::size_t length_ = 0;
    const char* data_ = nullptr;
};

// True when `source` from `from` holds the `size` bytes at `offset` in
// `copy`. Both are mapped and compared in windows (no copies through user
// space); where mapping fails, read.
bool SameBytes(int source, std::uint64_t from, int copy, std::uint64_t offset, std::uint64_t size) {
    // Bounds how much is mapped or buffered at once: 40 MiB is compared as 16, 16 and 8. A size of
    // zero skips the loop and counts as equal.
    constexpr std::size_t kWindow = 16 << 20;
    std::vector<char> a, b;
    for (std::uint64_t done = 0; done < size;) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, size - done));
        const Mapped mineA(source, from + done, n), mineB(copy, offset + done, n);
        const char* x = mineA.data();
        const char* y = mineB.data();
        // One failed view sends both sides through reads. The buffers live outside the loop, so
        // later windows can reuse their memory.
        if (!x || !y) {
            a.resize(n), b.resize(n);
            if (!ReadAt(source, a.data(), n, from + done) ||
                !ReadAt(copy, b.data(), n, offset + done))
                return false;
            x = a.data(), y = b.data();
        }
        if (std::memcmp(x, y, n) != 0) return false;
        done += n;
    }
    return true;
}

// Checks the cross-reference table named by the file's "startxref": every
// entry in use must point at "<number> 0 obj". Returns the entries checked;
// throws PdfWriteError naming `name` otherwise.
std::int32_t VerifyXref(int fd, const std::string& name) {
    auto fail = [&](const Message& why) {
        return PdfWriteError(Say(MessageId::VerifyFailed, Name(name), Said(why)));
    };
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0) throw fail(Say(MessageId::CannotReadItBack));
    const auto fileSize = static_cast<std::uint64_t>(end);
    std::string tail(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, 64)), '\0');
    if (!ReadAt(fd, tail.data(), tail.size(), fileSize - tail.size()))
        throw fail(Say(MessageId::CannotReadItBack));
    // The last match counts, should the word occur earlier in the tail; the 10 added below is the
    // length of "startxref\n".
    const auto at = tail.rfind("startxref\n");
    if (at == std::string::npos) throw fail(Say(MessageId::NoStartxref));
    const std::uint64_t xref = std::strtoull(tail.c_str() + at + 10, nullptr, 10);
    if (xref >= fileSize) throw fail(Say(MessageId::StartxrefPastEnd));
    std::string head(64, '\0');
    head.resize(static_cast<std::size_t>(std::min<std::uint64_t>(64, fileSize - xref)));
    if (!ReadAt(fd, head.data(), head.size(), xref) || head.rfind("xref\n0 ", 0) != 0)
        throw fail(Say(MessageId::NoXrefTableAt, Number(static_cast<double>(xref))));
    // The 7 skips "xref\n0 ". For "xref\n0 13\n" the count is 13, the line ends at index 9 and the
    // entries start 10 bytes after xref.
    const long count = std::strtol(head.c_str() + 7, nullptr, 10);
    const auto tableStart = head.find('\n', 7);
    if (count < 1 || tableStart == std::string::npos) throw fail(Say(MessageId::BrokenXrefTable));
    std::string table(static_cast<std::size_t>(count) * kXrefEntrySize, '\0');
    if (!ReadAt(fd, table.data(), table.size(), xref + tableStart + 1))
        throw fail(Say(MessageId::XrefTableCut));
    std::int32_t checked = 0;
    // Entry 0 heads the list of free objects and points at none, so the loop starts at 1: a count
    // of 13 checks 12 entries.
    for (long k = 1; k < count; ++k) {
        // Every object of ours is in use: anything else is damage.
        std::uint64_t offset = 0;
        const bool inUse =
            ReadXrefEntry(table.data() + static_cast<std::size_t>(k) * kXrefEntrySize, offset);
        const std::string want = std::to_string(k) + " 0 obj";
        std::string got(want.size(), '\0');
        if (!inUse || offset >= fileSize || !ReadAt(fd, got.data(), got.size(), offset) ||
            got != want)
            throw fail(Say(MessageId::XrefEntryWrong, Number(static_cast<double>(k))));
        ++checked;
        PumpMessages();
    }
    return checked;
}

}  // namespace

Message VerifyWrittenPdf(int fd, const std::string& outputPath,
                         const std::vector<EmbeddedImage>& images,
                         const std::vector<WrittenStream>& written) {
    std::uint64_t bytes = 0;
    std::size_t pages = 0;
    for (std::size_t p = 0; p < images.size(); ++p) {
        const EmbeddedImage& image = images[p];
        // Counts changes of page number, so the images of one page must stand next to each other:
        // pages 0, 0, 1 give 2.
        if (p == 0 || images[p - 1].page != image.page) ++pages;
        // The file read back is the one probed, unchanged since.
        FileHandle source = OpenForReading(image.path);
        bool same = source && IdentityOf(source.get()) == image.probed;
        // Where an original is named too, it must also be the file that was read, though only the
        // bytes of image.path are compared.
        if (same && !image.original.empty()) {
            const FileHandle original = OpenForReading(image.original);
            same = original && IdentityOf(original.get()) == image.originalRead;
        }
        // Testing `same` first keeps SameBytes away from a source that could not be opened. It
        // also picks the message: a failed open or another identity is reported as a change,
        // differing bytes in an unchanged source as a plain difference.
        if (!same || !SameBytes(source.get(), image.sourceOffset, fd, image.offset, image.size))
            throw PdfWriteError(
                Say(same ? MessageId::VerifyImageDiffers : MessageId::VerifyImageDiffersChanged,
                    Number(image.page + 1), Name(image.source)));
        bytes += image.size;
        PumpMessages();
    }
    std::optional<Message> also;
    for (const WrittenStream& stream : written) {
        std::string read(stream.bytes.size(), '\0');
        if (!ReadAt(fd, read.data(), read.size(), stream.offset) || read != stream.bytes)
            throw PdfWriteError(Say(MessageId::VerifyPartDiffers, Said(Say(stream.what))));
        // Folds the names pairwise into one message: A, B, C becomes the list of (A, B) and C.
        also = also ? Say(MessageId::ListOfTwo, Said(*also), Said(Say(stream.what)))
                    : Say(stream.what);
    }
    const std::int32_t entries = VerifyXref(fd, outputPath);
    // Counts the image data alone, not the whole file, in units of 1024 * 1024 bytes.
    const MessagePart megabytes = Number(static_cast<double>(bytes) / 1048576.0, 1);
    if (also)
        return Say(MessageId::VerifiedAlso, Name(outputPath), Number(static_cast<double>(pages)),
                   megabytes, Number(entries), Said(*also));
    return Say(MessageId::Verified, Name(outputPath), Number(static_cast<double>(pages)), megabytes,
               Number(entries));
}

}  // namespace tolvane
