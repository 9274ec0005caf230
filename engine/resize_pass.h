// The resize pass: decoded, resampled and re-encoded copies of the sources in
// the run's private folder, for the job's "Same size" mode.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/convert_options.h"
#include "engine/file_type.h"
#include "engine/progress.h"

namespace tolvane {

// Cleared when a pass starts, set by RequestStop(), read before each file.
extern std::atomic<bool> ResizeStopRequested;

// How many sources the pass resizes at once, on as many worker threads: 0
// (the default) for one per hardware thread, 1 for one after another on the
// calling thread. Copies, progress calls and results are the same either way.
void SetResizeWorkers(int count) noexcept;
int ResizeWorkers() noexcept;  // the number in effect

// What the pass tells the job beyond the copies' names.
struct ResizeLog {
    std::vector<std::string> sources;    // sources[k] is the source of Copies[k]
    std::vector<std::size_t> indices;    // indices[k]: that source's place in Files
    std::vector<SkippedSource> skipped;  // sources that gave no copy, in list order
    std::vector<Message> warnings;       // damaged sources taken as they decode
};

// Writes one copy per source that is a readable file, named after the
// source's index in `Files` ("<CopyFolder><index>.jpg"), and appends the
// names of the copies written to `Copies`. Returns false only when `Files` is
// empty. A source that is missing or not a regular file is skipped without a
// progress call; one the resampler refuses is skipped after its call.
// Errors while handling a file (a source the decoder rejects) propagate as
// exceptions naming the source, and a copy that cannot be written as a
// RunFolderError (even with `skipUnusable`); with several workers, that of
// the first such source in list order, after the workers have stopped.
//
// The job's options shape each copy: with `autoRotate`, each copy is its
// picture turned upright as its EXIF orientation says, and the target size
// is the upright picture's. With `keepProportions`, each copy keeps its
// picture's proportions within the target size (see ResizeJpegFile). With
// `allFormats`, pictures of the other formats are decoded too (a picture's
// transparency over white), and every page of a TIFF gives a copy. With
// `skipUnusable`, a source that cannot be decoded is skipped like a missing
// one instead of throwing.
struct ResizeRun {
    std::string copyFolder;    // where the copies go: the run's own folder
    ResizeLog* log = nullptr;  // what the pass tells beyond the copies, if wanted
    ConvertOptions options;    // the job's
    // turns[k]: a clockwise turn (0, 90, 180, 270) that stands the JPEG
    // Files[k] upright (by its text), after its EXIF orientation: the copy
    // is resized upright, never squashed on its side. Empty: none.
    std::vector<int> turns;
    // types[k]: what Files[k] holds, as the job found it. Empty: each
    // source is looked at here.
    std::vector<FileType> types;
};
bool ResizeJpegsToTemp(const std::vector<std::string>& Files, std::vector<std::string>& Copies,
                       ProgressProc Progress, std::uint8_t Quality, std::uint16_t TargetWidth,
                       std::uint16_t TargetHeight, std::uint8_t FilterSelector,
                       const ResizeRun& Run = {});

}  // namespace tolvane
