/*
 * Writes the run's pages as one PDF and checks the result. LayoutOfRun settles the version and the
 * numbers before the first object, so that pieces can refer to objects written later. Write then
 * goes through page tree, images, contents and extras, and a stop on the way leaves it before
 * Finish. Page pictures are copied straight from their files, whose identity is compared before
 * and after, so a changed file ends the run. embedded_ and written_ collect what Verify needs
 * afterwards.
 */
#include "engine/job.h"

namespace tolvane {

std::int32_t Job::Write(PdfOutput& out, bool removeCopies) {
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
    // Comes after WriteContents, where the text layers of all pages were given the same codes_.
    if (layout.text) WriteTextFont(objects, codes_);
    if (!WriteSoftMasks(out, objects)) return crStopped;
    profiles_.Write(objects);
    // The argument is worked out first, so metadata and output profile are written before Finish
    // runs.
    objects.Finish(layout.archival ? WriteArchival(objects, info, when) : std::string());
    out.Flush();
    return crDone;
}

// Keeps the bytes of both streams in written_ for Verify, next to what the writing calls returned.
// The identifier handed back is made from the metadata and the source names.
std::string Job::WriteArchival(PdfObjects& objects, const DocumentInfo& info, std::time_t when) {
    const std::string xmp = XmpMetadata(options_.pdfa, info, kPdfProducer, when);
    written_.push_back({MessageId::Metadata, WriteMetadata(objects, xmp), xmp});
    written_.push_back({MessageId::OutputIntentProfile,
                        WriteProfile(objects, objects.Layout().OutputProfile(), outputProfile_, 3),
                        std::string(outputProfile_.begin(), outputProfile_.end())});
    std::vector<std::string> files;
    for (const Page& page : pages_) files.push_back(page.source);
    return FileIdentifier(xmp, files);
}

// Runs before anything is written, and also gives each masked page its mask number, which
// WriteImages and WriteSoftMasks use. The profile count must be final by now, or a later profile
// would be missing from the layout.
PdfLayout Job::LayoutOfRun() {
    PdfLayout layout{static_cast<std::int32_t>(pages_.size()),
                     !options_.info.Empty() || options_.pdfa != 0, options_.bookmarks,
                     !options_.ocrLanguages.empty()};
    layout.profiles = profiles_.Count();
    if (layout.profiles > 0) layout.minorVersion = 3;
    // PDF/A-1 is PDF 1.4 (and its pictures are made to fit it).
    layout.archival = options_.pdfa;
    // From here the version only rises: a run with a profile stands at 3, a mask lifts it to 4 and
    // a 16-bit picture to 5.
    if (layout.archival) layout.minorVersion = 4;
    for (Page& page : pages_) {
        if (!page.other) continue;
        if (!page.other->mask.empty()) {
            // Counted over masked pages only: if just pages 2 and 5 have masks, they get
            // neighbouring numbers.
            page.mask = layout.masks++;
            layout.minorVersion = std::max(layout.minorVersion, 4);
        }
        if (page.other->bits == 16) layout.minorVersion = std::max(layout.minorVersion, 5);
    }
    return layout;
}

bool Job::WritePageObjects(PdfObjects& objects) {
    const auto n = static_cast<std::int32_t>(pages_.size());
    // Two passes, since the tree lists all pages before the page objects follow.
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
        // A place at 270 with a hand turn of 180 gives 450 % 360 = 90.
        shown.rotate = (page.place.rotate + page.hand) % 360;
        WritePage(objects, p, page.frame, shown);
        PumpMessages();
    }
    return true;
}

bool Job::WriteImages(PdfOutput& out, PdfObjects& objects, const PdfLayout& layout,
                      bool removeCopies) {
    std::uint32_t done = 0;
    for (std::int32_t p = 0; p < layout.pages; ++p) {
        if (StopRequested()) return false;
        const Page& page = pages_[static_cast<std::size_t>(p)];
        // A kept profile's reference stands in for the picture's own colour space; when this is
        // empty, the picture keeps its own.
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
        // CopyPicture and EmbedJpeg began the stream, as the length is worked out there.
        objects.EndStream();
        PumpMessages();
    }
    return true;
}

