/*
 * Brings a decoded picture or a JPEG down to one gray page and codes that page as a black and
 * white strip or a gray JPEG, or codes nothing so that the picture can stay as it is.
 * ScannedPicturePages and ScannedJpegPages build the gray page, Scanned lowers it to the density
 * cap, and ScanImage then classifies it and picks the coding. An empty optional passed back up
 * means that nothing was coded.
 */
#include "engine/scan_pages.h"

#include "engine/density_cap.h"
#include "engine/format_pages.h"
#include "engine/jpeg_probe.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "imaging/picture_limits.h"
#include "messages/message_ids.h"
#include "paper/page_kind.h"
#include "paper/threshold.h"
#include "platform/files.h"
#include "platform/run_folder.h"

namespace tolvane {
namespace {

// The page black and white, or nothing when that would lose its strokes.
std::optional<PictureImage> BilevelImage(const GrayPage& page, double dpi,
                                         const std::string& source, const std::string& stem) {
    // The check sees each row in the same pass that codes it, so its verdict comes only once the
    // strip has been written.
    StrokeCheck check(page, dpi);
    PictureImage image =
        G4StripImage(page.Width(), page.Height(), stem + ".tif", source, [&](const auto& row) {
            int y = 0;
            BilevelRows(page, dpi, [&](const std::uint8_t* bits) {
                check.Row(y++, bits);
                row(bits);
            });
        });
    if (!check.Kept()) {
        // The strip is already on disk here; ScanImage goes on to write the page in gray as a
        // ".jpg" under the same stem.
        DeleteFile(image.data);
        return std::nullopt;
    }
    image.decodeParms = "<< /K -1 /Columns " + std::to_string(page.Width()) + " /Rows " +
                        std::to_string(page.Height()) + " >>";
    return image;
}

PictureImage GrayImage(const GrayPage& page, int quality, const std::string& stem) {
    PictureImage image;
    image.width = page.Width();
    image.height = page.Height();
    image.colours = 1;
    image.colorSpace = "/DeviceGray";
    image.filter = "/DCTDecode";
    image.data = stem + ".jpg";
    try {
        EncodeGrayJpegFile(page.Row(0), page.Width(), page.Height(),
                           static_cast<std::size_t>(page.Width()), image.data, quality);
    } catch (const JpegWriteError& e) {
        // Rethrown as the run folder's failure, so that a copy that cannot be written is not taken
        // for a bad picture.
        throw RunFolderError(RunFolderStep::Write, e.what());
    }
    return image;
}

// Collects a JPEG's rows as gray; declines a picture larger than a picture
// may be held (its size is then checked again to say why).
class GraySink : public JpegRowSink {
  public:
    explicit GraySink(const std::string& path) : path_(path) {}
    bool Begin(int width, int height) override {
        width_ = width;
        height_ = height;
        try {
            CheckPictureSize(path_, static_cast<std::uint64_t>(width),
                             static_cast<std::uint64_t>(height), 1);
            page_.emplace(width, height);
        } catch (const std::exception&) {
            // A refused size and a failed allocation both end as false; Refuse finds out
            // afterwards which it was.
            return false;
        }
        return true;
    }
    // Repeats the size check so that its own error is thrown; when the size passes, the failure is
    // put down to memory.
    void Refuse() const {
        CheckPictureSize(path_, static_cast<std::uint64_t>(width_),
                         static_cast<std::uint64_t>(height_), 1);
        throw PictureError(path_, Say(MessageId::NotEnoughMemory));
    }
    void Row(int y, const std::uint8_t* bgr) override { page_->SetRow(y, bgr, 3, 3, true); }
    // Moves the page out, so it may be called once, and only after Begin has returned true: until
    // then page_ is empty.
    GrayPage Take() { return std::move(*page_); }

