#include "engine/ocr_pass.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/ordered_pool.h"
#include "resize/bitmap.h"
#include "resize/jpeg_codec.h"

namespace tolvane {

bool RecognizePages(const std::vector<PageToRecognize>& pages, const std::string& languages,
                    int workers, const std::function<bool()>& stopRequested,
                    const std::function<void(std::size_t, RecognizedPage&)>& onPage) {
    if (pages.empty()) return true;
    workers = std::clamp(workers, 1, static_cast<int>(pages.size()));
    // One engine per worker, made by the worker on its first page.
    std::vector<std::unique_ptr<TextRecognizer>> engines(static_cast<std::size_t>(workers));
    auto recognise = [&](std::size_t k, int worker) {
        RecognizedPage page;
        if (stopRequested()) return page;
        try {
            auto& engine = engines[static_cast<std::size_t>(worker)];
            if (!engine) engine = std::make_unique<TextRecognizer>(languages);
            Bitmap picture;
            DecodeJpegFile(pages[k].path, picture);
            if (pages[k].orientation != 1) picture = TurnUpright(picture, pages[k].orientation);
            page.width = picture.Width();
            page.height = picture.Height();
            page.recognised = engine->Recognize(picture, pages[k].dpi, page.words, stopRequested);
            if (!page.recognised) page.whyNot = "the recogniser gave up";
        } catch (const std::bad_alloc&) {
            page.whyNot = "not enough memory";
        } catch (const std::exception& e) {
            page.whyNot = e.what();
        }
        return page;
    };
    const PicturesAtOnce shared(workers);
    OrderedPool<RecognizedPage> pool(pages.size(), workers, recognise);
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (stopRequested()) return false;
        RecognizedPage page = pool.Take(k);
        if (stopRequested()) return false;
        onPage(k, page);
    }
    return true;
}

}  // namespace tolvane
