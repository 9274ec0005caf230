// The window on a screen of twice the density (run with QT_SCALE_FACTOR=2):
// the skin's pictures come at two device pixels per window pixel, so they
// stay sharp, while the window's geometry stays what it is at 1x.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "ui/application.h"
#include "ui/img_btn.h"
#include "ui/main_window.h"
#include "ui/picture.h"

class TestHiDpi : public QObject {
    Q_OBJECT
  private slots:
    void theSkinIsPaintedForTheScreen() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        TForm1 form;
        QCOMPARE(form.size(), QSize(767, 547));
        const QPixmap& bg = form.ImageBg->Picture();
        QCOMPARE(bg.devicePixelRatio(), 2.0);
        QCOMPARE(bg.size(), QSize(2 * 769, 2 * 547));
        QCOMPARE(form.ImageBg->size(), QSize(767, 547));
        QCOMPARE(form.ImgBtnAdd->size(), QSize(40, 40));
        // Each button frame: window size, twice the pixels.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shot = form.ImgBtnAdd->grab().toImage();
        QCOMPARE(shot.size(), QSize(80, 80));
        // The mask is in window pixels, as at 1x.
        QVERIFY(form.mask().boundingRect().width() <= 767);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QTemporaryDir config;  // settings go here, never to the user's
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
