/*
 * Codes the run's JPEG-held pictures again so that the PDF keeps under the options' maxBytes. The
 * bytes that cannot shrink are reckoned first, and what is left of the target is shared among the
 * pictures. Workers then decode and code those above their share, while the calling thread takes
 * the copies in order and puts them into the pages. Page sizes, measured lengths and recognised
 * words must already be in place, since the reckoning reads them.
 */
#include <algorithm>

#include "engine/job.h"
#include "engine/ordered_pool.h"
#include "engine/size_budget.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_limits.h"
#include "imaging/size_target.h"

namespace tolvane {
namespace {

// What a PDF takes besides its pictures, reckoned high: its header, cross
// reference and trailer, each page's objects, each recognised word.
constexpr std::uint64_t kDocumentBytes = 4096, kPageBytes = 700, kWordBytes = 64;

}  // namespace

// A megabyte is 1e6 bytes here, not 2^20: 2500000 bytes become 2.5.
MessagePart Megabytes(std::uint64_t bytes) {
    return Number(static_cast<double>(bytes) / 1e6, bytes < 100000 ? 3 : bytes < 10000000 ? 2 : 1);
}

std::int32_t Job::KeepUnderSize(std::uint8_t quality) {
    const std::uint64_t target = options_.maxBytes;
    // Pictures held as JPEG can be coded again; everything else takes what
    // it takes.
    std::vector<std::size_t> coded;
    std::vector<std::uint64_t> bytes;
    std::vector<double> pixels;
    std::uint64_t fixed = kDocumentBytes;
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        const Page& page = pages_[k];
        // A page with 100 recognised words adds 700 + 6400 = 7100 bytes.
        fixed += kPageBytes + page.words.size() * kWordBytes;
        // A soft mask goes in as it is, whatever becomes of the picture.
        if (page.other) fixed += page.other->MaskLength();
        const std::uint64_t length = page.other ? page.other->Length() : page.measured;
        if (JpegToCodeAgain(page).empty()) {
            fixed += length;
            continue;
        }
        coded.push_back(k);
        bytes.push_back(length);
        const auto [width, height] = PictureSize(page);
        // The cast comes before the product, which could overflow an int.
        pixels.push_back(static_cast<double>(width) * height);
    }
    fixed += profiles_.Bytes() + outputProfile_.size();
    std::uint64_t pictures = 0;
    for (std::uint64_t b : bytes) pictures += b;
    if (fixed + pictures <= target) return 0;
    // This test also keeps target - fixed below from wrapping round, as both are unsigned. The run
    // goes on with a warning and its pictures as they are.
    if (fixed >= target || coded.empty()) {
        report_.warnings.push_back(
            Say(MessageId::CannotKeepUnder, Megabytes(target), Megabytes(fixed)));
        return 0;
    }
    const std::vector<std::uint64_t> shares = ShareBytes(bytes, pixels, target - fixed);
    std::vector<std::size_t> todo;  // into `coded`
    for (std::size_t i = 0; i < coded.size(); ++i)
        if (shares[i] < bytes[i]) todo.push_back(i);
    if (!copies_) copies_.emplace(RunFolder::Create());
    const std::string folder = copies_->Path();
    // Quality 100 is held to 95, while 80 stays 80.
    const int ceiling = std::min<int>(quality, 95);
    struct Made {
        std::string path;
        CodedUnder coded;
    };
    // The pictures decoded at once share the memory one may take.
    const int workers = std::min(ResizeWorkers(), static_cast<int>(todo.size()));
    // Declared before the pool, so it outlives the pool's workers.
    const PicturesAtOnce shared(workers);
    OrderedPool<Made> pool(
        todo.size(), workers,
        [&](std::size_t t, int) -> Made {
            if (StopRequested()) return {};
            const Page& page = pages_[coded[todo[t]]];
            Bitmap picture;
            ReadJpegToCodeAgain(
                page, [&](const JpegFile& file) { return DecodeJpegFile(file, picture); });
            const bool gray = page.other ? page.other->colours == 1 : page.frame.IsGray != 0;
            // The page's index keeps the workers' copies apart, and the prefix keeps them from
            // BringDownToDpi's in the same folder.
            const std::string copy = folder + "fit" + std::to_string(coded[todo[t]]) + ".jpg";
            return {copy, CodeJpegUnder(picture, gray, shares[todo[t]], copy, ceiling)};
        },
        [](Made& made) {
            if (!made.path.empty()) DeleteFile(made.path);
        });
    int lowest = 100, highest = 0, fewer = 0, taken = 0;
    std::vector<bool> undecoded(pages_.size());
    for (std::size_t t = 0; t < todo.size(); ++t) {
        // Workers still read other entries of pages_ during this loop, so it may change the page
        // whose result it took but must not add or remove pages.
        Page& page = pages_[coded[todo[t]]];
        Progress(ConvertPhase::Resizing, page.source, static_cast<std::int32_t>(todo.size()) - 1,
                 static_cast<std::int32_t>(t) + 1);
        Made made;
        try {
            made = pool.Take(t);
        } catch (const JpegWriteError& e) {
            throw RunFolderError(RunFolderStep::Write, e.what());
        } catch (const PictureError&) {
            // Taken as it came (a cut file, say): said, and counted in.
            undecoded[coded[todo[t]]] = true;
            continue;
        }
        // Asked before the path is looked at: a stopped worker returns an empty one, which would
        // otherwise count as undecoded.
        if (StopRequested()) return crStopped;
        // Compared before TakeCopy, which gives the page the copy's size.
        const bool smaller = made.coded.width != PictureSize(page).first;
        if (made.path.empty() || !TakeCopy(page, made.path)) {
            undecoded[coded[todo[t]]] = true;
            continue;
        }
        if (smaller) ++fewer;
        ++taken;
        lowest = std::min(lowest, made.coded.quality);
        highest = std::max(highest, made.coded.quality);
    }
    if (std::optional<Message> pages = PageList(undecoded))
        report_.warnings.push_back(Say(MessageId::KeptUndecoded, Said(*pages)));
    if (taken == 0) return 0;
    // The last number counts pictures within their share and undecoded ones alike: 10 held as JPEG
    // with 7 taken leaves 3.
    fitted_ = Fitting{taken, lowest, highest, fewer, static_cast<int>(coded.size()) - taken};
    return 0;
}

}  // namespace tolvane
