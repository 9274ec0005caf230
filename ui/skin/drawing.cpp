#include "ui/skin/drawing.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

#include "ui/skin/colours.h"

namespace skin {

QString g_out;

// Every picture is painted twice: at the window's own pixels and, for
// screens at twice the density, at two device pixels per window pixel
// ("name@2x.png"). Drawing is in window pixels either way.
int g_scale = 1;

QImage Canvas(int width, int height, QImage::Format format) {
    QImage image(width * g_scale, height * g_scale, format);
    image.setDevicePixelRatio(g_scale);
    return image;
}

void Save(const QImage& image, const QString& file) {
    QString name = file;
    if (g_scale != 1) name.insert(name.lastIndexOf('.'), QString("@%1x").arg(g_scale));
    const QString path = g_out + "/" + name;
    const bool jpeg = name.endsWith(".jpg");
    if (!image.convertToFormat(QImage::Format_RGB888)
             .save(path, jpeg ? "JPEG" : "PNG", jpeg ? 95 : -1)) {
        std::fprintf(stderr, "skin_painter: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

QStringList g_smaller;

int FittedSize(const QString& s, int px, bool bold, int width) {
    int size = px;
    while (size > 7 && QFontMetrics(Font(size, bold)).horizontalAdvance(s) > width) --size;
    if (size != px) {
        const QString note = QString("\"%1\" at %2 px instead of %3").arg(s).arg(size).arg(px);
        if (!g_smaller.contains(note)) g_smaller << note;
    }
    return size;
}

// Text in `r`, a pixel smaller at a time until it fits (a longer word of
// another language in a caption's place).
void Text(QPainter& p, const QRect& r, const QString& s, int px, const QColor& c, bool bold,
          int flags) {
    px = FittedSize(s, px, bold, r.width());
    p.setFont(Font(px, bold));
    p.setPen(c);
    p.drawText(r, flags, s);
}

void Card(QPainter& p, const QRectF& r, int radius) {
    p.setPen(QPen(kLine, 1));
    p.setBrush(kCard);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// A strip: four frames of w x h side by side with a divider column between.
void Strip(const QString& name, int w, int h, const FramePainter& frame, const QColor& under) {
    QImage img = Canvas(4 * w + 3, h, QImage::Format_RGB32);
    img.fill(under);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Look looks[] = {Look::Normal, Look::Hover, Look::Pressed, Look::Greyed};
    for (int i = 0; i < 4; ++i) {
        const QRect r(i * (w + 1), 0, w, h);
        p.save();
        p.setClipRect(r);
        frame(p, r, looks[i]);
        p.restore();
        if (i < 3) p.fillRect(r.right() + 1, 0, 1, h, kLine);  // the divider column
    }
    p.end();
    Save(img, name);
}

QColor Fill(Look look, const QColor& base) {
    switch (look) {
        case Look::Normal:
            return base;
        case Look::Hover:
            return base.lighter(118);
        case Look::Pressed:
            return base.darker(125);
        case Look::Greyed:
            return kGrey;
    }
    return base;
}

int Shift(Look look) {
    return look == Look::Pressed ? 1 : 0;
}

// A round button with a symbol drawn by `symbol` in the given colour.
FramePainter Round(const QColor& base,
                   std::function<void(QPainter&, const QRectF&, const QColor&)> symbol) {
    return [base, symbol](QPainter& p, const QRect& r, Look look) {
        const QRectF c = QRectF(r).adjusted(3, 3, -3, -3).translated(Shift(look), Shift(look));
        if (look != Look::Pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 40));
            p.drawEllipse(c.translated(0, 1.5));
        }
        QLinearGradient g(c.topLeft(), c.bottomLeft());
        const QColor f = Fill(look, base);
        g.setColorAt(0, f.lighter(112));
        g.setColorAt(1, f.darker(108));
        p.setPen(QPen(f.darker(130), 1));
        p.setBrush(g);
        p.drawEllipse(c);
        symbol(p, c, look == Look::Greyed ? QColor(0xf2, 0xf4, 0xf7) : Qt::white);
    };
}

void Plus(QPainter& p, const QRectF& c, const QColor& col, double size) {
    p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF m = c.center();
    const double a = c.width() * size / 2;
    p.drawLine(QPointF(m.x() - a, m.y()), QPointF(m.x() + a, m.y()));
    p.drawLine(QPointF(m.x(), m.y() - a), QPointF(m.x(), m.y() + a));
}

void Minus(QPainter& p, const QRectF& c, const QColor& col) {
    p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF m = c.center();
    const double a = c.width() * 0.21;
    p.drawLine(QPointF(m.x() - a, m.y()), QPointF(m.x() + a, m.y()));
}

void Arrow(QPainter& p, const QRectF& c, const QColor& col, bool up) {
    p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF m = c.center();
    const double a = c.width() * 0.2, s = up ? -1 : 1;
    p.drawLine(QPointF(m.x(), m.y() - s * a), QPointF(m.x(), m.y() + s * a));
    p.drawLine(QPointF(m.x() - a, m.y()), QPointF(m.x(), m.y() + s * a));
    p.drawLine(QPointF(m.x() + a, m.y()), QPointF(m.x(), m.y() + s * a));
}

void Triangle(QPainter& p, const QRectF& r, const QColor& col, bool up) {
    QPainterPath path;
    const QPointF m = r.center();
    const double hw = r.height() * 0.55, hh = r.height() * 0.3;
    if (up) {
        path.moveTo(m.x() - hw, m.y() + hh);
        path.lineTo(m.x() + hw, m.y() + hh);
        path.lineTo(m.x(), m.y() - hh);
    } else {
        path.moveTo(m.x() - hw, m.y() - hh);
        path.lineTo(m.x() + hw, m.y() - hh);
        path.lineTo(m.x(), m.y() + hh);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(path);
}

// A flat text button: a rounded pill on hover and press.
FramePainter TextButton(const QString& label, int px, const QColor& ink, const QColor& under,
                        bool underline) {
    return [=](QPainter& p, const QRect& r, Look look) {
        p.fillRect(r, under);
        const QRectF pill = QRectF(r).adjusted(1, 1, -1, -1);
        if (look == Look::Hover || look == Look::Pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(look == Look::Hover ? QColor(255, 255, 255, 50) : QColor(0, 0, 0, 50));
            p.drawRoundedRect(pill, 5, 5);
        }
        // A word of another language longer than the button ("Accueil")
        // is drawn a pixel smaller at a time until it fits.
        QFont f = Font(FittedSize(label, px, true, r.width() - 2), true);
        f.setUnderline(underline && look != Look::Normal);
        p.setFont(f);
        p.setPen(look == Look::Greyed ? kGrey : ink);
        p.drawText(QRect(r).translated(Shift(look), Shift(look)), Qt::AlignCenter, label);
    };
}

}  // namespace skin
