#include "resize/jpeg_codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/files.h"
#include "platform/pump.h"

// jpeglib.h wants size_t and FILE declared first.
#include <jpeglib.h>

// How libjpeg is kept safe here: every libjpeg call runs inside a small "step"
// function that calls setjmp first and holds nothing with a destructor, so
// the longjmp from our error handler skips no C++ clean-up. Buffers are
// allocated by the callers before a step; the libjpeg objects are destroyed
// by the callers on every path, after the step has returned.

namespace tolvane {
namespace {

// Progressive files can hold any number of scans, and a crafted one with
// thousands of tiny scans takes a very long time to decode. No encoder
// writes more than a few dozen.
constexpr int kMaxScans = 1000;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool messageSet;
};

extern "C" void OnFatalError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (!err->messageSet) (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

extern "C" void OnMessage(j_common_ptr) {}
extern "C" void OnEmitMessage(j_common_ptr, int) {}

extern "C" void OnProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        err->messageSet = true;
        (*cinfo->err->error_exit)(cinfo);
    }
}

void InitErrorManager(ErrorManager& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnFatalError;
    err.pub.output_message = OnMessage;
    err.pub.emit_message = OnEmitMessage;
    err.message[0] = '\0';
    err.messageSet = false;
}

// --- Steps: each owns one setjmp and nothing with a destructor. ---

bool StepCreateAndReadHeader(jpeg_decompress_struct* cinfo, ErrorManager* err, std::FILE* file,
                             jpeg_progress_mgr* progress) {
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(cinfo);
    cinfo->progress = progress;
    jpeg_stdio_src(cinfo, file);
    jpeg_read_header(cinfo, TRUE);
    return true;
}

// Decodes every row. With `rows`, row y is written to rows[y]; otherwise it
// goes to buffers[y % kRowBatch] and then to the sink.
bool StepDecode(jpeg_decompress_struct* cinfo, ErrorManager* err, std::uint8_t* const* rows,
                std::uint8_t* const* buffers, std::uint8_t* cmykRow, JpegRowSink* sink) {
    if (setjmp(err->jump)) return false;
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(cinfo);
    while (cinfo->output_scanline < cinfo->output_height) {
        const JDIMENSION line = cinfo->output_scanline;
        std::uint8_t* out = rows ? rows[line] : buffers[line % kRowBatch];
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
        if (sink) sink->Row(static_cast<int>(line), out);
        PumpMessages();
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

bool StepEncode(jpeg_compress_struct* cinfo, ErrorManager* err, const std::uint8_t* const* rows,
                JDIMENSION width, JDIMENSION height, int quality, std::FILE* file) {
    if (setjmp(err->jump)) return false;
    jpeg_create_compress(cinfo);
    jpeg_stdio_dest(cinfo, file);
    cinfo->image_width = width;
    cinfo->image_height = height;
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows[cinfo->next_scanline]);
        jpeg_write_scanlines(cinfo, &row, 1);
        PumpMessages();
    }
    jpeg_finish_compress(cinfo);
    return true;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

namespace {

using Stream = std::unique_ptr<std::FILE, FileCloser>;

// Opens a source for reading, shared with other readers only.
Stream OpenStream(const std::string& path) {
    FileHandle fd = OpenForReading(path, ShareMode::ReadShared);
    if (!fd) throw JpegError("cannot open '" + path + "'");
    Stream file(::fdopen(fd.get(), "rb"));
    if (!file) throw JpegError("cannot open '" + path + "'");
    fd.release();
    return file;
}

// One decompression: the libjpeg object with our error manager and scan
// limit, its header read on construction, destroyed on every path.
class Decompression {
  public:
    Decompression(std::FILE* file, const std::string& name) : name_(name) {
        InitErrorManager(err_);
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
    // Decodes every row into `rows`, or through `buffers` to `sink`.
    void Decode(std::uint8_t* const* rows, std::uint8_t* const* buffers, JpegRowSink* sink) {
        std::vector<std::uint8_t> cmykRow(static_cast<std::size_t>(Width()) * 4);
        if (!StepDecode(&cinfo_, &err_, rows, buffers, cmykRow.data(), sink)) throw Failure();
    }

  private:
    JpegError Failure() const { return JpegError("'" + name_ + "': " + err_.message); }

    std::string name_;
    jpeg_decompress_struct cinfo_{};
    ErrorManager err_{};
    jpeg_progress_mgr progress_{};
};

}  // namespace

bool DecodeJpegFile(const std::string& path, Bitmap& out, int maxSide) {
    return DecodeJpegStream(OpenStream(path).get(), path, out, maxSide);
}

bool DecodeJpegStream(std::FILE* file, const std::string& path, Bitmap& out, int maxSide) {
    Decompression jpeg(file, path);
    const int width = jpeg.Width(), height = jpeg.Height();
    if (maxSide > 0 && (width > maxSide || height > maxSide)) return false;
    Bitmap bitmap(width, height);
    std::vector<std::uint8_t*> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = bitmap.Row(y);
    jpeg.Decode(rows.data(), nullptr, nullptr);
    out = std::move(bitmap);
    return true;
}

bool DecodeJpegRows(const std::string& path, JpegRowSink& sink) {
    Stream file = OpenStream(path);
    Decompression jpeg(file.get(), path);
    if (!sink.Begin(jpeg.Width(), jpeg.Height())) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(jpeg.Width()) * 3 + Bitmap::kSlack;
    std::vector<std::uint8_t> buffer(kRowBatch * rowBytes);
    std::uint8_t* buffers[kRowBatch];
    for (int i = 0; i < kRowBatch; ++i)
        buffers[i] = buffer.data() + static_cast<std::size_t>(i) * rowBytes;
    jpeg.Decode(nullptr, buffers, &sink);
    return true;
}

void EncodeJpegFile(const Bitmap& bitmap, const std::string& path, int quality) {
    Bitmap converted;
    const Bitmap* source = &bitmap;
    if (bitmap.Format() != PixelFormat::Bgr24) {
        converted = bitmap;
        converted.SetFormat(PixelFormat::Bgr24);
        source = &converted;
    }
    std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(source->Height()));
    for (int y = 0; y < source->Height(); ++y) rows[static_cast<std::size_t>(y)] = source->Row(y);

    auto cannotWrite = [&](const std::string& why) {
        ::unlink(path.c_str());
        return JpegError("cannot write '" + path + "': " + why);
    };
    // A new file every time: whatever stood at the name (a leftover copy, or
    // a link someone planted) is removed, not written through.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw cannotWrite(std::strerror(errno));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw JpegError("cannot write '" + path + "': " + std::strerror(errno));
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "wb"));
    if (!file) {
        ::close(fd);
        throw cannotWrite(std::strerror(errno));
    }

    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    InitErrorManager(err);
    cinfo.err = &err.pub;
    bool encoded = false;
    {
        struct Destroyer {
            jpeg_compress_struct* c;
            ~Destroyer() { jpeg_destroy_compress(c); }
        } destroyer{&cinfo};
        encoded = StepEncode(&cinfo, &err, rows.data(), static_cast<JDIMENSION>(source->Width()),
                             static_cast<JDIMENSION>(source->Height()), quality, file.get());
    }
    if (!encoded) throw cannotWrite(err.message);
    if (std::fclose(file.release()) != 0) throw cannotWrite(std::strerror(errno));
}

}  // namespace tolvane
