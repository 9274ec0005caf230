/*
 * Works out how the pages stand and what they say, and words the notes about it. Each reading step
 * passes on the list from PagesToRead and takes result k back into pages_[k], so the list needs an
 * entry for every page. The order counts: OrientByText rebuilds a page's place, Straighten turns
 * the drawing in it, and Recognise sets the words by the place it finds. Marked pages go through
 * PageList to become text.
 */
#include "engine/job.h"

namespace tolvane {

std::int32_t Job::Recognise() {
    const std::vector<PageToRecognize> todo = PagesToRead();
    const auto count = static_cast<std::int32_t>(todo.size());
    const bool finished =
        RecognizePages(todo, options_.ocrLanguages, ResizeWorkers(), &StopRequested,
                       [&](std::size_t k, RecognizedPage& found) {
                           Page& page = pages_[k];
                           if (found.recognised)
                               page.words = PlaceWords(found, page.place);
                           else
                               report_.warnings.push_back(Say(
                                   MessageId::NoTextLayer, Name(page.source), Said(*found.whyNot)));
                           Progress(ConvertPhase::Recognising, page.source, count - 1,
                                    static_cast<std::int32_t>(k) + 1);
                       });
    return finished ? 0 : crStopped;
}

std::optional<Message> Job::TurnPagesByHand() {
    // The formula brings a turn to 0, 90, 180 or 270: -90 becomes 270, 450 becomes 90, and 100 is
    // cut down to 90. A file's turn reaches all pages made from it.
    for (Page& page : pages_)
        if (page.file < options_.fileTurns.size())
            page.hand = (options_.fileTurns[page.file] % 360 + 360) % 360 / 90 * 90;
    for (const PageTurn& turn : options_.turns) {
        std::vector<std::int32_t> named;
        std::string why;
        // A list that cannot be read ends the step; pages named by earlier entries keep their
        // turn.
        if (!PagesNamed(turn.pages, static_cast<std::int32_t>(pages_.size()), named, why))
            return Say(MessageId::CannotTurnPages, Reason(why));
        for (const std::int32_t p : named) {
            Page& page = pages_[static_cast<std::size_t>(p)];
            // WritePageObjects adds hand to place.rotate, so both are handed over here. A later
            // entry for the same page starts from the result of the earlier one.
            page.hand = TurnByHand(turn, page.place.rotate, page.hand);
        }
    }
    return {};
}

// A resized page is read from the user's whole JPEG, not from its smaller copy. A page whose
// orientation is already sure is not asked for its turn again, and a skew found earlier goes
// along.
std::vector<PageToRecognize> Job::PagesToRead() const {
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
                         !page.orientationSure, page.skew, page.probed});
    }
    return pages;
}

std::optional<Message> Job::PageList(const std::vector<bool>& marked) {
    constexpr int kRunsListed = 12;
    std::string pages;
    int runs = 0;
    for (std::size_t p = 0; p < marked.size();) {
        if (!marked[p]) {
            ++p;
            continue;
        }
        // Twelve runs are listed; the thirteenth only adds the dots.
        if (++runs > kRunsListed) return Say(MessageId::SomePages, Name(pages + ", ..."));
        std::size_t last = p;
        while (last + 1 < marked.size() && marked[last + 1]) ++last;
        // Counted from 1 for the reader: marks at 0, 1, 2 and 4 give 1-3, 5.
        pages += (pages.empty() ? "" : ", ") + std::to_string(p + 1) +
                 (last > p ? "-" + std::to_string(last + 1) : "");
        p = last + 1;
    }
    if (pages.empty()) return std::nullopt;
    // Goes by pages, not runs: 2-3 is one run but two pages.
    const bool one = std::count(marked.begin(), marked.end(), true) == 1;
    return Say(one ? MessageId::OnePage : MessageId::SomePages, Name(pages));
}

