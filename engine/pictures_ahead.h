// Pictures of other formats (PNG, WebP, HEIF, AVIF, TIFF), and in a scan run JPEG
// pages coded small, made ready on worker threads while the job takes the pages in list order:
// decoding and coding again, the slow part, runs on every core.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture_pages.h"
#include "platform/files.h"

namespace tolvane {

// One file's outcome: its pages, or the message of the PictureError it
// gave; `made` is false for a file that is not such a picture.
struct PreparedPicture {
    bool made = false;
    std::vector<PictureImage> images;
    std::optional<PictureError> error;  // why the picture gave no pages
    // The file they were made of, the same before and after; none (size
    // -1) when it changed as it was read.
    FileIdentity read;
};

class PicturesAhead {
  public:
    // Starts on `paths` (of `types`) with `workers` threads; pages are written into
    // `folder` (see PreparePicturePages). Work ends early once `settings.stop`
    // says so.
    PicturesAhead(const std::vector<std::string>& paths, const std::vector<FileType>& types,
                  const PictureSettings& settings, const std::string& folder, int workers);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Waits for file `k` (taken in order), keeping the window's events running.
    PreparedPicture Take(std::size_t k);

  private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

}  // namespace tolvane
