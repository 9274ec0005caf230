// HEIF and HEIC through libheif: the primary image as libheif shows it.

#include "imaging/picture_limits.h"
#include "messages/message_ids.h"
// libheif brings the HEVC and AV1 codecs with it, several megabytes that a
// run of JPEGs never needs: it is opened on the first HEIF picture, not at
// start-up.
#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "platform/byte_order.h"
#include "platform/files.h"

namespace tolvane {

namespace {

// The functions of libheif this file calls.
#define TOLVANE_HEIF_FUNCTIONS(X)                   \
    X(heif_context_alloc)                           \
    X(heif_context_free)                            \
    X(heif_context_set_maximum_image_size_limit)    \
    X(heif_context_read_from_file)                  \
    X(heif_context_get_primary_image_handle)        \
    X(heif_image_handle_release)                    \
    X(heif_image_handle_has_alpha_channel)          \
    X(heif_image_handle_get_width)                  \
    X(heif_image_handle_get_height)                 \
    X(heif_decode_image)                            \
    X(heif_image_release)                           \
    X(heif_image_get_width)                         \
    X(heif_image_get_height)                        \
    X(heif_image_get_plane_readonly)                \
    X(heif_image_handle_get_color_profile_type)     \
    X(heif_image_handle_get_raw_color_profile_size) \
    X(heif_image_handle_get_raw_color_profile)      \
    X(heif_image_handle_get_luma_bits_per_pixel)    \
    X(heif_image_handle_get_chroma_bits_per_pixel)  \
    X(heif_image_handle_get_nclx_color_profile)     \
    X(heif_image_get_nclx_color_profile)            \
    X(heif_nclx_color_profile_free)                 \
    X(heif_image_get_colorspace)                    \
    X(heif_image_get_chroma_format)                 \
    X(heif_image_get_bits_per_pixel)

// libheif, opened on the first picture that needs it.
TOLVANE_LIBRARY_TABLE(Heif, kHeifLibrary, TOLVANE_HEIF_FUNCTIONS)

void Check(const heif_error& error, const std::string& path) {
    if (error.code == heif_error_Ok) return;
    // libheif's messages may run over several lines: one line here.
    if (!error.message || !*error.message)
        throw PictureError(path, Say(MessageId::HeifUnreadable, Said(Say(MessageId::DamagedBare))));
    std::string why = error.message;
    for (char& c : why)
        if (c == '\n') c = ' ';
    while (!why.empty() && why.back() == ' ') why.pop_back();
    throw PictureError(path, Say(MessageId::HeifUnreadable, Reason(why)));
}

using Context = std::unique_ptr<heif_context, void (*)(heif_context*)>;
using Handle = std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)>;
using Image = std::unique_ptr<heif_image, void (*)(const heif_image*)>;

// A file's primary picture, opened, and what it is: its size as shown
// (after the file's turns and crops), alpha, colour profile; no pixels.
struct Primary {
    Context context;
    Handle handle;
    DecodedPicture picture;
};

Primary OpenPrimary(const std::string& path) {
    const Heif& heif = Heif::Get();
    if (!heif.library.Complete()) throw PictureError(path, heif.library.WhyMissing("HEIF"));
    Primary primary{Context(heif.heif_context_alloc(), heif.heif_context_free),
                    Handle(nullptr, heif.heif_image_handle_release),
                    {}};
    if (!primary.context) throw PictureError(path, Say(MessageId::NotEnoughMemory));
    // libheif's own cap on a side, checked as it reads the file: no real
    // picture is wider or higher.
    heif.heif_context_set_maximum_image_size_limit(primary.context.get(), 1 << 16);
    Check(heif.heif_context_read_from_file(primary.context.get(), path.c_str(), nullptr), path);
    heif_image_handle* raw = nullptr;
    Check(heif.heif_context_get_primary_image_handle(primary.context.get(), &raw), path);
    primary.handle.reset(raw);
    DecodedPicture& picture = primary.picture;
    picture.alpha = heif.heif_image_handle_has_alpha_channel(raw) != 0;
    picture.lossy = true;
    picture.width = heif.heif_image_handle_get_width(raw);
    picture.height = heif.heif_image_handle_get_height(raw);
    CheckPictureSize(path, static_cast<std::uint64_t>(std::max(picture.width, 0)),
                     static_cast<std::uint64_t>(std::max(picture.height, 0)),
                     picture.alpha ? 8 : 6);
    const heif_color_profile_type type = heif.heif_image_handle_get_color_profile_type(raw);
    if (type == heif_color_profile_type_prof || type == heif_color_profile_type_rICC) {
        picture.icc.resize(heif.heif_image_handle_get_raw_color_profile_size(raw));
        if (picture.icc.empty() ||
            heif.heif_image_handle_get_raw_color_profile(raw, picture.icc.data()).code !=
                heif_error_Ok)
            picture.icc.clear();
    }
    return primary;
}

Image DecodePrimary(const Primary& primary, heif_colorspace colorspace, heif_chroma chroma,
                    const std::string& path) {
    const Heif& heif = Heif::Get();
    heif_image* decoded = nullptr;
    Check(heif.heif_decode_image(primary.handle.get(), &decoded, colorspace, chroma, nullptr),
          path);
    return Image(decoded, heif.heif_image_release);
}

// What an nclx profile that libheif gave (`got`) says of the colours: a
// JPEG's (BT.601 at full range), others, or nothing (no profile, and then
// libheif reads them as a JPEG's).
enum class Colours { Jpeg, Other, Unsaid };
// The profile is freed here: libheif may make one even when it reports an
// error (values it does not know), and that says nothing.
Colours ColoursOf(const heif_error& got, heif_color_profile_nclx*& nclx) {
    Colours colours = Colours::Unsaid;
    if (got.code == heif_error_Ok && nclx)
        colours =
            (nclx->matrix_coefficients == heif_matrix_coefficients_ITU_R_BT_601_6 ||
             nclx->matrix_coefficients == heif_matrix_coefficients_ITU_R_BT_470_6_System_B_G) &&
                    nclx->full_range_flag != 0
                ? Colours::Jpeg
                : Colours::Other;
    if (nclx) Heif::Get().heif_nclx_color_profile_free(nclx);
    nclx = nullptr;
    return colours;
}

// The boxes of an ISO media file (HEIF's container) within `span`: each
// box's type and contents, in order.
struct Span {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};
template <typename Visit>
void EachBox(Span span, Visit visit) {
    std::size_t at = 0;
    while (span.size - at >= 8) {
        const std::uint8_t* box = span.data + at;
        std::uint64_t size = BigEndian32(box);
        std::size_t header = 8;
        if (size == 1 && span.size - at >= 16) {
            size = BigEndian64(box + 8);
            header = 16;
        } else if (size == 0) {
            size = span.size - at;
        }
        if (size < header || size > span.size - at) return;
        const std::string type(reinterpret_cast<const char*>(box + 4), 4);
        if (!visit(type, Span{box + header, static_cast<std::size_t>(size) - header})) return;
        at += static_cast<std::size_t>(size);
    }
}

// Whether every HEVC picture of the file with colours holds them at half
// the width and height (4:2:0, as phones and cameras write them), as its
// decoder configuration (the `hvcC` item properties) says; false when the
// file says otherwise or cannot tell.
bool CodedAsHalvedColours(const std::string& path) {
    const FileHandle file = OpenForReading(path);
    const std::int64_t fileSize = file ? FileSize(file.get()) : -1;
    std::vector<std::uint8_t> meta;
    std::uint64_t at = 0;
    std::uint8_t header[16];
    // The top-level boxes, to the `meta` box (a few of them, near the start).
    for (int boxes = 0; boxes < 16 && fileSize > 0 && ReadAt(file.get(), header, 16, at); ++boxes) {
        std::uint64_t size = BigEndian32(header), skip = 8;
        if (size == 1) size = BigEndian64(header + 8), skip = 16;
        if (size < skip || size > static_cast<std::uint64_t>(fileSize) - at) break;
        if (std::memcmp(header + 4, "meta", 4) == 0) {
            if (size - skip > (4u << 20)) break;
            meta.resize(static_cast<std::size_t>(size - skip));
            if (!ReadAt(file.get(), meta.data(), meta.size(), at + skip)) meta.clear();
            break;
        }
        at += size;
    }
    if (meta.size() < 4) return false;
    int halved = 0, other = 0;
    // meta (after its version and flags) > iprp > ipco > hvcC.
    EachBox(Span{meta.data() + 4, meta.size() - 4}, [&](const std::string& type, Span iprp) {
        if (type != "iprp") return true;
        EachBox(iprp, [&](const std::string& inIprp, Span ipco) {
            if (inIprp != "ipco") return true;
            EachBox(ipco, [&](const std::string& inIpco, Span property) {
                // chroma_format_idc, the low two bits of the 17th byte: 1 is
                // 4:2:0; 0 (monochrome: a depth map, an alpha plane, a gray
                // picture, which libheif makes YCbCr alike) says nothing.
                if (inIpco != "hvcC") return true;
                const int chroma = property.size > 16 ? property.data[16] & 3 : -1;
                if (chroma != 0) ++(chroma == 1 ? halved : other);
                return true;
            });
            return false;
        });
        return false;
    });
    return halved > 0 && other == 0;
}

// The planes of a decoded YCbCr picture of 8-bit samples; false for any
// other.
bool TakePlanes(const heif_image* image, YCbCrPlanes& planes) {
    const Heif& heif = Heif::Get();
    if (heif.heif_image_get_colorspace(image) != heif_colorspace_YCbCr) return false;
    switch (heif.heif_image_get_chroma_format(image)) {
        case heif_chroma_444:
            planes.chromaShiftX = planes.chromaShiftY = 0;
            break;
        case heif_chroma_422:
            planes.chromaShiftX = 1, planes.chromaShiftY = 0;
            break;
        case heif_chroma_420:
            planes.chromaShiftX = planes.chromaShiftY = 1;
            break;
        default:
            return false;
    }
    planes.width = heif.heif_image_get_width(image, heif_channel_Y);
    planes.height = heif.heif_image_get_height(image, heif_channel_Y);
    const heif_channel channels[3] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    for (int c = 0; c < 3; ++c) {
        const int shiftX = c ? planes.chromaShiftX : 0, shiftY = c ? planes.chromaShiftY : 0;
        planes.plane[c] = heif.heif_image_get_plane_readonly(image, channels[c], &planes.stride[c]);
        if (!planes.plane[c] || heif.heif_image_get_bits_per_pixel(image, channels[c]) != 8 ||
            heif.heif_image_get_width(image, channels[c]) != (planes.width + shiftX) >> shiftX ||
            heif.heif_image_get_height(image, channels[c]) != (planes.height + shiftY) >> shiftY)
            return false;
    }
    return true;
}

}  // namespace

