// TPicture: a windowless-style picture control. It paints its picture at its
// own size, from the top-left corner or centred, clipped to the control;
// where the picture does not cover the control, what lies behind shows.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace tolvane {
class Bitmap;
}

// A bitmap of the program's own (24-bit) as an image of its own.
QImage BitmapImage(const tolvane::Bitmap& bitmap);

// Decodes a JPEG for the screen with the program's own decoder, at
// 1/scaleDenom of its size (1, 2, 4 or 8), into an image of its own. Throws
// the decoder's JpegError, naming the file, when it cannot.
QImage DecodeJpegImage(const QString& path, int scaleDenom = 1);

// The image turned and mirrored as an EXIF orientation (1 to 8) says, so it
// stands upright; 1 and unknown values leave it as it is.
QImage UprightImage(const QImage& image, int orientation);

class TPicture : public QWidget {
    Q_OBJECT
  public:
    explicit TPicture(QWidget* parent = nullptr) : QWidget(parent) {}

    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& p) {
        picture_ = p;
        update();
    }
    bool Center = false;

    // Mouse press on the picture: button and position in its coordinates.
    std::function<void(Qt::MouseButton, QPoint)> OnMouseDown;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    QPixmap picture_;
};
