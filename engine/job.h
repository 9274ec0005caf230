// One call of ConvertJpegsToPdf as a job of phases, and the pages it
// makes: taking the pictures in (job_pages.cpp), turning, straightening and
// reading them (job_paper.cpp), and writing the PDF (job_writing.cpp); the
// order of the phases is convert.cpp's.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/archival.h"
#include "engine/colour_profiles.h"
#include "engine/convert.h"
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
#include "engine/source_file.h"
#include "engine/verify.h"
#include "imaging/jpeg_codec.h"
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

inline const std::string kConverting = "converting..";
inline const std::string kFinished = "Finished!";
// Why a file is refused: it is not what the run takes.
inline Message NotAJpeg(bool acceptGray) {
    return Say(acceptGray ? MessageId::NotASupportedJpegOrGray : MessageId::NotASupportedJpeg);
}

// Sizes count modulo 2^32, as the progress callback's 32-bit totals do.
inline std::int32_t Low32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

inline bool StopRequested() {
    return ConvertStopRequested.load(std::memory_order_relaxed);
}

// One page of the PDF: the file whose bytes it embeds (a copy in "Same
// size"), the user's file it comes from, and its frame.
struct Page {
    std::string path;
    std::string source;
    FileIdentity probed;  // the file as its frame was read
    // A picture coded again after the probe: its user's file (`source`) as
    // it was probed, which it must stay until the PDF is checked; size -1
    // for none.
    FileIdentity codedFromProbed;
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

// The pixels of the picture a page draws: its own stream's for a picture
// of another format or a scan coded small, else its JPEG's frame.
inline std::pair<int, int> PictureSize(const Page& page) {
    return page.other ? std::pair{page.other->width, page.other->height}
                      : std::pair{page.frame.Width, page.frame.Height};
}

inline Page NewPage(const std::string& path, const std::string& source, std::size_t file) {
    Page page;
    page.path = path;
    page.source = source;
    page.file = file;
    return page;
}

// Why a file of `type` is not taken, when every format is.
inline Message NotAPicture(FileType type) {
    if (const std::optional<Message> what = DescribeFileType(type))
        return Say(MessageId::NotAPictureTakenItIs, Said(*what));
    return Say(MessageId::NotAPictureTaken);
}

// The density to tell the readers of a page: the one its file states, if
// plausible, else 300.
inline int ReadingDpi(double stated) {
    return stated >= 70 && stated <= 2400 ? static_cast<int>(stated) : 300;
}

// A number of bytes in megabytes, as the messages say sizes.
MessagePart Megabytes(std::uint64_t bytes);

inline std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One call of ConvertJpegsToPdf, phase by phase: build the work list
// (resizing in "Same size"), measure, probe, create the output, write.
class Job {
  public:
    // What keeping under a size did, said once the PDF's size is known.
    struct Fitting {
        int taken = 0, lowest = 0, highest = 0, fewer = 0, kept = 0;
    };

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
    void FindTypes(const std::vector<std::string>& files);

    // The work list is a copy of the files.
    void TakeFiles(const std::vector<std::string>& files);

    // "Same size": the work list is the copies the resize pass writes into
    // this run's folder. Returns 0, or the result code when there is nothing
    // to embed.
    std::int32_t ResizeFiles(const std::vector<std::string>& files, std::uint8_t quality,
                             std::uint16_t width, std::uint16_t height,
                             std::uint8_t filterSelector);

    // Whether any setting for paper is on: one reads the pictures whole.
    bool PaperSettings() const;
    // Whether the run decodes the pictures after probing them: a paper
    // setting, or one that codes them again.
    bool ReadsPictures() const;

    // Each JPEG of `files` as it is to be read whole (its frame, its EXIF
    // orientation where the run follows it, its density); none for others.
    std::vector<std::optional<PageToRecognize>> WholePictures(
        const std::vector<std::string>& files) const;

    // "Same size" with paper settings: a page whose copy holds fewer than
    // about 150 pixels an inch of its paper may lose its text; said.
    void SayWhereTextMayBeLost();