DecodedPicture DecodeHeifFile(const std::string& path) {
    const Heif& heif = Heif::Get();
    Primary primary = OpenPrimary(path);
    DecodedPicture& picture = primary.picture;
    const Image image = DecodePrimary(
        primary, heif_colorspace_RGB,
        picture.alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, path);
    picture.width = heif.heif_image_get_width(image.get(), heif_channel_interleaved);
    picture.height = heif.heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* pixels =
        heif.heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || picture.width <= 0 || picture.height <= 0 ||
        static_cast<std::size_t>(stride) < picture.RowBytes())
        throw PictureError(path, Say(MessageId::HeifDamaged));
    picture.pixels.reset(
        new std::uint8_t[picture.RowBytes() * static_cast<std::size_t>(picture.height)]);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(picture.Row(y), pixels + static_cast<std::size_t>(stride) * y,
                    picture.RowBytes());
    return std::move(primary.picture);
}

bool RecodeHeifAsJpeg(const std::string& path, const std::string& jpegPath, int quality,
                      DecodedPicture& description) {
    const Heif& heif = Heif::Get();
    Primary primary = OpenPrimary(path);
    description = std::move(primary.picture);
    const heif_image_handle* handle = primary.handle.get();
    if (description.alpha || heif.heif_image_handle_get_luma_bits_per_pixel(handle) != 8 ||
        heif.heif_image_handle_get_chroma_bits_per_pixel(handle) != 8)
        return false;
    // What the file says, before anything is decoded...
    heif_color_profile_nclx* nclx = nullptr;
    if (ColoursOf(heif.heif_image_handle_get_nclx_color_profile(handle, &nclx), nclx) ==
        Colours::Other)
        return false;
    // ...then as YCbCr: HEVC's 4:2:0 as it is coded (each colour sample is
    // repeated over its pixels when the JPEG is coded, as libheif's own RGB
    // does), anything else brought to 4:4:4 by libheif; and what the coded
    // stream says. Coded without a second subsampling.
    const Image image =
        DecodePrimary(primary, heif_colorspace_YCbCr,
                      CodedAsHalvedColours(path) ? heif_chroma_420 : heif_chroma_444, path);
    if (ColoursOf(heif.heif_image_get_nclx_color_profile(image.get(), &nclx), nclx) ==
        Colours::Other)
        return false;
    YCbCrPlanes planes;
    if (!TakePlanes(image.get(), planes)) return false;
    if (planes.width <= 0 || planes.height <= 0)
        throw PictureError(path, Say(MessageId::HeifDamaged));
    description.width = planes.width;
    description.height = planes.height;
    EncodeYCbCrJpegFile(planes, jpegPath, quality);
    return true;
}

}  // namespace tolvane
