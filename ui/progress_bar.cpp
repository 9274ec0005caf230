#include "ui/progress_bar.h"

#include <algorithm>
#include <cstdint>

#include "ui/picture.h"
#include "ui/skin/geometry.h"

namespace {

constexpr int kBarWidth = skin::kProgress.width();

}  // namespace

void TProgressBar::Reset() {
    calls_ = 0;
    bar_->resize(1, skin::kProgress.height());
}

void TProgressBar::Advance(int count) {
    if (bar_->width() >= kBarWidth) return;
    // An empty list (emptied during the run) gives no step: there is nothing
    // left to measure progress against, and the bar stays where it is.
    if (count == 0) return;
    ++calls_;
    int width = bar_->width() + kBarWidth / count;
    if (count > kBarWidth) {
        // More files than the bar has pixels: a whole-pixel step would be 0
        // and the bar would never move. It grows by a fraction of a pixel a
        // call instead, and is full after as many calls as there are files.
        width = std::min(
            kBarWidth, 1 + static_cast<int>(static_cast<std::int64_t>(calls_) * kBarWidth / count));
    }
    bar_->resize(width, skin::kProgress.height());
}
