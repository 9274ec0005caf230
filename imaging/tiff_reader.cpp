/*
 * Opens a TIFF through libtiff and turns its pages, one after another, into 8-bit rows, whole
 * pictures or a description of fax data that can be copied undecoded. The open file keeps one
 * current page, on which everything but opening works; moving on replaces it, and there is no way
 * back. Before pixel data is read, the page's strips or tiles are checked to lie inside the file,
 * and while it is decoded libtiff's warnings count as damage. Full decoding picks one of three row
 * readers by sample format, announces the picture once, then hands over its rows from top to
 * bottom in the stored orientation.
 */
#include "imaging/tiff_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "imaging/picture_limits.h"
#include "imaging/tiff_library.h"
#include "messages/message_ids.h"
#include "platform/run_folder.h"

namespace tolvane {

namespace {

// Samples of `bits` each (up to 32), packed from the most significant bit.
std::uint32_t SampleAt(const std::uint8_t* row, std::size_t index, int bits) {
    // Samples of 8, 16 and 32 bits skip the bit loop. The wider two are copied as host integers
    // because libtiff has already put them in the host's byte order, and memcpy needs no
    // alignment.
    if (bits == 8) return row[index];
    if (bits == 16) {
        std::uint16_t v;
        std::memcpy(&v, row + index * 2, 2);
        return v;
    }
    if (bits == 32) {
        std::uint32_t v;
        std::memcpy(&v, row + index * 4, 4);
        return v;
    }
    // For 12-bit samples, index 1 starts at bit 12: from the bytes AB CD EF the loop takes the low
    // half of CD and then EF, giving 0xDEF. The position is 64-bit so that index times bits cannot
    // overflow.
    std::uint64_t at = index * static_cast<std::uint64_t>(bits), value = 0;
    for (int n = 0; n < bits; ++n, ++at)
        value = (value << 1) | ((row[at / 8] >> (7 - at % 8)) & 1u);
    return static_cast<std::uint32_t>(value);
}

}  // namespace

// The state shared by all of the reader's methods. libtiff is given the address of `messages` when
// the file is opened, so this object must stay where it is until the file is closed.
struct TiffReader::File {
    std::string path;
    TiffMessages messages;
    TIFF* tiff = nullptr;
    // Counts from 0; Page() adds one for messages.
    int index = 0;
    // Stays 0 when libtiff offers no way to ask for the size, and CheckData then rejects a strip
    // with any bytes in it.
    std::uint64_t size = 0;
    std::unordered_set<std::uint64_t> seen;  // the directories read, by offset
    bool looped = false;

