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

const std::string kConverting = "converting..";
const std::string kFinished = "Finished!";
// Why a file is refused: it is not what the run takes.
Message NotAJpeg(bool acceptGray) {
    return Say(acceptGray ? MessageId::NotASupportedJpegOrGray : MessageId::NotASupportedJpeg);
}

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
    FileIdentity probed;  // the file as its frame was read
    JpegFrameInfo frame;
    PagePlacement place;
    PictureOnPage picture;
    std::vector<PageWord> words;  // the text layer, in points on the page as shown
    // A page from a picture of another format: its image stream.
    std::optional<PictureImage> other;
    std::int32_t mask = 0;           // its soft mask's object number, 0 for none
    std::int32_t profile = -1;       // its colour profile's index, -1 for none
    std::int32_t hand = 0;           // turned by hand, clockwise, on top of place.rotate
    std::size_t file = 0;            // its file's place in the run's list
    FileType type = FileType::Jpeg;  // what its file is
    std::int32_t index = 0;          // its page in its file (a TIFF's)
    // How far its text stood turned counter-clockwise, in degrees, where
    // the page is drawn turned back to straighten it; 0 for none.
    double skew = 0;
    bool orientationSure = false;  // its text's orientation was found, and taken
    // "Same size" with paper settings: the user's whole picture, read for
    // its orientation, skew and text in place of the copy.
    std::optional<PageToRecognize> whole;
    ScanOutcome scanned = ScanOutcome::AsItWas;  // in a scan run, what the page became
    std::uint32_t measured = 0;                  // what Measure counted for it
};

Page NewPage(const std::string& path, const std::string& source, std::size_t file) {
    Page page;
    page.path = path;
    page.source = source;
    page.file = file;
    return page;
}

// Why a file of `type` is not taken, when every format is.
Message NotAPicture(FileType type) {
    if (const std::optional<Message> what = DescribeFileType(type))
        return Say(MessageId::NotAPictureTakenItIs, Said(*what));
    return Say(MessageId::NotAPictureTaken);
}

