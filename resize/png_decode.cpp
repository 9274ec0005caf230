// PNG through libpng: every kind (palette, gray, low bit depths, alpha,
// transparency chunks, interlacing) comes out as 8- or 16-bit samples.
#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>

#include "platform/files.h"
#include "resize/picture_decode.h"

namespace tolvane {

namespace {

constexpr png_alloc_size_t kPngChunkLimit = 16u << 20;

struct PngErrors {
    char message[200] = {};
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Reads the whole picture. No object with a destructor lives in this frame,
// so libpng's long jump out of it skips nothing.
bool ReadPng(png_structp png, png_infop info, const std::string& path, DecodedPicture& out,
             std::vector<png_bytep>& rows, std::string& tooLarge) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.colours = (type & PNG_COLOR_MASK_COLOR) != 0 ? 3 : 1;
    out.alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    out.bits = depth == 16 ? 16 : 8;
    const std::uint64_t bytes =
        static_cast<std::uint64_t>(out.Samples()) * static_cast<std::uint64_t>(out.bits / 8);
    try {
        CheckPictureSize(path, width, height, bytes);
    } catch (const PictureError& e) {
        tooLarge = e.what();
        return false;
    }
    png_set_expand(png);  // palette to RGB, low depths to 8, tRNS to alpha
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != out.RowBytes() || rows.size() != height) return false;
    // Not zeroed: only the rows decoded are ever touched.
    out.pixels.reset(new std::uint8_t[out.RowBytes() * height]);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.Row(static_cast<int>(y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_uint_32 xRes = 0, yRes = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &xRes, &yRes, &unit) && unit == PNG_RESOLUTION_METER) {
        out.xDpi = xRes * 0.0254;
        out.yDpi = yRes * 0.0254;
    }
    png_charp name = nullptr;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    int compression = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &length) && profile)
        out.icc.assign(profile, profile + length);
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &length, &exif) && exif && length > 0)
        out.exif.assign(exif, exif + length);
    return true;
}

}  // namespace

DecodedPicture DecodePngFile(const std::string& path) {
    FileHandle fd = OpenForReading(path);
    if (!fd) throw PictureError("cannot open '" + path + "': " + WhyNotReadable(path));
    std::FILE* file = ::fdopen(fd.get(), "rb");
    if (!file) throw PictureError("cannot open '" + path + "'");
    fd.release();
    struct Closer {
        std::FILE* f;
        ~Closer() { std::fclose(f); }
    } closer{file};
    PngErrors errors;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, &OnPngError, &OnPngWarning);
    if (!png) throw PictureError("'" + path + "': out of memory");
    png_infop info = png_create_info_struct(png);
    struct Reader {
        png_structp* png;
        png_infop* info;
        ~Reader() { png_destroy_read_struct(png, info, nullptr); }
    } reader{&png, &info};
    if (!info) throw PictureError("'" + path + "': out of memory");
    png_init_io(png, file);
    png_set_user_limits(png, 1u << 20, 1u << 20);
    // No chunk besides the rows (text, a profile) takes more than this,
    // however large it claims to be or inflates to.
    png_set_chunk_malloc_max(png, kPngChunkLimit);
    png_set_chunk_cache_max(png, 1000);
    DecodedPicture picture;
    std::string tooLarge;
    std::vector<png_bytep> rows;
    // The row table is made before the reading frame, sized when the
    // header says how many rows there are: a header is read twice for that.
    {
        std::uint8_t head[33];
        if (std::fread(head, 1, sizeof head, file) == sizeof head && png_sig_cmp(head, 0, 8) == 0) {
            const png_uint_32 h = png_get_uint_32(head + 20);
            if (h <= (1u << 20)) rows.resize(h);
        }
        std::rewind(file);
    }
    if (!ReadPng(png, info, path, picture, rows, tooLarge)) {
        if (!tooLarge.empty()) throw PictureError(tooLarge);
        const std::string why = errors.message;
        // libpng's "Read Error" is a file that ends early.
        throw PictureError("'" + path + "': not a PNG that can be read: " +
                           (why.empty()           ? std::string("damaged")
                            : why == "Read Error" ? std::string("the file ends early")
                                                  : why));
    }
    return picture;
}

}  // namespace tolvane