    // Also runs when the reader's constructor throws: `tiff` is then null, and no call goes
    // through a library that may not have loaded.
    ~File() {
        if (tiff) Tiff::Get().TIFFClose(tiff);
    }
    // What is wrong, and libtiff's own words where it said any.
    [[noreturn]] void Fail(const Message& what) const {
        if (messages.error.empty()) throw PictureError(path, what);
        throw PictureError(path, Say(MessageId::WhatAndWhy, Said(what), Reason(messages.error)));
    }
    MessagePart Page() const { return Number(index + 1); }
    [[noreturn]] void Damaged() const { Fail(Say(MessageId::TiffPageDamaged, Page())); }
    // Where the current directory says the next one is; 0 for none, or
    // when that cannot be read (libtiff then says why).
    std::uint64_t NextDirectory() const {
        // Looks ahead through libtiff's own read and seek procedures, so the current directory
        // stays the current one. A classic directory is a 2-byte count, 12 bytes an entry and a
        // 4-byte offset; BigTIFF has 8, 20 and 8. A classic directory at 8 with 10 entries has its
        // link at 8 + 2 + 120 = 130.
        const auto read = Tiff::Get().TIFFGetReadProc(tiff);
        const auto seek = Tiff::Get().TIFFGetSeekProc(tiff);
        const thandle_t client = Tiff::Get().TIFFClientdata(tiff);
        const bool big = Tiff::Get().TIFFIsBigTIFF(tiff);
        const bool swapped = Tiff::Get().TIFFIsByteSwapped(tiff);
        const int width = big ? 8 : 4;
        // Reads one unsigned number, or returns false on a failed seek or a short read. In a
        // swapped file the bytes 00 00 00 82 are taken from the last to the first, giving 130.
        auto number = [&](std::uint64_t at, int bytes, std::uint64_t& value) {
            std::uint8_t b[8] = {};
            if (seek(client, static_cast<toff_t>(at), SEEK_SET) != at ||
                read(client, b, bytes) != bytes)
                return false;
            value = 0;
            // The file's byte order: the host's (little-endian here) unless
            // libtiff swaps.
            for (int i = 0; i < bytes; ++i)
                value |= std::uint64_t{b[swapped ? bytes - 1 - i : i]} << (8 * i);
            return true;
        };
        const std::uint64_t at = Tiff::Get().TIFFCurrentDirOffset(tiff);
        std::uint64_t count = 0, next = 0;
        // The count has to be read first, since the place of the link is worked out from it.
        if (!number(at, big ? 8 : 2, count) ||
            !number(at + (big ? 8 : 2) + count * (big ? 20 : 12), width, next))
            return 0;
        return next;
    }
    // T must be exactly the type libtiff stores for the tag, such as 16 bits for the compression
    // and 32 for the width: the value is written through an untyped pointer, and the wrong size
    // would corrupt memory or leave part of it unset. The fallback survives where libtiff has
    // neither a value nor a default.
    template <class T>
    T Field(ttag_t tag, T fallback = {}) const {
        T value = fallback;
        Tiff::Get().TIFFGetFieldDefaulted(tiff, tag, &value);
        return value;
    }
    void Density(double& xDpi, double& yDpi) const {
        float x = 0, y = 0;
        const auto unit = Field<std::uint16_t>(TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        // Both densities stay as the caller set them unless both are present, positive and finite
        // and have a unit. Written as !(x > 0), the test turns away NaN as well.
        if (!Tiff::Get().TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x) ||
            !Tiff::Get().TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y) || !(x > 0) || !(y > 0) ||
            !std::isfinite(x) || !std::isfinite(y) || unit == RESUNIT_NONE)
            return;
        // Dots per centimetre become dots per inch: 118.11 gives 300.
        const double scale = unit == RESUNIT_CENTIMETER ? 2.54 : 1.0;
        xDpi = x * scale;
        yDpi = y * scale;
    }
    // The page's strips (or tiles): how many, where each starts and how
    // many bytes it takes; 0 when the page names none.
    std::uint32_t Chunks(const std::uint64_t*& offsets, const std::uint64_t*& counts) const {
        // The arrays belong to libtiff and describe the current page, so they must not be kept
        // across a move to the next one. Having one array without the other counts as having none.
        offsets = counts = nullptr;
        const bool tiled = Tiff::Get().TIFFIsTiled(tiff);
        if (!Tiff::Get().TIFFGetField(tiff, tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS,
                                      &offsets) ||
            !Tiff::Get().TIFFGetField(
                tiff, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &counts) ||
            !offsets || !counts)
            return 0;
        return tiled ? Tiff::Get().TIFFNumberOfTiles(tiff) : Tiff::Get().TIFFNumberOfStrips(tiff);
    }
    // The sum of the page's strip or tile byte counts; 0 when it has none.
    std::uint64_t DataBytes() const {
        const std::uint64_t *offsets, *counts;
        const std::uint32_t n = Chunks(offsets, counts);
        std::uint64_t sum = 0;
        for (std::uint32_t s = 0; s < n; ++s) sum += counts[s];
        return sum;
    }
    // Every strip or tile of the page lies inside the file: a cut file
    // is damaged, not a picture whose lower rows are missing.
    void CheckData() const {
        // The offset is tested first so that size - offset cannot wrap, and the count is compared
        // with what remains because offset + count could overflow. In a file of 1000 bytes, a
        // strip of 200 at 900 fails, as 200 exceeds the 100 left.
        const std::uint64_t *offsets, *counts;
        const std::uint32_t n = Chunks(offsets, counts);
        if (n == 0) Fail(Say(MessageId::TiffPageNoData, Page()));
        for (std::uint32_t s = 0; s < n; ++s)
            if (offsets[s] > size || counts[s] > size - offsets[s])
                throw PictureError(path, Say(MessageId::TiffPageEndsEarly, Page()));
    }

