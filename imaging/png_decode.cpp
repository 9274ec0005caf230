// PNG through libpng: every kind (palette, gray, low bit depths, alpha,

#include "imaging/picture_limits.h"
#include "messages/message_ids.h"
// transparency chunks, interlacing) comes out as 8- or 16-bit samples.
#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>

#include "imaging/picture_decode.h"
#include "platform/byte_order.h"
#include "platform/files.h"
#include "platform/shared_library.h"

namespace tolvane {

namespace {

// The functions of libpng this file calls.
#define TOLVANE_PNG_FUNCTIONS(X)  \
    X(png_create_info_struct)     \
    X(png_create_read_struct)     \
    X(png_destroy_read_struct)    \
    X(png_get_bit_depth)          \
    X(png_get_color_type)         \
    X(png_get_eXIf_1)             \
    X(png_get_error_ptr)          \
    X(png_get_iCCP)               \
    X(png_get_image_height)       \
    X(png_get_image_width)        \
    X(png_get_interlace_type)     \
    X(png_get_pHYs)               \
    X(png_get_rowbytes)           \
    X(png_get_valid)              \
    X(png_init_io)                \
    X(png_longjmp)                \
    X(png_read_end)               \
    X(png_read_image)             \
    X(png_read_info)              \
    X(png_read_row)               \
    X(png_read_update_info)       \
    X(png_set_chunk_cache_max)    \
    X(png_set_chunk_malloc_max)   \
    X(png_set_expand)             \
    X(png_set_interlace_handling) \
    X(png_set_longjmp_fn)         \
    X(png_set_user_limits)

// libpng, opened on the first picture that needs it.
TOLVANE_LIBRARY_TABLE(Png, kPngLibrary, TOLVANE_PNG_FUNCTIONS)

constexpr png_alloc_size_t kPngChunkLimit = 16u << 20;

struct PngErrors {
    char message[200] = {};
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(Png::Get().png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    Png::Get().png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Why the chunks of a PNG cannot be read, or empty: a chunk that runs past
// the end of the file, or one besides the rows larger than kPngChunkLimit.
// libpng allocates what a chunk claims before it reads it, so a small file
// claiming a huge text or EXIF chunk would take that much memory first.
std::optional<Message> WhyChunksUnreadable(int fd) {
    const std::int64_t size = FileSize(fd);
    std::uint8_t header[8];
    for (std::uint64_t at = 8; size >= 0 && at + 8 <= static_cast<std::uint64_t>(size);) {
        if (!ReadAt(fd, header, 8, at)) return Say(MessageId::FileCannotBeRead);
        const std::uint64_t length = BigEndian32(header);
        const std::string type(reinterpret_cast<const char*>(header + 4), 4);
        if (at + 12 + length > static_cast<std::uint64_t>(size))
            return Say(MessageId::FileEndsEarly);
        if (type != "IDAT" && length > kPngChunkLimit)
            return Say(MessageId::PngChunkTooLarge, Name(type),
                       Number(static_cast<double>(length)));
        if (type == "IEND") return {};
        at += 12 + length;
    }
    return {};  // libpng tells what else is wrong
}

// What the picture's chunks say besides its rows: its density, colour
// profile and EXIF. Called inside ReadPng's jump; holds nothing with a
// destructor.
void TakeNotes(png_structp png, png_infop info, DecodedPicture& out) {
    const Png& lib = Png::Get();
    png_uint_32 xRes = 0, yRes = 0;
    int unit = 0;
    if (lib.png_get_pHYs(png, info, &xRes, &yRes, &unit) && unit == PNG_RESOLUTION_METER) {
        out.xDpi = xRes * 0.0254;
        out.yDpi = yRes * 0.0254;
    }
    png_charp name = nullptr;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    int compression = 0;
    if (lib.png_get_iCCP(png, info, &name, &compression, &profile, &length) && profile)
        out.icc.assign(profile, profile + length);
    png_bytep exif = nullptr;
    if (lib.png_get_eXIf_1(png, info, &length, &exif) && exif && length > 0)
        out.exif.assign(exif, exif + length);
}

// Reads the picture, handing `begin` its description and `row` its rows.
// No object with a destructor lives in this frame, so libpng's long jump
// out of it skips nothing; what it fills belongs to the caller.
bool ReadPng(png_structp png, png_infop info, const std::string& path, const PngBegin& begin,
             const PictureRow& row, DecodedPicture& out, std::vector<std::uint8_t>& own,
             std::vector<png_bytep>& rows) {
    const Png& lib = Png::Get();
    if (setjmp(*lib.png_set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) return false;
    lib.png_read_info(png, info);
    const png_uint_32 width = lib.png_get_image_width(png, info);
    const png_uint_32 height = lib.png_get_image_height(png, info);
    const int type = lib.png_get_color_type(png, info);
    const int depth = lib.png_get_bit_depth(png, info);
    const bool transparency = lib.png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const bool interlaced = lib.png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.colours = (type & PNG_COLOR_MASK_COLOR) != 0 ? 3 : 1;
    out.alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    out.bits = depth == 16 ? 16 : 8;
    // `begin` throws to refuse the picture; handed rows, it is refused
    // beyond what even a row at a time may take.
    std::uint8_t* whole = begin(out, interlaced);
    if (!whole) CheckStreamedPictureSize(path, width, height);
    lib.png_set_expand(png);  // palette to RGB, low depths to 8, tRNS to alpha
    if (interlaced) lib.png_set_interlace_handling(png);
    lib.png_read_update_info(png, info);
    const std::size_t rowBytes = out.RowBytes();
    if (lib.png_get_rowbytes(png, info) != rowBytes) return false;
    if (interlaced && !whole) {
        // Every pass adds to every row: the picture is held whole.
        CheckPictureSize(
            path, width, height,
            static_cast<std::uint64_t>(out.Samples()) * static_cast<std::uint64_t>(out.bits / 8));
        own.resize(rowBytes * height);
        whole = own.data();
    }
    if (whole) {
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) rows[y] = whole + rowBytes * y;
        lib.png_read_image(png, rows.data());
        for (png_uint_32 y = 0; y < height; ++y) row(rows[y]);
    } else {
        own.resize(rowBytes);
        for (png_uint_32 y = 0; y < height; ++y) {
            lib.png_read_row(png, own.data(), nullptr);
            row(own.data());
        }
    }
    lib.png_read_end(png, info);
    TakeNotes(png, info, out);
    return true;
}

}  // namespace

DecodedPicture DecodePngRows(const std::string& path, const PngBegin& begin,
                             const PictureRow& row) {
    const Png& lib = Png::Get();
    if (!lib.library.Complete()) throw PictureError(path, lib.library.WhyMissing("PNG"));
    FileHandle fd = OpenForReading(path);
    if (!fd) throw PictureError::CannotOpen(path, WhyNotReadable(path));
    if (const std::optional<Message> why = WhyChunksUnreadable(fd.get()))
        throw PictureError(path, Say(MessageId::PngUnreadable, Said(*why)));
    std::FILE* file = ::fdopen(fd.get(), "rb");
    if (!file) throw PictureError::CannotOpen(path, {});
    fd.release();
    struct Closer {
        std::FILE* f;
        ~Closer() { std::fclose(f); }
    } closer{file};
    PngErrors errors;
    png_structp png =
        lib.png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, &OnPngError, &OnPngWarning);
    if (!png) throw PictureError(path, Say(MessageId::NotEnoughMemory));
    png_infop info = lib.png_create_info_struct(png);
    struct Reader {
        png_structp* png;
        png_infop* info;
        ~Reader() { Png::Get().png_destroy_read_struct(png, info, nullptr); }
    } reader{&png, &info};
    if (!info) throw PictureError(path, Say(MessageId::NotEnoughMemory));
    lib.png_init_io(png, file);
    lib.png_set_user_limits(png, 1u << 20, 1u << 20);
    // No chunk besides the rows (text, a profile) takes more than this,
    // however large it claims to be or inflates to.
    lib.png_set_chunk_malloc_max(png, kPngChunkLimit);
    lib.png_set_chunk_cache_max(png, 1000);
    DecodedPicture picture;
    std::vector<std::uint8_t> own;
    std::vector<png_bytep> rows;
    if (!ReadPng(png, info, path, begin, row, picture, own, rows)) {
        const std::string why = errors.message;
        // libpng's "Read Error" is a file that ends early.
        throw PictureError(path, Say(MessageId::PngUnreadable,
                                     why.empty()           ? Said(Say(MessageId::DamagedBare))
                                     : why == "Read Error" ? Said(Say(MessageId::FileEndsEarly))
                                                           : Reason(why)));
    }
    return picture;
}

DecodedPicture DecodePngFile(const std::string& path) {
    std::unique_ptr<std::uint8_t[]> pixels;
    DecodedPicture picture = DecodePngRows(
        path,
        [&](const DecodedPicture& p, bool) {
            CheckPictureSize(
                path, static_cast<std::uint64_t>(p.width), static_cast<std::uint64_t>(p.height),
                static_cast<std::uint64_t>(p.Samples()) * static_cast<std::uint64_t>(p.bits / 8));
            // Not zeroed: only the rows decoded are ever touched.
            pixels.reset(new std::uint8_t[p.RowBytes() * static_cast<std::size_t>(p.height)]);
            return pixels.get();
        },
        [](const std::uint8_t*) {});
    picture.pixels = std::move(pixels);
    return picture;
}

}  // namespace tolvane
