#include "engine/convert.h"

#include <exception>
#include <optional>

#include "engine/jpeg_probe.h"
#include "engine/output_file.h"
#include "engine/pdf_document.h"
#include "engine/pdf_writer.h"
#include "engine/resize_pass.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "platform/run_folder.h"

namespace tolvane {

std::atomic<bool> ConvertStopRequested{false};

void RequestStop() noexcept {
    // Lock-free atomics: safe to store from a signal handler.
    ResizeStopRequested.store(true);
    ConvertStopRequested.store(true);
}

namespace {

const std::string kConverting = "converting..";
const std::string kFinished = "Finished!";
const std::string kNotAJpeg =
    "not a supported JPEG (baseline or progressive, with 3 or 4 colour components)";

// Sizes count modulo 2^32, as the progress callback's 32-bit totals do.
std::int32_t Low32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

bool StopRequested() {
    return ConvertStopRequested.load(std::memory_order_relaxed);
}

// One page of the PDF: the file whose bytes it embeds (a copy in "Same
// size"), the user's file it comes from, and its frame.
struct Page {
    std::string path;
    std::string source;
    JpegFrameInfo frame;
    PagePlacement place;
};

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One call of ConvertJpegsToPdf, phase by phase: build the work list
// (resizing in "Same size"), measure, probe, create the output, write.
class Job {
  public:
    Job(ProgressProc progress, ConvertReport& report, const ConvertOptions& options)
        : progress_(progress), report_(report), options_(options) {}

    void Progress(ConvertPhase phase, const std::string& text, std::int32_t total,
                  std::int32_t done) {
        report_.phase = phase;
        if (progress_) progress_(text, total, done);
    }
    // Every exit after the first call: the copies go first, then "Finished!".
    std::int32_t Finished(std::int32_t code) {
        copies_.reset();
        Progress(ConvertPhase::Finished, kFinished, 0, 0);
        return code;
    }

    // The work list is a copy of the files.
    void TakeFiles(const std::vector<std::string>& files) {
        for (const std::string& path : files) pages_.push_back({path, path, {}, {}});
    }

    // "Same size": the work list is the copies the resize pass writes into
    // this run's folder. Returns 0, or the result code when there is nothing
    // to embed.
    std::int32_t ResizeFiles(const std::vector<std::string>& files, std::uint8_t quality,
                             std::uint16_t width, std::uint16_t height,
                             std::uint8_t filterSelector) {
        copies_.emplace(RunFolder::Create());
        std::vector<std::string> copyNames;
        ResizeLog log;
        report_.phase = ConvertPhase::Resizing;
        const bool passed =
            ResizeJpegsToTemp(files, copyNames, progress_, quality, width, height, filterSelector,
                              copies_->Path(), &log, options_.autoRotate);
        report_.skipped = std::move(log.skipped);
        if (passed && StopRequested()) return crStopped;
        // With no copy, an empty PDF would only replace the user's file.
        if (!passed || copyNames.empty()) return crNoFiles;
        for (std::size_t k = 0; k < copyNames.size(); ++k)
            pages_.push_back({copyNames[k], log.sources[k], {}, {}});
        return 0;
    }

    // Total. Measuring only reads, so it shares the files with other
    // readers; an entry that cannot be opened now counts 0.
    void Measure() {
        for (const Page& page : pages_) {
            FileHandle file = OpenForReading(page.path);
            if (file) {
                const std::int64_t size = FileSize(file.get());
                if (size > 0) total_ += static_cast<std::uint32_t>(size);
            }
            PumpMessages();
        }
    }

    // Reads every frame header and places every page; the first entry that
    // fails ends the job. Returns 0 when all passed, else the result code.
    std::int32_t Probe() {
        for (Page& page : pages_) {
            if (StopRequested()) return crStopped;
            JpegFrameInfo& info = page.frame;
            PictureOnPage picture;
            if (page.path.empty() || !FileExists(page.path) ||
                !ProbePage(page.path, info, picture)) {
                report_.failedFile = page.source;
                report_.reason = WhyNotReadable(page.path);
                if (report_.reason.empty()) report_.reason = kNotAJpeg;
                return crNoFiles;
            }
            page.place = PlacePicture(options_.page, picture);
            PumpMessages();
        }
        return 0;
    }