// The density to tell the readers of a page: the one its file states, if
// plausible, else 300.
int ReadingDpi(double stated) {
    return stated >= 70 && stated <= 2400 ? static_cast<int>(stated) : 300;
}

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

    const ConvertOptions& Options() const { return options_; }

    // What each of the user's files holds, found once: it travels with the
    // file's pages.
    void FindTypes(const std::vector<std::string>& files) {
        for (const std::string& path : files) types_.push_back(SniffFileType(path));
    }

    // The work list is a copy of the files.
    void TakeFiles(const std::vector<std::string>& files) {
        for (std::size_t k = 0; k < files.size(); ++k)
            pages_.push_back(NewPage(files[k], files[k], k));
    }

    // "Same size": the work list is the copies the resize pass writes into
    // this run's folder. Returns 0, or the result code when there is nothing
    // to embed.
    std::int32_t ResizeFiles(const std::vector<std::string>& files, std::uint8_t quality,
                             std::uint16_t width, std::uint16_t height,
                             std::uint8_t filterSelector) {
        // A file that is not a picture the run takes ends the run before
        // anything is decoded, every such file named (with unusable files
        // left out, the pass leaves it out, named).
        if (!options_.skipUnusable) RefuseWhatTheRunDoesNotTake(files);
        copies_.emplace(RunFolder::Create());
        // Paper settings take the scans as they are: orientation, skew and
        // text are found on the user's whole JPEGs, and a page turned by its
        // text is resized upright, never squashed on its side.
        std::vector<std::optional<PageToRecognize>> wholes(files.size());
        if (PaperSettings()) wholes = WholePictures(files);
        std::vector<int> turns(files.size());
        std::vector<bool> sure(files.size()), unsure(files.size());
        if (options_.autoOrient) {
            std::vector<PageToRecognize> todo;
            std::vector<std::size_t> of;
            for (std::size_t k = 0; k < files.size(); ++k)
                if (wholes[k]) todo.push_back(*wholes[k]), of.push_back(k);
            const bool finished = OrientPages(
                todo, ResizeWorkers(), &StopRequested,
                [&](std::size_t k, const TextOrientation& found) {
                    const std::size_t file = of[k];
                    bool notSure = false;
                    const bool taken = TakeOrientation(files[file], k, todo.size(), found, notSure);
                    unsure[file] = notSure;
                    if (!taken) return;
                    sure[file] = true;
                    turns[file] = found.turn;
                    wholes[file]->orientation =
                        TurnedOrientation(wholes[file]->orientation, found.turn);
                });
            if (!finished) return crStopped;
        }
        std::vector<std::string> copyNames;
        ResizeLog log;
        report_.phase = ConvertPhase::Resizing;
        const bool passed =
            ResizeJpegsToTemp(files, copyNames, progress_, quality, width, height, filterSelector,
                              {copies_->Path(), &log, options_, turns, types_});
        report_.skipped = std::move(log.skipped);
        for (Message& w : log.warnings) report_.warnings.push_back(std::move(w));
        if (passed && StopRequested()) return crStopped;
        // With no copy, an empty PDF would only replace the user's file.
        if (!passed || copyNames.empty()) return crNoFiles;
        std::vector<bool> turned, unsurePages;
        for (std::size_t k = 0; k < copyNames.size(); ++k) {
            Page page = NewPage(copyNames[k], log.sources[k], log.indices[k]);
            page.whole = wholes[page.file];
            page.orientationSure = sure[page.file];
            turned.push_back(turns[page.file] != 0);
            unsurePages.push_back(unsure[page.file]);
            pages_.push_back(std::move(page));
        }
        SayHowPagesWereOriented(turned, unsurePages);
        return 0;
    }

    // Whether any setting for paper is on: one reads the pictures whole.
    bool PaperSettings() const {
        return options_.scan != ScanMode::Off || options_.autoOrient || options_.deskew ||
               !options_.ocrLanguages.empty();
    }

    // Each JPEG of `files` as it is to be read whole (its frame, its EXIF
    // orientation where the run follows it, its density); none for others.
    std::vector<std::optional<PageToRecognize>> WholePictures(
        const std::vector<std::string>& files) const {
        std::vector<std::optional<PageToRecognize>> wholes(files.size());
        for (std::size_t k = 0; k < files.size(); ++k) {
            JpegHeader header;
            if (types_[k] != FileType::Jpeg || !ReadJpegHeader(files[k], header) ||
                header.width <= 0 || header.height <= 0)
                continue;
            wholes[k] = PageToRecognize{files[k],
                                        FileType::Jpeg,
                                        0,
                                        header.width,
                                        header.height,
                                        options_.autoRotate ? header.orientation : 1,
                                        ReadingDpi(header.xDpi)};
        }
        return wholes;
    }

    // "Same size" with paper settings: a page whose copy holds fewer than
    // about 150 pixels an inch of its paper may lose its text; said.
    void SayWhereTextMayBeLost() {
        std::vector<bool> small;
        for (const Page& page : pages_) {
            bool lost = false;
            if (page.whole && page.frame.Width > 0) {
                const PageToRecognize& w = *page.whole;
                const bool across = w.orientation >= 5;  // stands on its side
                const int wide = across ? w.height : w.width, high = across ? w.width : w.height;
                const double dpi = PaperDpi(wide, high, w.dpi);
                lost = page.frame.Width * dpi / wide < 150;
            }
            small.push_back(lost);
        }
        if (const std::string pages = PageList(small); !pages.empty())
            report_.warnings.push_back(Say(MessageId::SameSizeBelowReadable, Name(pages)));
    }

    // Throws a PictureError naming the first file of `files` that is not a
    // picture this run takes, with the report's refused list naming every
    // one; missing files are left to the pass, which names and skips them.
    void RefuseWhatTheRunDoesNotTake(const std::vector<std::string>& files) {
        for (std::size_t k = 0; k < files.size(); ++k) {
            const std::string& path = files[k];
            if (WhyNotReadable(path)) continue;
            const FileType type = types_[k];
            if (type == FileType::Jpeg || (options_.allFormats && IsOtherPictureType(type)))
                continue;
            const Message why = IsEmptyFile(path)     ? Say(MessageId::EmptyFile)
                                : options_.allFormats ? NotAPicture(type)
                                                      : NotAJpegFile(type);
            report_.refused.push_back({path, why, TakenWithWhat(path, type)});
        }
        if (report_.refused.empty()) return;
        report_.failedFile = report_.refused.front().path;
        report_.reason = report_.refused.front().reason;
        throw PictureError(report_.failedFile, *report_.reason);
    }

    // Total. Measuring only reads, so it shares the files with other
    // readers; an entry that cannot be opened now counts 0.
    void Measure() {
        for (Page& page : pages_) {
            FileHandle file = OpenForReading(page.path);
            if (file) {
                const std::int64_t size = FileSize(file.get());
                if (size > 0) page.measured = static_cast<std::uint32_t>(size);
                total_ += page.measured;
            }
            PumpMessages();
        }
    }

    // Reads every frame header and places every page; the first entry that
    // fails ends the job. Returns 0 when all passed, else the result code.
    std::int32_t Probe() {
        // Pictures of other formats are decoded and coded again on the
        // workers, ahead of the pages taken here in order.
        std::optional<PicturesAhead> ahead;
        const int workers = std::min(ResizeWorkers(), static_cast<int>(pages_.size()));
        if ((options_.allFormats || options_.scan != ScanMode::Off) && workers > 1) {
            std::vector<std::string> sources;
            std::vector<FileType> types;
            for (const Page& page : pages_) {
                sources.push_back(page.path);
                types.push_back(TypeOf(page));
            }
            if (!copies_) copies_.emplace(RunFolder::Create());
            ahead.emplace(sources, types, PictureSettingsOfRun(), copies_->Path(), workers);
        }
        std::vector<Page> taken;
        for (std::size_t k = 0; k < pages_.size(); ++k) {
            Page& page = pages_[k];
            if (StopRequested()) return crStopped;
            std::vector<Page> made;
            std::optional<Message> why;
            try {
                std::optional<PreparedPicture> ready;
                if (ahead) ready = ahead->Take(k);
                why = ProbeOrPrepare(page, made, ready && ready->made ? &*ready : nullptr);
            } catch (const PictureError& e) {
                // The report names the file apart.
                why = e.Why();
            }
            // A picture left in the middle is no refusal.
            if (StopRequested()) return crStopped;
            if (options_.scan != ScanMode::Off)
                Progress(ConvertPhase::Scanning, page.source,
                         static_cast<std::int32_t>(pages_.size()) - 1,
                         static_cast<std::int32_t>(k) + 1);
            if (why) {
                if (!options_.skipUnusable) {
                    // Every file is looked at, so that all refused ones are
                    // named at once.
                    if (report_.refused.empty()) {
                        report_.failedFile = page.source;
                        report_.reason = why;
                    }
                    report_.refused.push_back(
                        {page.source, *why, TakenWithWhat(page.source, types_[page.file])});
                    continue;
                }
                report_.skipped.push_back({page.source, *why});
                continue;
            }
            for (Page& m : made) taken.push_back(std::move(m));
            PumpMessages();
        }
        if (!report_.refused.empty()) return crNoFiles;
        pages_ = std::move(taken);
        // With nothing left, an empty PDF would only replace the user's file.
        return pages_.empty() ? crNoFiles : 0;
    }

    // Probes a JPEG page, or makes the pages of a picture of another
    // format, into `made`; empty, or why the file is refused. Throws
    // PictureError for a picture that cannot be decoded.
    std::optional<Message> ProbeOrPrepare(Page& page, std::vector<Page>& made,
                                          const PreparedPicture* ready) {
        JpegFrameInfo& info = page.frame;
        PictureOnPage picture;
        // The frame and the identity come from one open, so they describe
        // the same file.
        FileHandle file;
        if (!page.path.empty() && FileExists(page.path)) file = OpenForReading(page.path);
        if (!file) return WhyNotReadable(page.path).value_or(Say(MessageId::CannotBeOpened));
        if (FileSize(file.get()) == 0) return Say(MessageId::EmptyFile);
        if (options_.allFormats) {
            const FileType type = TypeOf(page);
            if (IsOtherPictureType(type)) return PreparePages(page, type, made, ready);
            if (type != FileType::Jpeg) return NotAPicture(type);
        }
        if (!ProbePage(file.get(), info, picture)) {
            std::optional<Message> why = WhyNotReadable(page.path);
            if (!why && !options_.allFormats) why = WhyNotAJpeg(page.path);
            return why ? why : NotAJpeg(options_.acceptGray);
        }
        page.probed = IdentityOf(file.get());
        // Straightening decodes the picture: a frame of more pixels than a
        // picture may have is refused now, before anything is allocated.
        if (options_.deskew)
            CheckPictureSize(page.path, static_cast<std::uint64_t>(info.Width),
                             static_cast<std::uint64_t>(info.Height), 0);
        // A cut file is taken as it is (its bytes are what the user has),
        // said, or left out with the unusable ones. Copies are whole.
        if (page.path == page.source && JpegEndsEarly(file.get())) {
            if (options_.skipUnusable) return WhyDamaged(kJpegEndsEarly);
            report_.warnings.push_back(DamageWarning(page.source, kJpegEndsEarly));
        }
        if (options_.keepIcc) {
            std::vector<std::uint8_t> icc;
            const int colours = info.IsGray ? 1 : info.IsCmyk ? 4 : 3;
            if (ReadOpenJpegIcc(file.get(), icc)) page.profile = KeptProfile(icc, colours, page);
        }
        if (options_.pdfa && info.IsCmyk && page.profile < 0)
            if (std::optional<Message> why = ArchivalCmyk(page.profile)) return why;
        page.place = PlacePicture(options_.page, picture);
        if (std::optional<Message> why = WhyNotAPageSize(options_.page, page.place, picture))
            return why;
        page.picture = picture;
        if (options_.scan != ScanMode::Off) ScanJpegPage(page, ready);
        made.push_back(std::move(page));
        return {};
    }

    // A scan run's JPEG page, coded small unless it stays as it is: the
    // page keeps its place, its image becomes the small one.
    void ScanJpegPage(Page& page, const PreparedPicture* ready) {
        if (ready && ready->error) throw *ready->error;
        if (!copies_) copies_.emplace(RunFolder::Create());
        std::vector<PictureImage> images =
            ready ? ready->images
                  : PreparePicturePages(page.path, FileType::Jpeg, PictureSettingsOfRun(),
                                        copies_->Path(), "alone" + std::to_string(prepared_++));
        if (images.empty()) return;
        // A page that coding small does not make smaller goes in as the
        // user's JPEG.
        if (page.probed.size >= 0 &&
            NoSmallerThanStored(images.front(), static_cast<std::uint64_t>(page.probed.size))) {
            page.scanned = ScanOutcome::Smaller;
            return;
        }
        page.scanned = images.front().scanned;
        total_ -= page.measured;
        total_ += static_cast<std::uint32_t>(images.front().Length());
        page.other = std::move(images.front());
        page.frame.IsGray = 1;
        page.frame.IsCmyk = 0;
        page.profile = -1;
    }

    // The pages of a PNG, WebP, HEIF or TIFF; their data in the run's folder.
    std::optional<Message> PreparePages(const Page& source, FileType type, std::vector<Page>& made,
                                        const PreparedPicture* ready) {
        if (ready && ready->error) throw *ready->error;
        if (!copies_) copies_.emplace(RunFolder::Create());
        std::vector<PictureImage> images =
            ready ? ready->images
                  : PreparePicturePages(source.path, type, PictureSettingsOfRun(), copies_->Path(),
                                        "alone" + std::to_string(prepared_++));
        // The total counts what goes in, not the file.
        total_ -= source.measured;
        for (std::size_t k = 0; k < images.size(); ++k) {
            PictureImage& image = images[k];
            total_ += static_cast<std::uint32_t>(image.Length());
            Page page = NewPage(source.path, source.source, source.file);
            page.type = type;
            page.index = static_cast<std::int32_t>(k);
            page.frame.Width = image.width;
            page.frame.Height = image.height;
            page.frame.IsGray = image.colours == 1 ? 1 : 0;
            PictureOnPage picture{image.width, image.height, image.orientation, image.xDpi,
                                  image.yDpi};
            page.place = PlacePicture(options_.page, picture);
            if (std::optional<Message> why = WhyNotAPageSize(options_.page, page.place, picture))
                return why;
            page.picture = picture;
            // A palette's colours are the profile's too, but the palette
            // names its own colour space: left as it is.
            if (options_.keepIcc && image.colorSpace.rfind("[/Indexed", 0) != 0)
                page.profile = KeptProfile(image.icc, image.colours, page);
            if (image.reencoded)
                report_.warnings.push_back(Say(MessageId::RecodedAsJpeg, Name(source.source),
                                               Number(options_.otherQuality)));
            if (image.chainLoops)
                report_.warnings.push_back(Say(MessageId::ChainOfPagesLoops, Name(source.source),
                                               Number(static_cast<double>(k + 1))));
            page.scanned = image.scanned;
            page.other = std::move(image);
            made.push_back(std::move(page));
        }
        return {};
    }

    // The text layer: every page recognised, several at once. Returns 0, or
    // crStopped.
    std::int32_t Recognise() {
        const std::vector<PageToRecognize> todo = PagesToRead();
        const auto count = static_cast<std::int32_t>(todo.size());
        const bool finished = RecognizePages(
            todo, options_.ocrLanguages, ResizeWorkers(), &StopRequested,
            [&](std::size_t k, RecognizedPage& found) {
                Page& page = pages_[k];
                if (found.recognised)
                    page.words = PlaceWords(found, page.place);
                else
                    report_.warnings.push_back(
                        Say(MessageId::NoTextLayer, Name(page.source), Said(*found.whyNot)));
                Progress(ConvertPhase::Recognising, page.source, count - 1,
                         static_cast<std::int32_t>(k) + 1);
            });
        return finished ? 0 : crStopped;
    }

    // One page's frame, and what places it: the header alone by default,
    // the whole header walk when an option needs more.
    bool ProbePage(int fd, JpegFrameInfo& info, PictureOnPage& picture) const {
        // A scan run makes every page gray or black and white: it takes
        // gray JPEGs as they come.
        const bool acceptGray = options_.acceptGray || options_.scan != ScanMode::Off;
        const bool more = options_.autoRotate || acceptGray || options_.page.fileDpi ||
                          !options_.ocrLanguages.empty();
        if (!more) {
            std::int32_t components = 0;
            if (!ReadOpenJpegFrame(fd, info.Width, info.Height, components) ||
                !EmbedsComponents(components, false))
                return false;
            info.IsCmyk = components == 4 ? 1 : 0;
            picture.width = info.Width;
            picture.height = info.Height;
            return true;
        }
        JpegHeader header;
        if (!ReadOpenJpegHeader(fd, header)) return false;
        const int n = header.components;
        if (!EmbedsComponents(n, acceptGray)) return false;
        info.Width = header.width;
        info.Height = header.height;
        info.IsCmyk = n == 4 ? 1 : 0;
        info.IsGray = n == 1 ? 1 : 0;
        picture = {header.width, header.height, options_.autoRotate ? header.orientation : 1,
                   header.xDpi, header.yDpi};
        return true;
    }

    // The index of a picture's colour profile among those kept, or -1. A
    // PDF/A-1 document is PDF 1.4, which knows profiles up to version 2: a
    // newer one is left out, and said.
    std::int32_t KeptProfile(const std::vector<std::uint8_t>& icc, int colours, const Page& page) {
        if (options_.pdfa == 1 && icc.size() >= 128 && icc[8] > 2) {
            report_.warnings.push_back(
                Say(MessageId::ProfileTooNewForPdfA1, Name(page.source), Number(icc[8])));
            return -1;
        }
        return profiles_.Add(icc, colours);
    }

    // In an archival document, a CMYK picture's colours are those of
    // Debian's CMYK profile (its device's own have no meaning there): the
    // profile's index into `profile`, or why the picture cannot go in.
    std::optional<Message> ArchivalCmyk(std::int32_t& profile) {
        try {
            if (cmykProfile_.empty())
                cmykProfile_ = ReadArchivalProfile(kCmykProfilePath, kCmykProfilePackage, 4);
        } catch (const std::exception& e) {
            return Say(MessageId::CmykAnd, Said(MessageOf(e)));
        }
        profile = profiles_.Add(cmykProfile_, 4);
        return {};
    }

    // Turns the pages by hand as the options say, in their order; empty, or
    // why not (a page that is not there), before anything is written.
    std::optional<Message> TurnPagesByHand() {
        for (Page& page : pages_)
            if (page.file < options_.fileTurns.size())
                page.hand = (options_.fileTurns[page.file] % 360 + 360) % 360 / 90 * 90;
        for (const PageTurn& turn : options_.turns) {
            std::vector<std::int32_t> named;
            std::string why;
            if (!PagesNamed(turn.pages, static_cast<std::int32_t>(pages_.size()), named, why))
                return Say(MessageId::CannotTurnPages, Reason(why));
            for (const std::int32_t p : named) {
                Page& page = pages_[static_cast<std::size_t>(p)];
                page.hand = TurnByHand(turn, page.place.rotate, page.hand);
            }
        }
        return {};
    }

    // An archival document's profile for its output intent (sRGB).
    void SetOutputProfile(std::vector<std::uint8_t> icc) { outputProfile_ = std::move(icc); }

    // Writes every object in order, with the stop checkpoints between them.
    // Returns crStopped at a checkpoint, else crDone; errors propagate.
    std::int32_t Write(PdfOutput& out, bool removeCopies) {
        const PdfLayout layout = LayoutOfRun();
        PdfObjects objects(out, layout);
        WriteCatalog(objects);
        if (!WritePageObjects(objects) || !WriteImages(out, objects, layout, removeCopies) ||
            !WriteContents(objects, layout))
            return crStopped;
        // An archival document says the same in its metadata as in its
        // information dictionary, which then always has its dates.
        const std::time_t when = ArchivalTime();
        const DocumentInfo info =
            layout.archival ? ArchivalInfo(options_.info, &report_.warnings) : options_.info;
        if (layout.info) WriteInfo(objects, info, layout.archival ? PdfDate(when) : std::string());
        if (layout.outline) {
            std::vector<std::string> titles;
            for (const Page& page : pages_) titles.push_back(BaseName(page.source));
            WriteOutline(objects, titles);
        }
        if (layout.text) WriteTextFont(objects, codes_);
        if (!WriteSoftMasks(out, objects)) return crStopped;
        profiles_.Write(objects);
        objects.Finish(layout.archival ? WriteArchival(objects, info, when) : std::string());
        out.Flush();
        return crDone;
    }

    // An archival document's metadata and output intent profile; returns
    // its file identifier.
    std::string WriteArchival(PdfObjects& objects, const DocumentInfo& info, std::time_t when) {
        const std::string xmp = XmpMetadata(options_.pdfa, info, kPdfProducer, when);
        written_.push_back({MessageId::Metadata, WriteMetadata(objects, xmp), xmp});
        written_.push_back(
            {MessageId::OutputIntentProfile,
             WriteProfile(objects, objects.Layout().OutputProfile(), outputProfile_, 3),
             std::string(outputProfile_.begin(), outputProfile_.end())});
        std::vector<std::string> files;
        for (const Page& page : pages_) files.push_back(page.source);
        return FileIdentifier(xmp, files);
    }

    // What the file will hold. Soft masks need PDF 1.4, 16-bit samples 1.5,
    // colour profiles 1.3.
    PdfLayout LayoutOfRun() {
        PdfLayout layout{static_cast<std::int32_t>(pages_.size()),
                         !options_.info.Empty() || options_.pdfa != 0, options_.bookmarks,
                         !options_.ocrLanguages.empty()};
        layout.profiles = profiles_.Count();
        if (layout.profiles > 0) layout.minorVersion = 3;
        // PDF/A-1 is PDF 1.4 (and its pictures are made to fit it).
        layout.archival = options_.pdfa;
        if (layout.archival) layout.minorVersion = 4;
        for (Page& page : pages_) {
            if (!page.other) continue;
            if (!page.other->mask.empty()) {
                page.mask = layout.masks++;
                layout.minorVersion = std::max(layout.minorVersion, 4);
            }
            if (page.other->bits == 16) layout.minorVersion = std::max(layout.minorVersion, 5);
        }
        return layout;
    }

    // The page tree and the pages; false when stopped.
    bool WritePageObjects(PdfObjects& objects) {
        const auto n = static_cast<std::int32_t>(pages_.size());
        BeginPageTree(objects);
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return false;
            WritePageTreeKid(objects, p);
            PumpMessages();
        }
        EndPageTree(objects);
        for (std::int32_t p = 0; p < n; ++p) {
            if (StopRequested()) return false;
            const Page& page = pages_[static_cast<std::size_t>(p)];
            // A turn by hand turns the page as a whole: its drawing and
            // text layer stay as placed.
            PagePlacement shown = page.place;
            shown.rotate = (page.place.rotate + page.hand) % 360;
            WritePage(objects, p, page.frame, shown);
            PumpMessages();
        }
        return true;
    }

    // Every page's image stream, in page order; false when stopped.
    bool WriteImages(PdfOutput& out, PdfObjects& objects, const PdfLayout& layout,
                     bool removeCopies) {
        std::uint32_t done = 0;
        for (std::int32_t p = 0; p < layout.pages; ++p) {
            if (StopRequested()) return false;
            const Page& page = pages_[static_cast<std::size_t>(p)];
            const std::string profile =
                page.profile >= 0
                    ? "[/ICCBased " + std::to_string(layout.Profile(page.profile)) + " 0 R]"
                    : std::string();
            if (page.other) {
                const PictureImage& image = *page.other;
                BeginPictureImage(objects, p,
                                  {image.width, image.height, image.bits, image.filter,
                                   image.decodeParms, profile.empty() ? image.colorSpace : profile,
                                   image.decode, image.mask.empty() ? 0 : layout.Mask(page.mask)});
                CopyPicture(out, objects, page, p, done);
            } else {
                BeginImage(objects, p, page.frame, profile);
                EmbedJpeg(out, objects, page, p, removeCopies, done);
            }
            objects.EndStream();
            PumpMessages();
        }
        return true;
    }

    // A JPEG's bytes as they were probed, into the image stream begun.
    void EmbedJpeg(PdfOutput& out, PdfObjects& objects, const Page& page, std::int32_t p,
                   bool removeCopies, std::uint32_t& done) {
        // A copy goes once it has been embedded, or once embedding it
        // failed; the run's folder takes whatever is left.
        struct CopyRemover {
            const std::string* path;
            ~CopyRemover() {
                if (path) DeleteFile(*path);
            }
        } remover{removeCopies ? &page.path : nullptr};
        FileHandle image = OpenForReading(page.path);
        if (!image) throw CannotOpen(page.source, page.path);
        ExpectAsProbed(image.get(), page);
        const auto size = static_cast<std::uint64_t>(page.probed.size);
        objects.BeginStream(size);
        if (options_.verify)
            embedded_.push_back({page.path, page.source, page.probed, out.Position(), size, 0, p});
        out.CopyFrom(image.get(), size, page.source);
        // Written to while it was being copied?
        if (IdentityOf(image.get()) != page.probed) throw Changed(page);
        done += static_cast<std::uint32_t>(size);
        Progress(ConvertPhase::Embedding, page.path, Low32(total_), Low32(done));
    }

    // Every page's content stream (its text layer included); false when
    // stopped.
    bool WriteContents(PdfObjects& objects, const PdfLayout& layout) {
        for (std::int32_t p = 0; p < layout.pages; ++p) {
            if (StopRequested()) return false;
            const Page& page = pages_[static_cast<std::size_t>(p)];
            const bool turned = page.place.rotate != 0 || page.skew != 0;
            WritePageContent(objects, p, page.place,
                             layout.text ? TextLayerOperators(page.words, codes_,
                                                              turned ? page.place.toMedia : nullptr)
                                         : std::string());
            PumpMessages();
        }
        return true;
    }

    // The soft masks of pictures with transparency; false when stopped.
    bool WriteSoftMasks(PdfOutput& out, PdfObjects& objects) {
        for (const Page& page : pages_) {
            if (!page.other || page.other->mask.empty()) continue;
            if (StopRequested()) return false;
            const PictureImage& image = *page.other;
            BeginSoftMask(objects, page.mask, image.width, image.height, image.maskBits);
            FileHandle mask = OpenForReading(image.mask);
            const std::int64_t size = mask ? FileSize(mask.get()) : -1;
            if (size < 0) throw PdfWriteError(Say(MessageId::CannotReadMask, Name(page.source)));
            objects.BeginStream(static_cast<std::uint64_t>(size));
            out.CopyFrom(mask.get(), static_cast<std::uint64_t>(size), page.source);
            objects.EndStream();
            PumpMessages();
        }
        return true;
    }

    // Reads the written file back before it replaces anything.
    void Verify(int fd, const std::string& outputPath) {
        Progress(ConvertPhase::Verifying, outputPath, 0, 0);
        report_.verified = VerifyWrittenPdf(fd, outputPath, embedded_, written_);
    }

  private:
    // The setting that would take a refused file, if one would.
    TakenWith TakenWithWhat(const std::string& path, FileType type) const {
        if (!options_.acceptGray && IsGrayscaleJpeg(path)) return TakenWith::AcceptGray;
        if (!options_.allFormats && IsOtherPictureType(type)) return TakenWith::AllFormats;
        return TakenWith::Nothing;
    }

    PictureSettings PictureSettingsOfRun() const { return {options_, &StopRequested}; }

    // What the file of a page holds: the user's file's type; a "Same size"
    // copy is a JPEG.
    FileType TypeOf(const Page& page) const {
        if (page.path != page.source) return FileType::Jpeg;
        return page.file < types_.size() ? types_[page.file] : FileType::Unknown;
    }

    // The pages as recognition reads them: each one's picture, upright as
    // the page stands it, and the density its file states, if plausible.
    std::vector<PageToRecognize> PagesToRead() const {
        std::vector<PageToRecognize> pages;
        for (const Page& page : pages_) {
            if (page.whole) {
                pages.push_back(*page.whole);
                pages.back().findTurn = !page.orientationSure;
                pages.back().skew = page.skew;
                continue;
            }
            pages.push_back({page.path, page.type, page.index, page.frame.Width, page.frame.Height,
                             page.picture.orientation, ReadingDpi(page.picture.xDpi),
                             !page.orientationSure, page.skew});
        }
        return pages;
    }

    // Page numbers from 1, as "1-3, 5", of the pages marked in `marked`;
    // after a dozen runs of pages, "..." stands for the rest.
    static std::string PageList(const std::vector<bool>& marked) {
        constexpr int kRunsListed = 12;
        std::string pages;
        int runs = 0;
        for (std::size_t p = 0; p < marked.size();) {
            if (!marked[p]) {
                ++p;
                continue;
            }
            if (++runs > kRunsListed) return pages + ", ...";
            std::size_t last = p;
            while (last + 1 < marked.size() && marked[last + 1]) ++last;
            pages += (pages.empty() ? "" : ", ") + std::to_string(p + 1) +
                     (last > p ? "-" + std::to_string(last + 1) : "");
            p = last + 1;
        }
        return pages;
    }

    // A picture page's stream: its prepared file, or the parts of the
    // user's file it names, which must be the file that was read.
    void CopyPicture(PdfOutput& out, PdfObjects& objects, const Page& page, std::int32_t p,
                     std::uint32_t& done) {
        const PictureImage& image = *page.other;
        FileHandle data = OpenForReading(image.data);
        if (!data) throw CannotOpen(page.source, image.data);
        const bool users = !image.ranges.empty();
        const FileIdentity identity = IdentityOf(data.get());
        if (users && identity != image.dataIdentity) throw Changed(page);
        std::vector<std::pair<std::uint64_t, std::uint64_t>> parts = image.ranges;
        if (!users) parts.emplace_back(0, static_cast<std::uint64_t>(identity.size));
        std::uint64_t length = 0;
        for (const auto& part : parts) length += part.second;
        objects.BeginStream(length);
        for (const auto& [from, size] : parts) {
            if (::lseek(data.get(), static_cast<off_t>(from), SEEK_SET) < 0)
                throw PdfWriteError(Say(MessageId::CannotRead, Name(page.source)));
            if (options_.verify)
                embedded_.push_back(
                    {image.data, page.source, identity, out.Position(), size, from, p});
            out.CopyFrom(data.get(), size, page.source);
        }
        if (IdentityOf(data.get()) != identity) throw Changed(page);
        done += static_cast<std::uint32_t>(length);
        Progress(ConvertPhase::Embedding, page.path, Low32(total_), Low32(done));
    }

    static PdfWriteError Changed(const Page& page) {
        return PdfWriteError(Say(MessageId::ChangedDuringRun, Name(page.source)));
    }

    // `source`'s picture, in the file at `path`, cannot be opened to be
    // embedded.
    static PdfWriteError CannotOpen(const std::string& source, const std::string& path) {
        if (const std::optional<Message> why = WhyNotReadable(path))
            return PdfWriteError(Say(MessageId::CannotOpenBecause, Name(source), Said(*why)));
        return PdfWriteError(Say(MessageId::CannotOpen, Name(source)));
    }

    // The open file about to be embedded must be the one whose frame the
    // page declares: the same file, unchanged, with the same frame.
    static void ExpectAsProbed(int fd, const Page& page) {
        if (IdentityOf(fd) != page.probed) throw Changed(page);
        std::int32_t width = 0, height = 0, components = 0;
        const JpegFrameInfo& f = page.frame;
        const std::int32_t declared = f.IsGray ? 1 : f.IsCmyk ? 4 : 3;
        if (!ReadOpenJpegFrame(fd, width, height, components) || width != f.Width ||
            height != f.Height || components != declared)
            throw Changed(page);
    }

    ProgressProc progress_;
    ConvertReport& report_;
    const ConvertOptions& options_;
    std::vector<Page> pages_;
    std::vector<FileType> types_;  // what each of the user's files holds
    std::uint32_t total_ = 0;
    std::optional<RunFolder> copies_;  // "Same size": gone at every exit
    TextCodes codes_;                  // the text layer's characters
    int prepared_ = 0;                 // pictures of other formats prepared so far
    ColourProfiles profiles_;          // with --keep-icc
    // With verification: each page's image stream in the output.
    std::vector<EmbeddedImage> embedded_;
    // An archival document's profiles and the streams written from memory.
    std::vector<std::uint8_t> outputProfile_, cmykProfile_;
    std::vector<WrittenStream> written_;

  public:
    // A scan run: which pages went which way, a line for each way
    // ("scanned black and white: pages 1-3, 5").
    void SayHowPagesWereScanned() {
        if (options_.scan == ScanMode::Off) return;
        static const MessageId kNames[] = {MessageId::KeptInColour, MessageId::ScannedBlackAndWhite,
                                           MessageId::ScannedGray, MessageId::KeptGrayTooFaint,
                                           MessageId::KeptAsTheyCame};
        for (const ScanOutcome kind :
             {ScanOutcome::BlackAndWhite, ScanOutcome::Gray, ScanOutcome::Faint,
              ScanOutcome::AsItWas, ScanOutcome::Smaller}) {
            // "Kept in colour" is a choice only where the run decides.
            if (kind == ScanOutcome::AsItWas && options_.scan != ScanMode::Decide) continue;
            std::vector<bool> these;
            for (const Page& page : pages_) these.push_back(page.scanned == kind);
            if (const std::string pages = PageList(these); !pages.empty())
                report_.notes.push_back(Say(kNames[static_cast<int>(kind)], Name(pages)));
        }
    }

    // Crooked pages are drawn straight; the report names them. Returns 0,
    // or crStopped.
    std::int32_t Straighten() {
        const std::vector<PageToRecognize> todo = PagesToRead();
        const auto count = static_cast<std::int32_t>(todo.size());
        std::vector<bool> straightened(pages_.size());
        const bool finished =
            MeasureSkews(todo, ResizeWorkers(), &StopRequested, [&](std::size_t k, double degrees) {
                Progress(ConvertPhase::Straightening, pages_[k].source, count - 1,
                         static_cast<std::int32_t>(k) + 1);
                if (degrees == 0) return;
                TurnDrawing(pages_[k].place, -degrees);
                pages_[k].skew = degrees;
                straightened[k] = true;
            });
        if (const std::string pages = PageList(straightened); !pages.empty())
            report_.notes.push_back(Say(MessageId::Straightened, Name(pages)));
        return finished ? 0 : crStopped;
    }

    // Pages whose text stands turned are turned upright, where the answer
    // is sure; the report names both kinds. Returns 0, or crStopped.
    std::int32_t OrientByText() {
        const std::vector<PageToRecognize> todo = PagesToRead();
        std::vector<bool> turned(pages_.size()), unsure(pages_.size());
        const bool finished = OrientPages(
            todo, ResizeWorkers(), &StopRequested,
            [&](std::size_t k, const TextOrientation& found) {
                Page& page = pages_[k];
                bool notSure = false;
                const bool taken = TakeOrientation(page.source, k, todo.size(), found, notSure);
                unsure[k] = notSure;
                if (!taken) return;
                page.orientationSure = true;
                if (found.turn == 0) return;
                page.picture.orientation = TurnedOrientation(page.picture.orientation, found.turn);
                page.place = PlacePicture(options_.page, page.picture);
                turned[k] = true;
            });
        SayHowPagesWereOriented(turned, unsure);
        return finished ? 0 : crStopped;
    }

    // The answer for picture k of `count` being turned upright: its progress
    // call, a warning where none came; true when it is sure. `unsure` says
    // whether the picture is to be named as having no sure orientation (a
    // page without text, a photo, has none to be unsure of).
    bool TakeOrientation(const std::string& source, std::size_t k, std::size_t count,
                         const TextOrientation& found, bool& unsure) {
        Progress(ConvertPhase::Orienting, source, static_cast<std::int32_t>(count) - 1,
                 static_cast<std::int32_t>(k) + 1);
        if (found.whyNot)
            report_.warnings.push_back(
                Say(MessageId::CannotTellOrientation, Name(source), Said(*found.whyNot)));
        if (found.found && found.confidence >= kSureOrientation) return true;
        unsure = !found.whyNot && found.looksLikeText;
        return false;
    }

    void SayHowPagesWereOriented(const std::vector<bool>& turned, const std::vector<bool>& unsure) {
        if (const std::string pages = PageList(turned); !pages.empty())
            report_.notes.push_back(Say(MessageId::TurnedUpright, Name(pages)));
        if (const std::string pages = PageList(unsure); !pages.empty())
            report_.notes.push_back(Say(MessageId::NoSureOrientation, Name(pages)));
    }
};

}  // namespace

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
    // A language that is not there is refused before anything is done.
    if (!Options.ocrLanguages.empty())
        if (std::optional<Message> why = WhyNotOcrLanguages(Options.ocrLanguages))
            throw MessageError(*why);

    // So is turning pages by their text without the data it needs.
    if (Options.autoOrient)
        if (std::optional<Message> why = WhyNoPageOrientation()) throw MessageError(*why);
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
    }
    if (code != 0) return job.Finished(code);
    // Copies stay until they have been compared with what went in.
    return job.Finished(WriteOutput(job, OutputPath, std::move(place), Resize && !Options.verify,
                                    Options.verify, report));
}

}  // namespace tolvane
