/*
 * Codes bilevel rows into a one-strip Group 4 image and measures the bytes an image's stream
 * takes. G4StripImage writes the strip to a new file and records where it lies in `ranges`. Length
 * adds those up, and NoSmallerThanStored relies on it to drop a coding that saved nothing.
 */
#include "engine/picture_image.h"

#include "messages/message_ids.h"
#include "paper/g4_writer.h"
#include "platform/run_folder.h"

namespace tolvane {

void KeepWhatItStates(PictureImage& image, const DecodedPicture& picture) {
    image.xDpi = picture.xDpi;
    image.yDpi = picture.yDpi;
    image.icc = picture.icc;
}

bool NoSmallerThanStored(const PictureImage& image, std::uint64_t stored) {
    // An equal size is no gain either: 5000 bytes against 5000 stored removes the file, so `data`
    // must be the run's own, not the user's.
    if (image.Length() < stored) return false;
    DeleteFile(image.data);
    return true;
}

PictureImage G4StripImage(int width, int height, const std::string& data, const std::string& source,
                          const BilevelRowSource& rows) {
    PictureImage image;
    image.width = width;
    image.height = height;
    image.bits = 1;
    image.colours = 1;
    image.colorSpace = "/DeviceGray";
    image.filter = "/CCITTFaxDecode";
    image.data = data;
    std::uint64_t offset = 0, length = 0;
    {
        // This scope ends the writer before the file is opened again, so the identity is taken
        // after the writer is gone.
        G4Writer g4(data, source, width, height);
        rows([&g4](const std::uint8_t* row) { g4.Row(row); });
        g4.Finish(offset, length);
    }
    image.ranges = {{offset, length}};
    FileHandle made = OpenForReading(data);
    if (!made)
        throw RunFolderError(RunFolderStep::ReadBack,
                             WhyNotReadable(data).value_or(Say(MessageId::CannotBeOpened)));
    image.dataIdentity = IdentityOf(made.get());
    return image;
}

namespace {

std::uint64_t BytesOfFile(const std::string& path) {
    FileHandle fd = OpenForReading(path);
    const std::int64_t size = fd ? FileSize(fd.get()) : -1;
    return size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

}  // namespace

std::uint64_t PictureImage::MaskLength() const {
    return mask.empty() ? 0 : BytesOfFile(mask);
}

std::uint64_t PictureImage::Length() const {
    if (ranges.empty()) return BytesOfFile(data);
    std::uint64_t total = 0;
    // Only lengths count: ranges {100, 40} and {200, 60} give 100.
    for (const auto& r : ranges) total += r.second;
    return total;
}

}  // namespace tolvane