    // Throws a PictureError naming the first file of `files` that is not a
    // picture this run takes, with the report's refused list naming every
    // one; missing files are left to the pass, which names and skips them.
    void RefuseWhatTheRunDoesNotTake(const std::vector<std::string>& files);

    // Total. Measuring only reads, so it shares the files with other
    // readers; an entry that cannot be opened now counts 0.
    void Measure();

    // Reads every frame header and places every page; the first entry that
    // fails ends the job. Returns 0 when all passed, else the result code.
    std::int32_t Probe();

    // Probes a JPEG page, or makes the pages of a picture of another
    // format, into `made`; empty, or why the file is refused. Throws
    // PictureError for a picture that cannot be decoded.
    std::optional<Message> ProbeOrPrepare(Page& page, std::vector<Page>& made,
                                          const PreparedPicture* ready);

    // The JPEG file holding a page's picture where it may be coded again:
    // a JPEG page's own (not CMYK), or the JPEG this run coded for a
    // picture of another format or a scan (without a mask); empty for the
    // others, which go in as they are.
    static std::string JpegToCodeAgain(const Page& page);

    // Calls `read` with JpegToCodeAgain's file as a JpegFile: the user's
    // own JPEG opened again, which must still be the file probed (see
    // ReadUnchanged), or this run's own file as it is.
    template <class Read>
    static auto ReadJpegToCodeAgain(const Page& page, Read read) {
        if (page.other) return read(JpegFile(JpegToCodeAgain(page)));
        return ReadUnchanged(page.path, page.probed, page.source,
                             [&](int fd) { return read(JpegFile(page.path, fd)); });
    }

    // A page's picture coded again into `copy` from JpegToCodeAgain's file:
    // the page takes it, its size and colours, and keeps its place. False,
    // changing nothing, when the copy cannot be read back as a JPEG.
    bool TakeCopy(Page& page, const std::string& copy);

    // The pages made of `page`'s file of `type`: ahead on a worker
    // (`ready`), or now. Either way they must have been made of the file
    // as it was probed; throws SourceChangedError otherwise.
    std::vector<PictureImage> PreparedFromProbed(const Page& page, FileType type,
                                                 const PreparedPicture* ready);

    // A scan run's JPEG page, coded small unless it stays as it is: the
    // page keeps its place, its image becomes the small one.
    void ScanJpegPage(Page& page, const PreparedPicture* ready);

    // The pages of a PNG, WebP, HEIF or TIFF; their data in the run's folder.
    std::optional<Message> PreparePages(const Page& source, FileType type, std::vector<Page>& made,
                                        const PreparedPicture* ready);

    // The text layer: every page recognised, several at once. Returns 0, or
    // crStopped.
    std::int32_t Recognise();

    // One page's frame, and what places it: the header alone by default,
    // the whole header walk when an option needs more.
    bool ProbePage(int fd, JpegFrameInfo& info, PictureOnPage& picture) const;

    // The index of a picture's colour profile among those kept, or -1. A
    // PDF/A-1 document is PDF 1.4, which knows profiles up to version 2: a
    // newer one is left out, and said.
    std::int32_t KeptProfile(const std::vector<std::uint8_t>& icc, int colours, const Page& page);

    // In an archival document, a CMYK picture's colours are those of
    // Debian's CMYK profile (its device's own have no meaning there): the
    // profile's index into `profile`, or why the picture cannot go in.
    std::optional<Message> ArchivalCmyk(std::int32_t& profile);

    // Turns the pages by hand as the options say, in their order; empty, or
    // why not (a page that is not there), before anything is written.
    std::optional<Message> TurnPagesByHand();

    // An archival document's profile for its output intent (sRGB).
    void SetOutputProfile(std::vector<std::uint8_t> icc) { outputProfile_ = std::move(icc); }

    // Writes every object in order, with the stop checkpoints between them.
    // Returns crStopped at a checkpoint, else crDone; errors propagate.
    std::int32_t Write(PdfOutput& out, bool removeCopies);

    // An archival document's metadata and output intent profile; returns
    // its file identifier.
    std::string WriteArchival(PdfObjects& objects, const DocumentInfo& info, std::time_t when);

