// The JPEG encoders: a bitmap's or gray rows coded with libjpeg, and a
// picture's own YCbCr planes coded as they are.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "imaging/bitmap.h"
#include "imaging/jpeg_library.h"
#include "platform/pump.h"

namespace tolvane {

namespace {

// Rows of one plane for libjpeg's raw-data input: each as wide as the
// component's blocks, the last column and row repeated past the picture. A
// plane of half the width or height (`shiftX`, `shiftY` 1) is brought to the
// picture's size by repeating each sample.
class RawRows {
  public:
    RawRows(const std::uint8_t* plane, int stride, int width, int height, int shiftX, int shiftY,
            int paddedWidth, int rowsPerCall)
        : plane_(plane),
          stride_(stride),
          width_(width),
          height_(height),
          shiftX_(shiftX),
          shiftY_(shiftY),
          padded_(static_cast<std::size_t>(paddedWidth)),
          buffer_(padded_ * static_cast<std::size_t>(rowsPerCall)),
          rows_(static_cast<std::size_t>(rowsPerCall)) {
        for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r] = buffer_.data() + r * padded_;
    }
    // The rows from `first` on, for one call.
    JSAMPARRAY From(int first) {
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const int y = std::min(first + static_cast<int>(r), height_ - 1);
            std::uint8_t* to = rows_[r];
            const std::uint8_t* from = plane_ + static_cast<std::ptrdiff_t>(y >> shiftY_) * stride_;
            if (shiftY_ && (y & 1) && r > 0) {
                std::memcpy(to, rows_[r - 1], static_cast<std::size_t>(width_));  // the same row
            } else if (shiftX_) {
                for (int x = 0; x < width_; ++x) to[x] = from[x >> 1];
            } else {
                std::memcpy(to, from, static_cast<std::size_t>(width_));
            }
            std::memset(to + width_, to[width_ - 1], padded_ - static_cast<std::size_t>(width_));
        }
        return rows_.data();
    }

  private:
    const std::uint8_t* plane_;
    int stride_, width_, height_, shiftX_, shiftY_;
    std::size_t padded_;
    std::vector<std::uint8_t> buffer_;
    std::vector<JSAMPROW> rows_;
};

bool StepEncodeRaw(jpeg_compress_struct* cinfo, ErrorManager* err, const YCbCrPlanes& planes,
                   int quality, std::FILE* file, std::vector<RawRows>& rows) {
    std::jmp_buf jump;
    err->jump = &jump;
    if (setjmp(jump)) return false;
    jpeg_create_compress(cinfo);
    SetMemoryBudget(reinterpret_cast<j_common_ptr>(cinfo));
    jpeg_stdio_dest(cinfo, file);
    cinfo->image_width = static_cast<JDIMENSION>(planes.width);
    cinfo->image_height = static_cast<JDIMENSION>(planes.height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_YCbCr;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    cinfo->raw_data_in = TRUE;
    for (int c = 0; c < 3; ++c)
        cinfo->comp_info[c].h_samp_factor = cinfo->comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(cinfo, TRUE);
    // A row of blocks of every plane a call.
    for (int c = 0; c < 3; ++c)
        rows.emplace_back(planes.plane[c], planes.stride[c], planes.width, planes.height,
                          c ? planes.chromaShiftX : 0, c ? planes.chromaShiftY : 0,
                          static_cast<int>(cinfo->comp_info[c].width_in_blocks) * DCTSIZE, DCTSIZE);
    while (cinfo->next_scanline < cinfo->image_height) {
        const int y = static_cast<int>(cinfo->next_scanline);
        JSAMPARRAY data[3];
        for (int c = 0; c < 3; ++c) data[c] = rows[static_cast<std::size_t>(c)].From(y);
        jpeg_write_raw_data(cinfo, data, DCTSIZE);
        PumpMessages();
    }
    jpeg_finish_compress(cinfo);
    return true;
}

}  // namespace

void EncodeYCbCrJpegFile(const YCbCrPlanes& planes, const std::string& path, int quality) {
    NewJpegFile file(path);
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    InitErrorManager(err);
    cinfo.err = &err.pub;
    std::vector<RawRows> rows;
    rows.reserve(3);
    const bool encoded = StepEncodeRaw(&cinfo, &err, planes, quality, file.get(), rows);
    jpeg_destroy_compress(&cinfo);
    if (!encoded) throw JpegWriteError(err.message);
    file.Keep();
}

namespace {

// Codes rows `stride` bytes apart (blue, green, red, or for a gray coding
// one sample a pixel) into a new file at `path`: nothing partial is left when
// it fails.
void EncodeRowsToFile(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                      const std::string& path, const JpegCoding& coding) {
    std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = pixels + stride * static_cast<std::size_t>(y);
    NewJpegFile file(path);
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    InitErrorManager(err);
    cinfo.err = &err.pub;
    const bool encoded = StepEncode(&cinfo, &err, rows.data(), static_cast<JDIMENSION>(width),
                                    static_cast<JDIMENSION>(height), coding, file.get());
    jpeg_destroy_compress(&cinfo);
    if (!encoded) throw JpegWriteError(err.message);
    file.Keep();
}

}  // namespace

void EncodeJpegFile(const Bitmap& bitmap, const std::string& path, int quality, JpegChroma chroma,
                    JpegTables tables) {
    Bitmap converted;
    const Bitmap* source = &bitmap;
    if (bitmap.Format() != PixelFormat::Bgr24) {
        converted = bitmap;
        converted.SetFormat(PixelFormat::Bgr24);
        source = &converted;
    }
    EncodeRowsToFile(source->Row(0), source->Width(), source->Height(), source->Stride(), path,
                     {quality, chroma, false, tables});
}

void EncodeGrayJpegFile(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                        const std::string& path, int quality, JpegTables tables) {
    EncodeRowsToFile(pixels, width, height, stride, path,
                     {quality, JpegChroma::Halved, true, tables});
}

std::uint64_t JpegSizeOfRows(const std::uint8_t* const* rows, int width, int height, bool gray,
                             int quality, JpegTables tables) {
    // Coded into memory that only counts: nothing is kept.
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* sink = open_memstream(&data, &size);
    if (!sink) throw JpegWriteError("no memory to measure a coded picture");
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    InitErrorManager(err);
    cinfo.err = &err.pub;
    const bool encoded = StepEncode(&cinfo, &err, rows, static_cast<JDIMENSION>(width),
                                    static_cast<JDIMENSION>(height),
                                    {quality, JpegChroma::Halved, gray, tables}, sink);
    jpeg_destroy_compress(&cinfo);
    std::fclose(sink);
    std::free(data);
    if (!encoded) throw JpegWriteError(err.message);
    return size;
}

}  // namespace tolvane
