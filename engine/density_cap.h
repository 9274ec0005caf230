// Pictures brought down to a density: a picture drawn on its page at more
// dots an inch than asked is resampled (Lanczos-3) to that many, and the
// page stays as it was.
#pragma once

#include <utility>

#include "engine/page_setup.h"
#include "paper/gray_page.h"

namespace tolvane {

// The dots an inch a picture of width x height pixels is drawn at on its
// page, along its stored width and height.
std::pair<double, double> DrawnDpi(int width, int height, const PagePlacement& place);

// The size of the picture drawn at no more than `maxDpi` along either axis
// (each side at least 1 pixel); width x height where it already is, or
// where `maxDpi` is 0.
std::pair<int, int> SizeAtMostDpi(int width, int height, const PagePlacement& place, double maxDpi);

// A page of paper brought to `width` x `height` with Lanczos-3.
GrayPage ResampledGray(const GrayPage& page, int width, int height);

}  // namespace tolvane
