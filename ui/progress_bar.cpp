#include "ui/progress_bar.h"

#include <QString>
#include <algorithm>
#include <cstdint>

#include "ui/picture.h"
#include "ui/skin/geometry.h"

namespace {

constexpr int kBarWidth = skin::kProgress.width();

// How long a page's work in each phase takes, in units of copying a
// picture into the PDF (measured on 2000 x 2800 scans: copying one takes
// about 3 ms, reading it back as long, resizing it to 600 x 800 about 60 ms
// and recognising its text about a second).
// Finding a page's orientation takes about a tenth of a second, measuring
// its skew a thirtieth; coding a scan small (decoded, its kind found, coded
// in gray or black and white) about a tenth.
constexpr long long kResizeUnits = 20, kScanUnits = 30, kOrientUnits = 30, kStraightenUnits = 10,
                    kRecogniseUnits = 300, kEmbedUnits = 1, kVerifyUnits = 1;

}  // namespace

void TProgressBar::Reset() {
    calls_ = 0;
    phased_ = false;
    done_ = 0;
    bar_->resize(1, skin::kProgress.height());
    bar_->setAccessibleDescription(QString());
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

void TProgressBar::Plan(int count, const Phases& phases) {
    phased_ = phases.scanning || phases.orienting || phases.straightening || phases.recognising ||
              phases.verifying;
    count_ = std::max(count, 1);
    done_ = 0;
    units_ = count_ * ((phases.resizing ? kResizeUnits : 0) + (phases.scanning ? kScanUnits : 0) +
                       (phases.orienting ? kOrientUnits : 0) +
                       (phases.straightening ? kStraightenUnits : 0) +
                       (phases.recognising ? kRecogniseUnits : 0) + kEmbedUnits +
                       (phases.verifying ? kVerifyUnits : 0));
}

void TProgressBar::Step(tolvane::ConvertPhase phase, int listCount) {
    if (!phased_) {
        Advance(listCount);
        return;
    }
    using tolvane::ConvertPhase;
    switch (phase) {
        case ConvertPhase::Resizing:
            done_ += kResizeUnits;
            break;
        case ConvertPhase::Scanning:
            done_ += kScanUnits;
            break;
        case ConvertPhase::Orienting:
            done_ += kOrientUnits;
            break;
        case ConvertPhase::Straightening:
            done_ += kStraightenUnits;
            break;
        case ConvertPhase::Recognising:
            done_ += kRecogniseUnits;
            break;
        case ConvertPhase::Embedding:
            done_ += kEmbedUnits;
            break;
        case ConvertPhase::Finished:
            done_ = units_;
            break;
        case ConvertPhase::Starting:
        case ConvertPhase::Verifying:  // said before the file is read back
            break;
    }
    ShowShare(done_, units_);
}

void TProgressBar::ShowShare(long long done, long long total) {
    // Full only at the end; short of it, at most one pixel short.
    const long long span = kBarWidth - 1;
    long long width = 1 + span * std::min(done, total) / std::max(total, 1LL);
    if (done < total) width = std::min(width, static_cast<long long>(kBarWidth - 1));
    width = std::max<long long>(width, bar_->width());  // never back
    bar_->resize(static_cast<int>(width), skin::kProgress.height());
    // Said as a share, as a screen reader says any progress bar.
    const long long percent = 100 * std::min(done, total) / std::max(total, 1LL);
    bar_->setAccessibleDescription(QString("%1%").arg(percent));
}
