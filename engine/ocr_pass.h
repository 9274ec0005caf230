// Reading a run's pages, several at once on the worker pool, in page order
// as far as the caller can see: their text (recognition), which way their
// text stands, and how crooked it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/page_orientation.h"
#include "engine/page_reading.h"
#include "engine/page_setup.h"
#include "engine/text_layer.h"
#include "ocr/recognizer.h"

namespace tolvane {

// What recognition found on a page: the words in the upright picture's
// pixels, or why there are none.
struct RecognizedPage {
    bool recognised = false;
    int width = 0, height = 0;  // the upright picture's
    // The clockwise turn (0, 90, 180, 270) at which the picture was read:
    // the words' boxes are in the pixels of the picture so turned.
    int turn = 0;
    // The page's skew (see PageToRecognize) the picture was straightened
    // by before it was turned and read.
    double skew = 0;
    std::vector<OcrWord> words;
    std::optional<Message> whyNot;  // when not recognised
};

// Recognises the pages on up to `workers` threads, one picture in flight
// each, and hands each result to `onPage` on the calling thread in page
// order. Stops early, returning false, when `stopRequested` says so (checked
// between pages and while a page is recognised). The languages must be
// installed (see WhyNotOcrLanguages).
bool RecognizePages(const std::vector<PageToRecognize>& pages, const std::string& languages,
                    int workers, const std::function<bool()>& stopRequested,
                    const std::function<void(std::size_t, RecognizedPage&)>& onPage);

// Recognised words, from the upright picture's pixels to the page as shown.
std::vector<PageWord> PlaceWords(const RecognizedPage& found, const PagePlacement& place);

}  // namespace tolvane
