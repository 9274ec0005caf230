#include "engine/convert.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/archival.h"
#include "engine/colour_profiles.h"
#include "engine/file_type.h"
#include "engine/job.h"
#include "engine/jpeg_probe.h"
#include "engine/ocr_pass.h"
#include "engine/output_file.h"
#include "engine/page_orientation.h"
#include "engine/page_skew.h"
#include "engine/page_turns.h"
#include "engine/pdf_document.h"
#include "engine/pdf_writer.h"
#include "engine/picture_damage.h"
#include "engine/picture_pages.h"
#include "engine/pictures_ahead.h"
#include "engine/resize_pass.h"
#include "engine/scan_pages.h"
#include "engine/verify.h"
#include "imaging/picture_decode.h"
#include "messages/message_error.h"
#include "messages/message_ids.h"
#include "paper/gray_page.h"
#include "paper/skew.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "platform/run_folder.h"
#include "platform/write_place.h"

namespace tolvane {

std::atomic<bool> ConvertStopRequested{false};

void RequestStop() noexcept {
    // Lock-free atomics: safe to store from a signal handler.
    ResizeStopRequested.store(true);
    ConvertStopRequested.store(true);
}

namespace {

// Keeping proportions, every page is the target size (at the density asked
// for) with the picture centred on it.
ConvertOptions OptionsOfRun(const ConvertOptions& options, bool resize, std::uint16_t width,
                            std::uint16_t height) {
    ConvertOptions run = options;
    // Scanned paper is as large as the scanner saw it: its file's density,
    // across and down (a fax's 204 x 196 dpi), unless one is given.
    if (run.scan != ScanMode::Off && !run.page.fileDpi && run.page.dpi <= 0)
        run.page.fileDpi = true;
    if (!resize || !options.keepProportions || width == 0 || height == 0 ||
        options.page.HasPageSize())
        return run;
    PageSetup& page = run.page;
    const double scale = !page.fileDpi && page.dpi > 0 ? 72.0 / page.dpi : 1.0;
    page.width = width * scale + 2 * page.margin;
    page.height = height * scale + 2 * page.margin;
    page.orientation =
        page.width > page.height ? PageOrientation::Landscape : PageOrientation::Portrait;
    return run;
}

// Reads the new file back while it is flushed to disk.
void VerifyWhileFlushing(Job& job, OutputFile& output, const std::string& outputPath) {
    std::exception_ptr flushError;
    std::thread flusher([&] {
        try {
            output.Flush();
        } catch (...) {
            flushError = std::current_exception();
        }
    });
    struct Joiner {
        std::thread& t;
        ~Joiner() {
            if (t.joinable()) t.join();
        }
    } joiner{flusher};
    job.Verify(output.fd(), outputPath);
    flusher.join();
    if (flushError) std::rethrow_exception(flushError);
}

// Writes the PDF (and reads it back when asked) into a new file that takes
// the output's place only when it is complete; a failure is the result
// crAborted, said in the report.
std::int32_t WriteOutput(Job& job, const std::string& outputPath, std::optional<WritePlace> place,
                         bool removeCopies, bool verify, ConvertReport& report) {
    // Outside the guarded region: a failure here reaches the caller.
    OutputFile output =
        place ? OutputFile::Create(outputPath, std::move(*place)) : OutputFile::Create(outputPath);
    std::int32_t code = crAborted;
    try {
        PdfOutput out(output.fd(), outputPath);
        code = job.Write(out, removeCopies);
        if (code == crDone && verify) {
            if (output.CanReadBack())
                VerifyWhileFlushing(job, output, outputPath);
            else
                report.warnings.push_back(Say(MessageId::NotVerifiable, Name(outputPath)));
        }
        const std::uint64_t most = job.Options().maxBytes;
        if (code == crDone && most > 0) {
            const std::uint64_t size = out.Position();
            if (size > most)
                report.warnings.push_back(
                    Say(MessageId::OverTheSizeAsked, Megabytes(size), Megabytes(most)));
            if (const std::optional<Job::Fitting>& f = job.Fitted())
                report.notes.push_back(
                    Say(MessageId::KeptUnder, Megabytes(size), Megabytes(most),
                        Said(Say(
                            f->lowest == f->highest ? MessageId::AtQuality : MessageId::AtQualities,
                            Number(f->lowest), Number(f->highest))),
                        Number(f->taken), Number(f->fewer), Number(f->kept)));
        }
        if (code == crDone)
            output.Commit();
        else
            output.Discard();
    } catch (const std::exception& e) {
        output.Discard();
        report.error = MessageOf(e);
        code = crAborted;
    } catch (...) {
        output.Discard();
        report.error = Say(MessageId::UnknownWriteError, Name(outputPath));
        code = crAborted;
    }
    return code;
}

// Everything before the output is written: the work list (resized in
// "Same size"), probed, turned and read as the options ask. Returns 0, or
// the result code that ends the run; the run's folder failing throws
// RunFolderError.
std::int32_t PrepareRun(Job& job, const std::vector<std::string>& files, bool resize,
                        std::uint8_t quality, std::uint16_t width, std::uint16_t height,
                        std::uint8_t filterSelector) {
    const ConvertOptions& options = job.Options();
    std::int32_t code = 0;
    job.FindTypes(files);
    if (resize) {
        code = job.ResizeFiles(files, quality, width, height, filterSelector);
    } else {
        // What killed runs left goes with any run ("Same size" does it as it
        // makes its own folder).
        RemoveAbandonedRunFolders();
        job.TakeFiles(files);
    }
    if (code != 0) return code;
    job.Measure();
    if ((code = job.Probe()) != 0) return code;
    job.SayHowPagesWereScanned();
    if (resize) job.SayWhereTextMayBeLost();
    // "Same size" found the orientation before resizing.
    if (options.autoOrient && !resize && (code = job.OrientByText()) != 0) return code;
    if (options.deskew && (code = job.Straighten()) != 0) return code;
    if (std::optional<Message> why = job.TurnPagesByHand()) {
        job.Finished(crNoFiles);
        throw MessageError(*why);
    }
    if (!options.ocrLanguages.empty() && (code = job.Recognise()) != 0) return code;
    // Text is read from the whole pictures, before they are brought down.
    // Pictures coded again go in at the quality of the run's own coding.
    const auto recoding = resize ? quality : static_cast<std::uint8_t>(options.otherQuality);
    if (options.maxDpi > 0 && (code = job.BringDownToDpi(recoding)) != 0) return code;
    if (options.maxBytes > 0 && (code = job.KeepUnderSize(recoding)) != 0) return code;
    return 0;
}

}  // namespace

std::int32_t ConvertJpegsToPdf(const std::vector<std::string>& Files, const std::string& OutputPath,
                               ProgressProc Progress, bool Resize, std::uint8_t Quality,
                               std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                               std::uint8_t FilterSelector, ConvertReport* Report,
                               const ConvertOptions& Options) {
    ConvertStopRequested = false;
    if (OutputPath.empty() || Files.empty()) return crNoFiles;
    // A language that is not there, or turning pages by their text without
    // the data it needs, is refused before anything is done, every package
    // missing named at once.
    if (!Options.ocrLanguages.empty() || Options.autoOrient)
        if (std::optional<Message> why = WhyNotTextWork(Options.ocrLanguages, Options.autoOrient))
            throw MessageError(*why);
    // So is an archival document without its colour profile.
    std::vector<std::uint8_t> outputProfile;
    if (Options.pdfa) outputProfile = ReadArchivalProfile(kSrgbProfilePath, kSrgbProfilePackage, 3);
    // And an archival document's date that is no date.
    if (Options.pdfa) (void)ArchivalTime();

    // Where the PDF goes is found now and held: nothing that appears at its
    // name during the run is followed. A link that must not be followed is
    // refused at once; any other trouble (a missing folder) is said where
    // the output is created, after the pictures have been looked at.
    std::optional<WritePlace> place;
    if (OutputPath != "-") {
        try {
            place = FindWritePlace(OutputPath);
        } catch (const UnsafeLinkError&) {
            throw;
        } catch (const FileError&) {
        }
    }

    ConvertReport unused;
    ConvertReport& report = Report ? *Report : unused;
    // The job keeps a reference to them.
    const ConvertOptions options = OptionsOfRun(Options, Resize, TargetWidth, TargetHeight);
    Job job(Progress, report, options);
    job.SetOutputProfile(std::move(outputProfile));
    job.Progress(ConvertPhase::Starting, kConverting, 0, 0);

    std::int32_t code = 0;
    try {
        code = PrepareRun(job, Files, Resize, Quality, TargetWidth, TargetHeight, FilterSelector);
    } catch (const RunFolderError& e) {
        // The temp folder failed, not a picture: the run ends as writing
        // does, with nothing written.
        report.error = e.What();
        return job.Finished(crAborted);
    } catch (const PdfWriteError& e) {
        // A picture read again that was no longer the file probed (or
        // was gone) ends the run as a change found while embedding does.
        report.error = e.What();
        return job.Finished(crAborted);
    }
    if (code != 0) return job.Finished(code);
    // Copies stay until they have been compared with what went in.
    return job.Finished(WriteOutput(job, OutputPath, std::move(place), Resize && !Options.verify,
                                    Options.verify, report));
}

}  // namespace tolvane
