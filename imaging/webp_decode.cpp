// WebP through libwebp: lossless and lossy still pictures, with alpha, their

#include "imaging/picture_limits.h"
#include "messages/message_ids.h"
// colour profile and EXIF data.
#include <webp/decode.h>
#include <webp/demux.h>

#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "platform/files.h"
#include "platform/shared_library.h"

namespace tolvane {

namespace {

// The functions of libwebp and of its container reader this file calls
// (the headers' WebPGetFeatures and WebPDemux are inline calls of these).
#define TOLVANE_WEBP_FUNCTIONS(X) \
    X(WebPGetFeaturesInternal)    \
    X(WebPDecodeRGBAInto)         \
    X(WebPDecodeRGBInto)
#define TOLVANE_WEBP_DEMUX_FUNCTIONS(X) \
    X(WebPDemuxInternal)                \
    X(WebPDemuxDelete)                  \
    X(WebPDemuxGetChunk)                \
    X(WebPDemuxReleaseChunkIterator)

// libwebp and libwebpdemux, opened on the first WebP.
TOLVANE_LIBRARY_TABLE(Webp, kWebpLibrary, TOLVANE_WEBP_FUNCTIONS)
TOLVANE_LIBRARY_TABLE(WebpDemux, kWebpDemuxLibrary, TOLVANE_WEBP_DEMUX_FUNCTIONS)

// The whole file, which libwebp decodes from memory.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    FileHandle fd = OpenForReading(path);
    if (!fd) throw PictureError::CannotOpen(path, WhyNotReadable(path));
    const std::int64_t size = FileSize(fd.get());
    if (size < 0) throw PictureError::CannotRead(path);
    // A file larger than the memory a picture may take is not read whole.
    if (static_cast<std::uint64_t>(size) >= ImageMemoryBudget())
        throw PictureError(path, Say(MessageId::NotEnoughMemoryToReadFile,
                                     Number(static_cast<double>(size) / 1e6)));
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    if (!ReadAt(fd.get(), data.data(), data.size(), 0)) throw PictureError::CannotRead(path);
    return data;
}

}  // namespace

DecodedPicture DecodeWebpFile(const std::string& path) {
    const Webp& webp = Webp::Get();
    const WebpDemux& demuxer = WebpDemux::Get();
    for (const SharedLibrary* library : {&webp.library, &demuxer.library})
        if (!library->Complete()) throw PictureError(path, library->WhyMissing("WebP"));
    const std::vector<std::uint8_t> data = ReadAll(path);
    WebPBitstreamFeatures features;
    if (webp.WebPGetFeaturesInternal(data.data(), data.size(), &features,
                                     WEBP_DECODER_ABI_VERSION) != VP8_STATUS_OK)
        throw PictureError(path, Say(MessageId::WebpUnreadable));
    if (features.has_animation) throw PictureError(path, Say(MessageId::WebpAnimated));
    DecodedPicture picture;
    picture.width = features.width;
    picture.height = features.height;
    picture.alpha = features.has_alpha != 0;
    picture.lossy = features.format != 2;  // 2: lossless
    CheckPictureSize(path, static_cast<std::uint64_t>(picture.width),
                     static_cast<std::uint64_t>(picture.height),
                     static_cast<std::uint64_t>(picture.Samples()));
    const std::size_t size = picture.RowBytes() * static_cast<std::size_t>(picture.height);
    picture.pixels.reset(new std::uint8_t[size]);
    const int stride = static_cast<int>(picture.RowBytes());
    const std::uint8_t* done =
        picture.alpha
            ? webp.WebPDecodeRGBAInto(data.data(), data.size(), picture.pixels.get(), size, stride)
            : webp.WebPDecodeRGBInto(data.data(), data.size(), picture.pixels.get(), size, stride);
    if (!done) throw PictureError(path, Say(MessageId::WebpDamaged));
    // The colour profile and the EXIF data, in chunks of their own.
    const WebPData whole{data.data(), data.size()};
    if (WebPDemuxer* demux =
            demuxer.WebPDemuxInternal(&whole, 0, nullptr, WEBP_DEMUX_ABI_VERSION)) {
        WebPChunkIterator chunk;
        if (demuxer.WebPDemuxGetChunk(demux, "ICCP", 1, &chunk)) {
            picture.icc.assign(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
            demuxer.WebPDemuxReleaseChunkIterator(&chunk);
        }
        if (demuxer.WebPDemuxGetChunk(demux, "EXIF", 1, &chunk)) {
            picture.exif.assign(chunk.chunk.bytes, chunk.chunk.bytes + chunk.chunk.size);
            demuxer.WebPDemuxReleaseChunkIterator(&chunk);
        }
        demuxer.WebPDemuxDelete(demux);
    }
    return picture;
}

}  // namespace tolvane
