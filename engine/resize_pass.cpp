#include "engine/resize_pass.h"

#include <sys/stat.h>

#include "platform/files.h"
#include "platform/pump.h"
#include "resize/resize_file.h"

namespace tolvane {

std::atomic<bool> ResizeStopRequested{false};

namespace {

// Why a source is not handled at all: missing, or not a regular file (a
// folder, a FIFO or a device, which the decoder could not read).
std::string WhyNotAFile(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return "no such file";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    return {};
}

}  // namespace

bool ResizeJpegsToTemp(const std::vector<std::string>& Files, std::vector<std::string>& Copies,
                       ProgressProc Progress, std::uint8_t Quality, std::uint16_t TargetWidth,
                       std::uint16_t TargetHeight, std::uint8_t FilterSelector,
                       const std::string& CopyFolder, ResizeLog* Log) {
    ResizeStopRequested = false;
    if (Files.empty()) return false;
    const auto count = static_cast<std::int32_t>(Files.size());
    for (std::int32_t i = 0; i < count; ++i) {
        if (ResizeStopRequested.load(std::memory_order_relaxed)) break;
        const std::string& source = Files[static_cast<std::size_t>(i)];
        if (std::string why = WhyNotAFile(source); !why.empty()) {
            if (Log) Log->skipped.push_back({source, why});
        } else {
            const std::string copy = CopyFolder + std::to_string(i) + ".jpg";
            std::string whyNot;
            if (ResizeJpegFile(source, copy, Quality, TargetWidth, TargetHeight, FilterSelector,
                               &whyNot)) {
                Copies.push_back(copy);
                if (Log) Log->sources.push_back(source);
            } else if (Log) {
                Log->skipped.push_back({source, whyNot});
            }
            if (Progress) Progress(source, count - 1, i + 1);
        }
        PumpMessages();
    }
    return true;
}

}  // namespace tolvane
