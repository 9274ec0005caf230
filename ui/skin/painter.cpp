// Paints the window's skin: the background with every caption, the view-style
// markers, the progress bar, the list header, the preview placeholder and the
// button strips (four frames each: normal, hover, pressed, greyed, with
// one-pixel dividers). Run at build time; restyle the window by editing this.
//
//   skin_painter OUTDIR
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTranslator>
#include <cstdio>
#include <functional>

#include "ui/skin/colours.h"
#include "ui/skin/drawing.h"
#include "ui/skin/geometry.h"

namespace {

using namespace skin;

// The palette.
using skin::kAccent;
using skin::kAccentDark;
using skin::kCard;
using skin::kDanger;
using skin::kGrey;
using skin::kInk;
using skin::kLine;
using skin::kMuted;
using skin::kPage;
using skin::kTitleBottom;
using skin::kTitleTop;

// The title bar: the program's mark, name and what it does.
void PaintTitleBar(QPainter& p) {
    // Title bar.
    QLinearGradient title(0, 0, 0, 44);
    title.setColorAt(0, kTitleTop);
    title.setColorAt(1, kTitleBottom);
    // The bar is as wide as the background picture, 769, which is two pixels more than kWindow.
    p.fillRect(0, 0, 769, 44, title);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(16, 10, 24, 24), 5, 5);
    // The letter is centred in the same rectangle as the tile behind it, so the two must move
    // together.
    Text(p, QRect(16, 10, 24, 24), "T", 16, Qt::white, true, Qt::AlignCenter);
    Text(p, QRect(50, 6, 200, 30), "Tolvane", 21, Qt::white, true);
    Text(p, QRect(150, 12, 360, 24),
         QCoreApplication::translate("Skin", "Pictures to one PDF, a page each"), 12,
         QColor(0xb9, 0xc9, 0xe4));
}

// The number fields, the size mode and the progress bar's well.
void PaintSettingsColumn(QPainter& p) {
    // Settings column.
    // Each number field: a caption above, a card behind it and its spin
    // buttons.
    const char* captions[] = {QT_TRANSLATE_NOOP("Skin", "Width"),
                              QT_TRANSLATE_NOOP("Skin", "Height"),
                              QT_TRANSLATE_NOOP("Skin", "Quality(50~100)")};
    // The captions follow the order of kFieldTops. The first top, 245, puts its caption at 228 to
    // 244 and its card at 243 to 266. The card is 134 wide because it holds the field (110) and
    // the spin buttons (20) with a margin of 2 at either side.
    for (int i = 0; i < 3; ++i) {
        const int top = skin::kFieldTops[i];
        Text(p, QRect(skin::kFieldLeft, top - 17, 150, 16),
             QCoreApplication::translate("Skin", captions[i]), 11, kInk, true);
        Card(p, QRectF(skin::kFieldLeft - 2, top - 2, 134, 23), 4);
    }
    // The uneven margins make 129 + 2 + 3 = 134, the same width as the number fields' cards.
    Card(p, QRectF(skin::kSizeMode).adjusted(-2, -2, 3, 2), 4);
    const QRectF bar(skin::kProgress);
    Text(p, QRect(skin::kProgress.x(), skin::kProgress.y() - 18, 180, 16),
         QCoreApplication::translate("Skin", "Progress"), 11, kMuted);
    p.setPen(QPen(kLine, 1));
    p.setBrush(QColor(0xdd, 0xe4, 0xee));
    // The well is half a pixel larger all round than kProgress, so its one-pixel outline falls
    // just outside the progress picture and stays visible round it as the picture grows. The fill
    // is the colour PaintSmallPictures puts behind the bar's rounded corners, so change both
    // together.
    p.drawRoundedRect(bar.adjusted(-0.5, -0.5, 0.5, 0.5), 6, 6);
}

