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
#include "resize/bitmap.h"
#include "resize/jpeg_codec.h"
#include "resize/paper.h"

namespace tolvane {
namespace {

// Recognising a page holds the decoded picture, its gray copy and
// Tesseract's own working images: about this many bytes a pixel in all.
constexpr std::uint64_t kBytesPerPixel = 8;
// What the pages recognised at once may take together. A page needs no
// more: text beyond about 400 dpi gains nothing, and an A4 page at 400 dpi
// is 15 megapixels.
constexpr std::uint64_t kRecognitionMemory = std::uint64_t{384} << 20;
// Finding a page's orientation reads it at no more pixels than this: an A4
// page at 300 dpi is 8.7 million.
constexpr std::uint64_t kOrientationPixels = 16'000'000;
// Measuring a page's skew reads it at no more pixels than this: an A4 page
// at 200 dpi is 4 megapixels, and lines of text show at 100 dpi.
constexpr std::uint64_t kSkewPixels = 8'000'000;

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

// A box filter's average of `scale` x `scale` pixels, sides rounded up.
Bitmap Reduced(const Bitmap& source, int scale) {
    if (scale <= 1) return source;
    Bitmap out((source.Width() + scale - 1) / scale, (source.Height() + scale - 1) / scale);
    for (int y = 0; y < out.Height(); ++y) {
        std::uint8_t* px = out.Row(y);
        for (int x = 0; x < out.Width(); ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, n = 0;
                for (int v = y * scale; v < std::min(source.Height(), (y + 1) * scale); ++v)
                    for (int u = x * scale; u < std::min(source.Width(), (x + 1) * scale); ++u, ++n)
                        sum += source.Row(v)[u * 3 + c];
                px[x * 3 + c] = static_cast<std::uint8_t>((sum + n / 2) / n);
            }
    }
    return out;
}

// The page's picture at 1/`scale` of its size: a JPEG through libjpeg's
// reduced decode, the other formats decoded whole (laid on white) and then
// reduced.
Bitmap DecodeForReading(const PageToRecognize& page, int scale, OtherPageReader& reader) {
    Bitmap picture;
    if (page.type == FileType::Jpeg) {
        DecodeJpegFile(page.path, picture, 0, scale);
        return picture;
    }
    {
        const DecodedPicture decoded = reader.Decode(page.path, page.type, page.index);
        picture = ToBitmap(decoded, true);
    }
    return Reduced(picture, scale);
}

// The page's picture at 1/`scale`, upright as the page stands it.
Bitmap UprightForReading(const PageToRecognize& page, int scale, OtherPageReader& reader) {
    Bitmap picture = DecodeForReading(page, scale, reader);
    if (page.orientation != 1) picture = TurnUpright(picture, page.orientation);
    return picture;
}

GrayPage GrayOf(Bitmap picture) {
    GrayPage gray(picture.Width(), picture.Height());
    picture.SetFormat(PixelFormat::Gray8);
    for (int y = 0; y < picture.Height(); ++y) gray.SetRow(y, picture.Row(y), 1, 1);
    return gray;
}

Bitmap GrayBitmap(const GrayPage& gray) {
    Bitmap picture(gray.Width(), gray.Height(), PixelFormat::Gray8);
    for (int y = 0; y < gray.Height(); ++y) std::copy_n(gray.Row(y), gray.Width(), picture.Row(y));
    return picture;
}

// Runs `work` (page, worker) on every page on up to `workers` threads and
// hands each result to `onPage` on the calling thread in page order; false
// when stopped.
template <class Result, class Work, class OnPage>
bool EachPageInOrder(std::size_t count, int workers, const std::function<bool()>& stopRequested,
                     Work work, OnPage onPage) {
    const PicturesAtOnce shared(workers);
    // Each worker reads its pages in order through a reader of its own.
    std::vector<OtherPageReader> readers(static_cast<std::size_t>(workers));
    OrderedPool<Result> pool(count, workers, [&](std::size_t k, int worker) {
        return work(k, worker, readers[static_cast<std::size_t>(worker)]);
    });
    for (std::size_t k = 0; k < count; ++k) {
        if (stopRequested()) return false;
        Result result = pool.Take(k);
        if (stopRequested()) return false;
        onPage(k, result);
    }
    return true;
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
        WhyNoPageOrientation().empty();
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
                page.whyNot = "a picture of " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels is too large to read text in";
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
                int turn = 0;
                double sure = 0;
                if (orienter->Detect(picture, dpi, turn, sure) && sure >= kSureOrientation &&
                    turn != 0) {
                    picture = TurnUpright(picture, TurnedOrientation(1, turn));
                    page.turn = turn;
                }
            }
            page.recognised = engine->Recognize(picture, dpi, page.words, stopRequested);
            if (!page.recognised) page.whyNot = "the recogniser gave up";
        } catch (const std::bad_alloc&) {
            page.whyNot = "not enough memory";
        } catch (const std::exception& e) {
            page.whyNot = e.what();
        }
        return page;
    };
    return EachPageInOrder<RecognizedPage>(pages.size(), workers, stopRequested, recognise, onPage);
}