    // What the file will hold. Soft masks need PDF 1.4, 16-bit samples 1.5,
    // colour profiles 1.3.
    PdfLayout LayoutOfRun();

    // The page tree and the pages; false when stopped.
    bool WritePageObjects(PdfObjects& objects);

    // Every page's image stream, in page order; false when stopped.
    bool WriteImages(PdfOutput& out, PdfObjects& objects, const PdfLayout& layout,
                     bool removeCopies);

    // A JPEG's bytes as they were probed, into the image stream begun.
    void EmbedJpeg(PdfOutput& out, PdfObjects& objects, const Page& page, std::int32_t p,
                   bool removeCopies, std::uint32_t& done);

    // Every page's content stream (its text layer included); false when
    // stopped.
    bool WriteContents(PdfObjects& objects, const PdfLayout& layout);

    // The soft masks of pictures with transparency; false when stopped.
    bool WriteSoftMasks(PdfOutput& out, PdfObjects& objects);

    // Reads the written file back before it replaces anything.
    void Verify(int fd, const std::string& outputPath);

  private:
    // The setting that would take a refused file, if one would.
    TakenWith TakenWithWhat(const std::string& path, FileType type) const;

    PictureSettings PictureSettingsOfRun() const { return {options_, &StopRequested}; }

    // What the file of a page holds: the user's file's type; a "Same size"
    // copy is a JPEG.
    FileType TypeOf(const Page& page) const;

    // The pages as recognition reads them: each one's picture, upright as
    // the page stands it, and the density its file states, if plausible.
    std::vector<PageToRecognize> PagesToRead() const;

    // The pages marked in `marked`, numbered from 1: "page 3", "pages 1-3,
    // 5"; after a dozen runs of pages, "..." stands for the rest. None when
    // none is marked.
    static std::optional<Message> PageList(const std::vector<bool>& marked);

    // A picture page's stream: its prepared file, or the parts of the
    // user's file it names, which must be the file that was read.
    void CopyPicture(PdfOutput& out, PdfObjects& objects, const Page& page, std::int32_t p,
                     std::uint32_t& done);

    // The open file about to be embedded must be the one whose frame the
    // page declares: the same file, unchanged, with the same frame.
    static void ExpectAsProbed(int fd, const Page& page);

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
    std::optional<Fitting> fitted_;  // what KeepUnderSize did

  public:
    // A scan run: which pages went which way, a line for each way
    // ("scanned black and white: pages 1-3, 5").
    void SayHowPagesWereScanned();

    // Crooked pages are drawn straight; the report names them. Returns 0,
    // or crStopped.
    std::int32_t Straighten();

    // Pictures held as JPEG (JpegToCodeAgain) drawn at more than the
    // options' maxDpi are resampled to it and coded again at `quality`,
    // several at once; the report names them, and the pages left above it.
    // Returns 0, or crStopped.
    std::int32_t BringDownToDpi(std::uint8_t quality);

    // With the options' maxBytes: the pictures held as JPEG
    // (JpegToCodeAgain) that take more per pixel than their share of the
    // size are coded again into it (at most `quality`), several at once,
    // each decoded once; Fitted says how. Returns 0, or crStopped.
    std::int32_t KeepUnderSize(std::uint8_t quality);

    const std::optional<Fitting>& Fitted() const { return fitted_; }

    // Pages whose text stands turned are turned upright, where the answer
    // is sure; the report names both kinds. Returns 0, or crStopped.
    std::int32_t OrientByText();

    // The answer for picture k of `count` being turned upright: its progress
    // call, a warning where none came; true when it is sure. `unsure` says
    // whether the picture is to be named as having no sure orientation (a
    // page without text, a photo, has none to be unsure of).
    bool TakeOrientation(const std::string& source, std::size_t k, std::size_t count,
                         const TextOrientation& found, bool& unsure);

    void SayHowPagesWereOriented(const std::vector<bool>& turned, const std::vector<bool>& unsure);
};

}  // namespace tolvane