void Job::EmbedJpeg(PdfOutput& out, PdfObjects& objects, const Page& page, std::int32_t p,
                    bool removeCopies, std::uint32_t& done) {
    // A copy goes once it has been embedded, or once embedding it
    // failed; the run's folder takes whatever is left.
    struct CopyRemover {
        // Null when the file is to stay. The guard is declared before the file handle and so
        // destroyed after it: the file is closed by the time it is deleted.
        const std::string* path;
        ~CopyRemover() {
            if (path) DeleteFile(*path);
        }
    } remover{removeCopies ? &page.path : nullptr};
    FileHandle image = OpenForReading(page.path);
    if (!image) throw CannotOpenSource(page.source, page.path);
    ExpectAsProbed(image.get(), page);
    const auto size = static_cast<std::uint64_t>(page.probed.size);
    objects.BeginStream(size);
    // Noted before the copy, while Position is still where the stream's bytes begin. The last two
    // fields name the user's file only where TakeCopy put a copy in its place.
    if (options_.verify)
        embedded_.push_back({page.path, page.source, page.probed, out.Position(), size, 0, p,
                             page.codedFromProbed.size < 0 ? std::string() : page.source,
                             page.codedFromProbed});
    out.CopyFrom(image.get(), size, page.source);
    // Written to while it was being copied?
    ExpectUnchanged(image.get(), page.probed, page.source);
    done += static_cast<std::uint32_t>(size);
    Progress(ConvertPhase::Embedding, page.path, Low32(total_), Low32(done));
}

bool Job::WriteContents(PdfObjects& objects, const PdfLayout& layout) {
    for (std::int32_t p = 0; p < layout.pages; ++p) {
        if (StopRequested()) return false;
        const Page& page = pages_[static_cast<std::size_t>(p)];
        // The text layer gets the page's matrix only when the page is rotated or skewed, else
        // null.
        const bool turned = page.place.rotate != 0 || page.skew != 0;
        WritePageContent(objects, p, page.place,
                         layout.text ? TextLayerOperators(page.words, codes_,
                                                          turned ? page.place.toMedia : nullptr)
                                     : std::string());
        PumpMessages();
    }
    return true;
}

bool Job::WriteSoftMasks(PdfOutput& out, PdfObjects& objects) {
    for (const Page& page : pages_) {
        if (!page.other || page.other->mask.empty()) continue;
        if (StopRequested()) return false;
        const PictureImage& image = *page.other;
        BeginSoftMask(objects, page.mask, image.width, image.height, image.maskBits);
        FileHandle mask = OpenForReading(image.mask);
        // -1 also stands for a file that did not open, so both failures end in the same error.
        const std::int64_t size = mask ? FileSize(mask.get()) : -1;
        if (size < 0) throw PdfWriteError(Say(MessageId::CannotReadMask, Name(page.source)));
        objects.BeginStream(static_cast<std::uint64_t>(size));
        out.CopyFrom(mask.get(), static_cast<std::uint64_t>(size), page.source);
        objects.EndStream();
        PumpMessages();
    }
    return true;
}

// Runs after Write, which fills both lists; embedded_ gets entries only with the verify option.
void Job::Verify(int fd, const std::string& outputPath) {
    Progress(ConvertPhase::Verifying, outputPath, 0, 0);
    report_.verified = VerifyWrittenPdf(fd, outputPath, embedded_, written_);
}

void Job::CopyPicture(PdfOutput& out, PdfObjects& objects, const Page& page, std::int32_t p,
                      std::uint32_t& done) {
    const PictureImage& image = *page.other;
    FileHandle data = OpenForReading(image.data);
    if (!data) throw CannotOpenSource(page.source, image.data);
    // Ranges point into the user's own file, which must still be the one prepared from. Without
    // them data is a file of this run and goes in whole.
    const bool users = !image.ranges.empty();
    const FileIdentity identity = IdentityOf(data.get());
    if (users && identity != image.dataIdentity) throw SourceChangedError(page.source);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> parts = image.ranges;
    if (!users) parts.emplace_back(0, static_cast<std::uint64_t>(identity.size));
    std::uint64_t length = 0;
    // The length is needed before the first byte: ranges of 5000 and 2000 bytes make one stream of
    // 7000.
    for (const auto& part : parts) length += part.second;
    objects.BeginStream(length);
    for (const auto& [from, size] : parts) {
        if (::lseek(data.get(), static_cast<off_t>(from), SEEK_SET) < 0)
            throw PdfWriteError(Say(MessageId::CannotRead, Name(page.source)));
        // One entry for each range, since each has its own offset in the source.
        if (options_.verify)
            embedded_.push_back(
                {image.data, page.source, identity, out.Position(), size, from, p, {}, {}});
        out.CopyFrom(data.get(), size, page.source);
    }
    ExpectUnchanged(data.get(), identity, page.source);
    done += static_cast<std::uint32_t>(length);
    Progress(ConvertPhase::Embedding, page.path, Low32(total_), Low32(done));
}

// The picture's dictionary was written from page.frame, so the header must still give the same
// size and components. A frame with neither flag set counts as 3.
void Job::ExpectAsProbed(int fd, const Page& page) {
    ExpectUnchanged(fd, page.probed, page.source);
    std::int32_t width = 0, height = 0, components = 0;
    const JpegFrameInfo& f = page.frame;
    const std::int32_t declared = f.IsGray ? 1 : f.IsCmyk ? 4 : 3;
    if (!ReadOpenJpegFrame(fd, width, height, components) || width != f.Width ||
        height != f.Height || components != declared)
        throw SourceChangedError(page.source);
}

}  // namespace tolvane