  private:
    // A reference, so the string given to the constructor must outlive the sink.
    const std::string& path_;
    int width_ = 0, height_ = 0;
    std::optional<GrayPage> page_;
};

}  // namespace

GrayPage GrayOfPicture(const DecodedPicture& picture) {
    GrayPage page(picture.width, picture.height);
    const int bytes = picture.bits / 8;
    // The step from one pixel to the next. With 16-bit samples, three colours and alpha it is 4 *
    // 2 = 8 bytes: the colours start at p[0], p[2] and p[4], the alpha at p[6].
    const int stride = picture.Samples() * bytes;
    std::vector<std::uint8_t> row;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* in = picture.Row(y);
        // Opaque 8-bit rows need no blending and go in directly, with the picture's own stride.
        if (bytes == 1 && !picture.alpha) {
            page.SetRow(y, in, picture.colours, stride);
            continue;
        }
        // Deep samples by their high byte; alpha laid on white.
        row.resize(static_cast<std::size_t>(picture.width) * 3);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = in + x * stride;
            const int a = picture.alpha ? p[picture.colours * bytes] : 255;
            // A gray picture repeats its one sample three times, so that every blended row has the
            // same layout. The 127 rounds to nearest: v = 100 with a = 128 gives (12800 + 32385 +
            // 127) / 255 = 177.
            for (int c = 0; c < 3; ++c) {
                const int v = p[(picture.colours == 1 ? 0 : c) * bytes];
                row[static_cast<std::size_t>(x * 3 + c)] =
                    static_cast<std::uint8_t>((v * a + 255 * (255 - a) + 127) / 255);
            }
        }
        page.SetRow(y, row.data(), 3, 3);
    }
    return page;
}

GrayPage GrayOfJpeg(const std::string& path) {
    GraySink sink(path);
    if (!DecodeJpegRows(path, sink)) sink.Refuse();
    return sink.Take();
}

std::optional<PictureImage> ScanImage(const GrayPage& page, const ConvertOptions& options,
                                      double dpi, const std::string& source,
                                      const std::string& stem, ScanOutcome& outcome) {
    // Changes only this function's value, used to classify and threshold; Scanned stores the
    // density it holds itself in the image.
    dpi = PaperDpi(page.Width(), page.Height(), dpi);
    ScanMode mode = options.scan;
    // A fixed mode that keeps no photos skips the classification. Black and white with kept photos
    // passes only Text; the other cases turn away only Colour, so a toned page without colour is
    // still coded gray.
    if (mode == ScanMode::Decide || options.keepPhotos) {
        const PaperKind kind = ClassifyPaper(page, dpi);
        // Kept photos are those black and white would make another picture
        // of (tones), or gray would take the colours of.
        const bool asItWas = mode == ScanMode::BlackAndWhite && options.keepPhotos
                                 ? kind != PaperKind::Text
                                 : kind == PaperKind::Colour;
        if (asItWas) {
            outcome = ScanOutcome::AsItWas;
            return std::nullopt;
        }
        if (mode == ScanMode::Decide)
            mode = kind == PaperKind::Text ? ScanMode::BlackAndWhite : ScanMode::Gray;
    }
    const int quality = options.otherQuality;
    std::optional<PictureImage> image;
    if (mode == ScanMode::BlackAndWhite) {
        outcome = ScanOutcome::BlackAndWhite;
        image = BilevelImage(page, dpi, source, stem);
        // No text is lost to black and white: such a page stays gray.
        if (!image) outcome = ScanOutcome::Faint;
    }
    // Reached with no image either because gray was chosen or because the strokes did not survive;
    // Faint is kept so that the caller can tell the two apart.
    if (!image) {
        if (outcome != ScanOutcome::Faint) outcome = ScanOutcome::Gray;
        image = GrayImage(page, quality, stem);
    }
    image->scanned = outcome;
    return image;
}

