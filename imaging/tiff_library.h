// libtiff, opened on the first picture that needs it, and what each open
// TIFF file needs of it: where its messages go, and opening it with no
// allocation beyond what a picture may take. For the TIFF reader and the
// Group 4 writer.
#pragma once

#include <tiffio.h>

#include <string>

#include "imaging/picture_decode.h"
#include "platform/shared_library.h"

namespace tolvane {

// The functions of libtiff this file calls.
#define TOLVANE_TIFF_FUNCTIONS(X)           \
    X(TIFFClientdata)                       \
    X(TIFFClose)                            \
    X(TIFFCurrentDirOffset)                 \
    X(TIFFGetField)                         \
    X(TIFFGetFieldDefaulted)                \
    X(TIFFGetReadProc)                      \
    X(TIFFGetSeekProc)                      \
    X(TIFFGetSizeProc)                      \
    X(TIFFIsBigTIFF)                        \
    X(TIFFIsByteSwapped)                    \
    X(TIFFIsTiled)                          \
    X(TIFFLastDirectory)                    \
    X(TIFFNumberOfDirectories)              \
    X(TIFFNumberOfStrips)                   \
    X(TIFFNumberOfTiles)                    \
    X(TIFFOpenExt)                          \
    X(TIFFOpenOptionsAlloc)                 \
    X(TIFFOpenOptionsFree)                  \
    X(TIFFOpenOptionsSetErrorHandlerExtR)   \
    X(TIFFOpenOptionsSetMaxSingleMemAlloc)  \
    X(TIFFOpenOptionsSetWarningHandlerExtR) \
    X(TIFFRGBAImageBegin)                   \
    X(TIFFRGBAImageEnd)                     \
    X(TIFFRGBAImageGet)                     \
    X(TIFFRGBAImageOK)                      \
    X(TIFFReadDirectory)                    \
    X(TIFFReadEncodedStrip)                 \
    X(TIFFReadScanline)                     \
    X(TIFFReverseBits)                      \
    X(TIFFScanlineSize64)                   \
    X(TIFFSetField)                         \
    X(TIFFWriteDirectory)                   \
    X(TIFFWriteScanline)

// libtiff, opened on the first picture that needs it.
TOLVANE_LIBRARY_TABLE(Tiff, kTiffLibrary, TOLVANE_TIFF_FUNCTIONS)

// libtiff's messages for one open file. While a page's data is decoded,
// warnings count too: libtiff only warns of fax lines of the wrong length.
struct TiffMessages {
    std::string error;
    bool decoding = false;
};

// While a page's data is decoded: its messages start afresh and warnings
// count as damage.
class Decoding {
  public:
    explicit Decoding(TiffMessages& messages) : messages_(messages) {
        messages_.error.clear();
        messages_.decoding = true;
    }
    ~Decoding() { messages_.decoding = false; }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

  private:
    TiffMessages& messages_;
};

// `path` opened in `mode` ("r", "w"), its messages kept in `messages`;
// null when libtiff cannot open it.
TIFF* OpenTiff(const std::string& path, const char* mode, TiffMessages& messages);

}  // namespace tolvane