    // One page's frame, and what places it: the header alone by default,
    // the whole header walk when an option needs more.
    bool ProbePage(const std::string& path, JpegFrameInfo& info, PictureOnPage& picture) const {
        const bool more = options_.autoRotate || options_.acceptGray || options_.page.fileDpi;
        if (!more) {
            if (!ProbeJpegFrame(path, info.Width, info.Height, info.IsCmyk)) return false;
            picture.width = info.Width;
            picture.height = info.Height;
            return true;
        }
        JpegHeader header;
        if (!ReadJpegHeader(path, header)) return false;
        const int n = header.components;
        if (n != 3 && n != 4 && !(n == 1 && options_.acceptGray)) return false;
        info.Width = header.width;
        info.Height = header.height;
        info.IsCmyk = n == 4 ? 1 : 0;
        info.IsGray = n == 1 ? 1 : 0;
        picture = {header.width, header.height, options_.autoRotate ? header.orientation : 1,
                   header.xDpi, header.yDpi};
        return true;
    }

    // Writes every object in order, with the stop checkpoints between them.
    // Returns crStopped at a checkpoint, else crDone; errors propagate.
    std::int32_t Write(PdfOutput& out, bool removeCopies) {
        const PdfLayout layout{static_cast<std::int32_t>(pages_.size()), !options_.info.Empty(),
                               options_.bookmarks};
        const std::int32_t n = layout.pages;
        PdfObjects objects(out, layout);
        WriteCatalog(objects);
        BeginPageTree(objects);
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return crStopped;
            WritePageTreeKid(objects, p);
            PumpMessages();
        }
        EndPageTree(objects);
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return crStopped;
            const Page& page = pages_[static_cast<std::size_t>(p)];
            WritePage(objects, p, page.frame, page.place);
            PumpMessages();
        }
        std::uint32_t done = 0;
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return crStopped;
            const Page& page = pages_[static_cast<std::size_t>(p)];
            BeginImage(objects, p, page.frame);
            {
                // A copy goes once it has been embedded, or once embedding
                // it failed; the run's folder takes whatever is left.
                struct CopyRemover {
                    const std::string* path;
                    ~CopyRemover() {
                        if (path) DeleteFile(*path);
                    }
                } remover{removeCopies ? &page.path : nullptr};
                FileHandle image = OpenForReading(page.path);
                if (!image)
                    throw PdfWriteError("cannot open '" + page.source +
                                        "': " + WhyNotReadable(page.path));
                const std::int64_t size = FileSize(image.get());
                if (size < 0) throw PdfWriteError("cannot read '" + page.source + "'");
                objects.BeginStream(static_cast<std::uint64_t>(size));
                out.CopyFrom(image.get(), static_cast<std::uint64_t>(size), page.source);
                done += static_cast<std::uint32_t>(size);
                Progress(ConvertPhase::Embedding, page.path, Low32(total_), Low32(done));
            }
            objects.EndStream();
            PumpMessages();
        }
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return crStopped;
            WritePageContent(objects, p, pages_[static_cast<std::size_t>(p)].place);
            PumpMessages();
        }
        if (layout.info) WriteInfo(objects, options_.info);
        if (layout.outline) {
            std::vector<std::string> titles;
            for (const Page& page : pages_) titles.push_back(BaseName(page.source));
            WriteOutline(objects, titles);
        }
        objects.Finish();
        out.Flush();
        return crDone;
    }

  private:
    ProgressProc progress_;
    ConvertReport& report_;
    const ConvertOptions& options_;
    std::vector<Page> pages_;
    std::uint32_t total_ = 0;
    std::optional<RunFolder> copies_;  // "Same size": gone at every exit
};

}  // namespace

std::int32_t ConvertJpegsToPdf(const std::vector<std::string>& Files, const std::string& OutputPath,
                               ProgressProc Progress, bool Resize, std::uint8_t Quality,
                               std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                               std::uint8_t FilterSelector, ConvertReport* Report,
                               const ConvertOptions& Options) {
    ConvertStopRequested = false;
    if (OutputPath.empty() || Files.empty()) return crNoFiles;

    ConvertReport unused;
    ConvertReport& report = Report ? *Report : unused;
    Job job(Progress, report, Options);
    job.Progress(ConvertPhase::Starting, kConverting, 0, 0);

    std::int32_t code = 0;
    if (Resize)
        code = job.ResizeFiles(Files, Quality, TargetWidth, TargetHeight, FilterSelector);
    else
        job.TakeFiles(Files);
    if (code != 0) return job.Finished(code);
    job.Measure();
    if ((code = job.Probe()) != 0) return job.Finished(code);

    // Outside the guarded region: a failure here reaches the caller.
    OutputFile output = OutputFile::Create(OutputPath);
    try {
        PdfOutput out(output.fd(), OutputPath);
        code = job.Write(out, Resize);
        if (code == crDone)
            output.Commit();
        else
            output.Discard();
    } catch (const std::exception& e) {
        output.Discard();
        report.error = e.what();
        code = crAborted;
    } catch (...) {
        output.Discard();
        report.error = "unknown error while writing '" + OutputPath + "'";
        code = crAborted;
    }
    return job.Finished(code);
}

}  // namespace tolvane
