// The conversion job: an ordered list of JPEG files in, one PDF out, one page
// per file. Runs on the caller's thread and pumps events between small steps.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/page_setup.h"
#include "engine/pdf_document.h"
#include "engine/progress.h"

namespace tolvane {

inline constexpr std::int32_t crNoFiles =
    -1;  // nothing written: no output, no files, a file refused, or no page to write
inline constexpr std::int32_t crDone = -2;     // the PDF was written completely
inline constexpr std::int32_t crAborted = -3;  // writing failed; no output left behind
inline constexpr std::int32_t crStopped = -4;  // stopped on request; no output left behind

// What a run may do beyond one page per picture, each page the picture's
// size. All off by default, and then the PDF is byte for byte the same as
// without options.
struct ConvertOptions {
    bool autoRotate = false;  // pages stand upright as the EXIF orientation says
    bool acceptGray = false;  // one-component JPEGs are embedded as /DeviceGray
    PageSetup page;           // page size, margins, density
    DocumentInfo info;        // title, author, subject, keywords
    bool bookmarks = false;   // an outline entry per page, named after its file
    // Tesseract languages ("eng", "eng+deu"): every page gets an invisible
    // layer of the words recognised on it. Empty: no text layer.
    std::string ocrLanguages;
    // Before the new file replaces anything, read back every image stream
    // and the cross-reference table and compare them with what was meant.
    bool verify = false;
    // "Same size" with both sides given: each picture is resampled to the
    // largest size inside them that keeps its proportions and centred on a
    // page of that size, white around it (unless a page size is set).
    bool keepProportions = false;
    // Pictures of every format in picture_formats.h are taken too (a file's content
    // tells its type, not its name); lossy ones are coded again as JPEG at
    // `otherQuality`.
    bool allFormats = false;
    int otherQuality = 95;
    // Each picture's colour profile goes along as an ICC-based colour space.
    bool keepIcc = false;
    // A missing, unreadable or refused file is left out (listed in the
    // report's `skipped`) instead of ending the run.
    bool skipUnusable = false;
};

// Cleared when a job starts and read at the job's checkpoints.
extern std::atomic<bool> ConvertStopRequested;

// The Stop command: asks the job (and its resize pass) to stop at the next
// checkpoint. Safe to call from a signal handler.
void RequestStop() noexcept;

// Writes the PDF to a temporary file beside OutputPath and moves it there
// only on crDone; every other exit leaves OutputPath as it was. A target that
// is not a regular file (a pipe, a terminal, a device) is written straight
// through instead, and "-" is standard output.
//
// "Same size" copies live in a private folder of this run, removed with them
// at every exit. When no source gives a copy, nothing is written and the
// result is crNoFiles (crStopped when a stop came first).
//
// Progress receives "converting..", then (in resize mode) the resize pass's
// calls, one call per embedded image (path, total bytes, bytes done), and
// "Finished!" at every exit after the first call.
//
// Throws when the output cannot be created (std::system_error, nothing
// written), when text recognition was asked for in a language that is not
// installed (before anything is written), and, in resize mode, when a
// source cannot be decoded or a copy cannot be written.
//
// With a text layer, each page is recognised after the resize pass, with
// one progress call per page; a page whose recognition fails gets no text,
// and a warning in the report says so. With verification, a difference
// ends the run with crAborted before the output replaces anything.
std::int32_t ConvertJpegsToPdf(const std::vector<std::string>& Files, const std::string& OutputPath,
                               ProgressProc Progress, bool Resize, std::uint8_t Quality,
                               std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                               std::uint8_t FilterSelector, ConvertReport* Report = nullptr,
                               const ConvertOptions& Options = {});

}  // namespace tolvane
