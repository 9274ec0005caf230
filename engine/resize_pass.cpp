#include "engine/resize_pass.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "engine/file_type.h"
#include "engine/jpeg_probe.h"
#include "engine/ordered_pool.h"
#include "engine/page_turns.h"
#include "engine/picture_damage.h"
#include "engine/picture_pages.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "imaging/picture_limits.h"
#include "imaging/resize_file.h"
#include "messages/message_ids.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "platform/run_folder.h"

namespace tolvane {

std::atomic<bool> ResizeStopRequested{false};

namespace {

std::atomic<int> g_workers{0};

// Why a source is not handled at all: missing, or not a regular file (a
// folder, a FIFO or a device, which the decoder could not read).
std::optional<Message> WhyNotAFile(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return Say(MessageId::NoSuchFile);
    if (!S_ISREG(st.st_mode)) return Say(MessageId::NotARegularFile);
    return {};
}

std::string CopyName(const std::string& folder, std::int32_t index) {
    return folder + std::to_string(index) + ".jpg";
}

// What every source of a pass is brought to.
struct ResizeSettings {
    std::uint8_t quality;
    std::uint16_t width, height;
    std::uint8_t filterSelector;
    const ConvertOptions& options;
};

// A picture of another format: each of its pages decoded, laid over white,
// turned upright and resized into copies named after `copy`.
std::vector<std::string> ResizeOther(const std::string& source, FileType type,
                                     const std::string& copy, const ResizeSettings& settings,
                                     std::optional<Message>* whyNot) {
    // One page decoded at a time: a long TIFF never lies in memory whole.
    std::vector<std::string> copies;
    bool refused = false;
    PictureSettings walk;
    walk.options = settings.options;
    walk.stop = [] { return ResizeStopRequested.load(std::memory_order_relaxed); };
    try {
        DecodeOtherPages(source, type, walk, [&](DecodedPicture& page) {
            if (refused) return;
            const std::string name =
                copies.empty() ? copy : copy + "-" + std::to_string(copies.size()) + ".jpg";
            Bitmap picture = ToBitmap(page, true);
            page.pixels.reset();
            if (page.orientation != 1) picture = TurnUpright(picture, page.orientation);
            if (!ResizeBitmapFile(picture, source, name, settings.quality, settings.width,
                                  settings.height, settings.filterSelector,
                                  {whyNot, 1, settings.options.keepProportions})) {
                refused = true;
                return;
            }
            copies.push_back(name);
        });
    } catch (...) {
        for (const std::string& made : copies) DeleteFile(made);
        throw;
    }
    if (refused) {
        for (const std::string& made : copies) DeleteFile(made);
        return {};
    }
    if (copies.empty() && whyNot) *whyNot = Say(MessageId::ItHasNoPages);
    return copies;
}

// Resizes one source into its copies (one, but for a TIFF of several
// pages); with auto-rotation, turned upright as its EXIF orientation says.
// A picture that cannot be decoded throws, naming it.
std::vector<std::string> ResizeOne(const std::string& source, FileType type,
                                   const std::string& copy, const ResizeSettings& settings,
                                   int turn, std::optional<Message>* whyNot) {
    if (settings.options.allFormats && IsOtherPictureType(type))
        return ResizeOther(source, type, copy, settings, whyNot);
    // A file that is not a picture the run takes cannot be decoded (the
    // job refuses such files before the pass; with unusable files left out,
    // it is left out here, named).
    if (type != FileType::Jpeg) throw PictureError(source, NotAJpegFile(type));
    int orientation = 1;
    if (settings.options.autoRotate) {
        JpegHeader header;
        if (ReadJpegHeader(source, header)) orientation = header.orientation;
    }
    if (turn != 0) orientation = TurnedOrientation(orientation, turn);
    if (!ResizeJpegFile(source, copy, settings.quality, settings.width, settings.height,
                        settings.filterSelector,
                        {whyNot, orientation, settings.options.keepProportions}))
        return {};
    return {copy};
}

// What became of one source.
struct Outcome {
    std::vector<std::string> copies;  // those written
    std::optional<Message> whyNot;
    std::string damage;  // what libjpeg found damaged and decoded past
};

}  // namespace

void SetResizeWorkers(int count) noexcept {
    g_workers = count < 0 ? 0 : count;
}

int ResizeWorkers() noexcept {
    const int set = g_workers.load();
    if (set > 0) return set;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

namespace {

// One source resized into its copies; a source that cannot be decoded
// throws, or with unusable files left out, says why.
Outcome ResizeSource(const std::string& source, FileType type, const std::string& copy,
                     const ResizeSettings& settings, int turn) {
    Outcome outcome;
    try {
        JpegDamageScope damage;
        outcome.copies = ResizeOne(source, type, copy, settings, turn, &outcome.whyNot);
        if (!damage.Found().empty()) outcome.damage = damage.Found().front();
    } catch (const RunFolderError&) {
        throw;  // the machine's fault: no picture is left out for it
    } catch (const std::exception& e) {
        if (!settings.options.skipUnusable) throw;
        // The log names the file apart.
        outcome.whyNot = ReasonOf(e);
    }
    return outcome;
}

// Takes a source's outcome, in list order: its copies onto `copies`, a
// damaged picture as it decodes (said) or left out, a source that gave
// nothing into the log. `whyNot` says why a source was not handled at all.
void TakeOutcome(const std::string& source, std::size_t index, Outcome& outcome,
                 const std::optional<Message>& whyNot, const ResizeSettings& settings,
                 std::vector<std::string>& copies, ResizeLog* log) {
    if (!outcome.damage.empty() && !outcome.copies.empty()) {
        if (settings.options.skipUnusable) {
            for (const std::string& copy : outcome.copies) DeleteFile(copy);
            outcome.copies.clear();
            outcome.whyNot = WhyDamaged(outcome.damage);
        } else if (log) {
            log->warnings.push_back(DamageWarning(source, outcome.damage));
        }
    }
    if (whyNot) {
        if (log) log->skipped.push_back({source, *whyNot});
        return;
    }
    for (const std::string& copy : outcome.copies) {
        copies.push_back(copy);
        if (log) log->sources.push_back(source);
        if (log) log->indices.push_back(index);
    }
    if (outcome.copies.empty() && log)
        log->skipped.push_back({source, outcome.whyNot.value_or(Say(MessageId::ItHasNoPages))});
}

}  // namespace

bool ResizeJpegsToTemp(const std::vector<std::string>& Files, std::vector<std::string>& Copies,
                       ProgressProc Progress, std::uint8_t Quality, std::uint16_t TargetWidth,
                       std::uint16_t TargetHeight, std::uint8_t FilterSelector,
                       const ResizeRun& Run) {
    ResizeStopRequested = false;
    const ResizeSettings settings{Quality, TargetWidth, TargetHeight, FilterSelector, Run.options};
    if (Files.empty()) return false;
    const auto count = static_cast<std::int32_t>(Files.size());
    const int workers = std::min(ResizeWorkers(), count);

    // With several workers, every source is looked at up front and handed
    // to them; alone, each is looked at and resized in its turn. Either way
    // the sources are reported here, in list order.
    std::vector<std::optional<Message>> whyNot(Files.size());
    auto resize = [&](std::size_t k) {
        if (whyNot[k]) return Outcome{};
        const FileType type = k < Run.types.size() ? Run.types[k] : SniffFileType(Files[k]);
        return ResizeSource(Files[k], type, CopyName(Run.copyFolder, static_cast<std::int32_t>(k)),
                            settings, k < Run.turns.size() ? Run.turns[k] : 0);
    };
    // The workers' pictures share the memory one picture may take.
    std::optional<PicturesAtOnce> shared;
    std::optional<OrderedPool<Outcome>> pool;
    if (workers > 1) {
        for (std::size_t i = 0; i < Files.size(); ++i) whyNot[i] = WhyNotAFile(Files[i]);
        shared.emplace(workers);
        // A copy made but never reported is removed with the pool.
        pool.emplace(
            Files.size(), workers, [&](std::size_t k, int) { return resize(k); },
            [](Outcome& unreported) {
                for (const std::string& copy : unreported.copies) DeleteFile(copy);
            });
    }
    for (std::int32_t i = 0; i < count; ++i) {
        if (ResizeStopRequested.load(std::memory_order_relaxed)) break;
        const auto k = static_cast<std::size_t>(i);
        if (!pool) whyNot[k] = WhyNotAFile(Files[k]);
        Outcome outcome = pool ? pool->Take(k) : resize(k);
        TakeOutcome(Files[k], k, outcome, whyNot[k], settings, Copies, Run.log);
        if (!whyNot[k] && Progress) Progress(Files[k], count - 1, i + 1);
        PumpMessages();
    }
    return true;
}

}  // namespace tolvane