std::optional<PictureImage> Scanned(const GrayPage& whole, const PictureSettings& settings,
                                    double xDpi, double yDpi, const std::string& path,
                                    const std::string& stem) {
    // Brought down to the density asked for first, its page as large as
    // before (its density goes down with its pixels).
    const GrayPage* gray = &whole;
    std::optional<GrayPage> fewer;
    if (settings.options.maxDpi > 0) {
        // The cap is measured on the page as the picture is placed there, which is why the
        // placement is worked out first.
        const PagePlacement place = PlacePicture(
            settings.options.page, PictureOnPage{whole.Width(), whole.Height(), 1, xDpi, yDpi});
        const auto [w, h] =
            SizeAtMostDpi(whole.Width(), whole.Height(), place, settings.options.maxDpi);
        if (w != whole.Width() || h != whole.Height()) {
            fewer = ResampledGray(whole, w, h);
            // The density shrinks with the pixels, which keeps the printed size: 2550 pixels at
            // 300 dpi brought to 1275 give 150. A density that is not stated counts as 72.
            xDpi = (xDpi > 0 ? xDpi : 72) * w / whole.Width();
            yDpi = (yDpi > 0 ? yDpi : 72) * h / whole.Height();
            gray = &*fewer;
        }
    }
    ScanOutcome outcome = ScanOutcome::AsItWas;
    std::optional<PictureImage> image =
        ScanImage(*gray, settings.options, xDpi, path, stem, outcome);
    if (image) {
        image->xDpi = xDpi;
        image->yDpi = yDpi;
    }
    return image;
}

std::vector<PictureImage> ScannedPicturePages(
    const std::string& path, const DecodedPicture& picture, const PictureSettings& settings,
    const std::string& stem,
    const std::function<std::vector<PictureImage>(const PictureSettings&)>& plain) {
    auto made = Scanned(GrayOfPicture(picture), settings, picture.xDpi, picture.yDpi, path, stem);
    // A picture that coding small does not make smaller than its file goes
    // in as it would without the scan run.
    const std::int64_t fileSize = [&] {
        const FileHandle fd = OpenForReading(path);
        // A file that cannot be opened gives -1, which skips the comparison and keeps the coded
        // page.
        return fd ? FileSize(fd.get()) : -1;
    }();
    const bool larger =
        made && fileSize >= 0 && NoSmallerThanStored(*made, static_cast<std::uint64_t>(fileSize));
    if (made && !larger) {
        // The gray page was coded without being turned, so the orientation has to travel with it.
        made->orientation = picture.orientation;
        return {std::move(*made)};
    }
    // With the scan mode off, `plain` does not come back here: SinglePicturePages passes itself as
    // `plain` and calls this function whenever the mode is on, so the call would otherwise never
    // end.
    PictureSettings asItIs = settings;
    asItIs.options.scan = ScanMode::Off;
    std::vector<PictureImage> pages = plain(asItIs);
    // Marked only when size was the reason; pages left as they were by ScanImage keep the outcome
    // `plain` gave them.
    if (larger)
        for (PictureImage& page : pages) page.scanned = ScanOutcome::Smaller;
    return pages;
}

std::vector<PictureImage> ScannedJpegPages(const PictureFormat&, const std::string& path,
                                           const PictureSettings& settings,
                                           const std::string& stem) {
    // Outside a scan run a JPEG's pages are its own bytes, taken by the job.
    if (settings.options.scan == ScanMode::Off)
        throw PictureError(path, Say(MessageId::NotAPictureTaken));
    JpegHeader header;
    FileHandle fd = OpenForReading(path);
    // The header supplies only the density here, so an unreadable one falls back to the defaults,
    // and GrayOfJpeg decides whether the file can be decoded.
    if (!fd || !ReadOpenJpegHeader(fd.get(), header)) header = {};
    auto made = Scanned(GrayOfJpeg(path), settings, header.xDpi, header.yDpi, path, stem);
    if (!made) return {};
    return {std::move(*made)};
}

}  // namespace tolvane