void Job::SayHowPagesWereScanned() {
    if (options_.scan == ScanMode::Off) return;
    // Read by the enum's value, so the order here must follow ScanOutcome. The loop's own list
    // sets the order of the notes.
    static const MessageId kNames[] = {MessageId::KeptInColour, MessageId::ScannedBlackAndWhite,
                                       MessageId::ScannedGray, MessageId::KeptGrayTooFaint,
                                       MessageId::KeptAsTheyCame};
    for (const ScanOutcome kind :
         {ScanOutcome::BlackAndWhite, ScanOutcome::Gray, ScanOutcome::Faint, ScanOutcome::AsItWas,
          ScanOutcome::Smaller}) {
        // Pages as they were are a choice only where the run decides, or
        // keeps photos.
        MessageId id = kNames[static_cast<int>(kind)];
        if (kind == ScanOutcome::AsItWas && options_.scan != ScanMode::Decide) {
            if (!options_.keepPhotos) continue;
            id = MessageId::KeptAsPhotos;
        }
        std::vector<bool> these;
        for (const Page& page : pages_) these.push_back(page.scanned == kind);
        if (std::optional<Message> pages = PageList(these))
            report_.notes.push_back(Say(id, Said(*pages)));
    }
}

std::int32_t Job::Straighten() {
    const std::vector<PageToRecognize> todo = PagesToRead();
    const auto count = static_cast<std::int32_t>(todo.size());
    std::vector<bool> straightened(pages_.size());
    const bool finished =
        MeasureSkews(todo, ResizeWorkers(), &StopRequested, [&](std::size_t k, double degrees) {
            Progress(ConvertPhase::Straightening, pages_[k].source, count - 1,
                     static_cast<std::int32_t>(k) + 1);
            if (degrees == 0) return;
            // A skew of 1.5 turns the drawing by -1.5. The measured angle is kept in skew, for the
            // text recognition and for WriteContents.
            TurnDrawing(pages_[k].place, -degrees);
            pages_[k].skew = degrees;
            straightened[k] = true;
        });
    if (std::optional<Message> pages = PageList(straightened))
        report_.notes.push_back(Say(MessageId::Straightened, Said(*pages)));
    return finished ? 0 : crStopped;
}

std::int32_t Job::OrientByText() {
    const std::vector<PageToRecognize> todo = PagesToRead();
    std::vector<bool> turned(pages_.size()), unsure(pages_.size());
    const bool finished = OrientPages(
        todo, ResizeWorkers(), &StopRequested, [&](std::size_t k, const TextOrientation& found) {
            Page& page = pages_[k];
            bool notSure = false;
            const bool taken = TakeOrientation(page.source, k, todo.size(), found, notSure);
            unsure[k] = notSure;
            if (!taken) return;
            page.orientationSure = true;
            if (found.turn == 0) return;
            page.picture.orientation = TurnedOrientation(page.picture.orientation, found.turn);
            // Builds the place anew from the changed orientation, which would undo a turn of the
            // drawing made before this.
            page.place = PlacePicture(options_.page, page.picture);
            turned[k] = true;
        });
    SayHowPagesWereOriented(turned, unsure);
    return finished ? 0 : crStopped;
}

// Shared by OrientByText and ResizeFiles. True means the turn may be used. On false, unsure is set
// only for a page that looks like text and got no warning above, so that it is not told of twice.
// Callers start it at false.
bool Job::TakeOrientation(const std::string& source, std::size_t k, std::size_t count,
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

void Job::SayHowPagesWereOriented(const std::vector<bool>& turned,
                                  const std::vector<bool>& unsure) {
    if (std::optional<Message> pages = PageList(turned))
        report_.notes.push_back(Say(MessageId::TurnedUpright, Said(*pages)));
    if (std::optional<Message> pages = PageList(unsure))
        report_.notes.push_back(Say(MessageId::NoSureOrientation, Said(*pages)));
    // Photos the camera recorded turned, which their text left as they
    // stand: the camera's turn is another setting's, said so.
    if (options_.autoRotate) return;
    std::vector<bool> camera(pages_.size());
    for (std::size_t k = 0; k < pages_.size() && k < turned.size(); ++k) {
        const Page& page = pages_[k];
        JpegHeader header;
        // Read from the source, as the page may stand on a copy. A recorded 6 on a page its text
        // did not turn is listed; 1 is upright, and a value above 8 is no orientation.
        camera[k] = !turned[k] && page.file < types_.size() &&
                    types_[page.file] == FileType::Jpeg && ReadJpegHeader(page.source, header) &&
                    header.orientation > 1 && header.orientation <= 8;
    }
    if (std::optional<Message> pages = PageList(camera))
        report_.notes.push_back(Say(MessageId::CameraTurnNotFollowed, Said(*pages)));
}

}  // namespace tolvane
