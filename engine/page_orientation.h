// Which way each page's text stands, as Tesseract's orientation data
// finds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/page_reading.h"

namespace tolvane {

// Tesseract's confidence from which a page's orientation is taken.
inline constexpr double kSureOrientation = 8.0;

// Which way a page's text stands: the clockwise turn that stands it upright
// and how sure the answer is, or no answer.
struct TextOrientation {
    bool found = false;
    int turn = 0;
    double confidence = 0;
    // When the answer is unsure: whether the page looks like text on paper
    // at all (a photo has no orientation of text to be unsure of).
    bool looksLikeText = true;
    std::optional<Message> whyNot;  // when no answer came (not a page without text)
};

// Finds each page's orientation (of the picture as `orientation` stands
// it) on up to `workers` threads, handing each to `onPage` on the calling
// thread in page order; false when stopped. Tesseract's orientation data
// must be installed (see WhyNoPageOrientation).
bool OrientPages(const std::vector<PageToRecognize>& pages, int workers,
                 const std::function<bool()>& stopRequested,
                 const std::function<void(std::size_t, const TextOrientation&)>& onPage);

}  // namespace tolvane