void PaintBackground() {
    // Later drawing covers earlier drawing here: the page colour first, then the title bar and
    // cards, then the words and lines on top of them.
    QImage img = Canvas(769, 547, QImage::Format_RGB32);
    img.fill(kPage);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    PaintTitleBar(p);

    // The folder tree and the file list.
    Card(p, QRectF(15, 78, 188, 284));
    Card(p, QRectF(208, 78, 364, 284));
    Text(p, QRect(25, 84, 170, 20), QCoreApplication::translate("Skin", "Folders"), kCaptionPixels,
         kInk, true);
    // The view captions, under the markers that show over them.
    for (const auto& m : skin::kMarkers)
        Text(p, QRect(m.box.x(), m.box.y(), m.box.width(), 20),
             QCoreApplication::translate("Skin", m.caption), 11, kMuted, false, Qt::AlignCenter);
    p.setPen(QPen(kLine, 1));
    // A one-pixel line centred on 106.5 fills exactly row 106; on a whole number, antialiasing
    // would smear it over two rows. Both lines stop 3 pixels short of their card's edges: 18 to
    // 200 in the card from 15 to 203, and 211 to 569 in the one from 208 to 572.
    p.drawLine(QPointF(18, 106.5), QPointF(200, 106.5));
    p.drawLine(QPointF(211, 106.5), QPointF(569, 106.5));

    // Home and help sit in the band above the lists' headings.
    Text(p, skin::kHint,
         QCoreApplication::translate("Skin", "Choose a folder, then add its pictures below"), 11,
         kMuted);

    // The preview.
    Text(p, QRect(592, 46, 153, 18), QCoreApplication::translate("Skin", "Preview"), kCaptionPixels,
         kInk, true);

    PaintSettingsColumn(p);

    // The conversion list.
    Card(p, QRectF(10, 363, 496, 155));
    // These two words lie where the sort buttons go. kListHeader starts at (13, 363) and
    // kSortByName at (43, 20) inside it, which gives (56, 383); Path's x is 13 + 275 = 288. Move
    // them along with those rectangles.
    Text(p, QRect(56, 383, 80, 18), QCoreApplication::translate("Skin", "Name"), 12, kInk, true);
    Text(p, QRect(288, 383, 80, 18), QCoreApplication::translate("Skin", "Path"), 12, kInk, true);

    // The web link's row.
    Text(p, QRect(20, 520, 184, 17), QCoreApplication::translate("Skin", "Tolvane on the web:"), 11,
         kMuted, false, Qt::AlignRight | Qt::AlignVCenter);
    p.end();
    Save(img, "bg.jpg");
}

void PaintMarkers() {
    const struct {
        const char* file;
        int w;
        const char* name;
        // The other three show their full width, which equals the width of their box in kMarkers.
        int visible;  // the list marker shows only 65 x 17 of its bitmap
    } markers[] = {{"marker_list.png", 73, skin::kMarkers[0].caption, 65},
                   {"marker_big.png", 86, skin::kMarkers[1].caption, 86},
                   {"marker_small.png", 101, skin::kMarkers[2].caption, 101},
                   {"marker_details.png", 97, skin::kMarkers[3].caption, 97}};
    for (const auto& m : markers) {
        QImage img = Canvas(m.w, 23, QImage::Format_RGB32);
        img.fill(kCard);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        // The pill and its word are laid out in the visible width, not the bitmap's. The list
        // marker's pill therefore ends at 64 of 73 pixels, and its word is centred in the part
        // that shows.
        p.drawRoundedRect(QRectF(1, 1, m.visible - 2, 19 - 2), 8, 8);
        Text(p, QRect(0, 0, m.visible, 19), QCoreApplication::translate("Skin", m.name), 11,
             Qt::white, true, Qt::AlignCenter);
        p.end();
        Save(img, m.file);
    }
}