bool OrientPages(const std::vector<PageToRecognize>& pages, int workers,
                 const std::function<bool()>& stopRequested,
                 const std::function<void(std::size_t, const TextOrientation&)>& onPage) {
    if (pages.empty()) return true;
    workers = std::clamp(workers, 1, static_cast<int>(pages.size()));
    std::vector<std::unique_ptr<PageOrienter>> orienters(static_cast<std::size_t>(workers));
    auto orient = [&](std::size_t k, int worker, OtherPageReader& reader) {
        TextOrientation page;
        if (stopRequested()) return page;
        try {
            auto& orienter = orienters[static_cast<std::size_t>(worker)];
            if (!orienter) orienter = std::make_unique<PageOrienter>();
            // Tesseract finds the orientation best where the text is of the
            // size it reads (about 300 dpi): the page is read at no less
            // than 200 dpi, smaller only to stay within the pixels a page
            // may take.
            const std::uint64_t width = static_cast<std::uint64_t>(pages[k].width);
            const std::uint64_t height = static_cast<std::uint64_t>(pages[k].height);
            int scale = 1;
            while (scale < 8 && (pages[k].dpi / (scale * 2) >= 200 ||
                                 (width / scale) * (height / scale) > kOrientationPixels))
                scale *= 2;
            const Bitmap picture = UprightForReading(pages[k], scale, reader);
            const int dpi = std::max(70, pages[k].dpi / scale);
            page.found = orienter->Detect(picture, dpi, page.turn, page.confidence);
            if (!page.found || page.confidence < kSureOrientation) {
                // Unsure: asked again of the page a quarter turn on, Tesseract
                // may be sure; its answer then counts from the page as it was.
                TextOrientation turned;
                turned.found =
                    orienter->Detect(TurnUpright(picture, 6), dpi, turned.turn, turned.confidence);
                if (turned.found && turned.confidence >= kSureOrientation) {
                    page.found = true;
                    page.turn = (90 + turned.turn) % 360;
                    page.confidence = turned.confidence;
                }
            }
            if (!page.found || page.confidence < kSureOrientation)
                page.looksLikeText = LooksLikeTextOnPaper(GrayOf(picture), pages[k].dpi / scale);
        } catch (const std::bad_alloc&) {
            page.whyNot = "not enough memory";
        } catch (const std::exception& e) {
            page.whyNot = e.what();
        }
        return page;
    };
    return EachPageInOrder<TextOrientation>(pages.size(), workers, stopRequested, orient, onPage);
}

bool MeasureSkews(const std::vector<PageToRecognize>& pages, int workers,
                  const std::function<bool()>& stopRequested,
                  const std::function<void(std::size_t, double)>& onPage) {
    if (pages.empty()) return true;
    workers = std::clamp(workers, 1, static_cast<int>(pages.size()));
    auto measure = [&](std::size_t k, int, OtherPageReader& reader) {
        if (stopRequested()) return 0.0;
        try {
            // Lines of text show at 100 dpi and more; a picture larger than
            // a page is read smaller still, and one too large even at 1/8
            // (the job refuses those) is taken as straight unread.
            const std::uint64_t width = static_cast<std::uint64_t>(pages[k].width);
            const std::uint64_t height = static_cast<std::uint64_t>(pages[k].height);
            int scale = 1;
            while (scale < 4 && pages[k].dpi / (scale * 2) >= 100) scale *= 2;
            while (scale < 8 && (width / scale) * (height / scale) > kSkewPixels) scale *= 2;
            if ((width / scale) * (height / scale) > kSkewPixels) return 0.0;
            return SkewOfText(GrayOf(UprightForReading(pages[k], scale, reader)),
                              pages[k].dpi / scale);
        } catch (const std::exception&) {
            return 0.0;
        }
    };
    return EachPageInOrder<double>(pages.size(), workers, stopRequested, measure, onPage);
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
