// Image streams this program writes itself, Flate-coded through zlib into
// the run's folder: a picture's rows without loss (its alpha beside them as
// a soft mask), or laid on white for a document that may hold neither
// transparency nor deep samples.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture_image.h"
#include "imaging/picture_decode.h"

namespace tolvane {

// A file of ours in the run's folder, written through zlib's deflate.
// Throws RunFolderError when it cannot be written.
class FlateFile {
  public:
    FlateFile(const std::string& path, const std::string& source);
    ~FlateFile();
    FlateFile(const FlateFile&) = delete;
    FlateFile& operator=(const FlateFile&) = delete;

    void Write(const std::uint8_t* data, std::size_t size) { Deflate(data, size, Z_NO_FLUSH); }
    void Finish();

  private:
    void Deflate(const std::uint8_t* data, std::size_t size, int flush);
    [[noreturn]] void Fail(int error) const;

    std::string path_, source_;
    int fd_ = -1;
    z_stream z_{};
    std::uint8_t buffer_[1 << 16];
};

// Writes a picture's rows Flate-coded as they come, without loss: its
// colours, and its alpha beside them as a mask. Flattened (for a document
// that may hold neither transparency nor deep samples), the picture is laid
// on white and its samples brought to 8 bits instead. Sets up `image` to
// match.
class FlateRows {
  public:
    FlateRows(const DecodedPicture& picture, const std::string& source, const std::string& stem,
              PictureImage& image, bool flatten);
    // A row of the picture as it was described.
    void Row(const std::uint8_t* in);
    void Finish();

  private:
    void Flatten(const std::uint8_t* in);

    std::size_t width_, colours_, step_;
    bool alpha_, flatten_;
    FlateFile data_;
    std::optional<FlateFile> mask_;
    std::vector<std::uint8_t> row_, mask_row_;
};

// Whether pictures are laid on white and brought to 8 bits: PDF/A-1 has
// neither transparency nor 16-bit samples.
bool Flattens(const PictureSettings& settings);

// Writes a decoded picture as FlateRows does.
void FlatePicture(const DecodedPicture& picture, const std::string& source, const std::string& stem,
                  PictureImage& image, bool flatten);

// Asks the run's stop every few rows: a picture of a billion pixels is
// left at once, not when its last row is coded.
class StopCheck {
  public:
    StopCheck(const std::string& path, const PictureSettings& settings)
        : path_(&path), stop_(settings.stop) {}
    // Throws PictureError ("stopped") when the run was asked to stop.
    void Row();

  private:
    const std::string* path_;
    bool (*stop_)();
    unsigned rows_ = 0;
};

}  // namespace tolvane
