#include "engine/page_skew.h"

#include <algorithm>
#include <cstdint>

#include "engine/source_file.h"
#include "paper/skew.h"

namespace tolvane {
namespace {

// Measuring a page's skew reads it at no more pixels than this: an A4 page
// at 200 dpi is 4 megapixels, and lines of text show at 100 dpi.
constexpr std::uint64_t kSkewPixels = 8'000'000;

}  // namespace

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
        } catch (const SourceChangedError&) {
            throw;  // the run ends
        } catch (const std::exception&) {
            return 0.0;
        }
    };
    return EachPageInOrder<double>(pages.size(), workers, stopRequested, measure, onPage);
}

}  // namespace tolvane
