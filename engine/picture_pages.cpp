/*
 * Passes each request for a picture's pages to the functions in its format's table row. FormatWith
 * finds the row and refuses a type that lacks the function needed. Whole-file requests call the
 * row directly, while decoding goes through a PageWalk, which only moves forwards. OtherPageReader
 * keeps such a walk between calls, so asking for pages in rising order is what makes it cheap.
 */
#include "engine/picture_pages.h"

#include "imaging/picture_error.h"
#include "messages/message_ids.h"

namespace tolvane {
namespace {

// The format of `type`, where it has what `has` asks for.
template <class Member>
const PictureFormat& FormatWith(const std::string& path, FileType type, Member has) {
    const PictureFormat* format = FormatOf(type);
    // `has` picks one function pointer of the row. JPEG's row has `pages` but neither `describe`
    // nor `walk`, so a JPEG passes in PreparePicturePages and throws in the other calls.
    if (!format || !(format->*has)) throw PictureError(path, Say(MessageId::NotAPictureTaken));
    return *format;
}

std::unique_ptr<PageWalk> Walk(const std::string& path, FileType type, bool autoRotate) {
    const PictureFormat& format = FormatWith(path, type, &PictureFormat::walk);
    return format.walk(format, path, autoRotate);
}

}  // namespace

std::vector<PictureImage> PreparePicturePages(const std::string& path, FileType type,
                                              const PictureSettings& settings,
                                              const std::string& folder, const std::string& stem) {
    const PictureFormat& format = FormatWith(path, type, &PictureFormat::pages);
    // The two are joined with nothing between them, so `folder` must bring its own closing slash.
    return format.pages(format, path, settings, folder + stem);
}

std::vector<std::string> DescribePicturePages(const std::string& path, FileType type) {
    const PictureFormat& format = FormatWith(path, type, &PictureFormat::describe);
    return format.describe(format, path);
}

DecodedPicture DecodeOtherPicture(const std::string& path, FileType type, bool autoRotate) {
    return Walk(path, type, autoRotate)->Decode();
}

DecodedPicture DecodeOtherPage(const std::string& path, FileType type, int index) {
    return OtherPageReader().Decode(path, type, index);
}

OtherPageReader::OtherPageReader() = default;
OtherPageReader::~OtherPageReader() = default;
OtherPageReader::OtherPageReader(OtherPageReader&&) noexcept = default;
OtherPageReader& OtherPageReader::operator=(OtherPageReader&&) noexcept = default;

DecodedPicture OtherPageReader::Decode(const std::string& path, FileType type, int index) {
    try {
        // A walk cannot go back: asking for page 2 and then page 1 opens the file again, while 1
        // and then 2 takes one step. The same page twice takes none.
        if (!walk_ || path_ != path || walk_->Index() > index) {
            walk_.reset();
            walk_ = Walk(path, type, false);
            path_ = path;
        }
        while (walk_->Index() < index)
            if (!walk_->Next())
                throw PictureError(path, Say(MessageId::TiffPageDamaged, Number(index + 1)));
        return walk_->Decode();
    } catch (...) {
        walk_.reset();  // the next page opens the file afresh
        throw;
    }
}

void DecodeOtherPages(const std::string& path, FileType type, const PictureSettings& settings,
                      const std::function<void(DecodedPicture&)>& page) {
    const std::unique_ptr<PageWalk> walk = Walk(path, type, settings.options.autoRotate);
    do {
        // A stop is no error: the caller just gets fewer pages, and none at all if it comes before
        // the first.
        if (settings.stop && settings.stop()) return;
        DecodedPicture picture = walk->Decode();
        page(picture);
    } while (walk->Next());
}

}  // namespace tolvane
