// What the conversion job tells its host while it runs and when it ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "messages/message.h"

namespace tolvane {

// Progress callback: a text, a total and a done count. A plain function, so a
// host keeps whatever state it needs itself.
using ProgressProc = void (*)(const std::string& text, std::int32_t total, std::int32_t done);

// The step of the job that the next progress call comes from.
enum class ConvertPhase {
    Starting,       // "converting.."
    Resizing,       // the resize pass: one call per source handled
    Scanning,       // a scan run coding its pictures small: one call per file
    Orienting,      // turning pages upright by their text: one call per page
    Straightening,  // measuring crooked pages: one call per page
    Recognising,    // text recognition: one call per page
    Embedding,      // one call per image copied into the PDF
    Verifying,      // one call before the new file is read back
    Finished,       // "Finished!"
};

// A source that gave no page, and why ("no such file", "its resized size
// would be 10 x 0 ...").
struct SkippedSource {
    std::string path;
    Message reason;
};

// A file a run refused, why, and the setting that would take it.
enum class TakenWith { Nothing, AcceptGray, AllFormats };
struct RefusedSource {
    std::string path;
    Message reason;
    TakenWith takenWith = TakenWith::Nothing;
};

// Details for hosts that want to say more than the result code. The job
// keeps `phase` current before every progress call, so a host can read it
// from its callback.
struct ConvertReport {
    ConvertPhase phase = ConvertPhase::Starting;
    std::string failedFile;         // crNoFiles: the user's file that was refused
    std::optional<Message> reason;  // crNoFiles: why, in a few words
    // crNoFiles: every file refused, in list order (the first is failedFile).
    std::vector<RefusedSource> refused;
    std::optional<Message> error;        // crAborted: what went wrong
    std::vector<SkippedSource> skipped;  // "Same size": sources that gave no copy
    std::vector<Message> warnings;       // what went wrong without ending the run
    std::optional<Message> verified;     // with verification: what was checked
    // What the run did to pages that the user may want to look at, a line
    // each: how a scan run deciding for each page coded them ("scanned black
    // and white: pages 1-3, 5"), which pages were turned upright by their
    // text, which were left as they stand.
    std::vector<Message> notes;
};

}  // namespace tolvane
