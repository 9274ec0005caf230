// HEIF and HEIC through libheif: the primary image as libheif shows it.
#include <libheif/heif.h>

#include <cstring>

#include "resize/picture_decode.h"

namespace tolvane {

namespace {

void Check(const heif_error& error, const std::string& path) {
    if (error.code != heif_error_Ok)
        throw PictureError("'" + path + "': not a HEIF picture that can be read: " +
                           (error.message ? error.message : "damaged"));
}

}  // namespace

DecodedPicture DecodeHeifFile(const std::string& path) {
    std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(),
                                                                   &heif_context_free);
    if (!context) throw PictureError("'" + path + "': out of memory");
    // libheif's own cap on a side, below ours.
    heif_context_set_maximum_image_size_limit(context.get(), 1 << 20);
    Check(heif_context_read_from_file(context.get(), path.c_str(), nullptr), path);
    heif_image_handle* raw = nullptr;
    Check(heif_context_get_primary_image_handle(context.get(), &raw), path);
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(
        raw, &heif_image_handle_release);
    DecodedPicture picture;
    picture.alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    picture.lossy = true;
    // The size as shown: after the file's turns and crops.
    CheckPictureSize(path, static_cast<std::uint64_t>(heif_image_handle_get_width(handle.get())),
                     static_cast<std::uint64_t>(heif_image_handle_get_height(handle.get())),
                     picture.alpha ? 8 : 6);
    heif_image* decoded = nullptr;
    Check(heif_decode_image(
              handle.get(), &decoded, heif_colorspace_RGB,
              picture.alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr),
          path);
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image(decoded, &heif_image_release);
    picture.width = heif_image_get_width(image.get(), heif_channel_interleaved);
    picture.height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* pixels =
        heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || picture.width <= 0 || picture.height <= 0 ||
        static_cast<std::size_t>(stride) < picture.RowBytes())
        throw PictureError("'" + path + "': a damaged HEIF picture");
    picture.pixels.reset(
        new std::uint8_t[picture.RowBytes() * static_cast<std::size_t>(picture.height)]);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(picture.Row(y), pixels + static_cast<std::size_t>(stride) * y,
                    picture.RowBytes());
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle.get());
    if (type == heif_color_profile_type_prof || type == heif_color_profile_type_rICC) {
        picture.icc.resize(heif_image_handle_get_raw_color_profile_size(handle.get()));
        if (picture.icc.empty() ||
            heif_image_handle_get_raw_color_profile(handle.get(), picture.icc.data()).code !=
                heif_error_Ok)
            picture.icc.clear();
    }
    return picture;
}

}  // namespace tolvane
