#include "engine/pictures_ahead.h"

#include "engine/file_type.h"
#include "engine/ordered_pool.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "imaging/picture_limits.h"

namespace tolvane {

struct PicturesAhead::Pool {
    // What the workers read, made before them and gone after them.
    std::vector<std::string> paths;
    std::vector<FileType> types;
    PicturesAtOnce shared;
    OrderedPool<PreparedPicture> workers;

    Pool(const std::vector<std::string>& files, const std::vector<FileType>& kinds,
         const PictureSettings& settings, const std::string& folder, int count)
        : paths(files),
          types(kinds),
          shared(count),
          workers(files.size(), count, [this, settings, folder](std::size_t k, int) {
              PreparedPicture p;
              // A scan run codes JPEG pages small too.
              const bool taken =
                  IsOtherPictureType(types[k]) ||
                  (types[k] == FileType::Jpeg && settings.options.scan != ScanMode::Off);
              if (!taken || (settings.stop && settings.stop())) return p;
              p.made = true;
              // The decoders open the file by its name: it is looked at
              // before and after, and must be the same file both times.
              if (const FileHandle before = OpenForReading(paths[k]))
                  p.read = IdentityOf(before.get());
              try {
                  p.images = PreparePicturePages(paths[k], types[k], settings, folder,
                                                 "picture" + std::to_string(k));
              } catch (const PictureError& e) {
                  p.error = e;
              }
              const FileHandle after = OpenForReading(paths[k]);
              if (!after || IdentityOf(after.get()) != p.read) p.read = {};
              return p;
          }) {}
};

PicturesAhead::PicturesAhead(const std::vector<std::string>& paths,
                             const std::vector<FileType>& types, const PictureSettings& settings,
                             const std::string& folder, int workers)
    : pool_(std::make_unique<Pool>(paths, types, settings, folder, workers)) {}

PicturesAhead::~PicturesAhead() = default;

PreparedPicture PicturesAhead::Take(std::size_t k) {
    return pool_->workers.Take(k);
}

}  // namespace tolvane
