#include "imaging/jpeg_codec.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "messages/message_ids.h"
#include "platform/files.h"
#include "platform/pump.h"

// jpeglib.h wants size_t and FILE declared first.
#include <jpeglib.h>
// After jpeglib.h: the message codes, to tell a want of memory from damage.
#include <jerror.h>

// How libjpeg is kept safe here: every libjpeg call runs inside a small "step"
// function that calls setjmp first and holds nothing with a destructor, so
// the longjmp from our error handler skips no C++ clean-up. Buffers are
// allocated by the callers before a step; the libjpeg objects are destroyed
// by the callers on every path, after the step has returned.

namespace tolvane {
namespace {

// How many pictures are decoded at the same time; they share the budget.
std::atomic<int> g_picturesAtOnce{1};

// Progressive files can hold any number of scans, and a crafted one with
// thousands of tiny scans takes a very long time to decode. No encoder
// writes more than a few dozen.
constexpr int kMaxScans = 1000;

struct ErrorManager {
    jpeg_error_mgr pub;
    // The jump buffer of the step in progress. A step that drives two
    // libjpeg objects points both error managers at its one buffer.
    std::jmp_buf* jump;
    char message[JMSG_LENGTH_MAX];
    bool messageSet;
    bool tooManyScans;
    bool failed;
    // Where warnings ("Premature end of JPEG file", "Corrupt JPEG data")
    // go, if anywhere.
    std::vector<std::string>* warnings;
};

extern "C" void OnFatalError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    const int writeErrno = errno;
    if (!err->messageSet && err->pub.msg_code == JERR_FILE_WRITE && writeErrno != 0) {
        // The system's reason ("No space left on device") says more than
        // libjpeg's guess; errno is still that of the failed write.
        std::snprintf(err->message, sizeof err->message, "%s", std::strerror(writeErrno));
    } else if (!err->messageSet) {
        (*cinfo->err->format_message)(cinfo, err->message);
    }
    err->failed = true;
    std::longjmp(*err->jump, 1);
}

// Where a JpegDamageScope on this thread collects warnings, if one does.
thread_local std::vector<std::string>* t_damage = nullptr;

extern "C" void OnMessage(j_common_ptr) {}
extern "C" void OnEmitMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    // Only decoders report damage.
    std::vector<std::string>* warnings = err->warnings            ? err->warnings
                                         : cinfo->is_decompressor ? t_damage
                                                                  : nullptr;
    if (level >= 0 || !warnings) return;
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    // A damaged file can warn once per block: keep the first few kinds.
    constexpr std::size_t kMaxWarnings = 8;
    try {
        auto& list = *warnings;
        if (list.size() < kMaxWarnings && std::find(list.begin(), list.end(), text) == list.end())
            list.emplace_back(text);
    } catch (...) {
        // Out of memory for a warning's text: it is left out.
    }
}

extern "C" void OnProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        err->messageSet = true;
        err->tooManyScans = true;
        (*cinfo->err->error_exit)(cinfo);
    }
}

}  // namespace

JpegDamageScope::JpegDamageScope() : outer_(t_damage) {
    t_damage = &found_;
}

JpegDamageScope::~JpegDamageScope() {
    t_damage = outer_;
}

