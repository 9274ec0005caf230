// Reading a run's pages, several at once on the worker pool, in page order
// as far as the caller can see: their text (recognition), which way their
// text stands, and how crooked it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/file_type.h"
#include "engine/page_setup.h"
#include "engine/text_layer.h"
#include "ocr/recognizer.h"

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
};

// Tesseract's confidence from which a page's orientation is taken.
inline constexpr double kSureOrientation = 8.0;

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
    std::string whyNot;  // when not recognised
};

// Recognises the pages on up to `workers` threads, one picture in flight
// each, and hands each result to `onPage` on the calling thread in page
// order. Stops early, returning false, when `stopRequested` says so (checked
// between pages and while a page is recognised). The languages must be
// installed (see WhyNotOcrLanguages).
bool RecognizePages(const std::vector<PageToRecognize>& pages, const std::string& languages,
                    int workers, const std::function<bool()>& stopRequested,
                    const std::function<void(std::size_t, RecognizedPage&)>& onPage);

// Which way a page's text stands: the clockwise turn that stands it upright
// and how sure the answer is, or no answer.
struct TextOrientation {
    bool found = false;
    int turn = 0;
    double confidence = 0;
    // When the answer is unsure: whether the page looks like text on paper
    // at all (a photo has no orientation of text to be unsure of).
    bool looksLikeText = true;
    std::string whyNot;  // when no answer came (not a page without text)
};

// Finds each page's orientation (of the picture as `orientation` stands
// it) on up to `workers` threads, handing each to `onPage` on the calling
// thread in page order; false when stopped. Tesseract's orientation data
// must be installed (see WhyNoPageOrientation).
bool OrientPages(const std::vector<PageToRecognize>& pages, int workers,
                 const std::function<bool()>& stopRequested,
                 const std::function<void(std::size_t, const TextOrientation&)>& onPage);

// Measures how crooked each page's text stands (see SkewOfText: degrees
// counter-clockwise, 0 for straight or too little text) on up to `workers`
// threads, handing each to `onPage` in page order; false when stopped. A
// page that cannot be read again is taken as straight.
bool MeasureSkews(const std::vector<PageToRecognize>& pages, int workers,
                  const std::function<bool()>& stopRequested,
                  const std::function<void(std::size_t, double)>& onPage);

// Recognised words, from the upright picture's pixels to the page as shown.
std::vector<PageWord> PlaceWords(const RecognizedPage& found, const PagePlacement& place);

}  // namespace tolvane
