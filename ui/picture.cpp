#include "ui/picture.h"

#include <QMouseEvent>
#include <QPainter>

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
