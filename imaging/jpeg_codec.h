// All libjpeg use of the program: decoding sources into bitmaps and encoding
// bitmaps. Fatal libjpeg errors become JpegError exceptions carrying
// libjpeg's message and the file's name; libjpeg never prints anything.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/bitmap.h"
#include "imaging/picture_error.h"

namespace tolvane {

// A JPEG to read: the file at `path`, or the file the caller holds open as
// `fd`, which `path` then only names in messages. An open file is read from
// its start without moving its position, so the caller can check it is
// still the file it looked at before, and after.
struct JpegFile {
    JpegFile(const std::string& name) : path(name) {}  // a name is a file
    JpegFile(const std::string& name, int open) : path(name), fd(open) {}
    std::string path;
    int fd = -1;
};

// Every decoder here refuses a frame larger than picture_limits.h allows
// before it allocates anything for it.

// Decodes `path` with libjpeg's default settings into a Bgr24 bitmap, at full
// size or, with `scaleDenom` 2, 4 or 8, at that fraction of it (libjpeg's
// reduced-scale decode, sides rounded up; much faster, for previews).
// Grayscale becomes gray pixels; CMYK becomes R = C*K/255, G = M*K/255,
// B = Y*K/255 (rounded down). When `maxSide` > 0 and the frame header states
// a side longer than that, returns false before anything is allocated or
// decoded. Throws JpegError for a file that cannot be opened or decoded, or
// that needs more memory than the budget or the system gives.
bool DecodeJpegFile(const JpegFile& file, Bitmap& out, int maxSide = 0, int scaleDenom = 1);

// The frame's size, from the header alone. Throws JpegError like
// DecodeJpegFile.
void ReadJpegSize(const JpegFile& file, int& width, int& height);

// Rows a JpegRowSink may hold on to (see Row).
inline constexpr int kRowBatch = 16;

// Receives a picture row by row as it is decoded.
class JpegRowSink {
  public:
    virtual ~JpegRowSink() = default;
    // Called once with the frame's size, before anything is decoded; false
    // ends the decode at once (DecodeJpegRows then returns false). Must not
    // throw.
    virtual bool Begin(int width, int height) = 0;
    // Row y in blue, green, red order, readable for Bitmap::kSlack bytes past
    // its last pixel. The buffers of the kRowBatch - 1 rows before it stay
    // valid, so a sink can work on rows in batches. Must not throw.
    virtual void Row(int y, const std::uint8_t* bgr) = 0;
};

// Decodes like DecodeJpegFile, handing each row to `sink` instead of keeping
// the whole picture. Returns false when the sink's Begin declined. With
// `warnings`, the damage libjpeg reports and decodes past ("Premature end of
// JPEG file", "Corrupt JPEG data: ...") is listed there, each kind once.
bool DecodeJpegRows(const JpegFile& file, JpegRowSink& sink,
                    std::vector<std::string>* warnings = nullptr);

// While one lives, the damage libjpeg reports and decodes past on this
// thread (each kind once, as DecodeJpegRows's `warnings`) is collected in
// it, whichever decoder reads: for callers that do not hold the decoder.
class JpegDamageScope {
  public:
    JpegDamageScope();
    ~JpegDamageScope();
    JpegDamageScope(const JpegDamageScope&) = delete;
    JpegDamageScope& operator=(const JpegDamageScope&) = delete;
    const std::vector<std::string>& Found() const { return found_; }

  private:
    std::vector<std::string> found_;
    std::vector<std::string>* outer_;
};

// Encodes a bitmap as a baseline three-component JPEG into a new file at
// `path`: libjpeg's default compression parameters, then `quality` (clamped
// by libjpeg to 1..100) with baseline tables forced. An existing file of that
// name is replaced; a link there is replaced, never followed. Throws
// JpegWriteError (and leaves no partial file) when the file cannot be written.
// With `Full` chroma the colours keep every pixel (4:4:4) instead of libjpeg's
// default of half in each direction (4:2:0).
// With `Optimized` tables the Huffman codes are made for the picture (a
// second pass over it) instead of libjpeg's standard ones: the same
// pixels in some 5 % fewer bytes.
enum class JpegChroma { Halved, Full };
enum class JpegTables { Standard, Optimized };
void EncodeJpegFile(const Bitmap& bitmap, const std::string& path, int quality,
                    JpegChroma chroma = JpegChroma::Halved,
                    JpegTables tables = JpegTables::Standard);

// The bytes `rows` (blue, green, red; one gray sample a pixel with `gray`)
// take coded as EncodeJpegFile (or EncodeGrayJpegFile) codes them at
// `quality` with `tables`, measured without writing them anywhere. Throws
// JpegWriteError.
std::uint64_t JpegSizeOfRows(const std::uint8_t* const* rows, int width, int height, bool gray,
                             int quality, JpegTables tables);

// Encodes 8-bit gray rows (`stride` bytes apart) as a one-component
// baseline JPEG, as EncodeJpegFile does otherwise (the same errors, nothing
// partial left).
void EncodeGrayJpegFile(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                        const std::string& path, int quality,
                        JpegTables tables = JpegTables::Standard);

// A picture's YCbCr planes as a JPEG holds them (8-bit samples, BT.601
// colours at full range). Coded as they are, with no colour conversion; the
// JPEG's colours keep every pixel (4:4:4), so colour planes of half the
// width or height (`chromaShift` 1, as HEVC's 4:2:0 holds them) have each
// sample repeated over the pixels it covers.
struct YCbCrPlanes {
    int width = 0, height = 0;
    const std::uint8_t* plane[3] = {};  // Y, Cb, Cr
    int stride[3] = {};
    int chromaShiftX = 0, chromaShiftY = 0;  // Cb and Cr: width >> x, height >> y (rounded up)
};
// Codes `planes` at `quality` into a new file at `path`, as EncodeJpegFile
// does (the same errors, nothing partial left).
void EncodeYCbCrJpegFile(const YCbCrPlanes& planes, const std::string& path, int quality);

// Decodes `path` and encodes it again at its own size into a new file at
// `copyPath`, row by row: memory stays flat at any frame size. The file is
// byte for byte what DecodeJpegFile and EncodeJpegFile give. False, writing
// nothing, for a frame without pixels. Throws JpegError for the source and
// JpegWriteError for the copy (leaving no partial copy).
bool TranscodeJpegFile(const JpegFile& file, const std::string& copyPath, int quality);

}  // namespace tolvane
