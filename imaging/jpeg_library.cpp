/*
 * Connects libjpeg's callbacks to the program's error handling and carries out the encoding steps
 * the JPEG writers share. An encode first opens a NewJpegFile, prepares an ErrorManager with
 * InitErrorManager, then runs StepEncode, which sets the jump target and calls StartCompress
 * before feeding rows. A fatal error fills the manager's message and jumps back into the running
 * step, which returns false. Warnings take another path: into the manager's own list or, for
 * decoders without one, the list of the thread's innermost JpegDamageScope.
 */
#include "imaging/jpeg_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "imaging/picture_limits.h"
#include "platform/pump.h"

// After jpeglib.h: the message codes, to tell a want of memory from damage.
#include <jerror.h>

namespace tolvane {
namespace {

extern "C" void OnFatalError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    // Read before any other call, since later library calls may change errno.
    const int writeErrno = errno;
    if (!err->messageSet && err->pub.msg_code == JERR_FILE_WRITE && writeErrno != 0) {
        // The system's reason ("No space left on device") says more than
        // libjpeg's guess; errno is still that of the failed write.
        std::snprintf(err->message, sizeof err->message, "%s", std::strerror(writeErrno));
    } else if (!err->messageSet) {
        (*cinfo->err->format_message)(cinfo, err->message);
    }
    err->failed = true;
    // The target must be the buffer of a step that has not returned yet; a step sets `jump` before
    // its first libjpeg call for this reason.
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
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are dropped here.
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
    if (d->input_scan_number > kMaxJpegScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxJpegScans);
        // Keeps OnFatalError from formatting over this text: no libjpeg message code was set for
        // this stop.
        err->messageSet = true;
        err->tooManyScans = true;
        (*cinfo->err->error_exit)(cinfo);
    }
}

}  // namespace

// Scopes nest like a stack: the inner one collects until it ends, then the outer one's list takes
// over again. They must therefore end in reverse order, on the thread that made them.
JpegDamageScope::JpegDamageScope() : outer_(t_damage) {
    t_damage = &found_;
}

JpegDamageScope::~JpegDamageScope() {
    t_damage = outer_;
}

void InitErrorManager(ErrorManager& err) {
    // Fills in the whole libjpeg part with its defaults, so the replacements below have to come
    // after it.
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

bool OutOfMemory(const ErrorManager& err) {
    return err.pub.msg_code == JERR_OUT_OF_MEMORY || err.pub.msg_code == JERR_NO_BACKING_STORE ||
           err.pub.msg_code == JERR_VIRTUAL_BUG;
}

void SetMemoryBudget(j_common_ptr cinfo) {
    // The budget is 64-bit but libjpeg's field is a long, so a larger value is capped rather than
    // wrapped where long has 32 bits.
    cinfo->mem->max_memory_to_use = static_cast<long>(
        std::min<std::uint64_t>(ImageMemoryBudget(), std::numeric_limits<long>::max()));
}

void LimitScans(jpeg_progress_mgr& progress) {
    progress.progress_monitor = OnProgress;
}

void StartCompress(jpeg_compress_struct* cinfo, std::FILE* file, JDIMENSION width,
                   JDIMENSION height, const JpegCoding& coding) {
    const bool gray = coding.gray;
    jpeg_create_compress(cinfo);
    SetMemoryBudget(reinterpret_cast<j_common_ptr>(cinfo));
    jpeg_stdio_dest(cinfo, file);
    cinfo->image_width = width;
    cinfo->image_height = height;
    cinfo->input_components = gray ? 1 : 3;
    cinfo->in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGR;
    // Chooses its defaults from in_color_space, so that is set first; it also resets tables,
    // sampling and Huffman choice, so the coding's own settings follow.
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, coding.quality, TRUE);
    cinfo->optimize_coding = coding.tables == JpegTables::Optimized ? TRUE : FALSE;
    // The defaults sample brightness 2x2 against 1x1 for colour; 1x1 for all gives every pixel its
    // own colour.
    if (coding.chroma == JpegChroma::Full)
        for (int c = 0; c < cinfo->num_components; ++c)
            cinfo->comp_info[c].h_samp_factor = cinfo->comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(cinfo, TRUE);
}

// Returns false after any fatal libjpeg error, including the one for a zero width or height, with
// the reason in err->message. The caller destroys `cinfo` either way.
bool StepEncode(jpeg_compress_struct* cinfo, ErrorManager* err, const std::uint8_t* const* rows,
                JDIMENSION width, JDIMENSION height, const JpegCoding& coding, std::FILE* file) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    StartCompress(cinfo, file, width, height, coding);
    while (cinfo->next_scanline < cinfo->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows[cinfo->next_scanline]);
        jpeg_write_scanlines(cinfo, &row, 1);
        PumpMessages();
    }
    jpeg_finish_compress(cinfo);
    return true;
}

NewJpegFile::NewJpegFile(const std::string& path) : path_(path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw JpegWriteError(std::strerror(errno));
    // O_EXCL makes the open fail if something has taken the name again since the unlink.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw JpegWriteError(std::strerror(errno));
    file_.reset(::fdopen(fd, "wb"));
    if (!file_) {
        const int err = errno;
        ::close(fd);
        ::unlink(path.c_str());
        throw JpegWriteError(std::strerror(err));
    }
}

NewJpegFile::~NewJpegFile() {
    // Empty once Keep() has released the stream, so a kept file is not removed.
    if (!file_) return;
    file_.reset();
    ::unlink(path_.c_str());
}

void NewJpegFile::Keep() {
    // Released first so the destructor cannot close it twice. Closing writes out the last buffered
    // bytes, so a full disk may show only here.
    if (std::fclose(file_.release()) == 0) return;
    const int err = errno;
    ::unlink(path_.c_str());
    throw JpegWriteError(std::strerror(err));
}

}  // namespace tolvane
