/*
 * Streams bilevel rows through libtiff into a one-strip TIFF and reports where the coded bytes
 * lie. The order is fixed: construct, pass the rows from top to bottom, then finish once. The
 * handle, the row counter and libtiff's messages are shared through File, and a failed step throws
 * RunFolderError with the message.
 */
#include "paper/g4_writer.h"

#include "imaging/tiff_library.h"
#include "platform/run_folder.h"

namespace tolvane {

struct G4Writer::File {
    std::string path, source;
    TiffMessages messages;
    TIFF* tiff = nullptr;
    std::uint32_t row = 0;
    // Runs also when the G4Writer constructor throws, since file_ is already built by then.
    ~File() {
        if (tiff) Tiff::Get().TIFFClose(tiff);
    }
    [[noreturn]] void Fail() const { throw RunFolderError(RunFolderStep::Write, messages.error); }
};

G4Writer::G4Writer(const std::string& path, const std::string& source, int width, int height)
    : file_(std::make_unique<File>()) {
    file_->path = path;
    file_->source = source;
    file_->tiff = OpenTiff(path, "w", file_->messages);
    TIFF* t = file_->tiff;
    // These fields must be set before the first row is coded. Rows per strip equals the height, so
    // the whole picture is one strip and Finish need only read entry 0.
    if (!t || !Tiff::Get().TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width)) ||
        !Tiff::Get().TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height)) ||
        !Tiff::Get().TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 1) ||
        !Tiff::Get().TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1) ||
        !Tiff::Get().TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4) ||
        !Tiff::Get().TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE) ||
        !Tiff::Get().TIFFSetField(t, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB) ||
        !Tiff::Get().TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(height)))
        file_->Fail();
}

G4Writer::~G4Writer() = default;

void G4Writer::Row(const std::uint8_t* bits) {
    if (Tiff::Get().TIFFWriteScanline(file_->tiff, const_cast<std::uint8_t*>(bits), file_->row++,
                                      0) < 0)
        file_->Fail();
}

void G4Writer::Finish(std::uint64_t& offset, std::uint64_t& length) {
    File& f = *file_;
    if (!Tiff::Get().TIFFWriteDirectory(f.tiff)) f.Fail();
    Tiff::Get().TIFFClose(f.tiff);
    // Reopened for reading to get the strip's place from the finished file; this handle stays open
    // until the writer is destroyed.
    f.tiff = OpenTiff(f.path, "r", f.messages);
    const std::uint64_t* offsets = nullptr;
    const std::uint64_t* counts = nullptr;
    if (!f.tiff || !Tiff::Get().TIFFGetField(f.tiff, TIFFTAG_STRIPOFFSETS, &offsets) ||
        !Tiff::Get().TIFFGetField(f.tiff, TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets || !counts)
        f.Fail();
    // The arrays belong to libtiff, so the values are copied out while the handle is open.
    offset = offsets[0];
    length = counts[0];
}

}  // namespace tolvane