void PaintSmallPictures() {
    QImage bar = Canvas(176, 27, QImage::Format_RGB32);
    bar.fill(QColor(0xdd, 0xe4, 0xee));
    {
        // The inner block ends the painter before Save reads the picture; the header and the
        // placeholder below do the same.
        QPainter p(&bar);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 27);
        g.setColorAt(0, kAccent.lighter(125));
        g.setColorAt(1, kAccentDark);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1, 1, 174, 25), 5, 5);
        p.setPen(QPen(QColor(255, 255, 255, 60), 6));
        // The slanted stripes start left of the picture and run on past its right edge, so that
        // both ends are striped: the one that starts at x = -4 at the foot, for example, enters
        // the picture and reaches x = 10 at the top.
        for (int x = -20; x < 196; x += 16) p.drawLine(x, 27, x + 14, 0);
    }
    Save(bar, "progress.png");

    QImage header = Canvas(489, 40, QImage::Format_RGB32);
    header.fill(kCard);
    {
        QPainter p(&header);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Up to the page count beside it.
        Text(p, skin::kListCaption, QCoreApplication::translate("Skin", skin::kListCaptionText),
             kCaptionPixels, kInk, true);
        // The rule takes the header's last row, 39 of 0 to 39, and so must move if the header's
        // height changes.
        p.fillRect(0, 39, 489, 1, kLine);
    }
    Save(header, "header.png");

    QImage placeholder = Canvas(128, 128, QImage::Format_RGB32);
    placeholder.fill(kCard);
    {
        QPainter p(&placeholder);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kLine, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 8, 112, 112), 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(kLine);
        // Two peaks on a common base at 92. The words below start at 98 and end at 116, between
        // the hills and the dashed frame's lower edge at 120.
        QPainterPath hills;
        hills.moveTo(24, 92);
        hills.lineTo(52, 58);
        hills.lineTo(70, 78);
        hills.lineTo(82, 66);
        hills.lineTo(104, 92);
        hills.closeSubpath();
        p.drawPath(hills);
        p.drawEllipse(QPointF(88, 42), 9, 9);
        Text(p, QRect(0, 98, 128, 18), QCoreApplication::translate("Skin", "No picture"), 11,
             kMuted, false, Qt::AlignCenter);
    }
    Save(placeholder, "placeholder.jpg");
}