    // What the Group 3 data of `page` holds, read from its first bytes: an
    // end-of-line code (eleven zeros and a one) before the first line
    // means every line has one (T.4), and lines that start on a byte.
    void Group3Layout(CcittPage& page) const {
        std::uint8_t head[8] = {};
        const auto read = Tiff::Get().TIFFGetReadProc(tiff);
        const auto seek = Tiff::Get().TIFFGetSeekProc(tiff);
        const thandle_t client = Tiff::Get().TIFFClientdata(tiff);
        // A strip shorter than eight bytes is read as far as it goes; getting fewer bytes than
        // asked for is damage.
        const auto n = static_cast<tmsize_t>(std::min<std::uint64_t>(sizeof head, page.length));
        if (seek(client, static_cast<toff_t>(page.offset), SEEK_SET) !=
                static_cast<toff_t>(page.offset) ||
            read(client, head, n) != n)
            Damaged();
        // The scan below goes from the most significant bit, so data stored the other way round is
        // turned first. This changes the local copy alone.
        if (page.lsbFirst) Tiff::Get().TIFFReverseBits(head, n);
        int zeros = 0;
        std::size_t bit = 0;
        for (; bit < static_cast<std::size_t>(n) * 8; ++bit) {
            if ((head[bit / 8] >> (7 - bit % 8)) & 1u) break;
            ++zeros;
        }
        // A one must actually be found: eight zero bytes are 64 zeros but no code. The bytes 00 10
        // have eleven zeros and a one at bit 11, a code that ends inside a byte; 00 01 has its one
        // at bit 15, so the code ends on a byte.
        page.endOfLine = zeros >= 11 && bit < static_cast<std::size_t>(n) * 8;
        // With fill bits, every end-of-line code ends on a byte and every
        // line's code starts on one.
        page.encodedByteAlign =
            (Field<std::uint32_t>(TIFFTAG_GROUP3OPTIONS) & GROUP3OPT_FILLBITS) != 0 &&
            (!page.endOfLine || (bit + 1) % 8 == 0);
    }
};

// The path is set before anything can fail, because Fail names it, and the library is checked
// before the first call to one of its functions.
TiffReader::TiffReader(const std::string& path) : file_(std::make_unique<File>()) {
    file_->path = path;
    if (!Tiff::Get().library.Complete())
        throw PictureError(path, Tiff::Get().library.WhyMissing("TIFF"));
    file_->tiff = OpenTiff(path, "r", file_->messages);
    if (!file_->tiff) file_->Fail(Say(MessageId::TiffUnreadable));
    const auto size = Tiff::Get().TIFFGetReadProc(file_->tiff)
                          ? Tiff::Get().TIFFGetSizeProc(file_->tiff)
                          : nullptr;
    file_->size =
        size ? static_cast<std::uint64_t>(size(Tiff::Get().TIFFClientdata(file_->tiff))) : 0;
    // The first page is recorded too, so that a chain leading back to it is recognised.
    file_->seen.insert(Tiff::Get().TIFFCurrentDirOffset(file_->tiff));
}

// Defined here, where File is complete, as deleting it through the unique_ptr requires.
TiffReader::~TiffReader() = default;

// Moves to the next page; false at the end of the chain or at a loop, an exception for a directory
// that cannot be read. With pages at 8, 500 and 900 and the last one linking to 8, the third call
// returns false and sets `looped`.
bool TiffReader::Next() {
    if (file_->looped || Tiff::Get().TIFFLastDirectory(file_->tiff)) return false;
    // A chain of pages that leads back to a page already read ends there:
    // every page is in it once.
    const std::uint64_t next = file_->NextDirectory();
    // A link of 0 here may mean that it could not be read, so it is left to TIFFReadDirectory to
    // report.
    if (next != 0 && file_->seen.count(next) != 0) {
        file_->looped = true;
        return false;
    }
    // Only the first message is kept, so an older one would otherwise hide the reason this
    // directory fails.
    file_->messages.error.clear();
    if (!Tiff::Get().TIFFReadDirectory(file_->tiff))
        file_->Fail(Say(MessageId::DamagedAfterPage, file_->Page()));
    // Raised only after success, so that the error above names the last page that was read.
    ++file_->index;
    file_->seen.insert(Tiff::Get().TIFFCurrentDirOffset(file_->tiff));
    return true;
}

// Becomes true only once Next() has come to the link that leads back.
bool TiffReader::Looped() const {
    return file_->looped;
}

int TiffReader::Count() const {
    return static_cast<int>(Tiff::Get().TIFFNumberOfDirectories(file_->tiff));
}

int TiffReader::Index() const {
    return file_->index;
}

