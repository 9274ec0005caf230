#include "engine/ocr_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/ordered_pool.h"
#include "engine/page_turns.h"
#include "engine/picture_pages.h"
#include "engine/source_file.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_limits.h"
#include "messages/message_ids.h"
#include "paper/page_kind.h"
#include "paper/skew.h"

namespace tolvane {
namespace {

// Recognising a page holds the decoded picture, its gray copy and
// Tesseract's own working images: about this many bytes a pixel in all.
constexpr std::uint64_t kBytesPerPixel = 8;
// What the pages recognised at once may take together. A page needs no
// more: text beyond about 400 dpi gains nothing, and an A4 page at 400 dpi
// is 15 megapixels.
constexpr std::uint64_t kRecognitionMemory = std::uint64_t{384} << 20;

// The smallest of libjpeg's reduced scales (1/1, 1/2, 1/4, 1/8) at which a
// picture of width x height fits `budget`; 0 when none does.
int ScaleForBudget(int width, int height, std::uint64_t budget) {
    for (const int d : {1, 2, 4, 8}) {
        const auto w = static_cast<std::uint64_t>((width + d - 1) / d);
        const auto h = static_cast<std::uint64_t>((height + d - 1) / d);
        if (w * h * kBytesPerPixel <= budget) return d;
    }
    return 0;
}

// Turns `picture` the way its text stands where Tesseract is sure of it;
// the clockwise turn it took (0 for none).
int StandUpright(PageOrienter& orienter, Bitmap& picture, int dpi) {
    int turn = 0;
    double sure = 0;
    if (!orienter.Detect(picture, dpi, turn, sure) || sure < kSureOrientation || turn == 0)
        return 0;
    picture = TurnUpright(picture, TurnedOrientation(1, turn));
    return turn;
}

}  // namespace

bool RecognizePages(const std::vector<PageToRecognize>& pages, const std::string& languages,
                    int workers, const std::function<bool()>& stopRequested,
                    const std::function<void(std::size_t, RecognizedPage&)>& onPage) {
    if (pages.empty()) return true;
    workers = std::clamp(workers, 1, static_cast<int>(pages.size()));
    // One engine per worker, made by the worker on its first page; and an
    // orienter, where a page's turn is to be found and Tesseract's data
    // for it is there.
    std::vector<std::unique_ptr<TextRecognizer>> engines(static_cast<std::size_t>(workers));
    std::vector<std::unique_ptr<PageOrienter>> orienters(static_cast<std::size_t>(workers));
    const bool canOrient =
        std::any_of(pages.begin(), pages.end(), [](const auto& p) { return p.findTurn; }) &&
        !WhyNoPageOrientation();
    auto recognise = [&](std::size_t k, int worker, OtherPageReader& reader) {
        RecognizedPage page;
        if (stopRequested()) return page;
        try {
            auto& engine = engines[static_cast<std::size_t>(worker)];
            if (!engine) engine = std::make_unique<TextRecognizer>(languages);
            // A page too large for its share of memory is read at a reduced
            // scale; the words' boxes are in that picture's pixels, which
            // the caller maps onto the page.
            const int width = pages[k].width, height = pages[k].height;
            const std::uint64_t budget =
                std::min(ImageMemoryBudget(), kRecognitionMemory / static_cast<unsigned>(workers));
            const int scale = ScaleForBudget(width, height, budget);
            if (scale == 0) {
                page.whyNot = Say(MessageId::TooLargeToReadText, Number(width), Number(height));
                return page;
            }
            Bitmap picture = UprightForReading(pages[k], scale, reader);
            page.width = picture.Width();
            page.height = picture.Height();
            const int dpi = std::max(70, pages[k].dpi / scale);
            if (pages[k].skew != 0) {
                // A crooked page is read as it is drawn: straightened, its
                // lines of text level, as Tesseract reads them best.
                picture = GrayBitmap(Straightened(GrayOf(std::move(picture)), pages[k].skew));
                page.skew = pages[k].skew;
            }
            if (pages[k].findTurn && canOrient) {
                // A page left sideways or upside down is read the way its
                // text stands; its words are placed back on it as drawn.
                auto& orienter = orienters[static_cast<std::size_t>(worker)];
                if (!orienter) orienter = std::make_unique<PageOrienter>();
                page.turn = StandUpright(*orienter, picture, dpi);
            }
            page.recognised = engine->Recognize(picture, dpi, page.words, stopRequested);
            if (!page.recognised) page.whyNot = Say(MessageId::RecogniserGaveUp);
        } catch (const SourceChangedError&) {
            throw;  // the run ends
        } catch (const std::bad_alloc&) {
            page.whyNot = Say(MessageId::NotEnoughMemory);
        } catch (const std::exception& e) {
            page.whyNot = MessageOf(e);
        }
        return page;
    };
    return EachPageInOrder<RecognizedPage>(pages.size(), workers, stopRequested, recognise, onPage);
}

// Recognised words, from the pixels of the picture as it was read to the
// page as shown.
std::vector<PageWord> PlaceWords(const RecognizedPage& found, const PagePlacement& place) {
    std::vector<PageWord> words;
    const int w = found.width, h = found.height;  // the picture as the page stands it
    if (w <= 0 || h <= 0) return words;
    const double* box = place.shownBox;
    const double sx = box[2] / w, sy = box[3] / h;
    // A point of the picture as read (straightened by the page's skew, then
    // turned `found.turn` clockwise) on the page as shown (y up).
    const Straightening straightening(w, h, found.skew);
    auto shown = [&](double x, double y) -> PagePoint {
        PagePoint p{x, y};
        switch (found.turn) {
            case 90:
                p = {y, h - x};
                break;
            case 180:
                p = {w - x, h - y};
                break;
            case 270:
                p = {w - y, x};
                break;
            default:
                break;
        }
        if (found.skew != 0) p = straightening.Before(p);
        return {box[0] + p.x * sx, box[1] + box[3] - p.y * sy};
    };
    for (const OcrWord& o : found.words) {
        PageWord word;
        word.text = Utf8ToUtf32(o.text);
        // The baseline runs from the box's lower left corner to its lower
        // right as read; the word stands up to its top.
        const PagePoint start = shown(o.left, o.bottom), end = shown(o.right, o.bottom),
                        top = shown(o.left, o.top);
        word.x = start.x;
        word.y = start.y;
        word.width = std::hypot(end.x - start.x, end.y - start.y);
        word.height = std::hypot(top.x - start.x, top.y - start.y);
        // A quarter turn is said as it is; a straightened page's words
        // stand as crooked as its picture before the page turns them back.
        word.angle = found.turn;
        if (found.skew != 0)
            word.angle =
                std::atan2(end.y - start.y, end.x - start.x) * 180 / 3.14159265358979323846;
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace tolvane