// The title bar's buttons: minimise and close.
void PaintTitleButtons() {
    // The gradient is fixed to the strip and changes only downwards, so all four frames side by
    // side get the same shading.
    auto titleUnder = [](QPainter& p, const QRect& r) {
        QLinearGradient g(0, 0, 0, 44);
        g.setColorAt(0, kTitleTop);
        g.setColorAt(1, kTitleBottom);
        p.fillRect(r, g);
    };
    Strip("min.png", 28, 28, [&](QPainter& p, const QRect& r, Look look) {
        titleUnder(p, r);
        // TextButton fills its ground first; a transparent one leaves the gradient just painted in
        // place, and the pill for hover and press goes over it.
        TextButton("", 12, Qt::white, Qt::transparent)(p, r, look);
        p.setPen(QPen(look == Look::Greyed ? kGrey : Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        const int s = Shift(look);
        p.drawLine(r.left() + 9 + s, r.top() + 18 + s, r.left() + 19 + s, r.top() + 18 + s);
    });
    Strip("close.png", 33, 32, [&](QPainter& p, const QRect& r, Look look) {
        titleUnder(p, QRect(r.left(), r.top() - 2, r.width(), r.height() + 2));
        if (look == Look::Hover || look == Look::Pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(look == Look::Hover ? kDanger : kDanger.darker(125));
            p.drawRoundedRect(QRectF(r).adjusted(3, 6, -3, -2), 5, 5);
        }
        p.setPen(QPen(look == Look::Greyed ? kGrey : Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        // Leaving out the top 4 of 32 rows puts the cross's centre at (16.5, 18), which is also
        // the centre of the red highlight (27 x 24 from (3, 6)). When pressed, the cross moves a
        // pixel and the highlight stays.
        const QPointF m =
            QRectF(r).adjusted(0, 4, 0, 0).center() + QPointF(Shift(look), Shift(look));
        p.drawLine(m + QPointF(-5, -5), m + QPointF(5, 5));
        p.drawLine(m + QPointF(5, -5), m + QPointF(-5, 5));
    });
}

// The list's sort headers, in the user's language.
void PaintSortHeaders() {
    for (const char* name :
         {QT_TRANSLATE_NOOP("Skin", "Name"), QT_TRANSLATE_NOOP("Skin", "Path")}) {
        // The file name comes from the English word, so it is name.png or path.png in every
        // language; only the word drawn inside the frame is translated.
        Strip(
            QString(name).toLower() + ".png", skin::kSortByName.width(), skin::kSortByName.height(),
            [name](QPainter& p, const QRect& r, Look look) {
                p.fillRect(r, kCard);
                if (look == Look::Hover || look == Look::Pressed) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(look == Look::Hover ? QColor(0xe3, 0xec, 0xfa)
                                                   : QColor(0xcc, 0xdb, 0xf3));
                    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 5, 5);
                }
                const QColor ink = look == Look::Greyed ? kGrey : kInk;
                // The word up to the triangle at the right.
                const QRect t = QRect(r.left() + 6 + Shift(look), r.top() + Shift(look),
                                      r.width() - 24, r.height());
                // In an 80-pixel frame the word has 80 - 24 = 56 pixels, from 6 to 62, and the
                // triangle's box starts at 64, as right() is 79. A longer translation is drawn
                // smaller instead of running into the triangle.
                Text(p, t, QCoreApplication::translate("Skin", name), 12, ink, true);
                Triangle(p, QRectF(r.right() - 15 + Shift(look), r.top() + 6 + Shift(look), 10, 10),
                         look == Look::Greyed ? kGrey : kMuted, true);
            },
            kCard);
    }
}

// The round buttons that move, add and remove pages.
void PaintListButtons() {
    // Round paints only the circle and its shadow, so the strip's ground shows in the corners. The
    // move buttons sit on the list header and need its card colour; the add and remove strips
    // below keep the default page colour.
    Strip("up.png", 40, 40,
          Round(kAccent,
                [](QPainter& p, const QRectF& c, const QColor& col) { Arrow(p, c, col, true); }),
          kCard);
    Strip("down.png", 40, 40,
          Round(kAccent,
                [](QPainter& p, const QRectF& c, const QColor& col) { Arrow(p, c, col, false); }),
          kCard);
    Strip("add.png", 40, 40,
          Round(kAccent, [](QPainter& p, const QRectF& c, const QColor& col) { Plus(p, c, col); }));
    Strip("adds.png", 40, 40,
          Round(kAccentDark, [](QPainter& p, const QRectF& c, const QColor& col) {
              // The circle is 34 wide, so each arm is 34 * 0.34 / 2 = 5.78 long. With the centres
              // 9 apart the level strokes overlap and read as one bar with two uprights.
              Plus(p, c.translated(-4, 0), col, 0.34);
              Plus(p, c.translated(5, 0), col, 0.34);
          }));
    Strip("del.png", 40, 40,
          Round(QColor(0x8a, 0x94, 0xa6),
                [](QPainter& p, const QRectF& c, const QColor& col) { Minus(p, c, col); }));
    Strip("dels.png", 40, 40, Round(kDanger, [](QPainter& p, const QRectF& c, const QColor& col) {
              p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap));
              // Round has already shifted c for a pressed frame, so the symbols take their place
              // from c and must not add Shift again.
              const QPointF m = c.center();
              p.drawLine(m + QPointF(-6, -6), m + QPointF(6, 6));
              p.drawLine(m + QPointF(6, -6), m + QPointF(-6, 6));
          }));
}

