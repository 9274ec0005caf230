// The picture button's state table, driven by real events.
#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "ui/img_btn.h"

namespace {

// Checks which picture TImgBtn shows and which callbacks it makes, by sending it press, release,
// move, enter and leave events. Before each test init builds a fresh button whose callbacks append
// to log, most of them with the picture shown at that moment, so one comparison of log checks both
// order and state. Solid gives each picture its own plain colour, which lets ShownName tell them
// apart by comparing pixels.
QPixmap Solid(QColor c) {
    QPixmap p(10, 10);
    p.fill(c);
    return p;
}

}  // namespace

class TestImgBtn : public QObject {
    Q_OBJECT
    QWidget* window = nullptr;
    TImgBtn* btn = nullptr;
    QStringList log;
    QPixmap pic = Solid(Qt::gray), up = Solid(Qt::green), down = Solid(Qt::blue),
            disabled = Solid(Qt::darkGray);

    QString ShownName() const {
        const QImage s = btn->Shown().toImage();
        // A picture that was not set gives a null pixmap, reported as "blank" to keep it apart
        // from a picture that matches none of the four.
        if (btn->Shown().isNull()) return "blank";
        if (s == pic.toImage()) return "Pic";
        if (s == up.toImage()) return "PicUp";
        if (s == down.toImage()) return "PicDown";
        if (s == disabled.toImage()) return "PicDisable";
        return "other";
    }
    void Enter() {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(btn, &e);
    }
    void Leave() {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(btn, &e);
    }

  private slots:
    // PicDisable is left unset on purpose: the test of the disabled state first expects "blank"
    // and sets it itself. The window must be exposed before events are sent.
    void init() {
        window = new QWidget;
        window->resize(100, 100);
        btn = new TImgBtn(window);
        btn->setGeometry(10, 10, 40, 40);
        btn->SetPic(pic);
        btn->SetPicUp(up);
        btn->SetPicDown(down);
        log.clear();
        btn->OnMouseEnter = [this](const TWMMouse&) { log << "enter"; };
        btn->OnMouseLeave = [this](const TWMMouse&) { log << "leave"; };
        btn->OnMouseDown = [this](const TWMMouse&) { log << "down:" + ShownName(); };
        btn->OnMouseUp = [this](const TWMMouse&) { log << "up:" + ShownName(); };
        // Connected to Qt's own signal, not to a callback of TImgBtn, so log also shows where the
        // click falls between down and up.
        connect(btn, &QAbstractButton::clicked, this, [this] { log << "click:" + ShownName(); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // The button is a child of the window and is deleted with it.
    void cleanup() { delete window; }

    void pressAndReleaseInside() {
        QCOMPARE(ShownName(), QString("Pic"));
        Enter();
        QCOMPARE(ShownName(), QString("PicUp"));
        QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(btn->Pressed());
        QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(5, 5));
        // The click runs while the pressed picture is still shown.
        QCOMPARE(log, QStringList({"enter", "down:PicDown", "click:PicDown", "up:PicUp"}));
        Leave();
        QCOMPARE(ShownName(), QString("Pic"));
    }

    // Leaving while held hides the pressed picture but keeps Pressed() true, and coming back shows
    // it again. The release at (60, 60) lies outside the 40 x 40 button, so it logs "up" with no
    // "click".
    void releaseOutsideDoesNotClick() {
        Enter();
        QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(5, 5));
        Leave();
        QCOMPARE(ShownName(), QString("Pic"));
        QVERIFY(btn->Pressed());
        Enter();  // back in while held
        QCOMPARE(ShownName(), QString("PicDown"));
        Leave();
        QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(60, 60));
        QVERIFY(!btn->Pressed());
        QCOMPARE(ShownName(), QString("Pic"));
        QCOMPARE(log, QStringList({"enter", "down:PicDown", "leave", "enter", "leave", "up:Pic"}));
    }

    // While a button is held the widget under the press keeps receiving the moves, so inside or
    // outside has to be worked out from the position: x = 70 is past the width of 40, x = 5 is
    // back in.
    void movesTellEnterAndLeaveWhileHeld() {
        Enter();
        QTest::mousePress(btn, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent out(QEvent::MouseMove, QPointF(70, 5), QPointF(80, 15), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(btn, &out);
        QCOMPARE(ShownName(), QString("Pic"));
        QMouseEvent in(QEvent::MouseMove, QPointF(5, 5), QPointF(15, 15), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(btn, &in);
        QCOMPARE(ShownName(), QString("PicDown"));
        QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // With Supported off, hover and press change no picture and call no callback, but clicked is
    // still emitted: the log holds "click:Pic" and nothing else.
    void unsupportedStillClicks() {
        btn->Supported = false;
        Enter();
        QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(5, 5));
        Leave();
        QCOMPARE(ShownName(), QString("Pic"));
        QCOMPARE(log, QStringList({"click:Pic"}));
    }

    // Without a PicDisable the disabled button is blank; it does not fall back to Pic.
    void disabledShowsItsPictureAndTakesNoPress() {
        btn->SetEnabled(false);
        QCOMPARE(ShownName(), QString("blank"));  // PicDisable still empty
        btn->SetPicDisable(disabled);
        QCOMPARE(ShownName(), QString("PicDisable"));
        QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(log.isEmpty());
        btn->SetEnabled(true);
        QCOMPARE(ShownName(), QString("PicUp"));  // even with the cursor elsewhere
    }

    void doubleClickSecondPressIsNotAPress() {
        Enter();
        QTest::mouseClick(btn, Qt::LeftButton, {}, QPoint(5, 5));
        // The second press of a double click arrives as a double-click event.
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(15, 15),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(btn, &second);
        QVERIFY(!btn->Pressed());
        QCOMPARE(ShownName(), QString("PicUp"));
        QTest::mouseRelease(btn, Qt::LeftButton, {}, QPoint(5, 5));
        // It sets nothing; its release still runs the release handling,
        // without a click.
        QCOMPARE(log,
                 QStringList({"enter", "down:PicDown", "click:PicDown", "up:PicUp", "up:PicUp"}));
    }

    // The right button neither sets Pressed() nor logs anything, so the log keeps just the "enter"
    // from before it.
    void otherButtonsLeaveTheStateAlone() {
        Enter();
        QTest::mousePress(btn, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!btn->Pressed());
        QTest::mouseRelease(btn, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(ShownName(), QString("PicUp"));
        QCOMPARE(log, QStringList({"enter"}));
    }

    void seenAsAPushButton() {
        btn->setAccessibleName("Convert");
        QCOMPARE(btn->accessibleName(), QString("Convert"));
        // init connects to QAbstractButton::clicked, so TImgBtn has to stay derived from that
        // class.
        QVERIFY(qobject_cast<QAbstractButton*>(btn));
    }
};

QTEST_MAIN(TestImgBtn)
#include "tst_imgbtn.moc"
