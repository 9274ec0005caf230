// The conversion job: an ordered list of pictures in (JPEG files, and with
// `allFormats` the other formats of picture_formats.h), one PDF out, a page
// per picture (a TIFF's every page). Runs on the caller's thread and pumps
// events between small steps.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/convert_options.h"
#include "engine/progress.h"

namespace tolvane {

inline constexpr std::int32_t crNoFiles =
    -1;  // nothing written: no output, no files, a file refused, or no page to write
inline constexpr std::int32_t crDone = -2;     // the PDF was written completely
inline constexpr std::int32_t crAborted = -3;  // writing failed; no output left behind
inline constexpr std::int32_t crStopped = -4;  // stopped on request; no output left behind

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
// written), when it is a link another user planted in a folder open to all
// (UnsafeLinkError, before anything is done), when text recognition was
// asked for in a language that is not installed (before anything is
// written), and, in resize mode, when a source cannot be decoded or is not
// a picture the run takes (a PictureError; the report's refused list names
// every file of the second kind, and nothing is decoded then). The temp
// folder failing the run (no space, read-only, gone) is no picture's fault:
// the result is crAborted, the report's error naming the folder.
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