namespace {

void InitErrorManager(ErrorManager& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnFatalError;
    err.pub.output_message = OnMessage;
    err.pub.emit_message = OnEmitMessage;
    err.message[0] = '\0';
    err.messageSet = false;
    err.tooManyScans = false;
    err.failed = false;
    err.jump = nullptr;
    err.warnings = nullptr;
}

// True when libjpeg gave up for want of memory: a frame too large for the
// budget below, or an allocation the system refused.
bool OutOfMemory(const ErrorManager& err) {
    return err.pub.msg_code == JERR_OUT_OF_MEMORY || err.pub.msg_code == JERR_NO_BACKING_STORE ||
           err.pub.msg_code == JERR_VIRTUAL_BUG;
}

// Caps what one libjpeg object may allocate for whole-image buffers
// (progressive and multi-scan files keep every coefficient of the frame).
// Past it libjpeg stops with an error instead of taking the machine's memory.
void SetMemoryBudget(j_common_ptr cinfo) {
    cinfo->mem->max_memory_to_use = static_cast<long>(
        std::min<std::uint64_t>(ImageMemoryBudget(), std::numeric_limits<long>::max()));
}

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

// libjpeg's default compression parameters for blue, green, red rows, then
// `quality` with baseline tables forced. Runs inside a step.
void StartCompress(jpeg_compress_struct* cinfo, std::FILE* file, JDIMENSION width,
                   JDIMENSION height, int quality, JpegChroma chroma = JpegChroma::Halved,
                   bool gray = false) {
    jpeg_create_compress(cinfo);
    SetMemoryBudget(reinterpret_cast<j_common_ptr>(cinfo));
    jpeg_stdio_dest(cinfo, file);
    cinfo->image_width = width;
    cinfo->image_height = height;
    cinfo->input_components = gray ? 1 : 3;
    cinfo->in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    if (chroma == JpegChroma::Full)
        for (int c = 0; c < cinfo->num_components; ++c)
            cinfo->comp_info[c].h_samp_factor = cinfo->comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(cinfo, TRUE);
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
    std::FILE* file;
    JOCTET* buffer;
    bool startOfFile;
};

void InitFileSource(j_decompress_ptr cinfo) {
    reinterpret_cast<FileSource*>(cinfo->src)->startOfFile = true;
}

boolean FillFileSource(j_decompress_ptr cinfo) {
    auto* source = reinterpret_cast<FileSource*>(cinfo->src);
    std::size_t got = std::fread(source->buffer, 1, kSourceBuffer, source->file);
    if (got == 0) {
        if (source->startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = got;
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
void UseFileSource(j_decompress_ptr cinfo, std::FILE* file) {
    const auto common = reinterpret_cast<j_common_ptr>(cinfo);
    auto* source = static_cast<FileSource*>(
        (*cinfo->mem->alloc_small)(common, JPOOL_PERMANENT, sizeof(FileSource)));
    source->buffer =
        static_cast<JOCTET*>((*cinfo->mem->alloc_large)(common, JPOOL_PERMANENT, kSourceBuffer));
    source->file = file;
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

bool StepCreateAndReadHeader(jpeg_decompress_struct* cinfo, ErrorManager* err, std::FILE* file,
                             jpeg_progress_mgr* progress) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    jpeg_create_decompress(cinfo);
    SetMemoryBudget(reinterpret_cast<j_common_ptr>(cinfo));
    cinfo->progress = progress;
    UseFileSource(cinfo, file);
    jpeg_read_header(cinfo, TRUE);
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

bool StepEncode(jpeg_compress_struct* cinfo, ErrorManager* err, const std::uint8_t* const* rows,
                JDIMENSION width, JDIMENSION height, int quality, JpegChroma chroma,
                std::FILE* file, bool gray = false) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    StartCompress(cinfo, file, width, height, quality, chroma, gray);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows[cinfo->next_scanline]);
        jpeg_write_scanlines(cinfo, &row, 1);
        PumpMessages();
    }
    jpeg_finish_compress(cinfo);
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
    StartCompress(copy, file, source->output_width, source->output_height, quality);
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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

using Stream = std::unique_ptr<std::FILE, FileCloser>;

// Opens a source for reading, shared with other readers only.
Stream OpenStream(const std::string& path) {
    FileHandle fd = OpenForReading(path);
    if (!fd) throw JpegError::CannotOpen(path, WhyNotReadable(path));
    Stream file(::fdopen(fd.get(), "rb"));
    if (!file)
        throw JpegError::CannotOpen(path, Say(MessageId::AsItCame, Reason(std::strerror(errno))));
    fd.release();
    return file;
}

// A JPEG file being written: a new file every time (whatever stood at the
// name, a leftover copy or a link someone planted, is removed, not written
// through), removed again unless Keep() succeeds. Errors are JpegWriteError.
class NewJpegFile {
  public:
    explicit NewJpegFile(const std::string& path) : path_(path) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            throw JpegWriteError(std::strerror(errno));
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) throw JpegWriteError(std::strerror(errno));
        file_.reset(::fdopen(fd, "wb"));
        if (!file_) {
            const int err = errno;
            ::close(fd);
            ::unlink(path.c_str());
            throw JpegWriteError(std::strerror(err));
        }
    }
    ~NewJpegFile() {
        if (!file_) return;
        file_.reset();
        ::unlink(path_.c_str());
    }
    NewJpegFile(const NewJpegFile&) = delete;
    NewJpegFile& operator=(const NewJpegFile&) = delete;

    std::FILE* get() const { return file_.get(); }
    // Closes the file for good; a failure to close removes it.
    void Keep() {
        if (std::fclose(file_.release()) == 0) return;
        const int err = errno;
        ::unlink(path_.c_str());
        throw JpegWriteError(std::strerror(err));
    }

  private:
    std::string path_;
    Stream file_;
};

// The error for a picture whose pixels need more memory than it may take.
JpegError TooLarge(const std::string& name, std::uint64_t width, std::uint64_t height) {
    return JpegError(name,
                     Say(MessageId::NotEnoughMemoryToDecodeSize, Number(static_cast<double>(width)),
                         Number(static_cast<double>(height))));
}

JpegError DescribeFailure(const ErrorManager& err, const std::string& name,
                          const jpeg_decompress_struct& cinfo) {
    if (OutOfMemory(err)) return TooLarge(name, cinfo.image_width, cinfo.image_height);
    if (err.tooManyScans) return {name, Say(MessageId::JpegMoreScans, Number(kMaxScans))};
    return JpegError::LibrarySays(name, err.message);
}

// One decompression: the libjpeg object with our error manager and scan
// limit, its header read on construction, destroyed on every path.
class Decompression {
  public:
    Decompression(std::FILE* file, const std::string& name,
                  std::vector<std::string>* warnings = nullptr)
        : name_(name) {
        InitErrorManager(err_);
        err_.warnings = warnings;
        cinfo_.err = &err_.pub;
        progress_.progress_monitor = OnProgress;
        if (!StepCreateAndReadHeader(&cinfo_, &err_, file, &progress_)) {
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

std::uint64_t ImageMemoryBudget() {
    static const std::uint64_t budget = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
        std::uint64_t memory = pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) *
                                                               static_cast<std::uint64_t>(pageSize)
                                                         : std::uint64_t{4} << 30;
        rlimit limit{};
        if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            memory = std::min<std::uint64_t>(memory, limit.rlim_cur);
        return memory / 2;
    }();
    return budget / static_cast<std::uint64_t>(std::max(1, g_picturesAtOnce.load()));
}

void SetPicturesAtOnce(int count) noexcept {
    g_picturesAtOnce = count < 1 ? 1 : count;
}

void ReadJpegSize(const std::string& path, int& width, int& height) {
    NamingFileOnBadAlloc(path, [&] {
        Stream file = OpenStream(path);
        Decompression jpeg(file.get(), path);
        width = jpeg.Width();
        height = jpeg.Height();
        return true;
    });
}

bool DecodeJpegFile(const std::string& path, Bitmap& out, int maxSide, int scaleDenom) {
    return NamingFileOnBadAlloc(path, [&] {
        Stream file = OpenStream(path);
        Decompression jpeg(file.get(), path);
        if (maxSide > 0 && (jpeg.Width() > maxSide || jpeg.Height() > maxSide)) return false;
        if (scaleDenom > 1) jpeg.Scale(scaleDenom);
        const int width = jpeg.OutputWidth(), height = jpeg.OutputHeight();
        if (std::uint64_t{3} * static_cast<std::uint64_t>(width) *
                static_cast<std::uint64_t>(height) >
            ImageMemoryBudget())
            throw TooLarge(path, static_cast<std::uint64_t>(width),
                           static_cast<std::uint64_t>(height));
        Bitmap bitmap(width, height);
        std::vector<std::uint8_t*> rows(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = bitmap.Row(y);
        jpeg.Decode(rows.data(), nullptr, nullptr);
        out = std::move(bitmap);
        return true;
    });
}

bool DecodeJpegRows(const std::string& path, JpegRowSink& sink,
                    std::vector<std::string>* warnings) {
    return NamingFileOnBadAlloc(path, [&] {
        Stream file = OpenStream(path);
        Decompression jpeg(file.get(), path, warnings);
        if (!sink.Begin(jpeg.Width(), jpeg.Height())) return false;
        const std::size_t rowBytes = static_cast<std::size_t>(jpeg.Width()) * 3 + Bitmap::kSlack;
        std::vector<std::uint8_t> buffer(kRowBatch * rowBytes);
        std::uint8_t* buffers[kRowBatch];
        for (int i = 0; i < kRowBatch; ++i)
            buffers[i] = buffer.data() + static_cast<std::size_t>(i) * rowBytes;
        jpeg.Decode(nullptr, buffers, &sink);
        return true;
    });
}

bool TranscodeJpegFile(const std::string& path, const std::string& copyPath, int quality) {
    return NamingFileOnBadAlloc(path, [&] {
        Stream file = OpenStream(path);
        Decompression jpeg(file.get(), path);
        if (jpeg.Width() <= 0 || jpeg.Height() <= 0) return false;
        NewJpegFile copy(copyPath);
        jpeg.Transcode(copy.get(), quality);
        copy.Keep();
        return true;
    });
}

namespace {

// Rows of one plane for libjpeg's raw-data input: each as wide as the
// component's blocks, the last column and row repeated past the picture. A
// plane of half the width or height (`shiftX`, `shiftY` 1) is brought to the
// picture's size by repeating each sample.
class RawRows {
  public:
    RawRows(const std::uint8_t* plane, int stride, int width, int height, int shiftX, int shiftY,
            int paddedWidth, int rowsPerCall)
        : plane_(plane),
          stride_(stride),
          width_(width),
          height_(height),
          shiftX_(shiftX),
          shiftY_(shiftY),
          padded_(static_cast<std::size_t>(paddedWidth)),
          buffer_(padded_ * static_cast<std::size_t>(rowsPerCall)),
          rows_(static_cast<std::size_t>(rowsPerCall)) {
        for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r] = buffer_.data() + r * padded_;
    }
    // The rows from `first` on, for one call.
    JSAMPARRAY From(int first) {
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const int y = std::min(first + static_cast<int>(r), height_ - 1);
            std::uint8_t* to = rows_[r];
            const std::uint8_t* from = plane_ + static_cast<std::ptrdiff_t>(y >> shiftY_) * stride_;
            if (shiftY_ && (y & 1) && r > 0) {
                std::memcpy(to, rows_[r - 1], static_cast<std::size_t>(width_));  // the same row
            } else if (shiftX_) {
                for (int x = 0; x < width_; ++x) to[x] = from[x >> 1];
            } else {
                std::memcpy(to, from, static_cast<std::size_t>(width_));
            }
            std::memset(to + width_, to[width_ - 1], padded_ - static_cast<std::size_t>(width_));
        }
        return rows_.data();
    }

  private:
    const std::uint8_t* plane_;
    int stride_, width_, height_, shiftX_, shiftY_;
    std::size_t padded_;
    std::vector<std::uint8_t> buffer_;
    std::vector<JSAMPROW> rows_;
};

bool StepEncodeRaw(jpeg_compress_struct* cinfo, ErrorManager* err, const YCbCrPlanes& planes,
                   int quality, std::FILE* file, std::vector<RawRows>& rows) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    jpeg_create_compress(cinfo);
    SetMemoryBudget(reinterpret_cast<j_common_ptr>(cinfo));
    jpeg_stdio_dest(cinfo, file);
    cinfo->image_width = static_cast<JDIMENSION>(planes.width);
    cinfo->image_height = static_cast<JDIMENSION>(planes.height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_YCbCr;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    cinfo->raw_data_in = TRUE;
    for (int c = 0; c < 3; ++c)
        cinfo->comp_info[c].h_samp_factor = cinfo->comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(cinfo, TRUE);
    // A row of blocks of every plane a call.
    for (int c = 0; c < 3; ++c)
        rows.emplace_back(planes.plane[c], planes.stride[c], planes.width, planes.height,
                          c ? planes.chromaShiftX : 0, c ? planes.chromaShiftY : 0,
                          static_cast<int>(cinfo->comp_info[c].width_in_blocks) * DCTSIZE, DCTSIZE);
    while (cinfo->next_scanline < cinfo->image_height) {
        const int y = static_cast<int>(cinfo->next_scanline);
        JSAMPARRAY data[3];
        for (int c = 0; c < 3; ++c) data[c] = rows[static_cast<std::size_t>(c)].From(y);
        jpeg_write_raw_data(cinfo, data, DCTSIZE);
        PumpMessages();
    }
    jpeg_finish_compress(cinfo);
    return true;
}

}  // namespace

void EncodeYCbCrJpegFile(const YCbCrPlanes& planes, const std::string& path, int quality) {
    NewJpegFile file(path);
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    InitErrorManager(err);
    cinfo.err = &err.pub;
    std::vector<RawRows> rows;
    rows.reserve(3);
    const bool encoded = StepEncodeRaw(&cinfo, &err, planes, quality, file.get(), rows);
    jpeg_destroy_compress(&cinfo);
    if (!encoded) throw JpegWriteError(err.message);
    file.Keep();
}

namespace {

// Codes rows `stride` bytes apart (blue, green, red, or with `gray` one
// sample a pixel) into a new file at `path`: nothing partial is left when
// it fails.
void EncodeRowsToFile(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                      bool gray, const std::string& path, int quality, JpegChroma chroma) {
    std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = pixels + stride * static_cast<std::size_t>(y);
    NewJpegFile file(path);
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    InitErrorManager(err);
    cinfo.err = &err.pub;
    const bool encoded =
        StepEncode(&cinfo, &err, rows.data(), static_cast<JDIMENSION>(width),
                   static_cast<JDIMENSION>(height), quality, chroma, file.get(), gray);
    jpeg_destroy_compress(&cinfo);
    if (!encoded) throw JpegWriteError(err.message);
    file.Keep();
}

}  // namespace

void EncodeJpegFile(const Bitmap& bitmap, const std::string& path, int quality, JpegChroma chroma) {
    Bitmap converted;
    const Bitmap* source = &bitmap;
    if (bitmap.Format() != PixelFormat::Bgr24) {
        converted = bitmap;
        converted.SetFormat(PixelFormat::Bgr24);
        source = &converted;
    }
    EncodeRowsToFile(source->Row(0), source->Width(), source->Height(), source->Stride(), false,
                     path, quality, chroma);
}

void EncodeGrayJpegFile(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                        const std::string& path, int quality) {
    EncodeRowsToFile(pixels, width, height, stride, true, path, quality, JpegChroma::Halved);
}

}  // namespace tolvane
