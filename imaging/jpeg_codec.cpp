#include "imaging/jpeg_codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "imaging/jpeg_library.h"
#include "imaging/picture_limits.h"
#include "messages/message_ids.h"
#include "platform/files.h"
#include "platform/pump.h"

// jpeglib.h wants size_t and FILE declared first.
#include <jpeglib.h>
// After jpeglib.h: the message codes, to tell a want of memory from damage.
#include <jerror.h>

// Every libjpeg call runs inside a step (see imaging/jpeg_library.h).

namespace tolvane {
namespace {

// Decodes one row into `out` as blue, green, red; CMYK goes through
// `cmykRow` and becomes R = C*K/255, G = M*K/255, B = Y*K/255. Runs inside a
// step.
void ReadRow(jpeg_decompress_struct* cinfo, std::uint8_t* out, std::uint8_t* cmykRow, bool cmyk) {
    if (cmyk) {
        JSAMPROW in = cmykRow;
        jpeg_read_scanlines(cinfo, &in, 1);
        std::uint8_t* px = out;
        for (JDIMENSION x = 0; x < cinfo->output_width; ++x, in += 4, px += 3) {
            const unsigned k = in[3];
            px[0] = static_cast<std::uint8_t>(in[2] * k / 255);  // blue from Y
            px[1] = static_cast<std::uint8_t>(in[1] * k / 255);  // green from M
            px[2] = static_cast<std::uint8_t>(in[0] * k / 255);  // red from C
        }
    } else {
        JSAMPROW row = out;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
}

// Sources decode to blue, green, red; CMYK sources to CMYK first. Returns
// whether the source is CMYK. Runs inside a step.
bool StartDecompress(jpeg_decompress_struct* cinfo) {
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(cinfo);
    return cmyk;
}

// The decoder's file source. libjpeg's own stdio source refills 4 KB at a
// time, and its Huffman decoder takes its fast path only while 512 bytes per
// block of an MCU are buffered ahead (3 KB for a colour photo), so with 4 KB
// most of a picture is decoded on the slow path. This source reads 256 KB at
// a time; the decoded samples are the same, a picture decodes about a tenth
// faster (a fifth at reduced scale, where the Huffman decoding is most of
// the work). Otherwise it behaves as libjpeg's: an empty file is an error,
// and a file that ends early gets a warning and an end-of-image marker.
constexpr std::size_t kSourceBuffer = 256 * 1024;

struct FileSource {
    jpeg_source_mgr pub;  // first: libjpeg sees only this part
    int fd;               // read with pread: the caller's open file keeps its position
    std::uint64_t offset;
    JOCTET* buffer;
    bool startOfFile;
};

void InitFileSource(j_decompress_ptr cinfo) {
    reinterpret_cast<FileSource*>(cinfo->src)->startOfFile = true;
}

boolean FillFileSource(j_decompress_ptr cinfo) {
    auto* source = reinterpret_cast<FileSource*>(cinfo->src);
    ssize_t got;
    do {
        got =
            ::pread(source->fd, source->buffer, kSourceBuffer, static_cast<off_t>(source->offset));
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        // A file that cannot be read further ends here, as one cut short.
        if (source->startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    } else {
        source->offset += static_cast<std::uint64_t>(got);
    }
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = static_cast<std::size_t>(got);
    source->startOfFile = false;
    return TRUE;
}

void SkipFileSource(j_decompress_ptr cinfo, long count) {
    jpeg_source_mgr* source = cinfo->src;
    if (count <= 0) return;
    while (static_cast<std::size_t>(count) > source->bytes_in_buffer) {
        count -= static_cast<long>(source->bytes_in_buffer);
        (*source->fill_input_buffer)(cinfo);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermFileSource(j_decompress_ptr) {}

// Runs inside a step: allocation failures long-jump.
void UseFileSource(j_decompress_ptr cinfo, int fd) {
    const auto common = reinterpret_cast<j_common_ptr>(cinfo);
    auto* source = static_cast<FileSource*>(
        (*cinfo->mem->alloc_small)(common, JPOOL_PERMANENT, sizeof(FileSource)));
    source->buffer =
        static_cast<JOCTET*>((*cinfo->mem->alloc_large)(common, JPOOL_PERMANENT, kSourceBuffer));
    source->fd = fd;
    source->offset = 0;
    source->startOfFile = true;
    source->pub.init_source = InitFileSource;
    source->pub.fill_input_buffer = FillFileSource;
    source->pub.skip_input_data = SkipFileSource;
    source->pub.resync_to_restart = jpeg_resync_to_restart;
    source->pub.term_source = TermFileSource;
    source->pub.bytes_in_buffer = 0;
    source->pub.next_input_byte = nullptr;
    cinfo->src = &source->pub;
}

// --- Steps: each owns one setjmp and nothing with a destructor. ---

bool StepCreateAndReadHeader(jpeg_decompress_struct* cinfo, ErrorManager* err, int fd,
                             jpeg_progress_mgr* progress, bool& multipleScans) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    jpeg_create_decompress(cinfo);
    SetMemoryBudget(reinterpret_cast<j_common_ptr>(cinfo));
    cinfo->progress = progress;
    UseFileSource(cinfo, fd);
    jpeg_read_header(cinfo, TRUE);
    multipleScans = jpeg_has_multiple_scans(cinfo) != 0;
    return true;
}

bool StepCalcOutputSize(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    jpeg_calc_output_dimensions(cinfo);
    return true;
}

// Decodes every row. With `rows`, row y is written to rows[y]; otherwise it
// goes to buffers[y % kRowBatch] and then to the sink.
bool StepDecode(jpeg_decompress_struct* cinfo, ErrorManager* err, std::uint8_t* const* rows,
                std::uint8_t* const* buffers, std::uint8_t* cmykRow, JpegRowSink* sink) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    const bool cmyk = StartDecompress(cinfo);
    while (cinfo->output_scanline < cinfo->output_height) {
        const JDIMENSION line = cinfo->output_scanline;
        std::uint8_t* out = rows ? rows[line] : buffers[line % kRowBatch];
        ReadRow(cinfo, out, cmykRow, cmyk);
        if (sink) sink->Row(static_cast<int>(line), out);
        PumpMessages();
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// Decodes and encodes at once, one row at a time through `row`: the picture
// is never held whole. The rows are those StepDecode gives, so the file is
// the one that decoding whole and StepEncode write.
bool StepTranscode(jpeg_decompress_struct* source, ErrorManager* sourceErr,
                   jpeg_compress_struct* copy, ErrorManager* copyErr, std::uint8_t* row,
                   std::uint8_t* cmykRow, int quality, std::FILE* file) {
    std::jmp_buf jump;
    sourceErr->jump = copyErr->jump = &jump;
    if (setjmp(jump)) return false;
    const bool cmyk = StartDecompress(source);
    StartCompress(copy, file, source->output_width, source->output_height, {quality});
    while (source->output_scanline < source->output_height) {
        ReadRow(source, row, cmykRow, cmyk);
        JSAMPROW in = row;
        jpeg_write_scanlines(copy, &in, 1);
        PumpMessages();
    }
    jpeg_finish_compress(copy);
    jpeg_finish_decompress(source);
    return true;
}

// The file to read `file` from: the caller's open file, or `path` opened
// into `owned`, shared with other readers only.
int OpenSource(const JpegFile& file, FileHandle& owned) {
    if (file.fd >= 0) return file.fd;
    owned = OpenForReading(file.path);
    if (!owned) throw JpegError::CannotOpen(file.path, WhyNotReadable(file.path));
    return owned.get();
}

// The error for a picture whose pixels need more memory than it may take.
JpegError TooLarge(const std::string& name, std::uint64_t width, std::uint64_t height) {
    return JpegError(name,
                     Say(MessageId::NotEnoughMemoryToDecodeSize, Number(static_cast<double>(width)),
                         Number(static_cast<double>(height))));
}

JpegError DescribeFailure(const ErrorManager& err, const std::string& name,
                          const jpeg_decompress_struct& cinfo) {
    if (OutOfMemory(err)) return TooLarge(name, cinfo.image_width, cinfo.image_height);
    if (err.tooManyScans) return {name, Say(MessageId::JpegMoreScans, Number(kMaxJpegScans))};
    return JpegError::LibrarySays(name, err.message);
}

// One decompression: the libjpeg object with our error manager and scan
// limit, its header read on construction, destroyed on every path.
class Decompression {
  public:
    Decompression(int fd, const std::string& name, std::vector<std::string>* warnings = nullptr)
        : name_(name) {
        InitErrorManager(err_);
        err_.warnings = warnings;
        cinfo_.err = &err_.pub;
        LimitScans(progress_);
        if (!StepCreateAndReadHeader(&cinfo_, &err_, fd, &progress_, multipleScans_)) {
            const JpegError failure = Failure();
            jpeg_destroy_decompress(&cinfo_);  // the destructor won't run
            throw failure;
        }
    }
    ~Decompression() { jpeg_destroy_decompress(&cinfo_); }
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;

    int Width() const { return static_cast<int>(cinfo_.image_width); }
    int Height() const { return static_cast<int>(cinfo_.image_height); }
    // Refuses, before anything is decoded, a frame larger than a picture
    // may be to be held whole: decoded whole (at any scale, every block
    // is decoded), or one whose coefficients are all kept until its last
    // scan (progressive), however it is decoded.
    void CheckHeldFrame(bool whole) const {
        if (whole || multipleScans_)
            CheckPictureSize(name_, static_cast<std::uint64_t>(Width()),
                             static_cast<std::uint64_t>(Height()), 0);
    }
    // And a frame too large to be decoded even row by row.
    void CheckStreamedFrame() const {
        CheckStreamedPictureSize(name_, static_cast<std::uint64_t>(Width()),
                                 static_cast<std::uint64_t>(Height()));
    }
    // Decodes at 1/denominator of the full size (libjpeg rounds sides up).
    void Scale(int denominator) {
        cinfo_.scale_num = 1;
        cinfo_.scale_denom = static_cast<unsigned>(denominator);
        if (!StepCalcOutputSize(&cinfo_, &err_)) throw Failure();
        scaled_ = true;
    }
    int OutputWidth() const { return scaled_ ? static_cast<int>(cinfo_.output_width) : Width(); }
    int OutputHeight() const { return scaled_ ? static_cast<int>(cinfo_.output_height) : Height(); }
    // Decodes every row into `rows`, or through `buffers` to `sink`.
    void Decode(std::uint8_t* const* rows, std::uint8_t* const* buffers, JpegRowSink* sink) {
        std::vector<std::uint8_t> cmykRow(static_cast<std::size_t>(Width()) * 4);
        if (!StepDecode(&cinfo_, &err_, rows, buffers, cmykRow.data(), sink)) throw Failure();
    }
    // Decodes every row into a new JPEG at `quality` written to `copy`.
    // Throws JpegError for the source, JpegWriteError for the copy.
    void Transcode(std::FILE* copy, int quality) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(Width()) * 3 + Bitmap::kSlack);
        std::vector<std::uint8_t> cmykRow(static_cast<std::size_t>(Width()) * 4);
        jpeg_compress_struct out{};
        ErrorManager outErr{};
        InitErrorManager(outErr);
        out.err = &outErr.pub;
        const bool done =
            StepTranscode(&cinfo_, &err_, &out, &outErr, row.data(), cmykRow.data(), quality, copy);
        jpeg_destroy_compress(&out);
        if (done) return;
        if (err_.failed) throw Failure();
        throw JpegWriteError(outErr.message);
    }

  private:
    JpegError Failure() const { return DescribeFailure(err_, name_, cinfo_); }

    std::string name_;
    jpeg_decompress_struct cinfo_{};
    ErrorManager err_{};
    jpeg_progress_mgr progress_{};
    bool multipleScans_ = false;
    bool scaled_ = false;
};

// Turns a failed allocation of ours into an error naming the file.
template <typename Work>
auto NamingFileOnBadAlloc(const std::string& path, Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        throw JpegError(path, Say(MessageId::NotEnoughMemoryToDecode));
    }
}

}  // namespace

void ReadJpegSize(const JpegFile& file, int& width, int& height) {
    NamingFileOnBadAlloc(file.path, [&] {
        FileHandle owned;
        Decompression jpeg(OpenSource(file, owned), file.path);
        width = jpeg.Width();
        height = jpeg.Height();
        return true;
    });
}

bool DecodeJpegFile(const JpegFile& file, Bitmap& out, int maxSide, int scaleDenom) {
    return NamingFileOnBadAlloc(file.path, [&] {
        FileHandle owned;
        Decompression jpeg(OpenSource(file, owned), file.path);
        if (maxSide > 0 && (jpeg.Width() > maxSide || jpeg.Height() > maxSide)) return false;
        jpeg.CheckHeldFrame(true);
        if (scaleDenom > 1) jpeg.Scale(scaleDenom);
        const int width = jpeg.OutputWidth(), height = jpeg.OutputHeight();
        CheckPictureSize(file.path, static_cast<std::uint64_t>(width),
                         static_cast<std::uint64_t>(height), 3);
        Bitmap bitmap(width, height);
        std::vector<std::uint8_t*> rows(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = bitmap.Row(y);
        jpeg.Decode(rows.data(), nullptr, nullptr);
        out = std::move(bitmap);
        return true;
    });
}

bool DecodeJpegRows(const JpegFile& file, JpegRowSink& sink, std::vector<std::string>* warnings) {
    return NamingFileOnBadAlloc(file.path, [&] {
        FileHandle owned;
        Decompression jpeg(OpenSource(file, owned), file.path, warnings);
        if (jpeg.Width() > 0 && jpeg.Height() > 0) jpeg.CheckHeldFrame(false);
        // The sink says first whether it takes the frame (and why not).
        if (!sink.Begin(jpeg.Width(), jpeg.Height())) return false;
        jpeg.CheckStreamedFrame();
        const std::size_t rowBytes = static_cast<std::size_t>(jpeg.Width()) * 3 + Bitmap::kSlack;
        std::vector<std::uint8_t> buffer(kRowBatch * rowBytes);
        std::uint8_t* buffers[kRowBatch];
        for (int i = 0; i < kRowBatch; ++i)
            buffers[i] = buffer.data() + static_cast<std::size_t>(i) * rowBytes;
        jpeg.Decode(nullptr, buffers, &sink);
        return true;
    });
}

bool TranscodeJpegFile(const JpegFile& file, const std::string& copyPath, int quality) {
    return NamingFileOnBadAlloc(file.path, [&] {
        FileHandle owned;
        Decompression jpeg(OpenSource(file, owned), file.path);
        if (jpeg.Width() <= 0 || jpeg.Height() <= 0) return false;
        jpeg.CheckHeldFrame(false);
        jpeg.CheckStreamedFrame();
        NewJpegFile copy(copyPath);
        jpeg.Transcode(copy.get(), quality);
        copy.Keep();
        return true;
    });
}

}  // namespace tolvane
