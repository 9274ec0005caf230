/*
 * Turns the user's files into pages and settles which are refused, left out or prepared. FindTypes
 * comes first, as later steps look up types_ by a file's place in the list. Then pages_ is filled,
 * from the files as they are or from resized copies, and Page::file leads back to types_. Probe
 * puts the pages that passed in place of the old list, several for a file of several pictures.
 * When coded data or a copy goes in instead of a file, total_ is adjusted by the sizes.
 */
#include "engine/job.h"
#include "imaging/picture_limits.h"

namespace tolvane {

// Appends, so entry k belongs to files[k] only when this runs once, before the steps that index
// types_ with the same list and no bounds check.
void Job::FindTypes(const std::vector<std::string>& files) {
    for (const std::string& path : files) types_.push_back(SniffFileType(path));
}

// Path and source are the same here. That equality later marks a page as the user's own file:
// TypeOf, TakeCopy and ProbeOrPrepare all compare the two.
void Job::TakeFiles(const std::vector<std::string>& files) {
    for (std::size_t k = 0; k < files.size(); ++k) pages_.push_back(NewPage(files[k], files[k], k));
}

// Makes resized copies and one page for each copy. Returns 0 with pages_ filled, crStopped after a
// stop, crNoFiles when no copy came of it. An unsuitable file throws from the check below unless
// unusable files are left out.
std::int32_t Job::ResizeFiles(const std::vector<std::string>& files, std::uint8_t quality,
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
    // These go by the file's place in the list, not by page: the resize pass may leave files out,
    // so page numbers are not known yet.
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
                // The turn goes two ways: turns passes it to the resizing, and this keeps the
                // whole JPEG, which PagesToRead hands on later, in step with it.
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
        // indices leads from copy to file. If file 1 of three was left out, copy 1 has index 2,
        // and wholes, sure and turns are read at 2.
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

bool Job::PaperSettings() const {
    return options_.scan != ScanMode::Off || options_.autoOrient || options_.deskew ||
           !options_.ocrLanguages.empty();
}

bool Job::ReadsPictures() const {
    return PaperSettings() || options_.maxDpi > 0 || options_.maxBytes > 0;
}

// Entry k answers for files[k] and stays empty for another format, an unreadable header or a size
// that is not positive. None of these is refused here. The positive size also keeps
// SayWhereTextMayBeLost from dividing by zero.
std::vector<std::optional<PageToRecognize>> Job::WholePictures(
    const std::vector<std::string>& files) const {
    std::vector<std::optional<PageToRecognize>> wholes(files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        JpegHeader header;
        if (types_[k] != FileType::Jpeg || !ReadJpegHeader(files[k], header) || header.width <= 0 ||
            header.height <= 0)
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

// Works out what resolution the resized page has left on paper. With 2480 pixels across at 300
// dpi, a copy 1000 wide comes to 1000 * 300 / 2480 = 121 and is marked; one 1240 wide comes to
// exactly 150 and is not. Pages without a whole picture still get an entry, so that PageList
// numbers the others right.
void Job::SayWhereTextMayBeLost() {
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
    if (std::optional<Message> pages = PageList(small))
        report_.warnings.push_back(Say(MessageId::SameSizeBelowReadable, Said(*pages)));
}

// Gathers the unsuitable files in report_.refused before it throws with the first. A file that
// cannot be read at all is passed over: only formats and empty files are judged here.
void Job::RefuseWhatTheRunDoesNotTake(const std::vector<std::string>& files) {
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::string& path = files[k];
        if (WhyNotReadable(path)) continue;
        const FileType type = types_[k];
        if (type == FileType::Jpeg || (options_.allFormats && IsOtherPictureType(type))) continue;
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

void Job::Measure() {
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

// Takes the pages one by one and collects those that pass. Returns crStopped on a stop, crNoFiles
// when a file was refused or nothing is left, else 0. With skipUnusable a failing file is listed
// as skipped and the rest go on; without it one refusal fails the run, but only after the loop.
std::int32_t Job::Probe() {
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
        // ResizeFiles may have made the folder already; emplacing again would replace the one its
        // copies are in.
        if (!copies_) copies_.emplace(RunFolder::Create());
        ahead.emplace(sources, types, PictureSettingsOfRun(), copies_->Path(), workers);
    }
    std::vector<Page> taken;
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        Page& page = pages_[k];
        if (StopRequested()) return crStopped;
        // Kept for this file alone: if its third picture is refused, the first two are dropped
        // with it and do not reach taken.
        std::vector<Page> made;
        std::optional<Message> why;
        try {
            std::optional<PreparedPicture> ready;
            // A result not marked as made is passed on as null, and the picture is then prepared
            // in place.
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

// Names the JPEG that may be coded again, or gives an empty string. A JPEG page qualifies unless
// it is CMYK. A prepared picture qualifies only as a whole JPEG file made by this run, in plain
// gray or RGB: one in /DeviceGray passes, the same with a mask does not.
std::string Job::JpegToCodeAgain(const Page& page) {
    if (!page.other) return page.frame.IsCmyk ? std::string() : page.path;
    const PictureImage& image = *page.other;
    const bool ours = image.ranges.empty() && image.dataIdentity.size < 0 && image.mask.empty();
    const bool plain = (image.colours == 3 && image.colorSpace == "/DeviceRGB") ||
                       (image.colours == 1 && image.colorSpace == "/DeviceGray");
    return image.filter == "/DCTDecode" && ours && plain && image.decode.empty() ? image.data
                                                                                 : std::string();
}

// Puts a newly coded JPEG in place of the page's picture. False means the copy could not be opened
// or probed; the page is then as before, since the probe fills locals first.
bool Job::TakeCopy(Page& page, const std::string& copy) {
    FileHandle file = OpenForReading(copy);
    JpegFrameInfo frame;
    PictureOnPage unused;
    if (!file || !ProbePage(file.get(), frame, unused)) return false;
    if (page.other) {
        // The stream this run coded gives way to the copy; the page keeps
        // its place and size, drawn from fewer pixels.
        PictureImage& image = *page.other;
        total_ -= static_cast<std::uint32_t>(image.Length());
        // A profile fits one number of components. At -1 WriteImages falls back on the colorSpace
        // set below.
        if (frame.IsGray != (image.colours == 1)) page.profile = -1;
        // The file is gone after this, so the page must be one that JpegToCodeAgain has named:
        // with ranges set, data would be the user's own file.
        DeleteFile(image.data);
        image.data = copy;
        image.width = frame.Width;
        image.height = frame.Height;
        image.colours = frame.IsGray ? 1 : 3;
        image.colorSpace = frame.IsGray ? "/DeviceGray" : "/DeviceRGB";
        page.frame.Width = frame.Width;
        page.frame.Height = frame.Height;
        page.frame.IsGray = frame.IsGray;
        total_ += static_cast<std::uint32_t>(image.Length());
        return true;
    }
    // A gray picture's copy is in colour: a gray profile no longer fits.
    if (frame.IsGray != page.frame.IsGray) page.profile = -1;
    // The user's file stays what the copy was made of until the PDF is
    // checked against it.
    if (page.codedFromProbed.size < 0 && page.path == page.source)
        page.codedFromProbed = page.probed;
    page.frame = frame;
    page.probed = IdentityOf(file.get());
    // From now on path differs from source, so TypeOf answers JPEG, and a further copy does not
    // overwrite codedFromProbed.
    page.path = copy;
    total_ -= page.measured;
    page.measured = static_cast<std::uint32_t>(FileSize(file.get()));
    total_ += page.measured;
    return true;
}

// Returns the reason a file cannot go in, or nothing after adding its pages to made. Other formats
// branch off to PreparePages; a JPEG is checked, placed and, in a scan run, coded again here.
std::optional<Message> Job::ProbeOrPrepare(Page& page, std::vector<Page>& made,
                                           const PreparedPicture* ready) {
    JpegFrameInfo& info = page.frame;
    PictureOnPage picture;
    // The frame and the identity come from one open, so they describe
    // the same file.
    FileHandle file;
    if (!page.path.empty() && FileExists(page.path)) file = OpenForReading(page.path);
    if (!file) return WhyNotReadable(page.path).value_or(Say(MessageId::CannotBeOpened));
    if (FileSize(file.get()) == 0) return Say(MessageId::EmptyFile);
    page.probed = IdentityOf(file.get());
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
    // A run that reads the pictures (their text, skew or pixels) refuses
    // a frame of more pixels than a picture may have now, before anything
    // is allocated for it.
    if (ReadsPictures())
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
    // Follows the reading of the file's own profile, because a kept one serves as well. The
    // archival profile is added only when the page still has none, be it that the file had none or
    // that KeptProfile turned it down.
    if (options_.pdfa && info.IsCmyk && page.profile < 0)
        if (std::optional<Message> why = ArchivalCmyk(page.profile)) return why;
    page.place = PlacePicture(options_.page, picture);
    if (std::optional<Message> why = WhyNotAPageSize(options_.page, page.place, picture))
        return why;
    page.picture = picture;
    if (options_.scan != ScanMode::Off) ScanJpegPage(page, ready);
    // Moves the page out, so this has to be the last step.
    made.push_back(std::move(page));
    return {};
}

// Gives the coded pictures of a file, from the workers when ready is set, else made on the spot.
// Either way they must come from the file as probed, or the page would describe other content.
std::vector<PictureImage> Job::PreparedFromProbed(const Page& page, FileType type,
                                                  const PreparedPicture* ready) {
    if (ready) {
        // Checked before the error: trouble a worker met in a changed file is reported as the
        // change.
        if (ready->read != page.probed) throw SourceChangedError(page.source);
        if (ready->error) throw *ready->error;
        return ready->images;
    }
    if (!copies_) copies_.emplace(RunFolder::Create());
    // prepared_ goes up with each call, so each file gets a name of its own in the folder, alone4
    // and then alone5.
    std::vector<PictureImage> images =
        PreparePicturePages(page.path, type, PictureSettingsOfRun(), copies_->Path(),
                            "alone" + std::to_string(prepared_++));
    // Read again by its name: still the file probed?
    ReopenUnchanged(page.path, page.probed, page.source);
    return images;
}

// Swaps the JPEG for its scanned form. When no picture comes back, or one no smaller than the
// file, page.other stays unset and WriteImages embeds the JPEG itself.
void Job::ScanJpegPage(Page& page, const PreparedPicture* ready) {
    std::vector<PictureImage> images = PreparedFromProbed(page, FileType::Jpeg, ready);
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

// Makes one page for each picture in the file: three pictures give index 0, 1 and 2, all with the
// same path, source, file and identity. The source page itself does not go into made.
std::optional<Message> Job::PreparePages(const Page& source, FileType type, std::vector<Page>& made,
                                         const PreparedPicture* ready) {
    std::vector<PictureImage> images = PreparedFromProbed(source, type, ready);
    // The total counts what goes in, not the file.
    total_ -= source.measured;
    for (std::size_t k = 0; k < images.size(); ++k) {
        PictureImage& image = images[k];
        total_ += static_cast<std::uint32_t>(image.Length());
        Page page = NewPage(source.path, source.source, source.file);
        page.probed = source.probed;
        page.type = type;
        page.index = static_cast<std::int32_t>(k);
        page.frame.Width = image.width;
        page.frame.Height = image.height;
        page.frame.IsGray = image.colours == 1 ? 1 : 0;
        PictureOnPage picture{image.width, image.height, image.orientation, image.xDpi, image.yDpi};
        page.place = PlacePicture(options_.page, picture);
        if (std::optional<Message> why = WhyNotAPageSize(options_.page, page.place, picture))
            return why;
        page.picture = picture;
        // A palette's colours are the profile's too, but the palette
        // names its own colour space: left as it is.
        if (options_.keepIcc && image.colorSpace.rfind("[/Indexed", 0) != 0)
            page.profile = KeptProfile(image.icc, image.colours, page);
        if (image.reencoded)
            report_.warnings.push_back(
                Say(MessageId::RecodedAsJpeg, Name(source.source), Number(options_.otherQuality)));
        if (image.chainLoops)
            report_.warnings.push_back(Say(MessageId::ChainOfPagesLoops, Name(source.source),
                                           Number(static_cast<double>(k + 1))));
        page.scanned = image.scanned;
        page.other = std::move(image);
        made.push_back(std::move(page));
    }
    return {};
}

// Reads size and placement from the open file. When no option asks for orientation, resolution or
// gray, the shorter read of the frame is enough; it leaves IsGray alone and does not accept gray.
bool Job::ProbePage(int fd, JpegFrameInfo& info, PictureOnPage& picture) const {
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

// Gives the profile's number in profiles_, or -1 for none. Byte 8 of an ICC header is the major
// version: with pdfa at 1 a version 4 profile gets a warning and -1, otherwise it goes to Add.
std::int32_t Job::KeptProfile(const std::vector<std::uint8_t>& icc, int colours, const Page& page) {
    if (options_.pdfa == 1 && icc.size() >= 128 && icc[8] > 2) {
        report_.warnings.push_back(
            Say(MessageId::ProfileTooNewForPdfA1, Name(page.source), Number(icc[8])));
        return -1;
    }
    return profiles_.Add(icc, colours);
}

// Reads the profile at the first CMYK page that needs it and keeps it for the rest. A failed read
// leaves cmykProfile_ empty, so the next such page tries again, and the message becomes the page's
// refusal. The caller's number changes only on success.
std::optional<Message> Job::ArchivalCmyk(std::int32_t& profile) {
    try {
        if (cmykProfile_.empty())
            cmykProfile_ = ReadArchivalProfile(kCmykProfilePath, kCmykProfilePackage, 4);
    } catch (const std::exception& e) {
        return Say(MessageId::CmykAnd, Said(MessageOf(e)));
    }
    profile = profiles_.Add(cmykProfile_, 4);
    return {};
}

TakenWith Job::TakenWithWhat(const std::string& path, FileType type) const {
    if (!options_.acceptGray && IsGrayscaleJpeg(path)) return TakenWith::AcceptGray;
    if (!options_.allFormats && IsOtherPictureType(type)) return TakenWith::AllFormats;
    return TakenWith::Nothing;
}

// A copy is a JPEG whatever the source was, so types_ speaks only for pages still on their own
// file.
FileType Job::TypeOf(const Page& page) const {
    if (page.path != page.source) return FileType::Jpeg;
    return page.file < types_.size() ? types_[page.file] : FileType::Unknown;
}

}  // namespace tolvane
