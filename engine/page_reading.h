// A run's pages read again for what their pictures show (their text,
// which way it stands, how crooked it is), several at once on the worker
// pool and handed on in page order, each at a size that keeps the pages read
// at once within memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/file_type.h"
#include "engine/ordered_pool.h"
#include "engine/picture_pages.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_limits.h"
#include "paper/gray_page.h"
#include "platform/files.h"

namespace tolvane {

// A page to recognise: the picture it comes from (a JPEG, or page `index`
// of a picture of another format), how to turn it upright, and the density
// to tell the recogniser.
struct PageToRecognize {
    std::string path;
    FileType type = FileType::Jpeg;
    int index = 0;
    std::int32_t width = 0, height = 0;  // the stored frame's, as probed
    std::int32_t orientation = 1;
    int dpi = 300;
    // Recognition reads the page at the turn Tesseract is sure its text
    // needs (a page the run left as it stands); otherwise as it stands.
    bool findTurn = false;
    // How far its text stands turned counter-clockwise, in degrees, where
    // the run straightens the page: the text is read straightened.
    double skew = 0;
    // The file as it was probed, which it must still be when it is read
    // (see ReadUnchanged); size -1 where it was not probed.
    FileIdentity probed{};
};

// The page's picture at 1/`scale`, upright as the page stands it: a JPEG
// through libjpeg's reduced decode, the other formats decoded whole (laid
// on white) and then reduced. Throws SourceChangedError for a probed file
// that is no longer as it was probed, which the readers pass on: the run
// ends.
Bitmap UprightForReading(const PageToRecognize& page, int scale, OtherPageReader& reader);

GrayPage GrayOf(Bitmap picture);
Bitmap GrayBitmap(const GrayPage& gray);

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

}  // namespace tolvane
