// The resize pass: decoded, resampled and re-encoded copies of the sources in
// a private temp folder, for the job's "Same size" mode.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/progress.h"

namespace tolvane {

// Cleared when a pass starts, set by the host's Stop command, read before
// each file.
extern std::atomic<bool> ResizeStopRequested;

// Writes one copy per existing source, named after the source's index in
// `Files` ("<private temp folder>/<index>.jpg"), and appends the names of the
// copies written to `Copies`. Returns false only when `Files` is empty.
// Errors while handling a file (a source the decoder rejects, a copy that
// cannot be written) propagate as exceptions.
bool ResizeJpegsToTemp(const std::vector<std::string>& Files, std::vector<std::string>& Copies,
                       ProgressProc Progress, std::uint8_t Quality, std::uint16_t TargetWidth,
                       std::uint16_t TargetHeight, std::uint8_t FilterSelector);

// Decodes SourcePath, resamples it to the target size (0 = derived from the
// other side; both 0 = own size) and writes CopyPath. True when the copy was
// written; false when the size is out of the resampler's range or empty.
bool ResizeJpegFile(const std::string& SourcePath, const std::string& CopyPath,
                    std::uint8_t Quality, std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                    std::uint8_t FilterSelector);

class Bitmap;

// Encodes the bitmap into FileName (created or replaced) at Quality. False,
// writing nothing, when the bitmap has no pixels; throws when the file cannot
// be written.
bool SaveBitmapAsJpeg(const Bitmap& Bitmap, const std::string& FileName, std::uint8_t Quality);

}  // namespace tolvane
