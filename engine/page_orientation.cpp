#include "engine/page_orientation.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/page_turns.h"
#include "engine/source_file.h"
#include "messages/message_ids.h"
#include "ocr/recognizer.h"
#include "paper/page_kind.h"

namespace tolvane {
namespace {

// Finding a page's orientation reads it at no more pixels than this: an A4
// page at 300 dpi is 8.7 million.
constexpr std::uint64_t kOrientationPixels = 16'000'000;

}  // namespace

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
        } catch (const SourceChangedError&) {
            throw;  // the run ends
        } catch (const std::bad_alloc&) {
            page.whyNot = Say(MessageId::NotEnoughMemory);
        } catch (const std::exception& e) {
            page.whyNot = MessageOf(e);
        }
        return page;
    };
    return EachPageInOrder<TextOrientation>(pages.size(), workers, stopRequested, orient, onPage);
}

}  // namespace tolvane
