// The drawing tools the skin's pictures share: fonts, captions that fit,
// cards, and the strips of four frames (normal, hover, pressed, greyed)
// every button is painted as, with the round and flat buttons' frames.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/skin/colours.h"
#include "ui/skin/fonts.h"

namespace skin {

// Where the pictures go, and the scale they are painted at: every picture
// is painted twice, at the window's own pixels and, for screens at twice
// the density, at two device pixels per window pixel ("name@2x.png").
// Drawing is in window pixels either way.
extern QString g_out;
extern int g_scale;

// The size, from `px` down, at which `s` fits `width`; each text drawn
// smaller than asked is noted in g_smaller ("\"Ayuda\" at 10 px instead of
// 11"), for the painter to report.
int FittedSize(const QString& s, int px, bool bold, int width);
extern QStringList g_smaller;
// A picture of width x height window pixels at the scale in hand.
QImage Canvas(int width, int height, QImage::Format format);
// Saves `image` as `file` (named @2x at twice the density); exits on failure.
void Save(const QImage& image, const QString& file);
// Text in `r`, a pixel smaller at a time until it fits (a longer word of
// another language in a caption's place).
void Text(QPainter& p, const QRect& r, const QString& s, int px, const QColor& c, bool bold = false,
          int flags = Qt::AlignLeft | Qt::AlignVCenter);
void Card(QPainter& p, const QRectF& r, int radius = 8);

enum class Look { Normal, Hover, Pressed, Greyed };
// Draws one frame of a button into the rectangle `r` of the painter.
using FramePainter = std::function<void(QPainter&, const QRect& r, Look look)>;
// A strip: four frames of w x h side by side with a divider column between.
void Strip(const QString& name, int w, int h, const FramePainter& frame,
           const QColor& under = kPage);
// A frame's fill of `base` as it looks; pressed frames shift a pixel.
QColor Fill(Look look, const QColor& base);
int Shift(Look look);

// A round button with a symbol drawn by `symbol` in the given colour.
FramePainter Round(const QColor& base,
                   std::function<void(QPainter&, const QRectF&, const QColor&)> symbol);
// The symbols.
void Plus(QPainter& p, const QRectF& c, const QColor& col, double size = 0.42);
void Minus(QPainter& p, const QRectF& c, const QColor& col);
void Arrow(QPainter& p, const QRectF& c, const QColor& col, bool up);
void Triangle(QPainter& p, const QRectF& r, const QColor& col, bool up);
// A flat text button: a rounded pill on hover and press.
FramePainter TextButton(const QString& label, int px, const QColor& ink, const QColor& under,
                        bool underline = false);

}  // namespace skin
