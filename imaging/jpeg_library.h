// libjpeg kept safe, for the decoder and the encoders: our error manager
// (a fatal error long-jumps back into the "step" that made the call, a
// warning is kept as damage), the memory a libjpeg object may take, and the
// steps and files the encoders share.
//
// How libjpeg is kept safe here: every libjpeg call runs inside a small "step"
// function that calls setjmp first and holds nothing with a destructor, so
// the longjmp from our error handler skips no C++ clean-up. Buffers are
// allocated by the callers before a step; the libjpeg objects are destroyed
// by the callers on every path, after the step has returned.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "imaging/jpeg_codec.h"

// jpeglib.h wants size_t and FILE declared first.
#include <jpeglib.h>

namespace tolvane {

// Progressive files can hold any number of scans, and a crafted one with
// thousands of tiny scans takes a very long time to decode. No encoder
// writes more than a few dozen.
inline constexpr int kMaxJpegScans = 1000;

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

void InitErrorManager(ErrorManager& err);
// Makes a decompression stop, as damaged, past kMaxJpegScans scans.
void LimitScans(jpeg_progress_mgr& progress);
// True when libjpeg gave up for want of memory: a frame too large for the
// budget below, or an allocation the system refused.
bool OutOfMemory(const ErrorManager& err);
// Caps what one libjpeg object may allocate for whole-image buffers
// (progressive and multi-scan files keep every coefficient of the frame).
// Past it libjpeg stops with an error instead of taking the machine's memory.
void SetMemoryBudget(j_common_ptr cinfo);

// How rows are coded: at `quality`, their colour halved or kept whole, or
// gray.
struct JpegCoding {
    int quality = 75;
    JpegChroma chroma = JpegChroma::Halved;
    bool gray = false;
    JpegTables tables = JpegTables::Standard;
};

// libjpeg's default compression parameters for blue, green, red (or gray)
// rows of width x height, then the coding's quality with baseline tables
// forced. Runs inside a step.
void StartCompress(jpeg_compress_struct* cinfo, std::FILE* file, JDIMENSION width,
                   JDIMENSION height, const JpegCoding& coding);
// Codes `rows` (blue, green, red, or gray) into `file`: a step.
bool StepEncode(jpeg_compress_struct* cinfo, ErrorManager* err, const std::uint8_t* const* rows,
                JDIMENSION width, JDIMENSION height, const JpegCoding& coding, std::FILE* file);

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

using Stream = std::unique_ptr<std::FILE, FileCloser>;

// A JPEG file being written: a new file every time (whatever stood at the
// name, a leftover copy or a link someone planted, is removed, not written
// through), removed again unless Keep() succeeds. Errors are JpegWriteError.
class NewJpegFile {
  public:
    explicit NewJpegFile(const std::string& path);
    ~NewJpegFile();
    NewJpegFile(const NewJpegFile&) = delete;
    NewJpegFile& operator=(const NewJpegFile&) = delete;

    std::FILE* get() const { return file_.get(); }
    // Closes the file for good; a failure to close removes it.
    void Keep();

  private:
    std::string path_;
    Stream file_;
};

}  // namespace tolvane
