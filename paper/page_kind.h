// What kind of page a picture of paper is: text, tones, or colours worth
// keeping.
#pragma once

#include "paper/gray_page.h"

namespace tolvane {

// What a page of paper best becomes.
enum class PaperKind {
    Text,    // text on paper: few tones between the paper and the ink
    Gray,    // tones worth keeping, colours not
    Colour,  // colours worth keeping
};
PaperKind ClassifyPaper(const GrayPage& page, double dpi);
// Whether the page looks like text (or drawing) on paper: its pixels near
// the paper or well below it, few in between. A photo does not.
bool LooksLikeTextOnPaper(const GrayPage& page, double dpi);

}  // namespace tolvane
