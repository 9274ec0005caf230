#include "engine/convert.h"

#include <exception>
#include <optional>

#include "engine/jpeg_probe.h"
#include "engine/output_file.h"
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
};

std::string Str(std::uint64_t v) {
    return std::to_string(v);
}
std::string Str(std::int32_t v) {
    return std::to_string(v);
}

}  // namespace

std::int32_t ConvertJpegsToPdf(const std::vector<std::string>& Files, const std::string& OutputPath,
                               ProgressProc Progress, bool Resize, std::uint8_t Quality,
                               std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                               std::uint8_t FilterSelector, ConvertReport* Report) {
    ConvertStopRequested = false;
    if (OutputPath.empty() || Files.empty()) return crNoFiles;

    ConvertReport unused;
    ConvertReport& report = Report ? *Report : unused;
    // The run's private folder of copies ("Same size"): gone at every exit.
    std::optional<RunFolder> copies;

    auto progress = [&](ConvertPhase phase, const std::string& text, std::int32_t total,
                        std::int32_t done) {
        report.phase = phase;
        if (Progress) Progress(text, total, done);
    };
    auto finished = [&](std::int32_t code) {
        copies.reset();
        progress(ConvertPhase::Finished, kFinished, 0, 0);
        return code;
    };

    progress(ConvertPhase::Starting, kConverting, 0, 0);

    // Work list: the files to embed, each with the user's file it shows.
    std::vector<Page> pages;
    if (Resize) {
        copies.emplace(RunFolder::Create());
        std::vector<std::string> copyNames;
        ResizeLog log;
        report.phase = ConvertPhase::Resizing;
        if (!ResizeJpegsToTemp(Files, copyNames, Progress, Quality, TargetWidth, TargetHeight,
                               FilterSelector, copies->Path(), &log))
            return finished(crNoFiles);
        report.skipped = std::move(log.skipped);
        if (StopRequested()) return finished(crStopped);
        // Nothing to embed: an empty PDF would only replace the user's file.
        if (copyNames.empty()) return finished(crNoFiles);
        for (std::size_t k = 0; k < copyNames.size(); ++k)
            pages.push_back({copyNames[k], log.sources[k], {}});
    } else {
        for (const std::string& path : Files) pages.push_back({path, path, {}});
    }

    // Total. Measuring only reads, so it shares the files with other
    // readers; an entry that cannot be opened now counts 0.
    std::uint32_t total = 0;
    for (const Page& page : pages) {
        FileHandle file = OpenForReading(page.path);
        if (file) {
            const std::int64_t size = FileSize(file.get());
            if (size > 0) total += static_cast<std::uint32_t>(size);
        }
        PumpMessages();
    }

    for (Page& page : pages) {
        if (StopRequested()) return finished(crStopped);
        JpegFrameInfo& info = page.frame;
        if (page.path.empty() || !FileExists(page.path) ||
            !ProbeJpegFrame(page.path, info.Width, info.Height, info.IsCmyk)) {
            report.failedFile = page.source;
            report.reason = WhyNotReadable(page.path);
            if (report.reason.empty()) report.reason = kNotAJpeg;
            return finished(crNoFiles);
        }
        PumpMessages();
    }

    // Outside the guarded region: a failure here reaches the caller.
    OutputFile output = OutputFile::Create(OutputPath);

    const auto n = static_cast<std::int32_t>(pages.size());
    try {
        PdfOutput out(output.fd(), OutputPath);
        std::vector<std::uint64_t> offsets(static_cast<std::size_t>(3 * n + 3));
        auto beginObject = [&](std::int32_t number) {
            offsets[static_cast<std::size_t>(number - 1)] = out.Position();
            out.Line(Str(number) + " 0 obj");
        };
        auto stopNow = [&] {
            output.Discard();
            return finished(crStopped);
        };

        out.Line("%PDF-1.2");

        beginObject(1);
        out.Line("<<");
        out.Line("/Type /Catalog");
        out.Line("/Pages 2 0 R");
        out.Line("/OpenAction [3 0 R /XYZ -32768 -32768 1 ]");
        out.Line(">>");
        out.Line("endobj");

        beginObject(2);
        out.Line("<<");
        out.Line("/Type /Pages");
        out.Write("/Kids [ ");
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            out.Write(Str(3 + p) + " 0 R ");
            PumpMessages();
        }
        out.Line("]");
        out.Line("/Count " + Str(n));
        out.Line(">>");
        out.Line("endobj");

        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            const JpegFrameInfo& f = pages[static_cast<std::size_t>(p)].frame;
            beginObject(3 + p);
            out.Line("<<");
            out.Line("/Type /Page");
            out.Line("/Parent 2 0 R");
            out.Line("/Resources");
            out.Line("<<");
            out.Line("/XObject << /Im0 " + Str(n + 3 + p) + " 0 R >>");
            out.Line("/ProcSet [ /PDF /ImageC ]");
            out.Line(">>");
            out.Line("/MediaBox [ 0 0 " + Str(f.Width) + " " + Str(f.Height) + " ]");
            out.Line("/Contents " + Str(2 * n + 3 + p) + " 0 R");
            out.Line(">>");
            out.Line("endobj");
            PumpMessages();
        }

        std::uint32_t done = 0;
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            const Page& page = pages[static_cast<std::size_t>(p)];
            const JpegFrameInfo& f = page.frame;
            beginObject(n + 3 + p);
            out.Line("<<");
            out.Line("/Type /XObject");
            out.Line("/Subtype /Image");
            out.Line("/Name /Im0");
            out.Line("/Width " + Str(f.Width));
            out.Line("/Height " + Str(f.Height));
            out.Line("/BitsPerComponent 8");
            out.Line("/Filter [/DCTDecode]");
            if (f.IsCmyk) {
                out.Line("/ColorSpace /DeviceCMYK");
                out.Line("/Decode[1 0 1 0 1 0 1 0]");
            } else {
                out.Line("/ColorSpace /DeviceRGB");
            }
            {
                // A copy goes once it has been embedded, or once embedding
                // it failed; the folder takes whatever is left at the end.
                struct CopyRemover {
                    const std::string* path;
                    ~CopyRemover() {
                        if (path) DeleteFile(*path);
                    }
                } remover{Resize ? &page.path : nullptr};
                FileHandle image = OpenForReading(page.path);
                if (!image)
                    throw PdfWriteError("cannot open '" + page.source +
                                        "': " + WhyNotReadable(page.path));
                const std::int64_t size = FileSize(image.get());
                if (size < 0) throw PdfWriteError("cannot read '" + page.source + "'");
                out.Line("/Length " + Str(static_cast<std::uint64_t>(size)) + " >>");
                out.Line("stream");
                out.CopyFrom(image.get(), static_cast<std::uint64_t>(size), page.source);
                done += static_cast<std::uint32_t>(size);
                progress(ConvertPhase::Embedding, page.path, Low32(total), Low32(done));
            }
            out.Line("endstream");
            out.Line("endobj");
            PumpMessages();
        }

        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return stopNow();
            const JpegFrameInfo& f = pages[static_cast<std::size_t>(p)].frame;
            offsets[static_cast<std::size_t>(2 * n + 2 + p)] = out.Position();
            WriteContentStream(out, 2 * n + 3 + p, f.Width, f.Height);
            PumpMessages();
        }

        const std::uint64_t xref = out.Position();
        offsets[static_cast<std::size_t>(3 * n + 2)] = xref;
        WriteXrefTable(out, offsets, 3 * n + 2);
        out.Line("trailer");
        out.Line("<<");
        out.Line("/Size " + Str(3 * n + 3));
        out.Line("/Root 1 0 R");
        out.Line(">>");
        out.Line("startxref");
        out.Line(Str(xref));
        out.Write("%%EOF");
        out.Flush();
        output.Commit();
    } catch (const std::exception& e) {
        output.Discard();
        report.error = e.what();
        return finished(crAborted);
    } catch (...) {
        output.Discard();
        report.error = "unknown error while writing '" + OutputPath + "'";
        return finished(crAborted);
    }
    return finished(crDone);
}

}  // namespace tolvane
