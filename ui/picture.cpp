#include "ui/picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "resize/jpeg_codec.h"

QImage DecodeJpegImage(const QString& path, int scaleDenom) {
    tolvane::Bitmap bitmap;
    tolvane::DecodeJpegFile(path.toStdString(), bitmap, 0, scaleDenom);
    // A view of the bitmap's rows, copied before the bitmap goes.
    return QImage(bitmap.Row(0), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Stride()), QImage::Format_BGR888)
        .convertToFormat(QImage::Format_RGB888);
}

void TPicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    const QSize size = picture_.deviceIndependentSize().toSize();
    if (Center)
        painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

void TPicture::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown)
        OnMouseDown(e->button(), e->position().toPoint());
    else
        QWidget::mousePressEvent(e);
}