int TiffReader::Orientation() const {
    const auto value = file_->Field<std::uint16_t>(TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // A value outside the eight defined orientations is read as top-left.
    return value >= 1 && value <= 8 ? value : 1;
}

std::uint64_t TiffReader::StoredBytes() const {
    return file_->DataBytes();
}

// Fills `page` and returns true when the current page is fax data that can be passed on as stored.
// Another kind of page gives false, but fax data that is cut or does not decode throws. `page` may
// already have been reset when the answer is false.
bool TiffReader::Ccitt(CcittPage& page) {
    File& f = *file_;
    const auto compression = f.Field<std::uint16_t>(TIFFTAG_COMPRESSION);
    // The fallback matches neither bilevel kind, so a page without this tag is refused.
    const auto photometric = f.Field<std::uint16_t>(TIFFTAG_PHOTOMETRIC, 0xFFFF);
    const auto width = f.Field<std::uint32_t>(TIFFTAG_IMAGEWIDTH);
    const auto height = f.Field<std::uint32_t>(TIFFTAG_IMAGELENGTH);
    if (f.Field<std::uint16_t>(TIFFTAG_BITSPERSAMPLE) != 1 ||
        f.Field<std::uint16_t>(TIFFTAG_SAMPLESPERPIXEL) != 1 || width == 0 || height == 0 ||
        width > (1u << 20) || height > (1u << 20) || Tiff::Get().TIFFIsTiled(f.tiff) ||
        (photometric != PHOTOMETRIC_MINISWHITE && photometric != PHOTOMETRIC_MINISBLACK))
        return false;
    page = CcittPage{};
    if (compression == COMPRESSION_CCITTFAX4) {
        // -1 stands for Group 4, 0 for Group 3 coded in one dimension and 1 for Group 3 that mixes
        // in two-dimensional lines.
        page.k = -1;
    } else if (compression == COMPRESSION_CCITTFAX3) {
        const auto options = f.Field<std::uint32_t>(TIFFTAG_GROUP3OPTIONS);
        if (options & GROUP3OPT_UNCOMPRESSED) return false;
        page.k = (options & GROUP3OPT_2DENCODING) ? 1 : 0;
    } else {
        return false;
    }
    // Must come before offsets[0] and counts[0] are read below: it throws when the page has no
    // strips.
    f.CheckData();
    page.width = static_cast<int>(width);
    page.height = static_cast<int>(height);
    // Fax decoding gives 1 bits for black runs, and on a min-is-black page a 1 shows as white; the
    // flag marks such pages.
    page.blackIs1 = photometric == PHOTOMETRIC_MINISBLACK;
    page.lsbFirst = f.Field<std::uint16_t>(TIFFTAG_FILLORDER) == FILLORDER_LSB2MSB;
    page.strips = static_cast<int>(Tiff::Get().TIFFNumberOfStrips(f.tiff));
    f.Density(page.xDpi, page.yDpi);
    const std::uint64_t* offsets = nullptr;
    const std::uint64_t* counts = nullptr;
    Tiff::Get().TIFFGetField(f.tiff, TIFFTAG_STRIPOFFSETS, &offsets);
    Tiff::Get().TIFFGetField(f.tiff, TIFFTAG_STRIPBYTECOUNTS, &counts);
    // These describe the first strip alone; `strips` tells the caller whether there are more.
    page.offset = offsets[0];
    page.length = counts[0];
    // Needs the offset, length and bit order set above. Group 4 has no such layout to find out.
    if (page.k >= 0) file_->Group3Layout(page);
    // Passing the data through is right only for data that decodes cleanly.
    BilevelRows([](const std::uint8_t*) {});
    return true;
}

// Hands over each row as packed bits, top to bottom, without applying the photometric meaning. The
// pointer is good only during the call, since the next strip overwrites the buffer, and rows
// already handed over are not taken back if a later strip turns out damaged.
void TiffReader::ForEachBilevelRow(void* context, void (*row)(void*, const std::uint8_t*)) {
    File& f = *file_;
    f.CheckData();
    const auto width = f.Field<std::uint32_t>(TIFFTAG_IMAGEWIDTH);
    const auto height = f.Field<std::uint32_t>(TIFFTAG_IMAGELENGTH);
    auto perStrip = f.Field<std::uint32_t>(TIFFTAG_ROWSPERSTRIP, height);
    // A page stored as one strip often gives a huge number here, and zero would never advance;
    // both become the full height.
    if (perStrip == 0 || perStrip > height) perStrip = height;
    // Rows are padded to whole bytes: 1700 pixels take 213.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8;
    CheckPictureSize(f.path, rowBytes, perStrip, 1);
    std::vector<std::uint8_t> strip(rowBytes * perStrip);
    const Decoding decoding(f.messages);
    const std::uint32_t strips = Tiff::Get().TIFFNumberOfStrips(f.tiff);
    std::uint32_t y = 0;
    for (std::uint32_t s = 0; s < strips && y < height; ++s) {
        // The last strip may be shorter: 1000 rows in strips of 300 end with one of 100.
        const std::uint32_t rows = std::min(perStrip, height - y);
        const tmsize_t want = static_cast<tmsize_t>(rowBytes * rows);
        // The message is tested as well as the count, because libtiff can return a full strip and
        // merely warn that its lines were bad.
        if (Tiff::Get().TIFFReadEncodedStrip(f.tiff, s, strip.data(), want) != want ||
            !f.messages.error.empty())
            f.Damaged();
        for (std::uint32_t r = 0; r < rows; ++r) row(context, strip.data() + r * rowBytes);
        y += rows;
    }
    // Fewer strips than the height calls for is damage, not a shorter picture.
    if (y < height) f.Damaged();
}

// What DecodeRows finds out about the page, handed to whichever row reader it picks.
struct TiffReader::Layout {
    std::uint32_t width = 0, height = 0;
    std::uint16_t samples = 1, photometric = PHOTOMETRIC_RGB, bits = 1;
    std::uint16_t format = SAMPLEFORMAT_UINT;
    // `associated` means colours already multiplied by alpha, `paletteAlpha` a palette page whose
    // alpha can be kept, and `deep` samples that need reducing to 8 bits here.
    bool gray = false, palette = false, associated = false, paletteAlpha = false, deep = false;
};

// Calls `begin` once, before the first row and after the page's checks, then `row` for each row.
// The picture given to `begin` and returned describes the rows but holds no pixels.
DecodedPicture TiffReader::DecodeRows(const std::function<void(const DecodedPicture&)>& begin,
                                      const PictureRow& row) {
    File& f = *file_;
    Layout page;
    page.width = f.Field<std::uint32_t>(TIFFTAG_IMAGEWIDTH);
    page.height = f.Field<std::uint32_t>(TIFFTAG_IMAGELENGTH);
    page.samples = f.Field<std::uint16_t>(TIFFTAG_SAMPLESPERPIXEL, 1);
    page.photometric = f.Field<std::uint16_t>(TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    page.bits = f.Field<std::uint16_t>(TIFFTAG_BITSPERSAMPLE, 1);
    page.format = f.Field<std::uint16_t>(TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    std::uint16_t extra = 0;
    std::uint16_t* extraTypes = nullptr;
    Tiff::Get().TIFFGetFieldDefaulted(f.tiff, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
    DecodedPicture picture;
    picture.width = static_cast<int>(page.width);
    picture.height = static_cast<int>(page.height);
    page.gray =
        page.photometric == PHOTOMETRIC_MINISBLACK || page.photometric == PHOTOMETRIC_MINISWHITE;
    // Extra samples are not colours: gray with alpha has two samples, one of them extra, and stays
    // one component. Anything that is not plain gray comes out as three.
    picture.colours = page.gray && page.samples - extra == 1 ? 1 : 3;
    page.palette = page.photometric == PHOTOMETRIC_PALETTE;
    page.associated = extra > 0 && extraTypes && extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;
    // A palette page stores one sample for its colour, an index.
    picture.alpha = extra > 0 && extraTypes &&
                    (page.associated || extraTypes[0] == EXTRASAMPLE_UNASSALPHA) &&
                    page.samples == (page.palette ? 1 : picture.colours) + extra;
    // libtiff's raster drops a palette page's alpha: where the page can be
    // read a row at a time, it is read so, each index looked up in the
    // colour map; elsewhere it is drawn opaque.
    page.paletteAlpha = page.palette && picture.alpha && page.bits <= 8 &&
                        !Tiff::Get().TIFFIsTiled(f.tiff) &&
                        f.Field<std::uint16_t>(TIFFTAG_PLANARCONFIG) != PLANARCONFIG_SEPARATE;
    // Has to be settled before a row reader runs, since alpha decides how many bytes a pixel
    // takes.
    if (page.palette && !page.paletteAlpha) picture.alpha = false;
    f.Density(picture.xDpi, picture.yDpi);
    std::uint32_t iccSize = 0;
    void* icc = nullptr;
    // The profile is copied because the memory belongs to libtiff.
    if (Tiff::Get().TIFFGetField(f.tiff, TIFFTAG_ICCPROFILE, &iccSize, &icc) && icc && iccSize > 0)
        picture.icc.assign(static_cast<std::uint8_t*>(icc),
                           static_cast<std::uint8_t*>(icc) + iccSize);
    // Samples libtiff's RGBA reading does not take (12, 24 or 32 bits,
    // floating point) are read a row at a time and brought to 8 bits; the
    // rest through libtiff's raster of 4 bytes a pixel, a strip (or a row
    // of tiles) at a time.
    const std::uint16_t bits = page.bits, format = page.format;
    // Unsigned 16-bit samples are not deep and go to the raster; 12-bit ones, signed 16-bit ones
    // and floats are.
    page.deep = (bits > 8 && bits != 16) || format == SAMPLEFORMAT_IEEEFP ||
                (format == SAMPLEFORMAT_INT && bits > 8);
    CheckStreamedPictureSize(f.path, page.width, page.height);
    f.CheckData();
    // Lasts until this method returns, so it covers whichever reader is picked. It also clears
    // messages left from reading the directory, which would otherwise pass for damage to the data.
    const Decoding decoding(f.messages);
    // A deep page that fails one of these conditions falls through to RasterRows, where libtiff
    // itself says whether it can be read.
    if (page.deep && (page.gray || page.photometric == PHOTOMETRIC_RGB) &&
        !Tiff::Get().TIFFIsTiled(f.tiff) && bits <= 32 &&
        (format == SAMPLEFORMAT_UINT || format == SAMPLEFORMAT_INT ||
         (format == SAMPLEFORMAT_IEEEFP && bits == 32)) &&
        page.samples >= picture.colours && page.samples <= 8)
        DeepRows(page, picture, begin, row);
    else if (page.paletteAlpha)
        PaletteAlphaRows(page, picture, begin, row);
    else
        RasterRows(page, picture, begin, row);
    return picture;
}

// Brings samples of other depths to 8 bits by way of a fraction from 0 to 1.
void TiffReader::DeepRows(const Layout& page, DecodedPicture& picture, const Begin& begin,
                          const PictureRow& row) {
    File& f = *file_;
    const std::uint32_t width = page.width, height = page.height;
    const std::uint16_t samples = page.samples, bits = page.bits, format = page.format;
    const int out = picture.Samples();
    std::vector<std::uint8_t> to(picture.RowBytes());
    const std::uint16_t photometric = page.photometric;
    picture.alpha = picture.alpha && samples > picture.colours;
    const bool separate = f.Field<std::uint16_t>(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE;
    // With planes apart, one scanline holds a single component, so the page is gone through once
    // for each.
    const int planes = separate ? samples : 1;
    std::vector<std::uint8_t> line(
        static_cast<std::size_t>(Tiff::Get().TIFFScanlineSize64(f.tiff)));
    // Planes stored apart are each read top to bottom: the picture is
    // put together whole. Otherwise a row at a time.
    std::unique_ptr<std::uint8_t[]> whole;
    if (separate) {
        CheckPictureSize(f.path, width, height, static_cast<std::uint64_t>(out));
        whole.reset(new std::uint8_t[picture.RowBytes() * height]);
    }
    begin(picture);
    // Signed samples: below 0 is black, the largest positive white.
    const bool signedInt = format == SAMPLEFORMAT_INT;
    // The largest value a sample can hold: 4095 for unsigned 12 bits, 32767 for signed 16. The
    // shift is done in 64 bits because 32-bit samples would overflow a 32-bit one.
    const double top = static_cast<double>((1ull << (signedInt ? bits - 1 : bits)) - 1);
    auto eight = [&](std::uint32_t v, bool colour) -> std::uint8_t {
        double unit;
        // The sample holds the bits of a float, so they are copied, not converted. Infinities and
        // NaN count as 0, which min-is-white then turns to white.
        if (format == SAMPLEFORMAT_IEEEFP) {
            float x;
            std::memcpy(&x, &v, 4);
            unit = std::isfinite(x) ? std::clamp(static_cast<double>(x), 0.0, 1.0) : 0.0;
        } else if (signedInt && (v >> (bits - 1)) & 1u) {
            unit = 0;  // negative
        } else {
            unit = v / top;
        }
        if (colour && photometric == PHOTOMETRIC_MINISWHITE) unit = 1.0 - unit;
        // Rounds to nearest: 2048 of 4095 gives 127.53 and becomes 128.
        return static_cast<std::uint8_t>(unit * 255.0 + 0.5);
    };
    for (int plane = 0; plane < planes; ++plane) {
        for (std::uint32_t y = 0; y < height; ++y) {
            if (Tiff::Get().TIFFReadScanline(f.tiff, line.data(), y,
                                             static_cast<std::uint16_t>(plane)) < 0 ||
                !f.messages.error.empty())
                f.Damaged();
            std::uint8_t* into = whole ? whole.get() + picture.RowBytes() * y : to.data();
            for (std::uint32_t x = 0; x < width; ++x) {
                for (int s = 0; s < out; ++s) {
                    // A plane fills just its own component. Planes beyond those the picture keeps
                    // are still read, so damage in them is noticed, but nothing is stored.
                    if (separate && s != plane) continue;
                    // Steps over samples the picture does not keep: with four to a pixel, the
                    // second sample of pixel 2 is number 9.
                    const std::size_t at = separate ? x : x * samples + s;
                    const std::uint32_t v = SampleAt(line.data(), at, bits);
                    // Alpha is never inverted.
                    into[x * static_cast<std::uint32_t>(out) + static_cast<std::uint32_t>(s)] =
                        eight(v, s < picture.colours);
                }
            }
            if (!whole) row(into);
        }
    }
    // Rows put together from planes can go out only now, when the last plane is in.
    for (std::uint32_t y = 0; whole && y < height; ++y) row(whole.get() + picture.RowBytes() * y);
}

// Looks up each index in the colour map and takes the sample right after it as alpha; further
// extra samples are skipped.
void TiffReader::PaletteAlphaRows(const Layout& page, DecodedPicture& picture, const Begin& begin,
                                  const PictureRow& row) {
    File& f = *file_;
    const std::uint32_t width = page.width, height = page.height;
    const std::uint16_t samples = page.samples, bits = page.bits;
    std::vector<std::uint8_t> to(picture.RowBytes());
    // Three arrays owned by libtiff, each with an entry for every value an index of this depth can
    // have, so no index can fall outside them.
    std::uint16_t* map[3] = {};
    if (!Tiff::Get().TIFFGetField(f.tiff, TIFFTAG_COLORMAP, &map[0], &map[1], &map[2]) || !map[0] ||
        !map[1] || !map[2])
        f.Fail(Say(MessageId::TiffPageNoColourMap, f.Page()));
    // Some writers put 8-bit values in the 16-bit map.
    const std::size_t entries = std::size_t{1} << bits;
    // A single entry of 256 or more shows the map to be 16-bit. In such a map 32768 becomes 128;
    // in an 8-bit one 128 stays as it is.
    bool eightBit = true;
    for (std::size_t i = 0; i < entries && eightBit; ++i)
        eightBit = map[0][i] < 256 && map[1][i] < 256 && map[2][i] < 256;
    auto level = [eightBit](std::uint16_t v) {
        return static_cast<std::uint8_t>(eightBit ? v : v >> 8);
    };
    const std::uint32_t maxAlpha = (1u << bits) - 1;
    std::vector<std::uint8_t> line(
        static_cast<std::size_t>(Tiff::Get().TIFFScanlineSize64(f.tiff)));
    begin(picture);
    for (std::uint32_t y = 0; y < height; ++y) {
        if (Tiff::Get().TIFFReadScanline(f.tiff, line.data(), y, 0) < 0 ||
            !f.messages.error.empty())
            f.Damaged();
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t index = SampleAt(line.data(), std::size_t{x} * samples, bits);
            const std::uint32_t a = SampleAt(line.data(), std::size_t{x} * samples + 1, bits);
            std::uint8_t* px = to.data() + std::size_t{x} * 4;
            for (int c = 0; c < 3; ++c) px[c] = level(map[c][index]);
            // Scales alpha to 0..255, rounded: with 4 bits, 7 of 15 becomes (1785 + 7) / 15 = 119.
            px[3] = static_cast<std::uint8_t>((a * 255 + maxAlpha / 2) / maxAlpha);
        }
        row(to.data());
    }
}

void TiffReader::RasterRows(const Layout& page, DecodedPicture& picture, const Begin& begin,
                            const PictureRow& row) {
    File& f = *file_;
    const std::uint32_t width = page.width, height = page.height;
    const int out = picture.Samples();
    std::vector<std::uint8_t> to(picture.RowBytes());
    const bool associated = page.associated;
    char why[1024] = {};
    // Asked first because it says why a page is of a kind libtiff cannot draw, which is reported
    // as unsupported, not as damaged.
    if (!Tiff::Get().TIFFRGBAImageOK(f.tiff, why))
        throw PictureError(f.path, Say(MessageId::TiffPageUnsupported, f.Page(), Reason(why)));
    TIFFRGBAImage image{};
    if (!Tiff::Get().TIFFRGBAImageBegin(&image, f.tiff, 1, why)) f.Damaged();
    // Declared once Begin has succeeded, so that libtiff's state is released on every way out,
    // including an exception from `row`.
    struct End {
        TIFFRGBAImage& image;
        ~End() { Tiff::Get().TIFFRGBAImageEnd(&image); }
    } end{image};
    // Asked for the page's own orientation, libtiff leaves the rows and
    // columns as stored; the page turns the picture upright.
    image.req_orientation = static_cast<std::uint16_t>(Orientation());
    // A band of rows as the file stores them together, so no strip or tile
    // is decoded twice.
    std::uint32_t band = Tiff::Get().TIFFIsTiled(f.tiff)
                             ? f.Field<std::uint32_t>(TIFFTAG_TILELENGTH, height)
                             : f.Field<std::uint32_t>(TIFFTAG_ROWSPERSTRIP, height);
    if (band == 0 || band > height) band = height;
    CheckPictureSize(f.path, width, band, 4);
    std::unique_ptr<std::uint32_t[]> raster(new std::uint32_t[std::size_t{width} * band]);
    begin(picture);
    // Each step starts where a strip or row of tiles starts: 1000 rows in bands of 256 begin at 0,
    // 256, 512 and 768, the last with 232 rows.
    for (std::uint32_t first = 0; first < height; first += band) {
        const std::uint32_t rows = std::min(band, height - first);
        image.row_offset = static_cast<int>(first);
        if (!Tiff::Get().TIFFRGBAImageGet(&image, raster.get(), width, rows) ||
            !f.messages.error.empty())
            f.Damaged();
        for (std::uint32_t y = 0; y < rows; ++y) {
            const std::uint32_t* in = raster.get() + static_cast<std::size_t>(y) * width;
            std::uint8_t* px = to.data();
            for (std::uint32_t x = 0; x < width; ++x, px += out) {
                const std::uint32_t p = in[x];
                const auto a = static_cast<std::uint8_t>(TIFFGetA(p));
                auto r = static_cast<std::uint8_t>(TIFFGetR(p)),
                     g = static_cast<std::uint8_t>(TIFFGetG(p)),
                     b = static_cast<std::uint8_t>(TIFFGetB(p));
                // libtiff gives premultiplied colours for associated alpha.
                if (picture.alpha && associated && a > 0 && a < 255) {
                    // Divides the alpha back out, rounded: 64 at alpha 128 becomes 128. A colour
                    // larger than its alpha would pass 255 and is held there. Alpha 0 is kept out
                    // because it would divide by zero, and 255 because it changes nothing.
                    auto un = [a](std::uint8_t c) {
                        return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
                    };
                    r = un(r);
                    g = un(g);
                    b = un(b);
                }
                // For gray pages the raster repeats the level in red, green and blue, so red alone
                // is enough.
                px[0] = r;
                if (picture.colours == 3) {
                    px[1] = g;
                    px[2] = b;
                }
                if (picture.alpha) px[picture.colours] = a;
            }
            row(to.data());
        }
    }
}

// Collects the rows of DecodeRows into one block. If decoding throws, the block is freed with the
// local pointer.
DecodedPicture TiffReader::Decode() {
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t rowBytes = 0, at = 0;
    DecodedPicture picture = DecodeRows(
        [&](const DecodedPicture& p) {
            // The whole picture has to fit in memory here, which DecodeRows by itself does not ask
            // for, so this is checked before the allocation.
            CheckPictureSize(file_->path, static_cast<std::uint64_t>(p.width),
                             static_cast<std::uint64_t>(p.height),
                             static_cast<std::uint64_t>(p.Samples()));
            rowBytes = p.RowBytes();
            pixels.reset(new std::uint8_t[rowBytes * static_cast<std::size_t>(p.height)]);
        },
        [&](const std::uint8_t* row) {
            std::memcpy(pixels.get() + at, row, rowBytes);
            at += rowBytes;
        });
    // Attached last, because DecodeRows fills in and returns a picture of its own that knows
    // nothing of this buffer.
    picture.pixels = std::move(pixels);
    return picture;
}

}  // namespace tolvane
