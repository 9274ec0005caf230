// One source brought to a target size: decoded, resampled and encoded again
// as a new JPEG. Knows nothing of jobs, progress or temp folders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "imaging/jpeg_codec.h"
#include "messages/message.h"

namespace tolvane {

class Bitmap;

// How a copy is made beyond its size.
struct CopyShape {
    // When given, why no copy was written, in a few words.
    std::optional<Message>* whyNot = nullptr;
    // EXIF's 1 to 8: the turn that stands the picture upright.
    int orientation = 1;
    // With both sides given, the copy keeps the picture's proportions.
    bool fitInside = false;
};

// Decodes Source (see JpegFile), resamples it to the target size (0 = derived from the
// other side, rounded half to even; both 0 = own size) with the tent filter
// when FilterSelector is nonzero and Lanczos-3 when it is zero, and writes
// CopyPath at Quality. The own size is encoded again row by row, without
// holding the picture.
//
// True when the copy was written. False, writing nothing, when a side of the
// source or of the result lies outside the resampler's range (a derived side
// of 0, say); `shape.whyNot`, when given, then says why in a few words.
// Throws JpegError naming the source for a source that cannot be read or
// decoded, or needs more memory than a picture may take, and RunFolderError
// for a copy that cannot be written (the temp folder's fault, not the
// picture's: "cannot write in the temp folder '<folder>': <why>").
//
// With an `orientation` other than 1 (EXIF 2 to 8), the copy is the picture
// turned upright, and the target size is that of the upright picture.
// With `fitInside` and both sides given, the copy keeps the picture's
// proportions: the largest size inside the target (the side that binds is
// taken as given, the other derived from it as for a 0).
bool ResizeJpegFile(const JpegFile& Source, const std::string& CopyPath, std::uint8_t Quality,
                    std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                    std::uint8_t FilterSelector, const CopyShape& shape = {});

// The same for a picture already decoded (24-bit, any source format), with
// the same size rules (its orientation is not looked at); `name` names it
// in errors.
bool ResizeBitmapFile(const Bitmap& picture, const std::string& name, const std::string& CopyPath,
                      std::uint8_t Quality, std::uint16_t TargetWidth, std::uint16_t TargetHeight,
                      std::uint8_t FilterSelector, const CopyShape& shape = {});

// Encodes the bitmap into FileName (created or replaced) at Quality. False,
// writing nothing, when the bitmap has no pixels; throws JpegWriteError when
// the file cannot be written.
bool SaveBitmapAsJpeg(const Bitmap& Bitmap, const std::string& FileName, std::uint8_t Quality);

}  // namespace tolvane
