#include "imaging/picture_limits.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "imaging/picture_error.h"
#include "messages/message_ids.h"

namespace tolvane {
namespace {

// How many pictures are decoded at the same time; they share the budget.
std::atomic<int> g_picturesAtOnce{1};

// Refuses a picture of no pixels, with a side past 2^20 (overflowing
// nothing below, but never a real picture) or with more than `most` pixels.
void CheckPixels(const std::string& path, std::uint64_t width, std::uint64_t height,
                 std::uint64_t most) {
    if (width == 0 || height == 0) throw PictureError(path, Say(MessageId::PictureHasNoPixels));
    if (width > (1u << 20) || height > (1u << 20) || width * height > most)
        throw PictureError(path, Say(MessageId::PictureTooLarge, Number(static_cast<double>(width)),
                                     Number(static_cast<double>(height)),
                                     Number(static_cast<double>(most / 1000000))));
}

}  // namespace

std::uint64_t ImageMemoryBudget() {
    static const std::uint64_t budget = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
        std::uint64_t memory = pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) *
                                                               static_cast<std::uint64_t>(pageSize)
                                                         : std::uint64_t{4} << 30;
        rlimit limit{};
        if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            memory = std::min<std::uint64_t>(memory, limit.rlim_cur);
        return memory / 2;
    }();
    return budget / static_cast<std::uint64_t>(std::max(1, g_picturesAtOnce.load()));
}

void SetPicturesAtOnce(int count) noexcept {
    g_picturesAtOnce = count < 1 ? 1 : count;
}

PicturesAtOnce::PicturesAtOnce(int count) noexcept : before_(g_picturesAtOnce.load()) {
    // Pictures decoded by a pool inside another's work share the outer
    // pool's part too.
    SetPicturesAtOnce(std::max(count, 1) * before_);
}

PicturesAtOnce::~PicturesAtOnce() {
    SetPicturesAtOnce(before_);
}

void CheckPictureSize(const std::string& path, std::uint64_t width, std::uint64_t height,
                      std::uint64_t bytesPerPixel) {
    // A small file may claim any size: no picture is held whole beyond
    // what a real camera makes, whatever the machine's memory.
    CheckPixels(path, width, height, kMostPixels);
    if (width * height * bytesPerPixel > ImageMemoryBudget())
        throw PictureError(
            path, Say(MessageId::NotEnoughMemoryToDecodeSize, Number(static_cast<double>(width)),
                      Number(static_cast<double>(height))));
}

void CheckStreamedPictureSize(const std::string& path, std::uint64_t width, std::uint64_t height) {
    CheckPixels(path, width, height, kMostStreamedPixels);
}

}  // namespace tolvane
