// The pages of pictures that are not JPEG files (the other formats of
// picture_formats.h), and of every picture in a scan run, each made as its
// format's entry in the table says: each page's image stream and what its
// dictionary says of it. Data that a PDF can hold as it is goes in
// unchanged (a PNG's compressed rows, a TIFF's CCITT-coded pages); the rest
// is decoded and coded again, without loss where the file had none.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/file_type.h"
#include "engine/picture_formats.h"
#include "engine/picture_image.h"
#include "imaging/picture_decode.h"

namespace tolvane {

// The pages of picture file `path` of `type`. In a scan run (see ScanMode)
// pages are coded small as the mode asks (a TIFF's CCITT pages are kept as
// they are), and a JPEG file is taken too: its one page, or none when it
// stays as it is. What has to be written goes
// into `folder`, in files whose names begin with `stem`. A TIFF's pages
// stand as its orientation tag says. Throws PictureError (naming the file)
// for a file that cannot be read, is damaged, or claims more pixels than a
// picture may have.
std::vector<PictureImage> PreparePicturePages(const std::string& path, FileType type,
                                              const PictureSettings& settings,
                                              const std::string& folder, const std::string& stem);

// What a picture file of another format holds, page by page, for a
// check that writes nothing: "320 x 240, RGB with alpha, 8 bits, goes in
// without loss". Throws PictureError like PreparePicturePages.
std::vector<std::string> DescribePicturePages(const std::string& path, FileType type);

// The first page of a picture of another format, decoded by its format's
// decoder, with the orientation that stands it upright (for PNG and WebP
// only with `autoRotate`). Throws PictureError.
DecodedPicture DecodeOtherPicture(const std::string& path, FileType type, bool autoRotate = false);
// Page `index` (from 0) of a picture of another format (a TIFF's; the
// others have only page 0), as DecodeOtherPicture decodes it. Throws
// PictureError.
DecodedPicture DecodeOtherPage(const std::string& path, FileType type, int index);
// DecodeOtherPage for one reader of many pages: a TIFF stays open from one
// page to the next, so pages taken in order walk its chain of pages once,
// not once for every page.
class OtherPageReader {
  public:
    OtherPageReader();
    ~OtherPageReader();
    OtherPageReader(OtherPageReader&&) noexcept;
    OtherPageReader& operator=(OtherPageReader&&) noexcept;
    DecodedPicture Decode(const std::string& path, FileType type, int index);

  private:
    std::string path_;
    std::unique_ptr<PageWalk> walk_;
};
// Calls `page` with every page of the picture in turn (a TIFF's, the others
// have one), decoded as DecodeOtherPicture does, until `settings.stop` says
// so. Throws PictureError.
void DecodeOtherPages(const std::string& path, FileType type, const PictureSettings& settings,
                      const std::function<void(DecodedPicture&)>& page);

}  // namespace tolvane
