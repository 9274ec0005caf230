// How crooked each page's text stands.
#pragma once

#include <functional>
#include <vector>

#include "engine/page_reading.h"

namespace tolvane {

// Measures how crooked each page's text stands (see SkewOfText: degrees
// counter-clockwise, 0 for straight or too little text) on up to `workers`
// threads, handing each to `onPage` in page order; false when stopped. A
// page that cannot be read again is taken as straight.
bool MeasureSkews(const std::vector<PageToRecognize>& pages, int workers,
                  const std::function<bool()>& stopRequested,
                  const std::function<void(std::size_t, double)>& onPage);

}  // namespace tolvane
