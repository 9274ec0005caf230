// TImgBtn: a push button drawn entirely from pictures. It shows its normal
// picture, a hover picture while the cursor is over it, a pressed picture
// while the left button is held on it, and a disabled picture; it reports
// enter, leave, press and release through events of its own.
#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QPixmap>
#include <functional>

// What the button's events get: the kind of event, the buttons held and the
// cursor position (meaningful for press and release).
struct TWMMouse {
    QEvent::Type Msg = QEvent::None;
    Qt::MouseButtons Keys;
    QPoint Pos;
};

using TOnMouseEvent = std::function<void(const TWMMouse& Msg)>;

class TImgBtn : public QAbstractButton {
    Q_OBJECT
  public:
    explicit TImgBtn(QWidget* parent = nullptr);

    // Writing Pic shows it at once; PicDisable is shown at once while the
    // button is disabled; PicUp and PicDown only when their state comes.
    const QPixmap& Pic() const { return pic_; }
    const QPixmap& PicUp() const { return picUp_; }
    const QPixmap& PicDown() const { return picDown_; }
    const QPixmap& PicDisable() const { return picDisable_; }
    void SetPic(const QPixmap& p);
    void SetPicUp(const QPixmap& p) { picUp_ = p; }
    void SetPicDown(const QPixmap& p) { picDown_ = p; }
    void SetPicDisable(const QPixmap& p);

    // The picture on show now.
    const QPixmap& Shown() const { return shown_; }

    bool Pressed() const { return pressed_; }

    // When false the button never switches pictures and fires none of its
    // four events; it still clicks.
    bool Supported = true;
    void SetEnabled(bool value) { setEnabled(value); }

    TOnMouseEvent OnMouseEnter, OnMouseLeave, OnMouseDown, OnMouseUp;

    QSize sizeHint() const override { return size(); }

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    bool Gate() const { return enabled_ && Supported; }
    void Show(const QPixmap& p);
    void CursorEntered(const TWMMouse& msg);
    void CursorLeft(const TWMMouse& msg);
    void FinishRelease(QMouseEvent* e);
    static TWMMouse Message(QEvent::Type type, const QMouseEvent* e);

    QPixmap pic_, picUp_, picDown_, picDisable_, shown_;
    bool mouseInside_ = false;
    bool pressed_ = false;
    bool enabled_ = true;
};
