#include "engine/page_reading.h"

#include <algorithm>

#include "engine/page_turns.h"
#include "engine/source_file.h"
#include "imaging/jpeg_codec.h"

namespace tolvane {
namespace {

// A box filter's average of `scale` x `scale` pixels, sides rounded up.
Bitmap Reduced(const Bitmap& source, int scale) {
    if (scale <= 1) return source;
    Bitmap out((source.Width() + scale - 1) / scale, (source.Height() + scale - 1) / scale);
    for (int y = 0; y < out.Height(); ++y) {
        std::uint8_t* px = out.Row(y);
        for (int x = 0; x < out.Width(); ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, n = 0;
                for (int v = y * scale; v < std::min(source.Height(), (y + 1) * scale); ++v)
                    for (int u = x * scale; u < std::min(source.Width(), (x + 1) * scale); ++u, ++n)
                        sum += source.Row(v)[u * 3 + c];
                px[x * 3 + c] = static_cast<std::uint8_t>((sum + n / 2) / n);
            }
    }
    return out;
}

// The page's picture at 1/`scale` of its size: a JPEG through libjpeg's
// reduced decode, the other formats decoded whole (laid on white) and then
// reduced.
Bitmap DecodeForReading(const PageToRecognize& page, int scale, OtherPageReader& reader) {
    Bitmap picture;
    const bool probed = page.probed.size >= 0;
    if (page.type == FileType::Jpeg) {
        auto decode = [&](const JpegFile& file) { return DecodeJpegFile(file, picture, 0, scale); };
        if (probed)
            ReadUnchanged(page.path, page.probed, page.path,
                          [&](int fd) { return decode(JpegFile(page.path, fd)); });
        else
            decode(JpegFile(page.path));
        return picture;
    }
    {
        // The other decoders open the file by its name: it is looked at
        // before and after.
        if (probed) ReopenUnchanged(page.path, page.probed, page.path);
        const DecodedPicture decoded = reader.Decode(page.path, page.type, page.index);
        if (probed) ReopenUnchanged(page.path, page.probed, page.path);
        picture = ToBitmap(decoded, true);
    }
    return Reduced(picture, scale);
}

}  // namespace

// The page's picture at 1/`scale`, upright as the page stands it.
Bitmap UprightForReading(const PageToRecognize& page, int scale, OtherPageReader& reader) {
    Bitmap picture = DecodeForReading(page, scale, reader);
    if (page.orientation != 1) picture = TurnUpright(picture, page.orientation);
    return picture;
}

GrayPage GrayOf(Bitmap picture) {
    GrayPage gray(picture.Width(), picture.Height());
    picture.SetFormat(PixelFormat::Gray8);
    for (int y = 0; y < picture.Height(); ++y) gray.SetRow(y, picture.Row(y), 1, 1);
    return gray;
}

Bitmap GrayBitmap(const GrayPage& gray) {
    Bitmap picture(gray.Width(), gray.Height(), PixelFormat::Gray8);
    for (int y = 0; y < gray.Height(); ++y) std::copy_n(gray.Row(y), gray.Width(), picture.Row(y));
    return picture;
}

}  // namespace tolvane