// Convert, Stop and the settings' gear.
void PaintRunButtons() {
    Strip("convert.png", 83, 83,
          Round(kAccent, [](QPainter& p, const QRectF& c, const QColor& col) {
              // Inside the 77-pixel circle, PDF gets rows 14 to 43 and the word below it rows 40
              // to 63. A long translation shrinks from 12 pixels, but to no less than 7.
              Text(p, c.toRect().adjusted(0, 14, 0, -34), "PDF", 20, col, true, Qt::AlignCenter);
              Text(p, c.toRect().adjusted(0, 40, 0, -14),
                   QCoreApplication::translate("Skin", "Convert"), 12, col, true, Qt::AlignCenter);
          }));
    Strip("stop.png", 83, 83, Round(kDanger, [](QPainter& p, const QRectF& c, const QColor& col) {
              p.setPen(Qt::NoPen);
              p.setBrush(col);
              // The square sits 8 above the middle to leave room for the word under it.
              const QPointF m = c.center() - QPointF(0, 8);
              p.drawRoundedRect(QRectF(m.x() - 11, m.y() - 11, 22, 22), 3, 3);
              Text(p, c.toRect().adjusted(0, 44, 0, -10),
                   QCoreApplication::translate("Skin", "Stop"), 12, col, true, Qt::AlignCenter);
          }));
    Strip("settings.png", 36, 36,
          Round(QColor(0x5a, 0x67, 0x7d), [](QPainter& p, const QRectF& c, const QColor& col) {
              // A gear: eight teeth round a wheel with a hole.
              const QPointF m = c.center();
              p.setPen(Qt::NoPen);
              p.setBrush(col);
              for (int k = 0; k < 8; ++k) {
                  // Each tooth starts again from the saved state; without that, the moves and
                  // turns would add up from one tooth to the next.
                  p.save();
                  p.translate(m);
                  p.rotate(45.0 * k);
                  // With a circle 30 high, a tooth reaches from 4.8 to 10.8 from the centre. The
                  // wheel's radius is 7.5, so the tooth's foot is buried in it and 3.3 pixels
                  // stick out.
                  p.drawRoundedRect(QRectF(-2.2, -c.height() * 0.36, 4.4, 6), 1, 1);
                  p.restore();
              }
              const double r = c.width() * 0.25;
              p.drawEllipse(m, r, r);
              // The hole is painted, not cut out, so this colour has to be kept the same as the
              // base given to Round above. Its radius of about 3.4 stays clear of the teeth's feet
              // at 4.8.
              p.setBrush(QColor(0x5a, 0x67, 0x7d));
              p.drawEllipse(m, r * 0.45, r * 0.45);
          }));
}

// The links, the number fields' steps and the drop-down arrow.
void PaintSmallStrips() {
    // The last argument asks for an underline, which TextButton draws in every look but the normal
    // one.
    Strip("web.png", 164, 16, TextButton("www.tolvane.example", 11, kAccent, kPage, true));
    Strip("home.png", skin::kHomeFrame.width(), skin::kHomeFrame.height(),
          TextButton(QCoreApplication::translate("Skin", "Home"), 11, kAccent, kPage));
    Strip("help.png", skin::kHelpFrame.width(), skin::kHelpFrame.height(),
          TextButton(QCoreApplication::translate("Skin", "Help"), 11, kAccent, kPage));
    auto spin = [](bool up) {
        // The direction is captured by value because the returned painter outlives this call.
        return [up](QPainter& p, const QRect& r, Look look) {
            p.fillRect(r, look == Look::Hover     ? QColor(0xe3, 0xec, 0xfa)
                          : look == Look::Pressed ? QColor(0xcc, 0xdb, 0xf3)
                                                  : kCard);
            // Trimming one row, at the top for up and at the foot for down, moves each triangle
            // half a pixel towards the other button of the pair.
            Triangle(p, QRectF(r).adjusted(0, up ? 1 : 0, 0, up ? 0 : -1),
                     look == Look::Greyed ? kGrey : (look == Look::Normal ? kMuted : kAccent), up);
        };
    };
    Strip("jia.png", 20, 9, spin(true), kCard);
    Strip("jian.png", 20, 9, spin(false), kCard);
    Strip(
        "dropdown.png", 20, 19,
        [](QPainter& p, const QRect& r, Look look) {
            p.fillRect(r, look == Look::Hover     ? QColor(0xe3, 0xec, 0xfa)
                          : look == Look::Pressed ? QColor(0xcc, 0xdb, 0xf3)
                                                  : kCard);
            // Triangle takes its size from the box's height alone, here 19 - 10 = 9; the equal
            // insets at the sides only keep it centred.
            Triangle(p, QRectF(r).adjusted(4, 5, -4, -5), look == Look::Greyed ? kGrey : kAccent,
                     false);
        },
        kCard);
}

