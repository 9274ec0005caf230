// HEIF and HEIC through libheif: the primary image as libheif shows it.
// libheif brings the HEVC and AV1 codecs with it, several megabytes that a
// run of JPEGs never needs: it is opened on the first HEIF picture, not at
// start-up.
#include <libheif/heif.h>

#include <cstring>

#include "resize/picture_decode.h"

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
    X(heif_image_handle_get_raw_color_profile)

// libheif, opened on the first picture that needs it.
TOLVANE_LIBRARY_TABLE(Heif, kHeifLibrary, TOLVANE_HEIF_FUNCTIONS)

void Check(const heif_error& error, const std::string& path) {
    if (error.code == heif_error_Ok) return;
    // libheif's messages may run over several lines: one line here.
    std::string why = error.message ? error.message : "damaged";
    for (char& c : why)
        if (c == '\n') c = ' ';
    while (!why.empty() && why.back() == ' ') why.pop_back();
    throw PictureError(path, "not a HEIF picture that can be read: " + why);
}

}  // namespace

DecodedPicture DecodeHeifFile(const std::string& path) {
    const Heif& heif = Heif::Get();
    if (!heif.library.Complete())
        throw PictureError(path, heif.library.WhyMissing("HEIF pictures"));
    std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif.heif_context_alloc(),
                                                                   heif.heif_context_free);
    if (!context) throw PictureError(path, "out of memory");
    // libheif's own cap on a side, checked as it reads the file: no real
    // picture is wider or higher.
    heif.heif_context_set_maximum_image_size_limit(context.get(), 1 << 16);
    Check(heif.heif_context_read_from_file(context.get(), path.c_str(), nullptr), path);
    heif_image_handle* raw = nullptr;
    Check(heif.heif_context_get_primary_image_handle(context.get(), &raw), path);
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(
        raw, heif.heif_image_handle_release);
    DecodedPicture picture;
    picture.alpha = heif.heif_image_handle_has_alpha_channel(handle.get()) != 0;
    picture.lossy = true;
    // The size as shown: after the file's turns and crops.
    CheckPictureSize(path,
                     static_cast<std::uint64_t>(heif.heif_image_handle_get_width(handle.get())),
                     static_cast<std::uint64_t>(heif.heif_image_handle_get_height(handle.get())),
                     picture.alpha ? 8 : 6);
    heif_image* decoded = nullptr;
    Check(heif.heif_decode_image(
              handle.get(), &decoded, heif_colorspace_RGB,
              picture.alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr),
          path);
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(decoded,
                                                                   heif.heif_image_release);
    picture.width = heif.heif_image_get_width(image.get(), heif_channel_interleaved);
    picture.height = heif.heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* pixels =
        heif.heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || picture.width <= 0 || picture.height <= 0 ||
        static_cast<std::size_t>(stride) < picture.RowBytes())
        throw PictureError(path, "a damaged HEIF picture");
    picture.pixels.reset(
        new std::uint8_t[picture.RowBytes() * static_cast<std::size_t>(picture.height)]);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(picture.Row(y), pixels + static_cast<std::size_t>(stride) * y,
                    picture.RowBytes());
    const heif_color_profile_type type =
        heif.heif_image_handle_get_color_profile_type(handle.get());
    if (type == heif_color_profile_type_prof || type == heif_color_profile_type_rICC) {
        picture.icc.resize(heif.heif_image_handle_get_raw_color_profile_size(handle.get()));
        if (picture.icc.empty() ||
            heif.heif_image_handle_get_raw_color_profile(handle.get(), picture.icc.data()).code !=
                heif_error_Ok)
            picture.icc.clear();
    }
    return picture;
}

}  // namespace tolvane
