#include "ui/img_btn.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

TImgBtn::TImgBtn(QWidget* parent) : QAbstractButton(parent) {
    resize(105, 105);
    setFocusPolicy(Qt::NoFocus);
    // Hover detection also while another widget holds the mouse.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void TImgBtn::Show(const QPixmap& p) {
    shown_ = p;
    update();
}

void TImgBtn::SetPic(const QPixmap& p) {
    pic_ = p;
    Show(pic_);
}

void TImgBtn::SetPicDisable(const QPixmap& p) {
    picDisable_ = p;
    if (!enabled_) Show(picDisable_);
}

void TImgBtn::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) return;  // blank: what lies behind shows through
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown_);  // own size, from the top-left, clipped
}

TWMMouse TImgBtn::Message(QEvent::Type type, const QMouseEvent* e) {
    TWMMouse m;
    m.Msg = type;
    if (e) {
        m.Keys = e->buttons();
        m.Pos = e->position().toPoint();
    }
    return m;
}

void TImgBtn::CursorEntered(const TWMMouse& msg) {
    if (!Gate() || mouseInside_) return;
    mouseInside_ = true;
    Show(pressed_ ? picDown_ : picUp_);
    if (OnMouseEnter) OnMouseEnter(msg);
}

void TImgBtn::CursorLeft(const TWMMouse& msg) {
    if (!Gate() || !mouseInside_) return;
    mouseInside_ = false;
    Show(pic_);
    if (OnMouseLeave) OnMouseLeave(msg);
}

void TImgBtn::enterEvent(QEnterEvent* e) {
    QAbstractButton::enterEvent(e);
    CursorEntered(Message(QEvent::Enter, nullptr));
}

void TImgBtn::leaveEvent(QEvent* e) {
    QAbstractButton::leaveEvent(e);
    CursorLeft(Message(QEvent::Leave, nullptr));
}

void TImgBtn::mouseMoveEvent(QMouseEvent* e) {
    QAbstractButton::mouseMoveEvent(e);
    // While the left button is held the button keeps the mouse, and the
    // window system may send no crossing events: tell them from the moves.
    if (rect().contains(e->position().toPoint()))
        CursorEntered(Message(QEvent::Enter, nullptr));
    else
        CursorLeft(Message(QEvent::Leave, nullptr));
}

void TImgBtn::mousePressEvent(QMouseEvent* e) {
    // The base takes the mouse (the implicit grab) and arms the click.
    QAbstractButton::mousePressEvent(e);
    if (e->button() != Qt::LeftButton || !Gate()) return;
    pressed_ = true;
    if (mouseInside_) Show(picDown_);
    if (OnMouseDown) OnMouseDown(Message(QEvent::MouseButtonPress, e));
}

void TImgBtn::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click arms no click, sets no Pressed and
    // fires no OnMouseDown; its release still runs the release handling.
    e->accept();
}

void TImgBtn::mouseReleaseEvent(QMouseEvent* e) {
    // The base releases the mouse and, when the press was armed and the
    // cursor is inside, clicks: OnClick runs before the picture turns back.
    // Click handlers catch their own errors (the window guards them).
    QAbstractButton::mouseReleaseEvent(e);
    FinishRelease(e);
}

void TImgBtn::FinishRelease(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !Gate()) return;
    pressed_ = false;
    if (mouseInside_) Show(picUp_);
    if (OnMouseUp) OnMouseUp(Message(QEvent::MouseButtonRelease, e));
}

void TImgBtn::changeEvent(QEvent* e) {
    QAbstractButton::changeEvent(e);
    if (e->type() != QEvent::EnabledChange) return;
    // Every change of the enabled state, ours or a parent's, comes here.
    enabled_ = isEnabled();
    Show(enabled_ ? picUp_ : picDisable_);
}
