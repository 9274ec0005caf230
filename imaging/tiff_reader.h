// A TIFF through libtiff, opened once and read page after page: any page
// decoded to 8-bit samples, and bilevel CCITT pages as their coded bytes,
// checked by decoding them once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "imaging/picture_decode.h"

namespace tolvane {

// A bilevel page coded with CCITT Group 3 or 4, and what a PDF's
// CCITTFax filter needs to read its bytes.
struct CcittPage {
    int width = 0, height = 0;
    int k = -1;                     // -1 Group 4; 0 Group 3 one-dimensional; 1 two-dimensional
    bool endOfLine = false;         // the lines are preceded by end-of-line codes
    bool encodedByteAlign = false;  // every line's code starts on a byte
    bool blackIs1 = false;          // min-is-black: the coded white runs show black
    double xDpi = 0, yDpi = 0;
    // The coded bytes in the file; in one strip, or `strips` > 1 (and then
    // they must be coded again: strips of CCITT data cannot be joined).
    std::uint64_t offset = 0, length = 0;
    int strips = 1;
    bool lsbFirst = false;  // FillOrder 2: each byte's bits in reverse order
};

class TiffReader {
  public:
    // Opens `path` on its first page. Throws PictureError naming the file.
    explicit TiffReader(const std::string& path);
    ~TiffReader();
    TiffReader(const TiffReader&) = delete;
    TiffReader& operator=(const TiffReader&) = delete;

    // Moves to the next page: false after the last one. Throws PictureError
    // when the chain of pages is damaged (it points past the end of the
    // file, or back into itself).
    bool Next();
    // True once Next() found the chain of pages leading back to a page
    // already read, and ended it there (libtiff reads it so too).
    bool Looped() const;
    int Index() const;  // the current page, from 0
    // How many pages the chain holds (walking it, without reading them).
    int Count() const;
    // The TIFF orientation of the current page (as EXIF's: 1 to 8).
    int Orientation() const;
    // The bytes the current page's picture data takes in the file (its
    // strips or tiles), as stored.
    std::uint64_t StoredBytes() const;

    // True when the current page is bilevel CCITT data a PDF can take as it
    // is (or with its bits reversed, or coded again); its data has then been
    // decoded once to check it. Throws PictureError for damaged data.
    bool Ccitt(CcittPage& page);
    // Calls `row` with each decoded row of the current bilevel page (packed
    // bits, 1 black for min-is-white and white for min-is-black, as stored),
    // top to bottom. Throws PictureError for damaged data.
    template <class Row>
    void BilevelRows(Row&& row) {
        ForEachBilevelRow(&row,
                          [](void* f, const std::uint8_t* bits) { (*static_cast<Row*>(f))(bits); });
    }

    // The current page's pixels in the order stored (the page's orientation
    // is not applied: `orientation` says it), 8-bit gray or RGB with alpha
    // where the page has it. Throws PictureError.
    DecodedPicture Decode();
    // The same a row at a time: `begin` is told the picture (no pixels)
    // before the first row and may refuse it by throwing, then `row` has
    // every row, top to bottom. Only a page whose deep samples are stored
    // plane by plane is held whole.
    DecodedPicture DecodeRows(const std::function<void(const DecodedPicture&)>& begin,
                              const PictureRow& row);

  private:
    void ForEachBilevelRow(void* context, void (*row)(void*, const std::uint8_t*));
    struct File;
    // How the page at hand stores its samples, and which way DecodeRows
    // reads them.
    struct Layout;
    using Begin = std::function<void(const DecodedPicture&)>;
    // Deep or floating-point samples, a row at a time, brought to 8 bits.
    void DeepRows(const Layout& page, DecodedPicture& picture, const Begin& begin,
                  const PictureRow& row);
    // A palette page with alpha, each index looked up in the colour map.
    void PaletteAlphaRows(const Layout& page, DecodedPicture& picture, const Begin& begin,
                          const PictureRow& row);
    // Everything else, through libtiff's RGBA raster a band at a time.
    void RasterRows(const Layout& page, DecodedPicture& picture, const Begin& begin,
                    const PictureRow& row);
    std::unique_ptr<File> file_;
};

}  // namespace tolvane
