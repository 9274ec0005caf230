#include "engine/density_cap.h"
#include "engine/job.h"
#include "engine/ordered_pool.h"
#include "imaging/picture_limits.h"
#include "imaging/resize_file.h"

namespace tolvane {

std::int32_t Job::BringDownToDpi(std::uint8_t quality) {
    // What each picture held as JPEG is resampled to; the others keep
    // their density.
    struct Cap {
        int width = 0, height = 0;
    };
    std::vector<std::optional<Cap>> caps(pages_.size());
    std::vector<bool> kept(pages_.size());
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        const Page& page = pages_[k];
        const auto [width, height] = PictureSize(page);
        const auto [w, h] = SizeAtMostDpi(width, height, page.place, options_.maxDpi);
        if (w == width && h == height) continue;
        // CMYK and the pictures of other formats held without loss stay
        // as they came.
        if (JpegToCodeAgain(page).empty()) {
            kept[k] = true;
            continue;
        }
        caps[k] = Cap{w, h};
    }
    if (std::optional<Message> pages = PageList(kept))
        report_.notes.push_back(
            Say(MessageId::KeptAboveDpi, Number(options_.maxDpi), Said(*pages)));
    std::vector<std::size_t> todo;
    for (std::size_t k = 0; k < caps.size(); ++k)
        if (caps[k]) todo.push_back(k);
    if (todo.empty()) return 0;
    if (!copies_) copies_.emplace(RunFolder::Create());
    const std::string folder = copies_->Path();
    // The pictures decoded at once share the memory one may take.
    const int workers = std::min(ResizeWorkers(), static_cast<int>(todo.size()));
    const PicturesAtOnce shared(workers);
    OrderedPool<std::string> pool(
        todo.size(), workers,
        [&](std::size_t i, int) -> std::string {
            if (StopRequested()) return {};
            const std::size_t k = todo[i];
            const std::string copy = folder + "dpi" + std::to_string(k) + ".jpg";
            // As stored: the page turns the copy as it turned the picture.
            const bool made = ReadJpegToCodeAgain(pages_[k], [&](const JpegFile& file) {
                return ResizeJpegFile(file, copy, quality,
                                      static_cast<std::uint16_t>(caps[k]->width),
                                      static_cast<std::uint16_t>(caps[k]->height), 0);
            });
            if (!made) return {};
            return copy;
        },
        [](std::string& copy) {
            if (!copy.empty()) DeleteFile(copy);
        });
    std::vector<bool> brought(pages_.size()), undecoded(pages_.size());
    for (std::size_t i = 0; i < todo.size(); ++i) {
        Page& page = pages_[todo[i]];
        Progress(ConvertPhase::Resizing, page.source, static_cast<std::int32_t>(todo.size()) - 1,
                 static_cast<std::int32_t>(i) + 1);
        std::string copy;
        try {
            copy = pool.Take(i);
        } catch (const PictureError&) {
            // Taken as it came (a cut file, say): said.
            undecoded[todo[i]] = true;
            continue;
        }
        if (StopRequested()) return crStopped;
        // A picture the resampler refuses (a side past its range) stays
        // as it came, said like one that cannot be decoded.
        (!copy.empty() && TakeCopy(page, copy) ? brought : undecoded)[todo[i]] = true;
    }
    if (std::optional<Message> pages = PageList(undecoded))
        report_.warnings.push_back(Say(MessageId::KeptUndecoded, Said(*pages)));
    if (std::optional<Message> pages = PageList(brought))
        report_.notes.push_back(
            Say(MessageId::BroughtDownToDpi, Number(options_.maxDpi), Said(*pages)));
    return 0;
}

}  // namespace tolvane
