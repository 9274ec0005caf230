/*
 * Turns bitmaps and JPEG files into Qt images that own their pixels, stands them upright, and
 * paints a pixmap in a widget.
 */
#include "ui/picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

#include "imaging/jpeg_codec.h"

QImage BitmapImage(const tolvane::Bitmap& bitmap) {
    // A view of the bitmap's rows, copied before the bitmap goes.
    return QImage(bitmap.Row(0), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888)
        .convertToFormat(QImage::Format_RGB888);
}

QImage DecodeJpegImage(const QString& path, int scaleDenom) {
    tolvane::Bitmap bitmap;
    tolvane::DecodeJpegFile(path.toStdString(), bitmap, 0, scaleDenom);
    return BitmapImage(bitmap);
}

QImage UprightImage(const QImage& image, int orientation) {
    // Qt turns clockwise for positive angles (y grows downwards).
    auto turned = [&](qreal degrees) { return image.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
        case 2:
            return image.mirrored(true, false);
        case 3:
            return image.mirrored(true, true);
        case 4:
            return image.mirrored(false, true);
        case 5:
            // The quarter turn takes the top-left corner to the top right, and the mirror brings
            // it back: rows and columns swap.
            return turned(90).mirrored(true, false);
        case 6:
            return turned(90);
        case 7:
            return turned(90).mirrored(false, true);
        case 8:
            return turned(270);
        default:
            return image;
    }
}

void TPicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Sizes are in logical pixels: a 400-pixel pixmap at ratio 2 counts as 200, so centred in a
    // 300-wide control it starts at 50.
    const QSize size = picture_.deviceIndependentSize().toSize();
    if (Center)
        painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

void TPicture::mousePressEvent(QMouseEvent* e) {
    // Without a handler the base class ignores the press, which lets it pass on to the parent
    // widget.
    if (OnMouseDown)
        OnMouseDown(e->button(), e->position().toPoint());
    else
        QWidget::mousePressEvent(e);
}
