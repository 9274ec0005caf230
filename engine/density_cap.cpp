#include "engine/density_cap.h"

#include <algorithm>
#include <cmath>

#include "imaging/bitmap.h"
#include "imaging/resampler.h"

namespace tolvane {

std::pair<double, double> DrawnDpi(int width, int height, const PagePlacement& place) {
    // The matrix draws the image's unit square: its first column is the
    // stored width's length on the page, its second the height's, in points.
    const double across = std::hypot(place.matrix[0], place.matrix[1]);
    const double down = std::hypot(place.matrix[2], place.matrix[3]);
    return {across > 0 ? width * 72.0 / across : 0, down > 0 ? height * 72.0 / down : 0};
}

std::pair<int, int> SizeAtMostDpi(int width, int height, const PagePlacement& place,
                                  double maxDpi) {
    if (maxDpi <= 0) return {width, height};
    const auto [xDpi, yDpi] = DrawnDpi(width, height, place);
    // Within a hundredth of a dot of the limit counts as at it.
    auto side = [&](int pixels, double dpi) {
        if (dpi <= maxDpi + 0.01) return pixels;
        return std::max(1, static_cast<int>(std::lround(pixels * maxDpi / dpi)));
    };
    return {side(width, xDpi), side(height, yDpi)};
}

GrayPage ResampledGray(const GrayPage& page, int width, int height) {
    Bitmap bitmap(page.Width(), page.Height(), PixelFormat::Gray8);
    for (int y = 0; y < page.Height(); ++y) std::copy_n(page.Row(y), page.Width(), bitmap.Row(y));
    Bitmap resampled;
    if (!ResampleBitmap(&bitmap, &resampled, static_cast<std::uint16_t>(width),
                        static_cast<std::uint16_t>(height), 1))
        return page;
    GrayPage out(width, height);
    for (int y = 0; y < height; ++y) out.SetRow(y, resampled.Row(y), 3, 3, true);
    return out;
}

}  // namespace tolvane
