#include "ui/preview_pane.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTransform>
#include <algorithm>
#include <utility>

#include "engine/file_type.h"
#include "engine/jpeg_probe.h"
#include "engine/page_setup.h"
#include "engine/picture_damage.h"
#include "engine/picture_pages.h"
#include "imaging/bitmap.h"
#include "imaging/jpeg_codec.h"
#include "imaging/picture_decode.h"
#include "platform/files.h"
#include "ui/message_text.h"
#include "ui/picture.h"
#include "ui/spoken_text.h"

QImage TPreviewPane::PreviewImage(const QImage& picture, int PW, int PH) {
    const int w = picture.width(), h = picture.height();
    if (w <= PW && h <= PH) return picture;
    const int D = w >= h ? w / PW : h / PH;
    if (D == 0) return {};
    // Dropping or repeating pixels, no averaging.
    return picture.scaled(w / D, h / D, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

namespace {

// A preview turned by hand, brought back inside the pane.
QImage Turned(const QImage& image, int turn, int PW, int PH) {
    if (turn % 360 == 0) return image;
    const QImage turned = image.transformed(QTransform().rotate(turn));
    return turned.width() <= PW && turned.height() <= PH
               ? turned
               : turned.scaled(PW, PH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage TPreviewPane::RenderPreview(const QString& path, int PW, int PH, bool upright,
                                   bool allFormats) {
    const std::string file = path.toStdString();
    if (allFormats)
        if (const tolvane::FileType type = tolvane::SniffFileType(file);
            tolvane::IsOtherPictureType(type)) {
            // A TIFF's first page, over white, as its page shows it.
            const tolvane::DecodedPicture picture =
                tolvane::DecodeOtherPicture(file, type, upright);
            const QImage image =
                PreviewImage(BitmapImage(tolvane::TurnUpright(tolvane::ToBitmap(picture, true),
                                                              picture.orientation)),
                             PW, PH);
            return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB888);
        }
    int w = 0, h = 0;
    tolvane::ReadJpegSize(file, w, h);
    // With the photos turned upright, the rule applies to the upright picture.
    int orientation = 1;
    tolvane::JpegHeader header;
    if (upright && tolvane::ReadJpegHeader(file, header)) orientation = header.orientation;
    if (tolvane::SwapsSides(orientation)) std::swap(w, h);
    // The divisor rule shows w / D x h / D pixels. libjpeg decodes at 1/2,
    // 1/4 or 1/8 far faster than whole: take the smallest of those that
    // still covers that size, then bring it to exactly that size.
    int denom = 1;
    QSize shown(w, h);
    if (w > PW || h > PH) {
        const int D = w >= h ? w / PW : h / PH;
        if (D == 0) return {};
        shown = QSize(w / D, h / D);
        for (int s : {8, 4, 2}) {
            if ((w + s - 1) / s >= shown.width() && (h + s - 1) / s >= shown.height()) {
                denom = s;
                break;
            }
        }
    }
    const QImage picture = UprightImage(DecodeJpegImage(path, denom), orientation);
    const QImage image = denom == 1
                             ? PreviewImage(picture, PW, PH)
                             : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB888);
}

TPreviewPane::TPreviewPane(TPicture* picture, QLabel* reason)
    : picture_(picture), reason_(reason), area_(reason->geometry()) {}

void TPreviewPane::Show(const QString& path, bool upright, bool allFormats,
                        const QStringList& neighbours, int turn) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const int PW = picture_->width(), PH = picture_->height();
    const QString settings = QString("%1x%2 %3 %4").arg(PW).arg(PH).arg(upright).arg(allFormats);
    const TPreviewCache::Render render = [PW, PH, upright, allFormats](const QString& file) {
        return RenderPreview(file, PW, PH, upright, allFormats);
    };
    QImage image;
    try {
        image = cache_.Get(path, settings, render);
    } catch (const std::exception& e) {
        // Said where the picture would be: a box here would take the
        // keyboard from the lists, where the user is about to remove it.
        const std::string file = path.toStdString();
        const tolvane::FileType type = tolvane::SniffFileType(file);
        std::optional<tolvane::Message> why = tolvane::WhyNotReadable(file);
        if (!why && (!allFormats || !tolvane::IsOtherPictureType(type)))
            why = tolvane::WhyNotAJpeg(file);
        // Bytes that are no JPEG at all are said so, not in libjpeg's words.
        if (!why && type == tolvane::FileType::Unknown)
            why = tolvane::NotAJpegFile(tolvane::FileType::Unknown);
        // The name is said here.
        if (!why) why = tolvane::ReasonOf(e);
        picture_->SetPicture(QPixmap());
        reason_->setGeometry(area_);
        reason_->setStyleSheet({});
        reason_->setAlignment(Qt::AlignCenter);
        ShowSpokenText(reason_, QCoreApplication::translate("PreviewPane", "Cannot show %1:\n%2")
                                    .arg(QFileInfo(path).fileName(), MessageText(*why)));
        reason_->show();
        cache_.Prefetch(neighbours, settings, render);
        return;
    }
    // A JPEG cut short is shown as far as it goes, and said under it.
    const tolvane::FileHandle file = tolvane::OpenForReading(path.toStdString());
    if (file && tolvane::SniffOpenFile(file.get()) == tolvane::FileType::Jpeg &&
        tolvane::JpegEndsEarly(file.get())) {
        ShowSpokenText(reason_, QFileInfo(path).fileName() + " " +
                                    MessageText(tolvane::DamageNote(tolvane::kJpegEndsEarly)));
        // Said on a plate at the picture's foot, readable over any picture.
        reason_->setAlignment(Qt::AlignCenter);
        reason_->setStyleSheet(QStringLiteral(
            "QLabel { background: rgba(255, 255, 255, 225); color: black; border-radius: 4px; "
            "padding: 2px; }"));
        const int high = std::min(area_.height(), reason_->heightForWidth(area_.width()) + 4);
        reason_->setGeometry(area_.x(), area_.bottom() + 1 - high, area_.width(), high);
        reason_->show();
    } else {
        reason_->hide();
    }
    if (!image.isNull()) picture_->SetPicture(QPixmap::fromImage(Turned(image, turn, PW, PH)));
    // The pictures next to it are likely next: made ahead, beside this one.
    cache_.Prefetch(neighbours, settings, render);
}