void PaintStrips() {
    PaintTitleButtons();
    PaintSortHeaders();
    PaintListButtons();
    PaintRunButtons();
    PaintSmallStrips();
}

// The program's icon: a page with hills on a blue tile, drawn on a 128-unit
// grid and scaled to each size the desktop asks for (icon.png is the 128 one,
// for the window). packaging/tolvane.svg is the same drawing.
void PaintIcon() {
    // Icons are made at their exact pixel size, without Canvas, so g_scale has no part in them.
    // They are also saved directly: Save converts to RGB888, which would lose the transparent
    // corners round the tile.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on coordinates are grid units: at size 16 the factor is 0.125, and the tile
        // from 8 to 120 lands on pixels 1 to 15.
        p.scale(size / 128.0, size / 128.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(8, 8, 112, 112), 24, 24);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(34, 26, 60, 76), 6, 6);
        p.setBrush(kLine);
        QPainterPath hills;
        hills.moveTo(40, 84);
        hills.lineTo(56, 62);
        hills.lineTo(68, 76);
        hills.lineTo(76, 68);
        hills.lineTo(88, 84);
        hills.closeSubpath();
        p.drawPath(hills);
        p.end();
        if (!icon.save(skin::g_out + QString("/icon-%1.png").arg(size), "PNG")) std::exit(1);
        // The 128 picture is written a second time under the plain name. A failed write of either
        // file ends the program with status 1.
        if (size == 128 && !icon.save(skin::g_out + "/icon.png", "PNG")) std::exit(1);
    }
}

}  // namespace

// Exit status is 2 for a wrong number of arguments, 1 for a translation that cannot be read or a
// picture that cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: skin_painter OUTDIR [TRANSLATION.qm]\n");
        return 2;
    }
    // Qt picks its platform plugin while the application object is built, so this must come before
    // it. The offscreen plugin lets the painter run during a build with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    skin::g_out = QString::fromLocal8Bit(argv[1]);
    // With a translation, the captions in that language (the window takes
    // the pictures that carry words from there).
    QTranslator translator;
    if (argc == 3) {
        if (!translator.load(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "skin_painter: cannot read %s\n", argv[2]);
            return 1;
        }
        // This has to happen before any painting, since captions are looked up as they are drawn.
        // The translator lives in main so that it outlasts every one of those lookups.
        QCoreApplication::installTranslator(&translator);
    }
    // Makes missing parent folders too. If the folder cannot be made, the first Save fails and
    // ends the program with its message.
    QDir().mkpath(skin::g_out);
    for (int scale : {1, 2}) {
        skin::g_scale = scale;
        PaintBackground();
        PaintMarkers();
        PaintSmallPictures();
        PaintStrips();
    }
    skin::g_scale = 1;
    // The icon carries no words, so a run for a translation leaves it out.
    if (argc == 2) PaintIcon();
    // Words that needed a smaller size than their caption's to fit: a
    // place to widen (the window tests read this).
    for (const QString& note : skin::g_smaller)
        std::printf("skin_painter: drawn smaller to fit: %s\n", qPrintable(note));
    // Captions drawn smaller are only reported and do not make the run fail.
    return 0;
}
